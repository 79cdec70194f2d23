/*
 * Holds the rules for reading and changing a recurrence rule, apart from any editor state. Changes
 * are made on a copy that is returned, and the caller decides whether to store it. An empty list
 * of days stands for the weekday of the event's start, which the day functions have to respect.
 */
#include "FeatureUI/EventEditor/EventRepeatRules.h"

#include "FeatureUI/EventEditor/RecurrenceEditing.h"

namespace vantle {

bool EventRepeatRules::isReadOnly(const std::optional<CalendarEvent>& originalEvent)
{
    return originalEvent && originalEvent->recurrence && originalEvent->recurrence->hasUnsupportedFields;
}

std::optional<RecurrenceRule> EventRepeatRules::settingFrequency(
    const std::optional<RecurrenceRule>& rule, std::optional<RecurrenceRule::Frequency> frequency)
{
    if (!frequency)
        return std::nullopt;
    // An existing rule keeps its interval, days and end, so every 2 weeks becomes every 2 months.
    // Only a missing rule starts from the plain defaults.
    RecurrenceRule changed = rule.value_or(RecurrenceRule(*frequency, 1, {}, RecurrenceRule::End::never(), false));
    changed.frequency = *frequency;
    return changed;
}

QString EventRepeatRules::frequencyName(RecurrenceRule::Frequency frequency)
{
    switch (frequency) {
    case RecurrenceRule::Frequency::daily:
        return QStringLiteral("Daily");
    case RecurrenceRule::Frequency::weekly:
        return QStringLiteral("Weekly");
    case RecurrenceRule::Frequency::monthly:
        return QStringLiteral("Monthly");
    case RecurrenceRule::Frequency::yearly:
        return QStringLiteral("Yearly");
    }
    return {};
}

QString EventRepeatRules::summary(const std::optional<RecurrenceRule>& rule)
{
    if (!rule)
        return QStringLiteral("Never");
    if (rule->interval == 1)
        return frequencyName(rule->frequency);
    return QStringLiteral("Every %1 %2").arg(rule->interval).arg(recurrenceUnitWord(rule->frequency, rule->interval));
}

std::optional<Weekday> EventRepeatRules::startWeekday(const QDateTime& start, const CalendarHelper& calendar)
{
    if (!start.isValid())
        return std::nullopt;
    return calendar.weekday(start);
}

bool EventRepeatRules::isDayShownSelected(const RecurrenceRule& rule, Weekday day, std::optional<Weekday> startDay)
{
    // Without a valid start, startDay is empty and equals no day, so none is shown as selected.
    if (rule.daysOfWeek.isEmpty())
        return startDay == day;
    return rule.daysOfWeek.contains(day);
}

RecurrenceRule EventRepeatRules::togglingDay(RecurrenceRule rule, Weekday day, std::optional<Weekday> startDay)
{
    const bool shown = isDayShownSelected(rule, day, startDay);
    // Writes the implied day down first. With a Monday start, adding Wednesday gives Monday and
    // Wednesday; without this step Monday would be lost. Toggling Monday off alone empties the
    // list, which again shows Monday.
    if (rule.daysOfWeek.isEmpty() && startDay)
        rule.daysOfWeek = { *startDay };
    if (shown)
        rule.daysOfWeek.removeAll(day);
    else
        rule.daysOfWeek << day;
    // Sorted so that the same days compare equal whatever order they were clicked in.
    std::stable_sort(rule.daysOfWeek.begin(), rule.daysOfWeek.end());
    return rule;
}

RecurrenceRule EventRepeatRules::settingInterval(RecurrenceRule rule, qint64 interval)
{
    rule.interval = std::max<qint64>(interval, 1);
    return rule;
}

QDateTime EventRepeatRules::defaultEndDate(const QDateTime& start, const CalendarHelper& calendar)
{
    return calendar.addingMonths(1, start).value_or(start);
}

std::optional<RecurrenceRule> EventRepeatRules::settingEnd(const std::optional<RecurrenceRule>& rule, RecurrenceRule::End end)
{
    if (!rule)
        return std::nullopt;
    RecurrenceRule changed = *rule;
    // A count of 0 or less becomes 1; other kinds of end pass unchanged.
    if (const auto* count = std::get_if<RecurrenceRule::End::Count>(&end.value); count && count->count < 1)
        end = RecurrenceRule::End::count(1);
    changed.end = std::move(end);
    return changed;
}

} // namespace vantle
