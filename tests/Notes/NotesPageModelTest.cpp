/*
 * Drives a NotesPageModel without any window and checks selection, creating, moving, deleting,
 * sorting, the folder menu and the hand-over to the editor. SetUp stores two notes a minute apart
 * and a further folder; a test then builds the page with make() or shown() and reads results from
 * the page, its list model, the provider and the NavigationModel. The NavigationModel belongs to
 * the fixture, so the selection outlives a page that is destroyed and made again. Edits finish
 * asynchronously: a test calls settle() before it checks what the provider has to confirm, and
 * skips it where the page must react at once. Time comes from the harness clock through the seams.
 */
#include "FeatureUI/Notes/NotesPageModel.h"

#include "FeatureUI/Notes/NoteInspectorModel.h"

#include "CoreModels/NoteDraft.h"
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "NotesFakes.h"
#include "support/ServicesHarness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantle::test {
namespace {

class NotesPageModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        first = await(harness.notes->createNote(NoteDraft::fromTitle(QStringLiteral("First"), QStringLiteral("one"), notesFolder)));
        // The clock moves on between the two creations so that Second is strictly newer than
        // First. The tests that expect Second on top of the recent order depend on this gap.
        harness.clock->set(harness.clock->now().addSecs(60));
        second = await(harness.notes->createNote(NoteDraft::fromTitle(QStringLiteral("Second"), QStringLiteral("two"), notesFolder)));
        archive = await(harness.notes->createFolder(QStringLiteral("Archive"), nid(QStringLiteral("x-account-1")))).id;
    }
    void TearDown() override
    {
        // The page goes first, while the services and the navigation it was built on are still
        // alive. Work it posted up to then is delivered here, so none of it runs during the next
        // test.
        page.reset();
        deliverPostedWork();
    }

    // Builds a page over the fixture's services and navigation. The new page is constructed before
    // the assignment destroys the old one, so both exist for a moment; a test that needs the old
    // one gone first calls page.reset() itself. The returned reference is valid until the next
    // make() or reset.
    NotesPageModel& make()
    {
        NotesModel::Seams seams;
        // The lambda keeps its own copy of the clock pointer and reads the clock on each call, so
        // a later set() or advance() reaches a page that already exists.
        seams.now = [clock = harness.clock] { return clock->now(); };
        seams.wakes = wakes;
        page = std::make_unique<NotesPageModel>(*harness.services, navigation, seams);
        return *page;
    }

    // The page on screen with its first load done.
    NotesPageModel& shown()
    {
        make();
        page->appear();
        settle();
        return *page;
    }

    // Runs the event loop until the page has no pending edit, then delivers the work that the end
    // of those edits posted. Without the second step a check could still see the state before the
    // last update.
    void settle()
    {
        spinUntil([&] { return page->pendingEdits() == 0; });
        deliverPostedWork();
    }

    // Gives an empty string both when nothing is selected and when the selection is something
    // other than a note, such as a reminder.
    [[nodiscard]] QString selected() const
    {
        const auto& selection = navigation.selection();
        return selection && selection->asNote() ? selection->asNote()->appleScriptID : QString();
    }

    ServicesHarness harness;
    NavigationModel navigation;
    // Shared with every page that make() builds, since the seams take a copy of this pointer.
    std::shared_ptr<SteppedWakes> wakes = std::make_shared<SteppedWakes>();
    std::optional<NotesObjectID> notesFolder = nid(QStringLiteral("x-folder-1"));
    NotesObjectID first;
    NotesObjectID second;
    NotesObjectID archive;
    std::unique_ptr<NotesPageModel> page;
};

// The list row and the inspector word a note's time by one rule, and both
// move on when the clock passes a minute.
TEST_F(NotesPageModelTest, RelativeTimesAgreeAndRefreshOnTheMinute)
{
    // The date is read back from the provider, which stamps it, and the test stops if Second has
    // none.
    QDateTime modified;
    for (const NoteSummary& note : await(harness.notes->notes(std::nullopt)))
        if (note.id == second)
            modified = note.modificationDate.value_or(QDateTime());
    ASSERT_TRUE(modified.isValid());
    // Integer division cuts the date down to its whole minute: 125 s becomes 125 / 60 * 60 = 120
    // s. The case offsets count from there, so the second at which the note was made does not
    // matter.
    const QDateTime minute = QDateTime::fromSecsSinceEpoch(modified.toSecsSinceEpoch() / 60 * 60, Qt::UTC);
    struct Case {
        qint64 clockMs; // after the start of the modified minute, 100 ms before a minute ends
        const char* before;
        const char* after;
    };
    // Each clock value lies 100 ms before a minute ends. In the last case 59 * 60'000 + 59'900 =
    // 3'599'900 ms is still minute 59; 200 ms later, at 3'600'100 ms, sixty minutes have begun and
    // the wording changes to an hour.
    const Case cases[] = {
        { 59'900, "now", "1 minute ago" },
        { 2 * 60'000 + 59'900, "2 minutes ago", "3 minutes ago" },
        { 59 * 60'000 + 59'900, "59 minutes ago", "1 hour ago" },
    };
    for (const Case& c : cases) {
        harness.clock->set(minute.addMSecs(c.clockMs));
        // Each case gets a fresh page, made after the clock was set. It never appears:
        // relativeText() is handed the date and the page's minute, so no loaded list is needed.
        NotesPageModel& list = make();
        NoteInspectorModel::Seams seams;
        seams.notes = harness.notes;
        seams.now = [clock = harness.clock] { return clock->now(); };
        NoteInspectorModel inspector(seams, navigation);
        inspector.setNoteID(second.appleScriptID);
        await(inspector.load());
        EXPECT_EQ(inspector.updatedText(), QString::fromUtf8(c.before));
        EXPECT_EQ(list.relativeText(modified, list.minute()), QString::fromUtf8(c.before));

        // Both spies are attached before the clock moves, or a signal sent in between would be
        // missed.
        QSignalSpy listed(&list, &NotesPageModel::minuteChanged);
        QSignalSpy inspected(&inspector, &NoteInspectorModel::updatedTextChanged);
        harness.clock->advance(200);
        ASSERT_TRUE(listed.wait(5000)) << c.before;
        // The wait on the list runs the event loop, so the inspector's signal may have arrived
        // already. QSignalSpy::wait() only counts signals that come while it waits, hence the look
        // at the count first.
        ASSERT_TRUE(inspected.count() > 0 || inspected.wait(5000)) << c.before;
        EXPECT_EQ(inspector.updatedText(), QString::fromUtf8(c.after));
        EXPECT_EQ(list.relativeText(modified, list.minute()), QString::fromUtf8(c.after));
    }
}

// The limit is inclusive: 760 still shows the list, 759 does not. The width alone decides, before
// the page has appeared or loaded anything.
TEST_F(NotesPageModelTest, TheListShowsFrom760Wide)
{
    make();
    page->setPageWidth(760);
    EXPECT_TRUE(page->showsList());
    page->setPageWidth(759);
    EXPECT_FALSE(page->showsList());
}

TEST_F(NotesPageModelTest, TheBannerWaitsForTheFirstLoadAndStaysDismissed)
{
    // The access mode is set before the page exists, so the first load already runs under it.
    harness.notes->setAccessMode(NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess));
    make();
    EXPECT_FALSE(page->showsBanner()) << "before the first load";
    page->appear();
    spinUntil([&] { return page->model()->hasLoaded(); });
    EXPECT_TRUE(page->showsBanner());
    EXPECT_EQ(page->bannerMessage(),
        QStringLiteral("Psst \u2014 I can see more once I can open the notes library! For now I'm working in Limited Notes mode."));
    page->dismissBanner();
    EXPECT_FALSE(page->showsBanner());
    // The reason changes while the banner is dismissed. The message follows the new reason after
    // the reload, but the dismissal holds, so the changed text does not bring the banner back.
    harness.notes->setAccessMode(NotesAccessMode::limited(NotesAccessMode::LimitedReason::switchedOff));
    await(page->model()->reload());
    EXPECT_FALSE(page->showsBanner());
    EXPECT_EQ(
        page->bannerMessage(), QStringLiteral("Reading the notes library is switched off for now, so I'm working in Limited Notes mode."));
}

// An unavailable provider puts the whole page on its access branch, and the text given with the
// mode comes out of unavailableMessage() unchanged.
TEST_F(NotesPageModelTest, UnavailableShowsTheCardDeniedEvenWithAutomationGranted)
{
    harness.notes->setAccessMode(NotesAccessMode::unavailable(QStringLiteral("No notes library")));
    shown();
    EXPECT_EQ(page->branch(), QStringLiteral("access"));
    EXPECT_EQ(page->accessCardState(), QStringLiteral("denied"));
    EXPECT_EQ(page->model()->unavailableMessage(), QStringLiteral("No notes library"));
}

TEST_F(NotesPageModelTest, TheFirstListedNoteIsSelectedOnlyWhileNoNoteIs)
{
    // A selected reminder counts as no note, so the page may replace it with the first listed
    // note.
    navigation.setSelection(ItemSelection::reminder(ReminderID { QStringLiteral("r"), std::nullopt }));
    shown();
    EXPECT_EQ(selected(), second.appleScriptID) << "newest first";
    EXPECT_TRUE(page->showsEditor());
    EXPECT_TRUE(page->canOpenInNotes());

    // A note selected: changes of the first note leave it alone.
    page->selectNote(first.appleScriptID);
    page->model()->setSortOption(NotesSortOption::title);
    EXPECT_EQ(selected(), first.appleScriptID);

    // No note selected: the new first note is taken.
    navigation.setSelection(std::nullopt);
    // Going back to the recent order puts Second on top again. Clearing the selection must not by
    // itself have picked First, the top note by title: a selected note is left alone, and Second
    // would then not be taken here.
    page->model()->setSortOption(NotesSortOption::recent);
    EXPECT_EQ(selected(), second.appleScriptID);
}

TEST_F(NotesPageModelTest, ThePageMadeAfreshOpensTheNoteOpenLastWhenNothingIsSelected)
{
    // Notes, then Settings opened as the window opens it (the selection
    // cleared), then back: the page is made afresh.
    shown();
    page->selectNote(first.appleScriptID);
    // The page is destroyed before the selection is cleared, so the memory of the note open last
    // has to live outside the page.
    page.reset();
    navigation.setSection(SidebarSection::settings);
    navigation.setSelection(std::nullopt);
    navigation.setSection(navigation.sectionBeforeSettings());
    shown();
    EXPECT_EQ(selected(), first.appleScriptID);

    // The note open last is gone: the first listed one.
    page.reset();
    navigation.setSelection(std::nullopt);
    // The note is deleted straight at the provider while no page exists; the next page learns of
    // it only from its first load.
    await(harness.notes->deleteNote(first));
    shown();
    EXPECT_EQ(selected(), second.appleScriptID);
}

TEST_F(NotesPageModelTest, NewNoteGoesIntoTheSelectedFolderAndIsSelectedAfterTheReload)
{
    shown();
    page->createNewNote();
    settle();
    // The lookup goes through the list model, so it succeeds only once the reload has brought the
    // new note into the list.
    const std::optional<NoteSummary> created = page->model()->note(selected());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->title, QStringLiteral("New Note"));
    // No folder in the draft: the provider's default (its first regular folder by name).
    EXPECT_EQ(created->folderID->appleScriptID, archive.appleScriptID);

    page->selectFolder(QStringLiteral("x-folder-1"));
    page->createNewNote();
    settle();
    EXPECT_EQ(page->model()->note(selected())->folderID->appleScriptID, QStringLiteral("x-folder-1"));

    // A failed creation selects nothing new.
    const QString before = selected();
    // Arms one failure for the next call of the provider method with this name, argument labels
    // included.
    harness.failures->failNext(QStringLiteral("createNote(_:)"), ProviderError::underlying(QStringLiteral("disk full")));
    page->createNewNote();
    settle();
    EXPECT_EQ(selected(), before);
}

TEST_F(NotesPageModelTest, AFailedMoveOrDeleteIsWithdrawn)
{
    shown();
    // What the list showed of the note, change by change.
    QStringList seen;
    // Every change of the list is recorded, not just its end state. After a failed edit the end
    // equals the start, so a check of the end alone would also pass if the list had never shown
    // the edit.
    QObject::connect(page->model(), &NotesModel::notesChanged, [&] {
        const std::optional<NoteSummary> note = page->model()->note(first.appleScriptID);
        seen << (note ? note->folderID->appleScriptID : QStringLiteral("gone"));
    });
    harness.failures->failNext(QStringLiteral("moveNote(_:to:)"), ProviderError::underlying(QStringLiteral("no")));
    page->moveNote(first.appleScriptID, archive.appleScriptID);
    settle();
    // Exactly two changes: the note shows in Archive at once, then returns to its folder when the
    // provider refuses.
    EXPECT_EQ(seen, (QStringList { archive.appleScriptID, QStringLiteral("x-folder-1") }));

    seen.clear();
    harness.failures->failNext(QStringLiteral("deleteNote(_:)"), ProviderError::underlying(QStringLiteral("no")));
    page->requestDelete(first.appleScriptID);
    page->confirmDelete();
    settle();
    EXPECT_EQ(seen, (QStringList { QStringLiteral("gone"), QStringLiteral("x-folder-1") }));

    // A successful move sticks.
    page->moveNote(first.appleScriptID, archive.appleScriptID);
    settle();
    EXPECT_EQ(page->model()->note(first.appleScriptID)->folderID->appleScriptID, archive.appleScriptID);
}

TEST_F(NotesPageModelTest, MovingOntoItsOwnFolderPerformsNothing)
{
    shown();
    // The number of recorded calls is compared before and after, so the move has to be dropped
    // before it reaches the provider, and no pending placement may be left behind.
    const qsizetype calls = harness.notes->recordedCalls().size();
    page->moveNote(first.appleScriptID, QStringLiteral("x-folder-1"));
    settle();
    EXPECT_EQ(harness.notes->recordedCalls().size(), calls);
    EXPECT_TRUE(page->model()->pendingPlacements().isEmpty());
}

TEST_F(NotesPageModelTest, DeletingTheSelectedNoteClearsTheSelectionAndCancelKeepsIt)
{
    shown();
    page->selectNote(second.appleScriptID);
    page->requestDelete(second.appleScriptID);
    EXPECT_EQ(page->pendingDeleteTitle(), QStringLiteral("Delete Second?"));
    page->cancelDelete();
    EXPECT_FALSE(page->hasPendingDelete());
    EXPECT_TRUE(page->model()->note(second.appleScriptID));

    page->requestDelete(second.appleScriptID);
    page->confirmDelete();
    // The selection went, and the follower picks the new first note.
    EXPECT_EQ(selected(), first.appleScriptID);
    settle();
    EXPECT_FALSE(page->model()->note(second.appleScriptID));

    // An untitled note's question names it as the list does.
    const NotesObjectID untitled = await(harness.notes->createNote(NoteDraft::fromTitle(QString(), QString(), notesFolder)));
    // The note was created at the provider, past the page, so the list needs a reload before it
    // can name it.
    await(page->model()->reload());
    page->requestDelete(untitled.appleScriptID);
    EXPECT_EQ(page->pendingDeleteTitle(), QStringLiteral("Delete New Note?"));
}

TEST_F(NotesPageModelTest, ASelectedNoteLeavingTheListTakesNoWriteAndKeepsItsUnsavedTextOnScreen)
{
    shown();
    page->selectNote(first.appleScriptID);
    NoteContentController& editor = *page->editor();
    ASSERT_TRUE(spinUntil([&] { return editor.hasContent() && editor.pendingTasks() == 0; }));
    const QString stored = await(harness.notes->content(first)).document.plainText();
    NoteEditorSession& session = *editor.session();
    // Paragraph 0 is the title and paragraph 1 the body, here "one".
    const QUuid body = session.paragraphs().at(1).id;
    session.onFocus(body);
    session.setRuns(body, { NoteRun::plain(QStringLiteral("one more")) });
    ASSERT_TRUE(editor.isDirty());
    // Gone from the list (as a deletion elsewhere shows): nothing is written
    // into it; the unsaved text stays on screen under the banner.
    page->model()->applyDelete(first);
    EXPECT_TRUE(page->showsEditor());
    EXPECT_TRUE(editor.isNoteDeleted());
    EXPECT_FALSE(editor.canSave());
    editor.requestSave();
    // Waiting for the editor's tasks gives a write that was started after all the time to land
    // before the stored text is read.
    ASSERT_TRUE(spinUntil([&] { return editor.pendingTasks() == 0; }));
    EXPECT_EQ(await(harness.notes->content(first)).document.plainText(), stored);
    // Moving the selection off it lets it go, still unwritten.
    navigation.setSelection(std::nullopt);
    EXPECT_FALSE(page->showsEditor());
    ASSERT_TRUE(spinUntil([&] { return editor.pendingTasks() == 0; }));
    EXPECT_EQ(await(harness.notes->content(first)).document.plainText(), stored);
}

TEST_F(NotesPageModelTest, SortMarksFollowTheCreatedSubmenu)
{
    make();
    page->chooseSort(QStringLiteral("title"));
    EXPECT_TRUE(page->sortMarks().value("title").toBool());
    EXPECT_FALSE(page->sortMarks().value("newestFirst").toBool());
    EXPECT_FALSE(page->sortMarks().value("oldestFirst").toBool());
    // Choosing an order for the creation date also makes that date the sort, so the title loses
    // its mark. The value "reverse" stands for newest first.
    page->chooseCreatedOrder(QStringLiteral("reverse"));
    EXPECT_FALSE(page->sortMarks().value("title").toBool());
    EXPECT_TRUE(page->sortMarks().value("created").toBool());
    EXPECT_TRUE(page->sortMarks().value("newestFirst").toBool());
}

TEST_F(NotesPageModelTest, FolderMenuAndMoveTargets)
{
    // This folder belongs to the second account. The folder menu below does not list it, but the
    // move targets count it: Archive, Notes and this one make 3.
    await(harness.notes->createFolder(QStringLiteral("Empty account folder"), nid(QStringLiteral("x-account-2"))));
    shown();
    EXPECT_EQ(page->folderLabel(), QStringLiteral("All Folders"));
    QStringList menu;
    for (const QVariant& item : page->folderMenu())
        menu << item.toMap().value("kind").toString() + ":" + item.toMap().value("title").toString();
    EXPECT_EQ(menu, (QStringList { "all:All Folders", "section:On My Computer", "folder:Archive", "folder:Notes" }));
    EXPECT_EQ(page->moveTargets().size(), 3) << "every regular folder, of every account";
    page->selectFolder(archive.appleScriptID);
    EXPECT_EQ(page->folderLabel(), QStringLiteral("Archive"));
    // An id that matches no folder falls back to the label for all folders.
    page->selectFolder(QStringLiteral("gone"));
    EXPECT_EQ(page->folderLabel(), QStringLiteral("All Folders"));
}

} // namespace
} // namespace vantle::test
