/*
 * Turns a screen, the settings and the panel state into rectangles without keeping any state.
 * currentGeometry builds on geometry to find the notch, and frame then grows the panel around that
 * result, sharing its top edge and horizontal centre.
 */
#include "NotchKit/NotchLayout.h"

#include <algorithm>

namespace vantle::NotchLayout {

bool isBuiltIn(const QString& outputName)
{
    return outputName.startsWith(QLatin1String("eDP")) || outputName.startsWith(QLatin1String("LVDS"))
        || outputName.startsWith(QLatin1String("DSI"));
}

NotchGeometry geometry(const std::optional<NotchScreen>& screen, const NotchMetrics& metrics, bool forceVirtual)
{
    if (!screen)
        return {};
    if (forceVirtual) {
        const QSizeF size = metrics.virtualNotchSize;
        return { false, QRectF(screen->frame.center().x() - size.width() / 2, screen->frame.top(), size.width(), size.height()) };
    }
    // Qt reports no safe-area inset or unobscured areas for a screen.
    return NotchGeometry::compute(screen->frame, 0, std::nullopt, std::nullopt, metrics.virtualNotchSize);
}

NotchGeometry currentGeometry(
    const std::optional<NotchScreen>& screen, const NotchMetrics& metrics, bool forceVirtual, VirtualNotchRule rule)
{
    NotchGeometry g = geometry(screen, metrics, forceVirtual);
    // Without a screen nothing is allowed, so the empty default geometry stays a zero-size point.
    const bool allowed = screen && (screen->builtIn ? rule.onBuiltInDisplays : rule.onExternalDisplays);
    if (!g.hasPhysicalNotch && !forceVirtual && !allowed)
        g = { false, QRectF(g.rect.center().x(), g.rect.top(), 0, 0) };
    return g;
}

double topInset(const std::optional<NotchScreen>& screen, const NotchGeometry& geometry)
{
    // Negative when the available area starts above the frame, hence the clamp to 0.
    double inset = screen ? screen->available.top() - screen->frame.top() : 0;
    inset = std::max(inset, 0.0);
    return std::max(inset, geometry.rect.height());
}

QRectF frame(NotchState state, const std::optional<NotchScreen>& screen, const NotchGeometry& geometry, const NotchMetrics& metrics,
    double collapsedAccessoryWidth)
{
    const QRectF& n = geometry.rect;
    if (state == NotchState::Expanded) {
        const double t = topInset(screen, geometry);
        const QSizeF avail = screen ? screen->available.size() : QSizeF(metrics.expandedWidth, metrics.expandedHeight);
        // An available width of 1920 with an expandedWidth of 600 gives 600; an available width of
        // 500 gives 452.
        const double width = std::min(std::max(avail.width() - expandedMargin, 0.0), metrics.expandedWidth);
        const double height = t + std::min(std::max(avail.height() - expandedMargin, 0.0), metrics.expandedHeight);
        return QRectF(n.center().x() - width / 2, n.top(), std::max(width, 0.0), std::max(height, 0.0));
    }
    // A hidden notch ignores the accessory width, and its height of 0 leaves the frame empty.
    const bool hidden = n.width() == 0 && n.height() == 0;
    // A 200 wide notch at x 860 with 30 of accessory gives w = 36, so the frame runs from 824 for
    // 272 and stays centred on 960.
    const double w = hidden ? accessoryMargin : collapsedAccessoryWidth + accessoryMargin;
    return QRectF(n.left() - w, n.top(), n.width() + 2 * w, n.height());
}

} // namespace vantle::NotchLayout
