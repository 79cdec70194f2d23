/*
 * Passes calendar, event and reminder calls on to a CalendarStore held by reference. The
 * asynchronous data calls take one path: the store's task goes into mapped(), which awaits it, and
 * a CalendarStoreError thrown there leaves as the ProviderError chosen by providerError(). The
 * access calls and the change subscription go to the store directly, outside that translation. No
 * result is kept between calls, so the store reference is the only state.
 */
#include "Providers/EventStoreBackend_p.h"

#include "CoreModels/ProviderError.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Calendars/CalendarStoreError.h"

#include <QObject>

#include <type_traits>

namespace vantle {

namespace {

// Authorization, not-found and read-only failures become fixed errors and drop the store's text,
// because the kind says enough. The invalid and io kinds keep the store's description, since the
// caller has nothing else to show.
ProviderError providerError(const CalendarStoreError& error)
{
    switch (error.kind()) {
    case CalendarStoreError::Kind::notAuthorized:
        return ProviderError::notAuthorized();
    case CalendarStoreError::Kind::notFound:
        return ProviderError::notFound();
    case CalendarStoreError::Kind::readOnly:
        return ProviderError::readOnlyCalendar();
    case CalendarStoreError::Kind::invalid:
        return ProviderError::invalidDraft(error.errorDescription());
    // Leaves the switch for the return below it, which also takes a kind that has no case here, so
    // the function returns a value on every path.
    case CalendarStoreError::Kind::io:
        break;
    }
    return ProviderError::underlying(error.errorDescription());
}

// Awaits a store call and rethrows its failure as a ProviderError.
template<class T> QCoro::Task<T> mapped(QCoro::Task<T> task)
{
    // A QCoro task keeps an exception from its body and rethrows it when awaited, so the co_await
    // itself has to be inside the try. Creating the task outside, as the callers do, loses
    // nothing.
    try {
        // The delete calls use T = void, for which a variable of type T would not compile. The
        // untaken branch is discarded at compile time, and the void case ends by running off the
        // end of the coroutine.
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            T result = co_await std::move(task);
            co_return result;
        }
    } catch (const CalendarStoreError& error) {
        // Becomes the failure of this task, so it reaches the caller at its own co_await.
        // Exceptions of other types are not caught and pass through unchanged.
        throw providerError(error);
    }
}

} // namespace

// The store is borrowed, not owned: it must outlive this object and each task started through it.
EventStoreBackend::EventStoreBackend(CalendarStore& store)
    : m_store(store)
{ }

CalendarStore& EventStoreBackend::sharedStore()
{
    // Static, so a caller can fetch the store before a backend exists and hand it to the
    // constructor.
    return CalendarStore::shared();
}

bool EventStoreBackend::isGranted(StoreEntity entity) const
{
    // Tests for one status only. A status that is neither granted nor denied makes both this and
    // isDenied() false, so one is not the negation of the other.
    return m_store.accessStatus(entity) == ConsentStatus::granted;
}

bool EventStoreBackend::isDenied(StoreEntity entity) const
{
    return m_store.accessStatus(entity) == ConsentStatus::denied;
}

QCoro::Task<bool> EventStoreBackend::requestAccess(StoreEntity entity)
{
    // Awaited without mapped(), so an exception from the store keeps its own type here. A refusal
    // reported as false is a normal result.
    const bool granted = co_await m_store.requestAccess(entity);
    co_return granted;
}

void EventStoreBackend::revokeAccess(StoreEntity entity)
{
    // A plain call, not a task: there is nothing to await, and the store has been told by the time
    // this returns.
    m_store.revokeAccess(entity);
}

void EventStoreBackend::onChanged(QObject* context, std::function<void()> handler)
{
    // The connection ends when the store or the context object is destroyed. Each call adds a
    // further connection, so registering the same handler twice runs it twice per notice.
    QObject::connect(&m_store, &CalendarStore::changed, context, std::move(handler));
}

QCoro::Task<QList<CalendarCollection>> EventStoreBackend::collections(StoreEntity entity)
{
    QList<CalendarCollection> found = co_await mapped(m_store.collections(entity));
    co_return found;
}

QCoro::Task<std::optional<CalendarCollection>> EventStoreBackend::collection(QString id, StoreEntity entity)
{
    // An empty optional is an answer and passes through as a value; only a thrown
    // CalendarStoreError is turned into a ProviderError.
    std::optional<CalendarCollection> found = co_await mapped(m_store.collection(std::move(id), entity));
    co_return found;
}

QCoro::Task<std::optional<QString>> EventStoreBackend::defaultCollectionId(StoreEntity entity)
{
    std::optional<QString> id = co_await mapped(m_store.defaultCollectionId(entity));
    co_return id;
}

QCoro::Task<CalendarCollection> EventStoreBackend::createCollection(
    QString title, StoreEntity entity, std::optional<QString> colorHex, std::optional<QString> sourceId)
{
    CalendarCollection made = co_await mapped(m_store.createCollection(std::move(title), entity, std::move(colorHex), std::move(sourceId)));
    co_return made;
}

QCoro::Task<CalendarCollection> EventStoreBackend::renameCollection(QString id, QString title)
{
    CalendarCollection renamed = co_await mapped(m_store.renameCollection(std::move(id), std::move(title)));
    co_return renamed;
}

QCoro::Task<void> EventStoreBackend::deleteCollection(QString id)
{
    co_await mapped(m_store.deleteCollection(std::move(id)));
}

QCoro::Task<QList<StoreEvent>> EventStoreBackend::events(QDateTime from, QDateTime to, std::optional<QSet<QString>> calendarIds)
{
    // An absent set of calendar ids and an empty set are different values, and both are handed on
    // as they came.
    QList<StoreEvent> result = co_await mapped(m_store.events(std::move(from), std::move(to), std::move(calendarIds)));
    co_return result;
}

QCoro::Task<std::optional<StoreEvent>> EventStoreBackend::event(StoreEventRef ref)
{
    std::optional<StoreEvent> result = co_await mapped(m_store.event(std::move(ref)));
    co_return result;
}

QCoro::Task<StoreEvent> EventStoreBackend::createEvent(StoreEventDraft draft)
{
    StoreEvent result = co_await mapped(m_store.createEvent(std::move(draft)));
    co_return result;
}

QCoro::Task<StoreEvent> EventStoreBackend::updateEvent(StoreEventRef ref, StoreEventDraft draft, StoreSpan span)
{
    // The reference and the draft are moved because the parameters are not used again; the span is
    // passed on unchanged.
    StoreEvent result = co_await mapped(m_store.updateEvent(std::move(ref), std::move(draft), span));
    co_return result;
}

QCoro::Task<void> EventStoreBackend::deleteEvent(StoreEventRef ref, StoreSpan span)
{
    co_await mapped(m_store.deleteEvent(std::move(ref), span));
}

QCoro::Task<QList<StoreReminder>> EventStoreBackend::reminders(StoreReminderQuery query)
{
    QList<StoreReminder> result = co_await mapped(m_store.reminders(std::move(query)));
    co_return result;
}

QCoro::Task<std::optional<StoreReminder>> EventStoreBackend::reminder(QString identifier)
{
    std::optional<StoreReminder> result = co_await mapped(m_store.reminder(std::move(identifier)));
    co_return result;
}

QCoro::Task<StoreReminder> EventStoreBackend::createReminder(StoreReminderDraft draft)
{
    StoreReminder result = co_await mapped(m_store.createReminder(std::move(draft)));
    co_return result;
}

QCoro::Task<StoreReminder> EventStoreBackend::updateReminder(QString identifier, StoreReminderDraft draft)
{
    StoreReminder result = co_await mapped(m_store.updateReminder(std::move(identifier), std::move(draft)));
    co_return result;
}

QCoro::Task<StoreReminder> EventStoreBackend::setCompleted(QString identifier, bool completed)
{
    StoreReminder result = co_await mapped(m_store.setCompleted(std::move(identifier), completed));
    co_return result;
}

QCoro::Task<void> EventStoreBackend::deleteReminder(QString identifier)
{
    co_await mapped(m_store.deleteReminder(std::move(identifier)));
}

} // namespace vantle
