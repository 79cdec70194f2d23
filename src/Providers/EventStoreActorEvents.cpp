#include "Providers/EventStoreActor.h"

#include "CoreModels/ProviderError.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Providers/EventStoreActor_p.h"

#include <QHash>

#include <algorithm>

namespace vantle {

// Events

template<class Event> CalendarEvent EventStoreActor::mapOwnParts(Event&& e)
{
    // Each field is taken once: moved from an rvalue, copied from a constant.
    CalendarEvent event;
    event.id.calendarItemIdentifier = std::forward<Event>(e).identifier;
    if (e.isRecurring)
        event.id.occurrenceStart = std::forward<Event>(e).occurrenceDate;
    event.title = std::forward<Event>(e).title;
    event.calendarID = std::forward<Event>(e).calendarId;
    event.start = std::forward<Event>(e).start;
    event.end = std::forward<Event>(e).end;
    event.isAllDay = e.isAllDay;
    event.timeZoneIdentifier = std::forward<Event>(e).timeZoneId;
    event.location = std::forward<Event>(e).location;
    event.notes = std::forward<Event>(e).notes;
    event.isDetached = e.isDetached;
    event.availability = mapAvailability(e.availability);
    event.status = mapStatus(e.status);
    event.creationDate = std::forward<Event>(e).created;
    event.lastModifiedDate = std::forward<Event>(e).lastModified;
    return event;
}

QCoro::Task<QList<CalendarEvent>> EventStoreActor::events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs)
{
    QList<StoreEvent> found = co_await mapped(m_store.events(std::move(start), std::move(end), std::move(calendarIDs)));
    // The store hands out a list of its own unless it answers from one item's
    // kept occurrences, which it shares: an unshared list gives up each
    // occurrence's own fields instead of copying them.
    const bool owned = found.isDetached();
    QList<CalendarEvent> result;
    result.reserve(found.size());
    // The occurrences of one repeating item carry its rule, link, alarms and
    // people alike: those are mapped once, for the item's first occurrence,
    // and shared (implicitly) with every later one that has the same values.
    // The store gives all occurrences of an item one identifier string, so
    // its storage finds the item without hashing its text; two copies of one
    // identifier only miss a chance to share.
    QHash<const QChar*, qsizetype> firstOfItem;
    // Read through a constant view: a write access to the shared list would
    // copy it whole and drop this call's hold on the occurrences it reads.
    const QList<StoreEvent>& occurrences = found;
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        const StoreEvent& e = occurrences[i];
        std::optional<qsizetype> sibling;
        if (e.isRecurring) {
            const QChar* item = e.identifier.constData();
            const auto first = firstOfItem.constFind(item);
            if (first == firstOfItem.constEnd())
                firstOfItem.insert(item, result.size());
            else if (sharesItemParts(occurrences[*first], e))
                sibling = *first;
        }
        CalendarEvent event = owned ? mapOwnParts(std::move(found[i])) : mapOwnParts(e);
        if (sibling)
            takeItemParts(event, result[*sibling]);
        else
            mapItemParts(event, e);
        result << std::move(event);
    }
    // The store answers by start already; the order is only checked, so a
    // month of occurrences is not sorted a second time.
    const auto byStart = [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; };
    if (!std::is_sorted(result.cbegin(), result.cend(), byStart))
        std::stable_sort(result.begin(), result.end(), byStart);
    co_return result;
}

QCoro::Task<std::optional<CalendarEvent>> EventStoreActor::event(EventID id)
{
    const std::optional<StoreEvent> found = co_await mapped(m_store.event(refOf(id)));
    std::optional<CalendarEvent> result;
    if (found)
        result = mapEvent(*found);
    co_return result;
}

QCoro::Task<CalendarEvent> EventStoreActor::createEvent(EventDraft draft)
{
    const StoreEvent saved = co_await mapped(m_store.createEvent(storeDraft(draft)));
    co_return mapEvent(saved);
}

QCoro::Task<CalendarEvent> EventStoreActor::updateEvent(EventID id, EventDraft draft, EventSpan span)
{
    const StoreEventRef ref = refOf(id);
    const std::optional<StoreEvent> existing = co_await mapped(m_store.event(ref));
    if (!existing)
        throw ProviderError::notFound();
    const StoreEvent saved = co_await mapped(m_store.updateEvent(ref, storeDraftOver(*existing, draft), storeSpan(span)));
    co_return mapEvent(saved);
}

QCoro::Task<CalendarEvent> EventStoreActor::updateEventOver(EventID id, EventDraft draft, DraftRebase<EventDraft> rebase, EventSpan span)
{
    // Only the calendar of the first draft counts: where the store looks first.
    StoreEventRebase overStored = [rebase = std::move(rebase)](const StoreEvent& stored) {
        return storeDraftOver(stored, rebase(EventDraft::from(mapEvent(stored))));
    };
    const StoreEvent saved = co_await mapped(m_store.updateEvent(refOf(id), storeDraft(draft), storeSpan(span), std::move(overStored)));
    co_return mapEvent(saved);
}

StoreEventDraft EventStoreActor::storeDraftOver(const StoreEvent& existing, const EventDraft& draft)
{
    StoreEventDraft written = storeDraft(draft);
    // The event's own calendar is not looked up again.
    if (written.calendarId == existing.calendarId)
        written.calendarId.reset();
    // A repetition the edit left as it was is written back as stored: the
    // store then sees no change to it (an edit of one occurrence stays one),
    // and a rule the core model cannot hold survives. Any change writes the
    // rule the draft says; so does a change between all-day and timed,
    // whose end date takes the other form.
    if (existing.recurrence && draft.isAllDay == existing.isAllDay) {
        const RecurrenceRule current = mapRecurrence(*existing.recurrence);
        if (draft.recurrence == current) {
            written.keepRecurrence = true;
            written.recurrence = existing.recurrence;
        }
    }
    return written;
}

QCoro::Task<void> EventStoreActor::deleteEvent(EventID id, EventSpan span)
{
    co_await mapped(m_store.deleteEvent(refOf(id), storeSpan(span)));
}

QCoro::Task<CalendarEvent> EventStoreActor::restoreOccurrence(EventID id)
{
    const StoreEvent restored = co_await mapped(m_store.restoreOccurrence(refOf(id)));
    co_return mapEvent(restored);
}

QCoro::Task<CalendarEvent> EventStoreActor::revertOccurrence(EventID id)
{
    const StoreEvent reverted = co_await mapped(m_store.revertOccurrence(refOf(id)));
    co_return mapEvent(reverted);
}

QCoro::Task<CalendarEvent> EventStoreActor::rejoinSeries(EventID first, EventID second)
{
    const StoreEvent rejoined = co_await mapped(m_store.rejoinSeries(refOf(first), refOf(second)));
    co_return mapEvent(rejoined);
}

QCoro::Task<CalendarEvent> EventStoreActor::restoreDeletedEvent(EventID id)
{
    const StoreEvent restored = co_await mapped(m_store.restoreDeletedEvent(refOf(id)));
    co_return mapEvent(restored);
}

CalendarEvent EventStoreActor::mapEvent(const StoreEvent& e)
{
    CalendarEvent event = mapOwnParts(e);
    mapItemParts(event, e);
    return event;
}

void EventStoreActor::mapItemParts(CalendarEvent& event, const StoreEvent& e)
{
    event.url = urlOf(e.url);
    event.alarms = mapAlarms(e.alarms);
    event.recurrence = mapRule(e.recurrence);
    for (const StoreParticipant& attendee : e.attendees)
        event.attendees << mapParticipant(attendee);
    if (e.organizer)
        event.organizer = mapParticipant(*e.organizer);
}

void EventStoreActor::takeItemParts(CalendarEvent& event, const CalendarEvent& sibling)
{
    event.url = sibling.url;
    event.alarms = sibling.alarms;
    event.recurrence = sibling.recurrence;
    event.attendees = sibling.attendees;
    event.organizer = sibling.organizer;
}

bool EventStoreActor::sharesItemParts(const StoreEvent& a, const StoreEvent& b)
{
    return a.url == b.url && a.alarms == b.alarms && a.recurrence == b.recurrence && a.attendees == b.attendees
        && a.organizer == b.organizer;
}

} // namespace vantle
