/*
 * Pins down what an editor paragraph is and how it relates to the stored note. The model tests
 * cover empty paragraphs, block kinds, attachment setters, equality and order. The conversion
 * tests go through makeParagraphs() and makeDocument(), then list numbers, the attachment index
 * and the makers of block paragraphs. Where a test checks that nothing changed, it compares with a
 * copy, since only a copy shares the id.
 */
#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::notetest;

namespace {

QString boxes(int count)
{
    return QString(count, QChar(0x2500));
}

} // namespace

TEST(NoteEditorParagraphModel, EmptyRunListHoldsOneEmptyPlainRun)
{
    // The explicit list type selects the para() overload for runs. The constructor fills in one
    // empty run, so callers can read runs.front() even on an empty paragraph.
    const NoteEditorParagraph paragraph = para(QList<NoteRun> {});
    ASSERT_EQ(paragraph.runs.size(), 1);
    EXPECT_EQ(paragraph.runs.front(), NoteRun {});
    EXPECT_TRUE(paragraph.plainText().isEmpty());
    EXPECT_FALSE(paragraph.isAttachmentOnly());
    EXPECT_FALSE(paragraph.isDivider());
}

TEST(NoteEditorParagraphModel, BlockKinds)
{
    struct Case {
        const char* name;
        NoteEditorParagraph paragraph;
        bool attachmentOnly, image, table, block;
    };
    NoteAttachment table = attachmentOf(NoteAttachment::Kind::table);
    table.table = NoteTable();
    // A divider is three or more box characters and nothing else, counted over the whole text, so
    // one box plus two bold boxes qualify. Body and heading may be dividers, quoted or not, while
    // list styles may not. Attachment-only means a single run with an attachment and no text: a
    // space or a second, empty run ends it. Either property makes a block.
    const Case cases[] = {
        { "two boxes", para(boxes(2)), false, false, false, false },
        { "three boxes", para(boxes(3)), false, false, false, true },
        { "three boxes and a space", para(boxes(3) + " "), false, false, false, false },
        { "heading of thirty", para(boxes(30), Style::heading()), false, false, false, true },
        { "bulleted of thirty", para(boxes(30), Style::bulleted()), false, false, false, false },
        { "checklist of thirty", para(boxes(30), Style::checklist(true)), false, false, false, false },
        { "quoted body of five", para(boxes(5), Style::body(), 0, true), false, false, false, true },
        { "boxes over two runs", para({ plain(boxes(1)), bold(boxes(2)) }), false, false, false, true },
        { "image", para({ imageRun() }), true, true, false, true },
        { "table", para({ attachmentRun(table) }), true, false, true, true },
        { "file", para({ attachmentRun(attachmentOf(NoteAttachment::Kind::file)) }), true, false, false, true },
        { "image with a space", para({ attachmentRun(attachmentOf(NoteAttachment::Kind::image), " ") }), false, false, false, false },
        { "image and empty run", para({ imageRun(), plain("") }), false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.paragraph.isAttachmentOnly(), c.attachmentOnly);
        EXPECT_EQ(c.paragraph.image().has_value(), c.image);
        EXPECT_EQ(c.paragraph.table().has_value(), c.table);
        EXPECT_EQ(c.paragraph.isBlock(), c.block);
    }
}

TEST(NoteEditorParagraphModel, TableAndViewSizeWritesOnlyReachTheirKind)
{
    NoteAttachment tableAttachment = attachmentOf(NoteAttachment::Kind::table, QStringLiteral("T1"));
    // An empty grid still counts as a table, so table() has a value.
    tableAttachment.table = NoteTable();
    tableAttachment.pending = NoteAttachment::Pending::table();
    NoteEditorParagraph table = para({ attachmentRun(tableAttachment) });
    const NoteEditorParagraph before = table;
    // An absent table is ignored and does not clear the grid. A real one replaces the grid alone;
    // id, identifier and pending state survive.
    table.setTable(std::nullopt);
    EXPECT_EQ(table, before);
    const NoteTable grid({ { "a", "b" } }, std::nullopt, std::nullopt);
    table.setTable(grid);
    EXPECT_EQ(table.table(), grid);
    EXPECT_EQ(table.id, before.id);
    EXPECT_EQ(table.runs.front().attachment->identifier, QStringLiteral("T1"));
    EXPECT_EQ(table.runs.front().attachment->pending, NoteAttachment::Pending::table());

    NoteEditorParagraph image = para({ imageRun() });
    const NoteEditorParagraph imageBefore = image;
    // A table written to an image paragraph is dropped. The view size, unlike the table, can be
    // cleared again with an absent value.
    image.setTable(grid);
    EXPECT_EQ(image, imageBefore);
    image.setImageViewSize(NoteAttachment::ViewSize::large);
    EXPECT_EQ(image.imageViewSize(), NoteAttachment::ViewSize::large);
    image.setImageViewSize(std::nullopt);
    EXPECT_EQ(image.imageViewSize(), std::nullopt);

    NoteEditorParagraph text = para("x");
    const NoteEditorParagraph textBefore = text;
    text.setImageViewSize(NoteAttachment::ViewSize::small);
    EXPECT_EQ(text, textBefore);
    EXPECT_EQ(text.imageViewSize(), std::nullopt);
}

TEST(NoteEditorParagraphModel, IdentityEqualityPlainTextAndOrder)
{
    // The id belongs to equality: the copy is equal and hashes alike until it gets an id of its
    // own, although the text stays the same.
    NoteEditorParagraph a = para("same");
    NoteEditorParagraph b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.id = QUuid::createUuid();
    EXPECT_NE(a, b);

    // Cells are joined by tabs and rows by newlines, and the table follows the preceding text
    // directly, so "x" and "a" touch.
    NoteAttachment table = attachmentOf(NoteAttachment::Kind::table);
    table.table = NoteTable({ { "a", "b" }, { "c", "d" } }, std::nullopt, std::nullopt);
    EXPECT_EQ(para({ plain("x"), attachmentRun(table) }).plainText(), QStringLiteral("xa\tb\nc\td"));

    // The paragraph index decides first and the offset breaks ties, so { 1, 0 } lies after { 0, 99
    // }.
    EXPECT_GT((NoteEditorPosition { 1, 0 }), (NoteEditorPosition { 0, 99 }));
    EXPECT_LT((NoteEditorPosition { 2, 3 }), (NoteEditorPosition { 2, 4 }));
    EXPECT_EQ((NoteEditorPosition { 2, 4 }), (NoteEditorPosition { 2, 4 }));
}

TEST(NoteEditorConversion, DocumentsAndParagraphs)
{
    // An empty note stays empty in both directions; no blank paragraph is added.
    EXPECT_TRUE(T::makeParagraphs(NoteDocument {}).isEmpty());
    EXPECT_TRUE(T::makeDocument({}).paragraphs.isEmpty());

    NoteDocument document;
    document.paragraphs = { NoteParagraph { Style::heading(), 0, false, {} },
        NoteParagraph { Style::bulleted(), 2, true, { plain("a"), plain("b"), imageRun() } } };
    const auto first = T::makeParagraphs(document);
    const auto second = T::makeParagraphs(document);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].runs, QList<NoteRun> { NoteRun {} });
    EXPECT_EQ(first[1].runs.size(), 3); // nothing merged, attachment stays inline
    EXPECT_FALSE(first[1].isAttachmentOnly());
    // Every conversion hands out new ids, so two results from one document differ. Converted back
    // they are equal, because a stored paragraph has no id.
    EXPECT_NE(first, second);
    EXPECT_NE(first[0].id, first[1].id);
    EXPECT_EQ(T::makeDocument(first), T::makeDocument(second));
    // The round trip changes one thing: a paragraph stored without runs comes back with one empty
    // run.
    NoteDocument expected = document;
    expected.paragraphs[0].runs = { NoteRun {} };
    EXPECT_EQ(T::makeDocument(first), expected);
}

TEST(NoteEditorConversion, ListNumbers)
{
    using N = QList<std::optional<int>>;
    const auto numbered = [](qint64 indent = 0) { return para("n", Style::numbered(), indent); };
    // Anything that is not numbered gets no number and restarts the count: after 1, 2 and a body
    // paragraph, the next number is 1.
    EXPECT_EQ(T::numbers({ numbered(), numbered(), para("b"), numbered(), para("x", Style::bulleted()), numbered() }),
        (N { 1, 2, std::nullopt, 1, std::nullopt, 1 }));
    // Indent does not start a nested count, so levels 0, 1, 0 run on as 1, 2, 3. A divider does
    // interrupt it.
    EXPECT_EQ(T::numbers({ numbered(0), numbered(1), numbered(0) }), (N { 1, 2, 3 }));
    EXPECT_EQ(T::numbers({ numbered(), T::dividerParagraph(), numbered() }), (N { 1, std::nullopt, 1 }));
    EXPECT_TRUE(T::numbers({}).isEmpty());
}

TEST(NoteEditorConversion, AttachmentIndexPrefersLaterAndCurrent)
{
    // Identifier "A" is stored in both documents and the later one wins. "B" is stored and also
    // present in a current paragraph, which takes precedence. The new table and the new file add
    // no entry, which leaves two.
    NoteAttachment stored1 = attachmentOf(NoteAttachment::Kind::image, QStringLiteral("A"));
    stored1.altText = QStringLiteral("first");
    NoteAttachment stored2 = stored1;
    stored2.altText = QStringLiteral("second");
    NoteAttachment storedB = attachmentOf(NoteAttachment::Kind::image, QStringLiteral("B"));
    NoteAttachment current = attachmentOf(NoteAttachment::Kind::image, QStringLiteral("B"));
    current.altText = QStringLiteral("current");
    const NoteDocument d1 { { NoteParagraph { Style::body(), 0, false, { attachmentRun(stored1) } } } };
    const NoteDocument d2 { { NoteParagraph { Style::body(), 0, false, { attachmentRun(stored2), attachmentRun(storedB) } } } };
    const auto index = T::attachmentIndex({ d1, d2 },
        { para({ attachmentRun(current) }), T::tableParagraph(),
            T::fileParagraph(QUrl("file:///tmp/x.pdf"), NoteAttachment::Kind::pdf, "com.adobe.pdf") });
    EXPECT_EQ(index.size(), 2);
    EXPECT_EQ(index.value("A").altText, QStringLiteral("second"));
    EXPECT_EQ(index.value("B").altText, QStringLiteral("current"));
}

TEST(NoteEditorConversion, BlockMakers)
{
    const NoteEditorParagraph table = T::tableParagraph();
    ASSERT_TRUE(table.table());
    EXPECT_EQ(table.table()->rowCount(), 2);
    EXPECT_EQ(table.table()->columnCount(), 2);
    // A caller's own grid gets the same table type as the default one of two by two.
    EXPECT_EQ(T::tableParagraph(NoteTable()).runs.front().attachment->typeUTI, QStringLiteral("com.apple.notes.table"));
    EXPECT_EQ(table.runs.front().attachment->pending, NoteAttachment::Pending::table());

    // The alternative text is the decoded file name, so "%20" becomes a space. The kind is taken
    // from the argument, not from the extension: this .pdf name still gives an image.
    const QUrl url("file:///home/me/Scan%20one.pdf");
    const NoteEditorParagraph file = T::fileParagraph(url, NoteAttachment::Kind::image, "public.png");
    EXPECT_EQ(file.runs.front().attachment->altText, QStringLiteral("Scan one.pdf"));
    EXPECT_EQ(file.runs.front().attachment->pending, NoteAttachment::Pending::file(url));
    EXPECT_TRUE(file.image());

    const NoteEditorParagraph divider = T::dividerParagraph();
    EXPECT_TRUE(divider.isDivider());
    EXPECT_TRUE(divider.isBlock());
    EXPECT_FALSE(divider.isAttachmentOnly());
}
