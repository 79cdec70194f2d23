/*
 * Draws either the island or the bubbles, whichever layer the item is set to, and only reads the
 * model while painting. The model's frameChanged leads to update(), and paint() then samples the
 * values for the current clock, so no animation state is kept here. The setters share one change
 * signal and ask for a repaint.
 */
#include "FeatureUI/Celebrations/IslandBloomCanvas.h"

#include <QPainter>

#include <algorithm>

namespace vantle {

IslandBloomCanvas::IslandBloomCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{ }

void IslandBloomCanvas::setModel(IslandBloomModel* model)
{
    if (m_model == model)
        return;
    // Without this the old model's frames would go on repainting an item that no longer shows it.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &IslandBloomModel::frameChanged, this, [this] { update(); });
    emit modelChanged();
    update();
}

void IslandBloomCanvas::setPart(Layer layer)
{
    if (m_layer == layer)
        return;
    m_layer = layer;
    emit modelChanged();
    update();
}

void IslandBloomCanvas::setHues(const QVariantList& palette)
{
    m_palette = palette;
    emit modelChanged();
    update();
}

void IslandBloomCanvas::paint(QPainter* painter)
{
    if (!m_model || !m_model->stage())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_layer == Layer::Bubbles) {
        if (const BubbleField* field = m_model->bubbleField())
            paintBubbles(*painter, field->bubbles(), m_model->clockSeconds(), [this](PaletteHue hue) {
                // An index past the end of the palette yields an invalid QVariant, so a short or
                // empty list gives white bubbles.
                const QVariant c = m_palette.value(int(hue));
                return c.isValid() ? c.value<QColor>() : QColor(Qt::white);
            });
        return;
    }
    // Scaled about the body's centre, as a unit point of the canvas; a
    // canvas of no size still draws (the anchor divides by at least 1).
    const QSizeF canvas = m_model->stage()->canvasSize();
    const QPointF c = m_model->bodyCenter();
    const QPointF anchor(c.x() / std::max(1.0, canvas.width()) * canvas.width(), c.y() / std::max(1.0, canvas.height()) * canvas.height());
    const QSizeF squash = m_model->squash();
    QTransform transform;
    // The last call acts on a point first: with the anchor at x 200 and a scale of 1.05, x 300
    // becomes 100, then 105, then 305. Mapping the path and not the painter leaves the shadow's
    // offset and ring widths unsquashed.
    transform.translate(anchor.x(), anchor.y());
    transform.scale(squash.width(), squash.height());
    transform.translate(-anchor.x(), -anchor.y());
    const QPainterPath path = transform.map(islandBloomPath(m_model->geometry()));

    // Before the landing a small soft shadow straight below, rings of falling
    // strength out to the blur radius; the landed card's is the view's ShadowRect.
    if (!m_model->isLanded())
        paintShadow(*painter, path, m_model->shadowOpacity(), m_model->shadowRadius(), m_model->shadowOffset());
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPath(path);
}

void IslandBloomCanvas::paintShadow(QPainter& painter, const QPainterPath& path, double opacity, double radius, double offset)
{
    const QPainterPath shadow = path.translated(0, offset);
    constexpr int kRings = 6;
    // Each pass adds a sixth of the opacity, so the shade builds up where passes overlap and thins
    // outwards. With radius 8 the pen widths run from 8 down to about 1.3.
    for (int i = kRings; i >= 1; --i) {
        QColor shade(0, 0, 0);
        shade.setAlphaF(float(opacity / kRings));
        painter.setPen(QPen(shade, radius * i / kRings, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(shade);
        painter.drawPath(shadow);
    }
}

} // namespace vantle

#include "moc_IslandBloomCanvas.cpp"
