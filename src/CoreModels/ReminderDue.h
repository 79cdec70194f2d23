#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/LocalDate.h"

#include <QDateTime>

#include <optional>
#include <variant>

namespace vantle {

class CalendarHelper;

// A due or start date: a day without a time (`date`) or a point in time (`dateTime`).
struct ReminderDue {
    std::variant<LocalDate, QDateTime> value;

    [[nodiscard]] static ReminderDue date(LocalDate day) { return { day }; }
    [[nodiscard]] static ReminderDue dateTime(QDateTime instant) { return { std::move(instant) }; }

    // True for `dateTime`.
    [[nodiscard]] bool hasTime() const { return std::holds_alternative<QDateTime>(value); }
    [[nodiscard]] const LocalDate* asDate() const { return std::get_if<LocalDate>(&value); }
    [[nodiscard]] const QDateTime* asDateTime() const { return std::get_if<QDateTime>(&value); }

    // The instant itself, or the first moment of the day in the calendar
    // (absent when the calendar cannot form that day).
    [[nodiscard]] std::optional<QDateTime> referenceDate(const CalendarHelper& calendar) const;

    friend bool operator==(const ReminderDue&, const ReminderDue&) = default;
};

[[nodiscard]] size_t qHash(const ReminderDue& value, size_t seed = 0);

// {"date":{"_0":<LocalDate>}} or {"dateTime":{"_0":<date>}}.
[[nodiscard]] nlohmann::json toJson(const ReminderDue& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, ReminderDue& value, const JsonCoding& coding = {});

} // namespace vantle
