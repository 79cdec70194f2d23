/*
 * Picks, from a list of media players, the one that stands for a music service. current() and
 * ownPlayer() each make a single pass that keeps the best candidate so far, ordered by isBetter();
 * matches() decides membership, first by the service's own names, then by a browser's page
 * address.
 */
#include "FeatureUI/Focus/Music/FocusMusicOwner.h"

#include "FeatureUI/Focus/Music/FocusMusicApps.h"

namespace vantle::FocusMusicOwner {
namespace {

int playbackRank(MprisPlayback playback)
{
    switch (playback) {
    case MprisPlayback::Playing:
        return 2;
    case MprisPlayback::Paused:
        return 1;
    case MprisPlayback::Stopped:
        return 0;
    }
    return 0;
}

// Playing beats paused beats stopped; within a rank the later change wins.
bool isBetter(const MprisPlayer& candidate, const MprisPlayer& best)
{
    const int rank = playbackRank(candidate.playback);
    const int bestRank = playbackRank(best.playback);
    if (rank != bestRank)
        return rank > bestRank;
    // The comparison is strict, so of two players with equal rank and changeOrder the one earlier
    // in the list stays.
    return candidate.changeOrder > best.changeOrder;
}

} // namespace

bool isBrowser(const MprisPlayer& player, const FocusMusicApps& apps)
{
    const QStringList ids = FocusMusicApps::identifiers(player);
    const QSet<QString>& handlers = apps.webLinkHandlers();
    for (const QString& id : ids) {
        if (FocusMusicApps::browserTokens().contains(id) || handlers.contains(id))
            return true;
    }
    return false;
}

bool matches(const MprisPlayer& player, FocusMusicService service, const FocusMusicApps& apps)
{
    if (FocusMusicApps::isOwnPlayer(player, service))
        return true;
    if (!isBrowser(player, apps))
        return false;
    // A service without a web player, such as Apple Music, stops here, so a browser without an
    // address does not count as its player.
    const std::optional<QString> prefix = FocusMusic::webPrefix(service);
    if (!prefix)
        return false;
    if (player.url.isEmpty())
        return true;
    return player.url.startsWith(*prefix);
}

std::optional<MprisPlayer> current(const QList<MprisPlayer>& players, FocusMusicService service, const FocusMusicApps& apps)
{
    std::optional<MprisPlayer> best;
    for (const MprisPlayer& player : players) {
        if (player.playback == MprisPlayback::Stopped)
            continue;
        // Candidates that cannot win are dropped before the costlier matches(); both tests must
        // pass, so their order does not change the result.
        if (best && !isBetter(player, *best))
            continue;
        if (matches(player, service, apps))
            best = player;
    }
    return best;
}

std::optional<MprisPlayer> ownPlayer(const QList<MprisPlayer>& players, FocusMusicService service)
{
    std::optional<MprisPlayer> best;
    for (const MprisPlayer& player : players) {
        // Stopped players stay in the running here, unlike in current(), so a stopped application
        // is still found when nothing better exists.
        if (FocusMusicApps::isOwnPlayer(player, service) && (!best || isBetter(player, *best)))
            best = player;
    }
    return best;
}

} // namespace vantle::FocusMusicOwner
