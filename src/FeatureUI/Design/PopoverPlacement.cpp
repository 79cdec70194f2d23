/*
 * Works out where popovers and hover tips go inside a window, from plain geometry. place() picks
 * the side, positions the body, moves it into the bounds and only then finds the arrow's offset,
 * which depends on the final position. compute() wraps that result in a map for QML, while
 * toolTipPosition() gathers the pointer and window bounds in the owner's coordinates and hands
 * them to placeToolTip().
 */
#include "FeatureUI/Design/PopoverPlacement.h"

#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace vantle {

namespace {

using Edge = PopoverPlacement::Edge;

Edge opposite(Edge edge)
{
    switch (edge) {
    case Edge::Top:
        return Edge::Bottom;
    case Edge::Bottom:
        return Edge::Top;
    case Edge::Leading:
        return Edge::Trailing;
    case Edge::Trailing:
        return Edge::Leading;
    }
    return Edge::Bottom;
}

// Room between the anchor and the bounds on one side, less the inset.
double room(Edge edge, const QRectF& anchor, const QRectF& bounds, double inset)
{
    // Negative when the anchor reaches past the inset line on that side.
    switch (edge) {
    case Edge::Top:
        return anchor.top() - bounds.top() - inset;
    case Edge::Bottom:
        return bounds.bottom() - anchor.bottom() - inset;
    case Edge::Leading:
        return anchor.left() - bounds.left() - inset;
    case Edge::Trailing:
        return bounds.right() - anchor.right() - inset;
    }
    return 0;
}

// std::clamp is undefined when high is below low, so that case is taken first: low 10 and high -20
// give 10.
double clampInto(double value, double low, double high)
{
    // A popover larger than the bounds keeps its leading edge in view.
    return high < low ? low : std::clamp(value, low, high);
}

} // namespace

PopoverPlacement::PopoverPlacement(QObject* parent)
    : QObject(parent)
{ }

PopoverPlacement::Result PopoverPlacement::place(
    const QRectF& anchor, const QSizeF& size, const QRectF& bounds, Edge preferred, double arrow, double inset, double cornerRadius)
{
    // Still right after a flip, since the opposite edge lies on the same axis.
    const bool vertical = preferred == Edge::Top || preferred == Edge::Bottom;
    const double needed = (vertical ? size.height() : size.width()) + arrow;
    Edge edge = preferred;
    // With bounds 0 to 600, an anchor from 500 to 520, height 200, arrow 8 and inset 10, Bottom
    // has 70 of the 208 needed and Top has 490, so it flips. If neither side fits, the roomier one
    // wins and a tie keeps the preferred side.
    if (room(preferred, anchor, bounds, inset) < needed) {
        const Edge other = opposite(preferred);
        const double otherRoom = room(other, anchor, bounds, inset);
        if (otherRoom >= needed || otherRoom > room(preferred, anchor, bounds, inset))
            edge = other;
    }

    Result result;
    result.edge = edge;
    QPointF p;
    const QPointF centre = anchor.center();
    switch (edge) {
    case Edge::Top:
        p = { centre.x() - size.width() / 2, anchor.top() - arrow - size.height() };
        break;
    case Edge::Bottom:
        p = { centre.x() - size.width() / 2, anchor.bottom() + arrow };
        break;
    case Edge::Leading:
        p = { anchor.left() - arrow - size.width(), centre.y() - size.height() / 2 };
        break;
    case Edge::Trailing:
        p = { anchor.right() + arrow, centre.y() - size.height() / 2 };
        break;
    }
    // When neither side has room, this can push the body over the anchor.
    p.setX(clampInto(p.x(), bounds.left() + inset, bounds.right() - inset - size.width()));
    p.setY(clampInto(p.y(), bounds.top() + inset, bounds.bottom() - inset - size.height()));
    result.position = p;

    // The arrow points at the anchor's centre, kept clear of the corners.
    const double length = vertical ? size.width() : size.height();
    // Measured from the moved body. With width 200 and the anchor's centre at 20, x goes from -80
    // to 10, so the centre is 10 along; a margin of 18 then holds the arrow at 18.
    const double along = vertical ? centre.x() - p.x() : centre.y() - p.y();
    const double margin = cornerRadius + arrow;
    result.arrowOffset = clampInto(along, margin, length - margin);
    // Too short for both margins: the middle replaces the clamped value.
    if (length < 2 * margin)
        result.arrowOffset = length / 2;
    return result;
}

QVariantMap PopoverPlacement::compute(
    const QRectF& anchor, const QSizeF& size, const QRectF& bounds, int preferred, double arrow, double inset, double cornerRadius)
{
    // Out-of-range numbers go to the nearest Edge, so 7 becomes Trailing.
    const Result r = place(anchor, size, bounds, static_cast<Edge>(std::clamp(preferred, 0, 3)), arrow, inset, cornerRadius);
    return { { QStringLiteral("x"), r.position.x() }, { QStringLiteral("y"), r.position.y() },
        { QStringLiteral("edge"), static_cast<int>(r.edge) }, { QStringLiteral("arrowOffset"), r.arrowOffset } };
}

QPointF PopoverPlacement::placeToolTip(const QPointF& pointer, const QSizeF& size, const QRectF& bounds)
{
    // A tip 30 high at pointer y 590 would end at 640; with the bottom at 600 it goes above
    // instead, at 590 - 4 - 30 = 556.
    double y = pointer.y() + toolTipOffsetY;
    if (y + size.height() > bounds.bottom())
        y = pointer.y() - toolTipOffsetX - size.height();
    // The left bound is applied last, so a tip wider than the bounds overflows on the right.
    const double x = std::max(bounds.left(), std::min(pointer.x() + toolTipOffsetX, bounds.right() - size.width()));
    return { x, std::max(bounds.top(), y) };
}

QPointF PopoverPlacement::toolTipPosition(QQuickItem* owner, const QSizeF& size)
{
    if (!owner)
        return {};
    QQuickWindow* window = owner->window();
    if (!window)
        return { 0, owner->height() };
    const QPointF pointer = owner->mapFromGlobal(QCursor::pos(window->screen()));
    const QRectF bounds = owner->mapRectFromScene(QRectF(QPointF(0, 0), QSizeF(window->size())));
    return placeToolTip(pointer, size, bounds);
}

} // namespace vantle

#include "moc_PopoverPlacement.cpp"
