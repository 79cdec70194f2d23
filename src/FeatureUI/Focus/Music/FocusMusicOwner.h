#pragma once

#include "FeatureUI/Focus/Music/FocusMusicSource.h"

#include "Platform/Mpris/MprisPlayer.h"

#include <QList>

#include <optional>

namespace vantle {

class FocusMusicApps;

namespace FocusMusicOwner {

// A player is a browser when its bus token is one browsers use or its
// application opens https links.
[[nodiscard]] bool isBrowser(const MprisPlayer& player, const FocusMusicApps& apps);

// Whether a player plays the service: one of the service's own applications
// (whatever kind of source is selected), or a browser whose page address
// starts with the service's web player. A browser that gives no address
// cannot be told apart and counts as the service's.
[[nodiscard]] bool matches(const MprisPlayer& player, FocusMusicService service, const FocusMusicApps& apps);

// The player a source reads and commands: of the players that play the
// service, the one that last started playing, else the one paused last.
[[nodiscard]] std::optional<MprisPlayer> current(const QList<MprisPlayer>& players, FocusMusicService service, const FocusMusicApps& apps);

// The player of the service's own application (for the sources that read
// their own player): the playing one, else the paused one, else any.
[[nodiscard]] std::optional<MprisPlayer> ownPlayer(const QList<MprisPlayer>& players, FocusMusicService service);

} // namespace FocusMusicOwner

} // namespace vantle
