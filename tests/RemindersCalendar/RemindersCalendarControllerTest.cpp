#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "CalendarTestData.h"
#include "FeatureUI/RemindersCalendar/FloatingCopyLook.h"
#include "FeatureUI/RemindersCalendar/MonthCellChips.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLooks.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "support/FakeFocusTimeline.h"
#include "support/RecordingCalendarHost.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantle;
using namespace vantle::test;

namespace {

struct CalendarFixture {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(2026, 3, 4, 10));
    std::shared_ptr<FakeFocusTimeline> timeline = std::make_shared<FakeFocusTimeline>();
    RecordingCalendarHost host { berlinCalendar(), berlin(2026, 3, 4, 10) };
    RemindersCalendarController controller { { &host, clock, timeline } };

    void setRange(const char* range) { host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QString::fromLatin1(range)); }
};

} // namespace

TEST(RemindersCalendarController, FirstLaunchDefaults)
{
    CalendarFixture f;
    EXPECT_EQ(f.controller.range(), RemindersCalendarRange::month);
    EXPECT_TRUE(f.controller.showsTimeSlots());
    EXPECT_EQ(f.controller.workdayStartHour(), 9);
    EXPECT_EQ(f.controller.laneCards(), 0);
    EXPECT_FALSE(f.controller.usesHourGrid()); // the month never has hours

    f.setRange("week");
    EXPECT_TRUE(f.controller.usesHourGrid());
    f.controller.setShowsTimeSlots(false);
    EXPECT_FALSE(f.controller.usesHourGrid());
    EXPECT_EQ(f.host.defaults().value(PreferenceKey::remindersCalendarTimeSlots.name), false);
}

TEST(RemindersCalendarController, SwitchingToWeekReAnchors)
{
    struct Case {
        const char* name;
        QDateTime anchor;
        QDateTime expected;
    };
    const Case cases[] = {
        { "this month: now", berlin(2026, 3, 20), berlin(2026, 3, 4, 10) },
        { "another month: its first day", berlin(2026, 5, 20), berlin(2026, 5, 1, 0) },
    };
    for (const Case& c : cases) {
        CalendarFixture f;
        f.host.setAnchor(c.anchor);
        f.setRange("week");
        EXPECT_EQ(f.host.anchor(), c.expected) << c.name;
        // Back to the month leaves the anchor.
        f.setRange("month");
        EXPECT_EQ(f.host.anchor(), c.expected) << c.name;
    }
}

TEST(RemindersCalendarController, PeriodTitles)
{
    struct Case {
        const char* name;
        QDateTime anchor;
        Weekday first;
        const char* range;
        QString expected;
    };
    const Case cases[] = {
        { "week in one month", berlin(2026, 3, 4), Weekday::sunday, "week", QStringLiteral("Mar 1 \u2013 Mar 7, 2026") },
        { "week over the new year", berlin(2025, 12, 31), Weekday::sunday, "week", QStringLiteral("Dec 28 \u2013 Jan 3, 2026") },
        { "Monday first", berlin(2025, 12, 31), Weekday::monday, "week", QStringLiteral("Dec 29 \u2013 Jan 4, 2026") },
        { "month", berlin(2026, 3, 4), Weekday::sunday, "month", QStringLiteral("March 2026") },
    };
    for (const Case& c : cases) {
        CalendarFixture f;
        f.host.setCalendar(berlinCalendar(c.first));
        f.setRange(c.range);
        f.host.setAnchor(c.anchor);
        EXPECT_EQ(f.controller.periodTitle(), c.expected) << c.name;
    }
}

// As the No Date smart view counts: a completed reminder waits for no date.
TEST(RemindersCalendarController, UndatedCountsOpenRemindersOnly)
{
    CalendarFixture f;
    QSignalSpy days(&f.controller, &RemindersCalendarController::daysChanged);
    f.host.setReminders({ calendarReminder("a", std::nullopt), calendarReminder("b", std::nullopt, true),
        calendarReminder("c", ReminderDue::date(kMarch4)) });
    EXPECT_EQ(f.controller.undatedCount(), 1);
    EXPECT_GE(days.count(), 1);
}

TEST(RemindersCalendarController, TodayAndPaging)
{
    CalendarFixture f;
    EXPECT_TRUE(f.controller.showsCurrentPeriod());
    f.controller.shiftPeriod(1);
    EXPECT_FALSE(f.controller.showsCurrentPeriod());
    f.controller.showToday();
    EXPECT_EQ(f.host.anchor(), f.clock->now());
    EXPECT_TRUE(f.controller.showsCurrentPeriod());

    // Another day of the current week still is the current week.
    f.setRange("week");
    f.host.setAnchor(berlin(2026, 3, 7));
    EXPECT_TRUE(f.controller.showsCurrentPeriod());

    // Months keep the day, or the month's last; weeks keep the weekday and wall-clock time over a clock change.
    f.setRange("month");
    f.host.setAnchor(berlin(2026, 1, 31, 10));
    f.controller.shiftPeriod(1);
    EXPECT_EQ(f.host.anchor(), berlin(2026, 2, 28, 10));
    f.controller.shiftPeriod(1);
    EXPECT_EQ(f.host.anchor(), berlin(2026, 3, 28, 10));
    f.setRange("week");
    f.host.setAnchor(berlin(2026, 4, 1, 10));
    f.controller.shiftPeriod(-1);
    EXPECT_EQ(f.host.anchor(), berlin(2026, 3, 25, 10));
}

// The grids make every cell again on a period change: new reminders, a new
// selection or the minute ticking on are none; the range and paging are.
TEST(RemindersCalendarController, PeriodChangesOnlyWhenThePeriodDoes)
{
    CalendarFixture f;
    QSignalSpy period(&f.controller, &RemindersCalendarController::periodChanged);
    QSignalSpy days(&f.controller, &RemindersCalendarController::daysChanged);
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    f.host.setSelected(ReminderID { QStringLiteral("a"), std::nullopt });
    f.clock->set(berlin(2026, 3, 4, 10, 5));
    EXPECT_EQ(period.size(), 0);
    EXPECT_GE(days.size(), 2);
    f.setRange("week");
    ASSERT_EQ(period.size(), 1);
    EXPECT_EQ(f.controller.periodTitle(), "Mar 1 – Mar 7, 2026");
    f.setRange("month");
    ASSERT_EQ(period.size(), 2) << "back to the month, with the anchor unchanged";
    EXPECT_EQ(f.controller.periodTitle(), "March 2026");
    f.controller.shiftPeriod(1);
    EXPECT_EQ(period.size(), 3);
}

TEST(RemindersCalendarController, TodayFollowsMidnight)
{
    CalendarFixture f;
    f.clock->set(berlin(2026, 3, 4, 23, 59).addSecs(59).addMSecs(950));
    RemindersCalendarController controller({ &f.host, f.clock, f.timeline });
    EXPECT_EQ(controller.today(), QDate(2026, 3, 4));
    QSignalSpy period(&controller, &RemindersCalendarController::periodChanged);
    f.clock->set(berlin(2026, 3, 5, 0, 0).addMSecs(20));
    ASSERT_TRUE(period.wait(2000));
    EXPECT_EQ(controller.today(), QDate(2026, 3, 5));
}

TEST(RemindersCalendarController, ClicksWaitAfterADrag)
{
    CalendarFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    f.controller.tracker()->stampDragEnd();
    f.timeline->advance(300);
    f.controller.createUnlessJustDropped(QStringLiteral("2026-03-04"));
    f.controller.editUnlessJustDropped(QStringLiteral("a"));
    EXPECT_TRUE(f.host.creates.isEmpty());
    EXPECT_TRUE(f.host.edits.isEmpty());

    // The guard runs on the monotonic timeline: a wall clock set back an hour changes nothing.
    f.clock->set(f.clock->now().addSecs(-3600));
    f.timeline->advance(10);
    f.controller.createUnlessJustDropped(QStringLiteral("2026-03-04"));
    f.controller.editUnlessJustDropped(QStringLiteral("a"));
    ASSERT_EQ(f.host.creates.size(), 1);
    EXPECT_FALSE(f.host.creates.first().start);
    EXPECT_EQ(f.host.creates.first().due, ReminderDue::date(kMarch4));
    ASSERT_EQ(f.host.edits.size(), 1);

    // Nothing is created while a card is held or flying.
    ReminderFlight flight;
    flight.reminder = calendarReminder("a", ReminderDue::date(kMarch4));
    flight.isReleased = true;
    f.controller.setFlight(flight);
    f.controller.createUnlessJustDropped(QStringLiteral("2026-03-04"));
    EXPECT_EQ(f.host.creates.size(), 1);
}

TEST(RemindersCalendarController, DayPopoverClosesOnlyItsDay)
{
    CalendarFixture f;
    f.controller.openDayPopover(QStringLiteral("2026-03-04"));
    f.controller.openDayPopover(QStringLiteral("2026-03-05"));
    f.controller.closeDayPopover(QStringLiteral("2026-03-04")); // the first popover closing late
    EXPECT_EQ(f.controller.expandedDay(), QDate(2026, 3, 5));
    f.controller.closeDayPopover(QStringLiteral("2026-03-05"));
    EXPECT_FALSE(f.controller.expandedDay().isValid());
}

TEST(RemindersCalendarController, ArrivedLandingsAreReleased)
{
    CalendarFixture f;
    Reminder a = calendarReminder("a", ReminderDue::date(kMarch4));
    Reminder b = calendarReminder("b", ReminderDue::date(kMarch4));
    const Reminder gone = calendarReminder("gone", ReminderDue::date(kMarch4));
    f.host.setReminders({ a, b, gone });
    const DueLanding toFifth { std::nullopt, ReminderDue::date({ 2026, 3, 5 }) };
    f.controller.setLanding(a.id, toFifth);
    f.controller.setLanding(b.id, toFifth);
    f.controller.setLanding(gone.id, toFifth);
    GridResizeOperation resize;
    resize.reminderID = b.id;
    f.controller.setGridResize(resize);
    GridMoveOperation move;
    move.reminder = a;
    f.controller.setGridMove(move);
    EXPECT_EQ(f.controller.dayCount(QStringLiteral("2026-03-05")), 3);

    // a arrives; b comes back with the new due but another start; gone was deleted elsewhere.
    a.due = toFifth.due;
    b.due = toFifth.due;
    b.start = ReminderDue::date(kMarch4);
    f.host.setReminders({ a, b });
    EXPECT_EQ(f.controller.landings().keys().size(), 2);
    EXPECT_FALSE(f.controller.landings().contains(a.id));
    EXPECT_FALSE(f.controller.gridMove()); // the move of the arrived reminder ends
    EXPECT_TRUE(f.controller.gridResize()); // the other one's resize goes on
}

TEST(RemindersCalendarController, HidingDropsTheDragOnly)
{
    CalendarFixture f;
    const Reminder a = calendarReminder("a", ReminderDue::date(kMarch4));
    f.host.setReminders({ a });
    ReminderFlight flight;
    flight.reminder = a;
    flight.hoverDay = LocalDate { 2026, 3, 6 };
    flight.hoverDue = ReminderDue::date({ 2026, 3, 6 });
    f.controller.setFlight(flight);
    f.controller.setGridResize(GridResizeOperation { a.id, GridEdge::due, {}, {}, {}, {}, false });
    f.controller.setLanding(a.id, DueLanding { std::nullopt, ReminderDue::date({ 2026, 3, 5 }) });
    f.controller.openDayPopover(QStringLiteral("2026-03-05"));
    f.controller.tracker()->springTask = f.timeline->schedule(f.timeline->now() + 800, [] {});
    EXPECT_TRUE(f.controller.isDragging());
    EXPECT_EQ(f.controller.dayCount(QStringLiteral("2026-03-06")), 1);

    f.controller.disappeared();
    EXPECT_FALSE(f.controller.flight());
    EXPECT_FALSE(f.controller.isDragging());
    EXPECT_EQ(f.timeline->pending(), 0);
    EXPECT_EQ(f.controller.dayCount(QStringLiteral("2026-03-06")), 0);
    EXPECT_TRUE(f.controller.gridResize());
    EXPECT_EQ(f.controller.landings().size(), 1);
    EXPECT_EQ(f.controller.expandedDay(), QDate(2026, 3, 5));
    EXPECT_TRUE(f.host.reschedules.isEmpty());
}

TEST(RemindersCalendarController, DayModelsKeepKeysAndKeepThePreviewApart)
{
    CalendarFixture f;
    const Reminder a = calendarReminder("a", ReminderDue::date(kMarch4));
    f.host.setReminders({ a, calendarReminder("b", ReminderDue::date(kMarch4)) });
    f.host.setSelected(a.id);
    KeyedListModel* day = f.controller.dayModel(QStringLiteral("2026-03-04"));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->count(), 2);
    EXPECT_EQ(day->rows().first().key, QStringLiteral("a"));
    EXPECT_EQ(day->rows().first().values.value("isSelected"), true);

    // A card of a dragged over its own day's neighbour: the preview is keyed apart from a's own chip.
    ReminderFlight flight;
    flight.reminder = a;
    flight.hoverDay = kMarch4;
    flight.hoverDue = ReminderDue::date({ 2026, 3, 5 });
    f.controller.setFlight(flight);
    KeyedListModel* next = f.controller.dayModel(QStringLiteral("2026-03-05"));
    ASSERT_EQ(next->count(), 1);
    EXPECT_EQ(next->rows().first().key, QStringLiteral("preview:a"));
    EXPECT_EQ(next->rows().first().values.value("isPreview"), true);
    EXPECT_EQ(day->count(), 2);
    EXPECT_EQ(day->rows().first().values.value("isPreview"), false);

    // Moving the card without a new hover regroups nothing.
    QSignalSpy days(&f.controller, &RemindersCalendarController::daysChanged);
    flight.position = QPointF(40, 50);
    f.controller.setFlight(flight);
    EXPECT_EQ(days.count(), 0);
}

// A day's view told of its new rows may ask for days not yet held, as a page
// that turns mid-drag does: the regroup that told it goes on over the days it
// held, each published once.
TEST(RemindersCalendarController, ADayAskedForWhileTheDaysArePublishedIsHeldToo)
{
    CalendarFixture f;
    const Reminder a = calendarReminder("a", ReminderDue::date(kMarch4));
    f.host.setReminders({ a });
    KeyedListModel* own = f.controller.dayModel(QStringLiteral("2026-03-04"));
    KeyedListModel* target = f.controller.dayModel(QStringLiteral("2026-04-10"));
    ASSERT_TRUE(own && target);
    QList<KeyedListModel*> asked;
    QObject::connect(target, &QAbstractItemModel::rowsInserted, target, [&] {
        // Enough new days to make the map grow past its buckets.
        for (int i = 1; i <= 200; ++i)
            asked.append(f.controller.dayModel(QDate(2026, 5, 1).addDays(i).toString(Qt::ISODate)));
    });

    ReminderFlight flight;
    flight.reminder = a;
    flight.hoverDay = kMarch4;
    flight.hoverDue = ReminderDue::date({ 2026, 4, 10 });
    f.controller.setFlight(flight);

    ASSERT_EQ(asked.size(), 200);
    EXPECT_TRUE(std::all_of(asked.cbegin(), asked.cend(), [](const KeyedListModel* day) { return day && day->count() == 0; }));
    EXPECT_EQ(asked.first(), f.controller.dayModel(QStringLiteral("2026-05-02")));
    EXPECT_EQ(own->count(), 1);
    ASSERT_EQ(target->count(), 1);
    EXPECT_EQ(target->rows().first().key, QStringLiteral("preview:a"));
}

// The cells that asked for a day's model may all go (a page turned) and the
// engine collect its garbage: the model stays the controller's.
TEST(RemindersCalendarController, DayModelsOutliveTheScriptsThatAskedForThem)
{
    CalendarFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    QJSEngine engine;
    QJSEngine::setObjectOwnership(&f.controller, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("controller"), engine.newQObject(&f.controller));
    const QJSValue count = engine.evaluate(QStringLiteral("controller.dayModel('2026-03-04').count"));
    ASSERT_FALSE(count.isError()) << qPrintable(count.toString());
    EXPECT_EQ(count.toInt(), 1);
    const QPointer<KeyedListModel> day = f.controller.dayModel(QStringLiteral("2026-03-04"));

    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(day);
    f.host.setReminders({});
    EXPECT_EQ(day->count(), 0);
}

TEST(RemindersCalendarController, LaneSizing)
{
    CalendarFixture f;
    // Row height 30, spacing step 4: a lane row is 24 high.
    struct Height {
        double content;
        double expected;
    };
    for (const Height& c :
        { Height { 0, 32 }, Height { 3 * 24 + 2 * 4, 88 }, Height { 4 * 24 + 3 * 4, 116 }, Height { 7 * 24 + 6 * 4, 144 } })
        EXPECT_EQ(f.controller.laneHeight(30, 4, c.content, -1), c.expected) << c.content;

    struct Commit {
        double dragged;
        double rows;
    };
    for (const Commit& c : { Commit { 100, 3 }, Commit { 102, 4 }, Commit { 300, 5 }, Commit { 20, 1 } }) {
        f.controller.commitLaneHeight(30, 4, c.dragged);
        EXPECT_EQ(f.controller.laneCards(), c.rows) << c.dragged;
        EXPECT_EQ(f.controller.laneHeight(30, 4, 0, -1), f.controller.laneSizing(30, 4).height(c.rows)) << c.dragged;
    }
    // A stored negative count (edited by hand) fits the content.
    f.controller.setLaneCards(-2);
    EXPECT_EQ(f.controller.laneHeight(30, 4, 3 * 24 + 2 * 4, -1), 88);
    // While dragging the handle's height counts, clamped.
    EXPECT_EQ(f.controller.laneHeight(30, 4, 0, 500), 144);
}

TEST(RemindersCalendarController, MonthCellCapacityAndPinnedChips)
{
    // Row height 30, spacing 4: a chip row is 28; the header and insets take 22.5 + 12.
    EXPECT_EQ(RemindersCalendarController::monthCellCapacity(34.5 + 3 * 28, 30, 4), 3);
    EXPECT_EQ(RemindersCalendarController::monthCellCapacity(34.5 + 3 * 28 - 0.1, 30, 4), 2);
    EXPECT_EQ(RemindersCalendarController::monthCellCapacity(3 * 4 + 1.55 * 30, 30, 4), 1); // the minimum row
    EXPECT_EQ(RemindersCalendarController::monthCellCapacity(-50, 30, 4), 1);
    EXPECT_EQ(RemindersCalendarController::monthCellCapacity(100, 0, 0), 1); // no divisor: one chip

    CalendarFixture f;
    QList<Reminder> day;
    for (const char* id : { "a", "b", "c", "d", "e" })
        day.append(calendarReminder(QString::fromLatin1(id), ReminderDue::date(kMarch4)));
    f.host.setReminders(day);
    EXPECT_EQ(titlesOf(f.controller.keepingFlightVisible(day, 3)), (QStringList { "a", "b", "c" }));

    // The dragged reminder and a just-dropped one take the last ordinary places.
    ReminderFlight flight;
    flight.reminder = day[4];
    f.controller.setFlight(flight);
    f.controller.setLanding(day[3].id, DueLanding { std::nullopt, ReminderDue::date(kMarch4) });
    EXPECT_EQ(titlesOf(f.controller.keepingFlightVisible(day, 3)), (QStringList { "a", "e", "d" }));
    // When every shown chip is pinned, further pinned ones stay hidden.
    EXPECT_EQ(titlesOf(f.controller.keepingFlightVisible(day, 1)), QStringList { "d" });
}

TEST(RemindersCalendarController, DropTargets)
{
    CalendarFixture f;
    ReminderFlight flight;
    flight.reminder = calendarReminder("a", ReminderDue::date(kMarch4));
    flight.hoverDay = kMarch5;
    flight.hoverDue = ReminderDue::date(kMarch5);
    f.controller.setFlight(flight);
    EXPECT_TRUE(f.controller.isDropTarget(QStringLiteral("2026-03-05")));
    EXPECT_FALSE(f.controller.isDropTarget(QStringLiteral("2026-03-04")));
    // Over a time slot of the hour grid the lane column stays dark.
    flight.hoverStart = ReminderDue::dateTime(berlin(2026, 3, 5, 9));
    f.controller.setFlight(flight);
    EXPECT_FALSE(f.controller.isDropTarget(QStringLiteral("2026-03-05")));
    // A block moved into Friday's lane lights Friday until it lands.
    f.controller.setFlight(std::nullopt);
    GridMoveOperation move;
    move.laneDay = LocalDate { 2026, 3, 6 };
    f.controller.setGridMove(move);
    EXPECT_TRUE(f.controller.isDropTarget(QStringLiteral("2026-03-06")));
    move.isLanded = true;
    f.controller.setGridMove(move);
    EXPECT_FALSE(f.controller.isDropTarget(QStringLiteral("2026-03-06")));
}

TEST(FloatingCopyLook, ShrinksOverAnArrowAndDropsItsShadowWhenLetGo)
{
    struct Case {
        const char* name;
        std::optional<int> chevron;
        bool released;
        FloatingCopyLook expected;
    };
    // A card held at scale 1.05, tilted 3 degrees, at opacity 0.9.
    const Case cards[] = {
        { "held", std::nullopt, false, { 0.35, 22, 14, 1.05, 3, 0.9, false } },
        { "over an arrow", 1, false, { 0.35, 22, 14, 1.05 * 0.8, 3, 0.55 * 0.9, false } },
        { "released over an arrow", 1, true, { 0.35 * 0.35, 22 * 0.35, 14 * 0.35, 1.05, 3, 0.9, false } },
    };
    for (const Case& c : cards) {
        ReminderFlight flight;
        flight.scale = 1.05;
        flight.tilt = 3;
        flight.opacity = 0.9;
        flight.hoverChevron = c.chevron;
        flight.isReleased = c.released;
        EXPECT_EQ(FloatingCopyLook::of(flight), c.expected) << c.name;
    }

    GridMoveOperation move;
    move.scale = 1.02;
    move.opacity = 0.8;
    EXPECT_EQ(FloatingCopyLook::of(move), (FloatingCopyLook { 0.3, 14, 8, 1.02, 0, 0.8, true }));
    // Over an arrow the block is drawn at 0.55 whatever its own opacity.
    move.hoverChevron = -1;
    EXPECT_EQ(FloatingCopyLook::of(move), (FloatingCopyLook { 0.3, 14, 8, 0.8, 0, 0.55, true }));
    move.hoverChevron.reset();
    move.isLanded = true;
    EXPECT_EQ(FloatingCopyLook::of(move), (FloatingCopyLook { 0.3 * 0.3, 14 * 0.3, 8 * 0.3, 1.02, 0, 0.8, false }));
}

TEST(RemindersCalendarController, HourGridBlocksOutlineAndDoubleClick)
{
    CalendarFixture f;
    f.setRange("week");
    const QString day = QStringLiteral("2026-03-04");
    Reminder a = calendarReminder("a", ReminderDue::dateTime(berlin(2026, 3, 4, 10)));
    a.start = ReminderDue::dateTime(berlin(2026, 3, 4, 9));
    f.host.setReminders(
        { a, calendarReminder("b", ReminderDue::dateTime(berlin(2026, 3, 4, 9, 45))), calendarReminder("c", ReminderDue::date(kMarch4)) });
    f.host.setSelected(ReminderID { QStringLiteral("b"), std::nullopt });
    const auto block
        = [&](const char* id) { return f.controller.gridBlock(day, QString::fromLatin1(id), 200, 32, 4, f.controller.gridRevision()); };
    EXPECT_NEAR(block("a").value("y").toDouble(), 9 * 54.4, 1e-9);
    EXPECT_NEAR(block("a").value("height").toDouble(), 54.4, 1e-9);
    EXPECT_DOUBLE_EQ(block("a").value("x").toDouble(), 2);
    EXPECT_DOUBLE_EQ(block("b").value("x").toDouble(), 102);
    EXPECT_DOUBLE_EQ(block("b").value("width").toDouble(), 96);
    EXPECT_EQ(block("b").value("z").toInt(), 1);
    EXPECT_TRUE(block("c").isEmpty()); // no time: the lane's
    // The working day's 9 when nothing of the week starts earlier.
    EXPECT_EQ(f.controller.gridInitialHour(), 9);

    // A resize moves its own block above the others; a move hides it.
    const int revision = f.controller.gridRevision();
    f.controller.setGridResize(GridResizeOperation {
        a.id, GridEdge::due, berlin(2026, 3, 4, 9), berlin(2026, 3, 4, 11), berlin(2026, 3, 4, 9), berlin(2026, 3, 4, 10), false });
    EXPECT_GT(f.controller.gridRevision(), revision);
    EXPECT_NEAR(block("a").value("height").toDouble(), 2 * 54.4, 1e-9);
    EXPECT_EQ(block("a").value("z").toInt(), 2);
    EXPECT_TRUE(block("a").value("handles").toBool());
    // Its block shows the times its edges stand at, and the stored ones once the resize is gone.
    ReminderChipLooks looks;
    looks.setController(&f.controller);
    EXPECT_EQ(looks.look(QStringLiteral("a"), QStringLiteral("block"), false).value("timeText"),
        QStringLiteral("9:00\u2009\u2013\u200911:00\u202fAM"));
    f.controller.setGridResize(std::nullopt);
    EXPECT_EQ(looks.look(QStringLiteral("a"), QStringLiteral("block"), false).value("timeText"),
        QStringLiteral("9:00\u2009\u2013\u200910:00\u202fAM"));
    GridMoveOperation move;
    move.reminder = a;
    f.controller.setGridMove(move);
    EXPECT_TRUE(block("a").value("moved").toBool());
    EXPECT_FALSE(block("b").value("moved").toBool());
    f.controller.setGridMove(std::nullopt);

    // The outline shows only for a held card over a time of that very day.
    const auto outline = [&](const QString& on) { return f.controller.gridLandingSlot(on, 200, 32, 4, f.controller.gridRevision()); };
    ReminderFlight flight;
    flight.reminder = a;
    flight.hoverDay = kMarch4;
    flight.hoverStart = ReminderDue::dateTime(berlin(2026, 3, 4, 14));
    flight.hoverDue = ReminderDue::dateTime(berlin(2026, 3, 4, 14, 10));
    f.controller.setFlight(flight);
    EXPECT_EQ(outline(day).value("reminderID").toString(), QStringLiteral("a"));
    EXPECT_NEAR(outline(day).value("y").toDouble(), 761.6, 1e-9);
    EXPECT_NEAR(outline(day).value("height").toDouble(), 27.2, 1e-9); // ten minutes drawn half an hour high
    EXPECT_DOUBLE_EQ(outline(day).value("x").toDouble(), 2);
    EXPECT_DOUBLE_EQ(outline(day).value("width").toDouble(), 196);
    EXPECT_TRUE(outline(QStringLiteral("2026-03-05")).isEmpty());
    // Nothing is created by a double-click while the card is held.
    f.controller.createAtGridY(day, 10 * 54.4, 32);
    EXPECT_TRUE(f.host.creates.isEmpty());
    flight.hoverStart.reset(); // over the lane: a day target
    f.controller.setFlight(flight);
    EXPECT_TRUE(outline(day).isEmpty());
    flight.hoverStart = ReminderDue::dateTime(berlin(2026, 3, 4, 14));
    flight.isReleased = true;
    f.controller.setFlight(flight);
    EXPECT_TRUE(outline(day).isEmpty());
    f.controller.setFlight(std::nullopt);

    // A double-click: the nearest quarter hour, an hour long; not just after a drop.
    f.controller.createAtGridY(day, (10 + 7.5 / 60) * 54.4, 32);
    ASSERT_EQ(f.host.creates.size(), 1);
    EXPECT_EQ(f.host.creates[0].start, ReminderDue::dateTime(berlin(2026, 3, 4, 10, 15)));
    EXPECT_EQ(f.host.creates[0].due, ReminderDue::dateTime(berlin(2026, 3, 4, 11, 15)));
    f.controller.tracker()->stampDragEnd();
    f.timeline->advance(300);
    f.controller.createAtGridY(day, 10 * 54.4, 32);
    EXPECT_EQ(f.host.creates.size(), 1);

    // An earlier timed reminder of the week opens the grid earlier.
    f.host.setReminders({ a, calendarReminder("d", ReminderDue::dateTime(berlin(2026, 3, 6, 7, 10))) });
    EXPECT_EQ(f.controller.gridInitialHour(), 6);
}

TEST(RemindersCalendarController, MonthCellChipsMoveToANewDayInPlaceAndKeepEachReminderWithinADay)
{
    CalendarFixture f;
    const LocalDate march5 { 2026, 3, 5 };
    QList<Reminder> reminders;
    for (const char* id : { "a", "b", "c" })
        reminders.append(calendarReminder(id, ReminderDue::date(kMarch4)));
    for (const char* id : { "x", "y" })
        reminders.append(calendarReminder(id, ReminderDue::date(march5)));
    f.host.setReminders(reminders);
    MonthCellChips chips;
    chips.setController(&f.controller);
    chips.setCapacity(2);
    chips.setDay(QStringLiteral("2026-03-04"));
    const auto ids = [&] {
        QStringList shown;
        for (const KeyedListModel::Row& row : chips.rows())
            shown.append(row.values.value(QStringLiteral("reminderID")).toString());
        return shown;
    };
    const auto keys = [&] {
        QStringList shown;
        for (const KeyedListModel::Row& row : chips.rows())
            shown.append(row.key);
        return shown;
    };
    EXPECT_EQ(ids(), QStringList({ "a", "b" }));
    EXPECT_EQ(chips.total(), 3);
    EXPECT_EQ(chips.hidden(), 1);
    const QStringList before = keys();

    // Another day: the same chips, in order, now its reminders; nothing made or dropped.
    QSignalSpy inserted(&chips, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&chips, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&chips, &QAbstractItemModel::modelReset);
    chips.setDay(QStringLiteral("2026-03-05"));
    EXPECT_EQ(ids(), QStringList({ "x", "y" }));
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(chips.hidden(), 0);
    EXPECT_EQ(inserted.count() + removed.count() + reset.count(), 0);

    // Within a day a reminder keeps its chip: one arriving ahead of x takes a new chip, y's leaves.
    const QString xChip = keys().first();
    reminders.prepend(calendarReminder("w", ReminderDue::date(march5)));
    f.host.setReminders(reminders);
    EXPECT_EQ(ids(), QStringList({ "w", "x" }));
    EXPECT_EQ(keys().at(1), xChip);
    EXPECT_FALSE(before.contains(keys().first()));
    EXPECT_EQ(chips.hidden(), 1);

    // An empty day leaves no chip.
    chips.setDay(QStringLiteral("2026-03-20"));
    EXPECT_EQ(chips.count(), 0);
    EXPECT_EQ(chips.total(), 0);
}

TEST(RemindersCalendarController, APeriodStepAloneRegroupsNothing)
{
    CalendarFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    QSignalSpy days(&f.controller, &RemindersCalendarController::daysChanged);
    QSignalSpy period(&f.controller, &RemindersCalendarController::periodChanged);
    f.controller.shiftPeriod(1);
    EXPECT_EQ(period.count(), 1);
    EXPECT_EQ(days.count(), 0);
    // The selection is among what the days show: it regroups.
    f.host.setSelected(ReminderID { QStringLiteral("a"), std::nullopt });
    EXPECT_EQ(days.count(), 1);
}
