/*
 * Tests the full-text index of items: turning typed text into a match expression, ranking and
 * filtering hits, and replacing, pruning and removing documents. Many tests look at the statements
 * as well as the results: a StatementLog on the writer pool shows whether an unchanged document
 * was rewritten, or how many pieces a deletion took. The index has two tables that must stay in
 * step, search_index with the text and search_item_rows, which maps items to rows and keeps a
 * content hash. The later tests cover rows without such a hash, rows the store cannot turn into
 * items, and the pass stamp kept for a kind.
 */
#include "Persistence/SearchIndexStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/PersistenceTestSupport.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::awaitTask;

namespace {

const QDateTime kUpdated(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());

// Dates are left empty and the update time is the same for all, so two documents differ only in
// what a test passes or sets afterwards.
SearchDocument document(ItemKind kind, const QString& id, const QString& title, const QString& body, std::optional<QString> container = {})
{
    return SearchDocument { ItemRef { kind, id }, title, body, std::move(container), std::nullopt, std::nullopt, kUpdated };
}

// GoogleTest builds a new fixture for each test, so each starts with an empty index. The database
// is declared before the store built on it, and is therefore created first and destroyed last.
class SearchIndexStoreTest : public ::testing::Test
{
protected:
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    SearchIndexStore store { *database };

    // Keeps the order of the hits, so comparing the list also checks the ranking. An item with two
    // entries appears twice.
    QStringList ids(const QString& query, std::optional<QSet<ItemKind>> kinds = std::nullopt, int limit = 50)
    {
        QStringList result;
        for (const SearchHit& hit : awaitTask(store.search(query, kinds, limit)))
            result << hit.item.id;
        return result;
    }
};

} // namespace

TEST(SearchIndexMatchExpression, QuotesEveryPieceSoNoTextActsAsSyntax)
{
    struct Case {
        QString typed;
        std::optional<QString> expected;
    };
    // Text is split at white space, the characters " ( ) * : ^ are dropped, and each remaining
    // piece is quoted and given a * for prefix search. So a:b becomes "ab"*, while -, + and braces
    // stay, being plain text inside quotes. When nothing is left there is no expression at all, as
    // opposed to an empty one.
    const Case cases[] = {
        { QStringLiteral("foo bar"), QStringLiteral("\"foo\"* \"bar\"*") },
        { QStringLiteral("foo   bar"), QStringLiteral("\"foo\"* \"bar\"*") },
        { QStringLiteral("foo\nbar"), QStringLiteral("\"foo\"* \"bar\"*") },
        { QStringLiteral("foo\u2028bar\u00a0baz"), QStringLiteral("\"foo\"* \"bar\"* \"baz\"*") },
        { QStringLiteral("(plan)"), QStringLiteral("\"plan\"*") },
        { QStringLiteral("a:b"), QStringLiteral("\"ab\"*") },
        { QStringLiteral("x^2*"), QStringLiteral("\"x2\"*") },
        { QStringLiteral("e-mail"), QStringLiteral("\"e-mail\"*") },
        { QStringLiteral("\"word\""), QStringLiteral("\"word\"*") },
        { QStringLiteral("NOT OR AND NEAR"), QStringLiteral("\"NOT\"* \"OR\"* \"AND\"* \"NEAR\"*") },
        { QStringLiteral("title:secret -x +y {z}"), QStringLiteral("\"titlesecret\"* \"-x\"* \"+y\"* \"{z}\"*") },
        { QStringLiteral("Café 😀"), QStringLiteral("\"Café\"* \"😀\"*") },
        { QString(), std::nullopt },
        { QStringLiteral("   \t\n"), std::nullopt },
        { QStringLiteral("\" * ( ) : ^ \"\"*"), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchIndexStore::matchExpression(c.typed), c.expected) << c.typed.toStdString();
}

TEST_F(SearchIndexStoreTest, FindsByPrefixRanksTitlesFirstAndFiltersKinds)
{
    awaitTask(store.upsert({
        document(ItemKind::note, QStringLiteral("n1"), QStringLiteral("Groceries"),
            QStringLiteral("milk, eggs and a résumé draft for Planning")),
        document(
            ItemKind::event, QStringLiteral("e1"), QStringLiteral("Planning meeting"), QStringLiteral("agenda"), QStringLiteral("Work")),
        document(ItemKind::reminder, QStringLiteral("r1"), QStringLiteral("Call plumber"), QString(), QStringLiteral("Home")),
    }));
    // Both items match the prefix, n1 through "Planning" in its body and e1 through its title. The
    // title hit comes first although n1 was inserted first.
    EXPECT_EQ(ids(QStringLiteral("plan")), (QStringList { QStringLiteral("e1"), QStringLiteral("n1") }));
    EXPECT_EQ(ids(QStringLiteral("resume")), QStringList { QStringLiteral("n1") }); // diacritics folded
    // All words have to match: n1 has "Planning" but no "agenda".
    EXPECT_EQ(ids(QStringLiteral("plan agenda")), QStringList { QStringLiteral("e1") });
    EXPECT_EQ(ids(QStringLiteral("plan"), QSet<ItemKind> { ItemKind::note }), QStringList { QStringLiteral("n1") });
    // An empty set of kinds means no filter, the same as nullopt, and not "no kinds".
    EXPECT_EQ(ids(QStringLiteral("plan"), QSet<ItemKind> {}).size(), 2);
    // The limit applies after ranking, so the one hit kept is the best one.
    EXPECT_EQ(ids(QStringLiteral("plan"), std::nullopt, 1), QStringList { QStringLiteral("e1") });
    EXPECT_EQ(ids(QStringLiteral("home")), QStringList { QStringLiteral("r1") }); // container is searched
    EXPECT_TRUE(ids(QStringLiteral("NOT")).isEmpty()); // operators are plain words

    const auto hits = awaitTask(store.search(QStringLiteral("plumb"), std::nullopt, 5));
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].snippet, QStringLiteral("Call plumber")); // empty body: the title
    EXPECT_EQ(hits[0].container, QStringLiteral("Home"));
}

TEST_F(SearchIndexStoreTest, QueriesWithoutTermsNeverReachTheDatabase)
{
    vantle::test::StatementLog log(*database->writer());
    for (const QString& query : { QString(), QStringLiteral("  \n "), QStringLiteral("\"()*:^ ^^") })
        EXPECT_TRUE(awaitTask(store.search(query, std::nullopt, 50)).isEmpty());
    awaitTask(store.upsert({}));
    awaitTask(store.remove({}));
    // The log also records BEGIN statements, so even an empty transaction would show up here.
    EXPECT_TRUE(log.statements().isEmpty());
}

TEST_F(SearchIndexStoreTest, UpsertReplacesAndRollsBackAsAWhole)
{
    awaitTask(store.upsert({ document(ItemKind::note, QStringLiteral("n1"), QStringLiteral("old title"), QStringLiteral("x")) }));
    SearchDocument dated = document(ItemKind::note, QStringLiteral("n1"), QStringLiteral("new title"), QStringLiteral("x"));
    // The 123 ms are there to show that the stored date keeps its milliseconds.
    dated.dateStart = QDateTime(QDate(2025, 3, 2), QTime(10, 0, 0, 123), QTimeZone::utc()).addMSecs(0);
    awaitTask(store.upsert({ dated }));
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("search_index")), 1);
    const auto hits = awaitTask(store.search(QStringLiteral("new"), std::nullopt, 5));
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].dateStart, dated.dateStart);
    EXPECT_EQ(hits[0].dateEnd, std::nullopt);

    // The second insertion fails (the statement hook refuses it): the call's
    // deletions are undone with it.
    int inserts = 0;
    // The counter goes up only for statements with this prefix, because && stops at the first
    // false operand. The hook refers to a local variable and has to be cleared before the test
    // ends.
    database->writer()->setTrace([&inserts](const QString& sql) {
        if (sql.startsWith(QStringLiteral("INSERT INTO search_index")) && ++inserts == 2)
            throw DatabaseError(13, QStringLiteral("disk full"));
    });
    EXPECT_THROW(awaitTask(store.upsert({ document(ItemKind::note, QStringLiteral("n1"), QStringLiteral("fine"), QString()),
                     document(ItemKind::note, QStringLiteral("n2"), QStringLiteral("boom"), QString()) })),
        DatabaseError);
    database->writer()->setTrace({});
    // Finding "new title" again shows that the old entry of n1 is back, though its replacement
    // "fine" had gone in before n2 failed.
    EXPECT_EQ(ids(QStringLiteral("new")), QStringList { QStringLiteral("n1") });
}

TEST_F(SearchIndexStoreTest, PruningDeletesStaleIdsInPiecesOfFourHundred)
{
    QList<SearchDocument> documents;
    // 402 notes, so that keeping two of them leaves exactly 400 stale, the size of one full piece.
    for (int i = 0; i < 402; ++i)
        documents.append(document(ItemKind::note, QStringLiteral("n%1").arg(i), QStringLiteral("note %1").arg(i), QString()));
    documents.append(document(ItemKind::event, QStringLiteral("e"), QStringLiteral("event"), QString()));
    {
        // Has a scope of its own because the destructor clears the pool's hook; ending later, it
        // would switch off the log created below.
        vantle::test::StatementLog log(*database->writer());
        awaitTask(store.upsert(documents));
        EXPECT_EQ(log.count(QStringLiteral("DELETE")), 0); // new items replace nothing
    }
    EXPECT_EQ(awaitTask(store.keys(ItemKind::note)).size(), 402);

    vantle::test::StatementLog log(*database->writer());
    // "missing" is in the set to keep but not in the index. It is ignored and does not change the
    // count: 402 - 2 = 400.
    awaitTask(store.deleteAll(ItemKind::note, QSet<QString> { QStringLiteral("n0"), QStringLiteral("n1"), QStringLiteral("missing") }));
    EXPECT_EQ(log.count(QStringLiteral("DELETE FROM search_index WHERE rowid IN")), 1); // 400 stale ids, one piece
    EXPECT_EQ(awaitTask(store.keys(ItemKind::note)), (QSet<QString> { QStringLiteral("n0"), QStringLiteral("n1") }));

    log.clear();
    awaitTask(store.deleteAll(ItemKind::note, QSet<QString> { QStringLiteral("n0"), QStringLiteral("n1") }));
    EXPECT_EQ(log.count(QStringLiteral("DELETE")), 0); // nothing stale

    // An empty set keeps nothing, so all notes go, while the event stays because the deletion is
    // limited to one kind.
    awaitTask(store.deleteAll(ItemKind::note, QSet<QString> {}));
    EXPECT_TRUE(awaitTask(store.keys(ItemKind::note)).isEmpty());
    EXPECT_EQ(awaitTask(store.keys(ItemKind::event)), QSet<QString> { QStringLiteral("e") });
    awaitTask(store.remove({ ItemRef { ItemKind::event, QStringLiteral("e") } }));
    EXPECT_TRUE(awaitTask(store.keys(ItemKind::event)).isEmpty());

    awaitTask(store.upsert(documents));
    QList<ItemRef> items;
    for (const SearchDocument& d : documents)
        items.append(d.item);
    log.clear();
    awaitTask(store.remove(items));
    EXPECT_EQ(log.count(QStringLiteral("DELETE FROM search_index WHERE rowid IN")), 3); // 400 + 2 notes, 1 event
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("search_index")), 0);
    // The item map has to be emptied along with the text table, or later comparisons would refer
    // to rows that are gone.
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("search_item_rows")), 0);

    // A piece size of 0 yields the whole list as one piece, and an empty list yields no pieces
    // instead of one empty piece.
    EXPECT_EQ(SearchIndexStore::chunked(QList<int> { 1, 2, 3 }, 0), (QList<QList<int>> { { 1, 2, 3 } }));
    EXPECT_TRUE(SearchIndexStore::chunked(QList<int> {}, 2).isEmpty());
    EXPECT_EQ(SearchIndexStore::chunked(QList<int> { 1, 2, 3 }, 2), (QList<QList<int>> { { 1, 2 }, { 3 } }));
}

TEST_F(SearchIndexStoreTest, UnchangedDocumentsAreNotWrittenAgain)
{
    const SearchDocument kept = document(ItemKind::note, QStringLiteral("n1"), QStringLiteral("title"), QStringLiteral("body"));
    SearchDocument dated = document(ItemKind::event, QStringLiteral("e1"), QStringLiteral("meeting"), QString(), QStringLiteral("Work"));
    dated.dateStart = QDateTime(QDate(2025, 3, 2), QTime(10, 0, 0, 123), QTimeZone::utc());
    awaitTask(store.upsert({ kept, dated }));

    vantle::test::StatementLog log(*database->writer());
    awaitTask(store.upsert({ kept, dated }));
    EXPECT_EQ(log.count(QStringLiteral("INSERT")) + log.count(QStringLiteral("DELETE")), 0);
    QList<SearchDocument> many { kept, dated };
    // Together with the two documents already in the list, this passes the threshold whatever its
    // value is.
    for (int i = 0; i < SearchIndexStore::kCompareOnReaderFrom; ++i)
        many.append(document(ItemKind::reminder, QStringLiteral("r%1").arg(i), QStringLiteral("r"), QString()));
    awaitTask(store.upsert(many));
    // The call before this one wrote the new reminders; only the repeat is to be counted.
    log.clear();
    awaitTask(store.upsert(many));
    EXPECT_EQ(log.count(QStringLiteral("BEGIN IMMEDIATE")), 0); // compared on a reader, the writer never taken

    // One value differs, down to the millisecond: only that item is replaced.
    SearchDocument moved = dated;
    moved.dateStart = dated.dateStart->addMSecs(1);
    log.clear();
    awaitTask(store.upsert({ kept, moved }));
    // The prefix includes the line break after the table name, so changing the layout of that SQL
    // statement would bring this count to zero.
    EXPECT_EQ(log.count(QStringLiteral("INSERT INTO search_index\n")), 1);
    EXPECT_EQ(log.count(QStringLiteral("DELETE FROM search_index WHERE rowid = ?")), 1);
    // The stored time is now 10:00:00.124, one millisecond after the first version.
    EXPECT_EQ(awaitTask(store.search(QStringLiteral("meeting"), std::nullopt, 5)).front().dateStart, moved.dateStart);

    // An item given twice keeps both entries, as before.
    awaitTask(store.upsert({ kept, kept }));
    EXPECT_EQ(ids(QStringLiteral("title")), (QStringList { QStringLiteral("n1"), QStringLiteral("n1") }));
    // Two stored entries against one given document do not count as unchanged, so the pair is
    // replaced by a single entry.
    awaitTask(store.upsert({ kept }));
    EXPECT_EQ(ids(QStringLiteral("title")), QStringList { QStringLiteral("n1") });
}

TEST_F(SearchIndexStoreTest, RowsWithoutAHashAreComparedByTheirValues)
{
    const SearchDocument kept = document(ItemKind::note, QStringLiteral("n1"), QStringLiteral("title"), QStringLiteral("body"));
    const SearchDocument other = document(ItemKind::note, QStringLiteral("n2"), QStringLiteral("other"), QStringLiteral("body"));
    awaitTask(store.upsert({ kept, other }));
    // As an index written before hashes were kept leaves the item map.
    database->writer()->write(
        [](DatabaseConnection& db) { db.execute(QStringLiteral("UPDATE search_item_rows SET content_hash = NULL")); });

    vantle::test::StatementLog log(*database->writer());
    awaitTask(store.upsert({ kept, other }));
    // With no hash to compare, the stored values decide. They are equal, so neither row is written
    // again.
    EXPECT_EQ(log.count(QStringLiteral("INSERT")) + log.count(QStringLiteral("DELETE")), 0);

    SearchDocument edited = other;
    edited.body = QStringLiteral("changed");
    awaitTask(store.upsert({ kept, edited }));
    EXPECT_EQ(ids(QStringLiteral("changed")), QStringList { QStringLiteral("n2") });
    // Both bodies were "body" at first. Only n1 is found now, so the old text of n2 has left the
    // index.
    EXPECT_EQ(ids(QStringLiteral("body")), QStringList { QStringLiteral("n1") });
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("search_item_rows")), 2);
    // The rewritten row has its hash again, so the next comparison uses it.
    log.clear();
    awaitTask(store.upsert({ kept, edited }));
    EXPECT_EQ(log.count(QStringLiteral("INSERT")) + log.count(QStringLiteral("DELETE")), 0);
    // Only the row still without a hash is read from the full-text table.
    EXPECT_EQ(log.count(QStringLiteral("SELECT r.item_id AS mapped_id")), 1);
}

TEST_F(SearchIndexStoreTest, RowsWithUnknownKindsOrNoIdAreLeftOut)
{
    // Writes to the table directly, past the store, to get rows it would not produce from a
    // document: an unknown kind, a null kind and a null id. The fourth row is complete and shows
    // that the word itself can be found.
    database->writer()->write([](DatabaseConnection& db) {
        const QString insert = QStringLiteral("INSERT INTO search_index (item_kind, item_id, title, body) VALUES (?, ?, ?, ?)");
        db.execute(insert, { QStringLiteral("contact"), QStringLiteral("c"), QStringLiteral("shared word"), QString() });
        db.execute(insert, { SqlValue(), QStringLiteral("d"), QStringLiteral("shared word"), QString() });
        db.execute(insert, { QStringLiteral("note"), SqlValue(), QStringLiteral("shared word"), QString() });
        db.execute(insert, { QStringLiteral("note"), QStringLiteral("n"), QStringLiteral("shared word"), QString() });
    });
    EXPECT_EQ(ids(QStringLiteral("shared")), QStringList { QStringLiteral("n") });
}

// A kind's pass stamp goes with its entries: once they are emptied (a
// rebuild, access taken away), no later start may take the stamp for what
// the index holds.
TEST_F(SearchIndexStoreTest, APassStampGoesWithItsKindsEntries)
{
    const QByteArray events("events-digest");
    const QByteArray reminders("reminders-digest");
    awaitTask(store.setPassStamp(ItemKind::event, events));
    awaitTask(store.setPassStamp(ItemKind::reminder, reminders));
    EXPECT_EQ(awaitTask(store.passStamp(ItemKind::event)), events);

    vantle::test::StatementLog log(*database->writer());
    awaitTask(store.setPassStamp(ItemKind::event, events));
    // Setting the stamp that is already stored writes nothing.
    EXPECT_EQ(log.count(QStringLiteral("INSERT")) + log.count(QStringLiteral("DELETE")), 0);

    // No event was ever indexed here, so the stamp must go even when there are no entries to
    // delete.
    awaitTask(store.deleteAll(ItemKind::event));
    EXPECT_EQ(awaitTask(store.passStamp(ItemKind::event)), std::nullopt);
    // Stamps are kept per kind: emptying the events leaves that of the reminders, which is then
    // cleared on its own by passing nullopt.
    EXPECT_EQ(awaitTask(store.passStamp(ItemKind::reminder)), reminders);
    awaitTask(store.setPassStamp(ItemKind::reminder, std::nullopt));
    EXPECT_EQ(awaitTask(store.passStamp(ItemKind::reminder)), std::nullopt);
}
