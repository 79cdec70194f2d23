#include "Platform/DesktopApps/ActiveApplication.h"

#include "Platform/DesktopApps/DesktopAppCatalog.h"

#include <QGuiApplication>
#include <QLocale>

#include <xcb/xcb.h>

#include <cstdlib>

namespace vantle {
namespace {

class X11ActiveApplication final : public ActiveApplication
{
public:
    explicit X11ActiveApplication(std::shared_ptr<const DesktopAppCatalog> catalog)
        : m_catalog(std::move(catalog))
    { }
    [[nodiscard]] ActiveApplicationInfo current() override
    {
        if (!m_catalog || !m_reader.isOpen())
            return {};
        return resolve(m_reader.current(), *m_catalog);
    }

private:
    std::shared_ptr<const DesktopAppCatalog> m_catalog;
    X11ActiveWindowClass m_reader;
};

} // namespace

std::unique_ptr<ActiveApplication> ActiveApplication::system(std::shared_ptr<const DesktopAppCatalog> catalog)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11ActiveApplication>(std::move(catalog));
    return std::make_unique<FixedActiveApplication>();
}

ActiveApplicationInfo ActiveApplication::resolve(const QString& windowClass, const DesktopAppCatalog& catalog, const QString& locale)
{
    if (windowClass.isEmpty())
        return {};
    if (const std::optional<DesktopEntry> entry = catalog.entryForWindowClass(windowClass))
        return { entry->nameFor(locale.isEmpty() ? QLocale::system().name() : locale), entry->id };
    return { windowClass, windowClass };
}

struct X11ActiveWindowClass::Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t activeWindow = XCB_NONE;
    ~Connection()
    {
        if (connection)
            xcb_disconnect(connection);
    }
};

X11ActiveWindowClass::X11ActiveWindowClass()
    : m_connection(std::make_unique<Connection>())
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    m_connection->connection = connection;
    if (xcb_connection_has_error(connection))
        return;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    m_connection->root = screen->root;
    static const char name[] = "_NET_ACTIVE_WINDOW";
    auto cookie = xcb_intern_atom(connection, 0, sizeof(name) - 1, name);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        m_connection->activeWindow = reply->atom;
        std::free(reply);
    }
}

X11ActiveWindowClass::~X11ActiveWindowClass() = default;

bool X11ActiveWindowClass::isOpen() const
{
    return m_connection->connection && !xcb_connection_has_error(m_connection->connection) && m_connection->activeWindow != XCB_NONE;
}

QString X11ActiveWindowClass::current()
{
    if (!isOpen())
        return {};
    xcb_connection_t* connection = m_connection->connection;
    auto activeCookie = xcb_get_property(connection, 0, m_connection->root, m_connection->activeWindow, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* active = xcb_get_property_reply(connection, activeCookie, nullptr);
    if (!active)
        return {};
    xcb_window_t window = XCB_NONE;
    if (xcb_get_property_value_length(active) >= int(sizeof(xcb_window_t)))
        window = *static_cast<xcb_window_t*>(xcb_get_property_value(active));
    std::free(active);
    if (window == XCB_NONE)
        return {};
    auto classCookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, classCookie, nullptr);
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    // "instance\0class\0"
    const QList<QByteArray> parts = value.split('\0');
    return parts.size() >= 2 ? QString::fromLatin1(parts[1]) : QString();
}

} // namespace vantle
