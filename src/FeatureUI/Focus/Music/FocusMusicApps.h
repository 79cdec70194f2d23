#pragma once

#include "FeatureUI/Focus/Music/FocusMusicSource.h"

#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/Mpris/MprisPlayer.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

template<typename T> class QFutureWatcher;

namespace vantle {

// The installed applications through which a music service plays outside a
// browser tab (its desktop players and its browser web apps), and the
// browsers, over the desktop files. The catalog is read again when it is
// older than ten seconds, so an application installed meanwhile shows up
// on a later poll without reading the folders on every one. That re-read
// runs on a worker thread; the answers keep coming from the last catalog
// until the new one is in. Main thread.
class FocusMusicApps
{
public:
    using Now = std::function<qint64()>;
    // Reads the catalog of the folders; called on a worker thread for a re-read.
    using Reader = std::function<DesktopAppCatalog(const QStringList& directories)>;
    static constexpr qint64 kCatalogLifetimeMs = 10'000;

    explicit FocusMusicApps(QStringList directories = DesktopAppCatalog::defaultDirectories(), Now now = {}, Reader reader = {});
    ~FocusMusicApps();
    FocusMusicApps(const FocusMusicApps&) = delete;
    FocusMusicApps& operator=(const FocusMusicApps&) = delete;

    // A re-read is under way on the worker.
    [[nodiscard]] bool isReading() const { return m_reading; }

    [[nodiscard]] const DesktopAppCatalog& catalog() const;

    // Desktop ids of the service's installed applications: its players in
    // the order of its identifiers, then its browser web apps by id.
    [[nodiscard]] QStringList installed(FocusMusicService service) const;
    // The one to open: the first installed one with a player on the bus,
    // else the first installed one.
    [[nodiscard]] std::optional<QString> preferred(FocusMusicService service, const QList<MprisPlayer>& players) const;
    // Whether one of the service's own applications has a player on the bus.
    [[nodiscard]] bool isRunning(FocusMusicService service, const QList<MprisPlayer>& players) const;
    // Desktop ids of the applications that open https links.
    [[nodiscard]] const QSet<QString>& webLinkHandlers() const;
    // The name to show for a player's application in messages.
    [[nodiscard]] QString name(const MprisPlayer& player) const;

    // The names a player goes by, most specific first: its desktop entry,
    // its cgroup desktop id, its bus token with and without the instance
    // suffix, its Identity. Empty ones are left out.
    [[nodiscard]] static QStringList identifiers(const MprisPlayer& player);
    // The player belongs to one of the service's own applications (a desktop
    // player by any of its names, or a web app of the service).
    [[nodiscard]] static bool isOwnPlayer(const MprisPlayer& player, FocusMusicService service);
    // Bus tokens of browsers that publish their media sessions.
    [[nodiscard]] static const QStringList& browserTokens();

private:
    void refreshIfStale() const;

    Now m_now;
    Reader m_reader;
    QStringList m_directories;
    mutable DesktopAppCatalog m_catalog;
    mutable qint64 m_loadedAt = 0;
    mutable bool m_reading = false;
    // Hands the worker's catalog over on the main thread; gone with this
    // object, so a read that ends later is dropped.
    std::unique_ptr<QFutureWatcher<std::optional<DesktopAppCatalog>>> m_watcher;
    mutable std::optional<QSet<QString>> m_webLinkHandlers;
};

} // namespace vantle
