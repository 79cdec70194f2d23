#pragma once

#include "CoreModels/JsonCoding.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// The identity of one event occurrence: the calendar item identifier and, for
// an occurrence of a repeating event, its occurrence start. The external
// identifier is carried along but takes no part in equality or hashing.
struct EventID {
    QString calendarItemIdentifier;
    std::optional<QDateTime> occurrenceStart;
    std::optional<QString> externalIdentifier;

    // The text key that links, the activity log, the search index and drag
    // payloads store: the identifier alone, or the identifier, "|" and the
    // occurrence start in ISO-8601 UTC to whole seconds ("A1B2|2025-03-04T09:30:00Z").
    [[nodiscard]] QString storageKey() const;

    // Reads a storage key back: leading "|" are skipped, the identifier runs
    // to the next "|", and a non-empty remainder must be a date in the written
    // form. Absent for an empty key, a key of only "|", or a remainder that is
    // no date. A written key reads back equal when the identifier holds no "|"
    // and the start is a whole second.
    [[nodiscard]] static std::optional<EventID> fromStorageKey(
        const QString& storageKey, const std::optional<QString>& externalIdentifier = std::nullopt);

    // By identifier and occurrence start only.
    friend bool operator==(const EventID& a, const EventID& b)
    {
        return a.calendarItemIdentifier == b.calendarItemIdentifier && a.occurrenceStart == b.occurrenceStart;
    }
};

[[nodiscard]] size_t qHash(const EventID& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const EventID& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, EventID& value, const JsonCoding& coding = {});

} // namespace vantle
