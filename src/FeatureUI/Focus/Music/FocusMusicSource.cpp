/*
 * Fixed tables that tie each music service to its sources, stored values, titles, player names and
 * web address. Sources map to services through service() and back through sources(), and the two
 * must agree, since menuTitle() uses both. Stored text is turned back into an enumerator by
 * searching the allServices() or allSources() list with rawValue(), so those lists and switches
 * must grow together when an enumerator is added.
 */
#include "FeatureUI/Focus/Music/FocusMusicSource.h"

#include <QCoreApplication>
#include <QUrl>

namespace vantle::FocusMusic {
namespace {

std::optional<QString> prefixOf(const char* address)
{
    const QUrl url(QString::fromLatin1(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    QString text = url.toString();
    if (!text.endsWith(QLatin1Char('/')))
        return std::nullopt;
    return text;
}

} // namespace

const QList<FocusMusicService>& allServices()
{
    static const QList<FocusMusicService> services { FocusMusicService::AppleMusic, FocusMusicService::Spotify,
        FocusMusicService::YouTubeMusic };
    return services;
}

// sourceFromRawValue() searches this list, so a source left out of it could be stored but not
// restored.
const QList<FocusMusicSource>& allSources()
{
    static const QList<FocusMusicSource> sources { FocusMusicSource::AppleMusic, FocusMusicSource::Spotify, FocusMusicSource::SpotifyWeb,
        FocusMusicSource::YouTubeMusicApp, FocusMusicSource::YouTubeMusicWeb };
    return sources;
}

QString rawValue(FocusMusicService service)
{
    switch (service) {
    case FocusMusicService::AppleMusic:
        return QStringLiteral("appleMusic");
    case FocusMusicService::Spotify:
        return QStringLiteral("spotify");
    case FocusMusicService::YouTubeMusic:
        return QStringLiteral("youTubeMusic");
    }
    // Reached only by a value outside the enumerators. The switches here have no default label,
    // which lets a compiler warn about an enumerator that was not handled.
    return {};
}

// Expects a service's value, not a source's: "youTubeMusic" is found, but "youTubeMusicApp" gives
// nullopt because only a source has that value.
std::optional<FocusMusicService> serviceFromRawValue(const QString& raw)
{
    for (FocusMusicService service : allServices()) {
        if (rawValue(service) == raw)
            return service;
    }
    return std::nullopt;
}

QString title(FocusMusicService service)
{
    switch (service) {
    case FocusMusicService::AppleMusic:
        return QStringLiteral("Apple Music");
    case FocusMusicService::Spotify:
        return QStringLiteral("Spotify");
    case FocusMusicService::YouTubeMusic:
        return QStringLiteral("YouTube Music");
    }
    return {};
}

QList<FocusMusicSource> sources(FocusMusicService service)
{
    switch (service) {
    case FocusMusicService::AppleMusic:
        return { FocusMusicSource::AppleMusic };
    case FocusMusicService::Spotify:
        return { FocusMusicSource::Spotify, FocusMusicSource::SpotifyWeb };
    case FocusMusicService::YouTubeMusic:
        return { FocusMusicSource::YouTubeMusicApp, FocusMusicSource::YouTubeMusicWeb };
    }
    return {};
}

// Returns a reference, so each list is a static that outlives the call, the empty one included.
const QStringList& desktopIdentifiers(FocusMusicService service)
{
    // Apple's player has no client here, so nothing is ever its player.
    static const QStringList none;
    static const QStringList spotify { QStringLiteral("spotify"), QStringLiteral("com.spotify.Client"), QStringLiteral("spotify_spotify"),
        QStringLiteral("Spotify") };
    static const QStringList youTubeMusic { QStringLiteral("youtube-music"), QStringLiteral("com.github.th_ch.youtube_music"),
        QStringLiteral("app.ytmdesktop.ytmdesktop"), QStringLiteral("YouTube Music") };
    switch (service) {
    case FocusMusicService::AppleMusic:
        return none;
    case FocusMusicService::Spotify:
        return spotify;
    case FocusMusicService::YouTubeMusic:
        return youTubeMusic;
    }
    return none;
}

std::optional<QString> chromeAppID(FocusMusicService service)
{
    switch (service) {
    case FocusMusicService::AppleMusic:
        return std::nullopt;
    case FocusMusicService::Spotify:
        return QStringLiteral("pjibgclleladliembfgfagdaldikeohf");
    case FocusMusicService::YouTubeMusic:
        return QStringLiteral("cinhimbnkkaeohfgghhklpknlkffjgod");
    }
    return std::nullopt;
}

// Each address is checked once, on the first call for its service, and the result is kept. Callers
// must handle nullopt, which is the normal answer for Apple Music.
std::optional<QString> webPrefix(FocusMusicService service)
{
    switch (service) {
    case FocusMusicService::AppleMusic:
        return std::nullopt;
    case FocusMusicService::Spotify: {
        static const std::optional<QString> prefix = prefixOf("https://open.spotify.com/");
        return prefix;
    }
    case FocusMusicService::YouTubeMusic: {
        static const std::optional<QString> prefix = prefixOf("https://music.youtube.com/");
        return prefix;
    }
    }
    return std::nullopt;
}

// These texts are the stored form, so changing one would orphan selections already saved. Some
// equal a service's value: "spotify" names both the service and its desktop source, so the reader
// must know which kind it holds.
QString rawValue(FocusMusicSource source)
{
    switch (source) {
    case FocusMusicSource::AppleMusic:
        return QStringLiteral("appleMusic");
    case FocusMusicSource::Spotify:
        return QStringLiteral("spotify");
    case FocusMusicSource::SpotifyWeb:
        return QStringLiteral("spotifyWeb");
    case FocusMusicSource::YouTubeMusicApp:
        return QStringLiteral("youTubeMusicApp");
    case FocusMusicSource::YouTubeMusicWeb:
        // The web source, not the app, owns the value without a suffix; swapping the two would
        // turn a saved web choice into the desktop player.
        return QStringLiteral("youTubeMusic");
    }
    return {};
}

std::optional<FocusMusicSource> sourceFromRawValue(const QString& raw)
{
    for (FocusMusicSource source : allSources()) {
        if (rawValue(source) == raw)
            return source;
    }
    return std::nullopt;
}

bool isWeb(FocusMusicSource source)
{
    return source == FocusMusicSource::SpotifyWeb || source == FocusMusicSource::YouTubeMusicWeb;
}

FocusMusicService service(FocusMusicSource source)
{
    switch (source) {
    case FocusMusicSource::AppleMusic:
        return FocusMusicService::AppleMusic;
    case FocusMusicSource::Spotify:
    case FocusMusicSource::SpotifyWeb:
        return FocusMusicService::Spotify;
    case FocusMusicSource::YouTubeMusicApp:
    case FocusMusicSource::YouTubeMusicWeb:
        return FocusMusicService::YouTubeMusic;
    }
    return FocusMusicService::AppleMusic;
}

// Names the way of access only when there is a choice: Apple Music has one source and stays "Apple
// Music", while Spotify has two and gives "Spotify App" and "Spotify Web Player".
QString menuTitle(FocusMusicSource source)
{
    const FocusMusicService owner = service(source);
    const QString name = title(owner);
    if (sources(owner).size() < 2)
        return name;
    return isWeb(source) ? QCoreApplication::translate("FocusMusic", "%1 Web Player").arg(name)
                         : QCoreApplication::translate("FocusMusic", "%1 App").arg(name);
}

// Not the same as isWeb(): YouTubeMusicApp is a desktop source and still counts here, so only
// AppleMusic and Spotify are left out.
bool isReaderBacked(FocusMusicSource source)
{
    return source != FocusMusicSource::AppleMusic && source != FocusMusicSource::Spotify;
}

} // namespace vantle::FocusMusic
