#pragma once

#include "FeatureUI/Focus/Music/FocusMusicSource.h"

#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/Mpris/MprisPlayer.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vantle {

// The installed applications through which a music service plays outside a
// browser tab (its desktop players and its browser web apps), and the
// browsers, over the desktop files. The catalog is read again when it is
// older than ten seconds, so an application installed meanwhile shows up
// on the next poll without reading the folders on every one.
class FocusMusicApps
{
public:
    using Now = std::function<qint64()>;
    static constexpr qint64 kCatalogLifetimeMs = 10'000;

    explicit FocusMusicApps(QStringList directories = DesktopAppCatalog::defaultDirectories(), Now now = {});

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
    mutable DesktopAppCatalog m_catalog;
    mutable qint64 m_loadedAt = 0;
    mutable std::optional<QSet<QString>> m_webLinkHandlers;
};

} // namespace vantle
