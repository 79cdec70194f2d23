#pragma once

#include "App/CommandLine.h"

namespace vantle {

// Process start-up: platform choice, the Qt application object, the QML
// engine and the main window, and a clean exit on Quit or SIGTERM.
namespace Application {

// On a Wayland session that also offers X11 (XWayland) the panel needs xcb:
// stays-on-top, bypass-WM and input shapes only work there. The user keeps the
// last word through QT_QPA_PLATFORM.
void applyPlatformRule();

// Starts the application as `line` (Action::run) asks.
int run(int argc, char* argv[], const CommandLine& line);

} // namespace Application
} // namespace vantle
