/*
 * Runs the note indexer over mock notes and an in-memory index, and checks which notes get an
 * entry, which bodies are loaded and how many statements that takes. Most tests first start the
 * indexer and wait for its first pass, then change the mock, whose change notice brings the next
 * pass. A wrapper around the mock can make the next call of a given name fail. The two loading
 * tests do without notices: one holds body loads at a gate during a rebuild, the other calls the
 * loader directly.
 */
#include "SearchIndexing/NoteIndexer.h"

#include "ProviderMocks/FailingNotesProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "SearchIndexing/IndexingTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

NotesObjectID objectID(const QString& id)
{
    return NotesObjectID { id, std::nullopt, std::nullopt };
}

MockNotesProvider::Note noteNamed(const QString& id, const QString& title, const QString& body)
{
    MockNotesProvider::Note note;
    note.summary.id = objectID(id);
    note.summary.title = title;
    // Long before the test clock's June 2026 and the same for each note, so only a real edit makes
    // a date differ between passes.
    note.summary.modificationDate = utc(2026, 1, 1);
    note.summary.folderID = objectID(QStringLiteral("folder"));
    note.document = NoteDocument::fromPlainText(body);
    return note;
}

std::shared_ptr<MockNotesProvider> mockWith(const QList<MockNotesProvider::Note>& notes, std::shared_ptr<Clock> clock)
{
    NoteFolder folder;
    folder.id = objectID(QStringLiteral("folder"));
    folder.name = QStringLiteral("Notes");
    folder.accountID = objectID(QStringLiteral("account"));
    NoteFolder bin = folder;
    bin.id = objectID(QStringLiteral("bin"));
    bin.name = QStringLiteral("Recently Deleted");
    bin.kind = NoteFolder::Kind::recentlyDeleted;
    return std::make_shared<MockNotesProvider>(
        QList<NoteAccount> {}, QList<NoteFolder> { folder, bin }, notes, QSet<NotesObjectID> {}, NotesAccessMode::full(), std::move(clock));
}

// Holds every body load at a gate and counts the loads outstanding.
class GatedNotesProvider final : public NotesProviding
{
public:
    explicit GatedNotesProvider(std::shared_ptr<MockNotesProvider> inner)
        : m_inner(std::move(inner))
    { }
    QCoro::Task<NotesAccessMode> accessMode() override { return m_inner->accessMode(); }
    QCoro::Task<QList<NoteAccount>> accounts() override { return m_inner->accounts(); }
    QCoro::Task<QList<NoteFolder>> folders() override { return m_inner->folders(); }
    QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID> folderID) override { return m_inner->notes(std::move(folderID)); }
    ChangeStream changes() override { return m_inner->changes(); }
    QCoro::Task<NoteContent> content(NotesObjectID noteID) override
    {
        // Counted before the gate, so a load that is being held already shows as started and
        // outstanding.
        ++started;
        ++outstanding;
        mostOutstanding = std::max(mostOutstanding, outstanding);
        co_await gate.pass();
        // A load stops counting as outstanding once it is through the gate, before the mock's own
        // load runs.
        --outstanding;
        auto body = co_await m_inner->content(std::move(noteID));
        co_return body;
    }

    // A gate starts out open, so a test that wants loads held must close it before the indexer
    // asks for the first body.
    Gate gate;
    int started = 0;
    int outstanding = 0;
    int mostOutstanding = 0;

private:
    std::shared_ptr<MockNotesProvider> m_inner;
};

class NoteIndexerTest : public ::testing::Test
{
protected:
    // Five notes, of which three belong in the index: the locked one and the one in the bin must
    // stay out. The loose note has neither folder nor date and covers both empty cases.
    void SetUp() override
    {
        MockNotesProvider::Note locked = noteNamed(QStringLiteral("secret"), QStringLiteral("Diary"), QStringLiteral("hidden"));
        locked.summary.isLocked = true;
        MockNotesProvider::Note loose = noteNamed(QStringLiteral("loose"), QStringLiteral("Loose"), QStringLiteral("no folder"));
        loose.summary.folderID.reset();
        loose.summary.modificationDate.reset();
        // Deleted: found nowhere, as no list but Recently Deleted shows it.
        MockNotesProvider::Note binned = noteNamed(QStringLiteral("binned"), QStringLiteral("Old groceries"), QStringLiteral("Milk"));
        binned.summary.folderID = objectID(QStringLiteral("bin"));
        mock = mockWith({ noteNamed(QStringLiteral("groceries"), QStringLiteral("Groceries"), QStringLiteral("Milk\nEggs")),
                            noteNamed(QStringLiteral("ideas"), QStringLiteral("Ideas"), QStringLiteral("Notch")), locked, loose, binned },
            clock);
        provider = std::make_shared<FailingNotesProvider>(mock, failures);
        // At most 16 body loads run at once. The clock is the one the mock holds, so advancing it
        // moves both.
        indexer = std::make_shared<NoteIndexer>(provider, index.store, 16, clock);
    }

    // Signals without changing any note.
    void unrelatedNotice() { mock->setAccessMode(NotesAccessMode::full()); }
    // Counts from the start of the test and is never reset, so the tests compare running totals,
    // such as 3 after the first pass and 4 after one edit.
    int bodyLoads() const { return int(mock->recordedCalls().count(QStringLiteral("content(for:)"))); }

    IndexFixture index;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kNow);
    std::shared_ptr<CallFailures> failures = std::make_shared<CallFailures>();
    std::shared_ptr<MockNotesProvider> mock;
    std::shared_ptr<FailingNotesProvider> provider;
    std::shared_ptr<NoteIndexer> indexer;
};

TEST_F(NoteIndexerTest, fullPassIndexesUnlockedNotesWithTheirPlainTextAndFolder)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    const auto rows = index.rows(ItemKind::note);
    EXPECT_EQ(rows.keys(), (QStringList { QStringLiteral("groceries"), QStringLiteral("ideas"), QStringLiteral("loose") }));
    const auto& groceries = rows[QStringLiteral("groceries")];
    EXPECT_EQ(groceries.title, QStringLiteral("Groceries"));
    EXPECT_EQ(groceries.body, QStringLiteral("Milk\nEggs"));
    EXPECT_EQ(groceries.container, QStringLiteral("Notes"));
    EXPECT_EQ(groceries.dateStart, std::nullopt);
    EXPECT_EQ(groceries.dateEnd, std::nullopt);
    EXPECT_EQ(rows[QStringLiteral("loose")].container, std::nullopt);
    // Three loads for five notes: the bodies of the locked and the deleted note are not even asked
    // for.
    EXPECT_EQ(bodyLoads(), 3);
}

TEST_F(NoteIndexerTest, onlyChangedNotesAreLoadedAndAnUnchangedPassTouchesNothing)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    index.statements->store(0);
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    EXPECT_EQ(bodyLoads(), 3); // the note without a date counts as unchanged too
    // Not one traced statement: the pass finds that nothing changed without asking the database.
    EXPECT_EQ(index.statements->load(), 0);

    clock->advance(60'000);
    ASSERT_TRUE(passAfter(*indexer,
        [&] { await(mock->replaceBody(objectID(QStringLiteral("ideas")), NoteDocument::fromPlainText(QStringLiteral("Island")))); }));
    EXPECT_EQ(bodyLoads(), 4);
    EXPECT_EQ(index.rows(ItemKind::note)[QStringLiteral("ideas")].body, QStringLiteral("Island"));

    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->deleteNote(objectID(QStringLiteral("groceries")))); }));
    EXPECT_FALSE(index.rows(ItemKind::note).contains(QStringLiteral("groceries")));
}

TEST_F(NoteIndexerTest, aFailedBodyLoadDropsThatNoteUntilItLoads)
{
    // Armed before the indexer starts, so the first body load of the first pass takes the failure.
    failures->failNext(QStringLiteral("content(for:)"), ProviderError::underlying(QStringLiteral("corrupt body")));
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    EXPECT_EQ(index.rowCount(ItemKind::note), 2); // "Groceries", first by title, failed
    EXPECT_FALSE(index.rows(ItemKind::note).contains(QStringLiteral("groceries")));

    // The notice changes no note, so the date of "Groceries" is the same as before. It is loaded
    // again because a failed load must not be remembered as done.
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    EXPECT_TRUE(index.rows(ItemKind::note).contains(QStringLiteral("groceries")));
}

TEST_F(NoteIndexerTest, aFailedNoteListChangesNothingAndFailedFoldersOnlyDropContainers)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    const auto before = index.rows(ItemKind::note);
    // The failure has to be armed before the deletion, since the deletion sends the notice that
    // starts the pass.
    failures->failNext(QStringLiteral("notes(inFolder:)"), ProviderError::underlying(QStringLiteral("database busy")));
    index.statements->store(0);
    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->deleteNote(objectID(QStringLiteral("groceries")))); }));
    // A failed list must not be taken for an empty one, which would remove all entries. The pass
    // counts as finished, yet leaves even the deleted note in the index.
    EXPECT_EQ(index.statements->load(), 0);
    EXPECT_EQ(index.rows(ItemKind::note), before);

    failures->failNext(QStringLiteral("folders()"), ProviderError::underlying(QStringLiteral("no folders")));
    // This pass gets its list, so the earlier deletion of "Groceries" shows at last, though no
    // further notice was sent.
    await(indexer->rebuild());
    const auto rows = index.rows(ItemKind::note);
    // Without the folders, nothing tells a deleted note from another.
    EXPECT_EQ(rows.keys(), (QStringList { QStringLiteral("binned"), QStringLiteral("ideas"), QStringLiteral("loose") }));
    EXPECT_EQ(rows[QStringLiteral("ideas")].container, std::nullopt);
}

TEST_F(NoteIndexerTest, unavailableAccessRemovesEveryNoteEntryAndLimitedIndexes)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    ASSERT_TRUE(passAfter(*indexer, [&] { mock->setAccessMode(NotesAccessMode::unavailable(QStringLiteral("No access"))); }));
    EXPECT_EQ(index.rowCount(ItemKind::note), 0);
    ASSERT_TRUE(
        passAfter(*indexer, [&] { mock->setAccessMode(NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess)); }));
    // The same three notes return without any edit, so losing access must also clear what the
    // indexer remembers as already indexed.
    EXPECT_EQ(index.rowCount(ItemKind::note), 3);
}

TEST(NoteIndexerLoading, hundredNotesLoadSixteenAtATimeEachFinishStartingTheNext)
{
    QList<MockNotesProvider::Note> notes;
    for (int i = 0; i < 100; ++i)
        notes.append(
            noteNamed(QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Note %1").arg(i), QStringLiteral("body")));
    auto clock = std::make_shared<FixedClock>(kNow);
    auto gated = std::make_shared<GatedNotesProvider>(mockWith(notes, clock));
    gated->gate.close();
    IndexFixture index;
    auto indexer = std::make_shared<NoteIndexer>(gated, index.store, 16, clock);

    // Not awaited yet: with the gate closed it cannot finish, and waiting here would block the
    // test.
    auto rebuild = indexer->rebuild();
    ASSERT_TRUE(spinUntil([&] { return gated->gate.waiting() == 16; }));
    // The wait above ends as soon as 16 loads are held. The extra 20 ms give a seventeenth the
    // chance to show itself.
    spinFor(20);
    EXPECT_EQ(gated->started, 16);
    for (int finished = 1; finished <= 10; ++finished) {
        gated->gate.releaseOne();
        // Each load let through starts exactly one more, without waiting for the whole batch: 17
        // started after the first release, 26 after the tenth.
        ASSERT_TRUE(spinUntil([&] { return gated->started == 16 + finished; }));
        EXPECT_EQ(gated->gate.waiting(), 16);
    }
    // Lets the 16 held loads go, and the 74 not yet started pass without stopping.
    gated->gate.open();
    await(std::move(rebuild));
    EXPECT_EQ(gated->started, 100);
    EXPECT_LE(gated->mostOutstanding, 16);
    EXPECT_EQ(index.rowCount(ItemKind::note), 100);
}

TEST(NoteIndexerLoading, anEmptyListLoadsNothing)
{
    // The provider is null, so this works only as long as an empty list returns without calling
    // it.
    auto loaded = await(NoteIndexer::fetchContents(nullptr, {}, 16));
    EXPECT_TRUE(loaded.isEmpty());
}

} // namespace
