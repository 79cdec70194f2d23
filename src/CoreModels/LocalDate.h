#pragma once

#include "CoreModels/DateComponents.h"
#include "CoreModels/JsonCoding.h"

#include <QDateTime>

#include <compare>
#include <optional>

namespace vantle {

class CalendarHelper;

// A calendar day (year, month, day) with no time and no time zone. It becomes
// a moment only when a calendar is given. The numbers are stored as given: a
// month of 13 is kept, and only a calendar later decides what it means.
// Ordered by year, then month, then day.
struct LocalDate {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;

    // The day that holds `instant` in the calendar's time zone.
    [[nodiscard]] static LocalDate from(const QDateTime& instant, const CalendarHelper& calendar);

    // Only year, month and day.
    [[nodiscard]] DateComponents dateComponents() const { return { year, month, day }; }

    // The first moment of the day in the calendar; absent when the calendar
    // cannot make a date of the numbers.
    [[nodiscard]] std::optional<QDateTime> startDate(const CalendarHelper& calendar) const;

    friend bool operator==(const LocalDate&, const LocalDate&) = default;
    friend auto operator<=>(const LocalDate&, const LocalDate&) = default;
};

[[nodiscard]] size_t qHash(const LocalDate& value, size_t seed = 0);

// {"year":2025,"month":3,"day":14}; all keys required, no range checks.
[[nodiscard]] nlohmann::json toJson(const LocalDate& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, LocalDate& value, const JsonCoding& coding = {});

} // namespace vantle
