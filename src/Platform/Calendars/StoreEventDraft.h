#pragma once

#include "Platform/Calendars/StoreAlarm.h"
#include "Platform/Calendars/StoreEvent.h"
#include "Platform/Calendars/StoreRecurrence.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vantle {

// Which occurrences an edit or removal of a repeating event reaches.
enum class StoreSpan { thisEvent, futureEvents };

// Names one occurrence: the item, and for a repeating item the occurrence's
// original start (its occurrence date) or its current start.
struct StoreEventRef {
    QString identifier;
    std::optional<QDateTime> occurrenceStart;

    friend bool operator==(const StoreEventRef&, const StoreEventRef&) = default;
};

// The fields a save writes. Every property the draft does not own survives.
struct StoreEventDraft {
    std::optional<QString> calendarId; // none: the current calendar, or the default one for a new event
    QString title;
    QDateTime start;
    QDateTime end; // for all-day events 23:59:59 of the last day (midnight after it is accepted too)
    bool isAllDay = false;
    std::optional<QString> timeZoneId;
    std::optional<QString> location;
    std::optional<QString> url;
    std::optional<QString> notes;
    QList<StoreAlarm> alarms;
    StoreAvailability availability = StoreAvailability::busy;
    std::optional<StoreRecurrence> recurrence;
    // Leave the stored recurrence exactly as it is (used when it cannot be
    // represented and the caller did not change it).
    bool keepRecurrence = false;

    friend bool operator==(const StoreEventDraft&, const StoreEventDraft&) = default;
};

// Makes the draft to write from the occurrence as its file holds it at the
// moment of writing, or throws to refuse the edit. Called on the store's
// queue, once per read of the file: again when another program saved the
// file between the read and the save.
using StoreEventRebase = std::function<StoreEventDraft(const StoreEvent& stored)>;

} // namespace vantle
