/*
 * Drives the undo history through a small in-memory editor and checks which changes join into one
 * step, which stand alone and what undo and redo hand back. Each change goes through record() with
 * the paragraphs before and after plus a hand-driven clock, so no test waits for real time. Undo
 * and redo call the restore callback, which reports the snapshot straight back through record();
 * the history has to recognise that echo, or undoing would itself become a step.
 */
#include "FeatureUI/NoteEditor/NoteEditHistory.h"

#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::notetest;

namespace {

// An editor stand-in: holds the paragraphs, reports every change to the
// history and echoes restored snapshots back the way the views do.
class HistoryEditor
{
public:
    // The callbacks capture this, so an instance must stay where it was built. reset() comes
    // before record(): it makes the history expect the opened paragraphs as an echo, so the report
    // of going from no paragraphs to the opened ones adds no step.
    explicit HistoryEditor(T::Paragraphs opened)
    {
        history.paragraphs = [this] { return paragraphs; };
        history.restore = [this](const T::Paragraphs& snapshot, std::optional<NoteEditorPosition> caret) {
            restoredCaret = caret;
            change(snapshot);
        };
        const T::Paragraphs previous = paragraphs;
        paragraphs = opened;
        history.reset(opened);
        history.record(previous, paragraphs, now);
    }

    void change(const T::Paragraphs& next)
    {
        const T::Paragraphs old = paragraphs;
        paragraphs = next;
        history.record(old, next, now);
    }

    // Moves the clock before reporting, so afterMs is the gap since the previous change; a
    // negative value sets the clock back. Merging the runs keeps the appended text from piling up
    // as separate runs.
    void type(qsizetype index, const QString& text, qint64 afterMs = 100)
    {
        now = now.addMSecs(afterMs);
        T::Paragraphs next = paragraphs;
        next[index].runs = T::mergedRuns(next[index].runs + QList<NoteRun> { plain(text) });
        change(next);
    }

    NoteEditHistory history;
    T::Paragraphs paragraphs;
    QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    std::optional<NoteEditorPosition> restoredCaret;
};

} // namespace

TEST(NoteEditHistoryTest, OpenedNoteHasNothingToUndo)
{
    HistoryEditor editor({ para("a") });
    EXPECT_FALSE(editor.history.undo());
    EXPECT_FALSE(editor.history.redo());
}

TEST(NoteEditHistoryTest, TypingGathersByThePauseBetweenKeystrokes)
{
    struct Case {
        qint64 gapMs;
        qsizetype steps;
    };
    // The limit is exclusive: 1490 ms still joins, while 1500 ms makes each of the three letters a
    // step. A clock that runs backwards also joins.
    for (const Case c : { Case { 500, 1 }, Case { 1490, 1 }, Case { 1500, 3 }, Case { -200, 1 } }) {
        SCOPED_TRACE(c.gapMs);
        HistoryEditor editor({ para("x") });
        for (const char* letter : { "a", "b", "c" })
            editor.type(0, letter, c.gapMs);
        EXPECT_EQ(editor.history.undoSnapshots().size(), c.steps);
    }
    HistoryEditor editor({ para("x"), para("y") });
    editor.type(0, "a");
    editor.type(0, "b", 1400);
    editor.type(0, "c", 1400); // measured from the previous keystroke
    // Only 100 ms have passed, but another paragraph starts a new step. The first step spans 2800
    // ms, as a, b and c lie 1400 ms apart.
    editor.type(1, "d");
    EXPECT_EQ(editor.history.undoSnapshots().size(), 2);
    ASSERT_TRUE(editor.history.undo());
    ASSERT_TRUE(editor.history.undo());
    EXPECT_EQ(plainTexts(editor.paragraphs), (QStringList { "x", "y" }));
}

TEST(NoteEditHistoryTest, NonTypingChangesAreStepsOfTheirOwn)
{
    HistoryEditor editor({ para("word"), T::tableParagraph() });
    editor.type(0, "s");
    T::Paragraphs styled = editor.paragraphs;
    // The bold change leaves the text as it was, so it is no typing. It also parts "s" from "!",
    // which would otherwise join at 100 ms, giving three steps.
    styled[0].runs = T::applyingInlineStyle(styled[0].runs, { 0, 4 }, T::settingField(&NoteRun::bold, true));
    editor.change(styled);
    editor.type(0, "!");
    EXPECT_EQ(editor.history.undoSnapshots().size(), 3);

    // Table cells are typing too: their text is the paragraph's plain text.
    for (int i = 0; i < 3; ++i) {
        T::Paragraphs next = editor.paragraphs;
        NoteTable table = *next[1].table();
        table.setCell(0, 0, table.cell(0, 0) + "x");
        next[1].setTable(table);
        editor.now = editor.now.addMSecs(200);
        editor.change(next);
    }
    EXPECT_EQ(editor.history.undoSnapshots().size(), 4);

    // The split changes the paragraph count from two to three and makes step five. The "z" typed
    // 100 ms later does not join it and makes step six.
    const auto [first, second] = T::splitParagraph(editor.paragraphs[0], 2, true);
    editor.change({ first, second, editor.paragraphs[1] });
    editor.type(1, "z");
    EXPECT_EQ(editor.history.undoSnapshots().size(), 6);
    T::Paragraphs shortcut = editor.paragraphs;
    shortcut[1].style = Style::dashed();
    editor.change(shortcut);
    EXPECT_EQ(editor.history.undoSnapshots().size(), 7);
}

TEST(NoteEditHistoryTest, CapDropsTheOldestSteps)
{
    HistoryEditor editor({ para("") });
    for (int i = 0; i < 201; ++i) {
        T::Paragraphs next = editor.paragraphs;
        // Indent changes do not gather, so 201 of them overfill the history by one. The step from
        // the opening state to indent 1 is dropped, and undo stops at 1.
        next[0].indent = i + 1;
        editor.change(next);
    }
    int undone = 0;
    while (editor.history.undo())
        ++undone;
    EXPECT_EQ(undone, 200);
    EXPECT_EQ(editor.paragraphs[0].indent, 1);
}

TEST(NoteEditHistoryTest, UndoRedoAndEchoes)
{
    HistoryEditor editor({ para("abc") });
    editor.type(0, "d");
    const T::Paragraphs typed = editor.paragraphs;
    ASSERT_TRUE(editor.history.undo());
    EXPECT_EQ(editor.restoredCaret, (NoteEditorPosition { 0, 3 }));
    // Redo works only because the echo of the undo was not recorded; a recorded change discards
    // the redo steps, as the "e" below shows.
    ASSERT_TRUE(editor.history.redo());
    EXPECT_EQ(editor.paragraphs, typed);
    EXPECT_EQ(editor.restoredCaret, (NoteEditorPosition { 0, 4 }));

    ASSERT_TRUE(editor.history.undo());
    editor.type(0, "e", 10); // a new step after undo, even in the same paragraph
    EXPECT_FALSE(editor.history.redo());
    EXPECT_EQ(editor.history.undoSnapshots().size(), 1);

    // A report that differs from the restored snapshot is a change of its own.
    editor.history.restore = [&editor](const T::Paragraphs& snapshot, std::optional<NoteEditorPosition>) {
        T::Paragraphs altered = snapshot;
        altered[0].indent = 5;
        editor.change(altered);
    };
    // Undo takes away the "e" step, then the altered report is recorded as a new one: one step
    // remains and redo is empty.
    ASSERT_TRUE(editor.history.undo());
    EXPECT_FALSE(editor.history.redo());
    EXPECT_EQ(editor.history.undoSnapshots().size(), 1);
}

TEST(NoteEditHistoryTest, IgnoredCallsKeepState)
{
    HistoryEditor editor({ para("a") });
    EXPECT_FALSE(editor.history.undo());
    // Makes the history wait for an echo again, since the constructor's own report already used up
    // the first one.
    editor.history.reset(editor.paragraphs);
    // An unchanged report is ignored but clears the waiting echo: the same
    // snapshot reported afterwards is recorded.
    editor.history.record(editor.paragraphs, editor.paragraphs, editor.now);
    T::Paragraphs other { para("b") };
    editor.history.record(other, editor.paragraphs, editor.now);
    EXPECT_EQ(editor.history.undoSnapshots().size(), 1);
}
