/*
 * Paints a rectangle in one colour with an optional black border, and repaints when either setting
 * is set.
 */
#include "ui/widgets/Shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void TShape::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    if (m_bordered) {
        painter.setPen(Qt::black);
        // The outline reaches one pixel beyond the size given, so the smaller rectangle keeps it
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
