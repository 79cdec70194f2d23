/*
 * Sets or clears both window states in one call, so taskbar and pager change together; a null
 * window is ignored.
 */
#include "App/TaskbarEntry.h"

#include "Platform/X11Desktop/X11Desktop.h"

#include <QByteArray>
#include <QList>

namespace vantle {

void setSkipsTaskbar(QWindow* window, bool skips)
{
    if (!window)
        return;
    X11Desktop::instance().setWindowStates(
        window, { QByteArrayLiteral("_NET_WM_STATE_SKIP_TASKBAR"), QByteArrayLiteral("_NET_WM_STATE_SKIP_PAGER") }, skips);
}

} // namespace vantle
