/*
 * Checks how ReminderIndexer turns reminders into search documents and keeps the stored rows in
 * step with a provider. The document and signature tests call static functions on hand-built
 * reminders. The fixture tests run passes over a mock wrapped in a provider that can be told to
 * fail, then read the rows back from the shared index. Clock and calendar are fixed, so the 90-day
 * cut-off falls on the same day in each run. Tests that look at a later change first wait for the
 * first pass, because they compare against the state it left.
 */
#include "SearchIndexing/ReminderIndexer.h"

#include "ProviderMocks/FailingRemindersProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "SearchIndexing/IndexingTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

CalendarSummary listNamed(const QString& id, const QString& title)
{
    CalendarSummary list;
    list.id = id;
    list.title = title;
    list.entity = CalendarEntity::reminder;
    list.allowsContentModifications = true;
    return list;
}

// List and modification date are fixed, so two reminders built here differ just in id and title
// until a test changes more.
Reminder reminderNamed(const QString& id, const QString& title)
{
    Reminder reminder;
    reminder.id.calendarItemIdentifier = id;
    reminder.title = title;
    reminder.listID = QStringLiteral("home");
    reminder.lastModifiedDate = utc(2026, 1, 1);
    return reminder;
}

// Works on its own copy, so the reminder passed in stays incomplete.
Reminder completedAt(Reminder reminder, const QDateTime& when)
{
    reminder.isCompleted = true;
    reminder.completionDate = when;
    return reminder;
}

// Completes one reminder right after the incomplete query answered, as if the
// user ticked it off between the two queries of a pass.
class CompletingBetweenQueries final : public RemindersProviding
{
public:
    CompletingBetweenQueries(std::shared_ptr<MockRemindersProvider> inner, QString id)
        : m_inner(std::move(inner))
        , m_id(std::move(id))
    { }
    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> lists() override { return m_inner->lists(); }
    QCoro::Task<std::optional<QString>> defaultListID() override { return m_inner->defaultListID(); }
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override { return m_inner->reminder(std::move(id)); }
    ChangeStream changes() override { return m_inner->changes(); }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override
    {
        // The kind is read before the query is moved into the inner call, because the variant
        // can't be relied on after that.
        const bool incomplete = std::holds_alternative<ReminderQuery::Incomplete>(query.value);
        // The answer is taken before the reminder is completed. The caller therefore still sees it
        // as incomplete, and the completed query that follows returns it a second time.
        auto result = co_await m_inner->reminders(std::move(query));
        if (incomplete) {
            ReminderID id { m_id, std::nullopt };
            auto done = co_await m_inner->setCompleted(std::move(id), true);
            Q_UNUSED(done);
        }
        co_return result;
    }

private:
    std::shared_ptr<MockRemindersProvider> m_inner;
    QString m_id;
};

class ReminderIndexerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reminder groceries = reminderNamed(QStringLiteral("groceries"), QStringLiteral("Buy groceries"));
        groceries.notes = QStringLiteral("Milk");
        groceries.tags = { QStringLiteral("home"), QStringLiteral("errand") };
        Reminder recent = completedAt(reminderNamed(QStringLiteral("recent"), QStringLiteral("Call plumber")), kNow.addDays(-10));
        // The indexer below is given 90 days, so 91 days ago is just past the cut-off, while the
        // reminder completed 10 days ago is well inside it.
        Reminder old = completedAt(reminderNamed(QStringLiteral("old"), QStringLiteral("File taxes")), kNow.addDays(-91));
        mock = std::make_shared<MockRemindersProvider>(ProviderAuthorization::fullAccess,
            QList<CalendarSummary> { listNamed(QStringLiteral("home"), QStringLiteral("Home")) },
            QList<Reminder> { groceries, recent, old }, std::nullopt, clock, utcCalendar());
        // The indexer reads through the failing wrapper, while tests edit the mock directly. A
        // failure set in `failures` therefore hits the indexer's reads and not the test's own
        // edits.
        provider = std::make_shared<FailingRemindersProvider>(mock, failures);
        indexer = std::make_shared<ReminderIndexer>(provider, index.store, 90, clock, utcCalendar());
    }

    // Members are destroyed in reverse order, so the store declared here outlives the indexer that
    // writes to it.
    IndexFixture index;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kNow);
    std::shared_ptr<CallFailures> failures = std::make_shared<CallFailures>();
    std::shared_ptr<MockRemindersProvider> mock;
    std::shared_ptr<FailingRemindersProvider> provider;
    std::shared_ptr<ReminderIndexer> indexer;
};

TEST(ReminderIndexerDocument, bodyIsNotesThenHashTags)
{
    struct Case {
        std::optional<QString> notes;
        QStringList tags;
        QString body;
    };
    // Notes and tags are joined by single spaces, and a missing part leaves no stray space:
    // without notes the body starts directly with "#home", and without tags it ends after "Milk".
    const QList<Case> cases {
        { QStringLiteral("Milk"), { QStringLiteral("home"), QStringLiteral("errand") }, QStringLiteral("Milk #home #errand") },
        { std::nullopt, { QStringLiteral("home"), QStringLiteral("errand") }, QStringLiteral("#home #errand") },
        { QString(), {}, QString() },
        { QStringLiteral("Milk"), {}, QStringLiteral("Milk") },
    };
    for (const Case& c : cases) {
        Reminder reminder = reminderNamed(QStringLiteral("r"), QStringLiteral("R"));
        reminder.notes = c.notes;
        reminder.tags = c.tags;
        EXPECT_EQ(ReminderIndexer::document(reminder, std::nullopt, utcCalendar(), kNow).body, c.body);
    }
}

TEST(ReminderIndexerDocument, datesAndTheUpdatedAtFallbacks)
{
    Reminder reminder = reminderNamed(QStringLiteral("r"), QStringLiteral("R"));
    reminder.due = ReminderDue::date(LocalDate { 2026, 7, 3 });
    // Takes away the first choice for updatedAt, so the creation date has to serve. Further down
    // that goes too, which leaves the time passed in as the last resort.
    reminder.lastModifiedDate.reset();
    reminder.creationDate = utc(2026, 2, 2);
    // Berlin is two hours ahead of UTC in July, so 3 July begins there at 22:00 UTC on 2 July. A
    // start reckoned in UTC would be off by those two hours.
    const CalendarHelper berlin(QTimeZone("Europe/Berlin"), QLocale(QLocale::German), Weekday::monday);
    SearchDocument doc = ReminderIndexer::document(reminder, QStringLiteral("Home"), berlin, kNow);
    EXPECT_EQ(doc.item, (ItemRef { ItemKind::reminder, QStringLiteral("r") }));
    EXPECT_EQ(doc.dateStart, utc(2026, 7, 2, 22)); // the start of that day in the calendar's zone
    EXPECT_EQ(doc.dateEnd, std::nullopt);
    EXPECT_EQ(doc.container, QStringLiteral("Home"));
    EXPECT_EQ(doc.updatedAt, utc(2026, 2, 2));

    reminder.due.reset();
    reminder.creationDate.reset();
    doc = ReminderIndexer::document(reminder, std::nullopt, berlin, kNow);
    EXPECT_EQ(doc.dateStart, std::nullopt);
    EXPECT_EQ(doc.updatedAt, kNow);
}

TEST(ReminderIndexerSignature, tagOrderCountsAndTheFlagDoesNot)
{
    Reminder reminder = reminderNamed(QStringLiteral("r"), QStringLiteral("R"));
    reminder.tags = { QStringLiteral("a"), QStringLiteral("b") };
    Reminder reordered = reminder;
    reordered.tags = { QStringLiteral("b"), QStringLiteral("a") };
    // The body lists the tags in their order, so a new order means a new body and must show up as
    // a changed signature.
    EXPECT_NE(ReminderIndexer::signature(reminder), ReminderIndexer::signature(reordered));
    Reminder flagged = reminder;
    flagged.isFlagged = true;
    // The list is changed along with the flag, so the one comparison below covers both. Neither
    // may alter the signature.
    flagged.listID = QStringLiteral("elsewhere");
    EXPECT_EQ(ReminderIndexer::signature(reminder), ReminderIndexer::signature(flagged));
}

TEST_F(ReminderIndexerTest, fullPassIndexesIncompleteAndRecentlyCompletedOnly)
{
    // Seeds a row the indexer did not write itself, for the reminder past the cut-off. The first
    // pass has to remove it, not merely refrain from adding it.
    await(index.store->upsert(
        { SearchDocument { { ItemKind::reminder, QStringLiteral("old") }, QStringLiteral("File taxes"), {}, {}, {}, {}, kNow } }));
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    const auto rows = index.rows(ItemKind::reminder);
    EXPECT_EQ(rows.keys(), (QStringList { QStringLiteral("groceries"), QStringLiteral("recent") }));
    EXPECT_EQ(rows[QStringLiteral("groceries")].body, QStringLiteral("Milk #home #errand"));
    EXPECT_EQ(rows[QStringLiteral("groceries")].container, QStringLiteral("Home"));
    // One pass asks twice, once for the incomplete and once for the completed reminders.
    EXPECT_EQ(mock->recordedCalls().count(QStringLiteral("reminders(matching:)")), 2);
}

TEST_F(ReminderIndexerTest, editsRewriteOneEntryAndUnchangedPassesWriteNothing)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    // Zeroed after the first pass, so the count covers just what later passes write.
    index.statements->store(0);
    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->renameList(QStringLiteral("home"), QStringLiteral("House"))); }));
    EXPECT_EQ(index.statements->load(), 0); // a list rename changes no signature

    Reminder groceries = *await(mock->reminder(ReminderID { QStringLiteral("groceries"), std::nullopt }));
    ReminderDraft draft = ReminderDraft::from(groceries);
    // The same two tags the other way round, which is enough to change the signature and with it
    // the row.
    draft.tags = { QStringLiteral("errand"), QStringLiteral("home") };
    clock->advance(1000);
    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->updateReminder(groceries.id, draft)); }));
    const auto rows = index.rows(ItemKind::reminder);
    EXPECT_EQ(rows[QStringLiteral("groceries")].body, QStringLiteral("Milk #errand #home"));
    // The earlier rename wrote nothing, so the row still said "Home" until this edit rewrote it
    // and picked up the new title.
    EXPECT_EQ(rows[QStringLiteral("groceries")].container, QStringLiteral("House"));

    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->deleteReminder(groceries.id)); }));
    EXPECT_EQ(index.rows(ItemKind::reminder).keys(), QStringList { QStringLiteral("recent") });
}

TEST_F(ReminderIndexerTest, aFailingQueryLeavesTheIndexIntact)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    const auto before = index.rows(ItemKind::reminder);
    // The pass after the deletion cannot read the incomplete reminders.
    failures->failNext(QStringLiteral("reminders(matching:)"), ProviderError::underlying(QStringLiteral("unreadable")));
    index.statements->store(0);
    // The deletion goes straight to the mock and succeeds, leaving the prepared failure for the
    // pass that follows. If that pass took the failed read for an empty answer, it would delete
    // rows that still belong in the index.
    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->deleteReminder(ReminderID { QStringLiteral("groceries"), std::nullopt })); }));
    EXPECT_EQ(index.statements->load(), 0);
    EXPECT_EQ(index.rows(ItemKind::reminder), before);
}

TEST_F(ReminderIndexerTest, deniedAccessRemovesEveryReminderEntry)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    mock->setAuthorizationStatus(ProviderAuthorization::denied);
    // The rename is there to bring about another pass. That pass finds access denied and has to
    // clear the rows the first one wrote.
    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->renameList(QStringLiteral("home"), QStringLiteral("House"))); }));
    EXPECT_EQ(index.rowCount(ItemKind::reminder), 0);
}

TEST_F(ReminderIndexerTest, reminderCompletedBetweenTheQueriesIsIndexedOnceAsCompleted)
{
    // A second indexer shares the fixture's store. The fixture's own indexer is not started here,
    // so the rows below come from this one alone.
    auto completing = std::make_shared<CompletingBetweenQueries>(mock, QStringLiteral("groceries"));
    auto racing = std::make_shared<ReminderIndexer>(completing, index.store, 90, clock, utcCalendar());
    await(racing->rebuild());
    // Groceries turns up in both answers but must give one row. With "recent" that makes 2, since
    // "old" stays past the cut-off.
    EXPECT_EQ(index.rowCount(ItemKind::reminder), 2);
    ASSERT_TRUE(racing->indexed().contains(QStringLiteral("groceries")));
    // Of the two versions read, the later, completed one has to win, or the index would hold a
    // state that was already out of date.
    EXPECT_TRUE(racing->indexed().value(QStringLiteral("groceries")).isCompleted);
}

} // namespace
