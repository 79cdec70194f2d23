/*
 * Tests whether a point lies inside a rectangle, rounded rectangle, capsule or circle that starts
 * at (0, 0). The setters store a value and emit one shared signal when it differs, and the test
 * reads the stored values afresh on each call, so the setters can come in any order. Every shape
 * but the circle goes through one rounded-rectangle test with its own corner radius.
 */
#include "FeatureUI/Design/ShapeMask.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {
bool insideRounded(const QPointF& p, double w, double h, double r)
{
    if (p.x() < 0 || p.y() < 0 || p.x() > w || p.y() > h)
        return false;
    // A negative w or h has already returned, so the bounds are in order. The cap also keeps r <=
    // w - r for the clamps below: 100 × 20 with r = 30 gives 10.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    // Only the corner squares need the circle test.
    const double cx = std::clamp(p.x(), r, w - r);
    const double cy = std::clamp(p.y(), r, h - r);
    const double dx = p.x() - cx, dy = p.y() - cy;
    // With r = 10, the point (1, 1) is 9 off on both axes: 162 > 100, outside.
    return dx * dx + dy * dy <= r * r;
}
} // namespace

ShapeMask::ShapeMask(QObject* parent)
    : QObject(parent)
{ }

void ShapeMask::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    emit changed();
}

void ShapeMask::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit changed();
}

void ShapeMask::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    emit changed();
}

void ShapeMask::setRadius(double radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit changed();
}

bool ShapeMask::contains(const QPointF& point) const
{
    switch (m_shape) {
    case Shape::Rectangle:
        return insideRounded(point, m_width, m_height, 0);
    case Shape::RoundedRectangle:
        return insideRounded(point, m_width, m_height, m_radius);
    case Shape::Capsule:
        return insideRounded(point, m_width, m_height, std::min(m_width, m_height) / 2);
    case Shape::Circle: {
        // Centred in the item: 100 × 20 gives radius 10 around (50, 10), while a capsule fills the
        // whole length.
        const double r = std::min(m_width, m_height) / 2;
        const double dx = point.x() - m_width / 2, dy = point.y() - m_height / 2;
        return dx * dx + dy * dy <= r * r;
    }
    }
    return false;
}

} // namespace vantle

#include "moc_ShapeMask.cpp"
