/*
 * Checks the short texts shown for an event or reminder: how far ahead it is, its time range and
 * when it is due. The current time is passed into the functions that compare with it, so one fixed
 * moment, a Monday at 9:00 in New York, serves the whole file. The calendar's locale decides
 * between the 12-hour and 24-hour clock and the form of a date, while words such as "now" and
 * "Today" stay English.
 */
#include "FeatureUI/Agenda/EventTiming.h"
#include "CoreModels/CalendarHelper.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The zone is the same for each locale, so differences between two expected texts come from the
// locale alone.
CalendarHelper timingCalendar(const char* locale)
{
    return CalendarHelper(QTimeZone("America/New_York"), QLocale(QString::fromLatin1(locale)), Weekday::sunday);
}

CalendarEvent timedEvent(const QDateTime& start, const QDateTime& end, bool allDay = false)
{
    CalendarEvent event;
    event.title = QStringLiteral("Event");
    event.start = start;
    event.end = end;
    event.isAllDay = allDay;
    return event;
}

// ICU 72 writes a narrow no-break space before AM/PM and thin spaces around a range's dash.
QString icuText(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x202F)).replace(QLatin1Char('~'), QChar(0x2009));
}

const QDateTime kTimingNow = utc(2025, 1, 6, 14); // Monday 9:00 New York

} // namespace

TEST(EventTiming, RelativeAndCountdownByMinutesAhead)
{
    const CalendarHelper english = timingCalendar("en_US");
    const CalendarHelper german = timingCalendar("de_DE");
    struct Case {
        qint64 secondsAhead;
        const char* relative;
        const char* relative24;
        const char* countdown;
    };
    // Seconds round up to whole minutes: 61 seconds give 2 minutes, and 59:30 gives 60, written as
    // 1 hr. Up to 180 minutes both functions agree. From 181 on, relative changes to the clock
    // time (9:00 plus 181 minutes is 12:01), while countdown goes on in whole hours and drops the
    // odd minute. After 49 hours relative shows 10:00 without naming the day.
    const Case cases[] = {
        { 1, "in 1 min", "in 1 min", "in 1 min" },
        { 61, "in 2 min", "in 2 min", "in 2 min" },
        { 25 * 60, "in 25 min", "in 25 min", "in 25 min" },
        { 59 * 60 + 30, "in 1 hr", "in 1 hr", "in 1 hr" }, // never "in 60 min"
        { 65 * 60, "in 1 hr 5 min", "in 1 hr 5 min", "in 1 hr 5 min" },
        { 150 * 60, "in 2 hr 30 min", "in 2 hr 30 min", "in 2 hr 30 min" },
        { 180 * 60, "in 3 hr", "in 3 hr", "in 3 hr" },
        { 181 * 60, "at 12:01_PM", "at 12:01", "in 3 hr" },
        { 49 * 3600, "at 10:00_AM", "at 10:00", "in 49 hr" },
    };
    for (const auto& c : cases) {
        const CalendarEvent event = timedEvent(kTimingNow.addSecs(c.secondsAhead), kTimingNow.addSecs(c.secondsAhead + 3600));
        EXPECT_EQ(EventTiming::relative(event, kTimingNow, english), icuText(c.relative)) << c.secondsAhead;
        EXPECT_EQ(EventTiming::relative(event, kTimingNow, german), icuText(c.relative24)) << c.secondsAhead;
        // countdown takes no calendar: its text holds durations, not clock times, so neither zone
        // nor locale matters.
        EXPECT_EQ(EventTiming::countdown(event, kTimingNow), icuText(c.countdown)) << c.secondsAhead;
    }
}

TEST(EventTiming, StartedEventsAreNowOrEnded)
{
    const CalendarHelper english = timingCalendar("en_US");
    const CalendarEvent running = timedEvent(kTimingNow.addSecs(-600), kTimingNow.addSecs(1200));
    EXPECT_EQ(EventTiming::relative(running, kTimingNow, english), QStringLiteral("now"));
    EXPECT_EQ(EventTiming::countdown(running, kTimingNow), QStringLiteral("now"));
    // The end is exclusive: at exactly 1200 seconds the event has ended.
    EXPECT_EQ(EventTiming::relative(running, kTimingNow.addSecs(1200), english), QStringLiteral("ended"));
    EXPECT_EQ(EventTiming::countdown(running, kTimingNow.addSecs(1300)), QStringLiteral("ended"));
    // Starting exactly now counts as started.
    EXPECT_EQ(EventTiming::relative(timedEvent(kTimingNow, kTimingNow.addSecs(60)), kTimingNow, english), QStringLiteral("now"));
    // 05:00 UTC is midnight in New York, so this event covers the whole of Monday there.
    const CalendarEvent allDay = timedEvent(utc(2025, 1, 6, 5), utc(2025, 1, 7, 5), true);
    EXPECT_EQ(EventTiming::relative(allDay, kTimingNow, english), QStringLiteral("now"));
    EXPECT_EQ(EventTiming::range(allDay, english), QStringLiteral("All day"));
    // A start 30 seconds in the past gives 0, not a negative count.
    EXPECT_EQ(EventTiming::minutesUntil(kTimingNow.addSecs(-30), kTimingNow), 0);
}

TEST(EventTiming, RangeInBothClocks)
{
    const CalendarEvent meeting = timedEvent(kTimingNow, kTimingNow.addSecs(90 * 60));
    // Both times are in the morning, so AM is written once, at the end. The range across noon or
    // midnight below needs a marker on each side.
    EXPECT_EQ(EventTiming::range(meeting, timingCalendar("en_US")), icuText("9:00~–~10:30_AM"));
    EXPECT_EQ(EventTiming::range(meeting, timingCalendar("en_GB")), icuText("09:00–10:30"));
    // Across midnight: the two clock times, no dates.
    const CalendarEvent late = timedEvent(kTimingNow.addSecs(13 * 3600), kTimingNow.addSecs(16 * 3600));
    EXPECT_EQ(EventTiming::range(late, timingCalendar("en_US")), icuText("10:00_PM~–~1:00_AM"));
    // In en_GB thin spaces surround the dash when the two times fall on different days, but not
    // within one day as above.
    EXPECT_EQ(EventTiming::range(late, timingCalendar("en_GB")), icuText("22:00~–~01:00"));
    // An end before the start shows the start alone.
    const CalendarEvent backwards = timedEvent(kTimingNow, kTimingNow.addSecs(-3600));
    EXPECT_EQ(EventTiming::range(backwards, timingCalendar("en_US")), icuText("9:00_AM"));
}

TEST(EventTiming, DueTextsAndSpans)
{
    const CalendarHelper english = timingCalendar("en_US");
    EXPECT_EQ(EventTiming::due(ReminderDue::dateTime(utc(2025, 1, 6, 20, 30)), english, kTimingNow), icuText("3:30_PM"));
    // The date is added when the due day is not the day of now in New York; 20:30 UTC is 15:30
    // there.
    EXPECT_EQ(EventTiming::due(ReminderDue::dateTime(utc(2025, 1, 5, 20, 30)), english, kTimingNow), icuText("Jan 5, 3:30_PM"));
    EXPECT_EQ(EventTiming::due(ReminderDue::date({ 2025, 1, 6 }), english, kTimingNow), QStringLiteral("Today"));
    EXPECT_EQ(EventTiming::due(ReminderDue::date({ 2025, 1, 5 }), english, kTimingNow), QStringLiteral("Jan 5"));
    // The locale forms the date, "5. Jan.", but does not translate "Today".
    EXPECT_EQ(EventTiming::due(ReminderDue::date({ 2025, 1, 6 }), timingCalendar("de_DE"), kTimingNow), QStringLiteral("Today"));
    EXPECT_EQ(EventTiming::due(ReminderDue::date({ 2025, 1, 5 }), timingCalendar("de_DE"), kTimingNow), QStringLiteral("5. Jan."));

    Reminder reminder;
    EXPECT_EQ(EventTiming::due(reminder, english, kTimingNow), std::nullopt);
    reminder.start = ReminderDue::dateTime(utc(2025, 1, 6, 14));
    EXPECT_EQ(EventTiming::due(reminder, english, kTimingNow), std::nullopt); // a start without a due gives nothing
    reminder.due = ReminderDue::dateTime(utc(2025, 1, 6, 15, 30));
    EXPECT_EQ(EventTiming::due(reminder, english, kTimingNow), icuText("9:00~–~10:30_AM"));
    // The same reminder seen a day later: the date is put once before the range, not before both
    // times.
    EXPECT_EQ(EventTiming::due(reminder, english, kTimingNow.addDays(1)), icuText("Jan 6, 9:00~–~10:30_AM"));
    // A start makes a range when it has a time, lies on the due day and comes before the due. The
    // next three cases break one of these conditions each and show the due alone.
    reminder.start = ReminderDue::dateTime(utc(2025, 1, 5, 14)); // the day before: the due alone
    EXPECT_EQ(EventTiming::due(reminder, english, kTimingNow), icuText("10:30_AM"));
    reminder.start = ReminderDue::dateTime(utc(2025, 1, 6, 15, 30)); // at the due: ignored
    EXPECT_EQ(EventTiming::due(reminder, english, kTimingNow), icuText("10:30_AM"));
    reminder.start = ReminderDue::date({ 2025, 1, 6 }); // a start without a time: ignored
    EXPECT_EQ(EventTiming::due(reminder, english, kTimingNow), icuText("10:30_AM"));
}
