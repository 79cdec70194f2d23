#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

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
};

} // namespace vantle
