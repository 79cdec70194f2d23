/*
 * Copies an event's editable fields into a draft, and hashes, writes and reads drafts. The copy
 * and the JSON reader fill the struct by position, so their order must follow its declaration. A
 * new member has to be added to all four functions: a missing last initializer still compiles and
 * leaves the default.
 */
#include "CoreModels/EventDraft.h"

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/Hashing.h"

namespace vantle {

EventDraft EventDraft::from(const CalendarEvent& event)
{
    // Neighbours of one type, such as start and end, would swap here without a compile error.
    return EventDraft { event.title, event.calendarID, event.start, event.end, event.isAllDay, event.timeZoneIdentifier, event.location,
        event.url, event.notes, event.alarms, event.recurrence, event.availability };
}

size_t qHash(const EventDraft& value, size_t seed)
{
    return hashFields(seed, value.title, value.calendarID, value.start, value.end, value.isAllDay, value.timeZoneIdentifier, value.location,
        value.url, value.notes, value.alarms, value.recurrence, value.availability);
}

nlohmann::json toJson(const EventDraft& value, const JsonCoding& coding)
{
    // The key names must stay the same as those fromJson() asks for.
    return JsonObjectWriter(coding)
        .set("title", value.title)
        .setIfPresent("calendarID", value.calendarID)
        .set("start", value.start)
        .set("end", value.end)
        .set("isAllDay", value.isAllDay)
        .setIfPresent("timeZoneIdentifier", value.timeZoneIdentifier)
        .setIfPresent("location", value.location)
        .setIfPresent("url", value.url)
        .setIfPresent("notes", value.notes)
        .set("alarms", value.alarms)
        .setIfPresent("recurrence", value.recurrence)
        .set("availability", value.availability)
        .take();
}

void fromJson(const nlohmann::json& json, EventDraft& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The braces run the reads from top to bottom, so of several bad fields the first one listed
    // is met first. The assignment comes last: if a read throws, the old value is untouched.
    value = EventDraft {
        reader.required<QString>("title"),
        reader.optional<QString>("calendarID"),
        reader.required<QDateTime>("start"),
        reader.required<QDateTime>("end"),
        reader.required<bool>("isAllDay"),
        reader.optional<QString>("timeZoneIdentifier"),
        reader.optional<QString>("location"),
        reader.optional<QUrl>("url"),
        reader.optional<QString>("notes"),
        reader.required<QList<Alarm>>("alarms"),
        reader.optional<RecurrenceRule>("recurrence"),
        reader.required<EventAvailability>("availability"),
    };
}

} // namespace vantle
