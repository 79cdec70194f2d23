#pragma once

#include "CoreModels/CalendarEntity.h"
#include "CoreModels/CalendarSourceSummary.h"
#include "CoreModels/JsonCoding.h"

#include <QString>
#include <QStringList>

namespace vantle {

// One calendar of events or one list of reminders. Identity in lists is `id`;
// equality compares every field, so a renamed, recoloured or newly read-only
// calendar is a different value.
struct CalendarSummary {
    QString id;
    QString title;
    // "#" and six upper-case hexadecimal digits, "#000000" without a colour.
    QString colorHex;
    CalendarSourceSummary source;
    CalendarEntity entity = CalendarEntity::event;
    bool allowsContentModifications = false;
    // The files of the calendar that could not be read, each as its name,
    // ": " and why; what the calendar shows leaves them out.
    QStringList unreadableFiles {};

    friend bool operator==(const CalendarSummary&, const CalendarSummary&) = default;
};

[[nodiscard]] size_t qHash(const CalendarSummary& value, size_t seed = 0);

// Every key written and required.
[[nodiscard]] nlohmann::json toJson(const CalendarSummary& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, CalendarSummary& value, const JsonCoding& coding = {});

} // namespace vantle
