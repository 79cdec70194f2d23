/*
 * Offers the calendar folders to the application as coroutines over CalendarStoreEngine. Queries
 * and edits run as jobs on one serial queue, m_queue, and the caller awaits the answer; an edit
 * then triggers m_watcher. The watcher's changed signal is handled in one place, which has the
 * engine read the folders again before changed() goes out to listeners. Consent decides what is
 * watched: the roots are set while events or reminders are granted and cleared when neither is.
 */
#include "Platform/Calendars/CalendarStore.h"

#include "Platform/Calendars/CalendarStoreEngine_p.h"
#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/SerialQueue.h"
#include "Platform/UserDefaults.h"

#include <QDir>

namespace vantle {

// Only beforeReplacing is moved out of options, so the watcher can still be built from watchMode
// and debounce.
CalendarStore::CalendarStore(UserDefaults& defaults, AccessConsent& consent, Options options, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_consent(consent)
    , m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.vantle.app.calendars")))
    , m_engine(std::make_unique<CalendarStoreEngine>(defaults, consent, options.localZone, options.clock,
          options.watchMode == DirectoryWatcher::Mode::automatic, options.summariesFile, std::move(options.beforeReplacing)))
    , m_watcher(options.watchMode, options.debounce)
{
    connect(&m_watcher, &DirectoryWatcher::changed, this, [this] {
        // Queued ahead of anything a listener asks next, so every later query
        // reads the folders again.
        m_queue->dispatch([this] { m_engine->noteOutsideChanges(); });
        emit changed();
    });
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        // Posted to the event loop because updateWatchedRoots waits for the queue, and that wait
        // should not happen inside the call that changed the setting.
        if (key == kCalendarRootsKey.name)
            QMetaObject::invokeMethod(this, &CalendarStore::updateWatchedRoots, Qt::QueuedConnection);
    });
    connect(&m_consent, &AccessConsent::changed, this, [this](ConsentEntity entity) {
        // Runs for grants and revocations alike; updateWatchedRoots works out from the current
        // consent whether to set or clear the roots.
        QMetaObject::invokeMethod(this, &CalendarStore::updateWatchedRoots, Qt::QueuedConnection);
        // Consent for anything else concerns neither kind of store, so it is not announced.
        if (entity == ConsentEntity::events || entity == ConsentEntity::reminders) {
            const StoreEntity kind = entity == ConsentEntity::events ? StoreEntity::events : StoreEntity::reminders;
            // Posted after updateWatchedRoots to the same object, so the roots are already up to
            // date when listeners hear of the new access.
            QMetaObject::invokeMethod(
                this, [this, kind] { emit accessChanged(kind); }, Qt::QueuedConnection);
            // Asks for the current state, since the signal tells which entity changed but not in
            // which direction.
            if (m_consent.isGranted(entity))
                prepareDefaults();
        }
    });
    // One call is enough for both kinds, as the engine prepares the default root without being
    // told an entity.
    if (m_consent.isGranted(ConsentEntity::events) || m_consent.isGranted(ConsentEntity::reminders))
        prepareDefaults();
    // The roots are asked for on the same queue, behind the job prepareDefaults may just have
    // added, so a root it creates is already there.
    updateWatchedRoots();
}

namespace {

// Everything except the path of the summaries file keeps the defaults of Options.
CalendarStore::Options standardOptions()
{
    CalendarStore::Options options;
    options.summariesFile = QDir(Paths::appDataDir()).filePath(QStringLiteral("calendar-files.cache"));
    return options;
}

} // namespace

CalendarStore::CalendarStore(QObject* parent)
    : CalendarStore(UserDefaults::standard(), AccessConsent::shared(), standardOptions(), parent)
{ }

CalendarStore::~CalendarStore()
{
    // Queued jobs hold the engine; let them finish before it goes.
    m_queue.reset();
}

CalendarStore& CalendarStore::shared()
{
    // Held by pointer and never deleted, so its destructor does not run at exit. The first
    // caller's thread becomes the one the store lives in and receives posted calls on.
    static CalendarStore* instance = new CalendarStore();
    return *instance;
}

// Blocks until the queue has answered. A job on that queue must not call it directly, as it would
// wait behind itself; prepareDefaults posts the call back to this object instead.
void CalendarStore::updateWatchedRoots()
{
    // Either consent is enough, because a root can hold calendars and reminder lists side by side.
    if (!m_consent.isGranted(ConsentEntity::events) && !m_consent.isGranted(ConsentEntity::reminders)) {
        m_watcher.setRoots({});
        return;
    }
    QStringList roots;
    for (const CalendarSource& source : m_queue->runBlocking([this] { return m_engine->sources(); }))
        roots << source.path;
    m_watcher.setRoots(roots, 1);
}

// However access was given (a request here, the tour or the permissions page
// writing the consent store, or a grant recorded in an earlier run), a user
// with an empty root gets a calendar and a list to save into; when the
// collections are new, the folders are watched and every reader hears of them.
void CalendarStore::prepareDefaults()
{
    m_queue->dispatch([this] {
        if (m_engine->prepareDefaultRoot())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Runs on the store's own thread, not the queue's. The roots are set before
                    // the trigger, so the new folders are already covered when listeners are told.
                    updateWatchedRoots();
                    m_watcher.refresh();
                    m_watcher.trigger();
                },
                Qt::QueuedConnection);
    });
}

// Has to stand above the coroutines that call it: its return type is deduced, so the body must be
// seen before the first use. The job runs on the queue, and the returned object is awaited for its
// result.
template<class F> auto CalendarStore::onQueue(F job)
{
    return m_queue->run(std::move(job));
}

// Answered straight from the consent store without the queue, so it never waits for running jobs.
ConsentStatus CalendarStore::accessStatus(StoreEntity entity) const
{
    return m_consent.status(entity == StoreEntity::events ? ConsentEntity::events : ConsentEntity::reminders);
}

// Waits for the default root itself instead of leaving it to the consent signal, so a caller that
// continues after this finds the default collections in place.
QCoro::Task<bool> CalendarStore::requestAccess(StoreEntity entity)
{
    m_consent.request(entity == StoreEntity::events ? ConsentEntity::events : ConsentEntity::reminders);
    auto pending = onQueue([this] { m_engine->prepareDefaultRoot(); });
    co_await pending;
    // Follows the await, so the folders just prepared are among the roots.
    updateWatchedRoots();
    co_return true;
}

// Changes the consent and nothing else here; clearing the roots and announcing the change hang on
// the consent store's changed signal, handled in the constructor.
void CalendarStore::revokeAccess(StoreEntity entity)
{
    m_consent.revoke(entity == StoreEntity::events ? ConsentEntity::events : ConsentEntity::reminders);
}

// The pattern of the queries: one job on the queue, its answer awaited without blocking the event
// loop, and no trigger, since nothing was changed.
QCoro::Task<QList<CalendarSource>> CalendarStore::sources()
{
    auto pending = onQueue([this] { return m_engine->sources(); });
    auto result = co_await pending;
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> CalendarStore::contentStamp(StoreEntity entity)
{
    auto pending = onQueue([this, entity] { return m_engine->contentStamp(entity); });
    auto result = co_await pending;
    co_return result;
}

// Goes to a static function of the engine, so it runs at once on the caller's thread, uses no
// engine state and may overlap with a queued job.
std::optional<QByteArray> CalendarStore::fileStamps(const QString& folder, const QStringList& names)
{
    return CalendarStoreEngine::fileStamps(folder, names);
}

QCoro::Task<QList<CalendarCollection>> CalendarStore::collections(StoreEntity entity)
{
    auto pending = onQueue([this, entity] {
        // Listing and checking for unreadable files share one job, so no edit made through this
        // store falls between them. collection() below skips the check.
        QList<CalendarCollection> found = m_engine->collections(entity);
        m_engine->noteUnreadable(found);
        return found;
    });
    auto result = co_await pending;
    co_return result;
}

// Parameters are taken by value, as in the other coroutines: the body goes on after the caller's
// expression has ended, when a reference could already dangle.
QCoro::Task<std::optional<CalendarCollection>> CalendarStore::collection(QString id, StoreEntity entity)
{
    auto pending = onQueue([this, id, entity] { return m_engine->collection(id, entity); });
    auto result = co_await pending;
    co_return result;
}

// With fileInto the engine may keep its choice for later. That does not count as a change to the
// folders, so the watcher is not triggered.
QCoro::Task<std::optional<QString>> CalendarStore::defaultCollectionId(StoreEntity entity, DefaultCollectionUse use)
{
    auto pending = onQueue([this, entity, use] { return m_engine->defaultCollectionId(entity, use); });
    auto result = co_await pending;
    co_return result;
}

QCoro::Task<CalendarCollection> CalendarStore::createCollection(
    QString title, StoreEntity entity, std::optional<QString> colorHex, std::optional<QString> sourceId)
{
    // The job holds its own copies of the arguments, so the queue's thread shares no strings with
    // the suspended coroutine.
    auto pending = onQueue([=, this] { return m_engine->createCollection(title, entity, colorHex, sourceId); });
    auto result = co_await pending;
    // refresh() joins trigger() wherever a collection folder may have come into being: here, in
    // restoreDeletedCollection and in prepareDefaults. The other edits only trigger.
    m_watcher.refresh();
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<CalendarCollection> CalendarStore::renameCollection(QString id, QString title)
{
    auto pending = onQueue([=, this] { return m_engine->renameCollection(id, title); });
    auto result = co_await pending;
    // Triggered only once the job is done, so whatever listeners ask for next includes the change.
    // The edits below keep the same order.
    m_watcher.trigger();
    co_return result;
}

// An unset colorHex is passed on as it is; it is the value CalendarCollection uses for a folder
// without a colour.
QCoro::Task<CalendarCollection> CalendarStore::recolorCollection(QString id, std::optional<QString> colorHex)
{
    auto pending = onQueue([=, this] { return m_engine->recolorCollection(id, colorHex); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<void> CalendarStore::deleteCollection(QString id)
{
    auto pending = onQueue([=, this] { m_engine->deleteCollection(id); });
    co_await pending;
    m_watcher.trigger();
}

// Neither the order of from and to nor the set is examined here: an unset calendarIds and an empty
// set reach the engine as two different values.
QCoro::Task<QList<StoreEvent>> CalendarStore::events(QDateTime from, QDateTime to, std::optional<QSet<QString>> calendarIds)
{
    auto pending = onQueue([=, this] { return m_engine->events(from, to, calendarIds); });
    auto result = co_await pending;
    co_return result;
}

QCoro::Task<std::optional<StoreEvent>> CalendarStore::event(StoreEventRef ref)
{
    auto pending = onQueue([=, this] { return m_engine->event(ref); });
    auto result = co_await pending;
    co_return result;
}

QCoro::Task<StoreEvent> CalendarStore::createEvent(StoreEventDraft draft)
{
    auto pending = onQueue([=, this] { return m_engine->createEvent(draft); });
    // Hands back the event as the engine returns it, not the draft, so callers should carry on
    // with this one.
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<StoreEvent> CalendarStore::updateEvent(StoreEventRef ref, StoreEventDraft draft, StoreSpan span, StoreEventRebase rebase)
{
    // The whole edit, rebase included, is a single job, so no other change made through this store
    // can come between its steps.
    auto pending = onQueue([=, this] { return m_engine->updateEvent(ref, draft, span, rebase); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<void> CalendarStore::deleteEvent(StoreEventRef ref, StoreSpan span)
{
    auto pending = onQueue([=, this] { m_engine->deleteEvent(ref, span); });
    co_await pending;
    m_watcher.trigger();
}

// The restore, revert and rejoin calls from here on are edits like the others: one job, then a
// trigger, with the resulting item handed back.
QCoro::Task<StoreEvent> CalendarStore::restoreOccurrence(StoreEventRef ref)
{
    auto pending = onQueue([=, this] { return m_engine->restoreOccurrence(ref); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<StoreEvent> CalendarStore::revertOccurrence(StoreEventRef ref)
{
    auto pending = onQueue([=, this] { return m_engine->revertOccurrence(ref); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<StoreEvent> CalendarStore::rejoinSeries(StoreEventRef first, StoreEventRef second)
{
    // Both refs go into the same job, so no other queued edit can alter one part while the two are
    // being joined.
    auto pending = onQueue([=, this] { return m_engine->rejoinSeries(first, second); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<StoreEvent> CalendarStore::restoreDeletedEvent(StoreEventRef ref)
{
    auto pending = onQueue([=, this] { return m_engine->restoreDeletedEvent(ref); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<StoreReminder> CalendarStore::restoreDeletedReminder(QString identifier)
{
    auto pending = onQueue([=, this] { return m_engine->restoreDeletedReminder(identifier); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<CalendarCollection> CalendarStore::restoreDeletedCollection(QString id)
{
    auto pending = onQueue([=, this] { return m_engine->restoreDeletedCollection(id); });
    auto result = co_await pending;
    // The folder is back, so the watcher is refreshed as it is after createCollection.
    m_watcher.refresh();
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<QList<StoreReminder>> CalendarStore::reminders(StoreReminderQuery query)
{
    auto pending = onQueue([=, this] { return m_engine->reminders(query); });
    auto result = co_await pending;
    co_return result;
}

// An empty optional is an ordinary answer here, so callers have to test it before use.
QCoro::Task<std::optional<StoreReminder>> CalendarStore::reminder(QString identifier)
{
    auto pending = onQueue([=, this] { return m_engine->reminder(identifier); });
    auto result = co_await pending;
    co_return result;
}

QCoro::Task<StoreReminder> CalendarStore::createReminder(StoreReminderDraft draft)
{
    auto pending = onQueue([=, this] { return m_engine->createReminder(draft); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<StoreReminder> CalendarStore::updateReminder(QString identifier, StoreReminderDraft draft, StoreReminderRebase rebase)
{
    // A single job as in updateEvent, so two edits of one reminder run one after the other.
    auto pending = onQueue([=, this] { return m_engine->updateReminder(identifier, draft, rebase); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<StoreReminder> CalendarStore::setCompleted(QString identifier, bool completed)
{
    auto pending = onQueue([=, this] { return m_engine->setCompleted(identifier, completed); });
    auto result = co_await pending;
    m_watcher.trigger();
    co_return result;
}

QCoro::Task<void> CalendarStore::deleteReminder(QString identifier)
{
    auto pending = onQueue([=, this] { m_engine->deleteReminder(identifier); });
    co_await pending;
    m_watcher.trigger();
}

// Takes all identifiers in one job: that saves a trip through the queue for each reminder, and no
// edit made through this store falls between the answers.
QCoro::Task<QHash<QString, StoreReminderExtras>> CalendarStore::extras(QStringList identifiers)
{
    auto pending = onQueue([=, this] { return m_engine->extras(identifiers); });
    auto result = co_await pending;
    co_return result;
}

QCoro::Task<QStringList> CalendarStore::subtaskIdentifiers(QString identifier)
{
    auto pending = onQueue([=, this] { return m_engine->subtaskIdentifiers(identifier); });
    auto result = co_await pending;
    co_return result;
}

// Gives nothing back, like setParent, setFlagged and moveReminder, whereas setCompleted returns
// the reminder. A caller that needs the new state has to query it afterwards.
QCoro::Task<void> CalendarStore::setTags(QString identifier, QStringList tags)
{
    auto pending = onQueue([=, this] { m_engine->setTags(identifier, tags); });
    co_await pending;
    m_watcher.trigger();
}

// An unset parentIdentifier and an empty string stay distinct on their way to the engine.
QCoro::Task<void> CalendarStore::setParent(QString identifier, std::optional<QString> parentIdentifier)
{
    auto pending = onQueue([=, this] { m_engine->setParent(identifier, parentIdentifier); });
    co_await pending;
    m_watcher.trigger();
}

QCoro::Task<void> CalendarStore::setFlagged(QString identifier, bool flagged)
{
    auto pending = onQueue([=, this] { m_engine->setFlagged(identifier, flagged); });
    co_await pending;
    m_watcher.trigger();
}

// The move is one job, so a query through this store runs before or after it and never sees it
// half done.
QCoro::Task<void> CalendarStore::moveReminder(QString identifier, QString listId)
{
    auto pending = onQueue([=, this] { m_engine->moveReminder(identifier, listId); });
    co_await pending;
    m_watcher.trigger();
}

} // namespace vantle

#include "moc_CalendarStore.cpp"
