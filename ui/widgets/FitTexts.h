#pragma once

#include <QSize>

class QWidget;

// Forms whose controls are placed by hand fit the English texts; another language's may be longer.
// GrowToFitTexts makes room in such a form (one without a layout): a column of labels, buttons or
// check boxes too narrow for a text widens, and every control right of it moves along; a wrapped
// label too short for its text grows, and every control below it moves down. The form then grows by
// what its content needs (its minimum size, when a layout holds it). English texts that fit change
// nothing. Returns by how much the form grew.
QSize GrowToFitTexts(QWidget* form);

// The width a text control needs to show its whole text: the style's size for labels and check
// boxes; for push buttons the caption and its margins, without the style's minimum width.
int TextWidthNeeded(const QWidget* control);
