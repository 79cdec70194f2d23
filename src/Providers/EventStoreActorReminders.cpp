/*
 * Carries reminder calls to the store and turns each stored reminder that comes back into a core
 * Reminder. Every store call is awaited through mapped, so a store failure reaches the caller as a
 * ProviderError. Drafts and answers are converted with the same m_zone, which keeps due and start
 * times consistent in both directions. Both update methods put an unchanged stored repetition back
 * before writing: one reads the reminder first, the other hands the store a callback that works on
 * the stored reminder.
 */
#include "Providers/EventStoreActor.h"

#include "CoreModels/ReminderPriority.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Providers/EventStoreActor_p.h"

namespace vantle {

// Reminders

QCoro::Task<QList<Reminder>> EventStoreActor::fetchReminders(ReminderQuery query)
{
    const QList<StoreReminder> found = co_await mapped(m_store.reminders(mapQuery(query)));
    QList<Reminder> result;
    result.reserve(found.size());
    for (const StoreReminder& r : found)
        result << mapReminder(r, m_zone);
    co_return result;
}

// An empty answer from the store is passed on as an empty optional, not thrown as not found.
QCoro::Task<std::optional<Reminder>> EventStoreActor::reminder(ReminderID id)
{
    const std::optional<StoreReminder> found = co_await mapped(m_store.reminder(id.calendarItemIdentifier));
    std::optional<Reminder> result;
    if (found)
        result = mapReminder(*found, m_zone);
    co_return result;
}

// The result is mapped from what the store saved, not from the draft, so it shows values as they
// were written, such as a due time cut to whole seconds.
QCoro::Task<Reminder> EventStoreActor::createReminder(ReminderDraft draft)
{
    const StoreReminder saved = co_await mapped(m_store.createReminder(storeDraft(draft, m_zone)));
    co_return mapReminder(saved, m_zone);
}

QCoro::Task<Reminder> EventStoreActor::updateReminder(ReminderID id, ReminderDraft draft)
{
    StoreReminderDraft written = storeDraft(draft, m_zone);
    // As for events: a repetition the edit left as it was goes back as
    // stored, so the parts the core model cannot hold (a "last Friday"
    // monthly rule) survive a rename.
    if (draft.recurrence) {
        // The extra read is made only for a draft that repeats, as there is no rule to keep
        // otherwise. If nothing is found, the draft goes on as it is and the update call settles
        // the outcome.
        const std::optional<StoreReminder> existing = co_await mapped(m_store.reminder(id.calendarItemIdentifier));
        if (existing)
            keepStoredRecurrence(written, draft, *existing);
    }
    const StoreReminder saved = co_await mapped(m_store.updateReminder(id.calendarItemIdentifier, std::move(written)));
    co_return mapReminder(saved, m_zone);
}

QCoro::Task<Reminder> EventStoreActor::updateReminderOver(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase)
{
    // The callback owns its rebase function and its copy of the zone and does not capture this, so
    // it does not depend on this coroutine's parameters or on the actor.
    StoreReminderRebase overStored = [rebase = std::move(rebase), zone = m_zone](const StoreReminder& stored) {
        const ReminderDraft merged = rebase(ReminderDraft::from(mapReminder(stored, zone)));
        StoreReminderDraft written = storeDraft(merged, zone);
        // The comparison uses the merged draft and the same stored reminder it was rebased on, so
        // a rule the merge left alone is written back whole.
        keepStoredRecurrence(written, merged, stored);
        return written;
    };
    const StoreReminder saved
        = co_await mapped(m_store.updateReminder(id.calendarItemIdentifier, storeDraft(draft, m_zone), std::move(overStored)));
    co_return mapReminder(saved, m_zone);
}

// Both rules are compared in core form, as the draft never saw the stored one. If a flagged
// monthly rule of interval 1 comes back unchanged, the full stored rule replaces the reduced one;
// if the interval is now 2, the draft's rule stands. With either rule absent, nothing is changed.
void EventStoreActor::keepStoredRecurrence(StoreReminderDraft& written, const ReminderDraft& draft, const StoreReminder& existing)
{
    if (draft.recurrence && existing.recurrence && mapRecurrence(*existing.recurrence) == *draft.recurrence)
        written.recurrence = existing.recurrence;
}

QCoro::Task<Reminder> EventStoreActor::setCompleted(ReminderID id, bool completed)
{
    const StoreReminder saved = co_await mapped(m_store.setCompleted(id.calendarItemIdentifier, completed));
    co_return mapReminder(saved, m_zone);
}

QCoro::Task<void> EventStoreActor::deleteReminder(ReminderID id)
{
    co_await mapped(m_store.deleteReminder(id.calendarItemIdentifier));
}

QCoro::Task<Reminder> EventStoreActor::restoreDeletedReminder(ReminderID id)
{
    const StoreReminder restored = co_await mapped(m_store.restoreDeletedReminder(id.calendarItemIdentifier));
    co_return mapReminder(restored, m_zone);
}

Reminder EventStoreActor::mapReminder(const StoreReminder& r, const QTimeZone& zone)
{
    Reminder reminder;
    reminder.id = ReminderID { r.identifier, std::nullopt };
    reminder.title = r.title;
    reminder.listID = r.listId;
    reminder.notes = r.notes;
    reminder.url = urlOf(r.url);
    if (r.due)
        reminder.due = mapDue(*r.due, zone);
    if (r.start)
        reminder.start = mapDue(*r.start, zone);
    reminder.priority = reminderPriorityFromEventKit(r.priority);
    reminder.isCompleted = r.isCompleted;
    reminder.completionDate = r.completionDate;
    reminder.recurrence = mapRule(r.recurrence);
    reminder.alarms = mapAlarms(r.alarms);
    reminder.creationDate = r.created;
    reminder.lastModifiedDate = r.lastModified;
    // Flag, tags and parent are the reminders provider's to add.
    reminder.isFlagged = false;
    reminder.tags.clear();
    reminder.parentID.reset();
    return reminder;
}

// A date without a time stays a plain calendar day and is not shifted by any zone. An invalid
// date, or a date and time that give no valid moment, yields no due value.
std::optional<ReminderDue> EventStoreActor::mapDue(const StoreDateComponents& components, const QTimeZone& zone)
{
    if (!components.date.isValid())
        return std::nullopt;
    if (!components.time)
        return ReminderDue::date(LocalDate { components.date.year(), components.date.month(), components.date.day() });
    // A stored exact moment takes precedence over the wall clock fields and the given zone.
    if (components.instant)
        return ReminderDue::dateTime(components.instant->toUTC());
    // Without one, the fields are read as local time in the zone: 09:00 in a zone two hours ahead
    // of UTC becomes 07:00 UTC.
    const QDateTime local(components.date, *components.time, zone);
    if (!local.isValid())
        return std::nullopt;
    return ReminderDue::dateTime(local.toUTC());
}

StoreDateComponents EventStoreActor::mapDue(const ReminderDue& due, const QTimeZone& zone)
{
    if (const LocalDate* day = due.asDate())
        return StoreDateComponents { QDate(int(day->year), int(day->month), int(day->day)), std::nullopt, std::nullopt };
    // A due value that is not a day must hold a moment, which is dereferenced unchecked. The
    // conversion can change the day: 23:30 UTC is 01:30 on the next day two hours ahead.
    const QDateTime local = due.asDateTime()->toTimeZone(zone);
    const QTime time = local.time();
    // Rebuilding the time drops milliseconds, so 09:00:30.750 is stored as 09:00:30. The exact
    // moment is left unset, so reading it back goes through the zone.
    return StoreDateComponents { local.date(), QTime(time.hour(), time.minute(), time.second()), std::nullopt };
}

// The list filter applies to every kind of query, while a date range is filled in only for
// incomplete and completed ones.
StoreReminderQuery EventStoreActor::mapQuery(const ReminderQuery& query)
{
    StoreReminderQuery result;
    result.listIds = query.listIDs();
    if (const auto* incomplete = std::get_if<ReminderQuery::Incomplete>(&query.value)) {
        result.kind = StoreReminderQuery::Kind::incomplete;
        result.from = incomplete->dueFrom;
        result.to = incomplete->dueTo;
    } else if (const auto* completed = std::get_if<ReminderQuery::Completed>(&query.value)) {
        result.kind = StoreReminderQuery::Kind::completed;
        result.from = completed->from;
        result.to = completed->to;
    } else {
        result.kind = StoreReminderQuery::Kind::all;
    }
    return result;
}

} // namespace vantle
