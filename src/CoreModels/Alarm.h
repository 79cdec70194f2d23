#pragma once

#include "CoreModels/JsonCoding.h"

#include <QDateTime>

#include <variant>

namespace vantle {

// When an event or a reminder alerts.
struct Alarm {
    // Seconds from the event's start or the reminder's due date; negative is before.
    struct Relative {
        double offset;
        // Floating-point equality: 0 equals -0, a not-a-number offset equals nothing.
        friend bool operator==(const Relative&, const Relative&) = default;
    };
    // A fixed moment.
    struct Absolute {
        QDateTime date;
        friend bool operator==(const Absolute&, const Absolute&) = default;
    };

    std::variant<Relative, Absolute> value;

    [[nodiscard]] static Alarm relative(double offset) { return { Relative { offset } }; }
    [[nodiscard]] static Alarm absolute(QDateTime date) { return { Absolute { std::move(date) } }; }

    friend bool operator==(const Alarm&, const Alarm&) = default;
};

[[nodiscard]] size_t qHash(const Alarm& value, size_t seed = 0);

// {"relative":{"_0":<seconds>}} or {"absolute":{"_0":<date>}}. Encoding a
// non-finite offset throws EncodingError.
[[nodiscard]] nlohmann::json toJson(const Alarm& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, Alarm& value, const JsonCoding& coding = {});

} // namespace vantle
