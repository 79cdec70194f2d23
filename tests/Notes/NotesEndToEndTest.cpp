#include "CoreModels/NoteDraft.h"
#include "FeatureUI/Notes/NotesPageModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "NotesFakes.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesScriptBackend.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveNotesProvider.h"
#include "SearchIndexing/NoteIndexer.h"
#include "support/ServicesHarness.h"

#include <gtest/gtest.h>

namespace vantle::test {
namespace {

// The services over a real notes library in a temporary home. Moves and
// deletions go the scripting way, to the library's own backend.
struct RealNotesLibrary {
    TemporaryXdg xdg;
    FeatureSwitches switches { QSet<FeatureSwitch> {} };
    std::shared_ptr<LocalNotesStore> store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    ScriptHost host;
    std::shared_ptr<LiveNotesProvider> notes;
    std::unique_ptr<ServicesHarness> harness;

    RealNotesLibrary()
    {
        NotesScriptBackend::registerWith(host, store);
        notes = std::make_shared<LiveNotesProvider>(
            LiveNotesProvider::Options { Paths::notesLibraryFile(), store, &host, nullptr, nullptr }, switches);
        ServicesHarness::Options options;
        options.liveNotes = notes;
        harness = std::make_unique<ServicesHarness>(std::move(options));
    }
};

// The notes page over a real notes library, the services' executor and the
// search index: create, search, move, pin, delete, and Undo bringing the
// deleted note back into the list.
TEST(NotesEndToEnd, CreateSearchMovePinDeleteAndUndo)
{
    RealNotesLibrary library;
    ServicesHarness& h = *library.harness;
    const std::shared_ptr<LocalNotesStore>& store = library.store;
    const std::shared_ptr<LiveNotesProvider>& notes = library.notes;
    NavigationModel navigation;
    auto wakes = std::make_shared<SteppedWakes>();
    NotesModel::Seams seams;
    seams.now = [clock = h.clock] { return clock->now(); };
    seams.wakes = wakes;
    seams.nativeWrites = [] { return true; };
    NotesPageModel page(*h.services, navigation, seams);
    NotesModel& model = *page.model();
    const auto settle = [&] {
        EXPECT_TRUE(spinUntil([&] { return page.pendingEdits() == 0; }));
        deliverPostedWork();
    };
    const auto stored = [&](const QString& id) -> std::optional<NoteSummary> {
        for (const NoteSummary& note : await(notes->notes(std::nullopt)))
            if (note.id.appleScriptID == id)
                return note;
        return std::nullopt;
    };
    page.appear();
    ASSERT_TRUE(spinUntil([&] { return model.hasLoaded(); }));

    // New Note lands in the library and is selected.
    page.createNewNote();
    settle();
    const QString created
        = navigation.selection() && navigation.selection()->asNote() ? navigation.selection()->asNote()->appleScriptID : QString();
    ASSERT_FALSE(created.isEmpty());
    EXPECT_EQ(stored(created)->title, QStringLiteral("New Note"));
    EXPECT_TRUE(page.showsEditor());

    // A note with a word in its body is found by the index.
    const NotesObjectID picnic
        = await(notes->createNote(NoteDraft::fromTitle(QStringLiteral("Picnic plan"), QStringLiteral("Bring sandwiches"), std::nullopt)));
    auto indexer = std::make_shared<NoteIndexer>(notes, h.givenSearchIndex, 2, h.clock);
    await(indexer->rebuild());
    await(model.reload());
    page.setSearchText(QStringLiteral("sandwiches"));
    wakes->advance(150);
    ASSERT_TRUE(spinUntil([&] { return model.displayedList().size() == 1; }));
    EXPECT_EQ(model.firstDisplayedID(), picnic.appleScriptID);
    page.setSearchText(QString());
    EXPECT_EQ(model.displayedList().size(), 2);

    // Move into a new folder, then pin.
    const QList<NoteAccount> accounts = await(notes->accounts());
    ASSERT_FALSE(accounts.isEmpty());
    // The library's own call: folders are made in the notes app, not by a write action.
    store->createFolder(QStringLiteral("Archive"), accounts.first().id.appleScriptID);
    await(model.reload());
    const QList<NoteFolder> folders = model.folders();
    const auto named = std::find_if(folders.begin(), folders.end(), [](const NoteFolder& f) { return f.name == QLatin1String("Archive"); });
    ASSERT_NE(named, folders.end());
    const NotesObjectID archive = named->id;
    page.moveNote(picnic.appleScriptID, archive.appleScriptID);
    settle();
    EXPECT_EQ(stored(picnic.appleScriptID)->folderID, std::optional(archive));
    page.togglePin(picnic.appleScriptID);
    settle();
    EXPECT_TRUE(stored(picnic.appleScriptID)->isPinned);
    EXPECT_TRUE(model.note(picnic.appleScriptID)->isPinned);

    // Delete it: it leaves the list; Undo brings it back.
    page.requestDelete(picnic.appleScriptID);
    page.confirmDelete();
    settle();
    const auto listed = [&] {
        const QList<NoteSummary>& shown = model.displayedList();
        return std::any_of(shown.begin(), shown.end(), [&](const NoteSummary& note) { return note.id == picnic; });
    };
    EXPECT_FALSE(listed());
    await(h.services->undoLast());
    await(model.reload());
    EXPECT_TRUE(listed());

    // Deleted again, it lies in Recently Deleted, where no search finds it;
    // deleting it from there says that it goes for good, and so does its entry.
    page.requestDelete(picnic.appleScriptID);
    EXPECT_EQ(page.pendingDeleteTitle(), QStringLiteral("Delete Picnic plan?"));
    EXPECT_EQ(page.pendingDeleteButton(), QStringLiteral("Delete"));
    page.confirmDelete();
    settle();
    await(model.reload());
    await(indexer->rebuild());
    EXPECT_TRUE(await(h.givenSearchIndex->search(QStringLiteral("sandwiches"), QSet<ItemKind> { ItemKind::note }, 10)).isEmpty());
    page.requestDelete(picnic.appleScriptID);
    ASSERT_TRUE(page.hasPendingDelete());
    EXPECT_EQ(page.pendingDeleteTitle(), QStringLiteral("Delete Picnic plan for good?"));
    EXPECT_TRUE(page.pendingDeleteMessage().contains(QStringLiteral("can't be undone after"))) << page.pendingDeleteMessage().toStdString();
    EXPECT_EQ(page.pendingDeleteButton(), QStringLiteral("Delete for Good"));
    page.confirmDelete();
    settle();
    const QList<ActivityEntry> last = await(h.log->recent(1));
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last.first().summary, QStringLiteral("Deleted note 'Picnic plan' for good"));
}

// The user's own deletes over a real notes library: the editor lets the note
// go quietly, a note opened in Recently Deleted says where it lies, and a
// delete for good from there leaves no "deleted elsewhere" behind.
TEST(NotesEndToEnd, TheUsersOwnDeletesNeverSayDeletedElsewhere)
{
    RealNotesLibrary library;
    ServicesHarness& h = *library.harness;
    const std::shared_ptr<LiveNotesProvider>& notes = library.notes;
    NavigationModel navigation;
    NotesModel::Seams seams;
    seams.now = [clock = h.clock] { return clock->now(); };
    seams.wakes = std::make_shared<SteppedWakes>();
    seams.nativeWrites = [] { return true; };
    NotesPageModel page(*h.services, navigation, seams);
    NotesModel& model = *page.model();
    NoteContentController& editor = *page.editor();
    const auto settle = [&] {
        EXPECT_TRUE(spinUntil([&] { return page.pendingEdits() == 0 && editor.pendingTasks() == 0; }));
        deliverPostedWork();
    };
    const auto open = [&](const NotesObjectID& note) {
        page.selectNote(note.appleScriptID);
        EXPECT_TRUE(spinUntil([&] { return page.showsEditor() && editor.hasContent() && editor.loadedNoteID() == note; }));
        settle();
    };
    // What the editor's banner would say, if it shows.
    const auto banner = [&] {
        if (!page.showsEditor())
            return QStringLiteral("(no editor)");
        if (editor.isNoteDeleted())
            return QStringLiteral("deleted elsewhere");
        if (editor.isInRecentlyDeleted())
            return QStringLiteral("in Recently Deleted");
        return QString();
    };
    page.appear();
    ASSERT_TRUE(spinUntil([&] { return model.hasLoaded(); }));
    const NotesObjectID picnic
        = await(notes->createNote(NoteDraft::fromTitle(QStringLiteral("Picnic plan"), QStringLiteral("Bring sandwiches"), std::nullopt)));
    const NotesObjectID shopping
        = await(notes->createNote(NoteDraft::fromTitle(QStringLiteral("Shopping"), QStringLiteral("Milk"), std::nullopt)));
    await(model.reload());

    // An ordinary delete of the open note: it goes, and the editor says nothing of it.
    open(picnic);
    page.requestDelete(picnic.appleScriptID);
    page.confirmDelete();
    settle();
    EXPECT_FALSE(banner() == QStringLiteral("deleted elsewhere")) << banner().toStdString();
    page.requestDelete(shopping.appleScriptID);
    page.confirmDelete();
    settle();

    // In Recently Deleted, an opened note says that it lies there, takes no writes.
    const QList<NoteFolder> folders = model.folders();
    const auto bin
        = std::find_if(folders.begin(), folders.end(), [](const NoteFolder& f) { return f.kind == NoteFolder::Kind::recentlyDeleted; });
    ASSERT_NE(bin, folders.end());
    page.selectFolder(bin->id.appleScriptID);
    ASSERT_TRUE(spinUntil([&] { return model.displayedList().size() == 2; }));
    open(picnic);
    EXPECT_EQ(banner(), QStringLiteral("in Recently Deleted"));
    EXPECT_FALSE(editor.canSave());

    // Deleted for good from there: the editor lets it go as after any delete.
    page.requestDelete(picnic.appleScriptID);
    ASSERT_EQ(page.pendingDeleteButton(), QStringLiteral("Delete for Good"));
    page.confirmDelete();
    settle();
    await(model.reload());
    settle();
    EXPECT_NE(banner(), QStringLiteral("deleted elsewhere"));
    EXPECT_FALSE(editor.isNoteDeleted());
    if (page.showsEditor()) {
        EXPECT_EQ(editor.loadedNoteID(), std::optional(shopping)) << "the next note in Recently Deleted";
    }

    // The last one too: nothing is left to show.
    open(shopping);
    page.requestDelete(shopping.appleScriptID);
    page.confirmDelete();
    settle();
    await(model.reload());
    settle();
    EXPECT_FALSE(page.showsEditor());
    EXPECT_FALSE(editor.isNoteDeleted());
}

} // namespace
} // namespace vantle::test
