/*
 * Checks the rules that decide which release notes are announced after an update. Most tests go
 * through WhatsNewTracker, which reads the last seen version and the pending date from preferences
 * and writes back what the evaluation decided; the last test calls WhatsNewEngine directly and
 * sees those decisions as plain fields. The current time is passed in as a value, so a wait of
 * days is tested without sleeping.
 */
#include "FeatureUI/ReleaseNotes/WhatsNewEngine.h"
#include "Platform/UserDefaults.h"

#include "ReleaseNotesFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

using Kind = WhatsNewAnnouncement::Kind;
using test::release;

// Used both by the tracker and by the tests' own reads and writes, so a test can plant a stored
// value and check what really reached the preferences.
const WhatsNewTracker::Keys kKeys { QStringLiteral("whatsNew.lastSeenVersion"), QStringLiteral("whatsNew.pendingSince") };

QStringList versions(const WhatsNewAnnouncement& announcement)
{
    QStringList list;
    for (const Release& entry : announcement.releases)
        list << entry.version;
    return list;
}

// A document of five releases, newest first, as a feed lists them.
QList<Release> document(ReleaseLevel level205 = ReleaseLevel::Patch)
{
    // Only the level of 2.0.5 can be chosen. Between a last seen 2.0.0 and an installed 2.1.0 lie
    // 2.1.0, a patch, and 2.0.5, so that one level decides between a quiet and a prominent
    // announcement.
    return { release("2.2.0", ReleaseLevel::Major), release("2.1.0", ReleaseLevel::Patch), release("2.0.5", level205),
        release("2.0.0", ReleaseLevel::Major), release("1.9.0", ReleaseLevel::Minor) };
}

class WhatsNewTrackerTest : public ::testing::Test
{
protected:
    WhatsNewAnnouncement evaluate(const QString& installed, const QList<Release>& releases, bool fresh = false)
    {
        return tracker.evaluate(installed, fresh, releases, now);
    }
    [[nodiscard]] std::optional<QString> lastSeen() const { return defaults.stringValue(kKeys.lastSeenVersion).value; }
    [[nodiscard]] std::optional<double> pending() const { return defaults.doubleValue(kKeys.pendingSince).value; }

    // The order matters: the folder comes before the preferences file in it, and that before the
    // tracker that uses it. Tests move `now` by assignment, and the next evaluate() sees the new
    // time.
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    WhatsNewTracker tracker { defaults, kKeys };
    QDateTime now = test::utc(2026, 6, 1, 12);
};

TEST_F(WhatsNewTrackerTest, FreshInstallRecordsTheVersionAndAnnouncesNothing)
{
    // A pending date is planted first to show that a fresh install clears it as well as recording
    // the version.
    defaults.setDouble(kKeys.pendingSince, 1000);
    EXPECT_EQ(evaluate("2.1.0", document(), true).kind, Kind::None);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.1.0"));
    EXPECT_FALSE(defaults.contains(kKeys.pendingSince));

    // A version that does not parse writes nothing at all.
    test::TemporaryXdg other;
    UserDefaults untouched(other.path(QStringLiteral("preferences.json")));
    WhatsNewTracker quiet(untouched, kKeys);
    // "2.1" has two parts and does not parse. The separate preferences file starts without keys,
    // so an empty key list proves that nothing was written, even for a fresh install.
    EXPECT_EQ(quiet.evaluate("2.1", true, document(), now).kind, Kind::None);
    EXPECT_TRUE(untouched.keys().isEmpty());
}

TEST_F(WhatsNewTrackerTest, NothingNewOrADowngradeAnnouncesNothingAndClearsALeftoverPendingDate)
{
    defaults.setString(kKeys.lastSeenVersion, "2.1.0");
    EXPECT_EQ(evaluate("2.1.0", document()).kind, Kind::None);
    EXPECT_FALSE(defaults.contains(kKeys.pendingSince));
    defaults.setDouble(kKeys.pendingSince, 1000);
    EXPECT_EQ(evaluate("2.1.0", document()).kind, Kind::None);
    EXPECT_FALSE(defaults.contains(kKeys.pendingSince));
    // The stored version is now above the installed one. It must not be lowered, or a later return
    // to 2.2.0 would announce notes that were already seen.
    defaults.setString(kKeys.lastSeenVersion, "2.2.0");
    EXPECT_EQ(evaluate("2.1.0", document()).kind, Kind::None);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.2.0"));
}

TEST_F(WhatsNewTrackerTest, AnnouncesTheReleasesAboveTheLastSeenNewestFirstByTheirHighestLevel)
{
    defaults.setString(kKeys.lastSeenVersion, "2.0.0");
    // The range runs from above the last seen version up to and including the installed one: 2.2.0
    // is too new, 2.0.0 was seen, and 2.1.0 and 2.0.5 remain. Both are patches, hence a quiet
    // announcement.
    const WhatsNewAnnouncement quiet = evaluate("2.1.0", document());
    EXPECT_EQ(quiet.kind, Kind::Quiet);
    EXPECT_EQ(versions(quiet), QStringList({ "2.1.0", "2.0.5" }));
    EXPECT_EQ(lastSeen(), QStringLiteral("2.0.0")); // announcing records nothing

    // The highest level in the range counts, not that of the newest release: 2.1.0 is a patch, but
    // the minor 2.0.5 makes the whole announcement prominent.
    const WhatsNewAnnouncement prominent = evaluate("2.1.0", document(ReleaseLevel::Minor));
    EXPECT_EQ(prominent.kind, Kind::Prominent);
    EXPECT_EQ(versions(prominent), QStringList({ "2.1.0", "2.0.5" }));

    // With the feed turned round the result is the same, so the order comes from comparing
    // versions and not from the document.
    QList<Release> oldestFirst = document();
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    EXPECT_EQ(versions(evaluate("2.1.0", oldestFirst)), QStringList({ "2.1.0", "2.0.5" }));

    // Twins keep their document order; a release above the installed one never shows.
    Release twin = release("2.1.0", ReleaseLevel::Patch, { "Twin" });
    const WhatsNewAnnouncement twins = evaluate("2.1.0", { release("2.1.0", ReleaseLevel::Patch), twin, release("9.0.0") });
    ASSERT_EQ(twins.releases.size(), 2);
    EXPECT_EQ(twins.releases[1].changes.front().text, QStringLiteral("Twin"));
}

TEST_F(WhatsNewTrackerTest, WithoutAUsableLastSeenVersionOnlyTheInstalledVersionsOwnNotes)
{
    // Without a last seen version there is no lower bound, so only the entry equal to the
    // installed version qualifies and 2.0.9 stays out. The entry that does not parse is passed
    // over without spoiling the rest.
    const QList<Release> releases { release("2.1.0"), release("2.0.9"), release("not.a.version") };
    EXPECT_EQ(versions(evaluate("2.1.0", releases)), QStringList({ "2.1.0" }));
    defaults.setString(kKeys.lastSeenVersion, "yesterday");
    EXPECT_EQ(versions(evaluate("2.1.0", releases)), QStringList({ "2.1.0" }));
}

TEST_F(WhatsNewTrackerTest, MissingNotesWaitSevenDaysFromTheFirstMissThenRecordTheVersion)
{
    defaults.setString(kKeys.lastSeenVersion, "2.0.0");
    // Neither entry lies above 2.0.0 and at or below 2.1.0: 2.2.0 is newer than the installed
    // version, and 1.0.0 is older than the last seen one.
    const QList<Release> none { release("2.2.0"), release("1.0.0") };
    const QDateTime start = now;
    EXPECT_EQ(evaluate("2.1.0", none).kind, Kind::None);
    EXPECT_EQ(pending(), double(start.toSecsSinceEpoch()));
    // Seven days are 7 * 86400 = 604800 seconds. One second short of that the wait goes on, and
    // the stored date is still that of the first miss: a later miss must not restart the wait.
    now = start.addSecs(604799);
    EXPECT_EQ(evaluate("2.1.0", none).kind, Kind::None);
    EXPECT_EQ(pending(), double(start.toSecsSinceEpoch()));
    EXPECT_EQ(lastSeen(), QStringLiteral("2.0.0"));
    // At exactly 604800 seconds the wait is over: the version is recorded without an announcement
    // and the date is removed.
    now = start.addSecs(604800);
    EXPECT_EQ(evaluate("2.1.0", none).kind, Kind::None);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.1.0"));
    EXPECT_FALSE(defaults.contains(kKeys.pendingSince));

    // A clock set back: the wait goes on. Notes that then appear clear the date.
    defaults.setString(kKeys.lastSeenVersion, "2.0.0");
    // The stored date lies 30 days ahead, so the time elapsed is negative and cannot reach the
    // seven days.
    defaults.setDouble(kKeys.pendingSince, double(now.addDays(30).toSecsSinceEpoch()));
    EXPECT_EQ(evaluate("2.1.0", none).kind, Kind::None);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.0.0"));
    // The installed 2.1.0 has no entry of its own here; 2.0.1 lies in the range, and that is
    // enough to announce.
    EXPECT_EQ(evaluate("2.1.0", { release("2.0.1", ReleaseLevel::Patch) }).kind, Kind::Quiet);
    EXPECT_FALSE(defaults.contains(kKeys.pendingSince));
}

TEST_F(WhatsNewTrackerTest, PendingDateReadsOnlyPositiveNumbersAndAcknowledgeRecords)
{
    // Zero, a negative number and a string all read as no date, so a damaged preference does not
    // count as a wait begun long ago.
    for (const nlohmann::json& stored : { nlohmann::json(0), nlohmann::json(-5), nlohmann::json("soon") }) {
        defaults.setValue(kKeys.pendingSince, stored);
        EXPECT_FALSE(tracker.pendingSince()) << stored.dump();
    }
    defaults.setDouble(kKeys.pendingSince, 10.5);
    // The date is stored as seconds since 1970 and keeps its fraction: 10.5 becomes 10 seconds and
    // 500 milliseconds.
    EXPECT_EQ(tracker.pendingSince(), test::utc(1970, 1, 1, 0, 0, 10, 500));
    tracker.acknowledge("2.1.0");
    EXPECT_EQ(tracker.lastSeenVersion(), QStringLiteral("2.1.0"));
    EXPECT_FALSE(defaults.contains(kKeys.pendingSince));
}

TEST(WhatsNewEngine, EvaluationFieldsFollowTheTable)
{
    const QDateTime now = test::utc(2026, 6, 1);
    const QDateTime earlier = now.addDays(-1);
    const QList<Release> notes { release("2.1.0", ReleaseLevel::Patch) };
    // A version that does not parse gives the default evaluation even with the fresh flag and a
    // pending date set: nothing to announce, record, set or clear.
    const WhatsNewEvaluation unparsable = WhatsNewEngine::evaluate("two", std::nullopt, earlier, true, notes, now);
    EXPECT_EQ(unparsable, WhatsNewEvaluation {});
    // An announcement ends the wait for notes but does not advance the last seen version; that is
    // left to acknowledge().
    const WhatsNewEvaluation announced = WhatsNewEngine::evaluate("2.1.0", QStringLiteral("2.0.0"), earlier, false, notes, now);
    EXPECT_EQ(announced.announcement.kind, Kind::Quiet);
    EXPECT_FALSE(announced.advancesLastSeenTo);
    EXPECT_FALSE(announced.setsPendingSince);
    EXPECT_TRUE(announced.clearsPendingSince);
    // The notes stop at 2.1.0, which was already seen, while 2.2.0 is installed. With no date
    // stored yet, the wait starts now.
    const WhatsNewEvaluation waiting = WhatsNewEngine::evaluate("2.2.0", QStringLiteral("2.1.0"), std::nullopt, false, notes, now);
    EXPECT_EQ(waiting.setsPendingSince, now);
    EXPECT_FALSE(waiting.clearsPendingSince);
}

} // namespace
} // namespace vantle
