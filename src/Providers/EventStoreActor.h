#pragma once

#include "CoreModels/CalendarEntity.h"
#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventID.h"
#include "CoreModels/EventSpan.h"
#include "CoreModels/Participant.h"
#include "CoreModels/ProviderAuthorization.h"
#include "CoreModels/RecurrenceRule.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderDue.h"
#include "CoreModels/ReminderID.h"
#include "CoreModels/ReminderQuery.h"
#include "Platform/Calendars/CalendarCollection.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/DraftRebase.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace vantle {

class CalendarStore;
struct CalendarCollection;
struct StoreAlarm;
struct StoreDateComponents;
struct StoreEvent;
struct StoreEventDraft;
struct StoreParticipant;
struct StoreRecurrence;
struct StoreReminder;
struct StoreReminderDraft;
struct StoreReminderQuery;
struct Alarm;

// The one gateway to the event store: access state, the change stream, and
// calendars, reminder lists, events and reminders mapped to the core values.
// Nothing is cached here; every read goes to the store. Store failures come
// out as ProviderError.
//
// Access: the store's consent decides; `grantedThisLaunch` remembers grants
// of this run per entity (a grant counts as full access at once; a refusal or
// revocation forgets it) and is never persisted. Changes: each store-changed
// notice becomes one signal on every stream, followed by a 0.2 s pause before
// the next notice is passed on (notices are queued, never merged); an access
// change signals every stream at once, unpaced. The actor lives on the thread
// that made it, which must run an event loop.
class EventStoreActor : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kChangePause { 200 };
    // How far from an occurrence's original start a find looks.
    static constexpr qint64 kFindWindowSeconds = 7776000;

    // `localZone` is the user's zone, used for reminder due times.
    explicit EventStoreActor(CalendarStore& store, QTimeZone localZone = QTimeZone::systemTimeZone(), QObject* parent = nullptr);
    ~EventStoreActor() override;

    // Over CalendarStore::shared(); made on first use and kept for the process.
    static EventStoreActor& shared();

    [[nodiscard]] CalendarStore& store() const;

    // Any thread; never waits for the store.
    [[nodiscard]] ProviderAuthorization authorizationStatus(CalendarEntity entity) const;
    QCoro::Task<bool> requestFullAccessToEvents();
    QCoro::Task<bool> requestFullAccessToReminders();
    void accessRevoked(CalendarEntity entity);

    // A new, independent stream; returns at once.
    [[nodiscard]] ChangeStream changes();
    [[nodiscard]] int subscriberCount() const { return m_broadcaster.subscriberCount(); }

    QCoro::Task<QList<CalendarSummary>> calendarSummaries(CalendarEntity entity);
    // The store's digest of the entity's files (CalendarStore::contentStamp)
    // with the zone due times are read in. May fail.
    QCoro::Task<std::optional<QByteArray>> contentStamp(CalendarEntity entity);
    QCoro::Task<std::optional<QString>> defaultCalendarID();
    QCoro::Task<std::optional<QString>> defaultListID(DefaultCollectionUse use = DefaultCollectionUse::fileInto);
    QCoro::Task<CalendarSummary> createCalendar(
        QString title, CalendarEntity entity, std::optional<QString> colorHex, std::optional<QString> sourceID);
    // None when no calendar has the identifier or it does not hold the entity.
    QCoro::Task<std::optional<CalendarSummary>> calendarSummary(QString id, CalendarEntity entity);
    QCoro::Task<CalendarSummary> renameCalendar(QString id, QString title);
    QCoro::Task<void> deleteCalendar(QString id);

    // Occurrences overlapping the interval, by start (equal starts keep the
    // store's order).
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs);
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id);
    using QObject::event; // not hidden by the lookup above
    QCoro::Task<CalendarEvent> createEvent(EventDraft draft);
    QCoro::Task<CalendarEvent> updateEvent(EventID id, EventDraft draft, EventSpan span);
    // The store lays the edit over the occurrence as its file holds it when
    // it writes: `rebase` runs on the store's queue, again if another
    // program saved the file between the store's read and its write.
    QCoro::Task<CalendarEvent> updateEventOver(EventID id, EventDraft draft, DraftRebase<EventDraft> rebase, EventSpan span);
    QCoro::Task<void> deleteEvent(EventID id, EventSpan span);
    QCoro::Task<CalendarEvent> restoreOccurrence(EventID id);
    QCoro::Task<CalendarEvent> revertOccurrence(EventID id);
    QCoro::Task<CalendarEvent> rejoinSeries(EventID first, EventID second);
    QCoro::Task<CalendarEvent> restoreDeletedEvent(EventID id);

    QCoro::Task<QList<Reminder>> fetchReminders(ReminderQuery query);
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id);
    QCoro::Task<Reminder> createReminder(ReminderDraft draft);
    QCoro::Task<Reminder> updateReminder(ReminderID id, ReminderDraft draft);
    QCoro::Task<Reminder> updateReminderOver(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase);
    QCoro::Task<Reminder> setCompleted(ReminderID id, bool completed);
    QCoro::Task<void> deleteReminder(ReminderID id);
    QCoro::Task<Reminder> restoreDeletedReminder(ReminderID id);
    // A deleted calendar or reminder list, under its own identifier.
    QCoro::Task<CalendarSummary> restoreDeletedCalendar(QString id);

    // The mapping, pure and exposed for tests.
    [[nodiscard]] static CalendarSummary mapCalendar(const CalendarCollection& collection, CalendarEntity entity);
    // "#RRGGBB" upper case; "#000000" for no colour.
    [[nodiscard]] static QString colorText(const std::optional<QString>& colorHex);
    // The stores' one colour rule (normalizedColorHex); none for anything else.
    [[nodiscard]] static std::optional<QString> parsedColor(const QString& text);
    [[nodiscard]] static CalendarEvent mapEvent(const StoreEvent& event);
    [[nodiscard]] static bool sharesItemParts(const StoreEvent& a, const StoreEvent& b);
    [[nodiscard]] static Participant mapParticipant(const StoreParticipant& participant);
    [[nodiscard]] static Alarm mapAlarm(const StoreAlarm& alarm);
    [[nodiscard]] static StoreAlarm mapAlarm(const Alarm& alarm);
    [[nodiscard]] static RecurrenceRule mapRecurrence(const StoreRecurrence& rule);
    [[nodiscard]] static StoreRecurrence mapRecurrence(const RecurrenceRule& rule);
    [[nodiscard]] static Reminder mapReminder(const StoreReminder& reminder, const QTimeZone& zone);
    [[nodiscard]] static std::optional<ReminderDue> mapDue(const StoreDateComponents& components, const QTimeZone& zone);
    [[nodiscard]] static StoreDateComponents mapDue(const ReminderDue& due, const QTimeZone& zone);
    [[nodiscard]] static StoreReminderQuery mapQuery(const ReminderQuery& query);

    // Forgets this run's grants, for tests that share one process.
    static void resetGrantedThisLaunch();

private:
    QCoro::Task<bool> requestFullAccess(CalendarEntity entity);
    void accessChanged(CalendarEntity entity, bool granted);
    void storeChanged();
    void pauseEnded();
    // The draft the store writes over the item as it holds it: the stored
    // calendar and an unchanged repetition kept as they are.
    [[nodiscard]] static StoreEventDraft storeDraftOver(const StoreEvent& existing, const EventDraft& draft);
    static void keepStoredRecurrence(StoreReminderDraft& written, const ReminderDraft& draft, const StoreReminder& existing);
    // The fields each occurrence has of its own, the rest left empty: moved
    // out of an rvalue, copied from a constant.
    template<class Event> [[nodiscard]] static CalendarEvent mapOwnParts(Event&& event);
    // The parts every occurrence of an item shares: link, alarms, rule, people.
    static void mapItemParts(CalendarEvent& event, const StoreEvent& e);
    // From an occurrence of the same item whose parts are equal (see
    // sharesItemParts): shared instead of mapped again.
    static void takeItemParts(CalendarEvent& event, const CalendarEvent& sibling);

    CalendarStore& m_store;
    QTimeZone m_zone;
    ChangeBroadcaster m_broadcaster;
    QTimer m_pause;
    // The access each entity was last announced with (see accessChanged).
    QHash<CalendarEntity, bool> m_knownAccess;
    int m_queuedNotices = 0;
};

} // namespace vantle
