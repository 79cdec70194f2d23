#pragma once

#include "CoreModels/RecurrenceRule.h"

#include <QString>

#include <optional>

namespace vantle {

// The unit of a frequency as a repeat text names it: "day", "week", "month",
// "year", with "s" appended unless `interval` is 1. Both repeat editors use it.
[[nodiscard]] QString recurrenceUnitWord(RecurrenceRule::Frequency frequency, qint64 interval);

// The compact repeat editor's rules (the reminder screens'): each takes the
// rule as drawn and gives the new one to write back. Unlike the event
// editor's section nothing is sorted or held to a minimum here: the days
// keep the order in which they were turned on, no day at all is a valid
// weekly rule, and an end date may lie before the start. Pure.
struct RecurrenceEditing {
    enum class EndKind { never, date, count };

    // No frequency turns repetition off. A frequency over an existing rule
    // keeps its interval, days, end and unsupported-fields flag; over none
    // it makes a fresh rule: interval 1, no days, never ending, unflagged.
    [[nodiscard]] static std::optional<RecurrenceRule> choosingFrequency(
        const std::optional<RecurrenceRule>& current, std::optional<RecurrenceRule::Frequency> frequency);
    // The interval as written: the stepper's range is the only bound.
    [[nodiscard]] static RecurrenceRule settingInterval(RecurrenceRule rule, qint64 interval);
    // An on day is removed wherever it occurs; an off day is appended.
    [[nodiscard]] static RecurrenceRule togglingDay(RecurrenceRule rule, Weekday day);

    [[nodiscard]] static EndKind endKind(const RecurrenceRule& rule);
    // Always replaces the end, also with the kind it already has: a date
    // end starts at `start` exactly, a count end at 1.
    [[nodiscard]] static RecurrenceRule choosingEnd(RecurrenceRule rule, EndKind kind, const QDateTime& start);
    [[nodiscard]] static RecurrenceRule settingEndDate(RecurrenceRule rule, const QDateTime& date);
    // A count below 1 is stored as 1.
    [[nodiscard]] static RecurrenceRule settingEndCount(RecurrenceRule rule, qint64 count);

    // "Every 1 week", "Every 3 months".
    [[nodiscard]] static QString intervalLabel(const RecurrenceRule& rule);
    // "After 1 occurrences": the word stays plural for every count.
    [[nodiscard]] static QString countLabel(qint64 count);
};

} // namespace vantle
