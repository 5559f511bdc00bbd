#pragma once

#include <QColor>
#include <QString>

// What the poll editor's miniature shows of a theme: fills, and font, size and colour per text.
struct TThemeText
{
    QString font;
    int size = 15; // the theme's size; the preview draws it 3 points smaller
    QColor color;
};

struct TThemeLook
{
    QColor headerBg;
    QColor pollBg;
    QColor footerBg;
    TThemeText header;
    TThemeText footer;
    TThemeText question;
    TThemeText answers;
};
