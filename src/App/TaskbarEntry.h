#pragma once

class QWindow;

namespace vantle {

// Keeps `window` out of the taskbar and the pager, or lets it back in
// (_NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER). Nothing happens
// off X11.
void setSkipsTaskbar(QWindow* window, bool skips);

} // namespace vantle
