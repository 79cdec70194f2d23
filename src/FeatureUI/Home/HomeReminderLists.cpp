/*
 * Sorts reminders into due and overdue lists by comparing their due dates with the start of today,
 * and supplies the section texts and the group a row may be dragged within. Building the lists and
 * the single-reminder check share one test, so they agree for the same now and calendar.
 */
#include "FeatureUI/Home/HomeReminderLists.h"

#include "CoreModels/CalendarHelper.h"

#include <algorithm>

namespace vantle::HomeReminderLists {

namespace {

// The limit is the day's start, not the current time: at 15:00, a reminder due at 09:00 today is
// not yet past due. Completed or undated reminders, and dues without a valid reference date, never
// count.
bool dueBefore(const Reminder& reminder, const QDateTime& dayStart, const CalendarHelper& calendar)
{
    if (reminder.isCompleted || !reminder.due)
        return false;
    const auto reference = reminder.due->referenceDate(calendar);
    return reference && reference->isValid() && *reference < dayStart;
}

} // namespace

bool isPastDue(const Reminder& reminder, const QDateTime& now, const CalendarHelper& calendar)
{
    return dueBefore(reminder, calendar.startOfDay(now), calendar);
}

Lists build(const QList<Reminder>& reminders, const QList<Reminder>& overdue, bool showsOverdue, const QDateTime& now,
    const CalendarHelper& calendar, const Arrange& arrange)
{
    QList<Reminder> due;
    QList<Reminder> taken;
    due.reserve(reminders.size());
    // The start of today once, not once per reminder.
    const QDateTime today = calendar.startOfDay(now);
    for (const Reminder& reminder : reminders) {
        if (dueBefore(reminder, today, calendar))
            taken.append(reminder);
        else
            due.append(reminder);
    }
    Lists lists;
    lists.due = arrange ? arrange(due) : due;
    // With overdue hidden, the reminders taken out above appear in neither list.
    if (showsOverdue) {
        QList<Reminder> past = overdue;
        past.append(taken);
        lists.overdue = arrange ? arrange(past) : past;
    }
    return lists;
}

QString emptyMessage(bool showsOverdue, const QString& periodPhrase)
{
    return (showsOverdue ? QStringLiteral("Nothing overdue or due ") : QStringLiteral("Nothing due ")) + periodPhrase + u'.';
}

QString sectionHeader(const QString& title, qsizetype count)
{
    return title + QStringLiteral(" \u00B7 ") + QString::number(count);
}

QList<Reminder> dragSiblings(const QList<Reminder>& section, const ReminderID& dragged)
{
    const auto found = std::find_if(section.cbegin(), section.cend(), [&](const Reminder& r) { return r.id == dragged; });
    // The due is tested before it is read, and a reminder with a time yields no siblings.
    if (found == section.cend() || !found->due || found->due->hasTime())
        return {};
    QList<Reminder> siblings;
    for (const Reminder& reminder : section) {
        // The dragged reminder matches itself, so it is in the result, which keeps the section's
        // order.
        if (reminder.due == found->due && reminder.isCompleted == found->isCompleted)
            siblings.append(reminder);
    }
    return siblings;
}

} // namespace vantle::HomeReminderLists
