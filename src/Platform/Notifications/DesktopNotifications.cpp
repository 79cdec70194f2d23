/*
 * Sends a single Notify call to the desktop's notification server and blocks until it answers,
 * turning an error reply into a log line and false.
 */
#include "Platform/Notifications/DesktopNotifications.h"

#include "Platform/Logging.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace vantle {

const QString DesktopNotifications::kAppName = QStringLiteral("Vantle");
const QString DesktopNotifications::kDesktopEntry = QStringLiteral("com.vantle.app");

bool DesktopNotifications::notify(const QDBusConnection& bus, const QString& summary, const QString& body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), kDesktopEntry);
    // The integer types are part of the call's signature: the id is unsigned, 0 asking for a new
    // notification instead of replacing one, and the timeout is signed, -1 leaving the duration to
    // the server.
    call << kAppName << uint(0) << QString() << summary << body << QStringList() << hints << int(-1);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(lcPlatform) << "No notification shown:" << reply.errorMessage();
        return false;
    }
    return true;
}

} // namespace vantle
