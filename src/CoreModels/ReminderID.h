#pragma once

#include "CoreModels/JsonCoding.h"

#include <QString>

#include <optional>

namespace vantle {

// The identity of a reminder: its calendar item identifier. The external
// identifier is carried along but takes no part in equality or hashing.
struct ReminderID {
    QString calendarItemIdentifier;
    std::optional<QString> externalIdentifier;

    friend bool operator==(const ReminderID& a, const ReminderID& b) { return a.calendarItemIdentifier == b.calendarItemIdentifier; }
};

[[nodiscard]] size_t qHash(const ReminderID& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const ReminderID& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, ReminderID& value, const JsonCoding& coding = {});

} // namespace vantle
