#pragma once

#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

class UserDefaults;

struct WhatsNewAnnouncement {
    enum class Kind { None, Quiet, Prominent };
    Kind kind = Kind::None;
    // Newest version first; never empty for Quiet and Prominent.
    QList<Release> releases;

    [[nodiscard]] static WhatsNewAnnouncement none() { return {}; }
    bool operator==(const WhatsNewAnnouncement&) const = default;
};

struct WhatsNewEvaluation {
    WhatsNewAnnouncement announcement;
    std::optional<QString> advancesLastSeenTo;
    std::optional<QDateTime> setsPendingSince;
    // Acted on only when setsPendingSince is absent.
    bool clearsPendingSince = false;

    bool operator==(const WhatsNewEvaluation&) const = default;
};

// Whether, and how loudly, to tell the user what is new: a pure function of
// the installed version, the bookkeeping and the published releases.
namespace WhatsNewEngine {

// How long to wait for the installed version's notes before recording it
// as seen without them.
inline constexpr double kPendingGiveUpInterval = 604800;

[[nodiscard]] WhatsNewEvaluation evaluate(const QString& installedVersion, const std::optional<QString>& lastSeenVersion,
    const std::optional<QDateTime>& pendingSince, bool isFreshInstall, const QList<Release>& releases, const QDateTime& now);

} // namespace WhatsNewEngine

// The bookkeeping of What's New in the user defaults: the last version the
// user acknowledged (or that was recorded silently) and since when notes
// are missing. Main thread only.
class WhatsNewTracker
{
public:
    struct Keys {
        QString lastSeenVersion;
        QString pendingSince;
    };

    WhatsNewTracker(UserDefaults& defaults, Keys keys);

    [[nodiscard]] std::optional<QString> lastSeenVersion() const;
    // A stored number of seconds since 1970 above 0; none otherwise.
    [[nodiscard]] std::optional<QDateTime> pendingSince() const;

    // Runs the engine over the stored bookkeeping, writes back what it asks
    // for, and returns only the announcement.
    WhatsNewAnnouncement evaluate(
        const QString& installedVersion, bool isFreshInstall, const QList<Release>& releases, const QDateTime& now);
    void acknowledge(const QString& installedVersion);

private:
    void apply(const WhatsNewEvaluation& evaluation);

    UserDefaults& m_defaults;
    Keys m_keys;
};

} // namespace vantle
