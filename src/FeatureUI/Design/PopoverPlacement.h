#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vantle {

// Where a popover goes: on its preferred side of the anchor, on the other
// side when it does not fit there and fits (or has more room) there, then
// moved inside the window's bounds, since popups cannot leave their window.
// The arrow stays on the anchor's centre as far as the rounded corners allow.
class PopoverPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The side of the anchor the popover opens on; its arrow is on the opposite edge.
    enum class Edge { Top, Bottom, Leading, Trailing };
    Q_ENUM(Edge)

    struct Result {
        QPointF position;
        Edge edge = Edge::Bottom;
        double arrowOffset = 0; // along the arrow's edge, from the popover's left or top
    };

    explicit PopoverPlacement(QObject* parent = nullptr);

    // `size` is the popover's body; `arrow` the depth of its arrow; `inset`
    // the distance kept from the bounds; `cornerRadius` limits the arrow.
    [[nodiscard]] static Result place(
        const QRectF& anchor, const QSizeF& size, const QRectF& bounds, Edge preferred, double arrow, double inset, double cornerRadius);
    // The same for QML: { x, y, edge, arrowOffset }.
    Q_INVOKABLE static QVariantMap compute(
        const QRectF& anchor, const QSizeF& size, const QRectF& bounds, int preferred, double arrow, double inset, double cornerRadius);

    // Where a hover tip of `size` goes, as the desktop places one: its
    // top-left corner beside the pointer and below the pointer's arrow, so it
    // covers neither the control it explains nor the one above; above the
    // pointer when there is no room below inside `bounds`. All in one
    // coordinate space.
    [[nodiscard]] static QPointF placeToolTip(const QPointF& pointer, const QSizeF& size, const QRectF& bounds);
    // The same for a tip shown from `owner`, at the pointer's current
    // position, in the owner's coordinates (the window's bounds); the
    // owner's bottom-left corner while no window holds it.
    Q_INVOKABLE static QPointF toolTipPosition(QQuickItem* owner, const QSizeF& size);

    // How far the tip sits beside and below the pointer's hot spot: clear
    // of the arrow of the usual cursor themes.
    static constexpr double toolTipOffsetX = 4;
    static constexpr double toolTipOffsetY = 20;
};

} // namespace vantle
