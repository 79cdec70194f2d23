#pragma once

#include "CoreModels/EventID.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// What a month chip's drag carries, as three lines of plain text:
// "vantle-event", the event's storage key, and the origin day in seconds
// since 2001-01-01 00:00 UTC (the shortest text that reads back to the same
// double, always with a decimal point). Outside text is read strictly:
// anything else is refused.
struct MonthDragPayload {
    static constexpr const char* kMarker = "vantle-event";

    EventID eventID;
    QDateTime fromDay;

    [[nodiscard]] QString encoded() const;
    // Absent unless the text is exactly a written payload (a trailing line
    // feed, another first line, a storage key that does not read, or a
    // number that is not complete, finite and within the dates a QDateTime
    // holds are refused).
    [[nodiscard]] static std::optional<MonthDragPayload> decoded(const QString& text);

    // Seconds since 2001-01-01 00:00 UTC and back.
    [[nodiscard]] static double referenceSeconds(const QDateTime& instant);
    [[nodiscard]] static std::optional<QDateTime> fromReferenceSeconds(double seconds);
    // The seconds text of the third line.
    [[nodiscard]] static QString secondsText(double seconds);

    // The event by its own equality, the day as the same instant.
    friend bool operator==(const MonthDragPayload&, const MonthDragPayload&) = default;
};

} // namespace vantle
