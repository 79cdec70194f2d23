/*
 * Fills a fresh temporary directory with generated iCalendar files for a real calendar store to
 * read. The constructor points the XDG variables there, opens the store, asks it for a calendar's
 * path and writes one file per event into it. The same count and date give the same events.
 */
#include "EventBenchStore.h"

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vantle::bench {

// Members are destroyed in reverse order, so the store goes before the consent and defaults it was
// built from, and the directory is removed last.
struct EventBenchStore::Tree {
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AccessConsent> consent;
    std::unique_ptr<CalendarStore> store;
};

EventBenchStore::EventBenchStore(int count, const QDateTime& now)
    : m_tree(std::make_unique<Tree>())
{
    Tree& tree = *m_tree;
    qputenv("XDG_DATA_HOME", tree.dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", tree.dir.filePath(QStringLiteral("config")).toUtf8());
    tree.defaults = std::make_unique<UserDefaults>(tree.dir.filePath(QStringLiteral("prefs.json")));
    tree.consent = std::make_unique<AccessConsent>(*tree.defaults);
    CalendarStore::Options options;
    options.localZone = QTimeZone("Europe/Berlin");
    options.watchMode = DirectoryWatcher::Mode::polling;
    tree.store = std::make_unique<CalendarStore>(*tree.defaults, *tree.consent, options);
    QCoro::waitFor(tree.store->requestAccess(StoreEntity::events));
    // Taking the first collection requires a non-empty list.
    const QString calendarPath = QCoro::waitFor(tree.store->collections(StoreEntity::events)).first().path;
    const QDate first = now.date().addYears(-2).addDays(1);
    const qint64 span = first.daysTo(now.date().addYears(2)) - 2;
    for (int i = 0; i < count; ++i) {
        // The stride scatters consecutive events: with `now` on 2026-06-15, `span` is 1458, so
        // event 5 gets offset 1465 % 1458 = 7, which is 2024-06-23.
        const QDate day = first.addDays((qint64(i) * 293) % span);
        const QString stamp = day.toString(QStringLiteral("yyyyMMdd")) + QString::asprintf("T%02d0000", 8 + i % 10);
        QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\nBEGIN:VEVENT\r\nUID:bench-%1\r\n"
                                      "SUMMARY:Event %1\r\nLOCATION:Room %2\r\nDESCRIPTION:Agenda for event %1\r\n"
                                      "DTSTART;TZID=Europe/Berlin:%3\r\nDURATION:PT1H\r\n")
                           .arg(i)
                           .arg(i % 40)
                           .arg(stamp);
        // Start hours cycle with period 10, so repeating events start at 08:00 or 13:00.
        if (i % 5 == 0)
            text += QStringLiteral("RRULE:FREQ=MONTHLY;COUNT=12\r\n");
        text += QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n");
        QFile file(QDir(calendarPath).filePath(QStringLiteral("bench-%1.ics").arg(i)));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
}

// Defaulted here, where Tree is complete, as unique_ptr's deleter needs.
EventBenchStore::~EventBenchStore() = default;

CalendarStore& EventBenchStore::store() const
{
    return *m_tree->store;
}

} // namespace vantle::bench
