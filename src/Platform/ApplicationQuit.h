#pragma once

#include <functional>

namespace vantle {

// The one way out of the application, reachable from every layer: the tray,
// the menus, a signal, the notch and a restart all ask here, and the
// application installs the path that first lets open editors write what
// they hold. Until one is installed (tests, tools) a request ends the event
// loop at once. Main thread only.
namespace ApplicationQuit {

void request();
// An empty function brings back the plain end of the event loop.
void setPath(std::function<void()> path);

} // namespace ApplicationQuit
} // namespace vantle
