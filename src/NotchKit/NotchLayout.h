#pragma once

#include "NotchKit/NotchGeometry.h"
#include "NotchKit/NotchMetrics.h"
#include "NotchKit/NotchState.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace vantle {

// What the panel's placement needs to know of a screen, in Qt's global
// coordinates; filled from a QScreen by the screen tracker.
struct NotchScreen {
    QRectF frame; // QScreen::geometry()
    QRectF available; // QScreen::availableGeometry()
    bool builtIn = false;
    bool operator==(const NotchScreen&) const = default;
};

// Where the notch panel goes, as pure functions of the screen and settings.
namespace NotchLayout {

inline constexpr double accessoryMargin = 6;
inline constexpr double expandedMargin = 48;

// A laptop panel: the output names the kernel gives internal connectors.
[[nodiscard]] bool isBuiltIn(const QString& outputName);

struct VirtualNotchRule {
    bool onExternalDisplays = true;
    bool onBuiltInDisplays = true;
};

// The screen's notch before the hidden-notch rule: none without a screen, a
// virtual notch on the top edge when forced, otherwise NotchGeometry.
[[nodiscard]] NotchGeometry geometry(const std::optional<NotchScreen>& screen, const NotchMetrics& metrics, bool forceVirtual);

// The notch of the moment: a virtual notch the rule forbids shrinks to a
// zero-size point at its top centre, which still anchors the panel.
[[nodiscard]] NotchGeometry currentGeometry(
    const std::optional<NotchScreen>& screen, const NotchMetrics& metrics, bool forceVirtual, VirtualNotchRule rule);

// Height of the strip behind the desktop's top panel or the notch.
[[nodiscard]] double topInset(const std::optional<NotchScreen>& screen, const NotchGeometry& geometry);

[[nodiscard]] QRectF frame(NotchState state, const std::optional<NotchScreen>& screen, const NotchGeometry& geometry,
    const NotchMetrics& metrics, double collapsedAccessoryWidth);

} // namespace NotchLayout

} // namespace vantle
