/*
 * Checks selections that span several paragraphs, by direct calls, keys and mouse presses. The
 * paragraph holding the anchor shows its part with its own text selection, while the other covered
 * paragraphs are painted by the selection object, so a test has to look at both. Commands act on
 * the whole span and either keep it, as indent and bold do, or end it with one caret. Positions
 * name a paragraph by id and not by index. The clipboard payload is tested last, without an
 * editor.
 */
#include "FeatureUI/NoteEditor/NoteClipboardPayload.h"
#include "FeatureUI/NoteEditor/NoteTextSelection.h"

#include "NoteTextLayerSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace vantle;
using namespace vantle::notetest;

namespace {

// The texts are 10, 6 and 5 units long at indices 0, 1 and 3. Index 2 holds only an image, so a
// span from 0 to 3 crosses a block that has no text view.
NoteDocument fourLines()
{
    NoteAttachment image = attachmentOf(NoteAttachment::Kind::image, QStringLiteral("IMG"));
    return documentOf({ storedParagraph("first line"), storedParagraph("second", Style::numbered()),
        NoteParagraph { Style::body(), 0, false, { imageRun(QStringLiteral("IMG")) } }, storedParagraph("third", Style::numbered()) });
}

// Looks the id up in the session as it is now, so an index must be counted after earlier edits.
NoteTextSelection::Position at(const EditorWindow& editor, qsizetype index, qint64 offset)
{
    return { editor.session.paragraphs().at(index).id, offset };
}

} // namespace

TEST(NoteSelectionTest, SelectPaintsOtherParagraphsAndClearRestoresCarets)
{
    EditorWindow editor(fourLines());
    NoteTextSelection& selection = *editor.session.selection();
    editor.focus(0, 6);
    selection.select(at(editor, 0, 6), at(editor, 3, 2), false);
    EXPECT_TRUE(selection.isActive());
    // From the anchor to the end of its paragraph, 6 to 10.
    EXPECT_EQ(editor.view(0)->selectedRange(), (T::UnitRange { 6, 10 }));
    // Neither the anchor's paragraph nor the image block is in the set.
    EXPECT_EQ(selection.painted(), (QSet<QUuid> { editor.session.paragraphs().at(1).id, editor.session.paragraphs().at(3).id }));
    // The painted paragraph's own selection stays a caret, and its runs are untouched.
    EXPECT_EQ(editor.view(1)->selectedRange().lower, editor.view(1)->selectedRange().upper);
    EXPECT_EQ(editor.view(1)->paintedRange(), (T::UnitRange { 0, 6 }));
    EXPECT_EQ(editor.view(1)->paintedRects().size(), 1);
    EXPECT_EQ(editor.view(3)->paintedRange(), (T::UnitRange { 0, 2 }));

    // Dragging upwards: the span starts at the focus.
    selection.select(at(editor, 3, 2), at(editor, 1, 3), false);
    EXPECT_EQ(editor.view(3)->selectedRange(), (T::UnitRange { 0, 2 }));
    EXPECT_EQ(selection.painted(), QSet<QUuid> { editor.session.paragraphs().at(1).id });
    EXPECT_EQ(editor.view(0)->selectedRange().lower, editor.view(0)->selectedRange().upper);

    selection.clear();
    EXPECT_FALSE(selection.isActive());
    EXPECT_TRUE(selection.painted().isEmpty());
    EXPECT_EQ(editor.view(1)->paintedRange(), std::nullopt);
    // Clearing leaves the caret at the anchor, offset 2, and not at the focus.
    EXPECT_EQ(editor.view(3)->selectedRange(), (T::UnitRange { 2, 2 }));

    // Within one paragraph nothing is painted.
    selection.select(at(editor, 1, 1), at(editor, 1, 4), false);
    EXPECT_FALSE(selection.isActive());
    EXPECT_TRUE(selection.painted().isEmpty());
    EXPECT_EQ(editor.view(1)->selectedRange(), (T::UnitRange { 1, 4 }));
}

TEST(NoteSelectionTest, CommandsOverASpan)
{
    EditorWindow editor(fourLines());
    NoteTextSelection& selection = *editor.session.selection();
    editor.focus(0, 6);
    selection.select(at(editor, 0, 6), at(editor, 1, 3), false);

    // Over a span Tab indents each covered paragraph and replaces no text. The span must outlive
    // it, because the bold and copy steps below use the same one.
    editor.key(Qt::Key_Tab);
    EXPECT_EQ(editor.session.paragraphs().at(0).indent, 1);
    EXPECT_EQ(editor.session.paragraphs().at(1).indent, 1);
    EXPECT_TRUE(selection.isActive());

    editor.key(Qt::Key_B, Qt::ControlModifier);
    // Each paragraph is split where the span cuts it: at 6 in "first line" and at 3 in "second".
    EXPECT_EQ(editor.session.paragraphs().at(0).runs, (QList<NoteRun> { plain("first "), bold("line") }));
    EXPECT_EQ(editor.session.paragraphs().at(1).runs, (QList<NoteRun> { bold("sec"), plain("ond") }));

    editor.key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // Plain text spells out the list: a tab for the indent of 1, then the number. Only the covered
    // part of each paragraph is copied.
    EXPECT_EQ(data->text(), QStringLiteral("line\n\t1. sec"));
    const auto copied = NoteClipboardPayload::decode(data->data(NoteTextSelection::pasteboardType()));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->paragraphs.size(), 2);

    // Typing replaces the covered content; the caret sits after the character.
    editor.type(QStringLiteral("X"));
    EXPECT_FALSE(selection.isActive());
    // "first " + "X" + "ond": what is left of the last paragraph joins the first, and the caret is
    // at 6 + 1 = 7.
    EXPECT_EQ(editor.texts().first(), QStringLiteral("first Xond"));
    EXPECT_EQ(editor.view(0)->selectedRange(), (T::UnitRange { 7, 7 }));

    // Paste of copied paragraphs at a caret; undo takes the whole paste back.
    editor.key(Qt::Key_V, Qt::ControlModifier);
    // The caret is between "X" and "ond", so the first copied paragraph ends the line as "first
    // Xline", and "sec" + "ond" makes the second.
    EXPECT_EQ(editor.texts().mid(0, 2), (QStringList { "first Xline", "second" }));
    EXPECT_EQ(editor.texts().at(1), QStringLiteral("second"));
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.texts().first(), QStringLiteral("first Xond"));
}

TEST(NoteSelectionTest, SelectAllDeleteAndEscape)
{
    EditorWindow editor(fourLines());
    NoteTextSelection& selection = *editor.session.selection();
    editor.focus(1, 2);
    editor.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(selection.isActive());
    // The span covers the whole note wherever the caret was, here from paragraph 1.
    EXPECT_EQ(selection.anchor(), at(editor, 0, 0));
    EXPECT_EQ(selection.focus(), at(editor, 3, 5));

    editor.key(Qt::Key_Escape);
    EXPECT_FALSE(selection.isActive());
    EXPECT_EQ(editor.window->activeFocusItem(), editor.view(3)->textEdit());

    editor.focus(0, 2);
    selection.select(at(editor, 0, 2), at(editor, 3, 1), false);
    // Left collapses the span to its lower end, offset 2, without moving one further.
    editor.key(Qt::Key_Left);
    EXPECT_FALSE(selection.isActive());
    EXPECT_EQ(editor.view(0)->selectedRange(), (T::UnitRange { 2, 2 }));

    selection.select(at(editor, 0, 2), at(editor, 3, 1), false);
    editor.key(Qt::Key_Backspace);
    // "fi" + "hird": the numbered paragraph and the image block between the two ends go as well.
    EXPECT_EQ(editor.texts(), QStringList { "fihird" });
    EXPECT_EQ(editor.view(0)->selectedRange(), (T::UnitRange { 2, 2 }));
}

TEST(NoteSelectionTest, ShiftArrowsCrossParagraphs)
{
    EditorWindow editor(fourLines());
    NoteTextSelection& selection = *editor.session.selection();
    editor.focus(0, 9);
    editor.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(selection.isActive()); // the first step stays in the paragraph
    EXPECT_EQ(editor.view(0)->selectedRange(), (T::UnitRange { 9, 10 }));
    // The break between paragraphs takes a step of its own: from 10 in the first to 0 in the
    // second, before any of its text is covered.
    editor.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(selection.isActive());
    EXPECT_EQ(selection.focus(), at(editor, 1, 0));
    editor.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selection.focus(), at(editor, 1, 1));
    // The image block has no view: the next line down is the last paragraph.
    editor.key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selection.focus(), at(editor, 3, 5));
    // At the end of the note there is nowhere to go, so the focus stays put.
    editor.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selection.focus(), at(editor, 3, 5));

    selection.clear();
    editor.focus(0, 0);
    editor.key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FALSE(selection.isActive());
}

TEST(NoteSelectionTest, ShiftPressExtendsFromTheFocusedParagraph)
{
    EditorWindow editor(fourLines());
    NoteTextSelection& selection = *editor.session.selection();
    editor.focus(0, 3);
    AutoGrowingTextView* last = editor.view(3);
    // The point comes from the laid-out caret, mapped from the text item to the scene, so it
    // follows the font and layout in use.
    const QPointF inLast = last->textEdit()->mapToScene(last->caretRect(4).center());
    QTest::mouseClick(editor.window.get(), Qt::LeftButton, Qt::ShiftModifier, inLast.toPoint());
    editor.settle();
    ASSERT_TRUE(selection.isActive());
    EXPECT_EQ(selection.anchor(), at(editor, 0, 3));
    // toPoint() rounds the press position, so only the paragraph is compared and not the offset.
    EXPECT_EQ(selection.focus()->paragraphID, editor.session.paragraphs().at(3).id);

    // A plain press ends it with a caret where it lands.
    const QPointF inFirst = editor.view(0)->textEdit()->mapToScene(editor.view(0)->caretRect(1).center());
    QTest::mouseClick(editor.window.get(), Qt::LeftButton, Qt::NoModifier, inFirst.toPoint());
    editor.settle();
    EXPECT_FALSE(selection.isActive());
    EXPECT_TRUE(selection.painted().isEmpty());
}

TEST(NoteSelectionTest, ClipboardPayloadIsOutsideInput)
{
    EXPECT_FALSE(NoteClipboardPayload::decode(QByteArray()));
    // The outer brace is not closed, so this does not parse; the next input parses but holds a
    // number where the list belongs.
    EXPECT_FALSE(NoteClipboardPayload::decode("{\"paragraphs\": [ {\"style\": 3} ]"));
    EXPECT_FALSE(NoteClipboardPayload::decode("{\"paragraphs\": 5}"));
    EXPECT_FALSE(NoteClipboardPayload::decode(QByteArray(NoteClipboardPayload::maximumBytes + 1, ' ')));
    const NoteDocument document = documentOf({ storedParagraph("a", Style::checklist(true)) });
    // The ticked state of a checklist item must survive along with the text.
    EXPECT_EQ(NoteClipboardPayload::decode(NoteClipboardPayload::encode(document)), document);
}
