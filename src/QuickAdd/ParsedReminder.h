#pragma once

#include "CoreModels/ReminderDue.h"
#include "CoreModels/ReminderPriority.h"

#include <QString>

#include <optional>

namespace vantle {

// A reminder read from one quick-add line.
struct ParsedReminder {
    QString title;
    // A time for a timed phrase, a day for a date-only one, absent without one.
    std::optional<ReminderDue> due;
    // A known list's name, spelled as the caller gave it.
    std::optional<QString> listName;
    ReminderPriority priority = ReminderPriority::none;

    friend bool operator==(const ParsedReminder&, const ParsedReminder&) = default;
};

[[nodiscard]] size_t qHash(const ParsedReminder& value, size_t seed = 0);

} // namespace vantle
