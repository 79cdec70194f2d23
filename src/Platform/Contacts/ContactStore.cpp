/*
 * Offers the contact cards asynchronously by running the engine's work as jobs on a queue, and
 * announces changes through one signal fed by the directory watcher. Changed settings also go
 * through the watcher, so readers have a single signal to follow. Folders are watched only while
 * consent is granted.
 */
#include "Platform/Contacts/ContactStore.h"

#include "Platform/Contacts/ContactStoreEngine_p.h"
#include "Platform/Paths.h"
#include "Platform/SerialQueue.h"
#include "Platform/UserDefaults.h"

namespace vantle {

ContactStore::ContactStore(UserDefaults& defaults, AccessConsent& consent, Options options, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_consent(consent)
    , m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.vantle.app.contacts")))
    , m_engine(std::make_unique<ContactStoreEngine>(defaults, consent))
    , m_watcher(options.watchMode, options.debounce)
{
    connect(&m_watcher, &DirectoryWatcher::changed, this, &ContactStore::changed);
    // The calls are queued, so they run from the event loop and not inside the code that set the
    // default. The roots are replaced before the trigger, so that readers told of the change find
    // the new folders watched.
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == kContactRootsKey.name) {
            QMetaObject::invokeMethod(this, &ContactStore::updateWatchedRoots, Qt::QueuedConnection);
            QMetaObject::invokeMethod(&m_watcher, &DirectoryWatcher::trigger, Qt::QueuedConnection);
        } else if (key == kContactSortOrderKey.name) {
            // Another order is another list for every reader.
            QMetaObject::invokeMethod(&m_watcher, &DirectoryWatcher::trigger, Qt::QueuedConnection);
        }
    });
    // updateWatchedRoots asks for the consent again, so this one handler serves both a grant and a
    // withdrawal.
    connect(&m_consent, &AccessConsent::changed, this, [this](ConsentEntity entity) {
        if (entity == ConsentEntity::contacts)
            QMetaObject::invokeMethod(this, &ContactStore::updateWatchedRoots, Qt::QueuedConnection);
    });
    updateWatchedRoots();
}

ContactStore::ContactStore(QObject* parent)
    : ContactStore(UserDefaults::standard(), AccessConsent::shared(), Options {}, parent)
{ }

ContactStore::~ContactStore()
{
    // Queued jobs hold the engine; let them finish before it goes.
    m_queue.reset();
}

ContactStore& ContactStore::shared()
{
    // Held by pointer so that static destruction at program exit does not run the destructor.
    static ContactStore* instance = new ContactStore();
    return *instance;
}

void ContactStore::updateWatchedRoots()
{
    if (!m_consent.isGranted(ConsentEntity::contacts)) {
        m_watcher.setRoots({});
        return;
    }
    m_watcher.setRoots(roots(), 1);
}

ConsentStatus ContactStore::accessStatus() const
{
    return m_consent.status(ConsentEntity::contacts);
}

ContactSortOrder ContactStore::sortOrder() const
{
    return m_engine->sortOrder(); // reads only the thread-safe defaults
}

QStringList ContactStore::roots() const
{
    return m_engine->roots(); // reads only the thread-safe defaults
}

QCoro::Task<bool> ContactStore::requestAccess()
{
    m_consent.request(ConsentEntity::contacts);
    // The folder is created before the roots are set, so the watcher can find it at once.
    Paths::ensureDirectory(Paths::contactsRoot(), 0700);
    updateWatchedRoots();
    co_return true;
}

void ContactStore::revokeAccess()
{
    m_consent.revoke(ConsentEntity::contacts);
}

// Drops the list of issues; a caller that must report files read only in part needs read().
QCoro::Task<QList<ContactCard>> ContactStore::cards()
{
    auto reading = read();
    ContactStoreRead result = co_await std::move(reading);
    co_return std::move(result.cards);
}

QCoro::Task<ContactStoreRead> ContactStore::read()
{
    // Awaitables are named (docs/STYLE.md, "GCC 12 and coroutines"): these hold captured values.
    auto fetch = m_queue->run([this] { return m_engine->read(); });
    auto result = co_await fetch;
    // A root created since the last look (a first sync) starts being watched.
    m_watcher.refresh();
    co_return result;
}

// The identifier is taken by value because the coroutine may outlive the caller's string; the job
// gets its own copy too.
QCoro::Task<std::optional<QByteArray>> ContactStore::thumbnail(QString identifier)
{
    auto fetch = m_queue->run([this, identifier] { return m_engine->thumbnail(identifier); });
    auto result = co_await fetch;
    co_return result;
}

// Blocks the calling thread until the queue has run this job, so jobs queued earlier delay it.
int ContactStore::parseCount() const
{
    return m_queue->runBlocking([this] { return m_engine->parseCount(); });
}

} // namespace vantle

#include "moc_ContactStore.cpp"
