#pragma once

#include "CoreModels/Alarm.h"
#include "CoreModels/EventAvailability.h"
#include "CoreModels/EventID.h"
#include "CoreModels/EventStatus.h"
#include "CoreModels/JsonCoding.h"
#include "CoreModels/Participant.h"
#include "CoreModels/RecurrenceRule.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vantle {

// One occurrence of a calendar event as the event store reports it. Lists and
// selections key events by `id`; equality compares every field (the id by its
// own rule, so the external identifier plays no part).
struct CalendarEvent {
    EventID id;
    QString title;
    QString calendarID;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<QString> timeZoneIdentifier;
    std::optional<QString> location;
    std::optional<QUrl> url;
    std::optional<QString> notes;
    QList<Alarm> alarms;
    std::optional<RecurrenceRule> recurrence;
    bool isDetached = false;
    EventAvailability availability = EventAvailability::busy;
    EventStatus status = EventStatus::none;
    QList<Participant> attendees;
    std::optional<Participant> organizer;
    std::optional<QDateTime> creationDate;
    std::optional<QDateTime> lastModifiedDate;

    // True exactly when a recurrence rule is present (a detached occurrence
    // without one is not recurring by this test).
    [[nodiscard]] bool isRecurring() const { return recurrence.has_value(); }

    friend bool operator==(const CalendarEvent&, const CalendarEvent&) = default;
};

[[nodiscard]] size_t qHash(const CalendarEvent& value, size_t seed = 0);

// Nineteen keys; absent optionals left out; no defaults when decoding.
[[nodiscard]] nlohmann::json toJson(const CalendarEvent& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, CalendarEvent& value, const JsonCoding& coding = {});

} // namespace vantle
