/*
 * Paints a popover's body and arrow as one path, so a single fill and outline cover both. The
 * setters all pass through assign(), which ignores an equal value and otherwise emits the shared
 * changed() and schedules a repaint. paint() then derives the whole shape afresh from the item's
 * size and the stored values.
 */
#include "FeatureUI/Design/PopoverBackground.h"

#include "FeatureUI/Design/PopoverPlacement.h"

#include <QPainter>
#include <QPainterPath>

namespace vantle {

PopoverBackground::PopoverBackground(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PopoverBackground::setEdge(int edge)
{
    assign(m_edge, edge);
}
void PopoverBackground::setArrowOffset(double offset)
{
    assign(m_arrowOffset, offset);
}
void PopoverBackground::setArrowSize(double size)
{
    assign(m_arrowSize, size);
}
void PopoverBackground::setRadius(double radius)
{
    assign(m_radius, radius);
}
void PopoverBackground::setColor(const QColor& color)
{
    assign(m_color, color);
}
void PopoverBackground::setBorderColor(const QColor& color)
{
    assign(m_borderColor, color);
}
void PopoverBackground::setBorderWidth(double width)
{
    assign(m_borderWidth, width);
}

void PopoverBackground::paint(QPainter* painter)
{
    using Edge = PopoverPlacement::Edge;
    // A value that is no Edge matches no case below: the body keeps the full rectangle and there
    // is no arrow.
    const auto edge = static_cast<Edge>(m_edge);
    const double a = m_arrowSize;
    // A pen straddles its path, so half its width inside the bounds keeps the outline from being
    // cut off.
    const double inset = m_borderWidth / 2;
    QRectF body(inset, inset, width() - 2 * inset, height() - 2 * inset);
    QPolygonF arrow;
    // The arrow is on the edge that faces the anchor.
    switch (edge) {
    case Edge::Bottom:
        // With arrow size 8 and border width 2, the body's top goes from 1 to 9, the arrow's base
        // lies at 10 and its tip at 1. The base reaches one point into the body so that the two
        // overlap and unite.
        body.setTop(body.top() + a);
        arrow << QPointF(m_arrowOffset - a, body.top() + 1) << QPointF(m_arrowOffset, body.top() - a)
              << QPointF(m_arrowOffset + a, body.top() + 1);
        break;
    case Edge::Top:
        body.setBottom(body.bottom() - a);
        arrow << QPointF(m_arrowOffset - a, body.bottom() - 1) << QPointF(m_arrowOffset, body.bottom() + a)
              << QPointF(m_arrowOffset + a, body.bottom() - 1);
        break;
    case Edge::Trailing:
        body.setLeft(body.left() + a);
        arrow << QPointF(body.left() + 1, m_arrowOffset - a) << QPointF(body.left() - a, m_arrowOffset)
              << QPointF(body.left() + 1, m_arrowOffset + a);
        break;
    case Edge::Leading:
        body.setRight(body.right() - a);
        arrow << QPointF(body.right() - 1, m_arrowOffset - a) << QPointF(body.right() + a, m_arrowOffset)
              << QPointF(body.right() - 1, m_arrowOffset + a);
        break;
    }
    QPainterPath shape;
    shape.addRoundedRect(body, m_radius, m_radius);
    QPainterPath tip;
    tip.addPolygon(arrow);
    tip.closeSubpath();
    shape = shape.united(tip).simplified();
    painter->setRenderHint(QPainter::Antialiasing);
    // A QPen of width 0 would still draw a hairline, hence no pen at all.
    painter->setPen(m_borderWidth > 0 ? QPen(m_borderColor, m_borderWidth) : QPen(Qt::NoPen));
    painter->setBrush(m_color);
    painter->drawPath(shape);
}

} // namespace vantle

#include "moc_PopoverBackground.cpp"
