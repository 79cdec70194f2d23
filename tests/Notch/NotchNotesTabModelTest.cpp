/*
 * Tests the model behind the notch's notes tab: how it derives the recent and pinned lists,
 * watches the provider, keeps the chosen list and words the access banner. The static functions
 * are fed plain values, while the watch tests run a model on a mock provider with a fixed clock
 * and preferences in a temporary directory. After start() the model loads asynchronously, so those
 * tests spin the event loop until a condition holds. Counting the provider's recorded listing
 * calls tells a reload that found nothing new from no reload at all.
 */
#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"

#include "NotchNotesTestSupport.h"
#include "ProviderMocks/CallFailures.h"
#include "ProviderMocks/FailingNotesProvider.h"

#include "Platform/UserDefaults.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantle {
namespace {

using namespace notchnotes;
using test::utc;

const NoteFolder regularFolder { NotesObjectID { QStringLiteral("x-coredata://mock/ICFolder/p1"), {}, {} }, QStringLiteral("Notes"),
    NotesObjectID {}, std::nullopt, NoteFolder::Kind::regular };
// What marks this folder as the trash is its kind; the list tests leave out notes whose folder id
// matches it.
const NoteFolder trashFolder { NotesObjectID { QStringLiteral("x-coredata://mock/ICFolder/p9"), {}, {} },
    QStringLiteral("Recently Deleted"), NotesObjectID {}, std::nullopt, NoteFolder::Kind::recentlyDeleted };

// Works on its own copy of the summary, so calls can be nested inside the case tables.
NoteSummary inFolder(NoteSummary summary, const NoteFolder& folder, bool pinned = false)
{
    summary.folderID = folder.id;
    summary.isPinned = pinned;
    return summary;
}

QStringList titles(const QList<NoteSummary>& notes)
{
    QStringList result;
    for (const NoteSummary& note : notes)
        result.append(note.title);
    return result;
}

// Member order matters here: defaults takes its path from dir, and mock is built with clock, so
// dir and clock have to be declared, and thus initialised, first.
struct NotesTabFixture {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 9, 0));
    std::shared_ptr<MockNotesProvider> mock;

    explicit NotesTabFixture(QList<MockNotesProvider::Note> notes)
        : mock(std::make_shared<MockNotesProvider>(QList<NoteAccount> {}, QList { regularFolder, trashFolder }, std::move(notes),
            QSet<NotesObjectID> {}, NotesAccessMode::full(), clock))
    { }

    // Counts how often the note list was requested, which reveals a reload even when the data it
    // brought back were equal.
    [[nodiscard]] int listings() const { return int(mock->recordedCalls().count(QStringLiteral("notes(inFolder:)"))); }
};

// The derivation is a pure function of folders, notes and list kind, so no provider or event loop
// is needed.
TEST(NotchNotesTabList, DerivesRecentAndPinnedLists)
{
    const QDateTime t = utc(2026, 12, 16, 9, 0);
    struct Case {
        const char* name;
        QList<NoteSummary> notes;
        NotchNotesList list;
        QStringList expected;
    };
    // Undated notes go behind dated ones, and ties keep the order the provider gave. The trash
    // cases use the newest or a pinned note, so that neither date nor pin can bring a deleted note
    // back into a list.
    const QList<Case> cases {
        { "newest first, undated last in provider order",
            { summaryOf(1, "old", t.addDays(-3)), summaryOf(2, "undated A", std::nullopt), summaryOf(3, "new", t),
                summaryOf(4, "undated B", std::nullopt) },
            NotchNotesList::recent, { "new", "old", "undated A", "undated B" } },
        { "equal dates keep provider order", { summaryOf(1, "first", t), summaryOf(2, "second", t), summaryOf(3, "third", t) },
            NotchNotesList::recent, { "first", "second", "third" } },
        { "Recently Deleted is left out, a note without folder stays",
            { inFolder(summaryOf(1, "trashed pin", t), trashFolder, true), summaryOf(2, "no folder", t.addSecs(-1)),
                inFolder(summaryOf(3, "kept", t.addSecs(-2)), regularFolder) },
            NotchNotesList::recent, { "no folder", "kept" } },
        { "pinned: only pinned, none from the trash",
            { inFolder(summaryOf(1, "trashed pin", t), trashFolder, true), inFolder(summaryOf(2, "pin", t), regularFolder, true),
                summaryOf(3, "plain", t) },
            NotchNotesList::pinned, { "pin" } },
        { "no pinned notes", { summaryOf(1, "plain", t) }, NotchNotesList::pinned, {} },
    };
    for (const Case& c : cases) {
        const QList<NoteFolder> folders { regularFolder, trashFolder };
        EXPECT_EQ(titles(NotchNotesTabModel::notes(folders, c.notes, c.list)), c.expected) << c.name;
    }

    // Without known folders nothing counts as deleted.
    const QList<NoteSummary> trashed { inFolder(summaryOf(1, "trashed", t), trashFolder) };
    // The same note that is hidden when its trash folder is known is shown here, because the check
    // looks its folder up in the given list.
    EXPECT_EQ(titles(NotchNotesTabModel::notes({}, trashed, NotchNotesList::recent)), QStringList { "trashed" });
}

// The cap of 30 applies to the recent list alone.
TEST(NotchNotesTabList, RecentKeepsThirtyNewestPinnedKeepsAll)
{
    const QDateTime t = utc(2026, 12, 16, 9, 0);
    QList<NoteSummary> notes;
    // Each note is one second newer than the one before, so provider order is the reverse of the
    // expected order. They are all pinned, which lets the same 35 notes test both lists.
    for (int i = 0; i < 35; ++i)
        notes.append(inFolder(summaryOf(i, QStringLiteral("n%1").arg(i), t.addSecs(i)), regularFolder, true));
    const QList<NoteSummary> recent = NotchNotesTabModel::notes({ regularFolder }, notes, NotchNotesList::recent);
    ASSERT_EQ(recent.size(), 30);
    EXPECT_EQ(recent.front().title, "n34");
    // Of n0 to n34, the thirty newest are n34 down to n5; n0 to n4 fall off the end.
    EXPECT_EQ(recent.back().title, "n5");
    EXPECT_EQ(NotchNotesTabModel::notes({ regularFolder }, notes, NotchNotesList::pinned).size(), 35);
}

// Before the first load the model reports loading, full access and empty lists. Calling start()
// twice must give one listing, not two parallel watches.
TEST(NotchNotesTabModelWatch, LoadsOnceWatchesAndEqualReloadsAreSilent)
{
    NotesTabFixture f({ { inFolder(summaryOf(1, "Groceries", utc(2026, 12, 16, 8, 0)), regularFolder, true), documentOf({ "milk" }) } });
    NotchNotesTabModel model(f.mock, f.defaults, f.clock);
    // Checks the card model's signals and indexes for consistency during the later resets and
    // changes; in this mode it logs warnings instead of failing the test.
    QAbstractItemModelTester tester(model.cards(), QAbstractItemModelTester::FailureReportingMode::Warning);

    EXPECT_TRUE(model.isLoading());
    EXPECT_TRUE(model.accessMode().isFull());
    EXPECT_TRUE(model.notes(NotchNotesList::recent).isEmpty());
    EXPECT_TRUE(model.notes(NotchNotesList::pinned).isEmpty());

    model.start();
    model.start();
    ASSERT_TRUE(test::spinUntil([&] { return !model.isLoading(); }));
    EXPECT_EQ(f.listings(), 1);
    EXPECT_EQ(model.cards()->rowCount(), 1);
    // The note was changed at 08:00 and the clock stands at 09:00, so the relative time is given
    // in hours.
    EXPECT_TRUE(model.cards()->data(model.cards()->index(0), model.cards()->role("relativeTime")).toString().contains("hour"));

    // A signal that brings back the same data notifies nothing.
    QSignalSpy notes(&model, &NotchNotesTabModel::notesChanged);
    QSignalSpy folders(&model, &NotchNotesTabModel::foldersChanged);
    QSignalSpy access(&model, &NotchNotesTabModel::accessModeChanged);
    // Setting the mode it already has still makes the provider signal a change, which is how the
    // test provokes a reload with equal data.
    f.mock->setAccessMode(NotesAccessMode::full());
    ASSERT_TRUE(test::spinUntil([&] { return f.listings() == 2; }));
    // The listing is recorded when it is requested, before its result has reached the model. The
    // short spin gives a wrong notification time to arrive and be counted.
    test::spinFor(20);
    EXPECT_EQ(notes.count(), 0);
    EXPECT_EQ(folders.count(), 0);
    EXPECT_EQ(access.count(), 0);

    // A real change reloads and notifies.
    test::await(f.mock->setPinned(noteID(1), false));
    ASSERT_TRUE(test::spinUntil([&] { return model.notes(NotchNotesList::pinned).isEmpty(); }));
    // The count includes the silent reload above, so exactly one notification comes from the
    // unpinning.
    EXPECT_EQ(notes.count(), 1);
}

TEST(NotchNotesTabModelWatch, CardTimesMoveOnWithTheMinute)
{
    // Edited 08:57; the clock 100 ms before 09:00 and then past it: "2 minutes
    // ago" must become "3 minutes ago" with no change of the notes.
    NotesTabFixture f({ { inFolder(summaryOf(1, "Groceries", utc(2026, 12, 16, 8, 57)), regularFolder), documentOf({ "milk" }) } });
    // At 08:59:59.9 the edit is 2 min 59.9 s old and still reads as 2 minutes, so the age is cut
    // down, not rounded. Another 200 ms makes it 3 min 0.1 s.
    f.clock->set(utc(2026, 12, 16, 8, 59).addMSecs(59'900));
    NotchNotesTabModel model(f.mock, f.defaults, f.clock);
    model.start();
    ASSERT_TRUE(test::spinUntil([&] { return model.cards()->rowCount() == 1; }));
    // Asks the card model afresh on each call, as a view would, so the spin below sees the text
    // change.
    const auto shown = [&] { return model.cards()->data(model.cards()->index(0), model.cards()->role("relativeTime")).toString(); };
    EXPECT_EQ(shown(), QStringLiteral("2 minutes ago"));
    f.clock->advance(200);
    ASSERT_TRUE(test::spinUntil([&] { return shown() == QStringLiteral("3 minutes ago"); })) << shown().toStdString();
}

// Stopping ends the watch but not the data, so a reopened tab shows the former cards until the new
// load replaces them.
TEST(NotchNotesTabModelWatch, StopKeepsDataAndRestartReloadsAtOnce)
{
    NotesTabFixture f({ { inFolder(summaryOf(1, "Groceries", utc(2026, 12, 16, 8, 0)), regularFolder), documentOf({ "milk" }) } });
    NotchNotesTabModel model(f.mock, f.defaults, f.clock);
    model.start();
    ASSERT_TRUE(test::spinUntil([&] { return !model.isLoading(); }));

    model.stop();
    EXPECT_FALSE(model.hasWatchTask());
    // This change is made while nothing watches; the restart has to find it by loading anew, since
    // its signal has passed.
    test::await(f.mock->setPinned(noteID(1), true));
    test::spinFor(30);
    EXPECT_EQ(f.listings(), 1) << "a stopped model does not reload";
    EXPECT_EQ(model.notes().size(), 1) << "the data stay";

    QSignalSpy loading(&model, &NotchNotesTabModel::isLoadingChanged);
    model.start();
    EXPECT_EQ(model.notes().size(), 1) << "the old data stay visible while the new load runs";
    ASSERT_TRUE(test::spinUntil([&] { return !model.notes(NotchNotesList::pinned).isEmpty(); }));
    EXPECT_EQ(loading.count(), 0) << "isLoading never goes back to true";
}

// One failing read must not leave the model loading for good: the notes are empty, while folders
// from the same load are kept.
TEST(NotchNotesTabModelWatch, ReleaseEndsTheWatchAndAFailedListingIsEmpty)
{
    NotesTabFixture f({ { summaryOf(1, "Groceries", utc(2026, 12, 16, 8, 0)), documentOf({ "milk" }) } });
    auto failures = std::make_shared<CallFailures>();
    // Only the listing call is made to fail; the wrapper passes the other reads on to the mock.
    failures->failAlways(QStringLiteral("notes(inFolder:)"), ProviderError::notFound());
    auto failing = std::make_shared<FailingNotesProvider>(f.mock, failures);
    {
        // The inner scope destroys the model while its watch is still running, without a stop()
        // first.
        NotchNotesTabModel model(failing, f.defaults, f.clock);
        model.start();
        ASSERT_TRUE(test::spinUntil([&] { return !model.isLoading(); }));
        EXPECT_TRUE(model.notes().isEmpty());
        EXPECT_EQ(model.folders().size(), 2) << "the other reads still land";
    }
    // A change after the release reaches no one.
    test::await(f.mock->setPinned(noteID(1), true));
    test::spinFor(30);
    // There is no value left to compare. The test passes if the change above runs through without
    // a watch resuming on the destroyed model.
    SUCCEED();
}

TEST(NotchNotesTabModelWatch, TheListChoiceIsStored)
{
    NotesTabFixture f({ { inFolder(summaryOf(1, "Pinned one", utc(2026, 12, 16, 8, 0)), regularFolder, true), documentOf({ "x" }) },
        { summaryOf(2, "Plain", utc(2026, 12, 16, 7, 0)), documentOf({ "y" }) } });
    // The choice has to be stored before the model is built, since listName() already reports it
    // right after construction.
    f.defaults.setString(QStringLiteral("notch.notesList"), QStringLiteral("pinned"));
    NotchNotesTabModel model(f.mock, f.defaults, f.clock);
    EXPECT_EQ(model.listName(), "pinned");
    model.start();
    ASSERT_TRUE(test::spinUntil([&] { return !model.isLoading(); }));
    EXPECT_EQ(model.cards()->rowCount(), 1);

    // An unknown name falls back to the recent list, and the fallback is what gets stored, not the
    // unknown text.
    model.setListName(QStringLiteral("bogus"));
    EXPECT_EQ(model.listName(), "recent");
    EXPECT_EQ(f.defaults.stringValue(QStringLiteral("notch.notesList")).value, QStringLiteral("recent"));
    // The cards change at once, with no spin in between, because the new list is derived from
    // notes already loaded.
    EXPECT_EQ(model.cards()->rowCount(), 2);
}

// Full access gives an empty text. The two limited reasons have wording of their own, and an
// unavailable mode passes its message through unchanged.
TEST(NotchNotesTabModelBanner, NamesTheAccessProblem)
{
    using R = NotesAccessMode::LimitedReason;
    EXPECT_EQ(NotchNotesTabModel::bannerText(NotesAccessMode::full()), QString());
    EXPECT_EQ(NotchNotesTabModel::bannerText(NotesAccessMode::limited(R::noFullDiskAccess)),
        "Limited mode: allow access to the notes library in Vantle's Settings > Permissions.");
    EXPECT_EQ(NotchNotesTabModel::bannerText(NotesAccessMode::limited(R::schemaMismatch)), "Limited mode: note format changed.");
    EXPECT_EQ(NotchNotesTabModel::bannerText(NotesAccessMode::unavailable(QStringLiteral("Needs access."))), "Needs access.");
}

} // namespace
} // namespace vantle

#include "moc_NotchNotesTestSupport.cpp"
