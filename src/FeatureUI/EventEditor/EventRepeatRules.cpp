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

} // namespace vantle
