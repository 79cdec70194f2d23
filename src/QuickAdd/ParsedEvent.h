#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// An event read from one quick-add line.
struct ParsedEvent {
    QString title;
    // The moment of a timed phrase, or the start of the day of a date-only one.
    QDateTime start;
    std::optional<QDateTime> end;
    // True when the date phrase carried no time of day.
    bool isAllDay = false;
    std::optional<QString> location;

    friend bool operator==(const ParsedEvent&, const ParsedEvent&) = default;
};

[[nodiscard]] size_t qHash(const ParsedEvent& value, size_t seed = 0);

} // namespace vantle
