/*
 * Turns the X11 client list into a sorted list of the applications that have a regular window.
 * clientWindows takes a snapshot of the windows, fromWindows filters, names and sorts whatever
 * snapshot it is handed, and current chains the two.
 */
#include "Platform/DesktopApps/RunningApplications.h"

#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/X11Desktop/X11Desktop.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace vantle {

QList<ClientWindow> RunningApplications::clientWindows()
{
    X11Desktop& desktop = X11Desktop::instance();
    QList<ClientWindow> windows;
    if (!desktop.isAvailable())
        return windows;
    const QList<quint32> clients = desktop.clientList();
    windows.reserve(clients.size());
    for (const quint32 window : clients) {
        // Positional initialisation: the order must follow the fields of ClientWindow, whose two
        // flags would swap without an error.
        windows << ClientWindow { desktop.windowClass(window), desktop.isNormalWindow(window),
            desktop.hasWindowState(window, "_NET_WM_STATE_SKIP_TASKBAR") };
    }
    return windows;
}

QList<RunningApplication> RunningApplications::fromWindows(
    const QList<ClientWindow>& windows, const DesktopAppCatalog& catalog, const QString& locale)
{
    const QString localeName = locale.isEmpty() ? QLocale::system().name() : locale;
    QList<RunningApplication> apps;
    QSet<QString> seen;
    QHash<QString, std::optional<ActiveApplicationInfo>> resolved;
    for (const ClientWindow& window : windows) {
        if (!window.isNormal || window.skipsTaskbar || window.windowClass.isEmpty())
            continue;
        // Windows of one application often share a class, so a class is resolved once per call:
        // three windows of one class cost one lookup.
        auto found = resolved.find(window.windowClass);
        if (found == resolved.end())
            found = resolved.insert(window.windowClass, ActiveApplication::resolve(window.windowClass, catalog, localeName));
        const ActiveApplicationInfo& info = **found;
        // Two classes can resolve to the same id, so repeats are told by id and not by class; the
        // first window decides the name.
        if (!info.id || info.id->isEmpty() || seen.contains(*info.id))
            continue;
        seen.insert(*info.id);
        apps << RunningApplication { *info.id, info.name && !info.name->isEmpty() ? *info.name : *info.id };
    }
    // The collator uses the same locale that the names were resolved in.
    QCollator collator { QLocale(localeName) };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(),
        [&](const RunningApplication& a, const RunningApplication& b) { return collator.compare(a.name, b.name) < 0; });
    return apps;
}

QList<RunningApplication> RunningApplications::current(const DesktopAppCatalog& catalog)
{
    return fromWindows(clientWindows(), catalog);
}

} // namespace vantle
