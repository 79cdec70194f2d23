#include "FeatureUI/RemindersCalendar/RemindersByDay.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/RemindersOrdering.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"

#include <algorithm>

namespace vantle {

std::optional<ReminderDue> RemindersByDay::homeDue(const Reminder& reminder, const Landings& landings)
{
    const auto landing = landings.constFind(reminder.id);
    return landing != landings.cend() ? std::optional<ReminderDue>(landing->due) : reminder.due;
}

std::optional<ReminderDue> RemindersByDay::homeStart(const Reminder& reminder, const Landings& landings)
{
    const auto landing = landings.constFind(reminder.id);
    return landing != landings.cend() ? landing->start : reminder.start;
}

std::optional<LocalDate> RemindersByDay::dueDay(const std::optional<ReminderDue>& due, const CalendarHelper& calendar)
{
    if (!due)
        return std::nullopt;
    if (const auto* day = due->asDate())
        return *day;
    return LocalDate::from(*due->asDateTime(), calendar);
}

bool RemindersByDay::before(const Reminder& a, const Reminder& b)
{
    if (a.isCompleted != b.isCompleted)
        return !a.isCompleted;
    const bool aTimed = a.due && a.due->hasTime();
    const bool bTimed = b.due && b.due->hasTime();
    if (aTimed != bTimed)
        return !aTimed;
    if (aTimed && *a.due->asDateTime() != *b.due->asDateTime())
        return *a.due->asDateTime() < *b.due->asDateTime();
    return RemindersOrdering::compareTitles(a.title, b.title) < 0;
}

RemindersByDay::Days RemindersByDay::group(const QList<Reminder>& reminders, const CalendarHelper& calendar, const Landings& landings,
    const std::optional<ReminderFlight>& flight, const AllDayReminderOrder* order)
{
    Days days;
    for (const Reminder& reminder : reminders) {
        Reminder shown = reminder;
        if (!landings.isEmpty()) {
            shown.due = homeDue(reminder, landings);
            shown.start = homeStart(reminder, landings);
        }
        const auto day = dueDay(shown.due, calendar);
        if (!day)
            continue;
        days[*day].append(std::move(shown));
    }

    if (flight && !flight->isReleased && !flight->hoverStart && flight->hoverDue) {
        if (const auto day = dueDay(flight->hoverDue, calendar)) {
            Reminder preview = flight->reminder;
            preview.due = flight->hoverDue;
            days[*day].append(std::move(preview));
        }
    }

    for (auto it = days.begin(); it != days.end(); ++it) {
        std::stable_sort(it->begin(), it->end(), before);
        if (order)
            *it = order->arranged(*it);
    }
    return days;
}

} // namespace vantle
