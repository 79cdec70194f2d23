/*
 * Sorts reminders into days by the dates they are shown at, which are those of a pending landing
 * where there is one and the reminder's own otherwise. Grouping first collects light entries that
 * point at their reminders, adds a preview for a drag in flight, and works out the sort keys once.
 * It then sorts indices by day and by order within the day, and copies each run of equal days into
 * a list. An AllDayReminderOrder, when given, has the last word on each list.
 */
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
    // Start and due are looked up by the same id, so a landing replaces both and its dates are not
    // mixed with the stored ones.
    return landing != landings.cend() ? landing->start : reminder.start;
}

std::optional<LocalDate> RemindersByDay::dueDay(const std::optional<ReminderDue>& due, const CalendarHelper& calendar)
{
    if (!due)
        return std::nullopt;
    if (const auto* day = due->asDate())
        return *day;
    // The day of a timed due depends on the calendar passed in, while a date-only due keeps its
    // day whatever the calendar.
    return LocalDate::from(*due->asDateTime(), calendar);
}

namespace {

// Completion, then kind, then instant; 0 when only the titles can tell.
int compareDates(bool aCompleted, const std::optional<ReminderDue>& aDue, bool bCompleted, const std::optional<ReminderDue>& bDue)
{
    if (aCompleted != bCompleted)
        return aCompleted ? 1 : -1;
    const bool aTimed = aDue && aDue->hasTime();
    const bool bTimed = bDue && bDue->hasTime();
    if (aTimed != bTimed)
        return aTimed ? 1 : -1;
    // Both are timed or both untimed by now, so reading the second due is covered by the test of
    // the first. Two date-only dues count as equal here even on different days.
    if (aTimed && *aDue->asDateTime() != *bDue->asDateTime())
        return *aDue->asDateTime() < *bDue->asDateTime() ? -1 : 1;
    return 0;
}

// A reminder placed on a day at its shown dates, before it is copied into
// the result: sorting these moves no reminder.
struct Placed {
    // Points into the caller's list or the flight, so both must stay unchanged until the copies
    // are made.
    const Reminder* source;
    std::optional<ReminderDue> due;
    std::optional<ReminderDue> start;
    LocalDate day;
    qsizetype order; // the host's order, the preview last
    QByteArray title;
    bool completed = false;
    bool timed = false;
    qint64 instant = 0; // of a timed due, in milliseconds
};

} // namespace

bool RemindersByDay::before(const Reminder& a, const Reminder& b)
{
    // Days are not compared apart from the instants of timed dues, so this order is meant for
    // reminders of one day.
    if (const int dates = compareDates(a.isCompleted, a.due, b.isCompleted, b.due))
        return dates < 0;
    return RemindersOrdering::compareTitles(a.title, b.title) < 0;
}

RemindersByDay::Days RemindersByDay::group(const QList<Reminder>& reminders, const CalendarHelper& calendar, const Landings& landings,
    const std::optional<ReminderFlight>& flight, const AllDayReminderOrder* order)
{
    std::vector<Placed> placed;
    // One place more than the reminders, for the preview.
    placed.reserve(size_t(reminders.size()) + 1);
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        const Reminder& reminder = reminders[i];
        std::optional<ReminderDue> due = landings.isEmpty() ? reminder.due : homeDue(reminder, landings);
        const auto day = dueDay(due, calendar);
        // Without a due there is no day to stand on, so the reminder is left out of the result.
        if (!day)
            continue;
        placed.push_back({ &reminder, std::move(due), landings.isEmpty() ? reminder.start : homeStart(reminder, landings), *day, i, {} });
    }
    // The preview appears only while the drag is unreleased and hovers a due without a start. The
    // reminder's own entry is not taken out, so both can be in the result, even on one day.
    if (flight && !flight->isReleased && !flight->hoverStart && flight->hoverDue) {
        if (const auto day = dueDay(flight->hoverDue, calendar))
            placed.push_back({ &flight->reminder, flight->hoverDue, flight->reminder.start, *day, reminders.size(), {} });
    }
    for (Placed& each : placed) {
        each.title = RemindersOrdering::titleSortKey(each.source->title);
        each.completed = each.source->isCompleted;
        each.timed = each.due->hasTime();
        if (each.timed)
            each.instant = each.due->asDateTime()->toMSecsSinceEpoch();
    }

    // Indices are sorted, not the entries: a due is costly to move.
    std::vector<size_t> sorted(placed.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    // The day has to be the first key, since the loop below relies on equal days standing next to
    // each other. Within a day open reminders precede completed ones, and date-only ones precede
    // timed ones.
    std::sort(sorted.begin(), sorted.end(), [&placed](size_t left, size_t right) {
        const Placed& a = placed[left];
        const Placed& b = placed[right];
        if (a.day != b.day)
            return a.day < b.day;
        if (a.completed != b.completed)
            return !a.completed;
        if (a.timed != b.timed)
            return !a.timed;
        if (a.timed && a.instant != b.instant)
            return a.instant < b.instant;
        if (a.title != b.title)
            return a.title < b.title;
        // std::sort does not keep equal entries in place, so the host's order settles ties and the
        // result is the same each time.
        return a.order < b.order;
    });

    Days days;
    // Each pass takes one run of equal days: for sorted days 4, 4, 5 the runs are 0 to 2 and 2 to
    // 3, the end excluded.
    for (size_t first = 0; first < sorted.size();) {
        const LocalDate day = placed[sorted[first]].day;
        size_t last = first;
        while (last < sorted.size() && placed[sorted[last]].day == day)
            ++last;
        QList<Reminder> list;
        list.reserve(qsizetype(last - first));
        for (size_t i = first; i < last; ++i) {
            const Placed& each = placed[sorted[i]];
            // The shown dates are written to a copy, so the list handed in keeps its stored dates.
            Reminder shown = *each.source;
            shown.due = each.due;
            shown.start = each.start;
            list.append(std::move(shown));
        }
        days.insert(day, order ? order->arranged(list) : std::move(list));
        first = last;
    }
    return days;
}

} // namespace vantle
