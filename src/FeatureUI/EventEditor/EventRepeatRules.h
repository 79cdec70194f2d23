#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/RecurrenceRule.h"

#include <QString>

#include <optional>

namespace vantle {

// The event editor's Repeat field: its mode, the frequency menu's write and
// the one-line summary. Pure.
struct EventRepeatRules {
    // Read-only ("Custom") exactly when the event as loaded has a rule with
    // parts the editor cannot show; the draft is never consulted.
    [[nodiscard]] static bool isReadOnly(const std::optional<CalendarEvent>& originalEvent);
    // No frequency removes the rule. Over a rule only the frequency changes
    // (interval, days, end and flag kept); over none a fresh rule starts:
    // interval 1, no days, never ending, unflagged.
    [[nodiscard]] static std::optional<RecurrenceRule> settingFrequency(
        const std::optional<RecurrenceRule>& rule, std::optional<RecurrenceRule::Frequency> frequency);
    // "Never", the frequency's name at interval 1, else "Every 2 days"; never
    // the days or the end.
    [[nodiscard]] static QString summary(const std::optional<RecurrenceRule>& rule);
    [[nodiscard]] static QString frequencyName(RecurrenceRule::Frequency frequency);
};

} // namespace vantle
