/*
 * Finds an installed application to stand for a bundle identifier and gives its icon as an image
 * address. An identifier is mapped to a role, the role to candidates, and find() checks those
 * against the catalog; desktopID() caches the outcome by role. An application is accepted only if
 * desktopEntryIcon() yields an icon for it. One process-wide instance lives in a slot that
 * shared() fills on demand and useCatalog() replaces.
 */
#include "Platform/DesktopApps/InstalledAppIcons.h"

#include <QFileInfo>

namespace vantle {
namespace {

std::unique_ptr<InstalledAppIcons>& sharedSlot()
{
    // A function-local static is built on first use, so the slot does not depend on the
    // initialisation order of other statics.
    static std::unique_ptr<InstalledAppIcons> slot;
    return slot;
}

bool hasIcon(const DesktopEntry& entry)
{
    return !desktopEntryIcon(entry).isNull();
}

} // namespace

QIcon desktopEntryIcon(const DesktopEntry& entry)
{
    if (entry.icon.isEmpty())
        return {};
    // An absolute path never falls back to the icon theme: if the file is gone, the result is a
    // null icon.
    if (QFileInfo(entry.icon).isAbsolute())
        return QFileInfo(entry.icon).isFile() ? QIcon(entry.icon) : QIcon();
    return QIcon::fromTheme(entry.icon);
}

std::optional<AppIconRole> InstalledAppIcons::roleFor(const QString& bundleID)
{
    static const QHash<QString, AppIconRole> roles {
        { QStringLiteral("com.apple.iCal"), AppIconRole::Calendar },
        { QStringLiteral("com.apple.reminders"), AppIconRole::Reminders },
        { QStringLiteral("com.apple.AddressBook"), AppIconRole::Contacts },
        { QStringLiteral("com.apple.Terminal"), AppIconRole::Terminal },
        { QStringLiteral("com.apple.Notes"), AppIconRole::Notes },
        { QStringLiteral("com.apple.ScriptEditor2"), AppIconRole::ScriptEditor },
    };
    const auto found = roles.constFind(bundleID);
    if (found == roles.constEnd())
        return std::nullopt;
    return *found;
}

AppIconRoleCandidates InstalledAppIcons::candidates(AppIconRole role)
{
    switch (role) {
    case AppIconRole::Calendar:
        return { { QStringLiteral("org.gnome.Calendar"), QStringLiteral("org.kde.merkuro.calendar") }, QStringLiteral("Calendar") };
    case AppIconRole::Reminders:
        return { { QStringLiteral("org.gnome.Todo") }, QStringLiteral("ProjectManagement") };
    case AppIconRole::Contacts:
        return { { QStringLiteral("org.gnome.Contacts"), QStringLiteral("org.kde.kaddressbook") }, QStringLiteral("ContactManagement") };
    case AppIconRole::Terminal:
        return { { QStringLiteral("org.gnome.Terminal"), QStringLiteral("org.kde.konsole"), QStringLiteral("org.gnome.Console") },
            QStringLiteral("TerminalEmulator") };
    case AppIconRole::Notes:
    // With no ids and no category, find() goes through neither search and returns nothing.
    case AppIconRole::ScriptEditor:
        // The stores these read have no Linux application of their own.
        return {};
    }
    // Reached only by a value that is not one of the enumerators.
    return {};
}

InstalledAppIcons::InstalledAppIcons(std::shared_ptr<const DesktopAppCatalog> catalog)
    : m_catalog(std::move(catalog))
{ }

// The reference lasts until the next useCatalog(), which destroys the instance along with its
// cache; fetch it again rather than keeping it.
InstalledAppIcons& InstalledAppIcons::shared()
{
    std::unique_ptr<InstalledAppIcons>& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<InstalledAppIcons>(std::make_shared<const DesktopAppCatalog>());
    return *slot;
}

void InstalledAppIcons::useCatalog(std::shared_ptr<const DesktopAppCatalog> catalog)
{
    // None: the next shared() makes its own again.
    sharedSlot() = catalog ? std::make_unique<InstalledAppIcons>(std::move(catalog)) : nullptr;
}

std::optional<QString> InstalledAppIcons::desktopID(const QString& bundleID)
{
    const std::optional<AppIconRole> role = roleFor(bundleID);
    // An identifier without a role returns here and takes no space in the cache.
    if (!role)
        return std::nullopt;
    const int key = int(*role);
    auto cached = m_cache.constFind(key);
    // The cached value is itself optional: a missing key means the role was not searched yet,
    // while a stored empty value means the search found nothing.
    if (cached == m_cache.constEnd())
        cached = m_cache.insert(key, find(*role));
    return *cached;
}

QString InstalledAppIcons::icon(const QString& bundleID)
{
    const std::optional<QString> id = desktopID(bundleID);
    return id ? QStringLiteral("image://appicon/") + *id : QString();
}

std::optional<QString> InstalledAppIcons::find(AppIconRole role) const
{
    if (!m_catalog)
        return std::nullopt;
    const AppIconRoleCandidates wanted = candidates(role);
    for (const QString& id : wanted.desktopIDs) {
        // An installed candidate without a usable icon is passed over: if org.gnome.Terminal has
        // none, org.kde.konsole is tried next. NoDisplay is not checked for these ids, unlike in
        // the category search below.
        if (const std::optional<DesktopEntry> entry = m_catalog->entry(id); entry && hasIcon(*entry))
            return entry->id;
    }
    if (wanted.category.isEmpty())
        return std::nullopt;
    // Helpers hidden from menus are not what a user knows as the app.
    for (const DesktopEntry& entry : m_catalog->entries()) {
        // The first match in catalog order wins, so an entry from an earlier directory is
        // preferred.
        if (!entry.noDisplay && entry.categories.contains(wanted.category) && hasIcon(entry))
            return entry.id;
    }
    return std::nullopt;
}

} // namespace vantle
