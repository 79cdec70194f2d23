/*
 * Paints the notch outline as one filled path, rebuilt from the item's current size on each paint.
 * The setters only store a value and emit a signal; the constructor ties those signals and the
 * size changes to update(). Radii are clamped while drawing, so the stored values survive a spell
 * at a small size.
 */
#include "FeatureUI/OnboardingIntro/NotchMockShape.h"

#include <QPainter>

#include <algorithm>

namespace vantle {

NotchMockShape::NotchMockShape(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &NotchMockShape::shapeChanged, this, [this] { update(); });
    connect(this, &NotchMockShape::colorChanged, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

NotchMockShape::Radii NotchMockShape::clampedRadii(const QRectF& r, qreal earRadius, qreal bottomRadius)
{
    // The ears also stay within the height: a flatter rectangle than the
    // ears would otherwise draw them below its bottom.
    const qreal e = std::max<qreal>(0, std::min({ earRadius, r.width() / 4, r.height() }));
    const qreal h = (r.width() - 2 * e) / 2;
    return { e, std::max<qreal>(0, std::min({ bottomRadius, h, r.height() - e })) };
}

QPainterPath NotchMockShape::path(const QRectF& r, qreal earRadius, qreal bottomRadius)
{
    QPainterPath outline;
    // An empty rectangle gives an empty path, which fills nothing.
    if (r.width() <= 0 || r.height() <= 0)
        return outline;
    const auto [e, b] = clampedRadii(r, earRadius, bottomRadius);
    outline.moveTo(r.left(), r.top());
    // The control point lies on the top edge straight above the body's side, so the curve leaves
    // along the edge and turns down into the side, flaring outwards.
    outline.quadTo(r.left() + e, r.top(), r.left() + e, r.top() + e);
    outline.lineTo(r.left() + e, r.bottom() - b);
    outline.quadTo(r.left() + e, r.bottom(), r.left() + e + b, r.bottom());
    outline.lineTo(r.right() - e - b, r.bottom());
    outline.quadTo(r.right() - e, r.bottom(), r.right() - e, r.bottom() - b);
    outline.lineTo(r.right() - e, r.top() + e);
    outline.quadTo(r.right() - e, r.top(), r.right(), r.top());
    // Closes along the top edge, from the right ear's tip back to the left one's.
    outline.closeSubpath();
    return outline;
}

void NotchMockShape::setEarRadius(qreal radius)
{
    if (qFuzzyCompare(m_earRadius, radius))
        return;
    m_earRadius = radius;
    emit shapeChanged();
}

void NotchMockShape::setBottomRadius(qreal radius)
{
    if (qFuzzyCompare(m_bottomRadius, radius))
        return;
    m_bottomRadius = radius;
    emit shapeChanged();
}

void NotchMockShape::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

void NotchMockShape::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path(QRectF(0, 0, width(), height()), m_earRadius, m_bottomRadius), m_color);
}

} // namespace vantle

#include "moc_NotchMockShape.cpp"
