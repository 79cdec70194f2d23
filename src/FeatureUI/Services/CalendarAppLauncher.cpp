/*
 * Finds the user's calendar application and starts it. Both steps go through the shared desktop
 * catalog, and starting repeats the lookup rather than relying on an earlier answer.
 */
#include "FeatureUI/Services/CalendarAppLauncher.h"

#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/MimeAppsList.h"

namespace vantle {

CalendarAppLauncher::CalendarAppLauncher(std::shared_ptr<const DesktopAppCatalog> catalog, QStringList mimeAppsFiles, QDBusConnection bus)
    : m_catalog(std::move(catalog))
    , m_mimeAppsFiles(std::move(mimeAppsFiles))
    , m_bus(std::move(bus))
{ }

CalendarAppLauncher::CalendarAppLauncher(std::shared_ptr<const DesktopAppCatalog> catalog)
    : CalendarAppLauncher(std::move(catalog), MimeAppsList::defaultFiles(), QDBusConnection::sessionBus())
{ }

std::optional<QString> CalendarAppLauncher::applicationID() const
{
    // Without a catalog no id is ever returned, which is also what keeps open() from dereferencing
    // a null catalog.
    if (!m_catalog)
        return std::nullopt;
    // A default that is not installed, or hidden, gives way to the next.
    for (const QString& id : MimeAppsList::defaults(m_mimeAppsFiles, kMimeType)) {
        if (m_catalog->entry(id))
            return id;
    }
    // No listed default is usable, so the first match in the catalog's own order wins.
    for (const DesktopEntry& entry : m_catalog->entries()) {
        if (entry.mimeTypes.contains(kMimeType))
            return entry.id;
    }
    return std::nullopt;
}

bool CalendarAppLauncher::open() const
{
    const std::optional<QString> id = applicationID();
    // The launch is tried only when an id was found.
    return id && m_catalog->launch(*id, m_bus);
}

} // namespace vantle
