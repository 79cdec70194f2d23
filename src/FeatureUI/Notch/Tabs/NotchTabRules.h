#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/Day/NotchWeek.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace vantle {

// The notch tabs' rules, apart from their views so tests reach them: the
// phrase of the empty messages, where today's list scrolls, an event row's
// subtitle, when a reminder is overdue, the date strip's days and marks, and
// when the focus dial shows its controls.
class NotchTabRules
{
public:
    NotchTabRules() = delete;

    // "today", "tomorrow", else "on " and the day's title ("on Friday",
    // "on Mon, Jan 5"); both tabs' empty messages end with it.
    [[nodiscard]] static QString dayPhrase(const QDate& day, const QDateTime& now, const CalendarHelper& calendar);

    // The event today's list opens at: nothing while no timed event has ended
    // (the list stays at its top), else the first timed event not over yet.
    [[nodiscard]] static std::optional<EventID> scrollTarget(const QList<CalendarEvent>& todaysEvents, const QDateTime& now);

    // The row's second line: the first non-empty line of the notes unless it
    // holds a meeting link, else the location unless it is a link, else
    // "Video call" when the event has a meeting link anywhere, else nothing.
    [[nodiscard]] static std::optional<QString> subtitle(const CalendarEvent& event);

    // A completed reminder never is; a timed due is overdue once strictly
    // past, a day-only due from the next day on.
    [[nodiscard]] static bool isOverdue(const Reminder& reminder, const QDateTime& now, const CalendarHelper& calendar);

    // The strip's 75 days, 14 before today to 60 after, by calendar days; only
    // today when the first day cannot be formed.
    [[nodiscard]] static QList<QDate> stripDays(const QDateTime& now, const CalendarHelper& calendar);
    // The day starts within the range on which an open reminder is due.
    [[nodiscard]] static QSet<QDateTime> markedReminderDays(
        const QList<Reminder>& reminders, const NotchWeek::Interval& range, const CalendarHelper& calendar);
    // The days a strip marks: the elements that are the start of their day.
    [[nodiscard]] static QSet<QDate> markedDates(const QSet<QDateTime>& dayStarts, const CalendarHelper& calendar);

    // The focus dial shows its presets and reset while at least 260 points
    // remain of the tab's height after the music section's 56 and a spacing step.
    [[nodiscard]] static bool showsControls(double height, double spacing);
};

} // namespace vantle
