/*
 * Paints an antialiased ellipse as large as the widget, and repaints when a setter brings a
 * different colour.
 */
#include "controls/EllipseShape.h"

#include <QPainter>

EllipseShape::EllipseShape(QWidget *parent)
    : QWidget(parent)
{
}

void EllipseShape::setBrushColor(const QColor &color)
{
    if (color == m_brush)
        return;
    m_brush = color;
    update();
}

void EllipseShape::setPenColor(const QColor &color)
{
    if (color == m_pen)
        return;
    m_pen = color;
    update();
}

void EllipseShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_pen, 1));
    p.setBrush(m_brush);
    // Half a pixel in, so the one-pixel outline is not cut off at the edges.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
