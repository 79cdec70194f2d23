/*
 * Builds an editable draft from a reminder, shifts its dates together, and gives drafts their hash
 * and JSON form. When the due moves, the distance in calendar days is measured between the old and
 * new due and then applied to the start. The shifted start is checked against the new due before
 * either field is written.
 */
#include "CoreModels/ReminderDraft.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Hashing.h"
#include "CoreModels/Reminder.h"

namespace vantle {

ReminderDraft ReminderDraft::from(const Reminder& reminder)
{
    // Filled by position, so the order must follow the draft's members. The id, completion state
    // and timestamps are not carried over.
    return ReminderDraft { reminder.title, reminder.listID, reminder.notes, reminder.url, reminder.due, reminder.start, reminder.priority,
        reminder.recurrence, reminder.alarms, reminder.isFlagged, reminder.tags, reminder.parentID };
}

void ReminderDraft::moveDue(const std::optional<ReminderDue>& newDue, const CalendarHelper& calendar)
{
    if (!newDue) {
        due.reset();
        start.reset();
        return;
    }
    // Used by each early exit where no day offset can be worked out: the new due is taken and the
    // start stays untouched.
    const auto keepStart = [&] { due = newDue; };
    if (!due || !start)
        return keepStart();

    const auto oldReference = due->referenceDate(calendar);
    const auto newReference = newDue->referenceDate(calendar);
    if (!oldReference || !newReference)
        return keepStart();
    // Only the days count, never the due's time of day.
    const QDateTime oldDay = calendar.startOfDay(*oldReference);
    const QDateTime newDay = calendar.startOfDay(*newReference);
    // Counting between day starts keeps the hours out of it: a due going from 3 March 17:00 to 5
    // March 09:00 gives 2, though fewer than 48 hours lie between them. A start on 2 March 08:00
    // then goes to 4 March 08:00.
    const auto offset = calendar.daysBetween(oldDay, newDay);
    if (!offset)
        return keepStart();

    // Stays empty when the calendar cannot shift the start, and the start is then dropped at the
    // end.
    std::optional<ReminderDue> moved;
    if (const auto* instant = start->asDateTime()) {
        if (const auto shifted = calendar.addingDays(*offset, *instant))
            moved = ReminderDue::dateTime(*shifted);
    } else if (const auto first = start->asDate()->startDate(calendar)) {
        if (const auto shifted = calendar.addingDays(*offset, *first))
            moved = ReminderDue::date(LocalDate::from(*shifted, calendar));
    }

    // A timed start before a day-only due keeps only its day, and none at all on the due's own day.
    if (moved && moved->hasTime() && !newDue->hasTime()) {
        // Copied out because `moved` is reset or replaced below, which would end the value the
        // pointer refers to. With a new due of 5 March without a time, a start shifted to 4 March
        // 09:00 becomes the day 4 March, while one shifted to 5 March 09:00 goes.
        const QDateTime instant = *moved->asDateTime();
        if (calendar.isSameDay(instant, newDay))
            moved.reset();
        else
            moved = ReminderDue::date(LocalDate::from(instant, calendar));
    }

    // Both may share a day and still be out of order: with the due now at 09:00, a start shifted
    // to 10:00 that day is dropped. An equal moment is kept.
    if (moved) {
        const auto movedReference = moved->referenceDate(calendar);
        if (movedReference && *movedReference > *newReference)
            moved.reset();
    }

    due = newDue;
    start = std::move(moved);
}

size_t qHash(const ReminderDraft& value, size_t seed)
{
    return hashFields(seed, value.title, value.listID, value.notes, value.url, value.due, value.start, value.priority, value.recurrence,
        value.alarms, value.isFlagged, value.tags, value.parentID);
}

nlohmann::json toJson(const ReminderDraft& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding)
        .set("title", value.title)
        .setIfPresent("listID", value.listID)
        .setIfPresent("notes", value.notes)
        .setIfPresent("url", value.url)
        .setIfPresent("due", value.due)
        .setIfPresent("start", value.start)
        .set("priority", value.priority)
        .setIfPresent("recurrence", value.recurrence)
        .set("alarms", value.alarms)
        .set("isFlagged", value.isFlagged)
        .set("tags", value.tags)
        .setIfPresent("parentID", value.parentID)
        .take();
}

void fromJson(const nlohmann::json& json, ReminderDraft& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // Positional like the reminder's own decoding, but a missing "listID" is accepted here and
    // stays absent.
    value = ReminderDraft {
        reader.required<QString>("title"),
        reader.optional<QString>("listID"),
        reader.optional<QString>("notes"),
        reader.optional<QUrl>("url"),
        reader.optional<ReminderDue>("due"),
        reader.optional<ReminderDue>("start"),
        reader.required<ReminderPriority>("priority"),
        reader.optional<RecurrenceRule>("recurrence"),
        reader.required<QList<Alarm>>("alarms"),
        reader.optionalOr<bool>("isFlagged", false),
        reader.optionalOr<QStringList>("tags", {}),
        reader.optional<ReminderID>("parentID"),
    };
}

} // namespace vantle
