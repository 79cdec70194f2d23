#pragma once

#include "CoreModels/Alarm.h"
#include "CoreModels/EventAvailability.h"
#include "CoreModels/JsonCoding.h"
#include "CoreModels/RecurrenceRule.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vantle {

struct CalendarEvent;

// The fields of an event the user can edit, to create an event or change one.
// Nothing is checked here (the editor validates; the store reports refusals).
struct EventDraft {
    QString title;
    std::optional<QString> calendarID; // absent: none chosen (the store's default on create)
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<QString> timeZoneIdentifier;
    std::optional<QString> location;
    std::optional<QUrl> url;
    std::optional<QString> notes;
    QList<Alarm> alarms;
    std::optional<RecurrenceRule> recurrence;
    EventAvailability availability = EventAvailability::busy;

    // The draft of an existing event: its editable fields, with `calendarID`
    // always present; identity, status, people and dates are not carried over.
    [[nodiscard]] static EventDraft from(const CalendarEvent& event);

    friend bool operator==(const EventDraft&, const EventDraft&) = default;
};

[[nodiscard]] size_t qHash(const EventDraft& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const EventDraft& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, EventDraft& value, const JsonCoding& coding = {});

} // namespace vantle
