/*
 * Checks which celebration is published when a focus run or break ends, and what its buttons then
 * do. The center holds at most one current request and a flag for a running break. celebrate and
 * preview replace the request, perform acts on it, and finish clears it by id. Stored preferences
 * supply the style and the length of the next run, and a recording handler stands in for the
 * timer, so the tests can read which runs would have started.
 */
#include "FeatureUI/Focus/FocusCelebrationCenter.h"
#include "Platform/UserDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The member order is needed: the defaults take their path from the directory and the center takes
// the address of the defaults. Destruction runs the other way, so nothing outlives what it was
// built on.
struct CenterFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    FocusCelebrationCenter center { &defaults };
    QList<int> runs;

    void SetUp() override
    {
        // Minutes are noted in call order instead of starting a timer, which lets a test compare
        // the whole sequence at once.
        center.startRun = [this](int minutes) { runs.append(minutes); };
    }

    // Needs a current request, because it is read without a check. The order of the titles is the
    // order of the actions.
    [[nodiscard]] QStringList buttons() const
    {
        QStringList titles;
        for (const FocusCelebrationAction action : center.request()->actions())
            titles.append(center.request()->label(action).title);
        return titles;
    }
};

} // namespace

TEST(FocusCelebrationStyleValues, RawValuesTitlesAndStoredReading)
{
    QStringList raw;
    for (const FocusCelebrationStyle style : FocusCelebrationStyle::allCases()) {
        raw.append(style.rawValue());
        EXPECT_EQ(FocusCelebrationStyle::fromRawValue(style.rawValue()), style);
        EXPECT_EQ(style.id(), style.rawValue());
        EXPECT_FALSE(style.summary().isEmpty());
    }
    // Comparing the collected list checks the order of the styles along with their stored
    // spelling. Changing a raw value would turn a saved choice into the default.
    EXPECT_EQ(raw, (QStringList { "liquidDrop", "dealtCard", "comet", "islandBloom", "off" }));
    EXPECT_EQ(FocusCelebrationStyle(FocusCelebrationStyle::comet).title(), "Comet & Fireworks");
    EXPECT_EQ(FocusCelebrationStyle(FocusCelebrationStyle::off).summary(), "Just the completion sound, and a note in Vantle's window.");
    // Matching is case-sensitive: "comet" is a style and "Comet" is not.
    EXPECT_FALSE(FocusCelebrationStyle::fromRawValue(QStringLiteral("Comet")));

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("preferences.json")));
    const QString key = FocusCelebrationStyle::storageKey();
    EXPECT_EQ(FocusCelebrationStyle::stored(defaults), FocusCelebrationStyle::liquidDrop) << "missing";
    defaults.setString(key, QStringLiteral("islandBloom"));
    EXPECT_EQ(FocusCelebrationStyle::stored(defaults), FocusCelebrationStyle::islandBloom);
    defaults.setString(key, QStringLiteral("fireworks"));
    EXPECT_EQ(FocusCelebrationStyle::stored(defaults), FocusCelebrationStyle::liquidDrop) << "unknown";
    // The number 2 would be the comet's position in the list, but a stored number is not taken as
    // an index and the default applies.
    defaults.setInteger(key, 2);
    EXPECT_EQ(FocusCelebrationStyle::stored(defaults), FocusCelebrationStyle::liquidDrop) << "not a text";
}

TEST_F(CenterFixture, KindTextsAndButtonsFollowTheBreakFlag)
{
    struct Case {
        const char* name;
        bool afterBreak;
        int minutes;
        FocusCelebrationKind kind;
        QString title;
        QString subtitle;
        QStringList buttons;
    };
    // A break end needs both the flag and the break's own 5 minutes. With the flag set, 25 minutes
    // still count as a focus run, and 5 minutes without the flag do too. Zero takes the plural,
    // and only 1 is written as "1 minute".
    const std::vector<Case> cases {
        { "break of 5 ends", true, 5, FocusCelebrationKind::breakEnded(5), "Break's over", "Ready for another round?",
            { "Focus again", "Done" } },
        { "run after a break", true, 25, FocusCelebrationKind::focusRun(25), "Focus complete", "25 minutes focused. Nice work.",
            { "5-min break", "Again", "Done" } },
        { "5 without a break", false, 5, FocusCelebrationKind::focusRun(5), "Focus complete", "5 minutes focused. Nice work.",
            { "5-min break", "Again", "Done" } },
        { "one minute", false, 1, FocusCelebrationKind::focusRun(1), "Focus complete", "1 minute focused. Nice work.",
            { "5-min break", "Again", "Done" } },
        { "zero minutes", false, 0, FocusCelebrationKind::focusRun(0), "Focus complete", "0 minutes focused. Nice work.",
            { "5-min break", "Again", "Done" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking a break needs a real request to act on, and this one provides it. The second
        // celebrate below must then replace it entirely, style included.
        center.celebrate(25, FocusCelebrationStyle::comet); // a pending request of its own, then a real one
        if (c.afterBreak)
            center.perform(FocusCelebrationAction::takeBreak);
        center.celebrate(c.minutes, FocusCelebrationStyle::dealtCard);
        ASSERT_TRUE(center.request());
        EXPECT_EQ(center.request()->kind, c.kind);
        EXPECT_EQ(center.request()->style, FocusCelebrationStyle::dealtCard);
        EXPECT_FALSE(center.request()->isPreview);
        EXPECT_EQ(center.request()->title(), c.title);
        EXPECT_EQ(center.request()->subtitle(), c.subtitle);
        EXPECT_EQ(buttons(), c.buttons);
        // The flag is used up by the celebration whatever kind was chosen, so one case cannot
        // change the next.
        EXPECT_FALSE(center.isBreakRunning());
    }
    const FocusCelebrationRequest& request = *center.request();
    EXPECT_EQ(request.label(FocusCelebrationAction::takeBreak).symbol, "cup.and.saucer.fill");
    EXPECT_EQ(request.label(FocusCelebrationAction::again).symbol, "arrow.clockwise");
    EXPECT_EQ(request.label(FocusCelebrationAction::done).symbol, "checkmark");
}

TEST_F(CenterFixture, OffAndPreviews)
{
    // The expected total of 2 is the comet celebration and the bloom preview. Turning up with
    // style off, previewing off, asking for an unknown name and pressing buttons add no signal.
    QSignalSpy changed(&center, &FocusCelebrationCenter::requestChanged);
    center.celebrate(25, FocusCelebrationStyle::comet);
    center.perform(FocusCelebrationAction::takeBreak);
    EXPECT_TRUE(center.isBreakRunning());
    // The id is copied because it identifies the request: an unchanged id later proves that the
    // same one is still shown.
    const QUuid shown = center.request()->id;
    center.celebrate(25, FocusCelebrationStyle::off);
    EXPECT_FALSE(center.isBreakRunning()) << "off still clears the break";
    EXPECT_EQ(center.request()->id, shown) << "off publishes nothing";

    center.perform(FocusCelebrationAction::takeBreak);
    center.preview(FocusCelebrationStyle::off);
    EXPECT_EQ(center.request()->id, shown);
    EXPECT_TRUE(center.preview(QStringLiteral("islandBloom")));
    EXPECT_FALSE(center.preview(QStringLiteral("nothing")));
    ASSERT_NE(center.request()->id, shown);
    EXPECT_EQ(center.request()->style, FocusCelebrationStyle::islandBloom);
    // A preview has no finished run behind it, so it shows a sample of 25 minutes.
    EXPECT_EQ(center.request()->kind, FocusCelebrationKind::focusRun(25));
    EXPECT_TRUE(center.request()->isPreview);
    EXPECT_TRUE(center.isBreakRunning()) << "a preview leaves the break flag";
    // The two real breaks above were recorded, so the list is emptied to leave room for nothing
    // but what the preview's buttons might start.
    runs.clear();
    for (const FocusCelebrationAction action : center.request()->actions())
        center.perform(action);
    EXPECT_TRUE(runs.isEmpty()) << "a preview's buttons start nothing";
    EXPECT_TRUE(center.isBreakRunning());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(CenterFixture, ButtonsStartRuns)
{
    center.perform(FocusCelebrationAction::again);
    EXPECT_TRUE(runs.isEmpty()) << "no request";
    center.celebrate(25, FocusCelebrationStyle::comet);
    center.perform(FocusCelebrationAction::again);
    // The setting is read at each press, not when the celebration begins, so the same request
    // starts 25 minutes before this change and 45 after it.
    defaults.setInteger(FocusCelebrationCenter::timerMinutesKey(), 45);
    center.perform(FocusCelebrationAction::again);
    // The text "45" is not accepted as a number, so the next run is 25 minutes again and not 45.
    defaults.setString(FocusCelebrationCenter::timerMinutesKey(), QStringLiteral("45"));
    center.perform(FocusCelebrationAction::again);
    center.perform(FocusCelebrationAction::takeBreak);
    EXPECT_TRUE(center.isBreakRunning());
    center.perform(FocusCelebrationAction::done);
    // The four entries are the three presses of again and the break. The press without a request
    // and the press of done add nothing.
    EXPECT_EQ(runs, (QList<int> { 25, 45, 25, 5 }));
    EXPECT_TRUE(center.request()) << "a button does not end the celebration";

    center.startRun = nullptr;
    // With no handler the call to it has to be skipped, while the break flag raised above must
    // still come down.
    center.perform(FocusCelebrationAction::again);
    EXPECT_FALSE(center.isBreakRunning()) << "without a run handler only the flag moves";
}

TEST_F(CenterFixture, OnlyTheShownRequestsFinishClearsIt)
{
    center.celebrate(25, FocusCelebrationStyle::comet);
    const QUuid first = center.request()->id;
    // Equal arguments still give a new id, which is what tells a late finish of the replaced
    // celebration from that of the current one.
    center.celebrate(25, FocusCelebrationStyle::comet);
    const QUuid second = center.request()->id;
    QSignalSpy changed(&center, &FocusCelebrationCenter::requestChanged);
    // A view that was replaced may report its end late. Its id no longer matches, so the newer
    // request stays and no change is signalled.
    center.finish(first);
    center.finish(QUuid::createUuid());
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(center.request());
    center.finish(second);
    EXPECT_FALSE(center.request());
    // Repeating a finish after the request has gone is harmless to the state and silent, so the
    // count stays at the one real change.
    center.finish(second);
    EXPECT_EQ(changed.count(), 1);
}
