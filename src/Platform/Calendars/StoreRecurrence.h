#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

namespace vantle {

enum class StoreFrequency { daily, weekly, monthly, yearly };

// A weekday of a rule (1 Sunday ... 7 Saturday) with its week number
// (0 for every week; 2 for "second", -1 for "last").
struct StoreWeekday {
    int day = 1;
    int weekNumber = 0;

    friend bool operator==(const StoreWeekday&, const StoreWeekday&) = default;
};

// The first RRULE of an item. `hasExtraRules` says the item repeats in ways
// one rule cannot say (a second RRULE, RDATE or EXRULE): such a recurrence is
// never rewritten unless the caller asks for a different one. Rule parts
// finer than a day (BYHOUR, secondly ... hourly frequencies) also set it.
struct StoreRecurrence {
    StoreFrequency frequency = StoreFrequency::daily;
    int interval = 1;
    QList<StoreWeekday> daysOfWeek;
    QList<int> daysOfMonth;
    QList<int> monthsOfYear;
    QList<int> weeksOfYear;
    QList<int> daysOfYear;
    QList<int> setPositions;
    std::optional<QDateTime> until;
    std::optional<int> count;
    bool hasExtraRules = false;

    friend bool operator==(const StoreRecurrence&, const StoreRecurrence&) = default;
};

} // namespace vantle
