#pragma once

#include <QDBusConnection>
#include <QString>

namespace vantle {

// Shows notifications through the desktop's notification server.
class DesktopNotifications
{
public:
    static const QString kAppName; // "Vantle"
    static const QString kDesktopEntry; // the application's .desktop file, without suffix

    // Shows `summary` (and `body`, if any) now; false when no server took it.
    static bool notify(const QDBusConnection& bus, const QString& summary, const QString& body = {});
};

} // namespace vantle
