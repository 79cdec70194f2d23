/*
 * Declares the forwarding layer between the provider code and the calendar store, grouped into
 * access, collections, events and reminders. Operations that may wait return QCoro tasks, while
 * status checks, revoking and subscribing are plain calls. Arguments of the tasks are taken by
 * value, so the coroutine owns them while it is suspended and the caller's variables may go away.
 */
#pragma once

#include "Platform/Calendars/CalendarCollection.h"
#include "Platform/Calendars/StoreEvent.h"
#include "Platform/Calendars/StoreEventDraft.h"
#include "Platform/Calendars/StoreReminder.h"
#include "Platform/Calendars/StoreReminderDraft.h"
#include "Platform/Calendars/StoreReminderQuery.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class QObject;

namespace vantle {

// A forward declaration is enough, since the store appears here only as a reference.
class CalendarStore;

// The actor's only contact with the store: every call forwarded, every store
// failure turned into the ProviderError the callers expect (not authorized,
// not found, read-only calendar, invalid draft with the store's sentence, or
// underlying with it).
class EventStoreBackend
{
public:
    // Keeps a reference to the store, which must therefore live longer than the backend.
    explicit EventStoreBackend(CalendarStore& store);

    static CalendarStore& sharedStore();

    // Const applies to the backend, not to the store: the returned reference allows changes.
    [[nodiscard]] CalendarStore& store() const { return m_store; }

    [[nodiscard]] bool isGranted(StoreEntity entity) const;
    [[nodiscard]] bool isDenied(StoreEntity entity) const;
    QCoro::Task<bool> requestAccess(StoreEntity entity);
    void revokeAccess(StoreEntity entity);
    // Runs `handler` on `context`'s thread after each store-changed notice.
    void onChanged(QObject* context, std::function<void()> handler);

    QCoro::Task<QList<CalendarCollection>> collections(StoreEntity entity);
    // Absence can be reported in two ways: an empty optional as the result, or a thrown
    // ProviderError when the store itself fails.
    QCoro::Task<std::optional<CalendarCollection>> collection(QString id, StoreEntity entity);
    QCoro::Task<std::optional<QString>> defaultCollectionId(StoreEntity entity);
    QCoro::Task<CalendarCollection> createCollection(
        QString title, StoreEntity entity, std::optional<QString> colorHex, std::optional<QString> sourceId);
    QCoro::Task<CalendarCollection> renameCollection(QString id, QString title);
    QCoro::Task<void> deleteCollection(QString id);

    QCoro::Task<QList<StoreEvent>> events(QDateTime from, QDateTime to, std::optional<QSet<QString>> calendarIds);
    QCoro::Task<std::optional<StoreEvent>> event(StoreEventRef ref);
    QCoro::Task<StoreEvent> createEvent(StoreEventDraft draft);
    QCoro::Task<StoreEvent> updateEvent(StoreEventRef ref, StoreEventDraft draft, StoreSpan span);
    QCoro::Task<void> deleteEvent(StoreEventRef ref, StoreSpan span);

    QCoro::Task<QList<StoreReminder>> reminders(StoreReminderQuery query);
    QCoro::Task<std::optional<StoreReminder>> reminder(QString identifier);
    QCoro::Task<StoreReminder> createReminder(StoreReminderDraft draft);
    QCoro::Task<StoreReminder> updateReminder(QString identifier, StoreReminderDraft draft);
    QCoro::Task<StoreReminder> setCompleted(QString identifier, bool completed);
    QCoro::Task<void> deleteReminder(QString identifier);

private:
    // Not owned. Being a reference, it cannot be pointed at another store later, and a copied
    // backend would share this one.
    CalendarStore& m_store;
};

} // namespace vantle
