#pragma once

#include "Platform/Calendars/CalendarSource.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// What a collection holds: events, reminders, or both.
enum class StoreEntity { events, reminders };

// Why the default collection is asked for: to file an item into it, which
// keeps the one chosen for later, or only to show which it is, which
// writes nothing.
enum class DefaultCollectionUse { fileInto, show };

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
    // The files of it that could not be read, each as its name, ": " and
    // why; filled where collections are listed for a person to see.
    QStringList unreadable {};

    [[nodiscard]] bool holds(StoreEntity entity) const { return entity == StoreEntity::events ? holdsEvents : holdsReminders; }

    friend bool operator==(const CalendarCollection&, const CalendarCollection&) = default;
};

} // namespace vantle
