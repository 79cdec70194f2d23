#pragma once

#include "Platform/Calendars/StoreAlarm.h"
#include "Platform/Calendars/StoreParticipant.h"
#include "Platform/Calendars/StoreRecurrence.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

enum class StoreAvailability { notSupported, busy, free, tentative, unavailable };
enum class StoreEventStatus { none, confirmed, tentative, canceled };

// One occurrence of a VEVENT, as a query reports it. Instants are UTC to
// whole seconds. An all-day event starts at midnight of its first day and ends
// at 23:59:59 of its last day in the store's local zone.
struct StoreEvent {
    QString identifier; // the item's identifier, shared by all its occurrences
    QString calendarId;
    // The start the repetition gives this occurrence before any move; set for
    // every occurrence of a repeating item, none for a single event.
    std::optional<QDateTime> occurrenceDate;
    bool isRecurring = false;
    bool isDetached = false; // an occurrence moved or changed on its own
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<QString> timeZoneId; // IANA id, none for floating times
    std::optional<QString> location;
    std::optional<QString> url;
    std::optional<QString> notes;
    QList<StoreAlarm> alarms;
    std::optional<StoreRecurrence> recurrence;
    StoreAvailability availability = StoreAvailability::busy;
    StoreEventStatus status = StoreEventStatus::none;
    QList<StoreParticipant> attendees;
    std::optional<StoreParticipant> organizer;
    std::optional<QDateTime> created;
    std::optional<QDateTime> lastModified;

    friend bool operator==(const StoreEvent&, const StoreEvent&) = default;
};

} // namespace vantle
