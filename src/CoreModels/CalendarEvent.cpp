#include "CoreModels/CalendarEvent.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const CalendarEvent& value, size_t seed)
{
    return hashFields(seed, value.id, value.title, value.calendarID, value.start, value.end, value.isAllDay, value.timeZoneIdentifier,
        value.location, value.url, value.notes, value.alarms, value.recurrence, value.isDetached, value.availability, value.status,
        value.attendees, value.organizer, value.creationDate, value.lastModifiedDate);
}

nlohmann::json toJson(const CalendarEvent& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("id", value.id)
        .set("title", value.title)
        .set("calendarID", value.calendarID)
        .set("start", value.start)
        .set("end", value.end)
        .set("isAllDay", value.isAllDay)
        .setIfPresent("timeZoneIdentifier", value.timeZoneIdentifier)
        .setIfPresent("location", value.location)
        .setIfPresent("url", value.url)
        .setIfPresent("notes", value.notes)
        .set("alarms", value.alarms)
        .setIfPresent("recurrence", value.recurrence)
        .set("isDetached", value.isDetached)
        .set("availability", value.availability)
        .set("status", value.status)
        .set("attendees", value.attendees)
        .setIfPresent("organizer", value.organizer)
        .setIfPresent("creationDate", value.creationDate)
        .setIfPresent("lastModifiedDate", value.lastModifiedDate)
        .take();
}

void fromJson(const nlohmann::json& json, CalendarEvent& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    value = CalendarEvent {
        reader.required<EventID>("id"),
        reader.required<QString>("title"),
        reader.required<QString>("calendarID"),
        reader.required<QDateTime>("start"),
        reader.required<QDateTime>("end"),
        reader.required<bool>("isAllDay"),
        reader.optional<QString>("timeZoneIdentifier"),
        reader.optional<QString>("location"),
        reader.optional<QUrl>("url"),
        reader.optional<QString>("notes"),
        reader.required<QList<Alarm>>("alarms"),
        reader.optional<RecurrenceRule>("recurrence"),
        reader.required<bool>("isDetached"),
        reader.required<EventAvailability>("availability"),
        reader.required<EventStatus>("status"),
        reader.required<QList<Participant>>("attendees"),
        reader.optional<Participant>("organizer"),
        reader.optional<QDateTime>("creationDate"),
        reader.optional<QDateTime>("lastModifiedDate"),
    };
}

} // namespace vantle
