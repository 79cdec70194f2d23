#include "Platform/Alert/AlertSound.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace vantle::AlertSound {

namespace {

std::function<void()>& handler()
{
    static std::function<void()> current;
    return current;
}

void ringXBell()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // 0: the server's configured bell volume.
    xcb_bell(connection, 0);
    xcb_flush(connection);
}

} // namespace

void beep()
{
    if (handler())
        handler()();
    else
        ringXBell();
}

void setHandler(std::function<void()> replacement)
{
    handler() = std::move(replacement);
}

} // namespace vantle::AlertSound
