#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/DaySpanRowLayout.h"
#include "FeatureUI/Calendar/PeriodRowKeys.h"
#include "FeatureUI/Calendar/WeekDragController.h"
#include "FeatureUI/Calendar/WeekDragGeometry.h"
#include "FeatureUI/Calendar/WeekViewModel.h"
#include "FeatureUI/Design/AllDayLaneSizing.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include "../Agenda/AgendaFakes.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using WeekCue = DragPianoSound::Cue;

namespace {

const QTimeZone kWeekZone("Europe/Berlin");

QDateTime weekBerlin(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), kWeekZone).toUTC();
}

CalendarHelper weekCalendar()
{
    return CalendarHelper(kWeekZone, QLocale(QStringLiteral("en_US")), Weekday::monday);
}

CalendarEvent weekEvent(const QString& id, const QDateTime& start, const QDateTime& end, bool allDay = false)
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(id);
    event.title = id;
    event.calendarID = QStringLiteral("cal-1");
    event.start = start;
    event.end = end;
    event.isAllDay = allDay;
    return event;
}

QList<QDateTime> weekOf(const QDateTime& monday)
{
    QList<QDateTime> days;
    for (int i = 0; i < 7; ++i)
        days.append(*weekCalendar().addingDays(i, monday));
    return days;
}

QCoro::Task<bool> recordWeekAction(std::shared_ptr<QList<Action>> into, Action action)
{
    into->append(std::move(action));
    co_return true;
}

// The drag controller over a navigation model, with the actions, cues and
// delayed releases recorded (releases run by hand).
struct WeekDragFixture {
    ServicesHarness harness;
    NavigationModel navigation { [] { return weekBerlin(2026, 12, 16, 10); } };
    QList<QDateTime> days = weekOf(weekBerlin(2026, 12, 14));
    std::shared_ptr<QList<Action>> performed = std::make_shared<QList<Action>>();
    QList<WeekCue> cues;
    QList<std::function<void()>> releases;
    std::unique_ptr<WeekDragController> controller;

    WeekDragFixture()
    {
        WeekDragController::Inputs inputs;
        inputs.navigation = &navigation;
        inputs.perform = [list = performed](Action action) { return recordWeekAction(list, std::move(action)); };
        inputs.defaults = harness.defaults.get();
        inputs.calendar = [] { return weekCalendar(); };
        inputs.days = [this] { return days; };
        inputs.after = [this](int, std::function<void()> work) { releases.append(std::move(work)); };
        inputs.cue = [this](WeekCue cue) { cues.append(cue); };
        controller = std::make_unique<WeekDragController>(std::move(inputs));
    }
    [[nodiscard]] DragOperation moveOf(const CalendarEvent& event, int dayOffset, qint64 minutes = 0) const
    {
        DragOperation operation;
        operation.eventID = event.id;
        operation.currentStart = event.start.addSecs(minutes * 60);
        operation.currentEnd = event.end.addSecs(minutes * 60);
        operation.dayOffset = dayOffset;
        operation.sourceDayStart = weekCalendar().startOfDay(event.start);
        operation.originalStart = event.start;
        operation.originalEnd = event.end;
        return operation;
    }
    [[nodiscard]] const Action::UpdateEvent* lastUpdate() const
    {
        return performed->isEmpty() ? nullptr : std::get_if<Action::UpdateEvent>(&performed->last().payload);
    }
};

// A week grid over a fake provider of `events`, its clock and focus at `now`.
struct WeekGridFixture {
    ServicesHarness harness;
    std::shared_ptr<GatedCalendarProvider> provider = std::make_shared<GatedCalendarProvider>();
    CalendarModel model { provider, harness.services->settings(), weekCalendar(), *harness.defaults };
    QDateTime now;
    NavigationModel navigation { [this] { return now; } };
    std::unique_ptr<WeekViewModel> week;

    WeekGridFixture(QList<CalendarEvent> events, QDateTime at)
        : now(std::move(at))
    {
        provider->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF3B30")) };
        provider->eventList = std::move(events);
        harness.clock->set(now);
        navigation.setFocusedDate(now);
        await(model.reload(navigation.focusedDate()));
        WeekViewModel::Inputs inputs;
        inputs.model = &model;
        inputs.navigation = &navigation;
        inputs.defaults = harness.defaults.get();
        inputs.clock = harness.clock;
        week = std::make_unique<WeekViewModel>(std::move(inputs));
    }
};

} // namespace

TEST(WeekDragGeometry, SnapsResizesAndConverts)
{
    const CalendarHelper cal = weekCalendar();
    const double hour = 100;
    const QDateTime day = weekBerlin(2026, 12, 16);
    const CalendarEvent event = weekEvent(QStringLiteral("E"), weekBerlin(2026, 12, 16, 10), weekBerlin(2026, 12, 16, 11));
    const QList<QDateTime> days = weekOf(weekBerlin(2026, 12, 14));
    const SectionFrames none;
    const WeekDragGeometry::Metrics metrics { hour, 4, 12, 24 };

    // Moves snap to the quarter hour; halves go up; past midnight goes to the next day.
    const struct {
        QDateTime start;
        double dy;
        QDateTime snapped;
    } moves[] = {
        { weekBerlin(2026, 12, 16, 10), 0.4 * hour, weekBerlin(2026, 12, 16, 10, 30) },
        { weekBerlin(2026, 12, 16, 10, 7, 30), 0, weekBerlin(2026, 12, 16, 10, 15) },
        { weekBerlin(2026, 12, 16, 10, 7), 0, weekBerlin(2026, 12, 16, 10) },
        { weekBerlin(2026, 12, 16, 23, 30), hour, weekBerlin(2026, 12, 17, 0, 30) },
    };
    for (const auto& c : moves) {
        CalendarEvent moved = event;
        moved.start = c.start;
        moved.end = c.start.addSecs(3600);
        const DragOperation op = WeekDragGeometry::moved(moved, day, 100, { 0, c.dy }, {}, false, none, days, cal, metrics);
        EXPECT_EQ(op.currentStart, c.snapped) << c.start.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(op.currentStart.secsTo(op.currentEnd), 3600);
    }

    // Resizing keeps 15 minutes: bottom stops at 10:15, top at 10:45; a 5-minute event's top goes to 09:50.
    EXPECT_EQ(WeekDragGeometry::resized(event, false, day, -2 * hour, cal, hour).currentEnd, weekBerlin(2026, 12, 16, 10, 15));
    EXPECT_EQ(WeekDragGeometry::resized(event, true, day, 2 * hour, cal, hour).currentStart, weekBerlin(2026, 12, 16, 10, 45));
    CalendarEvent shortEvent = event;
    shortEvent.end = weekBerlin(2026, 12, 16, 10, 5);
    EXPECT_EQ(WeekDragGeometry::resized(shortEvent, true, day, 1, cal, hour).currentStart, weekBerlin(2026, 12, 16, 9, 50));

    // Whole days, kept among the days shown; column under x.
    const QDateTime saturday = weekBerlin(2026, 12, 19);
    EXPECT_EQ(WeekDragGeometry::dayOffset(3.6 * 100, 100, saturday, days, cal), 1);
    EXPECT_EQ(WeekDragGeometry::dayOffset(-0.5 * 100, 100, saturday, days, cal), -1);
    EXPECT_EQ(WeekDragGeometry::dayOffset(300, 0, saturday, days, cal), 0);
    EXPECT_EQ(WeekDragGeometry::dayOffset(300, 100, weekBerlin(2026, 12, 25), days, cal), 0);
    const QRectF strip(50, 0, 700, 40);
    EXPECT_EQ(WeekDragGeometry::column(50 + 250, strip, 7), 2);
    EXPECT_EQ(WeekDragGeometry::column(0, strip, 7), 0);
    EXPECT_EQ(WeekDragGeometry::column(900, strip, 7), 6);

    // Over the lanes: an all-day target and its preview frame.
    SectionFrames frames { QRectF(60, 80, 700, 40), QRectF(0, 130, 760, 400), QRectF(60, 130 - 8 * hour, 700, 24 * hour) };
    const auto allDay = WeekDragGeometry::allDayConversion({ 60 + 250, 90 }, frames, 7, metrics);
    ASSERT_TRUE(allDay);
    EXPECT_EQ(allDay->target, DragOperation::Conversion::Target(DragOperation::Conversion::AllDay { 2 }));
    EXPECT_EQ(allDay->frame, QRectF(60 + 200, 84, 96, 24));
    EXPECT_FALSE(WeekDragGeometry::allDayConversion({ 60 + 250, 200 }, SectionFrames {}, 7, metrics));

    // Over the timeline (08:00 at the viewport's top): times from the full columns.
    const auto timedAtTop = WeekDragGeometry::timedConversion({ 65, 131 }, 3600, frames, days, cal, metrics);
    ASSERT_TRUE(timedAtTop);
    const auto* top = std::get_if<DragOperation::Conversion::Timed>(&timedAtTop->target);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->column, 0);
    EXPECT_EQ(top->start, weekBerlin(2026, 12, 14, 8));
    // At 23:50 a one-hour event ends at midnight; over the gutter it takes the first column.
    frames.gridColumns.moveTop(130 - 23 * hour);
    const auto late = WeekDragGeometry::timedConversion({ 10, 130 + 5 * hour / 6 }, 3600, frames, days, cal, metrics);
    ASSERT_TRUE(late);
    const auto* lateTarget = std::get_if<DragOperation::Conversion::Timed>(&late->target);
    EXPECT_EQ(lateTarget->column, 0);
    EXPECT_EQ(lateTarget->start, weekBerlin(2026, 12, 14, 23));
    EXPECT_EQ(lateTarget->end, weekBerlin(2026, 12, 15));
}

TEST(WeekDragGeometry, BlockFramesAcrossDaysAndDaylightSaving)
{
    const CalendarHelper cal = weekCalendar();
    const WeekDragGeometry::Metrics metrics { 100, 4, 12, 24 };
    const QDateTime day = weekBerlin(2026, 12, 16);
    const QDateTime next = weekBerlin(2026, 12, 17);
    // From the previous evening: top 0, two hours high.
    auto frame = WeekDragGeometry::blockFrame(
        weekBerlin(2026, 12, 15, 22), weekBerlin(2026, 12, 16, 2), day, next, { 0, 1 }, 300, 0, metrics, cal);
    EXPECT_EQ(frame.y, 0);
    EXPECT_EQ(frame.height, 200);
    // Zero length: the minimum height from its start.
    frame
        = WeekDragGeometry::blockFrame(weekBerlin(2026, 12, 16, 9), weekBerlin(2026, 12, 16, 9), day, next, { 0, 1 }, 300, 0, metrics, cal);
    EXPECT_EQ(frame.y, 900);
    EXPECT_EQ(frame.height, 12);
    // Three side by side in 300 points.
    for (int column = 0; column < 3; ++column) {
        frame = WeekDragGeometry::blockFrame(
            weekBerlin(2026, 12, 16, 9), weekBerlin(2026, 12, 16, 10), day, next, { column, 3 }, 300, 0, metrics, cal);
        EXPECT_EQ(frame.width, 96);
        EXPECT_EQ(frame.x, 50 + 100 * column);
    }
    // On the days the clocks change, 10:00 still stands at the 10 AM label.
    const struct {
        QDate date;
        double top;
    } dst[] = { { QDate(2026, 3, 29), 1000 }, { QDate(2026, 10, 25), 1000 } };
    for (const auto& c : dst) {
        const QDateTime start = cal.startOfDay(*cal.startOfDay(c.date));
        const QDateTime ten = QDateTime(c.date, QTime(10, 0), kWeekZone).toUTC();
        frame = WeekDragGeometry::blockFrame(
            ten, ten.addSecs(3600), start, CalendarLayout::nextDay(start, cal), { 0, 1 }, 100, 0, metrics, cal);
        EXPECT_EQ(frame.y, c.top) << c.date.toString().toStdString();
    }
    EXPECT_EQ(WeekDragGeometry::gripHeight(30, 12), 10);
    EXPECT_EQ(WeekDragGeometry::gripHeight(90, 12), 12);
}

TEST(WeekDragController, UpdateSelectsSoundsAndAnimates)
{
    WeekDragFixture f;
    const CalendarEvent event = weekEvent(QStringLiteral("E"), weekBerlin(2026, 12, 16, 10), weekBerlin(2026, 12, 16, 11));
    const struct {
        DragOperation operation;
        std::optional<WeekCue> cue;
        WeekDragController::Animation animation;
    } rows[] = {
        { f.moveOf(event, 0), WeekCue::pickUp, WeekDragController::Animation::quick },
        { f.moveOf(event, 0, 15), std::nullopt, WeekDragController::Animation::quick },
        { f.moveOf(event, 1, 15), WeekCue::moveDay, WeekDragController::Animation::quick },
        { f.moveOf(event, 0, 15), WeekCue::moveDay, WeekDragController::Animation::quick },
    };
    for (const auto& row : rows) {
        f.cues.clear();
        f.controller->update(row.operation);
        EXPECT_EQ(f.cues, row.cue ? QList<WeekCue> { *row.cue } : QList<WeekCue> {});
        EXPECT_EQ(f.controller->lastAnimation(), row.animation);
    }
    EXPECT_EQ(f.navigation.selection(), ItemSelection::event(event.id));
    // The same value again writes nothing; a change that does not move the block stores without animation.
    const int changes = f.controller->changeCount();
    f.navigation.setSelection(std::nullopt);
    f.controller->update(rows[3].operation);
    EXPECT_EQ(f.controller->changeCount(), changes);
    EXPECT_FALSE(f.navigation.selection());
    DragOperation copy = rows[3].operation;
    copy.isDuplicate = true;
    f.controller->update(copy);
    EXPECT_EQ(f.controller->lastAnimation(), WeekDragController::Animation::none);

    // A resize is silent throughout.
    WeekDragFixture g;
    DragOperation resize = g.moveOf(event, 0);
    resize.kind = DragOperation::Kind::resize;
    resize.currentEnd = resize.currentEnd.addSecs(900);
    g.controller->update(resize);
    g.controller->finishDrag(event);
    EXPECT_TRUE(g.cues.isEmpty());
    ASSERT_TRUE(g.lastUpdate());
    EXPECT_EQ(g.lastUpdate()->draft.end, weekBerlin(2026, 12, 16, 11, 15));
}

TEST(WeekDragController, FinishDragSavesWhatChanged)
{
    const CalendarEvent timed = weekEvent(QStringLiteral("T"), weekBerlin(2026, 12, 16, 10), weekBerlin(2026, 12, 16, 11, 30));
    {
        // No change: the drop cue, nothing saved, even as a duplicate.
        WeekDragFixture f;
        DragOperation same = f.moveOf(timed, 0);
        same.isDuplicate = true;
        f.controller->update(same);
        f.controller->finishDrag(timed);
        EXPECT_TRUE(f.performed->isEmpty());
        EXPECT_FALSE(f.controller->drag());
        EXPECT_EQ(f.cues.last(), WeekCue::drop);
        // An end for no drag, or another event, is ignored.
        f.controller->finishDrag(timed);
        EXPECT_TRUE(f.performed->isEmpty());
    }
    {
        // Moved two days before the clocks change keeps 10:00–11:30 local time.
        WeekDragFixture f;
        const CalendarEvent beforeDst = weekEvent(QStringLiteral("D"), weekBerlin(2026, 10, 24, 10), weekBerlin(2026, 10, 24, 11, 30));
        f.days = weekOf(weekBerlin(2026, 10, 19));
        f.controller->update(f.moveOf(beforeDst, 2));
        f.controller->finishDrag(beforeDst);
        ASSERT_TRUE(f.lastUpdate());
        EXPECT_EQ(f.lastUpdate()->draft.start, weekBerlin(2026, 10, 26, 10));
        EXPECT_EQ(f.lastUpdate()->draft.end, weekBerlin(2026, 10, 26, 11, 30));
        ASSERT_TRUE(f.controller->drag());
        EXPECT_TRUE(f.controller->drag()->isLanded);
        // The landed drop stays through a cancel.
        f.controller->cancel();
        EXPECT_TRUE(f.controller->drag());
    }
    {
        // Dropped on Thursday's lane: all day 00:00 to 23:59:59, no time zone.
        WeekDragFixture f;
        CalendarEvent zoned = timed;
        zoned.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
        DragOperation onLane = f.moveOf(zoned, 0);
        onLane.conversion = DragOperation::Conversion { DragOperation::Conversion::AllDay { 3 }, QRectF() };
        f.controller->update(onLane);
        f.controller->finishDrag(zoned);
        ASSERT_TRUE(f.lastUpdate());
        EXPECT_TRUE(f.lastUpdate()->draft.isAllDay);
        EXPECT_EQ(f.lastUpdate()->draft.start, weekBerlin(2026, 12, 17));
        EXPECT_EQ(f.lastUpdate()->draft.end, weekBerlin(2026, 12, 17, 23, 59, 59));
        EXPECT_FALSE(f.lastUpdate()->draft.timeZoneIdentifier);
    }
    {
        // An all-day event moved across the 23-hour day stays one day long.
        WeekDragFixture f;
        f.days = weekOf(weekBerlin(2026, 3, 23));
        const CalendarEvent allDay = weekEvent(QStringLiteral("A"), weekBerlin(2026, 3, 28), weekBerlin(2026, 3, 29), true);
        DragOperation bar = f.moveOf(allDay, 1);
        f.controller->update(bar);
        f.controller->finishDrag(allDay);
        ASSERT_TRUE(f.lastUpdate());
        EXPECT_EQ(f.lastUpdate()->draft.start, weekBerlin(2026, 3, 29));
        EXPECT_EQ(f.lastUpdate()->draft.end, weekBerlin(2026, 3, 30));
    }
    {
        // A duplicate of a repeating event is created at once, without repetition.
        WeekDragFixture f;
        CalendarEvent repeating = timed;
        repeating.recurrence = RecurrenceRule {};
        DragOperation copy = f.moveOf(repeating, 1);
        copy.isDuplicate = true;
        f.controller->update(copy);
        f.controller->finishDrag(repeating);
        ASSERT_EQ(f.performed->size(), 1);
        const auto* created = std::get_if<Action::CreateEvent>(&f.performed->first().payload);
        ASSERT_TRUE(created);
        EXPECT_FALSE(created->draft.recurrence);
        EXPECT_FALSE(f.controller->pendingReschedule());
    }
}

TEST(WeekDragController, ReleasesOnlyTheirOwnDrop)
{
    WeekDragFixture f;
    const CalendarEvent event = weekEvent(QStringLiteral("E"), weekBerlin(2026, 12, 16, 10), weekBerlin(2026, 12, 16, 11));
    f.controller->update(f.moveOf(event, 1));
    f.controller->finishDrag(event);
    ASSERT_EQ(f.releases.size(), 1);
    // A second drop of the same event before the first release fires.
    f.controller->update(f.moveOf(event, 2));
    f.controller->finishDrag(event);
    f.releases[0]();
    ASSERT_TRUE(f.controller->drag());
    EXPECT_EQ(f.controller->drag()->dayOffset, 2);
    f.releases[1]();
    EXPECT_FALSE(f.controller->drag());
    EXPECT_EQ(f.controller->lastAnimation(), WeekDragController::Animation::expand);

    // A drag under way is never released, and a cancel clears it without a cue or a save.
    f.performed->clear();
    f.controller->update(f.moveOf(event, 1));
    f.cues.clear();
    f.controller->eventsChanged();
    f.releases[1]();
    EXPECT_TRUE(f.controller->drag());
    f.controller->cancel();
    EXPECT_FALSE(f.controller->drag());
    EXPECT_TRUE(f.cues.isEmpty());
    EXPECT_TRUE(f.performed->isEmpty());
}

TEST(WeekDragController, RepeatingEventWaitsForTheSpan)
{
    WeekDragFixture f;
    CalendarEvent event = weekEvent(QStringLiteral("R|2026-12-16T09:00:00Z"), weekBerlin(2026, 12, 16, 10), weekBerlin(2026, 12, 16, 11));
    event.recurrence = RecurrenceRule {};
    f.controller->update(f.moveOf(event, 1));
    f.controller->finishDrag(event);
    EXPECT_TRUE(f.controller->pendingReschedule());
    EXPECT_TRUE(f.releases.isEmpty());
    f.controller->chooseSpan(std::nullopt); // Cancel: back at once
    EXPECT_FALSE(f.controller->drag());
    EXPECT_TRUE(f.performed->isEmpty());

    f.controller->update(f.moveOf(event, 1));
    f.controller->finishDrag(event);
    f.controller->chooseSpan(EventSpan::futureEvents);
    ASSERT_TRUE(f.lastUpdate());
    EXPECT_EQ(f.lastUpdate()->span, EventSpan::futureEvents);
    EXPECT_TRUE(f.controller->drag());
    ASSERT_EQ(f.releases.size(), 2);
    f.releases.last()();
    EXPECT_FALSE(f.controller->drag());
}

TEST(WeekLayout, LanesSizingAndRowLayout)
{
    // A (0–2), B (1), C (3–6), D (0): row 0 holds A and C, row 1 D and B.
    const QDateTime monday = weekBerlin(2026, 12, 14);
    const auto day = [&](int offset) { return *weekCalendar().addingDays(offset, monday); };
    WeekGridFixture f(
        {
            weekEvent(QStringLiteral("A"), day(0), day(3), true),
            weekEvent(QStringLiteral("B"), day(1), day(2), true),
            weekEvent(QStringLiteral("C"), day(3), day(7), true),
            weekEvent(QStringLiteral("D"), day(0), day(1), true),
            weekEvent(QStringLiteral("T"), weekBerlin(2026, 12, 14, 22), weekBerlin(2026, 12, 15, 2)),
        },
        weekBerlin(2026, 12, 16, 10));
    WeekViewModel& week = *f.week;

    const auto lanes = week.lanes();
    ASSERT_EQ(lanes.size(), 2);
    QStringList titles;
    for (const auto& row : lanes) {
        QStringList names;
        for (const auto& bar : row)
            names << bar.event.title;
        titles << names.join(u',');
    }
    EXPECT_EQ(titles, (QStringList { "A,C", "D,B" }));
    // The overnight timed event shows in both columns, never in the lanes.
    EXPECT_EQ(week.timedEvents(day(0)).size(), 1);
    EXPECT_EQ(week.timedEvents(day(1)).size(), 1);
    EXPECT_EQ(week.nowColumn(), 2);
    // The locale's own hour form (ICU puts a narrow space before "AM").
    EXPECT_TRUE(week.hourLabels().value(9).startsWith(u'9') && week.hourLabels().value(9).endsWith(QStringLiteral("AM")));
    EXPECT_TRUE(week.hourLabels().value(15).startsWith(u'3') && week.hourLabels().value(15).endsWith(QStringLiteral("PM")));

    // Band heights with a bar of 24 and spacing 4: 32 to 144; releases store rows.
    const AllDayLaneSizing sizing { 24, 4, 4, 1, 5 };
    EXPECT_EQ(sizing.height(std::nullopt, 0, 0), 32);
    EXPECT_EQ(sizing.height(std::nullopt, 0, 8 * 28), 144);
    EXPECT_EQ(sizing.height(std::nullopt, 3, 24), sizing.height(3.0));
    EXPECT_EQ(sizing.height(500.0, 0, 0), 144);
    const struct {
        double height;
        int rows;
    } releases[] = { { 75, 3 }, { 73, 2 }, { 200, 5 }, { 10, 1 } };
    for (const auto& c : releases)
        EXPECT_EQ(sizing.rows(c.height), c.rows) << c.height;

    // Bars start on their first column and end a gap before their last column's edge.
    const DaySpanRowLayout row { 7, 4 };
    const QRectF bounds(0, 0, 700, 24);
    EXPECT_EQ(row.place(2, 5, bounds), QRectF(200, 0, 296, 24));
    EXPECT_EQ(row.place(0, 1, bounds), QRectF(0, 0, 96, 24));
    EXPECT_EQ(row.place(6, 7, bounds), QRectF(600, 0, 96, 24));
    EXPECT_EQ(row.place(3, 3, bounds).width(), 0);
    EXPECT_EQ((DaySpanRowLayout { 0, 4 }).place(0, 1, bounds).width(), 696);
    EXPECT_EQ((DaySpanRowLayout { 7, 200 }).place(0, 1, bounds).width(), 0);
}

TEST(WeekLayout, AStepKeepsTheOldWeekWholeUntilTheNewOneIsInAndNoColumnKeepsAnotherDaysEvents)
{
    // Two timed events a day from 7 to 27 December, a night across the turn
    // of the second and third weeks, and an all-day span over the same turn.
    QList<CalendarEvent> events;
    for (int day = 7; day <= 27; ++day)
        for (int hour : { 9, 14 })
            events << weekEvent(
                QStringLiteral("d%1h%2").arg(day).arg(hour), weekBerlin(2026, 12, day, hour), weekBerlin(2026, 12, day, hour + 1));
    events << weekEvent(QStringLiteral("night"), weekBerlin(2026, 12, 20, 22), weekBerlin(2026, 12, 21, 6));
    events << weekEvent(QStringLiteral("span"), weekBerlin(2026, 12, 19), weekBerlin(2026, 12, 23), true);
    std::stable_sort(events.begin(), events.end(), [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; });
    WeekGridFixture f(events, weekBerlin(2026, 12, 9, 10));
    WeekViewModel& week = *f.week;
    auto& provider = f.provider;
    CalendarModel& model = f.model;
    NavigationModel& navigation = f.navigation;

    // Each column's blocks are its day's timed events, the lanes its all-day ones.
    const auto expectEveryColumnShowsItsDay = [&](const QDateTime& monday, const char* when) {
        ASSERT_EQ(week.days(), weekOf(monday)) << when;
        const CalendarHelper cal = weekCalendar();
        QHash<int, QStringList> byColumn;
        for (const KeyedListModel::Row& row : week.blocks()->rows())
            byColumn[row.values.value("column").toInt()] << row.values.value("storageKey").toString();
        for (int column = 0; column < 7; ++column) {
            const QDateTime day = week.days()[column];
            const QDateTime next = *cal.addingDays(1, day);
            QStringList expected;
            for (const CalendarEvent& event : events)
                if (!event.isAllDay && event.start < next && event.end > day)
                    expected << event.id.storageKey();
            EXPECT_EQ(byColumn.value(column), expected) << when << ", column " << column;
        }
        // A block's key, handed on from the last week's blocks or not, opens its own event.
        for (const KeyedListModel::Row& row : week.blocks()->rows()) {
            week.clickEvent(row.key);
            EXPECT_EQ(navigation.selection(), ItemSelection::event(*EventID::fromStorageKey(row.values.value("storageKey").toString())))
                << when << ", " << row.key.toStdString();
        }
        navigation.setSelection(std::nullopt);
        QStringList bars;
        for (const KeyedListModel::Row& row : week.bars()->rows())
            bars << row.key;
        const bool spans = monday <= weekBerlin(2026, 12, 22) && monday > weekBerlin(2026, 12, 12);
        EXPECT_EQ(bars, spans ? QStringList { QStringLiteral("span") } : QStringList {}) << when;
    };
    expectEveryColumnShowsItsDay(weekBerlin(2026, 12, 7), "the first week");
    provider->holdEvents = true;
    const auto step = [&](const QDateTime& date) {
        navigation.setFocusedDate(date);
        return model.reload(date);
    };
    const auto lastCall = [&] { return static_cast<int>(provider->eventRanges.size()) - 1; };

    QCoro::Task<void> second = step(weekBerlin(2026, 12, 16, 10));
    expectEveryColumnShowsItsDay(weekBerlin(2026, 12, 7), "while the second week loads");
    QSet<QString> firstKeys;
    for (const KeyedListModel::Row& row : week.blocks()->rows())
        firstKeys.insert(row.key);
    provider->release(lastCall());
    await(std::move(second));
    expectEveryColumnShowsItsDay(weekBerlin(2026, 12, 14), "the second week");
    // The second week's blocks took the first week's keys, so the view kept their delegates.
    QSet<QString> secondKeys;
    for (const KeyedListModel::Row& row : week.blocks()->rows())
        secondKeys.insert(row.key);
    EXPECT_EQ(secondKeys.size(), 15);
    EXPECT_EQ(QSet<QString>(secondKeys).intersect(firstKeys).size(), 14);

    // Two quick steps: the overtaken week shows nothing of itself.
    QCoro::Task<void> third = step(weekBerlin(2026, 12, 23, 10));
    const int thirdCall = lastCall();
    QCoro::Task<void> fourth = step(weekBerlin(2026, 12, 30, 10));
    provider->release(thirdCall);
    await(std::move(third));
    expectEveryColumnShowsItsDay(weekBerlin(2026, 12, 14), "after the overtaken third week");
    provider->release(lastCall());
    await(std::move(fourth));
    expectEveryColumnShowsItsDay(weekBerlin(2026, 12, 28), "the fourth week");

    QCoro::Task<void> back = step(weekBerlin(2026, 12, 21, 10));
    provider->release(lastCall());
    await(std::move(back));
    expectEveryColumnShowsItsDay(weekBerlin(2026, 12, 21), "back in the third week");
}

// The week publishes the blocks its viewport and an hour round it can show,
// never one too narrow to draw, always the one the keys are on (and the one
// they left); every block keeps its place among all of them for the keys.
TEST(WeekLayout, PublishesOnlyTheBlocksItCanShowAndTheOnesTheKeysAreOn)
{
    QList<CalendarEvent> events;
    events << weekEvent(QStringLiteral("early"), weekBerlin(2026, 12, 16, 2), weekBerlin(2026, 12, 16, 3));
    events << weekEvent(QStringLiteral("nine"), weekBerlin(2026, 12, 16, 9), weekBerlin(2026, 12, 16, 10));
    events << weekEvent(QStringLiteral("noon"), weekBerlin(2026, 12, 15, 12, 30), weekBerlin(2026, 12, 15, 13, 30));
    events << weekEvent(QStringLiteral("late"), weekBerlin(2026, 12, 16, 21), weekBerlin(2026, 12, 16, 22));
    // Thirty side by side in a 100-point day: columns too narrow to draw.
    for (int i = 0; i < 30; ++i)
        events << weekEvent(QStringLiteral("crowd%1").arg(i), weekBerlin(2026, 12, 17, 8), weekBerlin(2026, 12, 17, 9));
    std::stable_sort(events.begin(), events.end(), [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; });
    WeekGridFixture f(events, weekBerlin(2026, 12, 16, 10));
    WeekViewModel& week = *f.week;
    week.setHourHeight(40);
    week.setDayWidth(100);
    week.setSpace1(4);

    // Each published row's place among all blocks, and the event at each place.
    const auto published = [&] {
        QStringList keys;
        for (const KeyedListModel::Row& row : week.blocks()->rows())
            keys << row.values.value("storageKey").toString();
        keys.sort();
        return keys;
    };
    const auto placeOf = [&](const QString& storageKey) {
        for (const KeyedListModel::Row& row : week.blocks()->rows())
            if (row.values.value("storageKey").toString() == storageKey)
                return week.blockIndexOffsets().value(row.values.value("column").toInt()) + row.values.value("dayIndex").toInt();
        return -1;
    };
    // Not told of a viewport: every block with a width.
    ASSERT_EQ(week.blockCount(), 34);
    ASSERT_EQ(published(), (QStringList { "early", "late", "nine", "noon" }));
    // Monday none, Tuesday "noon", Wednesday "early", "nine" and "late", Thursday the crowd.
    ASSERT_EQ(week.blockIndexOffsets(), (QList<int> { 0, 0, 1, 4, 34, 34, 34 }));
    const int earlyPlace = 1;
    const int crowdPlace = 4 + 7;
    EXPECT_EQ(placeOf(QStringLiteral("early")), earlyPlace);
    EXPECT_EQ(placeOf(QStringLiteral("late")), 3);

    const struct {
        const char* name;
        double top;
        double height;
        int cursor;
        QStringList shown;
    } cases[] = {
        // 8:00–12:00, so 7:00–13:00 with the margin: the crowd has no width.
        { "morning", 8 * 40, 4 * 40, -1, { "nine", "noon" } },
        { "a small scroll stays within the margin", 8 * 40 + 30, 4 * 40, -1, { "nine", "noon" } },
        { "evening", 20 * 40, 4 * 40, -1, { "late" } },
        { "the keys on a block out of view", 20 * 40, 4 * 40, earlyPlace, { "early", "late" } },
        { "on one too narrow, the one they left stays", 20 * 40, 4 * 40, crowdPlace, { "crowd7", "early", "late" } },
        { "both kept while the view moves", 1 * 40, 2 * 40, crowdPlace, { "crowd7", "early" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        week.setViewTop(c.top);
        week.setViewHeight(c.height);
        week.setCursorBlock(c.cursor);
        EXPECT_EQ(published(), c.shown);
        EXPECT_EQ(week.blockCount(), 34);
    }
    // A kept block's place is the keys' place, and its key opens its event.
    EXPECT_EQ(placeOf(QStringLiteral("crowd7")), crowdPlace);
    for (const KeyedListModel::Row& row : week.blocks()->rows()) {
        week.clickEvent(row.key);
        EXPECT_EQ(f.navigation.selection(), ItemSelection::event(*EventID::fromStorageKey(row.values.value("storageKey").toString())));
    }
    // Wide enough (a wider window), the crowd shows: in view at 6:00–11:00 with "nine".
    week.setCursorBlock(-1);
    week.setCursorBlock(-1);
    week.setViewTop(7 * 40);
    week.setDayWidth(30 * 10);
    EXPECT_EQ(published().size(), 31);
    EXPECT_TRUE(published().contains(QStringLiteral("nine")));
}

TEST(PeriodRowKeys, KeepsKeysHandsThemOnOnAStepAndNeverRepeatsOne)
{
    PeriodRowKeys keys;
    const auto rows = [](const QStringList& own) {
        QList<KeyedListModel::Row> made;
        for (const QString& key : own)
            made.append({ key, { { QStringLiteral("own"), key } } });
        return made;
    };
    const auto keysOf = [](const QList<KeyedListModel::Row>& made) {
        QStringList result;
        for (const KeyedListModel::Row& row : made)
            result << row.key;
        return result;
    };
    QList<KeyedListModel::Row> shown = rows({ "a@0", "b@1", "c@2" });
    keys.assign(shown, {}, false);
    EXPECT_EQ(keysOf(shown), (QStringList { "a@0", "b@1", "c@2" }));

    // A step: the new rows take the old keys in their order; one more row keeps its own.
    QList<KeyedListModel::Row> next = rows({ "x@0", "y@0", "z@3", "w@4" });
    const QHash<QString, QString> given = keys.assign(next, shown, true);
    EXPECT_EQ(keysOf(next), (QStringList { "a@0", "b@1", "c@2", "w@4" }));
    EXPECT_EQ(given.value(QStringLiteral("z@3")), QStringLiteral("c@2"));
    shown = next;

    // Within the period rows keep their keys; an event whose own key another row holds gets one of its own.
    QList<KeyedListModel::Row> changed = rows({ "x@0", "a@0", "z@3" });
    keys.assign(changed, shown, false);
    EXPECT_EQ(keysOf(changed), (QStringList { "a@0", "a@0~1", "c@2" }));
    EXPECT_EQ(changed[1].values.value("own").toString(), QStringLiteral("a@0"));
}
