#pragma once

#include <QStringList>

namespace vantle {

// Process start-up: platform choice, the Qt application object, the QML
// engine and the main window, and a clean exit on Quit or SIGTERM.
namespace Application {

// On a Wayland session that also offers X11 (XWayland) the panel needs xcb:
// stays-on-top, bypass-WM and input shapes only work there. The user keeps the
// last word through QT_QPA_PLATFORM.
void applyPlatformRule();

struct LaunchOptions {
    // Started by the session at login ("--autostart"): no window unless onboarding shows.
    bool autostart = false;
    // "--toggle-notch": toggles the running instance's notch panel (starting
    // one without its window when none runs); for desktop shortcut settings.
    bool toggleNotch = false;
};

// The options of the command line (the program name first).
[[nodiscard]] LaunchOptions parseLaunchOptions(const QStringList& arguments);

int run(int argc, char* argv[]);

} // namespace Application
} // namespace vantle
