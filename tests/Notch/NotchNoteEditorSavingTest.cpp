/*
 * Drives the notch note editor through loading, saving and outside changes, with a fake clock,
 * fake wakes and a perform that records actions instead of a real app around it. Edits typed into
 * the session arm a debounce wake; a fired wake, an explicit save, leaving, switching notes or
 * quitting turns them into recorded body writes, which land in the mock provider. Advancing the
 * clock does not run a wake: a test calls fireLive for that, so time and debounce are controlled
 * separately. settle() follows the asynchronous steps before results are checked, and holds and
 * gates keep a read or write open while the test acts in between.
 */
#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "NotchNoteEditorFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantle {
namespace {

using namespace notchnotes;
namespace T = NoteEditorTransform;
using Appearance = NotchNoteEditorController::Appearance;

// Opening a locked note reads no content at all, so there is no body that focusing, saving or
// leaving could write back.
TEST(NotchNoteEditorLoading, LockedNeverLoadsOrSaves)
{
    NotchEditorFixture f;
    f.open(2);
    EXPECT_EQ(f.editor->appearance(), Appearance::locked);
    EXPECT_EQ(f.probe->contentReads, 0);
    f.editor->focusEndOfNote();
    f.editor->save();
    f.editor->leave();
    f.settle();
    EXPECT_TRUE(f.perform->actions.empty());
    EXPECT_FALSE(f.editor->isDirty());
}

// Two causes lead to the same read-only appearance: a body cut short by the probe, and limited
// access without Full Disk Access. The flags isTruncated and isLimitedSource tell them apart, and
// in each pass exactly one of them is set.
TEST(NotchNoteEditorLoading, ScriptOrTruncatedBodiesAreReadOnlyAndNeverWritten)
{
    for (const bool truncated : { false, true }) {
        NotchEditorFixture f;
        if (truncated)
            f.probe->truncate = true;
        else
            f.mock->setAccessMode(NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess));
        f.open(1);
        EXPECT_EQ(f.editor->appearance(), Appearance::readOnly) << truncated;
        EXPECT_EQ(f.editor->isTruncated(), truncated);
        EXPECT_EQ(f.editor->isLimitedSource(), !truncated);
        // Even a stray edit never writes a partial body over the note.
        f.editor->session()->setRuns({ NoteRun::plain(QStringLiteral("x")) }, 0);
        // All three routes to a write are tried in turn: the explicit save, leaving, and a
        // debounce wake if one was armed.
        f.editor->save();
        f.editor->leave();
        f.wakes->fireLive();
        f.settle();
        EXPECT_TRUE(f.perform->actions.empty()) << truncated;
    }
}

// A failed load shows the failed appearance only when there is no body yet. Once a body is open, a
// failed reload keeps the text, the unsaved edit and the editable state.
TEST(NotchNoteEditorLoading, FailedFirstLoadDiffersFromFailedReload)
{
    NotchEditorFixture f;
    // failContent counts down by one per failing read, so 1 fails just the next read. It must be
    // set before open, which starts that read.
    f.probe->failContent = 1;
    f.open(1);
    EXPECT_EQ(f.editor->appearance(), Appearance::failed);

    NotchEditorFixture g;
    g.open(1);
    g.type(QStringLiteral("!"));
    g.probe->failContent = 1;
    test::await(g.editor->load());
    EXPECT_EQ(g.editor->appearance(), Appearance::editable);
    EXPECT_EQ(g.texts(), (QStringList { "Hello!", "World" }));
    EXPECT_TRUE(g.editor->isDirty());
}

// Two reads overlap and finish in reverse order. The result for note 1 arrives after note 3 is
// shown and must not replace it.
TEST(NotchNoteEditorLoading, LateResultOfAnEarlierLoadIsDropped)
{
    NotchEditorFixture f;
    f.probe->holdContent = true;
    f.editor->setNote(f.summary(1));
    f.editor->setNote(f.summary(3));
    // Both reads have to be waiting on their gates first; opening a gate before a read waits on it
    // would be lost, because the gate is only a signal.
    ASSERT_TRUE(test::spinUntil([&] { return f.probe->gates.size() == 2; }));
    // Gates are stored in the order the reads started, so index 1 belongs to note 3 and index 0 to
    // note 1.
    f.probe->gates.at(1)->open();
    ASSERT_TRUE(test::spinUntil([&] { return !f.editor->isLoading(); }));
    f.probe->gates.at(0)->open();
    f.settle();
    EXPECT_EQ(f.texts(), QStringList { "Other body" });
    EXPECT_EQ(f.editor->loadedNoteID(), noteID(3));
}

// Three edits 1.5 s apart span 4.5 s, longer than the 2 s delay, yet no single pause reaches it,
// so nothing is written until the last wake fires.
TEST(NotchNoteEditorSaving, PausesUnderTwoSecondsThenOneWholeBodyWrite)
{
    NotchEditorFixture f;
    f.open(1);
    for (const QString& letter : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }) {
        f.type(letter);
        f.clock->advance(1500);
        // live() counts wakes that are not cancelled. A count of 1 after the second and third
        // letter shows that the earlier wake was cancelled, not left to cause an extra write.
        EXPECT_EQ(f.wakes->live(), 1) << "each change restarts the one pending debounce";
    }
    f.settle();
    EXPECT_TRUE(f.perform->actions.empty());
    // The newest wake is the one armed by the last letter; its delay is the full 2000 ms, not the
    // remainder of an earlier one.
    EXPECT_EQ(f.wakes->wakes.back()->delay, std::chrono::milliseconds(2000));

    f.wakes->fireLive();
    f.settle();
    ASSERT_EQ(f.perform->writtenBodies().size(), 1);
    // The write carries the complete document built from the current paragraphs, so the untouched
    // "World" is written along with the changed line.
    EXPECT_EQ(f.perform->writtenBodies().front(), T::makeDocument(f.editor->paragraphs()));
    EXPECT_EQ(f.storedTexts(), (QStringList { "Helloabc", "World" }));
    EXPECT_FALSE(f.editor->isDirty());
}

// An explicit save with no changes performs no action. With changes it writes without waiting for
// the wake and drops that wake, so the same text is not written a second time.
TEST(NotchNoteEditorSaving, CtrlSWritesAtOnceAndOnlyWithChanges)
{
    NotchEditorFixture f;
    f.open(1);
    f.editor->save();
    f.settle();
    EXPECT_TRUE(f.perform->actions.empty());

    f.type(QStringLiteral("!"));
    ASSERT_EQ(f.wakes->live(), 1);
    f.editor->save();
    f.settle();
    EXPECT_EQ(f.perform->actions.size(), 1u);
    EXPECT_EQ(f.wakes->live(), 0) << "the pending debounce is cancelled";
    // Saving alone does not flush the cloud sync; that is left to leaving the note.
    EXPECT_EQ(f.probe->flushes, 0);
}

// Leaving a clean note writes nothing but still flushes the sync once. Leaving with an edit does
// both, which brings the flush count to 2.
TEST(NotchNoteEditorSaving, LeavingSavesAndAlwaysAsksForASync)
{
    NotchEditorFixture f;
    f.open(1);
    f.editor->leave();
    f.settle();
    EXPECT_TRUE(f.perform->actions.empty());
    EXPECT_EQ(f.probe->flushes, 1);

    f.type(QStringLiteral("!"));
    f.editor->leave();
    f.settle();
    EXPECT_EQ(f.perform->actions.size(), 1u);
    EXPECT_EQ(f.probe->flushes, 2);
}

// The second letter arrives while the first write is held at the gate. Finishing that write must
// not mark the newer text as saved, or "2" would be lost.
TEST(NotchNoteEditorSaving, ChangesDuringAWriteGoIntoTheNextOne)
{
    NotchEditorFixture f;
    f.open(1);
    f.perform->hold = true;
    f.type(QStringLiteral("1"));
    f.editor->save();
    f.type(QStringLiteral("2"));
    EXPECT_TRUE(f.editor->isDirty());
    // The hold is lifted before the gate opens so that the second save runs straight through. Held
    // again, it would wait for a signal that has already been sent.
    f.perform->hold = false;
    f.perform->gate.open();
    f.settle();
    f.editor->save();
    f.settle();
    ASSERT_EQ(f.perform->writtenBodies().size(), 2);
    // The first write was made with "Hello1"; the second holds the whole newer line, not just the
    // added letter.
    EXPECT_EQ(f.perform->writtenBodies().at(1).paragraphs.front().plainText(), "Hello12");
}

// When perform returns no outcome the editor stays dirty, and that is what lets the later leave
// try the write again.
TEST(NotchNoteEditorSaving, AFailedWriteLeavesTheTextUnsaved)
{
    NotchEditorFixture f;
    f.open(1);
    f.perform->fail = true;
    f.type(QStringLiteral("!"));
    f.editor->save();
    f.settle();
    EXPECT_TRUE(f.editor->isDirty());
    f.perform->fail = false;
    f.editor->leave();
    f.settle();
    // The recorder notes an action before it decides to fail, so the failed attempt and the
    // successful retry both count.
    EXPECT_EQ(f.perform->actions.size(), 2u);
    EXPECT_EQ(f.storedTexts(), (QStringList { "Hello!", "World" }));
}

// Covers the edge of the window after the editor's own save. A summary arriving 4999 ms later is
// taken as the echo of that save; at exactly 5000 ms it counts as an outside change. The stored
// body is the same in all three cases, so time and pending edits alone decide the result.
TEST(NotchNoteEditorOutsideChange, FiveSecondEchoWindow)
{
    struct Case {
        const char* name;
        qint64 after;
        bool editPending;
        bool expectReload;
        bool expectBanner;
    };
    const QList<Case> cases {
        { "own echo inside the window", 4999, false, false, false },
        { "at 5 s, clean: silent reload", 5000, false, true, false },
        { "at 5 s, pending edits: banner", 5000, true, false, true },
    };
    for (const Case& c : cases) {
        NotchEditorFixture f;
        f.open(1);
        f.clock->advance(1000);
        f.type(QStringLiteral("!"));
        f.editor->save();
        f.settle();
        // A reload gives the paragraphs new ids. Since the text stays equal here, comparing the id
        // is how the test notices a silent reload.
        const QUuid firstID = f.editor->paragraphs().front().id;
        if (c.editPending)
            f.type(QStringLiteral("?"));
        // Moving the clock past the 2 s debounce does not write the pending "?", because the fake
        // wakes wait for fireLive. The edit is therefore still unsaved when the summary arrives.
        f.clock->advance(c.after);
        f.deliverSummary(1);
        f.settle();
        EXPECT_EQ(f.editor->paragraphs().front().id != firstID, c.expectReload) << c.name;
        EXPECT_EQ(f.editor->externalChangeAvailable(), c.expectBanner) << c.name;
    }
}

// Only 1 s has passed since the save, but the stored body differs from the one written, so the
// change is not mistaken for an echo. A clean editor reloads; one with unsaved text keeps it and
// shows the banner.
TEST(NotchNoteEditorOutsideChange, InsideTheWindowADifferentStoredBodyIsOutside)
{
    for (const bool dirty : { false, true }) {
        NotchEditorFixture f;
        f.open(1);
        f.type(QStringLiteral("!"));
        f.editor->save();
        f.settle();
        // Undo on the save toast puts the old body back a moment later.
        f.clock->advance(1000);
        test::await(f.mock->replaceBody(noteID(1), documentOf({ "Hello", "World" })));
        if (dirty)
            f.type(QStringLiteral("?"));
        f.deliverSummary(1);
        f.settle();
        if (dirty) {
            EXPECT_TRUE(f.editor->externalChangeAvailable());
            EXPECT_EQ(f.texts(), (QStringList { "Hello!?", "World" }));
        } else {
            EXPECT_FALSE(f.editor->externalChangeAvailable());
            EXPECT_EQ(f.texts(), (QStringList { "Hello", "World" })) << "the open editor reloads the restored body";
        }
    }
}

// A summary that arrives while the first read is still held neither starts a second read nor
// raises the banner, although the clock is far past 5 s.
TEST(NotchNoteEditorOutsideChange, BeforeAnyBodyNothingHappens)
{
    NotchEditorFixture f;
    f.probe->holdContent = true;
    f.editor->setNote(f.summary(1));
    f.clock->advance(10000);
    test::await(f.mock->replaceBody(noteID(1), documentOf({ "Changed" })));
    f.deliverSummary(1);
    f.settle();
    // The probe counts a read before it waits on the gate, so the held first read is the 1 seen
    // here.
    EXPECT_EQ(f.probe->contentReads, 1);
    EXPECT_FALSE(f.editor->externalChangeAvailable());
    // The held read would otherwise outlive the fixture, suspended for good.
    f.probe->gates.at(0)->open();
    f.settle();
}

// While the banner is up, a fired debounce leaves the outside text alone. Choosing reload then
// discards "Hello!?" without writing it.
TEST(NotchNoteEditorOutsideChange, BannerHoldsTheDebounceUntilReload)
{
    NotchEditorFixture f;
    f.open(1);
    f.type(QStringLiteral("!"));
    f.clock->advance(10000);
    test::await(f.mock->replaceBody(noteID(1), documentOf({ "From elsewhere" })));
    f.deliverSummary(1);
    f.settle();
    ASSERT_TRUE(f.editor->externalChangeAvailable());

    f.type(QStringLiteral("?"));
    f.wakes->fireLive();
    f.settle();
    EXPECT_TRUE(f.perform->actions.empty()) << "the debounce does not write over the outside change";

    // Focus is set so that the reload has something to clear: the focused paragraph belongs to the
    // old body and does not exist in the new one.
    f.editor->session()->focus(f.editor->paragraphs().front().id, { 1, 1 });
    f.editor->reload();
    f.settle();
    EXPECT_FALSE(f.editor->externalChangeAvailable());
    EXPECT_FALSE(f.editor->isDirty());
    EXPECT_EQ(f.texts(), QStringList { "From elsewhere" });
    EXPECT_FALSE(f.editor->session()->focusedParagraphID().has_value());
    EXPECT_TRUE(f.perform->actions.empty());
}

// Unlike the debounce, an explicit save goes through under the banner, and the editor's text
// replaces the outside body.
TEST(NotchNoteEditorOutsideChange, CtrlSStillSavesUnderTheBanner)
{
    NotchEditorFixture f;
    f.open(1);
    f.type(QStringLiteral("!"));
    f.clock->advance(10000);
    test::await(f.mock->replaceBody(noteID(1), documentOf({ "From elsewhere" })));
    f.deliverSummary(1);
    f.settle();
    f.editor->save();
    f.settle();
    EXPECT_EQ(f.storedTexts(), (QStringList { "Hello!", "World" }));
}

// Both open actions write the unsaved edit before handing the note over, so the place that opens
// it finds the current text.
TEST(NotchNoteEditorSaving, OpenActionsSaveFirst)
{
    NotchEditorFixture f;
    f.open(1);
    QSignalSpy vantle(f.editor.get(), &NotchNoteEditorController::openInVantleRequested);
    f.type(QStringLiteral("!"));
    f.editor->openInVantle();
    ASSERT_TRUE(test::spinUntil([&] { return vantle.count() == 1; }));
    // By the time the signal is seen the write has already been recorded, which shows the order of
    // the two.
    EXPECT_EQ(f.perform->actions.size(), 1u);
    EXPECT_EQ(vantle.at(0).at(0).toString(), "notes");
    // The second argument is the stored text form of a selection; decoding it must give back the
    // same note.
    EXPECT_EQ(selectionFromStoredText(vantle.at(0).at(1).toString()), ItemSelection::note(noteID(1)));

    f.type(QStringLiteral("?"));
    f.editor->openInNotesApp();
    ASSERT_TRUE(test::spinUntil([&] { return f.openedInNotes.size() == 1; }));
    EXPECT_EQ(f.perform->actions.size(), 2u);
    EXPECT_EQ(f.storedTexts().front(), "Hello!?");
}

// Joining the pending saves makes the open editor write its unsaved text, and the join finishes
// only after that write does.
TEST(NotchNoteEditorSaving, QuitWaitsForPendingWrites)
{
    NotchEditorFixture f;
    f.open(1);
    f.type(QStringLiteral("!"));
    f.perform->hold = true;
    bool joined = false;
    std::optional<bool> result;
    // The results are passed as reference parameters, not captured. A lambda's captures live in
    // the lambda object, which may be gone when the coroutine resumes, while its parameters are
    // kept in the coroutine frame.
    auto join = [](bool& joined, std::optional<bool>& result) -> QCoro::Task<void> {
        QCoro::Task<bool> joining = PendingNoteSaves::shared().join();
        result = co_await std::move(joining);
        joined = true;
    }(joined, result);
    f.settle();
    EXPECT_EQ(f.perform->actions.size(), 1u) << "the open editor wrote what it held";
    EXPECT_FALSE(joined);
    f.perform->gate.open();
    ASSERT_TRUE(test::spinUntil([&] { return joined; }));
    EXPECT_EQ(result, true);
    EXPECT_EQ(PendingNoteSaves::shared().inFlight(), 0);
}

// The edit to note 1 must be stored under note 1 even though the editor already shows note 3.
TEST(NotchNoteEditorSaving, SwitchingNotesWritesThePreviousOne)
{
    NotchEditorFixture f;
    f.open(1);
    f.type(QStringLiteral("!"));
    f.editor->setNote(f.summary(3));
    ASSERT_TRUE(test::spinUntil([&] { return f.editor->loadedNoteID() == noteID(3); }));
    f.settle();
    EXPECT_EQ(f.storedTexts(1).front(), "Hello!");
    EXPECT_EQ(f.texts(), QStringList { "Other body" });
}

} // namespace
} // namespace vantle
