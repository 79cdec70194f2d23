#include "Platform/X11Desktop/X11Desktop.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace vantle {

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

X11Desktop& X11Desktop::instance()
{
    static X11Desktop* desktop = new X11Desktop; // lives until the process ends, like the connection
    return *desktop;
}

X11Desktop::X11Desktop()
{
    auto* app = qGuiApp;
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();

    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    if (!it.rem) {
        m_connection = nullptr;
        return;
    }
    m_root = it.data->root;
    m_activeAtom = atom("_NET_ACTIVE_WINDOW");
    m_desktopAtom = atom("_NET_CURRENT_DESKTOP");

    // Qt selects its own events on the root window through this same
    // connection: add PropertyChange to that mask rather than replace it.
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(m_connection, m_root);
    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(m_connection, cookie, nullptr));
    const quint32 mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    app->installNativeEventFilter(this);
}

quint32 X11Desktop::atom(const char* name) const
{
    if (!m_connection)
        return 0;
    const QByteArray key(name);
    if (const auto known = m_atoms.constFind(key); known != m_atoms.constEnd())
        return *known;
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(key.size()), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    if (!reply || reply->atom == 0)
        return 0;
    m_atoms.insert(key, reply->atom);
    return reply->atom;
}

quint32 X11Desktop::windowId(const QWindow* window) const
{
    return window ? static_cast<quint32>(window->winId()) : 0;
}

quint32 X11Desktop::activeWindow() const
{
    if (!m_connection)
        return 0;
    const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const quint32*>(xcb_get_property_value(reply.get()));
}

QString X11Desktop::windowClass(quint32 window) const
{
    if (!m_connection || window == 0)
        return {};
    const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    // A window that went away answers BadWindow: taken here, not logged by Qt.
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, &error));
    std::free(error);
    if (!reply)
        return {};
    return decodeWindowClass(reply->format,
        QByteArrayView(static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())));
}

quint32 X11Desktop::selectionOwner(const char* selection) const
{
    if (!m_connection)
        return 0;
    const quint32 name = atom(selection);
    if (name == 0)
        return 0;
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, name), nullptr));
    return reply ? reply->owner : 0;
}

bool X11Desktop::sameClient(quint32 a, quint32 b) const
{
    if (!m_connection || a == 0 || b == 0)
        return false;
    // Every connection gets the same mask; the bits outside it name the connection.
    const quint32 mask = xcb_get_setup(m_connection)->resource_id_mask;
    return (a & ~mask) == (b & ~mask);
}

std::optional<quint32> X11Desktop::windowProcess(quint32 window) const
{
    if (!m_connection || window == 0)
        return std::nullopt;
    const quint32 property = atom("_NET_WM_PID");
    if (property == 0)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, &error));
    std::free(error);
    if (!reply)
        return std::nullopt;
    const QList<quint32> items = decodeItems32(reply->format,
        QByteArrayView(static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())));
    if (items.isEmpty() || items.first() == 0)
        return std::nullopt;
    return items.first();
}

QList<quint32> X11Desktop::clientList() const
{
    if (!m_connection)
        return {};
    const quint32 property = atom("_NET_CLIENT_LIST");
    if (property == 0)
        return {};
    // At most 16,384 windows: far more than any desktop manages.
    const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, m_root, property, XCB_ATOM_WINDOW, 0, 16384);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply)
        return {};
    return decodeItems32(reply->format,
        QByteArrayView(static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())));
}

bool X11Desktop::isNormalWindow(quint32 window) const
{
    if (!m_connection || window == 0)
        return false;
    const quint32 property = atom("_NET_WM_WINDOW_TYPE");
    const xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, window, property, XCB_ATOM_ATOM, 0, 32);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, &error));
    const bool gone = error != nullptr;
    std::free(error);
    if (gone || !reply)
        return false;
    const QList<quint32> types = decodeItems32(reply->format,
        QByteArrayView(static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())));
    return types.isEmpty() || types.first() == atom("_NET_WM_WINDOW_TYPE_NORMAL");
}

QList<quint32> X11Desktop::decodeItems32(int format, QByteArrayView value)
{
    QList<quint32> items;
    if (format != 32)
        return items;
    const qsizetype count = value.size() / 4;
    items.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        quint32 item = 0;
        std::memcpy(&item, value.data() + i * 4, 4);
        items << item;
    }
    return items;
}

QString X11Desktop::decodeWindowClass(int format, QByteArrayView value)
{
    if (format != 8)
        return {};
    const qsizetype instanceEnd = value.indexOf('\0');
    if (instanceEnd < 0)
        return {};
    const QByteArrayView rest = value.sliced(instanceEnd + 1);
    const qsizetype classEnd = rest.indexOf('\0');
    return QString::fromLatin1(classEnd < 0 ? rest : rest.first(classEnd));
}

std::optional<QRect> X11Desktop::windowFrame(quint32 window) const
{
    if (!m_connection || window == 0)
        return std::nullopt;
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(m_connection, window);
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_connection, geometryCookie, nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_translate_coordinates_cookie_t translateCookie = xcb_translate_coordinates(m_connection, window, m_root, 0, 0);
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(m_connection, translateCookie, nullptr));
    if (!origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

bool X11Desktop::isFullScreen(quint32 window) const
{
    return hasWindowState(window, "_NET_WM_STATE_FULLSCREEN");
}

namespace {

QList<quint32> stateAtoms(xcb_connection_t* connection, quint32 window, quint32 property)
{
    QList<quint32> atoms;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 64);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32)
        return atoms;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        atoms << values[i];
    return atoms;
}

} // namespace

bool X11Desktop::hasWindowState(quint32 window, const char* state) const
{
    if (!m_connection || window == 0)
        return false;
    const quint32 wanted = atom(state);
    return wanted != 0 && stateAtoms(m_connection, window, atom("_NET_WM_STATE")).contains(wanted);
}

void X11Desktop::setWindowStates(const QWindow* window, const QList<QByteArray>& states, bool on) const
{
    const quint32 id = windowId(window);
    if (!m_connection || id == 0 || states.isEmpty())
        return;
    const quint32 property = atom("_NET_WM_STATE");
    QList<quint32> changed;
    for (const QByteArray& state : states) {
        if (const quint32 value = atom(state.constData()))
            changed << value;
    }
    if (property == 0 || changed.isEmpty())
        return;
    // A message carries at most two states.
    for (qsizetype i = 0; i < changed.size(); i += 2) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = property;
        event.data.data32[0] = on ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
        event.data.data32[1] = changed.at(i);
        event.data.data32[2] = i + 1 < changed.size() ? changed.at(i + 1) : 0;
        event.data.data32[3] = 1; // a normal application asks
        xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&event));
    }
    QList<quint32> atoms = stateAtoms(m_connection, id, property);
    atoms.removeIf([&](quint32 value) { return changed.contains(value); });
    if (on)
        atoms << changed;
    xcb_change_property(
        m_connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()), atoms.constData());
    xcb_flush(m_connection);
}

namespace {

std::optional<quint32> cardinalOf(xcb_connection_t* connection, quint32 window, quint32 property)
{
    if (!connection || window == 0 || property == 0)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const quint32*>(xcb_get_property_value(reply.get()));
}

} // namespace

std::optional<quint32> X11Desktop::windowDesktop(quint32 window) const
{
    return cardinalOf(m_connection, window, atom("_NET_WM_DESKTOP"));
}

std::optional<quint32> X11Desktop::currentDesktop() const
{
    return cardinalOf(m_connection, m_root, m_desktopAtom);
}

void X11Desktop::setWindowDesktop(const QWindow* window, quint32 desktop) const
{
    const quint32 id = windowId(window);
    const quint32 property = atom("_NET_WM_DESKTOP");
    if (!m_connection || id == 0 || property == 0)
        return;
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = property;
    event.data.data32[0] = desktop;
    event.data.data32[1] = 1; // a normal application asks
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

void X11Desktop::ringBell() const
{
    if (!m_connection)
        return;
    xcb_bell(m_connection, 0);
    xcb_flush(m_connection);
}

bool X11Desktop::hasCompositor() const
{
    if (!m_connection)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(m_screenNumber);
    const quint32 selection = atom(name.constData());
    const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(m_connection, selection);
    Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(m_connection, cookie, nullptr));
    return reply && reply->owner != XCB_NONE;
}

void X11Desktop::setInputRegion(const QWindow* window, const QList<QRect>& rectangles) const
{
    const quint32 id = windowId(window);
    if (!m_connection || id == 0)
        return;
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<std::size_t>(rectangles.size()));
    for (const QRect& r : rectangles) {
        if (r.isEmpty())
            continue;
        rects.push_back({ static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
            static_cast<uint16_t>(r.height()) });
    }
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
        static_cast<uint32_t>(rects.size()), rects.data());
    xcb_flush(m_connection);
}

void X11Desktop::clearInputRegion(const QWindow* window) const
{
    const quint32 id = windowId(window);
    if (!m_connection || id == 0)
        return;
    xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_NONE);
    xcb_flush(m_connection);
}

void X11Desktop::activateWindow(quint32 window) const
{
    if (!m_connection || window == 0)
        return;
    // Source indication 2 (a pager-like request) makes window managers honour
    // it without focus-stealing checks; the direct focus request covers a
    // session without a window manager.
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = m_activeAtom;
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&event));
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11Desktop::focusOwnWindow(const QWindow* window) const
{
    const quint32 id = windowId(window);
    if (!m_connection || id == 0)
        return;
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

std::optional<X11Desktop::PointerState> X11Desktop::queryPointer() const
{
    if (!m_connection)
        return std::nullopt;
    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(m_connection, m_root);
    Reply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(m_connection, cookie, nullptr));
    if (!reply)
        return std::nullopt;
    return PointerState { QPoint(reply->root_x, reply->root_y), (reply->mask & XCB_BUTTON_MASK_1) != 0 };
}

bool X11Desktop::naturalScrolling(qint64 deviceId) const
{
    if (!m_connection || deviceId <= 0)
        return false;
    const quint32 property = atom("libinput Natural Scrolling Enabled");
    if (property == 0)
        return false;
    const xcb_input_xi_get_property_cookie_t cookie
        = xcb_input_xi_get_property(m_connection, static_cast<xcb_input_device_id_t>(deviceId), 0, property, XCB_ATOM_ANY, 0, 1);
    Reply<xcb_input_xi_get_property_reply_t> reply(xcb_input_xi_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->num_items < 1 || reply->format != 8)
        return false;
    const auto* value = static_cast<const uint8_t*>(xcb_input_xi_get_property_items(reply.get()));
    return value && value[0] != 0;
}

void X11Desktop::watchObscured(const QWindow* window)
{
    if (!m_connection || !window || !window->handle())
        return;
    const quint32 id = windowId(window);
    if (m_watched.contains(id))
        return;
    m_watched.insert(id);
    // Added to the mask Qt selected on the window, not in its place.
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(m_connection, id);
    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(m_connection, cookie, nullptr));
    if (!attributes)
        return;
    const quint32 mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(m_connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

bool X11Desktop::isObscured(const QWindow* window) const
{
    return m_connection && window && window->handle() && m_obscured.contains(windowId(window));
}

bool X11Desktop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (!m_watched.contains(visibility->window))
            return false;
        const bool obscured = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
        if (obscured != m_obscured.contains(visibility->window)) {
            if (obscured)
                m_obscured.insert(visibility->window);
            else
                m_obscured.remove(visibility->window);
            emit obscuredChanged(visibility->window);
        }
        return false;
    }
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window != m_root)
        return false;
    if (notify->atom == m_activeAtom)
        emit activeWindowChanged();
    else if (notify->atom == m_desktopAtom)
        emit currentDesktopChanged();
    return false; // Qt reads root properties too
}

} // namespace vantle

#include "moc_X11Desktop.cpp"
