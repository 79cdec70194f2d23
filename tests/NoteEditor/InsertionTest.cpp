/*
 * Checks how text and styled runs are inserted into a paragraph, how input is cut into lines, and
 * where the caret lands after a change. The calls work on plain values, so no window or session is
 * needed. Both insertion calls take a paragraph and a start and end offset, replace what lies
 * between, and return the resulting paragraphs with a caret offset that counts within the last of
 * them. lines() and runLines() do the cutting for text and for runs. caretAfterChange() instead
 * compares two whole paragraph lists.
 */
#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::notetest;

TEST(NoteEditorInsertion, SingleLine)
{
    // The end offset is exclusive: { 1, 3 } removes "bc" from "abcd", and the caret stays at the
    // start of the gap, 1.
    const auto deleted = T::insertingText("", para("abcd"), { 1, 3 });
    EXPECT_EQ(plainTexts(deleted.paragraphs), QStringList { "ad" });
    EXPECT_EQ(deleted.caret, 1);

    // Held in a variable because para() makes a new id on every call, and the id is compared
    // below. The typed "x" stays plain inside bold text, and the caret is 2 + 1 = 3.
    const NoteEditorParagraph boldParagraph = para({ bold("abcd") });
    const auto typed = T::insertingText("x", boldParagraph, { 2, 2 });
    EXPECT_EQ(typed.paragraphs.front().runs, (QList<NoteRun> { bold("ab"), plain("x"), bold("cd") }));
    EXPECT_EQ(typed.paragraphs.front().id, boldParagraph.id);
    EXPECT_EQ(typed.caret, 3);
}

TEST(NoteEditorInsertion, LinesContinueTheStyle)
{
    // A trailing newline opens a second paragraph that holds one empty run. The caret is 0 because
    // it counts in that new paragraph, not from the start of "Hi".
    const auto trailing = T::insertingText("Hi\n", para("Top", Style::heading()), { 3, 3 });
    ASSERT_EQ(trailing.paragraphs.size(), 2);
    EXPECT_EQ(trailing.paragraphs[1].style, Style::body());
    EXPECT_EQ(trailing.paragraphs[1].runs, QList<NoteRun> { NoteRun {} });
    EXPECT_EQ(trailing.caret, 0);

    struct Case {
        const char* name;
        NoteEditorParagraph paragraph;
        QList<Style> styles;
        QList<bool> quotes;
    };
    // A heading gives way to body and drops its quote, and a ticked checklist continues unticked.
    // The indent carries over to each line, which the checked case shows with 2.
    const Case cases[] = {
        { "heading", para("", Style::heading()), { Style::heading(), Style::body(), Style::body() }, { false, false, false } },
        { "checked", para("", Style::checklist(true), 2), { Style::checklist(true), Style::checklist(false), Style::checklist(false) },
            { false, false, false } },
        { "quoted heading", para("", Style::heading(), 0, true), { Style::heading(), Style::body(), Style::body() },
            { true, false, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = T::insertingText("a\nb\nc", c.paragraph, { 0, 0 });
        ASSERT_EQ(result.paragraphs.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(result.paragraphs[i].style, c.styles[i]);
            EXPECT_EQ(result.paragraphs[i].isBlockQuote, c.quotes[i]);
            EXPECT_EQ(result.paragraphs[i].indent, c.paragraph.indent);
        }
    }
}

TEST(NoteEditorInsertion, LineSeparators)
{
    // "\r\n" is one break, while "\r\r" is two with an empty line between. A separator at the end
    // yields a last empty line.
    EXPECT_EQ(T::lines("a\r\nb"), (QStringList { "a", "b" }));
    EXPECT_EQ(T::lines("a\rb"), (QStringList { "a", "b" }));
    EXPECT_EQ(T::lines("a\r\rb"), (QStringList { "a", "", "b" }));
    EXPECT_EQ(T::lines(QStringLiteral("a\u2028b\u2029")), (QStringList { "a", "b", "" }));

    // "a" stays ahead of the first line and "d" follows the last, so the caret is 3, the length of
    // "two" without "d".
    const auto replaced = T::insertingText("one\ntwo", para("abcd"), { 1, 3 });
    EXPECT_EQ(plainTexts(replaced.paragraphs), (QStringList { "aone", "twod" }));
    EXPECT_EQ(replaced.caret, 3);
}

TEST(NoteEditorInsertion, PastedRichLinesKeepTheirStyles)
{
    // A bold run cut by the break stays bold on both sides; the paragraph's
    // own runs around the insertion keep theirs.
    const QList<NoteRun> pasted { bold("One\nTw"), plain("o\r\n"), bold("Three") };
    // The break at the end of "o\r\n" falls on a run boundary and leaves no empty run in either
    // line.
    EXPECT_EQ(T::runLines(pasted), (QList<QList<NoteRun>> { { bold("One") }, { bold("Tw"), plain("o") }, { bold("Three") } }));
    const auto inserted = T::insertingLines(T::runLines(pasted), para("ab", Style::bulleted()), { 1, 1 });
    ASSERT_EQ(inserted.paragraphs.size(), 3);
    EXPECT_EQ(inserted.paragraphs[0].runs, (QList<NoteRun> { plain("a"), bold("One") }));
    EXPECT_EQ(inserted.paragraphs[1].runs, (QList<NoteRun> { bold("Tw"), plain("o") }));
    EXPECT_EQ(inserted.paragraphs[2].runs, (QList<NoteRun> { bold("Three"), plain("b") }));
    EXPECT_EQ(inserted.paragraphs[2].style, Style::bulleted()) << "lines continue the list";
    // Five is the length of "Three", so the caret sits before the "b" that was pushed along.
    EXPECT_EQ(inserted.caret, 5);
}

TEST(NoteEditorCaret, AfterChange)
{
    // The copy keeps the id, so both lists describe the same paragraph with different text.
    // Shrinking to "xyz" puts the caret at 3, where the text was cut; growing back puts it at 6,
    // after the added part. From "ac" to "abc" it is 2, just past the "b".
    NoteEditorParagraph typed = para("xyzabc");
    NoteEditorParagraph untyped = typed;
    untyped.runs = { plain("xyz") };
    EXPECT_EQ(T::caretAfterChange({ typed }, { untyped }), (NoteEditorPosition { 0, 3 }));
    EXPECT_EQ(T::caretAfterChange({ untyped }, { typed }), (NoteEditorPosition { 0, 6 }));
    NoteEditorParagraph ac = para("ac");
    NoteEditorParagraph abc = ac;
    abc.runs = { plain("abc") };
    EXPECT_EQ(T::caretAfterChange({ ac }, { abc }), (NoteEditorPosition { 0, 2 }));

    // With nothing changed, the caret goes to the end of the last text paragraph, index 1, and
    // passes over the divider.
    const T::Paragraphs same { para("one"), para("four"), T::dividerParagraph() };
    EXPECT_EQ(T::caretAfterChange(same, same), (NoteEditorPosition { 1, 4 }));

    // An image cannot hold the caret. If text changed too, the caret goes there; if the image
    // alone changed, it goes to the end of "tail", and with no text paragraph at all there is no
    // position.
    const NoteEditorParagraph image = para({ imageRun() });
    NoteEditorParagraph changedImage = image;
    changedImage.setImageViewSize(NoteAttachment::ViewSize::small);
    const NoteEditorParagraph text = para("tail");
    EXPECT_EQ(T::caretAfterChange({ para("a"), image, text }, { para("b"), changedImage, text }), (NoteEditorPosition { 0, 1 }));
    const NoteEditorParagraph before = para("before");
    EXPECT_EQ(T::caretAfterChange({ before, image, text }, { before, changedImage, text }), (NoteEditorPosition { 2, 4 }));
    EXPECT_EQ(T::caretAfterChange({ image }, { changedImage }), std::nullopt);
    EXPECT_EQ(T::caretAfterChange({ before }, { before, para("new") }), (NoteEditorPosition { 1, 3 }));
    EXPECT_EQ(T::caretAfterChange({ before }, {}), std::nullopt);
}
