#pragma once

#include <QDateTime>

#include <optional>

namespace vantle {

// A VALARM: at a fixed instant, or a number of seconds from the item's start
// (events) or due date (reminders), negative before it.
struct StoreAlarm {
    std::optional<QDateTime> absolute;
    qint64 relativeSeconds = 0;

    friend bool operator==(const StoreAlarm&, const StoreAlarm&) = default;
};

} // namespace vantle
