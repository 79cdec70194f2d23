#include "Persistence/PersistenceTestSupport.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Providers/ChangeBroadcaster.h"
#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/IndexingTestSupport.h"
#include "SearchIndexing/NoteIndexer.h"
#include "SearchIndexing/ReminderIndexer.h"
#include "support/TestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

const QDateTime kPassNow = utc(2026, 6, 15, 12);

// More reminders than one upsert piece holds, so a full pass writes in pieces.
constexpr int kPassReminderCount = SearchIndexStore::kPassChunk * 2 + 17;

Reminder numberedReminder(int i)
{
    Reminder reminder;
    reminder.id.calendarItemIdentifier = QStringLiteral("r%1").arg(i, 4, 10, QLatin1Char('0'));
    reminder.title = QStringLiteral("Task %1").arg(i);
    reminder.notes = QStringLiteral("notes of task %1").arg(i);
    reminder.listID = QStringLiteral("home");
    reminder.lastModifiedDate = kPassNow.addSecs(-i);
    return reminder;
}

CalendarSummary passHomeList()
{
    CalendarSummary list;
    list.id = QStringLiteral("home");
    list.title = QStringLiteral("Home");
    list.entity = CalendarEntity::reminder;
    list.allowsContentModifications = true;
    return list;
}

// Every row of the full-text table with the number of item-map rows that
// point at it, in item order: what searches and later writes rely on.
QStringList indexTableDump(const AppDatabase& database)
{
    return database.writer()->read([](DatabaseConnection& db) {
        QStringList lines;
        for (const DatabaseRow& row : db.query(
                 QStringLiteral("SELECT s.item_kind, s.item_id, s.title, s.body, s.container, s.date_start, s.date_end, s.updated_at,\n"
                                "    (SELECT count(*) FROM search_item_rows r WHERE r.index_rowid = s.rowid AND r.item_kind = s.item_kind\n"
                                "        AND r.item_id = s.item_id) AS mapped\n"
                                "FROM search_index s ORDER BY s.item_kind, s.item_id"))) {
            QStringList fields;
            for (int c = 0; c < 9; ++c) {
                const SqlValue& value = row.at(c);
                if (value.isNull())
                    fields << QStringLiteral("NULL");
                else if (const auto* text = std::get_if<QString>(&value.storage()))
                    fields << *text;
                else
                    fields << QString::number(std::get<qint64>(value.storage()));
            }
            lines << fields.join(QLatin1Char('|'));
        }
        const auto mapRows = db.queryOne(QStringLiteral("SELECT count(*) FROM search_item_rows"));
        lines << QStringLiteral("map rows %1").arg(std::get<qint64>(mapRows->at(0).storage()));
        return lines;
    });
}

// The provider's reminders indexed from scratch in one upsert: the table a
// single-transaction pass would leave.
QStringList singlePassTable(const QList<Reminder>& reminders)
{
    IndexFixture fresh;
    QList<SearchDocument> documents;
    for (const Reminder& reminder : reminders)
        documents.append(ReminderIndexer::document(reminder, QStringLiteral("Home"), utcCalendar(), kPassNow));
    await(fresh.store->upsert(documents));
    return indexTableDump(*fresh.database);
}

int writeStatements(const QStringList& statements)
{
    int count = 0;
    for (const QString& sql : statements) {
        if (sql.startsWith(QStringLiteral("INSERT")) || sql.startsWith(QStringLiteral("DELETE"))
            || sql.startsWith(QStringLiteral("UPDATE")))
            ++count;
    }
    return count;
}

class IndexPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < kPassReminderCount; ++i)
            reminders.append(numberedReminder(i));
        mock = std::make_shared<MockRemindersProvider>(
            ProviderAuthorization::fullAccess, QList<CalendarSummary> { passHomeList() }, reminders, std::nullopt, clock, utcCalendar());
    }

    // A new indexer, as at the start of a run: nothing remembered in memory.
    [[nodiscard]] std::shared_ptr<ReminderIndexer> newIndexer() const
    {
        return std::make_shared<ReminderIndexer>(mock, index.store, 90, clock, utcCalendar());
    }

    IndexFixture index;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kPassNow);
    QList<Reminder> reminders;
    std::shared_ptr<MockRemindersProvider> mock;
};

} // namespace

TEST_F(IndexPassTest, piecewiseAndUnchangedPassesLeaveTheTableASinglePassWouldLeave)
{
    const QStringList reference = singlePassTable(reminders);
    {
        StatementLog log(*index.database->writer());
        auto first = newIndexer();
        ASSERT_TRUE(startAndWaitForFirstPass(*first));
        EXPECT_EQ(indexTableDump(*index.database), reference);
        // At least one transaction per piece (the in-memory reads begin
        // plainly); a piece that outlasts the write budget takes more.
        EXPECT_GE(log.count(QStringLiteral("BEGIN IMMEDIATE")), 3);
    }

    // The next start over an unchanged provider writes nothing at all.
    StatementLog log(*index.database->writer());
    auto second = newIndexer();
    ASSERT_TRUE(startAndWaitForFirstPass(*second));
    EXPECT_EQ(writeStatements(log.statements()), 0);
    EXPECT_EQ(log.count(QStringLiteral("BEGIN IMMEDIATE")), 0);
    EXPECT_EQ(indexTableDump(*index.database), reference);
}

// Rows written before hashes were kept (a database just migrated) are
// compared by their values as they are about to be replaced: the first start
// after the upgrade writes nothing either.
TEST_F(IndexPassTest, aStartOverRowsWithoutHashesWritesNothing)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*newIndexer()));
    const QStringList before = indexTableDump(*index.database);
    index.database->writer()->write(
        [](DatabaseConnection& db) { db.execute(QStringLiteral("UPDATE search_item_rows SET content_hash = NULL")); });

    StatementLog log(*index.database->writer());
    ASSERT_TRUE(startAndWaitForFirstPass(*newIndexer()));
    EXPECT_EQ(writeStatements(log.statements()), 0);
    EXPECT_EQ(indexTableDump(*index.database), before);
}

TEST_F(IndexPassTest, aStartAfterChangesWritesOnlyThemAndMatchesAFreshIndex)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*newIndexer()));

    // Changed while the app was not running: one edit, one deletion, one new.
    Reminder edited = reminders[3];
    ReminderDraft draft = ReminderDraft::from(edited);
    draft.title = QStringLiteral("Edited task");
    await(mock->updateReminder(edited.id, draft));
    await(mock->deleteReminder(reminders[5].id));
    ReminderDraft created = ReminderDraft::from(reminders[0]);
    created.title = QStringLiteral("Brand new");
    await(mock->createReminder(created));
    const QList<Reminder> now = await(mock->reminders(ReminderQuery::incomplete(std::nullopt, std::nullopt, std::nullopt)));

    StatementLog log(*index.database->writer());
    auto next = newIndexer();
    ASSERT_TRUE(startAndWaitForFirstPass(*next));
    EXPECT_EQ(log.count(QStringLiteral("INSERT INTO search_index\n")), 2); // the edit and the new one
    EXPECT_EQ(log.count(QStringLiteral("DELETE FROM search_index WHERE rowid = ?")), 1);
    EXPECT_EQ(log.count(QStringLiteral("DELETE FROM search_index WHERE rowid IN")), 1); // the pruned deletion
    EXPECT_EQ(indexTableDump(*index.database), singlePassTable(now));
}

TEST_F(IndexPassTest, aReleasedIndexerIsFreedAndItsWatchEnds)
{
    // A provider whose streams the test can count.
    struct CountingStreams final : RemindersProviding {
        std::shared_ptr<MockRemindersProvider> inner;
        ChangeBroadcaster broadcaster;
        QCoro::Task<ProviderAuthorization> authorizationStatus() override { return inner->authorizationStatus(); }
        QCoro::Task<bool> requestAccess() override { return inner->requestAccess(); }
        QCoro::Task<QList<CalendarSummary>> lists() override { return inner->lists(); }
        QCoro::Task<std::optional<QString>> defaultListID() override { return inner->defaultListID(); }
        QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override { return inner->reminder(std::move(id)); }
        QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override { return inner->reminders(std::move(query)); }
        ChangeStream changes() override { return broadcaster.subscribe(); }
    };
    auto provider = std::make_shared<CountingStreams>();
    provider->inner = mock;

    for (const bool noticePending : { false, true }) {
        auto indexer = std::make_shared<ReminderIndexer>(provider, index.store, 90, clock, utcCalendar());
        ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
        ASSERT_TRUE(spinUntil([&] { return provider->broadcaster.subscriberCount() == 1; }));
        if (noticePending)
            provider->broadcaster.emitChange(); // its pass is posted, not yet run
        const std::weak_ptr<ReminderIndexer> weak = indexer;
        indexer.reset();
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(provider->broadcaster.subscriberCount(), 0);
        spinFor(20); // a resumption already posted finds nothing to resume
    }
}

// Items that carry no date of their own (events and to-dos without
// LAST-MODIFIED or CREATED, notes without a modification date) are stamped
// with the time of the pass that writes them. A later start, at a later
// time, over the same items must still write nothing: the index keeps the
// time each entry was first written.
TEST(IndexPassOverUndatedItems, aLaterStartWritesNothingAndKeepsTheFirstTimes)
{
    CalendarSummary work;
    work.id = QStringLiteral("work");
    work.title = QStringLiteral("Work");
    work.allowsContentModifications = true;
    NoteFolder folder;
    folder.id.appleScriptID = QStringLiteral("folder");
    folder.name = QStringLiteral("Notes");

    const auto clock = std::make_shared<FixedClock>(kPassNow);
    QList<CalendarEvent> events;
    QList<Reminder> reminders;
    QList<MockNotesProvider::Note> notes;
    for (int i = 0; i < kPassReminderCount; ++i) {
        CalendarEvent event;
        event.id.calendarItemIdentifier = QStringLiteral("e%1").arg(i);
        event.title = QStringLiteral("Meeting %1").arg(i);
        event.calendarID = work.id;
        event.start = kPassNow.addDays(i % 60);
        event.end = event.start.addSecs(3600);
        events.append(event);
        Reminder reminder = numberedReminder(i);
        reminder.lastModifiedDate.reset();
        reminders.append(reminder);
        MockNotesProvider::Note note;
        note.summary.id.appleScriptID = QStringLiteral("n%1").arg(i);
        note.summary.title = QStringLiteral("Note %1").arg(i);
        note.summary.folderID = folder.id;
        note.document = NoteDocument::fromPlainText(QStringLiteral("Note %1\nbody").arg(i));
        notes.append(note);
    }
    const auto calendar = std::make_shared<MockCalendarProvider>(
        ProviderAuthorization::fullAccess, QList<CalendarSummary> { work }, events, std::nullopt, clock);
    const auto remindersProvider = std::make_shared<MockRemindersProvider>(
        ProviderAuthorization::fullAccess, QList<CalendarSummary> { passHomeList() }, reminders, std::nullopt, clock, utcCalendar());
    const auto notesProvider = std::make_shared<MockNotesProvider>(
        QList<NoteAccount> {}, QList<NoteFolder> { folder }, notes, QSet<NotesObjectID> {}, NotesAccessMode::full(), clock);

    IndexFixture index;
    // One start of the app: a new indexer of each kind, nothing in memory.
    const auto start = [&] {
        auto events = std::make_shared<EventIndexer>(calendar, index.store, 2, 2, clock, utcCalendar());
        auto reminders = std::make_shared<ReminderIndexer>(remindersProvider, index.store, 90, clock, utcCalendar());
        auto notes = std::make_shared<NoteIndexer>(notesProvider, index.store, 4, clock);
        return startAndWaitForFirstPass(*events) && startAndWaitForFirstPass(*reminders) && startAndWaitForFirstPass(*notes);
    };
    ASSERT_TRUE(start());
    ASSERT_EQ(index.rowCount(ItemKind::event), kPassReminderCount);
    ASSERT_EQ(index.rowCount(ItemKind::reminder), kPassReminderCount);
    ASSERT_EQ(index.rowCount(ItemKind::note), kPassReminderCount);
    const QStringList first = indexTableDump(*index.database);

    clock->advance(3600 * 1000);
    StatementLog log(*index.database->writer());
    ASSERT_TRUE(start());
    EXPECT_EQ(writeStatements(log.statements()), 0);
    EXPECT_EQ(log.count(QStringLiteral("BEGIN IMMEDIATE")), 0);
    EXPECT_EQ(indexTableDump(*index.database), first);
}
