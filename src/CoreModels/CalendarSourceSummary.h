#pragma once

#include "CoreModels/JsonCoding.h"

#include <QString>

namespace vantle {

// The account or source a calendar or reminder list belongs to.
struct CalendarSourceSummary {
    QString id;
    QString title;

    friend bool operator==(const CalendarSourceSummary&, const CalendarSourceSummary&) = default;
};

[[nodiscard]] size_t qHash(const CalendarSourceSummary& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const CalendarSourceSummary& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, CalendarSourceSummary& value, const JsonCoding& coding = {});

} // namespace vantle
