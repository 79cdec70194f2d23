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
    const bool onEveryDesktop = desktop.windowDesktop(id) == X11Desktop::kAllDesktops;
    return { desktop.hasWindowState(id, "_NET_WM_STATE_ABOVE"), desktop.hasWindowState(id, "_NET_WM_STATE_STICKY") || onEveryDesktop };
}

void WindowManagerStates::write(const QWindow& window, States states)
{
    const X11Desktop& desktop = X11Desktop::instance();
    desktop.setWindowStates(&window, { QByteArrayLiteral("_NET_WM_STATE_ABOVE") }, states.above);
    desktop.setWindowStates(&window, { QByteArrayLiteral("_NET_WM_STATE_STICKY") }, states.sticky);
    // Managers that keep "sticky" for a fixed place on a scrolling desktop
    // (or lack it) put a window on every desktop through _NET_WM_DESKTOP;
    // leaving every desktop puts it on the one in view.
    const auto id = static_cast<quint32>(window.winId());
    const bool onEveryDesktop = desktop.windowDesktop(id) == X11Desktop::kAllDesktops;
    if (states.sticky && !onEveryDesktop) {
        desktop.setWindowDesktop(&window, X11Desktop::kAllDesktops);
    } else if (!states.sticky && onEveryDesktop) {
        if (const auto current = desktop.currentDesktop())
            desktop.setWindowDesktop(&window, *current);
    }
}

} // namespace vantle
