/*
 * Checks the activity page in two layers. The ActivityRules tests call the static functions of
 * ActivityPageModel with hand-built entries and a given "now", so they need no services and no
 * waiting. The ActivityPage tests drive a whole page, over the log of a ServicesHarness or over a
 * reader passed to setReader. There a load runs as a coroutine, so a test awaits it or spins until
 * it has landed before it looks at entries() and loadCount().
 */
#include "FeatureUI/Activity/ActivityPageModel.h"
#include "Persistence/ActivityLogStore.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/TimerWait.h"

#include <QTimer>

#include <QCoroSignal>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using namespace vantle::test;
using Mode = ActivityPageModel::Mode;
using DateFilter = ActivityPageModel::DateFilter;

namespace {

// A zone with a clock change, so that calendar days and spans of 24 hours can differ in these
// tests.
const QTimeZone kBerlin("Europe/Berlin");

// Locale and first weekday are fixed here because the expected texts below, such as "Monday, Mar
// 3", depend on them.
CalendarHelper berlin()
{
    return CalendarHelper(kBerlin, QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// Takes Berlin wall-clock time and returns the same instant in UTC: local(2025, 3, 5, 12) is 11:00
// UTC. Rules that work by day must therefore convert back through the calendar helper.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), kBerlin).toUTC();
}

// The summary stays unset, so a row made from this entry falls back to the action type as its
// title. The item's id follows from the entry's id, which keeps items of different entries apart.
ActivityEntry entry(qint64 id, const QDateTime& at, std::optional<QString> group = std::nullopt, ItemKind kind = ItemKind::note,
    ActivityEntry::Origin origin = ActivityEntry::Origin::ui)
{
    ActivityEntry made;
    made.id = id;
    made.timestamp = at;
    made.groupID = std::move(group);
    made.item = { kind, QStringLiteral("item-%1").arg(id) };
    made.origin = origin;
    made.actionType = QStringLiteral("updateNote");
    return made;
}

// Keeps the order of the list, so comparing the result checks sorting as well as content. An entry
// without an id shows up as -1 instead of vanishing.
QList<qint64> ids(const QList<ActivityEntry>& entries)
{
    QList<qint64> result;
    for (const ActivityEntry& e : entries)
        result.append(e.id.value_or(-1));
    return result;
}

} // namespace

TEST(ActivityRules, Since)
{
    const CalendarHelper calendar = berlin();
    // The day after the clocks went forward, so both longer filters step back across the change.
    const QDateTime now = local(2025, 3, 31, 10, 30);
    // "Today" cuts back to midnight, while the longer filters below keep the time of day.
    EXPECT_EQ(ActivityPageModel::since(DateFilter::today, now, calendar), local(2025, 3, 31));
    // Across Berlin's March clock change: the same wall-clock time, 7 × 24 − 1 hours back.
    EXPECT_EQ(ActivityPageModel::since(DateFilter::sevenDays, now, calendar), local(2025, 3, 24, 10, 30));
    // 10:30 is 08:30 UTC on 31 March but 09:30 UTC on 24 March, so the gap is 604800 − 3600 =
    // 601200 seconds. Subtracting seven times 24 hours would give 9:30 on the clock.
    EXPECT_EQ(now.toSecsSinceEpoch() - local(2025, 3, 24, 10, 30).toSecsSinceEpoch(), 7 * 86400 - 3600);
    EXPECT_EQ(ActivityPageModel::since(DateFilter::thirtyDays, now, calendar), local(2025, 3, 1, 10, 30));
    EXPECT_EQ(ActivityPageModel::since(DateFilter::all, now, calendar), std::nullopt);
}

// The entries come in out of time order and must leave sorted within their day. Days are those of
// the calendar's zone: 0:10 on 6 March is still 23:10 UTC on the 5th, yet it forms a day of its
// own.
TEST(ActivityRules, GroupByDayNewestFirst)
{
    const CalendarHelper calendar = berlin();
    const QDateTime noon = local(2025, 3, 5, 12);
    // Equal timestamps keep the store's order (higher id first); one group split by midnight.
    const QList<ActivityEntry> input { entry(5, local(2025, 3, 6, 0, 10), QStringLiteral("g")), entry(4, noon), entry(3, noon),
        entry(2, local(2025, 3, 5, 23, 50), QStringLiteral("g")), entry(1, local(2025, 3, 5, 23, 40), QStringLiteral("g")) };
    const auto groups = ActivityPageModel::group(input, calendar);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].day, (LocalDate { 2025, 3, 6 }));
    EXPECT_EQ(ids(groups[0].entries), (QList<qint64> { 5 }));
    // 23:50 and 23:40 move ahead of the two noon entries, which tie and so stay 4 before 3 as they
    // were given.
    EXPECT_EQ(ids(groups[1].entries), (QList<qint64> { 2, 1, 4, 3 }));
    EXPECT_TRUE(ActivityPageModel::group({}, calendar).isEmpty());
}

// Undo All needs three things at once: the recently edited mode, at least two entries, and one
// group ID that they share. Each false case breaks one of these and leaves the others as they can
// be.
TEST(ActivityRules, UndoAllNeedsTwoEntriesOfOneGroup)
{
    const QDateTime at = local(2025, 3, 5, 12);
    const auto g = QStringLiteral("g");
    struct Case {
        const char* name;
        Mode mode;
        QList<ActivityEntry> entries;
        bool shows;
    };
    const Case cases[] = {
        { "one entry", Mode::recentlyEdited, { entry(1, at, g) }, false },
        { "two of one group", Mode::recentlyEdited, { entry(2, at, g), entry(1, at, g) }, true },
        { "one ungrouped", Mode::recentlyEdited, { entry(2, at, g), entry(1, at) }, false },
        { "another group", Mode::recentlyEdited, { entry(2, at, g), entry(1, at, QStringLiteral("h")) }, false },
        { "trash", Mode::trash, { entry(2, at, g), entry(1, at, g) }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivityPageModel::showsUndoAll(c.mode, c.entries), c.shows) << c.name;
    EXPECT_EQ(ActivityPageModel::commonGroupID({ entry(2, at, g), entry(1, at, g) }), g);
    // With no entries there is no group to share, so the answer is empty and not a failure.
    EXPECT_EQ(ActivityPageModel::commonGroupID({}), std::nullopt);
}

TEST(ActivityRules, DayTitles)
{
    const CalendarHelper calendar = berlin();
    // Half an hour past midnight, and still 4 March in UTC. The titles must come from Berlin's
    // calendar days, not from elapsed hours or UTC dates.
    const QDateTime now = local(2025, 3, 5, 0, 30);
    EXPECT_EQ(ActivityPageModel::dayTitle({ 2025, 3, 5 }, now, calendar), QStringLiteral("Today"));
    EXPECT_EQ(ActivityPageModel::dayTitle({ 2025, 3, 4 }, now, calendar), QStringLiteral("Yesterday"));
    EXPECT_EQ(ActivityPageModel::dayTitle({ 2025, 3, 3 }, now, calendar), QStringLiteral("Monday, Mar 3"));
}

// The count is 30 minus the whole days gone by, and it stops at zero.
TEST(ActivityRules, DaysLeftTruncateTowardZero)
{
    const QDateTime now = local(2025, 3, 5, 12);
    struct Case {
        qint64 secondsAgo;
        int left;
    };
    // 36 hours are 1.5 days, cut to 1, which leaves 29. 29 days and 23 hours count as 29 and leave
    // 1. 31 days would give -1 and is held at 0. A time 36 hours ahead is -1.5 days, cut to -1,
    // which gives 31; rounding down would give 32.
    const Case cases[] = {
        { 10 * 3600, 30 },
        { 36 * 3600, 29 },
        { (29 * 24 + 23) * 3600, 1 },
        { 31 * 86400, 0 },
        { -36 * 3600, 31 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivityPageModel::daysLeft(now.addSecs(-c.secondsAgo), now), c.left) << c.secondsAgo;
}

// Walks one entry through its states. Later copies are taken from "plain" after its summary is
// gone and its origin is the planner, so the order of the blocks matters.
TEST(ActivityRules, RowTexts)
{
    const CalendarHelper calendar = berlin();
    ActivityEntry plain = entry(1, local(2025, 3, 5, 15, 30));
    plain.summary = QStringLiteral("Renamed “Plan”");
    auto texts = ActivityPageModel::rowTexts(plain, Mode::recentlyEdited, std::nullopt, calendar);
    EXPECT_EQ(texts.title, QStringLiteral("Renamed “Plan”"));
    // The locale puts a narrow no-break space (U+202F) before PM, so an ordinary space would not
    // match. Without a days-left value the detail ends after the origin.
    EXPECT_EQ(texts.detail, QStringLiteral("3:30\u202FPM \u00B7 You"));
    EXPECT_EQ(texts.buttonTitle, QStringLiteral("Undo"));

    // Without a summary the title falls back to the action type.
    plain.summary.reset();
    plain.origin = ActivityEntry::Origin::planner;
    texts = ActivityPageModel::rowTexts(plain, Mode::trash, 1, calendar);
    EXPECT_EQ(texts.title, QStringLiteral("updateNote"));
    // One day takes the singular, whereas zero, checked below, takes the plural.
    EXPECT_EQ(texts.detail, QStringLiteral("3:30\u202FPM \u00B7 Planner \u00B7 1 day left"));
    EXPECT_EQ(texts.buttonTitle, QStringLiteral("Restore"));
    EXPECT_TRUE(ActivityPageModel::rowTexts(plain, Mode::trash, 0, calendar).detail.endsWith(QStringLiteral("\u00B7 0 days left")));

    ActivityEntry undone = plain;
    undone.undoneAt = local(2025, 3, 6, 9);
    EXPECT_EQ(ActivityPageModel::rowTexts(undone, Mode::recentlyEdited, std::nullopt, calendar).undone,
        QStringLiteral("Undone Mar 6, 2025, 9:00\u202FAM"));
    // The mode picks the verb: "Undone" becomes "Restored" in the trash. The button goes because
    // the work is done, which is why notUndoable stays false.
    texts = ActivityPageModel::rowTexts(undone, Mode::trash, 30, calendar);
    EXPECT_TRUE(texts.undone->startsWith(QStringLiteral("Restored ")));
    EXPECT_TRUE(texts.buttonTitle.isEmpty());
    EXPECT_FALSE(texts.notUndoable);

    // A failed undo keeps its button, so the user can try again.
    ActivityEntry failed = plain;
    failed.undoError = QStringLiteral("notFound");
    texts = ActivityPageModel::rowTexts(failed, Mode::recentlyEdited, std::nullopt, calendar);
    EXPECT_EQ(texts.failure, QStringLiteral("Undo failed: notFound"));
    EXPECT_EQ(texts.buttonTitle, QStringLiteral("Undo"));

    // An entry that can't be undone loses the button as well, but here the flag says why.
    ActivityEntry fixed = plain;
    fixed.isUndoable = false;
    texts = ActivityPageModel::rowTexts(fixed, Mode::recentlyEdited, std::nullopt, calendar);
    EXPECT_TRUE(texts.notUndoable);
    EXPECT_TRUE(texts.buttonTitle.isEmpty());
}

// An unset filter lets everything through, and two set filters must both match. Entry 1 is an
// event from the UI, so asking for AI events leaves entry 3 alone.
TEST(ActivityRules, FilterByOriginAndKind)
{
    const QDateTime at = local(2025, 3, 5, 12);
    const QList<ActivityEntry> entries { entry(3, at, std::nullopt, ItemKind::event, ActivityEntry::Origin::ai),
        entry(2, at, std::nullopt, ItemKind::note, ActivityEntry::Origin::ai), entry(1, at, std::nullopt, ItemKind::event) };
    EXPECT_EQ(ids(ActivityPageModel::filter(entries, std::nullopt, std::nullopt)), (QList<qint64> { 3, 2, 1 }));
    EXPECT_EQ(ids(ActivityPageModel::filter(entries, ActivityEntry::Origin::ai, std::nullopt)), (QList<qint64> { 3, 2 }));
    EXPECT_EQ(ids(ActivityPageModel::filter(entries, ActivityEntry::Origin::ai, ItemKind::event)), (QList<qint64> { 3 }));
    EXPECT_TRUE(ActivityPageModel::filter(entries, ActivityEntry::Origin::planner, std::nullopt).isEmpty());
}

TEST(ActivityPage, LoadsTheNewest200AndFiltersAmongThem)
{
    ServicesHarness harness;
    const QDateTime now = harness.clock->now();
    // Entry 0 is the newest and is appended first, so the order of insertion runs against the
    // order of time. The page has to go by timestamps to put "Change 0" on top.
    for (int i = 0; i < 250; ++i) {
        ActivityEntry made;
        made.timestamp = now.addSecs(-60 * (i + 1));
        made.actionType = QStringLiteral("updateNote");
        made.item = { i % 2 ? ItemKind::event : ItemKind::note, QStringLiteral("n%1").arg(i) };
        made.summary = QStringLiteral("Change %1").arg(i);
        await(harness.log->append(made));
    }
    ActivityPageModel page(*harness.services, harness.clock, berlin());
    page.appear();
    ASSERT_TRUE(spinUntil([&] { return page.entries().size() == 200; }));
    EXPECT_EQ(page.loadCount(), 1);
    EXPECT_EQ(page.entries().first().summary, QStringLiteral("Change 0"));
    page.setKindFilter(QStringLiteral("event"));
    // The kind filter works on the entries already loaded, so it must not cause another read.
    EXPECT_EQ(page.loadCount(), 1);
    // Rows sit inside day sections, and the entries may span midnight, so the sections are summed.
    // Of the kept entries 0 to 199 the odd ones are events, which makes 100.
    int rows = 0;
    for (const auto& section : page.sections()->rows())
        rows += int(section.values.value(QStringLiteral("rows")).toList().size());
    EXPECT_EQ(rows, 100);
    EXPECT_EQ(page.kindLabel(), QStringLiteral("Events"));
    page.setKindFilter(QString());
    EXPECT_EQ(page.kindLabel(), QStringLiteral("All Types"));
}

TEST(ActivityPage, EmptyLogAndTrashTexts)
{
    ServicesHarness harness;
    ActivityPageModel page(*harness.services, harness.clock, berlin());
    page.appear();
    // The awaited reload makes sure a finished load stands behind isEmpty().
    await(page.reload());
    EXPECT_TRUE(page.isEmpty());
    EXPECT_EQ(page.emptyMessage(), QStringLiteral("No activity yet \u2014 actions you take in Vantle show up here."));
    // Nothing is awaited after the switch: the symbol and texts follow the mode at once, before
    // any trash load could land.
    page.setMode(Mode::trash);
    EXPECT_EQ(page.emptySymbol(), QStringLiteral("trash"));
    EXPECT_EQ(page.emptyMessage(), QStringLiteral("Nothing in Trash."));
    EXPECT_EQ(page.subtitle(), QStringLiteral("Items Vantle deleted in the last 30 days."));
}

TEST(ActivityPage, ALoadOvertakenPublishesNothing)
{
    ServicesHarness harness;
    ActivityEntry made;
    made.timestamp = harness.clock->now().addSecs(-60);
    made.actionType = QStringLiteral("deleteNote");
    made.item = { ItemKind::note, QStringLiteral("n1") };
    await(harness.log->append(made));
    ActivityPageModel page(*harness.services, harness.clock, berlin());

    // A load still reading when a newer one starts (here: the page goes
    // away and comes back in trash mode) lands without effect.
    QCoro::Task<void> stale = page.reload();
    page.setMode(Mode::trash);
    QCoro::Task<void> current = page.reload();
    // Leaving the page outdates both loads already begun, so neither may publish its result.
    page.disappear();
    await(std::move(stale));
    await(std::move(current));
    EXPECT_TRUE(page.entries().isEmpty());
    EXPECT_TRUE(page.isEmpty());
    // A fresh load does find the entry, which shows that the empty list above came from dropped
    // results and not from an empty log.
    await(page.reload());
    EXPECT_EQ(page.entries().size(), 1);
}

// A store whose first read is held until the test lets it go, so a slow
// 30-day load can finish after the "Today" load that overtook it, with the
// page shown throughout.
TEST(ActivityPage, AnOlderLoadFinishingLastPublishesNothing)
{
    ServicesHarness harness;
    const QDateTime now = harness.clock->now();
    // Its timeout lets the first read go. The reader holds a share of the timer.
    auto gate = std::make_shared<QTimer>();
    gate->setSingleShot(true);
    int reads = 0;
    int finished = 0;
    ActivityPageModel page(*harness.services, harness.clock, berlin());
    // The entry's id is the number of the read, so the page's ids tell whose result it shows. The
    // number is kept in a local because "reads" moves on while the first call waits. The body uses
    // its captures after resuming, so the closure must outlive the held call.
    page.setReader([&, gate](Mode, std::optional<QDateTime>, int) -> QCoro::Task<QList<ActivityEntry>> {
        const int call = ++reads;
        QList<ActivityEntry> result { entry(call, now.addSecs(-60 * call)) };
        if (call == 1) {
            auto released = test::nextTimeout(gate.get());
            co_await std::move(released);
        }
        ++finished;
        co_return result;
    });
    page.setDateFilter(DateFilter::thirtyDays);
    page.appear();
    // Setting the filter before the page appeared caused no read of its own.
    ASSERT_EQ(reads, 1);
    // On a shown page a new filter starts a second read. That one isn't held, so it is the first
    // to finish.
    page.setDateFilter(DateFilter::today);
    ASSERT_TRUE(spinUntil([&] { return finished == 1; }));
    EXPECT_EQ(ids(page.entries()), QList<qint64> { 2 });

    gate->start(0);
    ASSERT_TRUE(spinUntil([&] { return finished == 2; }));
    // "finished" goes up before the page receives the result, so the page gets some time to act on
    // it, wrongly or not.
    spinFor(20);
    EXPECT_EQ(ids(page.entries()), QList<qint64> { 2 });
    // The overtaken load is counted too, though it published nothing.
    EXPECT_EQ(page.loadCount(), 2);
}

TEST(ActivityPage, FollowsTheLogOnlyWhileShown)
{
    ServicesHarness harness;
    ActivityPageModel page(*harness.services, harness.clock, berlin());
    page.appear();
    ASSERT_TRUE(spinUntil([&] { return page.loadCount() == 1; }));
    // Lets the first load settle, so that the append below is answered by a load of its own.
    spinFor(20);
    ActivityEntry made;
    made.timestamp = harness.clock->now().addSecs(-60);
    made.actionType = QStringLiteral("updateNote");
    made.item = { ItemKind::note, QStringLiteral("n1") };
    await(harness.log->append(made));
    ASSERT_TRUE(spinUntil([&] { return page.entries().size() == 1; }));
    EXPECT_EQ(page.loadCount(), 2);

    page.disappear();
    made.item.id = QStringLiteral("n2");
    await(harness.log->append(made));
    // Nothing is expected to happen, so there is no condition to wait for. The test lets time pass
    // and then checks that the count stood still.
    spinFor(50);
    EXPECT_EQ(page.loadCount(), 2);
}
