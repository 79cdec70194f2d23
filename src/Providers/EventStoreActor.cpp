/*
 * Fronts a CalendarStore: it answers access questions, relays changes and maps the store's
 * collections to CalendarSummary values. Callers speak in CalendarEntity, which kindOf()
 * translates for the store. Access answers from requests, revocations and the store's own signal
 * meet in accessChanged(), which updates the process-wide set of grants and signals the streams
 * unless the answer is a repeat. Ordinary store notices take a separate path through a timer that
 * spaces them out.
 */
#include "Providers/EventStoreActor.h"

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/ColorHex.h"
#include "Providers/EventStoreActor_p.h"

#include <mutex>

namespace vantle {

namespace {

// Guards the set below, which authorizationStatus() may read from any thread.
std::mutex gGrantedMutex;
// Holds grants only, so a missing kind may mean refused, revoked or never asked. It is shared by
// all instances in the process.
QSet<StoreEntity> gGrantedThisLaunch;

StoreEntity kindOf(CalendarEntity entity)
{
    return entity == CalendarEntity::event ? StoreEntity::events : StoreEntity::reminders;
}

} // namespace

// The store is kept by reference and must outlive the actor. The zone is fixed at construction.
EventStoreActor::EventStoreActor(CalendarStore& store, QTimeZone localZone, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_zone(std::move(localZone))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kChangePause);
    connect(&m_pause, &QTimer::timeout, this, &EventStoreActor::pauseEnded);
    connect(&m_store, &CalendarStore::changed, this, [this] { storeChanged(); });
    // A decision recorded elsewhere (the tour asks the consent store itself)
    // reaches every follower as one made here would.
    connect(&m_store, &CalendarStore::accessChanged, this, [this](StoreEntity kind) {
        // The signal names only the kind, so the outcome is read back from the store; anything but
        // granted counts as no access.
        accessChanged(kind == StoreEntity::events ? CalendarEntity::event : CalendarEntity::reminder,
            m_store.accessStatus(kind) == ConsentStatus::granted);
    });
}

EventStoreActor::~EventStoreActor() = default;

EventStoreActor& EventStoreActor::shared()
{
    // The system zone is taken once, at the first call, and that call's thread becomes the
    // actor's. The object is never deleted, so no destructor runs at process exit.
    static EventStoreActor* instance = new EventStoreActor(CalendarStore::shared());
    return *instance;
}

CalendarStore& EventStoreActor::store() const
{
    return m_store;
}

// The store's recorded grant is enough by itself. Otherwise a grant remembered from this run
// overrides the mapped status, so a kind still notDetermined in the store reads as fullAccess once
// granted here.
ProviderAuthorization EventStoreActor::authorizationStatus(CalendarEntity entity) const
{
    const StoreEntity kind = kindOf(entity);
    if (m_store.accessStatus(kind) == ConsentStatus::granted)
        return ProviderAuthorization::fullAccess;
    const ProviderAuthorization mapped
        = m_store.accessStatus(kind) == ConsentStatus::denied ? ProviderAuthorization::denied : ProviderAuthorization::notDetermined;
    std::lock_guard lock(gGrantedMutex);
    return gGrantedThisLaunch.contains(kind) ? ProviderAuthorization::fullAccess : mapped;
}

QCoro::Task<bool> EventStoreActor::requestFullAccessToEvents()
{
    const bool granted = co_await requestFullAccess(CalendarEntity::event);
    co_return granted;
}

QCoro::Task<bool> EventStoreActor::requestFullAccessToReminders()
{
    const bool granted = co_await requestFullAccess(CalendarEntity::reminder);
    co_return granted;
}

QCoro::Task<bool> EventStoreActor::requestFullAccess(CalendarEntity entity)
{
    // A failed request throws before anything changes here.
    const bool granted = co_await mapped(m_store.requestAccess(kindOf(entity)));
    // Runs for a refusal as well, which removes any grant remembered earlier in this run.
    accessChanged(entity, granted);
    co_return granted;
}

// The explicit call covers a store that reports nothing; if its signal came first, accessChanged()
// recognises the repeat.
void EventStoreActor::accessRevoked(CalendarEntity entity)
{
    m_store.revokeAccess(kindOf(entity));
    accessChanged(entity, false);
}

void EventStoreActor::accessChanged(CalendarEntity entity, bool granted)
{
    // A request made here is heard twice, from the request and from the
    // consent store it wrote to, in either order: it is announced once.
    const auto known = m_knownAccess.constFind(entity);
    // An entity with no entry yet is always announced, even when the first answer is a refusal.
    // After that only a different answer is: true, true, false gives two signals.
    const bool announced = known != m_knownAccess.constEnd() && *known == granted;
    // Must follow the comparison, because it overwrites the value the iterator refers to.
    m_knownAccess.insert(entity, granted);
    {
        // The set is updated even for a repeated answer. The lock is released before the streams
        // are signalled, so a subscriber can ask for the status without blocking on it.
        std::lock_guard lock(gGrantedMutex);
        if (granted)
            gGrantedThisLaunch.insert(kindOf(entity));
        else
            gGrantedThisLaunch.remove(kindOf(entity));
    }
    // The store keeps nothing read under the old access, so there is nothing
    // to drop; every stream hears of the change at once.
    if (!announced)
        m_broadcaster.emitChange();
}

// Leaves each actor's m_knownAccess alone, so an actor that last announced a grant stays silent if
// the same grant arrives again.
void EventStoreActor::resetGrantedThisLaunch()
{
    std::lock_guard lock(gGrantedMutex);
    gGrantedThisLaunch.clear();
}

// Notices at 0 and 30 ms give signals at 0 and 200 ms. One at 250 ms then waits until 400 ms,
// because the second signal started a new pause.
void EventStoreActor::storeChanged()
{
    if (m_pause.isActive()) {
        ++m_queuedNotices;
        return;
    }
    m_broadcaster.emitChange();
    m_pause.start();
}

// Ending a pause with nothing queued leaves the timer idle, which lets the next notice through at
// once.
void EventStoreActor::pauseEnded()
{
    if (m_queuedNotices == 0)
        return;
    --m_queuedNotices;
    m_broadcaster.emitChange();
    m_pause.start();
}

ChangeStream EventStoreActor::changes()
{
    return m_broadcaster.subscribe();
}

// Calendars and lists

QCoro::Task<QList<CalendarSummary>> EventStoreActor::calendarSummaries(CalendarEntity entity)
{
    const QList<CalendarCollection> found = co_await mapped(m_store.collections(kindOf(entity)));
    QList<CalendarSummary> result;
    result.reserve(found.size());
    for (const CalendarCollection& c : found)
        result << mapCalendar(c, entity);
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> EventStoreActor::contentStamp(CalendarEntity entity)
{
    std::optional<QByteArray> stamp = co_await mapped(m_store.contentStamp(kindOf(entity)));
    // Due times are read in this zone, so the same files under another zone must give a different
    // stamp. A missing stamp stays missing instead of becoming the zone alone.
    if (stamp)
        stamp->append(m_zone.id());
    co_return stamp;
}

QCoro::Task<std::optional<QString>> EventStoreActor::defaultCalendarID()
{
    std::optional<QString> id = co_await mapped(m_store.defaultCollectionId(StoreEntity::events));
    co_return id;
}

QCoro::Task<std::optional<QString>> EventStoreActor::defaultListID(DefaultCollectionUse use)
{
    std::optional<QString> id = co_await mapped(m_store.defaultCollectionId(StoreEntity::reminders, use));
    co_return id;
}

QCoro::Task<CalendarSummary> EventStoreActor::createCalendar(
    QString title, CalendarEntity entity, std::optional<QString> colorHex, std::optional<QString> sourceID)
{
    // Unreadable colour text is ignored: the calendar keeps the store's colour.
    std::optional<QString> color;
    if (colorHex)
        color = parsedColor(*colorHex);
    // The strings are by-value parameters owned by the coroutine, so they can be moved into the
    // store call.
    const CalendarCollection made = co_await mapped(m_store.createCollection(std::move(title), kindOf(entity), color, std::move(sourceID)));
    co_return mapCalendar(made, entity);
}

QCoro::Task<std::optional<CalendarSummary>> EventStoreActor::calendarSummary(QString id, CalendarEntity entity)
{
    const std::optional<CalendarCollection> found = co_await mapped(m_store.collection(std::move(id), kindOf(entity)));
    std::optional<CalendarSummary> result;
    // The store can return a collection that does not hold the requested entity. Testing found
    // first keeps the flags from being read on an empty optional.
    const bool holds = found && (entity == CalendarEntity::event ? found->holdsEvents : found->holdsReminders);
    if (holds)
        result = mapCalendar(*found, entity);
    co_return result;
}

QCoro::Task<CalendarSummary> EventStoreActor::renameCalendar(QString id, QString title)
{
    const CalendarCollection renamed = co_await mapped(m_store.renameCollection(std::move(id), std::move(title)));
    // The caller names no entity, so it is derived from the collection; one that holds both events
    // and reminders is reported as an event calendar.
    co_return mapCalendar(renamed, renamed.holdsEvents ? CalendarEntity::event : CalendarEntity::reminder);
}

QCoro::Task<void> EventStoreActor::deleteCalendar(QString id)
{
    co_await mapped(m_store.deleteCollection(std::move(id)));
}

QCoro::Task<CalendarSummary> EventStoreActor::restoreDeletedCalendar(QString id)
{
    const CalendarCollection restored = co_await mapped(m_store.restoreDeletedCollection(std::move(id)));
    // Chooses the entity by the same rule as renameCalendar(), so events win when the collection
    // holds both.
    co_return mapCalendar(restored, restored.holdsEvents ? CalendarEntity::event : CalendarEntity::reminder);
}

// The entity comes from the caller, since a collection may hold both kinds and cannot settle it
// alone.
CalendarSummary EventStoreActor::mapCalendar(const CalendarCollection& collection, CalendarEntity entity)
{
    CalendarSummary summary;
    summary.id = collection.id;
    summary.title = collection.title;
    summary.colorHex = colorText(collection.colorHex);
    summary.source = CalendarSourceSummary { collection.source.id, collection.source.title };
    summary.entity = entity;
    summary.allowsContentModifications = !collection.readOnly;
    summary.unreadableFiles = collection.unreadable;
    return summary;
}

// Returns nullopt for unreadable text and leaves the fallback to the caller: createCalendar()
// passes no colour on, while colorText() substitutes black.
std::optional<QString> EventStoreActor::parsedColor(const QString& text)
{
    return normalizedColorHex(text);
}

// Stored text is normalized again on the way out, so "#ff8800" is reported as "#FF8800" and
// unreadable text as black. A summary therefore always carries a usable colour.
QString EventStoreActor::colorText(const std::optional<QString>& colorHex)
{
    if (!colorHex)
        return QStringLiteral("#000000");
    return parsedColor(*colorHex).value_or(QStringLiteral("#000000"));
}

} // namespace vantle

#include "moc_EventStoreActor.cpp"
