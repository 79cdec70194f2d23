/*
 * Chooses the session's backend and gives the optional operations their defaults: no keyboard grab
 * and no known base key. forSession falls back to the null backend, so its result is never a null
 * pointer.
 */
#include "Platform/GlobalShortcuts/GlobalShortcutBackend.h"

#include "Platform/GlobalShortcuts/PortalGlobalShortcutBackend.h"
#include "Platform/GlobalShortcuts/X11GlobalShortcutBackend.h"

#include <QGuiApplication>

namespace vantle {

bool GlobalShortcutBackend::grabKeyboard(QWindow*)
{
    return false;
}

void GlobalShortcutBackend::releaseKeyboard() { }

std::optional<int> GlobalShortcutBackend::baseKey(quint32) const
{
    return std::nullopt;
}

std::unique_ptr<GlobalShortcutBackend> GlobalShortcutBackend::forSession(const QHash<QString, QString>& descriptions)
{
    const QString platform = QGuiApplication::platformName();
    bool portalSession = platform.startsWith(QLatin1String("wayland"));
    if (platform == QLatin1String("xcb")) {
        auto x11 = std::make_unique<X11GlobalShortcutBackend>();
        if (x11->isAvailable())
            return x11;
        // An xcb session whose X11 backend is not available still gets a try at the portal.
        portalSession = true;
    }
    if (portalSession) {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        // This check waits for an answer on the session bus, so it runs only when the portal is a
        // candidate.
        if (PortalGlobalShortcutBackend::isServed(bus))
            return std::make_unique<PortalGlobalShortcutBackend>(bus, descriptions);
    }
    return std::make_unique<NullGlobalShortcutBackend>();
}

} // namespace vantle

#include "moc_GlobalShortcutBackend.cpp"
