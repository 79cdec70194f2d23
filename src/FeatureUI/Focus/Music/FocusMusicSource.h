#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// A music service, and the ways of reaching it on this computer: its
// desktop player or its web player in a browser. A source is stored by its
// raw value; the web YouTube Music source keeps the older "youTubeMusic".
enum class FocusMusicService { AppleMusic, Spotify, YouTubeMusic };
enum class FocusMusicSource { AppleMusic, Spotify, SpotifyWeb, YouTubeMusicApp, YouTubeMusicWeb };

namespace FocusMusic {

[[nodiscard]] const QList<FocusMusicService>& allServices();
[[nodiscard]] const QList<FocusMusicSource>& allSources();

[[nodiscard]] QString rawValue(FocusMusicService service);
[[nodiscard]] std::optional<FocusMusicService> serviceFromRawValue(const QString& raw);
[[nodiscard]] QString title(FocusMusicService service);
// The desktop player first, then the web player.
[[nodiscard]] QList<FocusMusicSource> sources(FocusMusicService service);
// The names a player of the service goes by: desktop file ids, bus name
// tokens and the players' Identity texts. Empty for a service without a
// player on this system.
[[nodiscard]] const QStringList& desktopIdentifiers(FocusMusicService service);
// The id under which the web player installs as a browser web app.
[[nodiscard]] std::optional<QString> chromeAppID(FocusMusicService service);
// The address of the web player, ending in "/".
[[nodiscard]] std::optional<QString> webPrefix(FocusMusicService service);

[[nodiscard]] QString rawValue(FocusMusicSource source);
// Case-sensitive; absent for any other text, the empty one included.
[[nodiscard]] std::optional<FocusMusicSource> sourceFromRawValue(const QString& raw);
[[nodiscard]] bool isWeb(FocusMusicSource source);
[[nodiscard]] FocusMusicService service(FocusMusicSource source);
[[nodiscard]] QString menuTitle(FocusMusicSource source);
// Read from the system's players rather than a player of its own.
[[nodiscard]] bool isReaderBacked(FocusMusicSource source);

} // namespace FocusMusic

} // namespace vantle
