/*
 * Stateless rules that turn events, reminders and a given `now` into what the notch tabs show. The
 * caller passes the time and the calendar in, so the same input gives the same answer. A date that
 * cannot be formed leads to a fallback or is skipped.
 */
#include "FeatureUI/Notch/Tabs/NotchTabRules.h"

#include "CoreModels/LocalDate.h"
#include "CoreModels/TextRules.h"
#include "FeatureUI/Agenda/VideoLinkDetector.h"

#include <QUrl>

namespace vantle {

namespace {

bool hasScheme(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

} // namespace

QString NotchTabRules::dayPhrase(const QDate& day, const QDateTime& now, const CalendarHelper& calendar)
{
    const std::optional<QDateTime> start = calendar.startOfDay(day);
    const QString title = NotchWeek::dayTitle(start.value_or(now), now, calendar);
    // Lowercased because the phrase ends a sentence; other titles keep their capitals after "on ".
    if (title == QLatin1String("Today") || title == QLatin1String("Tomorrow"))
        return title.toLower();
    return QStringLiteral("on ") + title;
}

std::optional<EventID> NotchTabRules::scrollTarget(const QList<CalendarEvent>& todaysEvents, const QDateTime& now)
{
    bool anyEnded = false;
    for (const CalendarEvent& event : todaysEvents) {
        // An event ending exactly at `now` counts as ended here and is passed over by the second
        // loop. All-day events take no part in either.
        if (!event.isAllDay && event.end <= now) {
            anyEnded = true;
            break;
        }
    }
    if (!anyEnded)
        return std::nullopt;
    // Takes the first match in list order, so the caller's sorting decides which event that is.
    for (const CalendarEvent& event : todaysEvents) {
        if (!event.isAllDay && event.end > now)
            return event.id;
    }
    return std::nullopt;
}

std::optional<QString> NotchTabRules::subtitle(const CalendarEvent& event)
{
    if (event.notes) {
        if (const std::optional<QString> line = TextRules::firstNonEmptyLine(*event.notes)) {
            // A line holding a meeting link is skipped whole, and the location gets its turn.
            if (!VideoLinkDetector::joinLink(std::nullopt, std::nullopt, *line))
                return line;
        }
    }
    if (event.location && !event.location->isEmpty()) {
        if (!VideoLinkDetector::joinLink(std::nullopt, *event.location, std::nullopt) && !hasScheme(*event.location))
            return event.location;
    }
    if (VideoLinkDetector::joinLink(event.url, event.location, event.notes))
        return QStringLiteral("Video call");
    return std::nullopt;
}

bool NotchTabRules::isOverdue(const Reminder& reminder, const QDateTime& now, const CalendarHelper& calendar)
{
    if (reminder.isCompleted || !reminder.due)
        return false;
    if (const QDateTime* moment = reminder.due->asDateTime())
        return *moment < now;
    const LocalDate* day = reminder.due->asDate();
    // Compares calendar days, so a reminder due today is not overdue at 23:59 but is at midnight.
    return day && *day < LocalDate::from(now, calendar);
}

QList<QDate> NotchTabRules::stripDays(const QDateTime& now, const CalendarHelper& calendar)
{
    const QDateTime today = calendar.startOfDay(now);
    const std::optional<QDateTime> first = calendar.addingDays(-14, today);
    if (!first)
        return { calendar.localDay(today) };
    QList<QDate> days;
    days.reserve(75);
    for (int i = 0; i < 75; ++i) {
        // Offsets count from the first day: i = 14 is today and i = 74 is 60 days later. Stepping
        // by calendar days keeps days of 23 or 25 hours from shifting the dates.
        if (const std::optional<QDateTime> day = calendar.addingDays(i, *first))
            days.append(calendar.localDay(*day));
    }
    return days;
}

QSet<QDateTime> NotchTabRules::markedReminderDays(
    const QList<Reminder>& reminders, const NotchWeek::Interval& range, const CalendarHelper& calendar)
{
    QSet<QDateTime> days;
    for (const Reminder& reminder : reminders) {
        if (reminder.isCompleted || !reminder.due)
            continue;
        const std::optional<QDateTime> reference = reminder.due->referenceDate(calendar);
        if (!reference)
            continue;
        const QDateTime start = calendar.startOfDay(*reference);
        // The range is half open: a day starting exactly at its end is left out. Several reminders
        // on one day leave one entry.
        if (start >= range.start && start < range.end)
            days.insert(start);
    }
    return days;
}

QSet<QDate> NotchTabRules::markedDates(const QSet<QDateTime>& dayStarts, const CalendarHelper& calendar)
{
    QSet<QDate> dates;
    for (const QDateTime& start : dayStarts) {
        if (calendar.startOfDay(start) == start)
            dates.insert(calendar.localDay(start));
    }
    return dates;
}

bool NotchTabRules::showsControls(double height, double spacing)
{
    // With a spacing of 12, a height of 328 leaves exactly 260 and shows the controls; 327 does
    // not.
    return height - 56 - spacing >= 260;
}

} // namespace vantle
