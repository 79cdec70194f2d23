/*
 * Adapts the event store actor to the calendar provider interfaces. Reads and occurrence
 * operations are awaited and returned as they come, while creating and updating events first pass
 * through validate(), so a bad draft is refused before the actor is called. Failures of the actor
 * pass through untouched, apart from those of requestAccess(), which are rewrapped.
 */
#include "Providers/LiveCalendarProvider.h"

#include "CoreModels/ProviderError.h"
#include "CoreModels/TextRules.h"
#include "CoreModels/VantleError.h"
#include "Providers/EventStoreActor.h"

namespace vantle {

// The actor is borrowed and must outlive the provider and its running tasks.
LiveCalendarProvider::LiveCalendarProvider(EventStoreActor& store)
    : m_store(store)
{ }

QCoro::Task<ProviderAuthorization> LiveCalendarProvider::authorizationStatus()
{
    // The actor answers this at once, so the task is already finished when the caller receives it.
    co_return m_store.authorizationStatus(CalendarEntity::event);
}

QCoro::Task<bool> LiveCalendarProvider::requestAccess()
{
    bool granted = false;
    try {
        granted = co_await m_store.requestFullAccessToEvents();
    } catch (const VantleError& error) {
        // Reduces a VantleError to its description, so the caller has a ProviderError to handle. A
        // user's refusal is not an error and comes back as false.
        throw ProviderError::underlying(error.errorDescription());
    }
    co_return granted;
}

QCoro::Task<QList<CalendarSummary>> LiveCalendarProvider::calendars()
{
    QList<CalendarSummary> result = co_await m_store.calendarSummaries(CalendarEntity::event);
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> LiveCalendarProvider::contentStamp()
{
    std::optional<QByteArray> stamp = co_await m_store.contentStamp(CalendarEntity::event);
    co_return stamp;
}

QCoro::Task<std::optional<QString>> LiveCalendarProvider::defaultCalendarID()
{
    std::optional<QString> id = co_await m_store.defaultCalendarID();
    co_return id;
}

QCoro::Task<QList<CalendarEvent>> LiveCalendarProvider::events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs)
{
    QList<CalendarEvent> result = co_await m_store.events(std::move(start), std::move(end), std::move(calendarIDs));
    co_return result;
}

QCoro::Task<std::optional<CalendarEvent>> LiveCalendarProvider::event(EventID id)
{
    std::optional<CalendarEvent> result = co_await m_store.event(std::move(id));
    co_return result;
}

ChangeStream LiveCalendarProvider::changes()
{
    // The broadcaster subscribes at once and from any thread, so the actor's
    // stream is handed out directly: it ends with its consumer, and no change
    // between this call and a subscription can slip by.
    return m_store.changes();
}

void LiveCalendarProvider::validate(const EventDraft& draft)
{
    // Trimming is for the test only. A title of three spaces is refused, while one with a leading
    // space is passed on with that space.
    if (TextRules::trimmed(draft.title).isEmpty())
        throw ProviderError::invalidDraft(QStringLiteral("Title must not be empty"));
    // Equal times pass: 10:00 to 10:00 is accepted, 10:00 to 09:59 is refused. An all-day draft
    // skips the comparison altogether.
    if (!draft.isAllDay && draft.end < draft.start)
        throw ProviderError::invalidDraft(QStringLiteral("End must not be before start"));
}

QCoro::Task<CalendarEvent> LiveCalendarProvider::createEvent(EventDraft draft)
{
    // Runs before the draft is moved away. As this is a coroutine, the exception appears when the
    // caller awaits the task, not at the call.
    validate(draft);
    CalendarEvent saved = co_await m_store.createEvent(std::move(draft));
    co_return saved;
}

QCoro::Task<CalendarEvent> LiveCalendarProvider::updateEvent(EventID id, EventDraft draft, EventSpan span)
{
    validate(draft);
    CalendarEvent saved = co_await m_store.updateEvent(std::move(id), std::move(draft), span);
    co_return saved;
}

QCoro::Task<CalendarEvent> LiveCalendarProvider::updateEventOver(
    EventID id, EventDraft draft, DraftRebase<EventDraft> rebase, EventSpan span)
{
    // Checks the draft as the caller gave it, before the actor is involved; the merged draft needs
    // its own check below.
    validate(draft);
    // Wraps the caller's rebase so that its result is checked too. Two valid drafts can merge into
    // an invalid one: a stored start moved to 10:00 combined with an edited end of 09:00 fails
    // here, inside the actor's update, and the merged draft is not returned to it.
    DraftRebase<EventDraft> checked = [rebase = std::move(rebase)](const EventDraft& stored) {
        EventDraft merged = rebase(stored);
        validate(merged);
        return merged;
    };
    CalendarEvent saved = co_await m_store.updateEventOver(std::move(id), std::move(draft), std::move(checked), span);
    co_return saved;
}

QCoro::Task<void> LiveCalendarProvider::deleteEvent(EventID id, EventSpan span)
{
    // There is no draft to check, so the call goes straight on.
    co_await m_store.deleteEvent(std::move(id), span);
}

QCoro::Task<CalendarEvent> LiveCalendarProvider::restoreOccurrence(EventID id)
{
    CalendarEvent restored = co_await m_store.restoreOccurrence(std::move(id));
    co_return restored;
}

QCoro::Task<CalendarEvent> LiveCalendarProvider::revertOccurrence(EventID id)
{
    CalendarEvent reverted = co_await m_store.revertOccurrence(std::move(id));
    co_return reverted;
}

QCoro::Task<CalendarEvent> LiveCalendarProvider::rejoinSeries(EventID first, EventID second)
{
    CalendarEvent rejoined = co_await m_store.rejoinSeries(std::move(first), std::move(second));
    co_return rejoined;
}

QCoro::Task<CalendarEvent> LiveCalendarProvider::restoreDeletedEvent(EventID id)
{
    CalendarEvent restored = co_await m_store.restoreDeletedEvent(std::move(id));
    co_return restored;
}

QCoro::Task<CalendarSummary> LiveCalendarProvider::createCalendar(QString title)
{
    // The last two arguments are left empty, so their choice is up to the actor.
    CalendarSummary made = co_await m_store.createCalendar(std::move(title), CalendarEntity::event, std::nullopt, std::nullopt);
    co_return made;
}

} // namespace vantle
