#include "NotchKit/NotchShape.h"

#include "NotchKit/NotchPanel.h"
#include "NotchKit/NotchShapePath.h"

#include <QPainter>

namespace vantle {

NotchShape::NotchShape(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void NotchShape::changed()
{
    update();
    updateMask();
}

void NotchShape::setBodyWidth(double value)
{
    if (value == m_width)
        return;
    m_width = value;
    emit bodyWidthChanged();
    changed();
}

void NotchShape::setBodyHeight(double value)
{
    if (value == m_height)
        return;
    m_height = value;
    emit bodyHeightChanged();
    changed();
}

void NotchShape::setBottomCornerRadius(double value)
{
    if (value == m_bottom)
        return;
    m_bottom = value;
    emit bottomCornerRadiusChanged();
    changed();
}

void NotchShape::setEarRadius(double value)
{
    if (value == m_ear)
        return;
    m_ear = value;
    emit earRadiusChanged();
    changed();
}

void NotchShape::setFillColor(const QColor& color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    emit fillColorChanged();
    update();
}

void NotchShape::setMasksWindow(bool masks)
{
    if (masks == m_masksWindow)
        return;
    m_masksWindow = masks;
    emit masksWindowChanged();
    updateMask();
}

void NotchShape::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    updateMask();
}

void NotchShape::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // A new frame can move the outline within the window without changing
    // this item's own geometry: the collapse ends by shrinking the window
    // around a body already at its small size. A mask left where the outline
    // was would hide the whole notch and let no pointer in.
    QObject::disconnect(m_panelResized);
    if (auto* panel = qobject_cast<NotchPanel*>(value.window))
        m_panelResized = connect(panel, &NotchPanel::contentResized, this, &NotchShape::updateMask);
}

void NotchShape::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(notchShapePath(boundingRect(), m_width, m_height, m_bottom, m_ear), m_fill);
}

void NotchShape::updateMask()
{
    auto* panel = qobject_cast<NotchPanel*>(window());
    if (!m_masksWindow || !panel)
        return;
    const QPainterPath path = notchShapePath(boundingRect(), m_width, m_height, m_bottom, m_ear);
    const QPolygon outline = path.translated(mapToScene(QPointF(0, 0))).toFillPolygon().toPolygon();
    panel->setShapeMask(QRegion(outline, Qt::WindingFill));
}

} // namespace vantle

#include "moc_NotchShape.cpp"
