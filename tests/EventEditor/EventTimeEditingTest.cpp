/*
 * Checks the arithmetic behind an event's times: how its length is worded, which preset matches
 * it, and how changes to day, time or all-day state move start and end. The functions take a draft
 * and return a new one, or an empty optional when a step isn't allowed. Tests of pure length use
 * UTC, where a day has 24 hours. Tests that move events between days use Berlin in 2026, because
 * its clock changes separate calendar days from fixed numbers of seconds.
 */
#include "FeatureUI/EventEditor/EventTimeEditing.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

const QDateTime kLengthStart(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC);

// The end is simply the start plus the given length, so a negative value makes a draft that ends
// before it starts.
EventDraft lasting(qint64 milliseconds, bool allDay = false)
{
    EventDraft d;
    d.title = QStringLiteral("A");
    d.start = kLengthStart;
    d.end = kLengthStart.addMSecs(milliseconds);
    d.isAllDay = allDay;
    return d;
}

constexpr qint64 kLengthMinute = 60'000;

} // namespace

TEST(EventTimeEditingTest, DurationTitles)
{
    struct Row {
        qint64 ms;
        const char* title;
    };
    // Lengths round to the nearest minute before they are worded: 59 min 40 s reads "1 hour", 30 s
    // reads "1 min" and 29 s reads "0 min". Negative lengths count as zero. A lone hour value is
    // spelled out, but next to another unit it becomes "hr": 3000 minutes is 2880 plus 120, so "2
    // days 2 hr".
    const Row rows[] = {
        { 15 * kLengthMinute, "15 min" },
        { 45 * kLengthMinute, "45 min" },
        { 60 * kLengthMinute, "1 hour" },
        { 90 * kLengthMinute, "1 hr 30 min" },
        { 120 * kLengthMinute, "2 hours" },
        { 135 * kLengthMinute, "2 hr 15 min" },
        { 1440 * kLengthMinute, "1 day" },
        { 1445 * kLengthMinute, "1 day 5 min" },
        { 1500 * kLengthMinute, "1 day 1 hr" },
        { 1530 * kLengthMinute, "1 day 1 hr 30 min" },
        { 2880 * kLengthMinute, "2 days" },
        { 3000 * kLengthMinute, "2 days 2 hr" },
        { 59 * kLengthMinute + 40'000, "1 hour" },
        { 30'000, "1 min" },
        { 29'000, "0 min" },
        { 0, "0 min" },
        { -90 * kLengthMinute, "0 min" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(EventTimeEditing::durationTitle(lasting(row.ms)), QString::fromUtf8(row.title)) << row.ms;
    }
    // The all-day flag decides the title before the length is considered.
    EXPECT_EQ(EventTimeEditing::durationTitle(lasting(1440 * kLengthMinute, true)), QStringLiteral("All day"));
}

TEST(EventTimeEditingTest, TheCurrentPresetIsWithinOneSecond)
{
    // The tolerance is exclusive: 999 ms either side still matches 45 minutes, and 1000 ms no
    // longer does.
    EXPECT_EQ(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute)), DurationPreset::fortyFiveMinutes);
    EXPECT_EQ(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute + 999)), DurationPreset::fortyFiveMinutes);
    EXPECT_EQ(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute - 999)), DurationPreset::fortyFiveMinutes);
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(45 * kLengthMinute + 1000)));
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(50 * kLengthMinute)));
    // Reads as "1 hour" but is 20 s short of the preset.
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(59 * kLengthMinute + 40'000)));
    // An all-day draft has no current preset, even when its length equals one.
    EXPECT_FALSE(EventTimeEditing::currentPreset(lasting(60 * kLengthMinute, true)));
}

TEST(EventTimeEditingTest, PresetsAndTheAllDaySwitchKeepTheStart)
{
    // Choosing a preset also turns all-day off, and the new end is measured from the unchanged
    // start.
    const auto timed = EventTimeEditing::applyingPreset(lasting(1440 * kLengthMinute, true), DurationPreset::twoHours);
    EXPECT_FALSE(timed.isAllDay);
    EXPECT_EQ(timed.start, kLengthStart);
    EXPECT_EQ(timed.end, kLengthStart.addSecs(7200));

    // Switching all-day flips the flag and leaves both times alone. That is why the 24 hours still
    // read "1 day" afterwards and a second switch restores the original draft.
    const auto original = lasting(1440 * kLengthMinute, true);
    const auto off = EventTimeEditing::togglingAllDay(original);
    EXPECT_FALSE(off.isAllDay);
    EXPECT_EQ(EventTimeEditing::durationTitle(off), QStringLiteral("1 day"));
    EXPECT_EQ(EventTimeEditing::togglingAllDay(off), original);
}

namespace {

const QTimeZone kEditZone("Europe/Berlin");
// Must stay below kEditZone, because globals in one source file are initialised in the order they
// are defined.
const CalendarHelper kEditCalendar(kEditZone, QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);

QDateTime inBerlin(int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second), kEditZone);
}

EventDraft spanning(QDateTime start, QDateTime end, bool allDay = false)
{
    EventDraft d;
    d.title = QStringLiteral("A");
    d.start = std::move(start);
    d.end = std::move(end);
    d.isAllDay = allDay;
    return d;
}

} // namespace

TEST(EventTimeEditingTest, APickedDayKeepsTheTimeOfDayAndTheLength)
{
    struct Row {
        const char* what;
        EventDraft draft;
        QDateTime picked;
        QDateTime start;
        QDateTime end;
    };
    // The picked value supplies the day alone: picking 15:00 still starts at 10:00. The length is
    // taken before seconds are dropped, so 10:00:45 to 11:00 lasts 59 min 15 s and the end becomes
    // 10:59:15. In the all-day row, 24 to 26 October spans 49 hours, and adding those to 7
    // November would end at 01:00 on the 9th instead of midnight.
    const Row rows[] = {
        { "10:00-11:30 to another day", spanning(inBerlin(3, 10, 10), inBerlin(3, 10, 11, 30)), inBerlin(3, 20, 0), inBerlin(3, 20, 10),
            inBerlin(3, 20, 11, 30) },
        { "seconds dropped", spanning(inBerlin(3, 10, 10, 0, 45), inBerlin(3, 10, 11)), inBerlin(3, 12, 15), inBerlin(3, 12, 10),
            inBerlin(3, 12, 10, 59, 15) },
        { "an end before the start gives a minute", spanning(inBerlin(3, 10, 10), inBerlin(3, 10, 9)), inBerlin(3, 11, 0),
            inBerlin(3, 11, 10), inBerlin(3, 11, 10, 1) },
        // 02:30 does not exist on 29 March: the first time after the gap.
        { "the spring gap", spanning(inBerlin(3, 10, 2, 30), inBerlin(3, 10, 3, 30)), inBerlin(3, 29, 12), inBerlin(3, 29, 3),
            inBerlin(3, 29, 4) },
        // Two days across the autumn change, by days not by seconds.
        { "an all-day event keeps its days", spanning(inBerlin(10, 24, 0), inBerlin(10, 26, 0), true), inBerlin(11, 7, 0),
            inBerlin(11, 7, 0), inBerlin(11, 9, 0) },
    };
    for (const Row& row : rows) {
        const EventDraft moved = EventTimeEditing::settingStartDate(row.draft, row.picked, kEditCalendar);
        EXPECT_EQ(moved.start, row.start) << row.what;
        EXPECT_EQ(moved.end, row.end) << row.what;
        EXPECT_EQ(moved.isAllDay, row.draft.isAllDay) << row.what;
    }
}

TEST(EventTimeEditingTest, StartAndEndTimes)
{
    const EventDraft draft = spanning(inBerlin(3, 10, 10), inBerlin(3, 10, 11, 30));
    // Moving the start carries the end along: 90 minutes from 14:00 gives 15:30.
    const EventDraft later = EventTimeEditing::settingStartTime(draft, inBerlin(3, 10, 14));
    EXPECT_EQ(later.end, inBerlin(3, 10, 15, 30));
    // The end is not clamped; the next start write makes the event a minute long.
    const EventDraft early = EventTimeEditing::settingEndTime(draft, inBerlin(3, 10, 9));
    EXPECT_EQ(early.start, draft.start);
    EXPECT_EQ(early.end, inBerlin(3, 10, 9));
    // The 09:00 end lies before the 10:00 start, so the length is replaced by one minute and 12:00
    // gives 12:01.
    EXPECT_EQ(EventTimeEditing::settingStartTime(early, inBerlin(3, 10, 12)).end, inBerlin(3, 10, 12, 1));
}

TEST(EventTimeEditingTest, DayStepsKeepTheWallClockAcrossClockChanges)
{
    // Both nights end on the morning of a clock change, 29 March and 25 October. Adding 24 hours
    // to 23:00 would land on midnight in spring and on 22:00 in autumn, so the shift has to go by
    // calendar day. Stepping back must restore the exact draft.
    for (const auto& [from, to] : { std::pair { 3, 28 }, std::pair { 10, 24 } }) {
        const EventDraft night = spanning(inBerlin(from, to, 23), inBerlin(from, to + 1, 1));
        const auto next = EventTimeEditing::shiftingEvent(night, 1, kEditCalendar);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->start, inBerlin(from, to + 1, 23));
        EXPECT_EQ(next->end, inBerlin(from, to + 2, 1));
        const auto back = EventTimeEditing::shiftingEvent(*next, -1, kEditCalendar);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, night);
    }
    const EventDraft hour = spanning(inBerlin(3, 10, 10), inBerlin(3, 10, 11));
    // The end never steps to or before the start.
    EXPECT_FALSE(EventTimeEditing::steppingEnd(hour, -1, kEditCalendar));
    // One step moves the end by a whole day and leaves the start in place.
    const auto longer = EventTimeEditing::steppingEnd(hour, 1, kEditCalendar);
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->start, hour.start);
    EXPECT_EQ(longer->end, inBerlin(3, 11, 11));
    // Stepping back is allowed here, because 11:00 on the 10th is still after the 10:00 start.
    EXPECT_TRUE(EventTimeEditing::steppingEnd(*longer, -1, kEditCalendar));
}
