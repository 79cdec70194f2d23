#pragma once

#include <QtGlobal>

namespace vantle {

// Whether the application shows in the taskbar (the main window's entry) or
// lives only in the tray and the notch.
enum class DockPolicy { regular, accessory };

// Shown only while the user wants it and a main window or onboarding is on screen.
[[nodiscard]] constexpr DockPolicy dockPolicy(bool showDockIcon, qint64 mainWindowOpenCount, bool onboardingVisible)
{
    return showDockIcon && (mainWindowOpenCount >= 1 || onboardingVisible) ? DockPolicy::regular : DockPolicy::accessory;
}

} // namespace vantle
