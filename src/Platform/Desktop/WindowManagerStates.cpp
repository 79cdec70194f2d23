#include "Platform/Desktop/WindowManagerStates.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

namespace vantle {

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* xcb, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(xcb, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(xcb, cookie, nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

xcb_window_t rootOf(xcb_connection_t* xcb)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(xcb));
    return screens.rem > 0 ? screens.data->root : XCB_WINDOW_NONE;
}

} // namespace

bool WindowManagerStates::available()
{
    return connection() != nullptr;
}

WindowManagerStates::States WindowManagerStates::read(const QWindow& window)
{
    States states;
    xcb_connection_t* xcb = connection();
    if (!xcb)
        return states;
    const xcb_atom_t property = atom(xcb, "_NET_WM_STATE");
    const xcb_atom_t above = atom(xcb, "_NET_WM_STATE_ABOVE");
    const xcb_atom_t sticky = atom(xcb, "_NET_WM_STATE_STICKY");
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_get_property_cookie_t cookie = xcb_get_property(xcb, 0, id, property, XCB_ATOM_ATOM, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(xcb, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return states;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        states.above = states.above || atoms[i] == above;
        states.sticky = states.sticky || atoms[i] == sticky;
    }
    return states;
}

void WindowManagerStates::write(const QWindow& window, States states)
{
    xcb_connection_t* xcb = connection();
    if (!xcb)
        return;
    const xcb_atom_t property = atom(xcb, "_NET_WM_STATE");
    const xcb_window_t root = rootOf(xcb);
    const auto send = [&](bool add, xcb_atom_t state) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(window.winId());
        event.type = property;
        event.data.data32[0] = add ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
        event.data.data32[1] = state;
        event.data.data32[3] = 1; // from an application
        xcb_send_event(
            xcb, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
    };
    send(states.above, atom(xcb, "_NET_WM_STATE_ABOVE"));
    send(states.sticky, atom(xcb, "_NET_WM_STATE_STICKY"));
    xcb_flush(xcb);
}

} // namespace vantle
