/*
 * Drives the notes list model through its reloads, debounced change stream, search, local moves
 * and deletes, sorting and pinning. The fixture supplies a gated provider, a search function that
 * can be held, stepped wakes and a settable clock, and most checks compare the keys of the
 * displayed rows. Two separate times are in play: wakes->advance() fires the debounce delays,
 * while the clock member decides when a local delete lapses.
 */
#include "FeatureUI/Notes/NotesModel.h"

#include "FeatureUI/Services/ToastCenter.h"
#include "NotesFakes.h"
#include "support/ServicesHarness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantle::test {
namespace {

// A search whose calls are counted and can be held until the test opens the gate.
struct FakeSearch {
    QStringList queries;
    QSet<QString> hits;
    bool fail = false;
    int hold = 0;
    NotesGate gate;

    NotesModel::Search function()
    {
        // The function keeps a pointer to this object, so the FakeSearch must outlive any model
        // that can still call it.
        return [this](QString text) -> QCoro::Task<QList<SearchHit>> {
            queries << text;
            // Hits and failure are fixed when the call is made, so a held search later answers
            // with what was set at its start.
            const QSet<QString> ids = hits;
            const bool failing = fail;
            if (hold > 0) {
                --hold;
                co_await qCoro(&gate, &NotesGate::opened);
            }
            if (failing)
                throw ProviderError::underlying(QStringLiteral("index broken"));
            QList<SearchHit> result;
            // A QSet has no fixed order, so the hits arrive unordered and tests should not rely on
            // their sequence.
            for (const QString& id : ids)
                result.append(SearchHit { ItemRef { ItemKind::note, id }, id, id, std::nullopt, std::nullopt, std::nullopt });
            co_return result;
        };
    }
};

class NotesModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider->folderList = { folderOf("work", "Work"), folderOf("home", "Home"),
            folderOf("trash", "Recently Deleted", std::nullopt, NoteFolder::Kind::recentlyDeleted) };
        provider->noteList = { noteOf("a", "Alpha", QStringLiteral("work")), noteOf("b", "Beta", QStringLiteral("home")) };
        // Alpha is one day newer than Beta, which puts "a" before "b" in the default order that
        // many checks expect.
        provider->noteList[0].modificationDate = utc(2026, 12, 15);
        provider->noteList[1].modificationDate = utc(2026, 12, 14);
        model = std::make_unique<NotesModel>(provider, search.function(), seams());
        // Watches the list model from outside and logs a warning when its signals or indexes break
        // the rules for item models.
        tester
            = std::make_unique<QAbstractItemModelTester>(model->displayedNotes(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    void TearDown() override
    {
        // The tester goes before the model whose list it watches. Posted work is delivered last,
        // while the provider, search and wakes still exist for anything that runs late.
        tester.reset();
        model.reset();
        deliverPostedWork();
    }

    NotesModel::Seams seams()
    {
        NotesModel::Seams s;
        // The callbacks read the fixture's members at each call, so a test can change clock or
        // nativeWrites after the model is built.
        s.now = [this] { return clock; };
        s.wakes = wakes;
        s.nativeWrites = [this] { return nativeWrites; };
        return s;
    }

    QStringList displayed() const
    {
        QStringList keys;
        for (const auto& row : model->displayedNotes()->rows())
            keys << row.key;
        return keys;
    }

    void started()
    {
        model->start();
        // The first load is complete once the posted work has run, so tests can read the lists
        // right after started().
        deliverPostedWork();
    }

    QDateTime clock = utc(2026, 12, 16, 10);
    bool nativeWrites = true;
    std::shared_ptr<GatedNotesProvider> provider = std::make_shared<GatedNotesProvider>();
    std::shared_ptr<SteppedWakes> wakes = std::make_shared<SteppedWakes>();
    FakeSearch search;
    std::unique_ptr<NotesModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(NotesModelTest, StartsOnceLoadsAndMarksLoadedAlsoWhenEmpty)
{
    EXPECT_FALSE(model->hasLoaded());
    EXPECT_EQ(model->accessText(), QStringLiteral("full"));
    started();
    // The second start must add nothing: one change stream, one cloud sync and one notes read in
    // total.
    model->start();
    deliverPostedWork();
    EXPECT_EQ(provider->streams, 1);
    EXPECT_EQ(provider->cloudSyncs, 1);
    EXPECT_EQ(provider->notesReads, 1);
    EXPECT_TRUE(model->hasLoaded());
    EXPECT_EQ(displayed(), (QStringList { "a", "b" }));

    provider->noteList.clear();
    provider->folderList.clear();
    // A fresh model is used because the first has already loaded. It calls reload() without
    // start(), so loading is marked by the read itself, even when the lists are empty.
    auto empty = std::make_unique<NotesModel>(provider, search.function(), seams());
    await(empty->reload());
    EXPECT_TRUE(empty->hasLoaded());
    EXPECT_TRUE(empty->isDisplayedEmpty());
}

TEST_F(NotesModelTest, ABurstOfChangesReadsOnce400MsAfterTheLastAndEqualDataNotifiesNothing)
{
    started();
    QSignalSpy notes(model.get(), &NotesModel::notesChanged);
    QSignalSpy mode(model.get(), &NotesModel::accessModeChanged);
    // Changes arrive at 0, 100 and 200 ms, and the loop ends at 300. Each one restarts the 400 ms
    // wait, so the read is due at 600; had the first wait been kept, it would have fired at 400.
    for (int i = 0; i < 3; ++i) {
        provider->changesSource.emitChange();
        deliverPostedWork();
        wakes->advance(100);
    }
    EXPECT_EQ(provider->notesReads, 1);
    // This reaches 599 ms, one short of the due time, and the next step reaches 600.
    wakes->advance(299);
    EXPECT_EQ(provider->notesReads, 1);
    wakes->advance(1);
    EXPECT_EQ(provider->notesReads, 2);
    EXPECT_EQ(notes.count(), 0);

    // The same data in another access mode is applied.
    provider->mode = NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess);
    provider->changesSource.emitChange();
    deliverPostedWork();
    wakes->advance(400);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_EQ(model->limitedReasonText(), QStringLiteral("noFullDiskAccess"));
    EXPECT_FALSE(model->canPin());
}

TEST_F(NotesModelTest, ALockOrARenamedFolderReachesTheListThroughTheChangeStream)
{
    started();
    QSignalSpy folders(model.get(), &NotesModel::foldersChanged);
    provider->noteList[0].isLocked = true;
    provider->folderList[0].name = QStringLiteral("Job");
    provider->changesSource.emitChange();
    deliverPostedWork();
    wakes->advance(400);
    ASSERT_TRUE(model->note("a"));
    EXPECT_TRUE(model->note("a")->isLocked);
    EXPECT_EQ(folders.count(), 1);
    EXPECT_EQ(model->folderName(nid("work")), QStringLiteral("Job"));
    // The row keeps its key "a", so this checks that the values of an existing row are refreshed
    // too.
    const int row = model->displayedNotes()->indexOf("a");
    EXPECT_TRUE(model->displayedNotes()->rows()[row].values.value("isLocked").toBool());
}

TEST_F(NotesModelTest, AFailedListKeepsItsLastValue)
{
    started();
    provider->failNotes = true;
    provider->failFolders = true;
    // The provider's list now differs from the one loaded before, so the three folders found below
    // can only be the kept ones.
    provider->folderList.clear();
    await(model->reload());
    EXPECT_EQ(model->notes().size(), 2);
    EXPECT_EQ(model->folders().size(), 3);
    // The other lists still update.
    provider->failNotes = false;
    // The folder read still fails here, so the shorter notes list shows that one failing list does
    // not hold back another.
    provider->noteList.removeLast();
    await(model->reload());
    EXPECT_EQ(displayed(), (QStringList { "a" }));
}

TEST_F(NotesModelTest, AnOlderReloadFinishingLastPublishesNothing)
{
    started();
    // Moved to home, then a slow read starts while the provider still says work.
    model->applyMove(nid("a"), nid("home"));
    provider->holdNotes = 1;
    // This read has copied the list with the note still in "work" and now waits at the gate. The
    // one hold is used up, so the reload below overtakes it.
    QCoro::Task<void> slow = model->reload();
    // The provider reports the move and the placement is pruned by a fresh read.
    provider->noteList[0].folderID = nid("home");
    await(model->reload());
    // The local placement has to be gone for the last check to count: while pending, it could
    // itself hide the old folder that the slow read brings back.
    EXPECT_TRUE(model->pendingPlacements().isEmpty());
    // Now the old read comes back holding the note in its old folder.
    provider->gate.open();
    await(std::move(slow));
    EXPECT_EQ(model->note("a")->folderID->appleScriptID, QStringLiteral("home"));
}

TEST_F(NotesModelTest, SearchWaits150MsAfterTheLastKeyAndDropsStaleHits)
{
    started();
    for (const char* text : { "A", " Al", " Alp", " Alph", " Alpha " }) {
        // Keys arrive at 0, 50, 100, 150 and 200 ms, and the loop ends at 250. The last one is due
        // at 350, so the step of 100 below is what runs the search, and it gets the text with its
        // spaces.
        model->setSearchText(QString::fromLatin1(text));
        wakes->advance(50);
    }
    EXPECT_TRUE(search.queries.isEmpty());
    search.hits = { "a" };
    wakes->advance(100);
    EXPECT_EQ(search.queries, (QStringList { " Alpha " }));
    EXPECT_EQ(displayed(), (QStringList { "a" }));

    // Blank text runs no search and lists everything.
    model->setSearchText(QStringLiteral(" \n "));
    wakes->advance(200);
    EXPECT_EQ(search.queries.size(), 1);
    EXPECT_EQ(displayed(), (QStringList { "a", "b" }));

    // A search that comes back after the text changed is dropped.
    search.hold = 1;
    search.hits = { "b" };
    model->setSearchText(QStringLiteral("Beta"));
    // The delay must pass first so that the search is already running, and held, when the text is
    // cleared. Otherwise only its wake would be dropped and no late answer would arrive.
    wakes->advance(150);
    model->setSearchText(QString());
    search.gate.open();
    deliverPostedWork();
    EXPECT_FALSE(model->searchResultIDs().has_value());
    EXPECT_EQ(displayed(), (QStringList { "a", "b" }));

    // A failing index is a search without hits.
    search.fail = true;
    // The hits still contain "b", so the empty list comes from the failure and not from a search
    // that found nothing.
    model->setSearchText(QStringLiteral("Alpha"));
    wakes->advance(150);
    EXPECT_TRUE(model->isDisplayedEmpty());
}

TEST_F(NotesModelTest, DeletionsAndMovesShowAtOnceAndLapseAfterEightSeconds)
{
    started();
    // The first delete moves the note to its account's Recently Deleted folder, which the list
    // without a selected folder leaves out. It therefore goes from one view and turns up in the
    // other.
    model->applyDelete(nid("a"));
    EXPECT_EQ(displayed(), (QStringList { "b" }));
    model->setSelectedFolderID(nid("trash"));
    EXPECT_EQ(displayed(), (QStringList { "a" }));
    // Deleting from Recently Deleted makes it vanish; loads that still report
    // it keep it hidden until 8 seconds have passed.
    model->applyDelete(nid("a"));
    EXPECT_TRUE(model->isDisplayedEmpty());
    // The provider still lists the note in "work". At 7999 ms a reload keeps it hidden, and at
    // 8000 ms the local delete lapses and the provider's version returns.
    clock = clock.addMSecs(7999);
    await(model->reload());
    EXPECT_FALSE(model->note("a"));
    clock = clock.addMSecs(1);
    await(model->reload());
    EXPECT_TRUE(model->note("a"));

    // Without a Recently Deleted folder in its account, a note vanishes.
    provider->noteList[1].accountID = nid("elsewhere");
    await(model->reload());
    model->setSelectedFolderID(std::nullopt);
    model->applyDelete(nid("b"));
    EXPECT_FALSE(model->note("b"));

    // An unknown id changes nothing; a move to the note's own folder leaves no entry.
    const QList<NoteSummary> before = model->notes();
    model->applyDelete(nid("nope"));
    // After the lapse "a" is in "work" again, so this move has no effect to keep track of.
    model->applyMove(nid("a"), nid("work"));
    EXPECT_EQ(model->notes(), before);
    EXPECT_FALSE(model->pendingPlacements().contains("a"));
}

TEST_F(NotesModelTest, FilterSortAndFolderRebuildTheKeyedList)
{
    started();
    QSignalSpy moved(model->displayedNotes(), &QAbstractItemModel::rowsMoved);
    model->setSortOption(NotesSortOption::title);
    EXPECT_EQ(displayed(), (QStringList { "a", "b" }));
    provider->noteList[1].isPinned = true;
    // The pin was set in the provider, so it has to be read before the filter can find it.
    await(model->reload());
    model->setFilter(NotesFilter::pinned);
    EXPECT_EQ(displayed(), (QStringList { "b" }));
    EXPECT_EQ(model->firstDisplayedID(), QStringLiteral("b"));
    model->setFilterText(QStringLiteral("all"));
    model->setSortOptionText(QStringLiteral("created"));
    model->setCreatedOrderText(QStringLiteral("forward"));
    EXPECT_EQ(model->sortOption(), NotesSortOption::created);
    EXPECT_EQ(model->createdOrder(), NotesSortOrder::forward);
    // With the filter back at "all", the folder alone narrows the list: "b" is in "home" and "a"
    // in "work".
    model->setSelectedFolderIDText(QStringLiteral("home"));
    EXPECT_EQ(displayed(), (QStringList { "b" }));
}

TEST_F(NotesModelTest, PinningIsOfferedOnlyInFullAccessWithNativeWritesOn)
{
    EXPECT_TRUE(model->canPin());
    // No reload follows, so canPin() must ask for the setting anew each time.
    nativeWrites = false;
    EXPECT_FALSE(model->canPin());
}

TEST_F(NotesModelTest, PinningAMissingNoteStillPerformsAndReloads)
{
    ServicesHarness harness;
    started();
    const int reads = provider->notesReads;
    const QList<NoteSummary> before = model->notes();
    // The id is in no list, so there is nothing to change locally, yet exactly one further notes
    // read must follow the failed write.
    await(model->setPinned(nid("missing"), true, *harness.services));
    EXPECT_EQ(provider->notesReads, reads + 1);
    EXPECT_EQ(model->notes(), before);
    // The write was tried: the container reports its failure.
    ASSERT_TRUE(harness.services->toasts().current());
    EXPECT_TRUE(harness.services->toasts().current()->isError);
}

TEST_F(NotesModelTest, DroppingTheModelWhileADebouncedReloadSleepsReadsNothing)
{
    started();
    provider->changesSource.emitChange();
    deliverPostedWork();
    EXPECT_EQ(wakes->live(), 1);
    tester.reset();
    // The model goes while its reload is still waiting. The step of 400 below reaches the due
    // time, and the count staying at 1 shows that nothing was read for the dropped model.
    model.reset();
    wakes->advance(400);
    EXPECT_EQ(provider->notesReads, 1);
}

} // namespace
} // namespace vantle::test

#include "moc_NotesFakes.cpp"
