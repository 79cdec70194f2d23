#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/Weekday.h"

#include <QDateTime>
#include <QList>

#include <variant>

namespace vantle {

// When an event or a reminder repeats. A value only: it expands no occurrences.
// Nothing is checked beyond the constructor's minimum interval (repeated or
// unsorted weekdays, a count of 0, an end before the start are kept).
struct RecurrenceRule {
    enum class Frequency {
        daily,
        weekly,
        monthly,
        yearly,
    };

    // How the repetition ends.
    struct End {
        struct Never {
            friend bool operator==(const Never&, const Never&) = default;
        };
        struct Until {
            QDateTime date;
            friend bool operator==(const Until&, const Until&) = default;
        };
        struct Count {
            qint64 count;
            friend bool operator==(const Count&, const Count&) = default;
        };

        std::variant<Never, Until, Count> value;

        [[nodiscard]] static End never() { return { Never {} }; }
        [[nodiscard]] static End until(QDateTime date) { return { Until { std::move(date) } }; }
        [[nodiscard]] static End count(qint64 count) { return { Count { count } }; }

        friend bool operator==(const End&, const End&) = default;
    };

    Frequency frequency = Frequency::daily;
    qint64 interval = 1;
    QList<Weekday> daysOfWeek;
    End end;
    // Set when read from a stored rule with parts these fields cannot express,
    // so an unchanged rule is handed back without losing them.
    bool hasUnsupportedFields = false;

    RecurrenceRule() = default;
    // Stores the larger of `interval` and 1; every other argument unchanged.
    RecurrenceRule(Frequency frequency, qint64 interval, QList<Weekday> daysOfWeek, End end, bool hasUnsupportedFields);

    friend bool operator==(const RecurrenceRule&, const RecurrenceRule&) = default;
};

template<> struct EnumTraits<RecurrenceRule::Frequency> {
    static constexpr const char* name = "Frequency";
    static constexpr std::array cases {
        std::pair { RecurrenceRule::Frequency::daily, "daily" },
        std::pair { RecurrenceRule::Frequency::weekly, "weekly" },
        std::pair { RecurrenceRule::Frequency::monthly, "monthly" },
        std::pair { RecurrenceRule::Frequency::yearly, "yearly" },
    };
};

[[nodiscard]] size_t qHash(const RecurrenceRule::End& value, size_t seed = 0);
[[nodiscard]] size_t qHash(const RecurrenceRule& value, size_t seed = 0);

// {"never":{}}, {"until":{"_0":<date>}}, {"count":{"_0":<integer>}}.
[[nodiscard]] nlohmann::json toJson(const RecurrenceRule::End& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, RecurrenceRule::End& value, const JsonCoding& coding = {});
// All five keys written and required; "interval" is read back unchanged (no minimum).
[[nodiscard]] nlohmann::json toJson(const RecurrenceRule& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, RecurrenceRule& value, const JsonCoding& coding = {});

} // namespace vantle
