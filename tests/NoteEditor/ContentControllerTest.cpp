/*
 * Drives NoteContentController through loading, editing, saving and leaving notes, with fakes for
 * what surrounds it. EditorFixture ties them together: GatedNotesModel serves the bodies and can
 * hold reads back, the perform callback records actions and puts successful writes into that same
 * model, and SteppedWakes stands in for the clock of the delayed save. Because reads and writes
 * meet in `model.bodies`, storing another body there plays a change made elsewhere. A typical test
 * acts, calls settle() until no task is pending, and then compares the text on screen with the
 * recorded actions; tests of overlapping work leave settle() out between two steps on purpose.
 */
#include "Actions/Action.h"
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "NoteEditorTestSupport.h"
#include "Providers/FeatureSwitches.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoroSignal>
#include <QCoroTimer>
#include <QTimer>
#include <QUrlQuery>

#include <stdexcept>
#include <utility>
#include <vector>

using namespace vantle;
using namespace vantle::notetest;

namespace {

NotesObjectID noteNamed(const QString& name)
{
    NotesObjectID id;
    id.appleScriptID = QStringLiteral("x-coredata://S/ICNote/p") + name;
    return id;
}

// The same name with another minute is the same note with a new modification date, which is how
// tests report that a note changed. Minute 5 is 300 seconds after minute 0.
NoteSummary summaryOf(const QString& name, int minute = 0)
{
    NoteSummary summary;
    summary.id = noteNamed(name);
    summary.title = name;
    summary.modificationDate = QDateTime::fromSecsSinceEpoch(1'700'000'000 + 60 * minute, Qt::UTC);
    return summary;
}

NoteDocument bodyOf(QStringList lines)
{
    NoteDocument document;
    for (const QString& line : lines)
        document.paragraphs.append(NoteParagraph { Style::body(), 0, false, { plain(line) } });
    return document;
}

// Bodies by note, each read held back while its gate is closed.
class GatedNotesModel final : public QObject, public NotesModelAccess
{
    Q_OBJECT

public:
    // The read is counted before it is held. `opened` names no note, so a woken read checks its
    // own key again and may go back to waiting. The body is looked up after the gate, so a held
    // read returns what is stored when it is let go, not what was stored when it began.
    QCoro::Task<NoteContent> content(NotesObjectID noteID) override
    {
        ++reads;
        const QString key = noteID.appleScriptID;
        while (closed.contains(key)) {
            auto opening = qCoro(this, &GatedNotesModel::opened);
            co_await std::move(opening);
        }
        // A name that was never stored throws, which is how a test gets a failed load.
        if (!bodies.contains(key))
            throw std::runtime_error("unreadable");
        co_return NoteContent { bodies.value(key), false, NoteContent::Source::noteStore };
    }
    QCoro::Task<void> reload() override
    {
        ++reloads;
        co_return;
    }
    [[nodiscard]] NotesAccessMode accessMode() const override { return mode; }
    [[nodiscard]] QList<NoteFolder> folders() const override { return folderList; }
    QCoro::Task<void> setPinned(NotesObjectID, bool, AppServices&) override { co_return; }

    // The name leaves `closed` before the signal, because a woken read checks the set again; in
    // the other order it could find itself still closed and go on waiting.
    void open(const QString& name)
    {
        closed.remove(noteNamed(name).appleScriptID);
        emit opened();
    }
    void close(const QString& name) { closed.insert(noteNamed(name).appleScriptID); }
    void store(const QString& name, const NoteDocument& document) { bodies.insert(noteNamed(name).appleScriptID, document); }

    QHash<QString, NoteDocument> bodies;
    QSet<QString> closed;
    int reads = 0;
    int reloads = 0;
    // Asked for afresh through accessMode(), so a test can change it while a note is open.
    NotesAccessMode mode = NotesAccessMode::full();
    QList<NoteFolder> folderList;

signals:
    void opened();
};

// Lets the event loop turn once, as a real write would.
QCoro::Task<void> nextTurn()
{
    // The timer lives in the coroutine's frame and so outlasts the wait. It cannot fire before
    // control is back in the event loop, so whatever the test does right after starting a write
    // happens before that write ends.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await timer;
}

// The quiet save's clock, stepped by the test: only the last wake asked for
// is still due (each edit starts the quiet again).
class SteppedWakes final : public WakeScheduler
{
public:
    // Shared between the scheduler's list and the handle given out, so cancelling works through
    // the flag and neither side has to know whether the other still exists.
    struct Due {
        std::function<void()> wake;
        bool cancelled = false;
    };
    class Handle final : public WakeScheduler::Pending
    {
    public:
        explicit Handle(std::shared_ptr<Due> due)
            : m_due(std::move(due))
        { }
        // Dropping the handle is the way to cancel. After the wake has run, setting the flag has
        // no effect.
        ~Handle() override { m_due->cancelled = true; }

    private:
        std::shared_ptr<Due> m_due;
    };
    std::unique_ptr<Pending> after(std::chrono::milliseconds delay, std::function<void()> wake) override
    {
        lastDelay = delay;
        ++asked;
        due.push_back(std::make_shared<Due>(Due { std::move(wake) }));
        return std::make_unique<Handle>(due.back());
    }
    // Runs every wake still due; how many ran.
    int elapse()
    {
        // The list is emptied before any wake runs, so a wake that asks for another one adds to a
        // fresh list: the loop is not disturbed, and the new wake waits for the next elapse().
        int ran = 0;
        for (const std::shared_ptr<Due>& each : std::exchange(due, {})) {
            if (!each->cancelled && each->wake) {
                // Taken out of the shared record before the call, so it runs at most once and what
                // it captured is released right after it.
                std::exchange(each->wake, {})();
                ++ran;
            }
        }
        return ran;
    }
    std::vector<std::shared_ptr<Due>> due;
    std::chrono::milliseconds lastDelay { 0 };
    int asked = 0;
};

// A recording perform: body updates are stored in the fake model unless
// the write is set to fail (no outcome, as the services report a failure).
struct EditorFixture {
    // The callbacks capture `this`, so the fixture has to stay in place for as long as the
    // controller can call them.
    EditorFixture()
    {
        NoteContentController::Writes writes;
        writes.perform = [this](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
            // Recorded before the outcome is known, so `performed` and bodyWrites() count
            // attempts, including writes that then fail.
            performed.append(action);
            QCoro::Task<void> waiting = nextTurn();
            co_await std::move(waiting);
            // Read after the wait: what counts is the switch at the moment the write ends, not
            // when it was asked for.
            if (failWrites)
                co_return std::nullopt;
            if (const auto* update = std::get_if<Action::UpdateNoteBody>(&action.payload))
                model.bodies.insert(update->noteID.appleScriptID, update->document);
            // Appends to the stored body, knowing nothing of the text on screen. Edits not written
            // beforehand would be missing from the result, which is what the test of Add depends
            // on.
            if (const auto* append = std::get_if<Action::AppendToNote>(&action.payload)) {
                NoteDocument document = model.bodies.value(append->noteID.appleScriptID);
                document.paragraphs.append(NoteParagraph { Style::body(), 0, false, { plain(append->text) } });
                model.bodies.insert(append->noteID.appleScriptID, document);
            }
            // An empty outcome is still an outcome and means success; only nullopt is a failure.
            co_return ActionOutcome {};
        };
        writes.flushCloudSync = [this]() -> QCoro::Task<void> {
            ++flushes;
            co_return;
        };
        writes.setPinned = [this](NotesModelAccess&, NotesObjectID noteID, bool pinned) -> QCoro::Task<void> {
            pins.append({ noteID.appleScriptID, pinned });
            co_return;
        };
        writes.openInNotes = [this](NotesObjectID noteID) -> QCoro::Task<void> {
            opened.append(noteID.appleScriptID);
            co_return;
        };
        writes.wakes = wakes;
        controller = std::make_unique<NoteContentController>(writes, model);
    }

    // A timeout fails the test, but the assertion returns from this helper alone, so the caller's
    // next lines still run.
    void settle()
    {
        ASSERT_TRUE(test::spinUntil([this] { return controller->pendingTasks() == 0; }));
    }
    // For loads that can finish. With the note's gate closed, call setNote() directly and settle
    // after opening the gate.
    void show(const NoteSummary& note)
    {
        controller->setNote(note);
        settle();
    }
    // Types into the first paragraph, as its text view would.
    void type(const QString& text)
    {
        NoteEditorSession& session = *controller->session();
        // A copy, because setRuns() changes the paragraphs it is taken from. The new text replaces
        // all runs with one plain run, so any formatting in the first paragraph is lost.
        const auto first = session.paragraphs().first();
        session.setRuns(first.id, { plain(first.plainText() + text) });
    }
    [[nodiscard]] QStringList lines() const { return plainTexts(controller->session()->paragraphs()); }
    [[nodiscard]] QList<NoteDocument> bodyWrites() const
    {
        QList<NoteDocument> documents;
        for (const Action& action : performed)
            if (const auto* update = std::get_if<Action::UpdateNoteBody>(&action.payload))
                documents.append(update->document);
        return documents;
    }

    GatedNotesModel model;
    std::shared_ptr<SteppedWakes> wakes = std::make_shared<SteppedWakes>();
    QList<Action> performed;
    bool failWrites = false;
    int flushes = 0;
    QList<std::pair<QString, bool>> pins;
    QStringList opened;
    // Declared last and so destroyed first, while the model and the recorders its callbacks write
    // to still exist.
    std::unique_ptr<NoteContentController> controller;
};

} // namespace

TEST(NoteContentControllerTest, FirstLoadShowsTheSpinnerThenTheBody)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "Title", "line" }));
    fixture.model.close("a");
    // An editor that was never given a note already counts as loading, so the spinner shows from
    // the start and not only once a read is under way.
    EXPECT_TRUE(fixture.controller->isLoading());
    fixture.controller->setNote(summaryOf("a"));
    EXPECT_TRUE(fixture.controller->isLoading());
    fixture.model.open("a");
    fixture.settle();
    EXPECT_FALSE(fixture.controller->isLoading());
    EXPECT_TRUE(fixture.controller->isEditable());
    EXPECT_EQ(fixture.lines(), (QStringList { "Title", "line" }));
    EXPECT_FALSE(fixture.controller->isDirty());
    // The loaded body by itself leaves the editor clean; the first edit is what makes it dirty.
    fixture.type("!");
    EXPECT_TRUE(fixture.controller->isDirty());
}

TEST(NoteContentControllerTest, AFailedFirstLoadShowsNothingAndADateChangeDoesNotRetry)
{
    EditorFixture fixture;
    // No body is stored under this name, so the read throws.
    fixture.show(summaryOf("gone"));
    EXPECT_FALSE(fixture.controller->isLoading());
    EXPECT_FALSE(fixture.controller->hasContent());
    const int reads = fixture.model.reads;
    // Only the date differs, five minutes on. An unchanged read count shows that the controller
    // did not try again, which an empty editor alone would not prove.
    fixture.show(summaryOf("gone", 5));
    EXPECT_EQ(fixture.model.reads, reads);
}

TEST(NoteContentControllerTest, MovingToAnotherNoteWritesTheOldOneFirst)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.model.store("b", bodyOf({ "B" }));
    fixture.show(summaryOf("a"));
    // Clean: nothing written, only a flush.
    fixture.show(summaryOf("b"));
    EXPECT_TRUE(fixture.performed.isEmpty());
    EXPECT_EQ(fixture.flushes, 1);

    fixture.type(" edited");
    // Leaving a dirty note takes two steps in order: the write of "B edited" has to land, and then
    // `a` is loaded. The old note's text must end up under its own ID, not under that of the note
    // being opened.
    fixture.show(summaryOf("a"));
    ASSERT_EQ(fixture.bodyWrites().size(), 1);
    EXPECT_EQ(fixture.model.bodies.value(noteNamed("b").appleScriptID).plainText(), QStringLiteral("B edited"));
    EXPECT_EQ(fixture.lines(), (QStringList { "A" }));
    EXPECT_EQ(*fixture.controller->loadedNoteID(), noteNamed("a"));
    EXPECT_GE(fixture.model.reloads, 1);
}

TEST(NoteContentControllerTest, LeavingWithAFailedWriteKeepsTheEdits)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.model.store("b", bodyOf({ "B" }));
    fixture.show(summaryOf("a"));
    fixture.type(" unsaved");
    // Set before the move, so the write that leaving `a` starts comes back without an outcome.
    // Loading `b` anyway would throw away the only copy of the edits, so the editor stays on `a`.
    fixture.failWrites = true;
    fixture.show(summaryOf("b"));
    EXPECT_EQ(fixture.lines(), (QStringList { "A unsaved" }));
    EXPECT_TRUE(fixture.controller->isDirty());
    EXPECT_EQ(*fixture.controller->loadedNoteID(), noteNamed("a"));
    EXPECT_FALSE(fixture.controller->isLoading());
}

TEST(NoteContentControllerTest, ANoteDeletedElsewhereTakesNoWriteAndItsEditsStayUntilTheEditorMovesOn)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.model.store("b", bodyOf({ "B" }));
    fixture.show(summaryOf("a"));
    fixture.type(" unsaved");
    EXPECT_TRUE(fixture.controller->canSave());

    // The list no longer has it: Save, quitting, disappearing and Add write nothing.
    fixture.controller->markNoteDeleted();
    // From here until the move to `b` the editor is dirty and writes would succeed, so the deleted
    // mark alone keeps `performed` empty.
    EXPECT_TRUE(fixture.controller->isNoteDeleted());
    EXPECT_FALSE(fixture.controller->canSave());
    fixture.controller->requestSave();
    fixture.controller->saveIfDirty();
    fixture.controller->disappeared();
    fixture.controller->setAppendText(QStringLiteral("more"));
    fixture.controller->appendToNote();
    fixture.settle();
    EXPECT_TRUE(fixture.performed.isEmpty());
    EXPECT_EQ(fixture.lines(), (QStringList { "A unsaved" })) << "the edits stay on screen";
    EXPECT_TRUE(fixture.controller->isDirty());

    // Moving on drops them without a write and loads the other note.
    fixture.show(summaryOf("b"));
    // The opposite of a failed write, which keeps the editor where it is: a deleted note has
    // nowhere to be saved, so it must not block the move.
    EXPECT_TRUE(fixture.performed.isEmpty());
    EXPECT_EQ(fixture.lines(), (QStringList { "B" }));
    EXPECT_FALSE(fixture.controller->isNoteDeleted());

    // A row in Recently Deleted is a deleted note; back out of it, it takes writes again.
    NoteSummary trashed = summaryOf("b", 1);
    // The second argument marks the note as deleted, with the same effect on saving as
    // markNoteDeleted().
    fixture.controller->setNote(trashed, true);
    fixture.settle();
    fixture.type(" more");
    fixture.controller->requestSave();
    fixture.settle();
    EXPECT_TRUE(fixture.performed.isEmpty());
    fixture.controller->setNote(summaryOf("b", 2), false);
    fixture.settle();
    EXPECT_FALSE(fixture.controller->isNoteDeleted());
    // The new date may have reloaded the stored body or left the edit in place. Typing only when
    // clean gives the last save something to write either way.
    if (!fixture.controller->isDirty())
        fixture.type(" more");
    fixture.controller->requestSave();
    fixture.settle();
    EXPECT_EQ(fixture.bodyWrites().size(), 1);
}

TEST(NoteContentControllerTest, AnOvertakenLoadIsDropped)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.model.store("b", bodyOf({ "B" }));
    fixture.model.close("a");
    fixture.controller->setNote(summaryOf("a"));
    fixture.controller->setNote(summaryOf("b"));
    // settle() cannot be used yet, since the read of `a` is still held. Waiting for the text of
    // `b` shows that the later load does not queue behind the earlier one.
    EXPECT_TRUE(test::spinUntil([&] { return fixture.lines() == QStringList { "B" }; }));
    // Now the older read finishes last. Its body must not replace the note that was asked for
    // after it.
    fixture.model.open("a");
    fixture.settle();
    EXPECT_EQ(fixture.lines(), (QStringList { "B" }));
    EXPECT_EQ(*fixture.controller->loadedNoteID(), noteNamed("b"));
}

TEST(NoteContentControllerTest, DisappearingWritesOnceAndAFailureMakesItDirtyAgain)
{
    EditorFixture fixture;
    fixture.controller->disappeared(); // before any load: nothing
    EXPECT_EQ(fixture.flushes, 0);
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));
    fixture.controller->disappeared();
    fixture.settle();
    EXPECT_TRUE(fixture.performed.isEmpty());
    // With nothing to write, disappearing still flushes once.
    EXPECT_EQ(fixture.flushes, 1);

    fixture.type("1");
    fixture.controller->disappeared();
    // Checked before settle(), while the write is still in flight: the edits count as handed over
    // from the moment the editor disappears, so a second call meanwhile would find nothing
    // unsaved.
    EXPECT_FALSE(fixture.controller->isDirty()) << "cleared at once";
    fixture.settle();
    EXPECT_EQ(fixture.bodyWrites().size(), 1);
    // One flush from the clean disappearance and one from this one.
    EXPECT_EQ(fixture.flushes, 2);

    fixture.type("2");
    fixture.failWrites = true;
    fixture.controller->disappeared();
    fixture.settle();
    EXPECT_TRUE(fixture.controller->isDirty()) << "a write without outcome drops no edits";
}

TEST(NoteContentControllerTest, SaveReloadsOnlyAfterASuccessfulWriteAndRestoresTheFocus)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A", "B", "C" }));
    fixture.show(summaryOf("a"));
    NoteEditorSession& session = *fixture.controller->session();
    session.setRuns(session.paragraphs().at(1).id, { plain("B2") });
    // The caret goes into the middle paragraph, so a focus put back on the first or last one would
    // not pass.
    session.onFocus(session.paragraphs().at(1).id);

    fixture.failWrites = true;
    fixture.controller->requestSave();
    fixture.settle();
    // A reload here would replace "B2" with the stored "B", so a failed write must not lead to
    // one.
    EXPECT_EQ(fixture.model.reloads, 0);
    EXPECT_TRUE(fixture.controller->isDirty());
    EXPECT_EQ(fixture.lines(), (QStringList { "A", "B2", "C" }));

    fixture.failWrites = false;
    // Copied before the save, to compare the paragraph ids across the reload.
    const auto before = session.paragraphs();
    fixture.controller->requestSave();
    fixture.settle();
    EXPECT_FALSE(fixture.controller->isDirty());
    EXPECT_EQ(fixture.lines(), (QStringList { "A", "B2", "C" }));
    EXPECT_NE(session.paragraphs().at(1).id, before.at(1).id) << "reloaded with new ids";
    // The old id is gone after the reload, so the focus cannot be kept by id; it is expected at
    // the same position, index 1.
    EXPECT_TRUE(session.isFocused(session.paragraphs().at(1).id));
    // The reload starts a new history, so undo cannot reach back to the text before the save.
    EXPECT_FALSE(session.history()->canUndo());
}

TEST(NoteContentControllerTest, EditsTypedDuringASaveStay)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));
    fixture.type("1");
    // The save's write finishes on a later turn; the user types meanwhile.
    fixture.controller->requestSave();
    // The write of "A1" ends on a later turn, so this edit comes after the text was taken and
    // before the result. The usual reload after a save would bring back "A1" and lose the "2"; the
    // note has to stay dirty at "A12" instead.
    fixture.type("2");
    fixture.settle();
    EXPECT_EQ(fixture.lines(), (QStringList { "A12" }));
    EXPECT_TRUE(fixture.controller->isDirty());
    EXPECT_EQ(fixture.bodyWrites().first().plainText(), QStringLiteral("A1"));
}

TEST(NoteContentControllerTest, DateChanges)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));

    // Clean: a quiet reload of what is stored now.
    fixture.model.store("a", bodyOf({ "A", "from elsewhere" }));
    fixture.show(summaryOf("a", 1));
    EXPECT_EQ(fixture.lines(), (QStringList { "A", "from elsewhere" }));
    EXPECT_FALSE(fixture.controller->externalChangeAvailable());

    // Dirty, changed elsewhere: the banner, the edits untouched.
    fixture.type("!");
    fixture.model.store("a", bodyOf({ "other" }));
    // The stored "other" is neither the loaded body nor one the editor wrote, so the choice is
    // left to the user: the edits stay until reloadDroppingEdits() is called.
    fixture.show(summaryOf("a", 2));
    EXPECT_TRUE(fixture.controller->externalChangeAvailable());
    EXPECT_EQ(fixture.lines().first(), QStringLiteral("A!"));
    fixture.controller->reloadDroppingEdits();
    fixture.settle();
    EXPECT_FALSE(fixture.controller->externalChangeAvailable());
    EXPECT_FALSE(fixture.controller->isDirty());
    EXPECT_EQ(fixture.lines(), (QStringList { "other" }));
}

TEST(NoteContentControllerTest, TheEchoOfOurOwnWriteShowsNoBanner)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));
    fixture.type("1");
    fixture.controller->requestSave();
    fixture.type("2"); // still dirty when the write's date arrives
    fixture.settle();
    // The note is dirty and its date is new, as in the banner case of DateChanges. The difference
    // is the stored body: "A1" is what the editor wrote itself, so it is no foreign change,
    // although the screen already says "A12".
    fixture.show(summaryOf("a", 3));
    EXPECT_FALSE(fixture.controller->externalChangeAvailable());
    EXPECT_EQ(fixture.lines(), (QStringList { "A12" }));
}

TEST(NoteContentControllerTest, AQuietAfterTheLastEditWritesTheNoteAndLeavesTheCaretInIt)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));
    NoteEditorSession& session = *fixture.controller->session();
    session.onFocus(session.paragraphs().first().id);
    fixture.type("1");
    fixture.type("2");
    EXPECT_EQ(fixture.wakes->lastDelay, NoteContentController::saveDelay);
    // Two edits asked for two wakes, but the second cancelled the first, so one runs and one write
    // holds both characters.
    EXPECT_EQ(fixture.wakes->elapse(), 1) << "each edit starts the quiet again";
    fixture.settle();
    ASSERT_EQ(fixture.bodyWrites().size(), 1);
    EXPECT_EQ(fixture.bodyWrites().first().plainText(), QStringLiteral("A12"));
    EXPECT_FALSE(fixture.controller->isDirty());
    EXPECT_GE(fixture.model.reloads, 1) << "the list and the inspector read the new title";

    // The write's own date comes back: the body is not opened again under the caret.
    const auto ids = session.paragraphs();
    const int reads = fixture.model.reads;
    fixture.show(summaryOf("a", 1));
    EXPECT_EQ(session.paragraphs(), ids);
    EXPECT_TRUE(session.isFocused(session.paragraphs().first().id));
    EXPECT_EQ(fixture.model.reads, reads + 1) << "read once to know the echo";

    // Nothing unsaved: the quiet writes nothing.
    EXPECT_EQ(fixture.wakes->elapse(), 0);
    EXPECT_EQ(fixture.bodyWrites().size(), 1);
}

TEST(NoteContentControllerTest, TheQuietWritesNothingOverAChangeMadeElsewhere)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));
    fixture.type("!");
    fixture.model.store("a", bodyOf({ "other" }));
    fixture.show(summaryOf("a", 2));
    ASSERT_TRUE(fixture.controller->externalChangeAvailable());
    // The count is ignored on purpose: the wake may have been cancelled or may run and decline.
    // What matters is that "other" is not overwritten without the user's choice.
    fixture.wakes->elapse();
    fixture.settle();
    EXPECT_TRUE(fixture.bodyWrites().isEmpty());
    EXPECT_TRUE(fixture.controller->isDirty());
}

TEST(NoteContentControllerTest, AddWritesUnsavedEditsFirst)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));
    fixture.type(" edited");
    fixture.controller->setAppendText(QStringLiteral("appended"));
    // Two actions follow in order, the body and then the append. The fake appends to what is
    // stored, so "A edited" in the result proves that the body went first.
    fixture.controller->appendToNote();
    fixture.settle();
    EXPECT_EQ(fixture.lines(), (QStringList { "A edited", "appended" }));
    EXPECT_EQ(fixture.controller->appendText(), QString());
    EXPECT_FALSE(fixture.controller->isDirty());

    // When writing the edits fails nothing is appended and the text stays.
    fixture.type("?");
    fixture.failWrites = true;
    fixture.controller->setAppendText(QStringLiteral("more"));
    fixture.controller->appendToNote();
    fixture.settle();
    // Two actions from the first Add and one failed body write from the second; an append after it
    // would have made four.
    EXPECT_EQ(fixture.performed.size(), 3);
    EXPECT_FALSE(std::get_if<Action::AppendToNote>(&fixture.performed.last().payload));
    EXPECT_EQ(fixture.controller->appendText(), QStringLiteral("more"));
    EXPECT_TRUE(fixture.controller->isDirty());
}

TEST(NoteContentControllerTest, FinishingWritesWaitsForTheWrite)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "A" }));
    fixture.show(summaryOf("a"));
    fixture.type("!");
    // No settle() here: the awaited task itself must not end before the write has.
    test::await(fixture.controller->finishWrites());
    ASSERT_EQ(fixture.bodyWrites().size(), 1);
    EXPECT_EQ(fixture.bodyWrites().first().plainText(), QStringLiteral("A!"));
    EXPECT_EQ(fixture.controller->pendingTasks(), 0);
}

#include "ContentControllerTest.moc"

TEST(NoteContentControllerTest, ToolbarCommandsActOnTheFocusedParagraph)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "one", "two" }));
    fixture.show(summaryOf("a"));
    NoteContentController& editor = *fixture.controller;
    NoteEditorSession& session = *editor.session();

    // Nothing focused: every command does nothing.
    editor.toggleChecklist();
    editor.insertDivider();
    editor.insertTable();
    editor.setStyle(QStringLiteral("heading"));
    EXPECT_FALSE(editor.isDirty());

    session.onFocus(session.paragraphs().at(0).id);
    // From body to checklist item, unchecked; toggleCheckedItem() then ticks it, and the next
    // toggleChecklist() returns to body whatever the tick.
    editor.toggleChecklist();
    EXPECT_TRUE(editor.focusedIsChecklist());
    EXPECT_TRUE(editor.isDirty());
    editor.toggleCheckedItem();
    EXPECT_EQ(session.paragraphs().at(0).style, Style::checklist(true));
    editor.toggleChecklist();
    EXPECT_EQ(session.paragraphs().at(0).style, Style::body());

    editor.setStyle(QStringLiteral("heading"));
    EXPECT_EQ(session.paragraphs().at(0).style, Style::heading());
    editor.setStyle(QStringLiteral("heading"));
    EXPECT_EQ(session.paragraphs().at(0).style, Style::body()) << "the same style again toggles back";

    // A divider before a text paragraph needs no new paragraph; the caret goes below it.
    editor.insertDivider();
    // The order is now "one", divider, "two", with the caret in "two" at index 2.
    ASSERT_EQ(session.paragraphs().size(), 3);
    EXPECT_TRUE(session.paragraphs().at(1).isDivider());
    EXPECT_TRUE(session.isFocused(session.paragraphs().at(2).id));
    // At the end of the note it brings an empty paragraph to type into.
    editor.insertDivider();
    // "two" was the last paragraph, so the divider lands at index 3 and an empty paragraph at
    // index 4, two more than before.
    ASSERT_EQ(session.paragraphs().size(), 5);
    EXPECT_TRUE(session.paragraphs().at(3).isDivider());
    EXPECT_EQ(session.paragraphs().at(4).plainText(), QString());
    EXPECT_TRUE(session.isFocused(session.paragraphs().at(4).id));

    // A table goes after the focused paragraph and its first cell is asked for the caret.
    session.onFocus(session.paragraphs().at(0).id);
    editor.insertTable();
    ASSERT_TRUE(session.paragraphs().at(1).table());
    EXPECT_EQ(session.paragraphs().at(1).table()->rowCount(), 2);
    // The caret is meant for a cell, so no text paragraph counts as focused and the request
    // travels through tableFocus() instead.
    EXPECT_FALSE(editor.hasFocusedParagraph());
    const QVariantMap request = session.tableFocus().toMap();
    EXPECT_EQ(request.value("paragraphId").toString(), session.paragraphs().at(1).id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(request.value("row").toInt(), 0);
    session.onFocus(session.paragraphs().at(0).id);
    EXPECT_FALSE(session.tableFocus().isValid()) << "a text paragraph taking the caret drops the table's request";
}

// Reached by Tab before any click in the text, the toolbar's commands act
// on the first text paragraph (the caret goes there); after that, on the
// one the caret was in last, wherever the keys are now.
TEST(NoteContentControllerTest, ToolbarCommandsWithoutACaretActOnTheFirstTextParagraphThenOnTheLastOne)
{
    EditorFixture fixture;
    fixture.model.store("a", bodyOf({ "one", "two" }));
    fixture.show(summaryOf("a"));
    NoteContentController& editor = *fixture.controller;
    NoteEditorSession& session = *editor.session();
    ASSERT_FALSE(editor.hasFocusedParagraph());
    // Tells whether a command would find a paragraph to work on, which is possible without any
    // focus.
    EXPECT_TRUE(editor.hasCommandParagraph());

    // Has to come before the command: without a focused paragraph toggleChecklist() does nothing,
    // as the test above shows.
    editor.chooseCommandParagraph();
    editor.toggleChecklist();
    EXPECT_EQ(session.paragraphs().at(0).style, Style::checklist(false));
    EXPECT_EQ(session.focusRequestParagraph(), session.paragraphs().at(0).id.toString(QUuid::WithoutBraces))
        << "the caret goes into the new checklist item";

    session.onFocus(session.paragraphs().at(1).id);
    editor.chooseCommandParagraph();
    editor.toggleChecklist();
    EXPECT_EQ(session.paragraphs().at(1).style, Style::checklist(false)) << "the paragraph the caret was in last";
    EXPECT_EQ(session.paragraphs().at(0).style, Style::checklist(false));
}

namespace {

// The editor over one loaded note whose first paragraph has the caret.
struct FocusedEditor {
    explicit FocusedEditor(NoteDocument body)
    {
        fixture.model.store("f", body);
        fixture.show(summaryOf("f"));
        session().onFocus(session().paragraphs().first().id);
    }
    NoteEditorSession& session() { return *fixture.controller->session(); }
    NoteContentController& editor() { return *fixture.controller; }
    // Offsets count from the start of the first paragraph, and the upper one is not included.
    void select(qint64 lower, qint64 upper) { session().onSelectionChange(session().paragraphs().first().id, { lower, upper }); }
    // A key missing from the format map also reads as false, so a misspelt key looks like a style
    // that is off.
    [[nodiscard]] bool on(const char* key) { return editor().format().value(QString::fromLatin1(key)).toBool(); }
    EditorFixture fixture;
};

NoteDocument documentOf(QList<NoteRun> runs, Style style = Style::body(), qint64 indent = 0)
{
    return NoteDocument { { NoteParagraph { style, indent, false, std::move(runs) } } };
}

NoteFolder folderOf(const QString& id, const QString& account, const QString& name, NoteFolder::Kind kind = NoteFolder::Kind::regular)
{
    NoteFolder folder;
    folder.id.appleScriptID = id;
    folder.accountID.appleScriptID = account;
    folder.name = name;
    folder.kind = kind;
    return folder;
}

} // namespace

TEST(NoteContentControllerTest, InlineFormattingOverAHalfBoldSelectionAndACaret)
{
    FocusedEditor f(documentOf({ plain("plain "), bold("bold") }));
    // The caret alone formats the whole paragraph: half of it is bold, so Bold shows off.
    EXPECT_FALSE(f.on("bold"));
    // Offsets 3 to 8 cover "in bo": three plain characters and two bold ones. A mixed range counts
    // as not bold, so the toggle turns bold on for all of it.
    f.select(3, 8);
    EXPECT_FALSE(f.on("bold"));
    f.editor().toggleInline("bold");
    // The newly bold "in " joins the bold run behind it, giving two runs instead of three.
    EXPECT_EQ(texts(f.session().paragraphs().first().runs), (QStringList { "pla", "in bold" }));
    EXPECT_TRUE(f.on("bold"));
    EXPECT_TRUE(f.editor().isDirty());
    f.editor().toggleInline("bold");
    EXPECT_FALSE(f.on("bold"));
    // The second toggle clears 3 to 8 and leaves "ld" bold. The range 3 to 10 is therefore mixed,
    // which again counts as off.
    EXPECT_FALSE(T::isStyleOn(f.session().paragraphs().first().runs, { 3, 10 }, T::fieldIsOn(&NoteRun::bold)));
    EXPECT_TRUE(f.session().history()->canUndo());
}

TEST(NoteContentControllerTest, FormattingNeverChangesAnAttachmentAndMarksAnEmptyParagraphDirty)
{
    FocusedEditor f(documentOf({ plain("see "), imageRun(QStringLiteral("I1")), plain(" here") }));
    for (const char* key : { "bold", "italic", "underline", "strikethrough" })
        EXPECT_FALSE(f.on(key)) << key;
    // -1 stands for no single highlight, whether the text has none or several kinds.
    EXPECT_EQ(f.editor().format().value("highlight").toInt(), -1);
    f.editor().toggleInline("italic");
    const QList<NoteRun> runs = f.session().paragraphs().first().runs;
    ASSERT_EQ(runs.size(), 3);
    // The attachment sits between two text runs, so the command has to pass over it and continue,
    // and the runs on both sides may not be merged across it.
    EXPECT_TRUE(runs.at(0).italic && runs.at(2).italic);
    EXPECT_FALSE(runs.at(1).italic);
    EXPECT_EQ(runs.at(1).attachment->identifier, QStringLiteral("I1"));

    // Without runs there is no text to carry the style, yet the command still counts as an edit.
    FocusedEditor empty(NoteDocument { { NoteParagraph { Style::body(), 0, false, {} } } });
    empty.editor().toggleInline("bold");
    EXPECT_TRUE(empty.editor().isDirty());
}

TEST(NoteContentControllerTest, HighlightSwatchesSetReplaceAndClear)
{
    NoteRun purple = plain("violet");
    purple.emphasis = NoteEmphasis::purple;
    FocusedEditor f(documentOf({ purple, plain(" plain") }));
    EXPECT_EQ(f.editor().format().value("highlight").toInt(), -1) << "highlighted and plain text: no ring";
    // Exactly the six characters of "violet", so the range has one highlight and its value is
    // reported.
    f.select(0, 6);
    EXPECT_EQ(f.editor().format().value("highlight").toInt(), int(NoteEmphasis::purple));
    f.editor().setHighlight(int(NoteEmphasis::blue));
    EXPECT_EQ(f.editor().format().value("highlight").toInt(), int(NoteEmphasis::blue));
    f.editor().setHighlight(-1);
    EXPECT_EQ(f.editor().format().value("highlight").toInt(), -1);
    // Clearing leaves the field empty instead of storing a value that means none.
    EXPECT_FALSE(f.session().paragraphs().first().runs.first().emphasis.has_value());
    EXPECT_NE(f.editor().highlightSwatch(int(NoteEmphasis::mint)), QColor(Qt::transparent));
}

TEST(NoteContentControllerTest, ParagraphStylesAndTheBlockQuote)
{
    struct Case {
        Style from;
        qint64 indent;
        const char* chosen;
        Style to;
        qint64 indentAfter;
    };
    // Moving between list styles keeps the indent, so bulleted at 2 becomes numbered at 2. Leaving
    // the lists drops it to 0, and so does choosing the current list style again, which turns the
    // paragraph into body. Choosing body on an indented body paragraph keeps the style and resets
    // the indent.
    const Case cases[] = {
        { Style::bulleted(), 2, "numbered", Style::numbered(), 2 },
        { Style::bulleted(), 2, "heading", Style::heading(), 0 },
        { Style::bulleted(), 2, "bulleted", Style::body(), 0 },
        { Style::body(), 1, "body", Style::body(), 0 },
        { Style::checklist(true), 1, "dashed", Style::dashed(), 1 },
        { Style::checklist(true), 1, "checklist", Style::body(), 0 },
        { Style::title(), 0, "monospaced", Style::monospaced(), 0 },
    };
    for (const Case& c : cases) {
        FocusedEditor f(documentOf({ plain("item") }, c.from, c.indent));
        // Switched on before the style changes, so the last check can tell a kept quote from one
        // that was never set.
        f.editor().toggleBlockQuote();
        f.editor().setParagraphStyle(QString::fromLatin1(c.chosen));
        const NoteEditorParagraph& p = f.session().paragraphs().first();
        EXPECT_EQ(p.style, c.to) << c.chosen;
        EXPECT_EQ(p.indent, c.indentAfter) << c.chosen;
        EXPECT_TRUE(p.isBlockQuote) << "the style leaves the quote alone";
    }
    FocusedEditor checklist(documentOf({ plain("item") }, Style::checklist(false)));
    EXPECT_EQ(checklist.editor().format().value("style").toString(), QStringLiteral("checklist")) << "no popover row is checked";
}

TEST(NoteContentControllerTest, APickedFileBecomesAPendingAttachmentOfItsKind)
{
    struct Case {
        const char* name;
        NoteAttachment::Kind kind;
        const char* typeUTI;
    };
    // The upper-case extension checks that case is ignored. A name with no extension or an unknown
    // one falls back to "public.data", while "list.txt" has the same kind but a type of its own.
    const Case cases[] = {
        { "Beach.JPG", NoteAttachment::Kind::image, "public.jpeg" },
        { "clip.mov", NoteAttachment::Kind::video, "com.apple.quicktime-movie" },
        { "Quote.pdf", NoteAttachment::Kind::pdf, "com.adobe.pdf" },
        { "song.mp3", NoteAttachment::Kind::audio, "public.mp3" },
        { "list.txt", NoteAttachment::Kind::file, "public.plain-text" },
        { "README", NoteAttachment::Kind::file, "public.data" },
        { "blob.zzzq", NoteAttachment::Kind::file, "public.data" },
    };
    for (const Case& c : cases) {
        FocusedEditor f(bodyOf({ "first", "second" }));
        const QUrl url = QUrl::fromLocalFile(QStringLiteral("/home/me/") + QString::fromLatin1(c.name));
        f.editor().insertFileAttachment(url);
        // The attachment gets a paragraph of its own behind the focused first one, so it is at
        // index 1 and "second" moves to index 2.
        ASSERT_EQ(f.session().paragraphs().size(), 3) << c.name;
        const NoteEditorParagraph& inserted = f.session().paragraphs().at(1);
        ASSERT_TRUE(inserted.isAttachmentOnly()) << c.name;
        const NoteAttachment& attachment = *inserted.runs.first().attachment;
        EXPECT_EQ(attachment.kind, c.kind) << c.name;
        EXPECT_EQ(attachment.typeUTI, QString::fromLatin1(c.typeUTI)) << c.name;
        EXPECT_EQ(attachment.altText, QString::fromLatin1(c.name));
        // The attachment points at the picked file until it is saved, so the URL has to be kept
        // unchanged.
        EXPECT_EQ(attachment.pending, NoteAttachment::Pending::file(url));
        EXPECT_TRUE(f.editor().isDirty());
        EXPECT_TRUE(f.session().isFocused(f.session().paragraphs().first().id)) << "the caret stays";
    }
    FocusedEditor remote(bodyOf({ "x" }));
    remote.editor().insertFileAttachment(QUrl(QStringLiteral("https://example.org/a.png")));
    EXPECT_EQ(remote.session().paragraphs().size(), 1) << "only local files are attached";
}

TEST(NoteContentControllerTest, TheFolderMenuOffersTheOtherRegularFoldersOfTheNotesAccount)
{
    EditorFixture fixture;
    fixture.model.store("m", bodyOf({ "x" }));
    fixture.model.folderList = {
        folderOf("F1", "A", "Notes"),
        folderOf("F2", "A", "Work"),
        folderOf("F3", "A", "Recently Deleted", NoteFolder::Kind::recentlyDeleted),
        folderOf("F4", "A", "Smart", NoteFolder::Kind::smart),
        folderOf("F5", "B", "Other account"),
    };
    NoteSummary note = summaryOf("m");
    fixture.show(note);
    EXPECT_TRUE(fixture.controller->moveTargets().isEmpty()) << "a note without an account gets an empty menu";

    note.accountID = NotesObjectID { QStringLiteral("A"), std::nullopt, std::nullopt };
    note.folderID = NotesObjectID { QStringLiteral("F1"), std::nullopt, std::nullopt };
    // Same note and same date, so only the account and folder are new; the menu has to follow them
    // without a change of date.
    fixture.show(note);
    QStringList names;
    for (const NoteFolder& folder : fixture.controller->eligibleFolders())
        names << folder.name;
    // F1 is the note's own folder, F3 and F4 are not regular folders and F5 belongs to another
    // account, which leaves F2.
    EXPECT_EQ(names, QStringList { "Work" });

    QList<QString> moved;
    int deletes = 0;
    fixture.controller->setPageCallbacks({ [&](const NoteFolder& folder) { moved << folder.id.appleScriptID; }, [&] { ++deletes; } });
    // F5 exists in the model but is not in the menu, so the ID is checked against the eligible
    // folders before the callback is called.
    fixture.controller->moveToFolder(QStringLiteral("F5"));
    fixture.controller->moveToFolder(QStringLiteral("F2"));
    fixture.controller->deleteNote();
    EXPECT_EQ(moved, QList<QString> { "F2" }) << "only a listed folder is a target";
    EXPECT_EQ(deletes, 1);
}

TEST(NoteContentControllerTest, PinOpenAndTheirGates)
{
    EditorFixture fixture;
    fixture.model.store("p", bodyOf({ "x" }));
    NoteSummary note = summaryOf("p");
    note.isPinned = true;
    fixture.show(note);
    EXPECT_TRUE(fixture.controller->canPin());
    fixture.controller->togglePin();
    fixture.controller->openInNotes();
    fixture.settle();
    ASSERT_EQ(fixture.pins.size(), 1);
    // The note starts out pinned, so the toggle asks for false.
    EXPECT_EQ(fixture.pins.first(), std::pair(noteNamed("p").appleScriptID, false));
    EXPECT_EQ(fixture.opened, QStringList { noteNamed("p").appleScriptID });
    EXPECT_TRUE(fixture.performed.isEmpty()) << "neither writes the body";

    fixture.model.mode = NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess);
    EXPECT_FALSE(fixture.controller->canPin());
    // Back to full access, so that the switch alone can be the reason for the next refusal.
    fixture.model.mode = NotesAccessMode::full();
    FeatureSwitches::shared().setSwitchedOff({ FeatureSwitch::notesNativeWrites });
    EXPECT_FALSE(fixture.controller->canPin());
    // The switches are shared by the whole process; left off, they would change the tests that run
    // after this one.
    FeatureSwitches::shared().setSwitchedOff({});
}

TEST(NoteContentControllerTest, AReminderFromTheSelectionLinksTheNote)
{
    FocusedEditor f(documentOf({ plain("Call "), imageRun(QStringLiteral("I")), plain("Ann today") }));
    f.editor().requestCreateReminder();
    EXPECT_TRUE(f.editor().showReminderPrompt());
    EXPECT_EQ(f.editor().reminderTitle(), QStringLiteral("Call Ann today")) << "attachments give no text";
    // The attachment takes up one offset, number 5, so "Ann" is at 6 to 8. The range 2 to 9 covers
    // "ll ", the attachment and "Ann", and gives "ll Ann".
    f.select(2, 9);
    f.editor().requestCreateReminder();
    EXPECT_EQ(f.editor().reminderTitle(), QStringLiteral("ll Ann"));

    f.editor().setReminderTitle(QStringLiteral(" \n "));
    f.editor().createReminder();
    f.fixture.settle();
    EXPECT_TRUE(f.fixture.performed.isEmpty()) << "a blank title creates nothing";

    // Surrounding spaces are trimmed for the reminder's title, and the same trimming is what makes
    // the title above blank.
    f.editor().setReminderTitle(QStringLiteral("  Call Ann "));
    f.editor().createReminder();
    f.fixture.settle();
    ASSERT_EQ(f.fixture.performed.size(), 1);
    const auto* created = std::get_if<Action::CreateLinkedReminder>(&f.fixture.performed.first().payload);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->draft.title, QStringLiteral("Call Ann"));
    EXPECT_FALSE(created->draft.listID.has_value());
    EXPECT_EQ(created->linkedTo, (ItemRef { ItemKind::note, noteNamed("f").appleScriptID }));
}

TEST(NoteContentControllerTest, SharingGivesTheCurrentTextWithUnsavedEdits)
{
    FocusedEditor f(bodyOf({ "Milk & eggs", "second" }));
    f.fixture.type("?");
    EXPECT_EQ(f.editor().shareText(), QStringLiteral("Milk & eggs?\nsecond"));
    const QUrl mail = f.editor().emailLink();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    // The body contains "&", which separates query items. Reading the whole text back as one item
    // shows that it was encoded in the link.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("Milk & eggs?\nsecond"));
}

TEST(NoteContentControllerTest, QuittingWritesTheMainEditorAndWaits)
{
    EditorFixture fixture;
    fixture.model.store("q", bodyOf({ "x" }));
    fixture.show(summaryOf("q"));
    fixture.type(" unsaved");
    bool drained = false;
    // The flag comes in as a parameter, not a capture: parameters are kept in the coroutine's
    // frame, while the lambda itself is gone at the end of this statement, before the join is
    // done.
    auto joining = [](bool* done) -> QCoro::Task<void> {
        QCoro::Task<bool> join = PendingNoteSaves::shared().join();
        *done = co_await std::move(join);
    }(&drained);
    // The test never asks the controller to save. The shared join has to find the open editor,
    // start its write and report back only after that write has ended.
    ASSERT_TRUE(test::spinUntil([&] { return drained; }));
    ASSERT_EQ(fixture.bodyWrites().size(), 1);
    EXPECT_EQ(fixture.bodyWrites().first().plainText(), QStringLiteral("x unsaved"));
    EXPECT_EQ(PendingNoteSaves::shared().inFlight(), 0);
}
