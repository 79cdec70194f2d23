/*
 * Builds a calendar store whose time, settings and change notices are under the test's control,
 * and writes files into its collections as another program would. The settings, consent, hook and
 * store live together in one heap block, so the store's callback can keep a plain pointer to it.
 */
#include "TestCalendarStore.h"

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Clock.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <mutex>

#include <gtest/gtest.h>

namespace vantle::test {

// The order matters: consent is built from the settings, and the store comes last so that it is
// destroyed first, while the hook and its mutex still exist.
struct TestCalendarStore::Parts {
    explicit Parts(const QString& prefs)
        : defaults(prefs)
        , consent(defaults)
    { }
    UserDefaults defaults;
    AccessConsent consent;
    // Set by the test's thread, read on the store's queue.
    std::mutex hookMutex;
    std::function<void(const QString&)> beforeReplacing;
    std::unique_ptr<CalendarStore> store;
};

TestCalendarStore::TestCalendarStore(const QString& root, const QTimeZone& zone)
    : m_parts(std::make_unique<Parts>(QDir(root).filePath(QStringLiteral("prefs.json"))))
{
    CalendarStore::Options options;
    options.localZone = zone;
    options.clock = std::make_shared<FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC));
    options.watchMode = DirectoryWatcher::Mode::polling;
    // An hour is far longer than a test runs, so polled file changes don't bring a notice of their
    // own in the middle of one.
    options.debounce = std::chrono::hours(1);
    options.beforeReplacing = [parts = m_parts.get()](const QString& path) {
        // The lock is held while the hook runs, so a hook that sets or clears the hook itself
        // would deadlock.
        std::lock_guard lock(parts->hookMutex);
        if (parts->beforeReplacing)
            parts->beforeReplacing(path);
    };
    m_parts->store = std::make_unique<CalendarStore>(m_parts->defaults, m_parts->consent, options);
}

// Defaulted here because the header only declares Parts, and the unique_ptr needs the full type to
// delete it.
TestCalendarStore::~TestCalendarStore() = default;

void TestCalendarStore::setBeforeReplacing(std::function<void(const QString& path)> hook)
{
    std::lock_guard lock(m_parts->hookMutex);
    m_parts->beforeReplacing = std::move(hook);
}

CalendarStore& TestCalendarStore::store() const
{
    return *m_parts->store;
}

AccessConsent& TestCalendarStore::consent() const
{
    return m_parts->consent;
}

void TestCalendarStore::storeDenied(bool reminders)
{
    m_parts->defaults.setString(AccessConsent::key(reminders ? ConsentEntity::reminders : ConsentEntity::events), QStringLiteral("denied"));
}

void TestCalendarStore::notice()
{
    emit m_parts->store->changed();
}

QString TestCalendarStore::folderOf(const QString& collectionId, bool reminders) const
{
    // Blocks until the store's task has finished.
    const auto found = QCoro::waitFor(m_parts->store->collection(collectionId, reminders ? StoreEntity::reminders : StoreEntity::events));
    if (!found) {
        ADD_FAILURE() << "no collection " << collectionId.toStdString();
        return {};
    }
    return found->path;
}

void TestCalendarStore::writeIcs(const QString& collectionId, bool reminders, const QString& name, const QString& components) const
{
    QString text
        = QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other Tool//EN\n") + components + QStringLiteral("END:VCALENDAR\n");
    // The components must come with bare LF endings and a final one: END:VCALENDAR is appended
    // directly, and an existing CRLF would gain a second CR.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile file(QDir(folderOf(collectionId, reminders)).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

void TestCalendarStore::makeReadOnly(const QString& collectionId, bool reminders) const
{
    // Opening for writing creates the marker, which stays empty.
    QFile marker(QDir(folderOf(collectionId, reminders)).filePath(QStringLiteral(".read-only")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
}

} // namespace vantle::test
