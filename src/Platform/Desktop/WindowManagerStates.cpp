#include "Platform/Desktop/WindowManagerStates.h"

#include "Platform/X11Desktop/X11Desktop.h"

#include <QByteArray>
#include <QList>
#include <QWindow>

namespace vantle {

bool WindowManagerStates::available()
{
    return X11Desktop::instance().isAvailable();
}

WindowManagerStates::States WindowManagerStates::read(const QWindow& window)
{
    const X11Desktop& desktop = X11Desktop::instance();
    if (!desktop.isAvailable())
        return {};
    const auto id = static_cast<quint32>(window.winId());
    return { desktop.hasWindowState(id, "_NET_WM_STATE_ABOVE"), desktop.hasWindowState(id, "_NET_WM_STATE_STICKY") };
}

void WindowManagerStates::write(const QWindow& window, States states)
{
    const X11Desktop& desktop = X11Desktop::instance();
    desktop.setWindowStates(&window, { QByteArrayLiteral("_NET_WM_STATE_ABOVE") }, states.above);
    desktop.setWindowStates(&window, { QByteArrayLiteral("_NET_WM_STATE_STICKY") }, states.sticky);
}

} // namespace vantle
