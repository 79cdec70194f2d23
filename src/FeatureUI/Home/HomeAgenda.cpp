/*
 * Sorts loaded events and reminders into the home page's sections for one interval and keeps no
 * state between calls. Events are filtered, grouped by day in an ordered map and sorted within
 * each day. Reminders go into one of three groups, which share one sort rule. The groups point
 * into the input lists until the chosen elements are copied out.
 */
#include "FeatureUI/Home/HomeAgenda.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/TextRules.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vantle {

namespace {

// QString's own < compares UTF-16 units, which puts characters above U+FFFF
// (surrogates, D800–DFFF) before U+E000–U+FFFF: compare scalar values instead.
using TitleKey = QList<uint>;

// Normalised first, so that é as one character and e with a combining accent compare equal. The
// key is made once per item, not in each comparison of a sort.
TitleKey titleKey(const QString& title)
{
    return TextRules::nfc(title).toUcs4();
}

bool titleLess(const TitleKey& a, const TitleKey& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool contains(const HomePeriod::Interval& interval, const QDateTime& instant)
{
    // The end is outside, so two adjoining intervals never both hold the same instant.
    return instant >= interval.start && instant < interval.end;
}

struct PlacedEvent {
    const CalendarEvent* event;
    TitleKey title;
};

struct PlacedReminder {
    const Reminder* reminder;
    QDateTime reference;
    bool hasTime;
    TitleKey title;
};

void sortReminders(std::vector<PlacedReminder>& group)
{
    std::stable_sort(group.begin(), group.end(), [](const PlacedReminder& a, const PlacedReminder& b) {
        if (a.reference != b.reference)
            return a.reference < b.reference;
        // At the same instant, a due without a time goes before one with a time.
        if (a.hasTime != b.hasTime)
            return !a.hasTime;
        return titleLess(a.title, b.title);
    });
}

void append(QList<Reminder>& list, const std::vector<PlacedReminder>& group)
{
    for (const PlacedReminder& placed : group)
        list.append(*placed.reminder);
}

} // namespace

HomeAgenda HomeAgenda::build(const QList<CalendarEvent>& events, const QList<Reminder>& reminders, const HomePeriod::Interval& interval,
    const QDateTime& now, const CalendarHelper& calendar)
{
    HomeAgenda agenda;

    std::map<QDateTime, std::vector<PlacedEvent>> days;
    for (const CalendarEvent& event : events) {
        // Both comparisons are strict: an event that began earlier and ends exactly at the
        // interval's start is left out.
        const bool overlaps = event.end > interval.start && event.start < interval.end;
        // An event of no length at the interval's first instant overlaps
        // nothing, yet it happens in the period: keep what starts inside.
        if (!overlaps && !contains(interval, event.start))
            continue;
        // In an interval from Monday 00:00, an event from Saturday to Tuesday is listed once,
        // under Monday; one that starts on Wednesday at 15:00 goes under Wednesday 00:00.
        const QDateTime day = std::max(calendar.startOfDay(event.start), interval.start);
        days[day].push_back({ &event, titleKey(event.title) });
    }
    agenda.eventDays.reserve(static_cast<qsizetype>(days.size()));
    // The map iterates in key order, which is what makes eventDays ascend by day.
    for (auto& [day, placed] : days) {
        std::stable_sort(placed.begin(), placed.end(), [](const PlacedEvent& a, const PlacedEvent& b) {
            if (a.event->isAllDay != b.event->isAllDay)
                return a.event->isAllDay;
            if (a.event->start != b.event->start)
                return a.event->start < b.event->start;
            return titleLess(a.title, b.title);
        });
        EventDay section { day, {} };
        section.events.reserve(static_cast<qsizetype>(placed.size()));
        for (const PlacedEvent& entry : placed)
            section.events.append(*entry.event);
        agenda.eventDays.append(std::move(section));
    }

    const QDateTime startOfToday = calendar.startOfDay(now);
    std::vector<PlacedReminder> open;
    std::vector<PlacedReminder> completed;
    std::vector<PlacedReminder> overdue;
    for (const Reminder& reminder : reminders) {
        // A reminder without a due is left out even when it was completed inside the interval.
        if (!reminder.due)
            continue;
        const auto reference = reminder.due->referenceDate(calendar);
        if (!reference)
            continue;
        const bool inPeriod = contains(interval, *reference);
        std::vector<PlacedReminder>* group = nullptr;
        // Tested before the due date, so a completed reminder is never overdue, however old its
        // due.
        if (reminder.isCompleted) {
            if (inPeriod || (reminder.completionDate && contains(interval, *reminder.completionDate)))
                group = &completed;
        } else if (*reference < startOfToday) {
            // Overdue comes before the period: in a week from Monday, an open reminder due on
            // Monday is, on Wednesday, in overdue and not in reminders as well. One due earlier
            // today is not overdue yet, as the bound is the start of today.
            group = &overdue;
        } else if (inPeriod) {
            group = &open;
        }
        if (group)
            group->push_back({ &reminder, *reference, reminder.due->hasTime(), titleKey(reminder.title) });
    }
    sortReminders(open);
    sortReminders(completed);
    sortReminders(overdue);
    agenda.reminders.reserve(static_cast<qsizetype>(open.size() + completed.size()));
    append(agenda.reminders, open);
    append(agenda.reminders, completed);
    agenda.overdue.reserve(static_cast<qsizetype>(overdue.size()));
    append(agenda.overdue, overdue);
    return agenda;
}

} // namespace vantle
