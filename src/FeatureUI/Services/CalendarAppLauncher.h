#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vantle {

class DesktopAppCatalog;

// The user's calendar application, for what the app's own views cannot edit
// (invitations, repeat rules beyond the editor's): the default application
// of "text/calendar" in the mimeapps.list files, else the first installed
// application that lists the type. It is started as it is, without an
// event, a file or a shell: it opens in whatever state it was.
class CalendarAppLauncher
{
public:
    static inline const QString kMimeType = QStringLiteral("text/calendar");

    CalendarAppLauncher(std::shared_ptr<const DesktopAppCatalog> catalog, QStringList mimeAppsFiles, QDBusConnection bus);
    // Over the user's and the system's files and the session bus.
    explicit CalendarAppLauncher(std::shared_ptr<const DesktopAppCatalog> catalog);

    // The desktop file id of the application; the lists are read on each
    // call, so a default changed while the app runs is followed.
    [[nodiscard]] std::optional<QString> applicationID() const;
    // Whether there is one: without it "Open in Calendar" is not offered.
    [[nodiscard]] bool isAvailable() const { return applicationID().has_value(); }
    // Starts it (over the bus when it is activatable there); false when
    // there is none or it could not be started.
    bool open() const;

private:
    std::shared_ptr<const DesktopAppCatalog> m_catalog;
    QStringList m_mimeAppsFiles;
    QDBusConnection m_bus;
};

} // namespace vantle
