#pragma once

#include "Platform/DesktopApps/DesktopEntry.h"

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The installed applications: the desktop files under applications/ of the
// XDG data directories, the user's first. A desktop file id names one
// application; the first directory that has an id wins, so a user's copy
// (or a Hidden one) masks the system's. Entries whose TryExec program is
// missing are left out. Built once; reload() reads the folders again.
class DesktopAppCatalog
{
public:
    // $XDG_DATA_HOME/applications, then applications/ of each $XDG_DATA_DIRS
    // entry (default /usr/local/share:/usr/share).
    [[nodiscard]] static QStringList defaultDirectories();

    explicit DesktopAppCatalog(QStringList directories = defaultDirectories());

    void reload();

    // Usable entries (not Hidden), by id; NoDisplay ones included.
    [[nodiscard]] const QList<DesktopEntry>& entries() const { return m_entries; }
    // Absent for an invalid id as for an unknown one.
    [[nodiscard]] std::optional<DesktopEntry> entry(const QString& id) const;
    // The application a window of this WM_CLASS class belongs to: the entry
    // whose StartupWMClass is the class, else the id equal to the class in
    // any letter case, else an id ending in "." and the class.
    [[nodiscard]] std::optional<DesktopEntry> entryForWindowClass(const QString& windowClass) const;
    // The display name in the given locale (default: the system's).
    [[nodiscard]] std::optional<QString> installedName(const QString& id, const QString& locale = {}) const;
    // Starts the application's Exec line directly, without a shell.
    [[nodiscard]] bool launch(const QString& id) const;
    // The same, but an application that is DBusActivatable is asked through
    // the bus (org.freedesktop.Application.Activate on its id) instead.
    [[nodiscard]] bool launch(const QString& id, const QDBusConnection& bus) const;

private:
    QStringList m_directories;
    QList<DesktopEntry> m_entries;
};

} // namespace vantle
