// Starts of the event and reminder indexers over the real event store and
// one index database, as the application starts them: each start makes a new
// store over the same files (nothing in memory), and the index keeps what
// the starts before it wrote.
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Clock.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderExtrasReader.h"
#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/ReminderIndexer.h"

#include "../Providers/TestCalendarStore.h"
#include "support/TestSupport.h"
#include "support/TrustedStamps.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The event store, the indexers' calendar and the clock's starting moment share this zone, so day
// borders agree whatever zone the machine is set to.
const QTimeZone kBerlin("Europe/Berlin");

CalendarHelper berlinCalendar()
{
    return CalendarHelper(kBerlin, QLocale(QLocale::German), Weekday::monday);
}

// The providers the indexers read, counting the reads of items.
class CountingCalendar final : public CalendarProviding
{
public:
    explicit CountingCalendar(std::shared_ptr<CalendarProviding> inner)
        : m_inner(std::move(inner))
    { }
    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> calendars() override { return m_inner->calendars(); }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { return m_inner->defaultCalendarID(); }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) override
    {
        // Only range reads are counted. Authorization, stamp and single-event calls pass through
        // uncounted, so a start with 0 reads may still have asked for the content stamp.
        ++reads;
        return m_inner->events(std::move(start), std::move(end), std::move(calendarIDs));
    }
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override { return m_inner->event(std::move(id)); }
    ChangeStream changes() override { return m_inner->changes(); }
    QCoro::Task<std::optional<QByteArray>> contentStamp() override { return m_inner->contentStamp(); }

    int reads = 0;

private:
    std::shared_ptr<CalendarProviding> m_inner;
};

class CountingReminders final : public RemindersProviding
{
public:
    explicit CountingReminders(std::shared_ptr<RemindersProviding> inner)
        : m_inner(std::move(inner))
    { }
    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> lists() override { return m_inner->lists(); }
    QCoro::Task<std::optional<QString>> defaultListID() override { return m_inner->defaultListID(); }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override
    {
        // Counted when the call is made, before the task it returns has finished, so a read that
        // fails later counts too.
        ++reads;
        return m_inner->reminders(std::move(query));
    }
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override { return m_inner->reminder(std::move(id)); }
    ChangeStream changes() override { return m_inner->changes(); }
    QCoro::Task<std::optional<QByteArray>> contentStamp() override { return m_inner->contentStamp(); }

    int reads = 0;

private:
    std::shared_ptr<RemindersProviding> m_inner;
};

// What one start did.
struct StartFigures {
    int eventReads = 0;
    int reminderReads = 0;
    // Rows inserted, updated or deleted through the writer connection, so 0 means that the start
    // left every index row alone, not that it ran no statement.
    qint64 rowsWritten = 0;
};

// Keeps the files, the index database and the clock for the whole test, while each start() builds
// and drops everything else. What a later start knows can therefore come only from the files and
// the database.
class IndexStarts : public ::testing::Test
{
protected:
    IndexStarts()
    {
        // This is called on the class, so the state it resets is not tied to one actor. Resetting
        // it here and again in the destructor keeps a grant made in one test out of the next.
        EventStoreActor::resetGrantedThisLaunch();
        // The first store makes the default calendar and list.
        Start first(*this);
        // The folders are noted now because this first store ends with the constructor. The tests
        // then write their .ics files straight into them, past the store, as another program
        // would.
        calendarFolder = first.calendars.folderOf(idOf(*first.actor, QStringLiteral("Calendar"), CalendarEntity::event), false);
        listFolder = first.calendars.folderOf(idOf(*first.actor, QStringLiteral("Reminders"), CalendarEntity::reminder), true);
    }
    ~IndexStarts() override { EventStoreActor::resetGrantedThisLaunch(); }

    // One start's store, providers and indexers over the shared files.
    struct Start {
        // Member order matters: the actor is made from the store in calendars, and the providers
        // are made from the actor. Destruction runs the other way, so the providers go before the
        // actor and the actor before the store.
        explicit Start(IndexStarts& test)
            : calendars(test.xdg.root(), kBerlin)
            , actor(std::make_unique<EventStoreActor>(calendars.store(), kBerlin))
        {
            // EXPECT rather than ASSERT, since the return inside ASSERT does not compile in a
            // constructor. A refused request is reported and construction goes on.
            EXPECT_TRUE(awaitTask(actor->requestFullAccessToEvents()));
            EXPECT_TRUE(awaitTask(actor->requestFullAccessToReminders()));
            calendar = std::make_shared<CountingCalendar>(std::make_shared<LiveCalendarProvider>(*actor));
            reminders = std::make_shared<CountingReminders>(std::make_shared<LiveRemindersProvider>(
                *actor, ReminderExtrasReader(test.xdg.path(QStringLiteral("no-stores"))), switches));
        }
        TestCalendarStore calendars;
        std::unique_ptr<EventStoreActor> actor;
        FeatureSwitches switches { {} };
        std::shared_ptr<CountingCalendar> calendar;
        std::shared_ptr<CountingReminders> reminders;
    };

    // Takes the first collection with this title. When there is none, the test is marked as failed
    // but goes on with an empty id, because a fatal assertion cannot return from a function that
    // has a result.
    static QString idOf(EventStoreActor& actor, const QString& title, CalendarEntity entity)
    {
        for (const CalendarSummary& c : awaitTask(actor.calendarSummaries(entity))) {
            if (c.title == title)
                return c.id;
        }
        ADD_FAILURE() << "no collection " << title.toStdString();
        return {};
    }

    qint64 totalChanges() const
    {
        // SQLite keeps this count per connection, from the moment it was opened, so it must be
        // asked of the writer and means something only as a difference between two calls. Row
        // changes made by triggers are included.
        return database->writer()->write([](DatabaseConnection& db) { return qint64(sqlite3_total_changes64(db.handle())); });
    }

    // A start of both indexers, until both first passes have ended.
    StartFigures start()
    {
        Start tree(*this);
        // Taken before either indexer exists, so all they write falls into the difference returned
        // below.
        const qint64 before = totalChanges();
        auto events = std::make_shared<EventIndexer>(tree.calendar, index, 2, 2, clock, berlinCalendar());
        auto reminders = std::make_shared<ReminderIndexer>(tree.reminders, index, 90, clock, berlinCalendar());
        events->start();
        reminders->start();
        // Both indexers work through the same event loop, so one wait covers them. If it times
        // out, the failure is noted and the indexers are still stopped.
        EXPECT_TRUE(spinUntil([&] { return events->finishedPasses() > 0 && reminders->finishedPasses() > 0; }));
        // Stopping comes before the figures are read and before tree goes out of scope: the
        // indexers hold providers made from its actor, and a pass still running could change the
        // counts.
        awaitTask(events->stop());
        awaitTask(reminders->stop());
        return { tree.calendar->reads, tree.reminders->reads, totalChanges() - before };
    }

    // Replaces a file of the same name. The components must end with their own CRLF, because
    // END:VCALENDAR is put directly behind them. A failed open ends only this function, not the
    // test that called it.
    void write(const QString& folder, const QString& name, const QString& components)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other Tool//EN\r\n") + components
            + QStringLiteral("END:VCALENDAR\r\n"))
                       .toUtf8());
    }

    QStringList titlesFound(const QString& text)
    {
        QStringList titles;
        for (const SearchHit& hit : awaitTask(index->search(text, std::nullopt, 50)))
            titles << hit.title;
        // Sorted so that comparisons do not depend on the order in which the search returns its
        // hits.
        titles.sort();
        return titles;
    }

    TemporaryXdg xdg;
    // An in-memory database lives only as long as it is held, so it belongs to the fixture and not
    // to a single start; otherwise nothing would be left for the second start to find.
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SearchIndexStore> index = std::make_shared<SearchIndexStore>(*database);
    // Monday 15 June 2026, 10:00 in Berlin, which is 08:00 UTC in summer time. It moves only when
    // a test advances it.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 6, 15), QTime(10, 0), kBerlin).toUTC());
    QString calendarFolder;
    QString listFolder;
};

const QString kStandup = QStringLiteral("BEGIN:VEVENT\r\nUID:standup\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Standup\r\n"
                                        "DTSTART:20260620T080000Z\r\nDTEND:20260620T083000Z\r\nEND:VEVENT\r\n");
// Endless, so each day another week enters the window's far end.
const QString kWeekly = QStringLiteral("BEGIN:VEVENT\r\nUID:weekly\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Weekly sync\r\n"
                                       "DTSTART;TZID=Europe/Berlin:20260105T090000\r\nDTEND;TZID=Europe/Berlin:20260105T093000\r\n"
                                       "RRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n");
// It has neither a due date nor a completion, so the look-back that drops old completed reminders
// does not touch it.
const QString kMilk = QStringLiteral("BEGIN:VTODO\r\nUID:milk\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Buy milk\r\nEND:VTODO\r\n");
// Completed 89 days and 14 hours before the first start: inside the
// look-back that day, outside it a week later.
const QString kTaxes = QStringLiteral("BEGIN:VTODO\r\nUID:taxes\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:File taxes\r\n"
                                      "STATUS:COMPLETED\r\nCOMPLETED:20260317T180000Z\r\nEND:VTODO\r\n");

} // namespace

TEST_F(IndexStarts, AStartOverUnchangedFilesReadsNoItemAndWritesNothing)
{
    write(calendarFolder, QStringLiteral("standup.ics"), kStandup);
    write(calendarFolder, QStringLiteral("weekly.ics"), kWeekly);
    write(listFolder, QStringLiteral("milk.ics"), kMilk);
    // The files have to age before the first start, because the second can skip its reads only if
    // the first kept a digest built on stamps old enough to trust.
    awaitTrustedStamps(calendarFolder);
    awaitTrustedStamps(listFolder);

    const StartFigures first = start();
    // Without these three checks, the zeros expected below would also come from indexers that
    // never did anything.
    EXPECT_GT(first.eventReads, 0);
    EXPECT_GT(first.reminderReads, 0);
    EXPECT_GT(first.rowsWritten, 0);

    // Later the same day, over a new store.
    clock->advance(3 * 3600 * 1000);
    // 10:00 plus 10,800,000 ms is 13:00 in Berlin, still 15 June, so the windows have not moved
    // and the digests kept by the first start still match.
    const StartFigures second = start();
    EXPECT_EQ(second.eventReads, 0);
    EXPECT_EQ(second.reminderReads, 0);
    EXPECT_EQ(second.rowsWritten, 0);
    // Skipping the reads must not empty the index: these hits were written by the first start.
    EXPECT_EQ(titlesFound(QStringLiteral("standup")), QStringList { QStringLiteral("Standup") });
    EXPECT_EQ(titlesFound(QStringLiteral("milk")), QStringList { QStringLiteral("Buy milk") });
}

// Another program rewrites a file in place between two starts, to the same
// size, and sets its modification time back: the change time it cannot set
// back tells the next start. The stamps are old enough to trust by then, so
// nothing but the digest decides.
TEST_F(IndexStarts, AnEditByAnotherProgramBetweenStartsIsIndexed)
{
    write(calendarFolder, QStringLiteral("standup.ics"), kStandup);
    write(listFolder, QStringLiteral("milk.ics"), kMilk);
    awaitTrustedStamps(calendarFolder);
    awaitTrustedStamps(listFolder);
    start();

    struct Edit {
        QString folder;
        QString name;
        QString from;
        QString to;
    };
    // Each pair has the same length, 7 letters for the event and 8 characters for the reminder,
    // which keeps the file size equal. The lower-case UIDs do not match the replaced text, so the
    // items keep their identity.
    const QList<Edit> edits {
        { calendarFolder, QStringLiteral("standup.ics"), QStringLiteral("Standup"), QStringLiteral("Standby") },
        { listFolder, QStringLiteral("milk.ics"), QStringLiteral("Buy milk"), QStringLiteral("Buy eggs") },
    };
    for (const Edit& edit : edits) {
        const QString path = QDir(edit.folder).filePath(edit.name);
        struct stat before {
        };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        QFile file(path);
        // Opened without Truncate, so the same file is rewritten in place instead of being
        // replaced by a new one.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes.replace(edit.from.toUtf8(), edit.to.toUtf8());
        // readAll() left the position at the end; without the seek the new bytes would be
        // appended.
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), before.st_size);
        // Closing flushes the buffered bytes. Were that to happen after utimensat, the late write
        // would give the file a new modification time again.
        file.close();
        // utimensat expects the access time first and the modification time second. The call
        // itself moves the change time to now, which is the one trace left of the edit.
        const timespec times[2] = { before.st_atim, before.st_mtim };
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        awaitTrustedStamps(edit.folder);
    }

    const StartFigures next = start();
    EXPECT_GT(next.eventReads, 0);
    EXPECT_GT(next.reminderReads, 0);
    EXPECT_EQ(titlesFound(QStringLiteral("standby")), QStringList { QStringLiteral("Standby") });
    // The old title must be gone as well: the edit replaces the item's entry and does not add a
    // second one.
    EXPECT_EQ(titlesFound(QStringLiteral("standup")), QStringList {});
    EXPECT_EQ(titlesFound(QStringLiteral("eggs")), QStringList { QStringLiteral("Buy eggs") });
    EXPECT_EQ(titlesFound(QStringLiteral("milk")), QStringList {});
}

// The windows move with the day though no file changes: a start on a later
// day takes in the series' weeks that entered the far end and lets go of a
// reminder completed before the look-back now reaches.
TEST_F(IndexStarts, AStartOnALaterDayRedoesWhatTheMovedWindowsChange)
{
    write(calendarFolder, QStringLiteral("weekly.ics"), kWeekly);
    write(listFolder, QStringLiteral("taxes.ics"), kTaxes);
    awaitTrustedStamps(calendarFolder);
    awaitTrustedStamps(listFolder);
    start();
    // The weekly series is the only event in the folder, so this is the number of its occurrences
    // inside the window.
    const qsizetype weeks = awaitTask(index->keys(ItemKind::event)).size();
    EXPECT_EQ(titlesFound(QStringLiteral("taxes")), QStringList { QStringLiteral("File taxes") });

    // From Monday 15 June to Monday 22 June: one more Monday enters at the far end and none leaves
    // at the near end, hence weeks + 1. The taxes reminder is now 96 days and 14 hours old, past
    // the 90 days given to the indexer.
    clock->advance(7 * 24 * 3600 * 1000LL);
    const StartFigures later = start();
    EXPECT_GT(later.eventReads, 0);
    EXPECT_EQ(awaitTask(index->keys(ItemKind::event)).size(), weeks + 1);
    EXPECT_EQ(titlesFound(QStringLiteral("taxes")), QStringList {});
}

// A write that fails leaves its pass without a kept digest: the next start
// over the same files does the pass again and writes what the first could not.
TEST_F(IndexStarts, AStartWhoseWriteFailedIsDoneAgainByTheNext)
{
    write(calendarFolder, QStringLiteral("standup.ics"), kStandup);
    write(listFolder, QStringLiteral("milk.ics"), kMilk);
    awaitTrustedStamps(calendarFolder);
    awaitTrustedStamps(listFolder);
    const auto execute = [this](const QString& sql) { database->writer()->write([&sql](DatabaseConnection& db) { db.execute(sql); }); };
    // Refuses event rows only, so the reminder pass of the same start succeeds. ABORT makes the
    // insert fail with the given text. The trigger is part of the database and stays in force
    // until it is dropped.
    execute(QStringLiteral("CREATE TRIGGER refuse_events BEFORE INSERT ON search_item_rows WHEN NEW.item_kind = 'event'\n"
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // A pass whose write fails still has to count as finished, or the wait inside start() would
    // time out.
    start();
    ASSERT_EQ(titlesFound(QStringLiteral("standup")), QStringList {});
    ASSERT_EQ(titlesFound(QStringLiteral("milk")), QStringList { QStringLiteral("Buy milk") });

    execute(QStringLiteral("DROP TRIGGER refuse_events"));
    const StartFigures next = start();
    EXPECT_GT(next.eventReads, 0);
    // The two indexers keep their digests apart: the failed event pass does not make the reminder
    // pass run again.
    EXPECT_EQ(next.reminderReads, 0);
    EXPECT_EQ(titlesFound(QStringLiteral("standup")), QStringList { QStringLiteral("Standup") });
}
