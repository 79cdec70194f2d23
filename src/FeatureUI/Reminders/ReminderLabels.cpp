/*
 * Turns estimates, dues and starts into display strings without changing any state. Days and times
 * are read through the given CalendarHelper, so the same instant can read differently under
 * another calendar; the two-argument startLabel only fills in the current one.
 */
#include "FeatureUI/Reminders/ReminderLabels.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"

using namespace Qt::StringLiterals;

namespace vantle {

const QList<int>& ReminderLabels::durationChoices()
{
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<int> choices { 5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 480 };
    return choices;
}

QString ReminderLabels::durationTitle(int minutes)
{
    if (minutes < 60)
        return QString::number(minutes) + u" min"_s;
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (rest != 0)
        return QString::number(hours) + u" hr "_s + QString::number(rest) + u" min"_s;
    return QString::number(hours) + u" hr"_s;
}

QString ReminderLabels::dueLabel(const ReminderDue& due, const CalendarHelper& calendar, const QDateTime& now)
{
    QDateTime instant;
    if (const LocalDate* day = due.asDate()) {
        const auto formed = calendar.date(day->year, day->month, day->day);
        if (!formed)
            return u"Add due date"_s;
        instant = *formed;
    } else {
        // With no date in the due, a date-time must be present, since the result is dereferenced
        // unchecked.
        instant = *due.asDateTime();
    }
    // Both moments are reduced to calendar days before comparing, so at 23:50 a due twenty minutes
    // ahead already reads "Tomorrow".
    const QDate date = calendar.localDay(instant);
    const QDate today = calendar.localDay(now);
    QString dayText;
    if (date == today)
        dayText = u"Today"_s;
    else if (date == today.addDays(1))
        dayText = u"Tomorrow"_s;
    else if (date == today.addDays(-1))
        dayText = u"Yesterday"_s;
    else
        dayText = DateText::formatPattern(instant, date.year() == today.year() ? u"EEE, d MMM" : u"EEE, d MMM yyyy", calendar);
    if (!due.hasTime())
        return dayText;
    return dayText + u", "_s + DateText::shortTime(instant, calendar);
}

QString ReminderLabels::startLabel(const QDateTime& start, const QDateTime& end, const CalendarHelper& calendar)
{
    return DateText::shortTime(start, calendar) + u" \u00B7 "_s + DateText::narrowDuration(start.secsTo(end), calendar);
}

QString ReminderLabels::startLabel(const QDateTime& start, const QDateTime& end)
{
    return startLabel(start, end, CalendarHelper::current());
}

} // namespace vantle

#include "moc_ReminderLabels.cpp"
