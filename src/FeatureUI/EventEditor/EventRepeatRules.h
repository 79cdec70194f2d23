#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarHelper.h"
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

    // The Advanced Repeat section's rules. Unlike the compact recurrence
    // editor, days are kept sorted (Sunday first), no days means the start's
    // weekday, and an end date cannot be picked before the start.

    // The start's weekday in the user's calendar.
    [[nodiscard]] static std::optional<Weekday> startWeekday(const QDateTime& start, const CalendarHelper& calendar);
    // Whether a day shows selected: listed, or the start's day when none is.
    [[nodiscard]] static bool isDayShownSelected(const RecurrenceRule& rule, Weekday day, std::optional<Weekday> startDay);
    // No days first stand for the start's; a shown day then goes (every
    // copy), another is added; the days are sorted. The last day may go.
    [[nodiscard]] static RecurrenceRule togglingDay(RecurrenceRule rule, Weekday day, std::optional<Weekday> startDay);
    // Below 1 is 1; the stepper holds the top.
    [[nodiscard]] static RecurrenceRule settingInterval(RecurrenceRule rule, qint64 interval);
    // One calendar month after the start, on the month's last day when it
    // is shorter; the start itself when no such date can be formed.
    [[nodiscard]] static QDateTime defaultEndDate(const QDateTime& start, const CalendarHelper& calendar);
    // Replaces the end only (a count below 1 is 1); no rule stays none.
    [[nodiscard]] static std::optional<RecurrenceRule> settingEnd(const std::optional<RecurrenceRule>& rule, RecurrenceRule::End end);
};

} // namespace vantle
