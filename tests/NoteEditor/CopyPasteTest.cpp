/*
 * Checks the editor's operations on lists of paragraphs: copying a range, deleting a range,
 * inserting pasted paragraphs, filtering a pasted document and turning paragraphs into plain text.
 * Each test builds its input with the support helpers, passes it with positions written as
 * paragraph index and offset, and compares the returned value, so the tests share no state.
 * Paragraph ids are compared as well as text and style, since an edit has to keep the id of a
 * surviving paragraph while copies and insertions get new ones.
 */
#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::notetest;

TEST(NoteEditorCopy, StylesAndAttachments)
{
    const T::Paragraphs heading { para("Heading", Style::heading()) };
    // Offsets 0 to 7 cover all of "Heading", and only such a full copy is expected to keep the
    // style.
    EXPECT_EQ(T::copiedParagraphs(heading, { 0, 0 }, { 0, 7 }).front().style, Style::heading());
    // The end offset is exclusive: 2 to 5 takes "adi" out of "Heading". A partial copy falls back
    // to body style.
    const auto inner = T::copiedParagraphs(heading, { 0, 2 }, { 0, 5 });
    EXPECT_EQ(inner.front().style, Style::body());
    EXPECT_EQ(inner.front().plainText(), QStringLiteral("adi"));
    EXPECT_NE(inner.front().id, heading.front().id);

    NoteAttachment table = attachmentOf(NoteAttachment::Kind::table);
    table.table = NoteTable({ { "a", "b" }, { "c", "d" } }, std::nullopt, std::nullopt);
    NoteAttachment tag = attachmentOf(NoteAttachment::Kind::hashtag);
    tag.altText = QStringLiteral("#tag");
    NoteRun boldTag = attachmentRun(tag);
    boldTag.bold = true;
    const T::Paragraphs mixed { para({ plain("x "), boldTag }), para({ imageRun() }), para({ attachmentRun(table) }),
        T::dividerParagraph() };
    const auto copied = T::copiedParagraphs(mixed, { 0, 0 }, { 3, 30 });
    // Four paragraphs become five because the table yields one paragraph per row, with its cells
    // joined by a tab. The image and the hashtag are replaced by their alternative text.
    EXPECT_EQ(plainTexts(copied), (QStringList { "x #tag", "alt", "a\tb", "c\td", NoteParagraph::dividerText() }));
    // The hashtag's text keeps the bold flag of the run that held the attachment.
    EXPECT_EQ(copied[0].runs, (QList<NoteRun> { plain("x "), bold("#tag") }));
    for (const NoteEditorParagraph& paragraph : copied)
        for (const NoteRun& run : paragraph.runs)
            EXPECT_FALSE(run.attachment);
    // An attachment starts at its own offset: "x " fills 0 and 1, so a start of 2 begins at the
    // tag. An end at offset 0 of the image paragraph still includes the image.
    EXPECT_EQ(plainTexts(T::copiedParagraphs(mixed, { 0, 2 }, { 1, 0 })), (QStringList { "#tag", "alt" }));
    // A range whose end lies before its start copies nothing.
    EXPECT_TRUE(T::copiedParagraphs(mixed, { 0, 2 }, { 0, 1 }).isEmpty());
}

TEST(NoteEditorDelete, JoinsTheEnds)
{
    const T::Paragraphs four { para("zero"), para("first", Style::heading()), para("second"), para("third", Style::checklist(true)) };
    // "fir" from the first end joins "ird" from the last, and the paragraph between them goes,
    // leaving two. The joined paragraph keeps the heading's style and id, not those of the
    // checklist item.
    const auto result = T::deleting(four, { 1, 3 }, { 3, 2 });
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[1].plainText(), QStringLiteral("firird"));
    EXPECT_EQ(result[1].style, Style::heading());
    EXPECT_EQ(result[1].id, four[1].id);

    const auto whole = T::deleting(four, { 2, 0 }, { 2, 6 });
    // Deleting all the text leaves the paragraph in place with one empty run, not an empty run
    // list.
    EXPECT_EQ(whole[2].runs, QList<NoteRun> { NoteRun {} });
    // A reversed range, or an end paragraph beyond the list, returns the input unchanged.
    EXPECT_EQ(T::deleting(four, { 2, 4 }, { 2, 1 }), four);
    EXPECT_EQ(T::deleting(four, { 0, 0 }, { 9, 0 }), four);
}

TEST(NoteEditorPaste, InsertingParagraphs)
{
    const NoteEditorParagraph target = para({ bold("abcdef") });
    NoteRun italic = plain("XY");
    italic.italic = true;
    const auto one = T::inserting({ para({ italic }) }, { target }, { 0, 3 });
    // Inserting inside a run splits it, and the pasted run keeps its own formatting. The caret
    // lands after the pasted text: 3 + 2 = 5.
    EXPECT_EQ(one.paragraphs.front().runs, (QList<NoteRun> { bold("abc"), italic, bold("def") }));
    EXPECT_EQ(one.caret, (NoteEditorPosition { 0, 5 }));
    EXPECT_EQ(one.paragraphs.front().id, target.id);

    const T::Paragraphs pasted { para("p1", Style::numbered(), 1), para("p2", Style::bulleted()), para("p3", Style::checklist(false)) };
    const auto intoEmpty = T::inserting(pasted, { para("") }, { 0, 0 });
    // An empty target takes the style and indent of the first pasted paragraph; a target with
    // text, as below, keeps its own style.
    EXPECT_EQ(intoEmpty.paragraphs.front().style, Style::numbered());
    EXPECT_EQ(intoEmpty.paragraphs.front().indent, 1);
    EXPECT_EQ(intoEmpty.caret, (NoteEditorPosition { 2, 2 }));

    const NoteEditorParagraph heading = para("Head", Style::heading());
    const auto intoHeading = T::inserting(pasted, { heading, para("after") }, { 0, 2 });
    // "Head" splits at 2: "He" takes the first pasted text, and "ad" moves behind the last, which
    // keeps its checklist style. The caret sits between "p3" and "ad".
    EXPECT_EQ(plainTexts(intoHeading.paragraphs), (QStringList { "Hep1", "p2", "p3ad", "after" }));
    EXPECT_EQ(intoHeading.paragraphs[0].style, Style::heading());
    EXPECT_EQ(intoHeading.paragraphs[2].style, Style::checklist(false));
    EXPECT_NE(intoHeading.paragraphs[1].id, pasted[1].id);
    EXPECT_EQ(intoHeading.caret, (NoteEditorPosition { 2, 2 }));

    EXPECT_EQ(T::inserting({}, { heading }, { 0, 1 }).paragraphs, T::Paragraphs { heading });
}

TEST(NoteEditorPaste, SanitizingKeepsOnlyThisNotesAttachments)
{
    NoteAttachment own = attachmentOf(NoteAttachment::Kind::image, QStringLiteral("own"));
    own.pending = NoteAttachment::Pending::table();
    // The copy includes the pending value, so the check on the second run below shows that it is
    // cleared even when the known attachment carries one.
    NoteAttachment stored = own;
    stored.previewURL = QUrl("file:///cache/own.png");
    NoteAttachment table = attachmentOf(NoteAttachment::Kind::table, QStringLiteral("T"));
    table.table = NoteTable();
    table.previewURL = QUrl("file:///x");
    NoteAttachment emptyTable = attachmentOf(NoteAttachment::Kind::table, QStringLiteral("E"));
    // This shares the identifier "own" but is a file, not an image; the matching identifier alone
    // does not let it through.
    NoteAttachment file = attachmentOf(NoteAttachment::Kind::file, QStringLiteral("own"));
    file.pending = NoteAttachment::Pending::file(QUrl("file:///tmp/a"));
    const NoteDocument pasted { {
        NoteParagraph { Style::heading(), 1, true, { plain("t"), attachmentRun(own), attachmentRun(table), attachmentRun(emptyTable) } },
        NoteParagraph { Style::body(), 0, false,
            { attachmentRun(file), attachmentRun(attachmentOf(NoteAttachment::Kind::image, "other")), imageRun() } },
    } };
    const NoteDocument clean = T::sanitizingPasted(pasted, { { QStringLiteral("own"), stored } });
    ASSERT_EQ(clean.paragraphs.size(), 2);
    const auto& runs = clean.paragraphs[0].runs;
    // Of four runs, the text, the known image and the table with a grid remain; the table without
    // a grid is dropped.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(clean.paragraphs[0].style, Style::heading());
    EXPECT_EQ(runs[1].attachment->previewURL, stored.previewURL);
    EXPECT_FALSE(runs[1].attachment->pending);
    // A pasted table keeps its place as a new pending one, without the identifier and preview it
    // arrived with.
    EXPECT_EQ(runs[2].attachment->identifier, std::nullopt);
    EXPECT_EQ(runs[2].attachment->pending, NoteAttachment::Pending::table());
    EXPECT_EQ(runs[2].attachment->previewURL, std::nullopt);
    // The paragraph stays even though every run in it was dropped.
    EXPECT_TRUE(clean.paragraphs[1].runs.isEmpty());
    // With no known attachments the image goes too, leaving the text and the table.
    EXPECT_TRUE(T::sanitizingPasted(pasted, {}).paragraphs[0].runs.size() == 2);
}

TEST(NoteEditorPlainText, ListMarkers)
{
    const T::Paragraphs paragraphs { para("Intro"), para("a", Style::numbered()), para("b", Style::numbered(), 2),
        para("c", Style::numbered()), para("d", Style::bulleted(), 1), para("e", Style::checklist(true)),
        para("f", Style::checklist(false)), para("g", Style::dashed()), para("h", Style::heading(), 3, true) };
    // Numbering runs on across a change of indent, giving 1, 2, 3, and each indent level of a list
    // item adds one tab. The quoted heading gets neither marker nor tabs despite its indent of 3.
    EXPECT_EQ(T::plainText(paragraphs), QStringLiteral("Intro\n1. a\n\t\t2. b\n3. c\n\t\u2022 d\n- [x] e\n- [ ] f\n- g\nh"));
    // A pasted indent can be any integer; the text stays bounded.
    EXPECT_LE(T::plainText({ para("x", Style::bulleted(), std::numeric_limits<qint64>::max()) }).size(), 110);
}
