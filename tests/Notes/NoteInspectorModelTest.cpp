/*
 * Checks what the note inspector publishes for one note key, using a gated provider, a fixed clock
 * and a recording callback in place of the notes app. Several tests change the provider's lists or
 * failure flags, await load() and read the properties again, since such a change reaches the
 * inspector through a further load. Others cover overlapping loads, loads started by appear() or a
 * new key, and the order of the navigation signals.
 */
#include "FeatureUI/Notes/NoteInspectorModel.h"

#include "CoreModels/NoteDocument.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "NotesFakes.h"

#include <gtest/gtest.h>

namespace vantle::test {
namespace {

NoteContent bodyOf(const QString& text)
{
    NoteContent content;
    content.document = NoteDocument::fromPlainText(text);
    return content;
}

class NoteInspectorModelTest : public ::testing::Test
{
protected:
    // Setting the key here loads nothing by itself, so a test may still alter the lists before it
    // calls load() or appear().
    void SetUp() override
    {
        provider->folderList = { folderOf("work", "Work") };
        NoteSummary note = noteOf("n", "Plan", QStringLiteral("work"));
        note.modificationDate = utc(2026, 12, 15, 10);
        note.isPinned = true;
        note.hashtags = { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" };
        provider->noteList = { note };
        provider->bodies.insert("n", bodyOf(QStringLiteral("Line one\nLine two")));
        NoteInspectorModel::Seams seams;
        seams.notes = provider;
        seams.openInNotes = [this](NotesObjectID id) { opened << id.appleScriptID; };
        // The fixed time is exactly 24 hours after the note's date, 16 December 10:00 against 15
        // December 10:00, which is what updatedText() gives as "yesterday".
        seams.now = [] { return utc(2026, 12, 16, 10); };
        inspector = std::make_unique<NoteInspectorModel>(seams, navigation);
        inspector->setNoteID(QStringLiteral("n"));
    }

    std::shared_ptr<GatedNotesProvider> provider = std::make_shared<GatedNotesProvider>();
    NavigationModel navigation;
    QStringList opened;
    // Declared last so that it is destroyed first, while the navigation model and the list its
    // callback appends to still exist.
    std::unique_ptr<NoteInspectorModel> inspector;
};

TEST_F(NoteInspectorModelTest, ShowsTheNoteOnceLoaded)
{
    EXPECT_FALSE(inspector->hasSummary()) << "the empty state until the first load";
    await(inspector->load());
    EXPECT_EQ(inspector->title(), QStringLiteral("Plan"));
    EXPECT_TRUE(inspector->isPinned());
    EXPECT_EQ(inspector->folderName(), QStringLiteral("Work"));
    EXPECT_EQ(inspector->updatedText(), QStringLiteral("yesterday"));
    EXPECT_TRUE(inspector->showsPreview());
    EXPECT_EQ(inspector->previewText(), QStringLiteral("Line one\nLine two"));
    EXPECT_EQ(inspector->hashtags().size(), 10) << "every hashtag";
}

TEST_F(NoteInspectorModelTest, MissingPartsLeaveTheirRowsOut)
{
    provider->noteList[0].title.clear();
    provider->noteList[0].modificationDate.reset();
    // No folder in the list has this id, so the name stays empty even though the folders
    // themselves can be read.
    provider->noteList[0].folderID = nid("gone");
    provider->failContent = true;
    await(inspector->load());
    EXPECT_EQ(inspector->title(), QStringLiteral("New Note"));
    EXPECT_TRUE(inspector->folderName().isEmpty());
    EXPECT_TRUE(inspector->updatedText().isEmpty());
    EXPECT_FALSE(inspector->showsPreview());

    // Blanks stay as they are.
    provider->noteList[0].title = QStringLiteral("   ");
    provider->failContent = false;
    // The folder is valid again, so the empty name after the next load comes from the failed
    // folder read and not from an unknown id.
    provider->noteList[0].folderID = nid("work");
    provider->failFolders = true;
    await(inspector->load());
    EXPECT_EQ(inspector->title(), QStringLiteral("   "));
    EXPECT_TRUE(inspector->folderName().isEmpty()) << "the folders could not be read";
}

TEST_F(NoteInspectorModelTest, ALockedNoteIsNeverReadAndHidesAnEarlierBody)
{
    await(inspector->load());
    ASSERT_TRUE(inspector->showsPreview());
    const int reads = provider->contentReads;
    // The lock comes after one good load, so there is a body on display that has to go. The
    // hashtags stay at 10 because they belong to the summary, not the body.
    provider->noteList[0].isLocked = true;
    await(inspector->load());
    EXPECT_TRUE(inspector->isLocked());
    EXPECT_FALSE(inspector->showsPreview());
    EXPECT_EQ(provider->contentReads, reads);
    EXPECT_EQ(inspector->hashtags().size(), 10);
}

TEST_F(NoteInspectorModelTest, ANoteNoLongerListedOrAnUnreadableListIsTheEmptyState)
{
    await(inspector->load());
    provider->noteList.clear();
    await(inspector->load());
    EXPECT_FALSE(inspector->hasSummary());
    provider->failNotes = true;
    await(inspector->load());
    EXPECT_FALSE(inspector->hasSummary());
}

TEST_F(NoteInspectorModelTest, AStaleLoadPublishesNothing)
{
    provider->holdNotes = 1;
    // The task runs at once up to the held notes read, which has already copied the list with the
    // title "Plan" and used up the single hold, so the next load passes straight through.
    QCoro::Task<void> old = inspector->load();
    provider->noteList[0].title = QStringLiteral("Renamed");
    await(inspector->load());
    provider->noteList[0].title = QStringLiteral("Stale");
    provider->gate.open();
    await(std::move(old));
    EXPECT_EQ(inspector->title(), QStringLiteral("Renamed"));

    // Leaving the screen drops a load still running.
    provider->holdNotes = 1;
    QCoro::Task<void> leaving = inspector->load();
    inspector->disappear();
    provider->gate.open();
    await(std::move(leaving));
    EXPECT_EQ(inspector->title(), QStringLiteral("Renamed"));
}

// The detail column hands the key over once the inspector is made, so one
// on screen loads whichever note it is given.
TEST_F(NoteInspectorModelTest, ANoteHandedOverWhileOnScreenIsLoaded)
{
    // SetUp has already given a key, so it is cleared to let the inspector appear with nothing to
    // load.
    inspector->setNoteID(QString());
    inspector->appear();
    deliverPostedWork();
    EXPECT_EQ(provider->notesReads, 0) << "nothing to load yet";
    inspector->setNoteID(QStringLiteral("n"));
    ASSERT_TRUE(spinUntil([&] { return inspector->hasSummary(); }));
    EXPECT_EQ(inspector->title(), QStringLiteral("Plan"));
    inspector->disappear();
    inspector->setNoteID(QStringLiteral("other"));
    // Runs anything the new key might have queued, so that the unchanged read count means no load
    // was started.
    deliverPostedWork();
    EXPECT_EQ(provider->notesReads, 1) << "off screen nothing loads";
}

TEST_F(NoteInspectorModelTest, OpenInNotesPageSetsTheSectionThenTheSelection)
{
    // Both handlers append to one list, which records the order of the signals. The selection is
    // read while its signal fires, so "selection:n" also shows that the new value is in place by
    // then.
    QStringList order;
    QObject::connect(&navigation, &NavigationModel::sectionChanged, [&] { order << "section"; });
    QObject::connect(
        &navigation, &NavigationModel::selectionChanged, [&] { order << "selection:" + navigation.selection()->asNote()->appleScriptID; });
    inspector->openInNotesPage();
    EXPECT_EQ(navigation.section(), SidebarSection::notes);
    EXPECT_EQ(order, (QStringList { "section", "selection:n" }));
    inspector->openInNotes();
    EXPECT_EQ(opened, (QStringList { "n" }));
}

} // namespace
} // namespace vantle::test
