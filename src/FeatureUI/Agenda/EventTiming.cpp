/*
 * Builds the short texts that tell when an event or reminder takes place. `relative` and
 * `countdown` share `nearText` for started events and those up to 180 minutes ahead, and differ
 * only beyond that. The caller passes in `now`, so texts built with one value agree with each
 * other.
 */
#include "FeatureUI/Agenda/EventTiming.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"

namespace vantle {

namespace {

// The texts that need no clock time: started events and those under three hours ahead.
std::optional<QString> nearText(const CalendarEvent& event, const QDateTime& now)
{
    // Both bounds count at once: an event starting exactly at `now` reads "now", and one ending
    // exactly then reads "ended".
    if (event.start <= now)
        return event.end > now ? QStringLiteral("now") : QStringLiteral("ended");
    const qint64 minutes = std::max<qint64>(1, EventTiming::minutesUntil(event.start, now));
    if (minutes <= 59)
        return QStringLiteral("in %1 min").arg(minutes);
    // The minutes are already rounded up, so 59 min 1 s reads "in 1 hr" and 95 minutes "in 1 hr 35
    // min". Exactly 180 still gives "in 3 hr"; one second more makes 181 and leaves the wording to
    // the caller.
    if (minutes <= 180) {
        if (minutes % 60 == 0)
            return QStringLiteral("in %1 hr").arg(minutes / 60);
        return QStringLiteral("in %1 hr %2 min").arg(minutes / 60).arg(minutes % 60);
    }
    return std::nullopt;
}

} // namespace

qint64 EventTiming::minutesUntil(const QDateTime& start, const QDateTime& now)
{
    const qint64 milliseconds = now.msecsTo(start);
    // Rounded towards positive infinity, in integers (no floating-point drift at whole minutes).
    const qint64 whole = milliseconds / 60'000;
    // Integer division drops the fraction towards zero, which already rounds a negative span up.
    // Only positive remainders need the extra minute: 90,000 ms gives 2, -90,000 ms gives -1.
    return milliseconds > 0 && milliseconds % 60'000 != 0 ? whole + 1 : whole;
}

QString EventTiming::relative(const CalendarEvent& event, const QDateTime& now, const CalendarHelper& calendar)
{
    if (auto text = nearText(event, now))
        return *text;
    return QStringLiteral("at ") + DateText::shortTime(event.start, calendar);
}

QString EventTiming::countdown(const CalendarEvent& event, const QDateTime& now)
{
    if (auto text = nearText(event, now))
        return *text;
    // At least 181 minutes remain here, and the hours are rounded down: 239 minutes still reads
    // "in 3 hr".
    return QStringLiteral("in %1 hr").arg(minutesUntil(event.start, now) / 60);
}

QString EventTiming::range(const CalendarEvent& event, const CalendarHelper& calendar)
{
    if (event.isAllDay)
        return QStringLiteral("All day");
    // Across midnight the interval formatter would write both dates out
    // ("12/19/2026, 10:00 PM – 12/20/2026, 1:00 AM"); a range stays two clock times.
    if (event.end > event.start && !calendar.isSameDay(event.start, event.end))
        return DateText::shortTime(event.start, calendar) + QStringLiteral("\u2009\u2013\u2009") + DateText::shortTime(event.end, calendar);
    // Reached by ranges within one day and by those whose end isn't after their start.
    return DateText::interval(event.start, event.end, DateText::Skeleton::hourMinute, calendar);
}

QString EventTiming::due(const ReminderDue& due, const CalendarHelper& calendar, const QDateTime& now)
{
    if (const QDateTime* moment = due.asDateTime()) {
        if (calendar.isSameDay(*moment, now))
            return DateText::shortTime(*moment, calendar);
        return DateText::format(*moment, DateText::Skeleton::monthDayHourMinute, calendar);
    }
    const auto day = due.referenceDate(calendar);
    // A day-only due that yields no date gives an empty text, unlike a reminder without a due, for
    // which the overload below returns no value.
    if (!day)
        return {};
    if (calendar.isSameDay(*day, now))
        return QStringLiteral("Today");
    return DateText::format(*day, DateText::Skeleton::monthDay, calendar);
}

std::optional<QString> EventTiming::due(const Reminder& reminder, const CalendarHelper& calendar, const QDateTime& now)
{
    if (!reminder.due)
        return std::nullopt;
    // Null when the reminder has no start or its start has no clock time; either way only the due
    // is shown.
    const QDateTime* start = reminder.start ? reminder.start->asDateTime() : nullptr;
    const QDateTime* dueMoment = reminder.due->asDateTime();
    // A range needs a start before the due on the same day. From 9:00 to 10:00 today it shows
    // clock times alone, on another day the date as well; a start on an earlier day falls through
    // to the due by itself.
    if (start && dueMoment && *start < *dueMoment && calendar.isSameDay(*start, *dueMoment)) {
        const auto skeleton = calendar.isSameDay(*start, now) ? DateText::Skeleton::hourMinute : DateText::Skeleton::monthDayHourMinute;
        return DateText::interval(*start, *dueMoment, skeleton, calendar);
    }
    return due(*reminder.due, calendar, now);
}

} // namespace vantle
