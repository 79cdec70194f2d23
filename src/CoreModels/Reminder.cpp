/*
 * Works out when a reminder forms a time span within one day, and gives reminders their hash and
 * JSON form. Hashing, writing and reading each walk the struct's fields in declaration order, so a
 * new field has to be added to each of them. Reading is the inverse of writing: both go by the
 * same key strings and pass the caller's coding on to the field values.
 */
#include "CoreModels/Reminder.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Hashing.h"

namespace vantle {

std::optional<Reminder::TimeSpan> Reminder::timeSpan(const CalendarHelper& calendar) const
{
    // Each test below needs the one before it: the pointers come from optionals that must be
    // filled, and are null when a side is a day without a time. The comparison is strict, so start
    // 10:00 with due 10:00 gives no span.
    if (!start || !due)
        return std::nullopt;
    const QDateTime* from = start->asDateTime();
    const QDateTime* to = due->asDateTime();
    if (!from || !to || !(*from < *to) || !calendar.isSameDay(*from, *to))
        return std::nullopt;
    return TimeSpan { *from, *to };
}

// Covers the same fields as the defaulted equality. Equal reminders must hash alike, so a field
// left out of equality must stay out here too; the ids already hash by calendar item identifier
// alone.
size_t qHash(const Reminder& value, size_t seed)
{
    return hashFields(seed, value.id, value.title, value.listID, value.notes, value.url, value.due, value.start, value.priority,
        value.isCompleted, value.completionDate, value.recurrence, value.alarms, value.creationDate, value.lastModifiedDate,
        value.isFlagged, value.tags, value.parentID);
}

nlohmann::json toJson(const Reminder& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("id", value.id)
        .set("title", value.title)
        .set("listID", value.listID)
        .setIfPresent("notes", value.notes)
        .setIfPresent("url", value.url)
        .setIfPresent("due", value.due)
        .setIfPresent("start", value.start)
        .set("priority", value.priority)
        .set("isCompleted", value.isCompleted)
        .setIfPresent("completionDate", value.completionDate)
        .setIfPresent("recurrence", value.recurrence)
        .set("alarms", value.alarms)
        .setIfPresent("creationDate", value.creationDate)
        .setIfPresent("lastModifiedDate", value.lastModifiedDate)
        .set("isFlagged", value.isFlagged)
        .set("tags", value.tags)
        .setIfPresent("parentID", value.parentID)
        .take();
}

void fromJson(const nlohmann::json& json, Reminder& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Values are matched to members by position, not by name. Swapping neighbours of one type,
    // such as due and start, would still compile and exchange their data. The finished object is
    // assigned in one step, so a read that throws leaves `value` as it was.
    value = Reminder {
        reader.required<ReminderID>("id"),
        reader.required<QString>("title"),
        reader.required<QString>("listID"),
        reader.optional<QString>("notes"),
        reader.optional<QUrl>("url"),
        reader.optional<ReminderDue>("due"),
        reader.optional<ReminderDue>("start"),
        reader.required<ReminderPriority>("priority"),
        reader.required<bool>("isCompleted"),
        reader.optional<QDateTime>("completionDate"),
        reader.optional<RecurrenceRule>("recurrence"),
        reader.required<QList<Alarm>>("alarms"),
        reader.optional<QDateTime>("creationDate"),
        reader.optional<QDateTime>("lastModifiedDate"),
        reader.optionalOr<bool>("isFlagged", false),
        reader.optionalOr<QStringList>("tags", {}),
        reader.optional<ReminderID>("parentID"),
    };
}

} // namespace vantle
