/*
 * Measures how many whole days lie between the reminder's due day and the target day, then builds
 * a draft with the due and the absolute alarms moved by that distance.
 */
#include "FeatureUI/Reminders/ReminderRescheduling.h"

#include "CoreModels/CalendarHelper.h"

namespace vantle {

std::optional<ReminderDraft> ReminderRescheduling::draft(const Reminder& reminder, const QDateTime& day, const CalendarHelper& calendar)
{
    if (!reminder.due)
        return std::nullopt;
    const QDateTime target = calendar.startOfDay(day);

    std::optional<QDateTime> source;
    if (const auto* instant = reminder.due->asDateTime())
        source = calendar.startOfDay(*instant);
    else
        source = reminder.due->asDate()->startDate(calendar);
    if (!source)
        return std::nullopt;

    // Both ends are starts of day, so the time of day does not count: a due at 23:00 on Monday
    // moved to Tuesday gives 1.
    const auto offset = calendar.daysBetween(*source, target);
    if (!offset || *offset == 0)
        return std::nullopt;

    ReminderDraft result = ReminderDraft::from(reminder);
    if (const auto* instant = reminder.due->asDateTime()) {
        const auto moved = calendar.addingDays(*offset, *instant);
        if (!moved)
            return std::nullopt;
        result.moveDue(ReminderDue::dateTime(*moved), calendar);
    } else {
        result.moveDue(ReminderDue::date(LocalDate::from(target, calendar)), calendar);
    }

    QList<Alarm> alarms;
    alarms.reserve(reminder.alarms.size());
    for (const Alarm& alarm : reminder.alarms) {
        if (const auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value)) {
            // An alarm whose date cannot be shifted falls through and is kept unchanged, so the
            // list keeps its length and order.
            if (const auto shifted = calendar.addingDays(*offset, absolute->date)) {
                alarms.append(Alarm::absolute(*shifted));
                continue;
            }
        }
        alarms.append(alarm);
    }
    result.alarms = std::move(alarms);
    return result;
}

} // namespace vantle
