/*
 * Widens and heightens hand-placed controls until their texts fit, then makes the form larger to
 * match. GrowToFitTexts() works in passes: it records the children and the form's margins, widens
 * columns from left to right, heightens wrapped labels, and measures the content again. Each pass
 * changes the geometry that the next one reads, so their order matters.
 */
#include "ui/widgets/FitTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <map>

namespace {

QString withoutMnemonics(QString text)
{
    // Doubled ampersands are parked as a control character while the single ones are removed:
    // "Save && E&xit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

bool isTextControl(const QWidget* w)
{
    // A label that shows a pixmap does not count as text, so pictures are not widened.
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() && label->pixmap().isNull();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return false;
}

} // namespace

int TextWidthNeeded(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The 4 pixels are added as a gap between icon and caption.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(withoutMnemonics(button->text())) + icon + 2 * frame +
               2 * margin;
    }
    return control->sizeHint().width();
}

QSize GrowToFitTexts(QWidget* form)
{
    if (!form || form->layout())
        return {};
    QList<QWidget*> children;
    int rightEdge = 0;
    int bottomEdge = 0;
    for (QObject* o : form->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow()) {
            // Measured with the font and style the control will be shown with.
            w->ensurePolished();
            children.append(w);
            // QRect::right() is x + width - 1, so 1 is added to get the edge just past the
            // control; bottom() works the same way.
            rightEdge = std::max(rightEdge, w->geometry().right() + 1);
            bottomEdge = std::max(bottomEdge, w->geometry().bottom() + 1);
        }
    }
    // The free space at the right and bottom is kept and added back at the end; content that
    // already sticks out counts as a margin of 0.
    const int rightMargin = std::max(0, form->width() - rightEdge);
    const int bottomMargin = std::max(0, form->height() - bottomEdge);

    // Columns: controls that share their left edge and width, left to right.
    std::map<std::pair<int, int>, QList<QWidget*>> columns;
    for (QWidget* w : children) {
        if (isTextControl(w) && !(qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap()))
            columns[{w->x(), w->width()}].append(w);
    }
    for (auto& [key, members] : columns) {
        int grow = 0;
        for (const QWidget* w : members)
            grow = std::max(grow, TextWidthNeeded(w) - w->width());
        if (grow <= 0)
            continue;
        // Read from the live geometry and not from the map key, because columns further left may
        // already have moved this one.
        const int right = members.first()->geometry().right() + 1;
        for (QWidget* w : members)
            w->resize(w->width() + grow, w->height());
        for (QWidget* w : children) {
            // A column at x = 10, 80 wide, that needs 100 grows by 20: a control at x = 96 moves
            // to 116, while one at x = 50 starts left of the old edge, 90, and stays.
            if (!members.contains(w) && w->x() >= right)
                w->move(w->x() + grow, w->y());
        }
    }

    for (QWidget* w : children) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || !label->wordWrap() || label->text().isEmpty())
            continue;
        // The height the wrapped text takes at the label's present width: 45 needed against 30
        // present gives 15 more, and controls that start at or below the old bottom edge move down
        // by 15.
        const int grow = label->heightForWidth(label->width()) - label->height();
        if (grow <= 0)
            continue;
        const int bottom = label->geometry().bottom() + 1;
        label->resize(label->width(), label->height() + grow);
        for (QWidget* other : children) {
            if (other != label && other->y() >= bottom)
                other->move(other->x(), other->y() + grow);
        }
    }

    rightEdge = 0;
    bottomEdge = 0;
    for (const QWidget* w : children) {
        rightEdge = std::max(rightEdge, w->geometry().right() + 1);
        bottomEdge = std::max(bottomEdge, w->geometry().bottom() + 1);
    }
    const QSize needed(rightEdge + rightMargin, bottomEdge + bottomMargin);
    // Never negative: a form of 300 by 200 whose content needs 320 by 180 grows by 20 by 0.
    const QSize grown = needed.expandedTo(form->size()) - form->size();
    if (grown.width() <= 0 && grown.height() <= 0)
        return {};
    // A top-level form is resized directly. An embedded one only raises its minimum size, never
    // lowering it, and leaves the resizing to the layout around it.
    if (form->isWindow())
        form->resize(form->size() + grown);
    else
        form->setMinimumSize(form->minimumSize().expandedTo(needed));
    return grown;
}
