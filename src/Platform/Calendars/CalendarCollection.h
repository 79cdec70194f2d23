#pragma once

#include "Platform/Calendars/CalendarSource.h"

#include <QString>

#include <optional>

namespace vantle {

// What a collection holds: events, reminders, or both.
enum class StoreEntity { events, reminders };

// One calendar or reminder list: a folder of .ics files inside a root.
struct CalendarCollection {
    QString id; // stable, never contains "|"
    QString title;
    std::optional<QString> colorHex; // "#RRGGBB" upper case, none when the folder has no colour
    CalendarSource source;
    bool holdsEvents = false;
    bool holdsReminders = false;
    bool readOnly = false;
    QString path;

    [[nodiscard]] bool holds(StoreEntity entity) const { return entity == StoreEntity::events ? holdsEvents : holdsReminders; }

    friend bool operator==(const CalendarCollection&, const CalendarCollection&) = default;
};

} // namespace vantle
