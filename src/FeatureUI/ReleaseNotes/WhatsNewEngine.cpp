/*
 * Decides what to announce after an update and keeps the record behind that decision.
 * WhatsNewEngine::evaluate() touches no storage: it returns the announcement together with the
 * changes it wants made to the record. WhatsNewTracker reads the stored values, passes them in and
 * writes the changes back. Announcing does not mark a version as seen; acknowledge() does.
 */
#include "FeatureUI/ReleaseNotes/WhatsNewEngine.h"

#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace vantle {

WhatsNewEvaluation WhatsNewEngine::evaluate(const QString& installedVersion, const std::optional<QString>& lastSeenVersion,
    const std::optional<QDateTime>& pendingSince, bool isFreshInstall, const QList<Release>& releases, const QDateTime& now)
{
    const std::optional<SemanticVersion> installed = SemanticVersion::parse(installedVersion);
    // With no readable installed version nothing can be compared, and the default result leaves
    // the stored record as it is.
    if (!installed)
        return {};
    // A new user has no earlier version to compare with, so the installed one is recorded as seen
    // without an announcement.
    if (isFreshInstall)
        return { WhatsNewAnnouncement::none(), installedVersion, std::nullopt, true };
    // A stored version that cannot be parsed counts as none.
    const std::optional<SemanticVersion> lastSeen = lastSeenVersion ? SemanticVersion::parse(*lastSeenVersion) : std::nullopt;
    const bool hadPending = pendingSince.has_value();
    // Also covers a downgrade: with 2.5.0 seen and 2.4.0 installed nothing is announced, and the
    // record stays at 2.5.0.
    if (lastSeen && *lastSeen >= *installed)
        return { WhatsNewAnnouncement::none(), std::nullopt, std::nullopt, hadPending };

    // Above the last seen version up to the installed one; without a last
    // seen version only the installed version's own notes.
    QList<std::pair<SemanticVersion, Release>> selected;
    for (const Release& release : releases) {
        const std::optional<SemanticVersion> version = release.semanticVersion();
        if (!version || *version > *installed)
            continue;
        // With 2.3.0 seen and 2.5.0 installed, a list of 2.6.0, 2.5.0, 2.4.1 and 2.3.0 yields
        // 2.5.0 and 2.4.1.
        if (lastSeen ? *version > *lastSeen : *version == *installed)
            selected.append({ *version, release });
    }
    std::stable_sort(selected.begin(), selected.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    if (!selected.isEmpty()) {
        WhatsNewAnnouncement announcement;
        bool anyAbovePatch = false;
        for (const auto& [version, release] : selected) {
            // One release above patch level makes the whole announcement prominent.
            anyAbovePatch = anyAbovePatch || release.level > ReleaseLevel::Patch;
            announcement.releases.append(release);
        }
        announcement.kind = anyAbovePatch ? WhatsNewAnnouncement::Kind::Prominent : WhatsNewAnnouncement::Kind::Quiet;
        // The last seen version is left alone, so later checks announce the same releases again
        // until the user acknowledges them.
        return { std::move(announcement), std::nullopt, std::nullopt, hadPending };
    }

    // No notes yet. The first such check starts the wait at now; later ones pass the same start
    // on, so the wait is not prolonged by checking. Once 604,800,000 ms (seven days) have passed,
    // the version is recorded as seen without notes.
    const QDateTime start = pendingSince.value_or(now);
    const double waited = double(start.msecsTo(now)) / 1000.0;
    if (waited >= kPendingGiveUpInterval)
        return { WhatsNewAnnouncement::none(), installedVersion, std::nullopt, true };
    return { WhatsNewAnnouncement::none(), std::nullopt, start, false };
}

WhatsNewTracker::WhatsNewTracker(UserDefaults& defaults, Keys keys)
    : m_defaults(defaults)
    , m_keys(std::move(keys))
{ }

std::optional<QString> WhatsNewTracker::lastSeenVersion() const
{
    return m_defaults.stringValue(m_keys.lastSeenVersion).value;
}

std::optional<QDateTime> WhatsNewTracker::pendingSince() const
{
    const std::optional<double> seconds = m_defaults.doubleValue(m_keys.pendingSince).value;
    // The upper bound keeps the product below at most 8.64e15, well inside qint64. A rejected
    // value reads as no wait, so the engine starts a new one if notes are still missing.
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > 8.64e12)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*seconds * 1000.0)), Qt::UTC);
}

WhatsNewAnnouncement WhatsNewTracker::evaluate(
    const QString& installedVersion, bool isFreshInstall, const QList<Release>& releases, const QDateTime& now)
{
    const WhatsNewEvaluation evaluation
        = WhatsNewEngine::evaluate(installedVersion, lastSeenVersion(), pendingSince(), isFreshInstall, releases, now);
    apply(evaluation);
    return evaluation.announcement;
}

// After this evaluate() finds the last seen version equal to the installed one and announces
// nothing.
void WhatsNewTracker::acknowledge(const QString& installedVersion)
{
    m_defaults.setString(m_keys.lastSeenVersion, installedVersion);
    m_defaults.remove(m_keys.pendingSince);
}

// An absent field leaves its stored value untouched. A start to set takes precedence over
// clearing.
void WhatsNewTracker::apply(const WhatsNewEvaluation& evaluation)
{
    if (evaluation.advancesLastSeenTo)
        m_defaults.setString(m_keys.lastSeenVersion, *evaluation.advancesLastSeenTo);
    if (evaluation.setsPendingSince)
        m_defaults.setDouble(m_keys.pendingSince, double(evaluation.setsPendingSince->toMSecsSinceEpoch()) / 1000.0);
    else if (evaluation.clearsPendingSince && m_defaults.contains(m_keys.pendingSince))
        m_defaults.remove(m_keys.pendingSince);
}

} // namespace vantle
