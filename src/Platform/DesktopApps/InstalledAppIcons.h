#pragma once

#include "Platform/DesktopApps/DesktopAppCatalog.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vantle {

// The applications that views picture by a bundle identifier of the stores
// this app reads ("com.apple.iCal" and the like), as the kinds of Linux
// application that fill the same role.
enum class AppIconRole { Calendar, Reminders, Contacts, Terminal, Notes, ScriptEditor };

// Where a role's application is looked for: each desktop id in order, then
// the first shown entry of the desktop category. A role with neither has no
// Linux application and always draws its fallback.
struct AppIconRoleCandidates {
    QStringList desktopIDs;
    QString category;
};

// The icon an entry names: a file by its absolute path, else a name of the
// icon theme. Null when neither gives an image.
[[nodiscard]] QIcon desktopEntryIcon(const DesktopEntry& entry);

// The installed application whose icon stands for a bundle identifier,
// answered once per role for the run: a miss is remembered too, so an
// application installed later keeps the fallback until the next launch, and
// views that rebuild often pay a hash lookup. The icon itself is drawn by the
// "appicon" image provider from the desktop id. Main thread only.
class InstalledAppIcons
{
public:
    // Exact, case-sensitive bundle identifiers; absent for any other.
    [[nodiscard]] static std::optional<AppIconRole> roleFor(const QString& bundleID);
    [[nodiscard]] static AppIconRoleCandidates candidates(AppIconRole role);

    explicit InstalledAppIcons(std::shared_ptr<const DesktopAppCatalog> catalog);

    // The process's instance, over the catalog given to useCatalog() (the
    // application's), else over one of its own made at first use. Each call
    // starts a fresh cache; none goes back to the instance's own catalog.
    [[nodiscard]] static InstalledAppIcons& shared();
    static void useCatalog(std::shared_ptr<const DesktopAppCatalog> catalog);

    // The desktop id of the application that fills the bundle's role and has
    // an icon; absent when none is installed or the bundle has no role.
    [[nodiscard]] std::optional<QString> desktopID(const QString& bundleID);
    // "image://appicon/<desktop id>", or empty when desktopID() is absent.
    [[nodiscard]] QString icon(const QString& bundleID);

private:
    [[nodiscard]] std::optional<QString> find(AppIconRole role) const;

    std::shared_ptr<const DesktopAppCatalog> m_catalog;
    QHash<int, std::optional<QString>> m_cache; // by role
};

} // namespace vantle
