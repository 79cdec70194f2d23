/*
 * Checks how NoteTextSerializer flattens a NoteDocument into one UTF-16 text plus a list of runs,
 * each a start, an end and the attributes that hold between them. Paragraph attributes reach both
 * the text and the line feed that ends it, while character flags stay on the text. Attachments
 * shrink to one placeholder character and carry their details as attributes, which the tests read
 * either as fields or through asDictionary(). The table-to-text helper is also tested on its own.
 */
#include "NotesKitBridge/NoteTextSerializer.h"
#include "NoteBuilders.h"

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::attachmentRun;
using vantle::test::paragraph;

namespace {

// The attributes expected on a line feed: the paragraph's three values and nothing else. The
// character flags stay unset, which is not the same as false, so a line feed run exports exactly
// three dictionary keys.
NeutralAttributes paragraphOnly(qint64 style)
{
    NeutralAttributes a;
    a.paragraphStyle = style;
    a.indent = 0;
    a.blockQuote = false;
    return a;
}

// Works on its own copy and writes false explicitly for flags that are off, because a text run
// states all four flags where a line feed run states none.
NeutralAttributes withFlags(NeutralAttributes a, bool bold = false)
{
    a.bold = bold;
    a.italic = false;
    a.underline = false;
    a.strikethrough = false;
    return a;
}

} // namespace

TEST(NoteTextSerializer, LineFeedsFollowParagraphsAndTheLastOnlyWhenAsked)
{
    struct Case {
        QList<NoteParagraph> paragraphs;
        bool trailing;
        QString text;
        qsizetype runs;
    };
    const auto a = paragraph(NoteParagraph::Style::body(), { NoteRun::plain("a") });
    const auto empty = paragraph(NoteParagraph::Style::body(), {});
    // A line feed is a run of its own. With { a, empty } and no trailing feed, "a" and its feed
    // make 2 runs and the empty last paragraph adds nothing; with the trailing feed there are 3,
    // as the two neighbouring feeds are not merged although both belong to body paragraphs.
    const QList<Case> cases {
        { {}, true, "", 0 },
        { { empty }, false, "", 0 },
        { { empty }, true, "\n", 1 },
        { { a, empty }, false, "a\n", 2 },
        { { a, empty }, true, "a\n\n", 3 },
    };
    for (const auto& c : cases) {
        const auto note = NoteTextSerializer::serialize(NoteDocument { c.paragraphs }, c.trailing);
        EXPECT_EQ(note.text(), c.text);
        EXPECT_EQ(note.runs.size(), c.runs) << c.text.toStdString();
    }
    const auto one = NoteTextSerializer::serialize(NoteDocument { { empty } }, true);
    // An empty paragraph has no text run, so its line feed alone carries the style; 3 is body.
    EXPECT_EQ(one.runs[0].attributes, paragraphOnly(3));
}

TEST(NoteTextSerializer, CharacterAttributesStayOffTheLineFeed)
{
    NoteRun bold = NoteRun::plain("x");
    bold.bold = true;
    const NoteDocument document { { paragraph(NoteParagraph::Style::heading(), { bold }), paragraph(NoteParagraph::Style::body(), {}) } };
    const auto note = NoteTextSerializer::serialize(document, false);
    ASSERT_EQ(note.runs.size(), 2);
    // End is exclusive: "x" covers 0 to 1 and its line feed 1 to 2. The feed keeps style 1 of the
    // heading it closes, not the body style of the paragraph after it.
    EXPECT_EQ(note.runs[0], (SerializedNote::Run { 0, 1, withFlags(paragraphOnly(1), true) }));
    EXPECT_EQ(note.runs[1], (SerializedNote::Run { 1, 2, paragraphOnly(1) }));
    EXPECT_TRUE(note.runs[1].attributes.asDictionary().keys() == (QStringList { "NSKBlockQuote", "NSKIndent", "NSKParagraphStyle" }));
}

TEST(NoteTextSerializer, ChecklistStateAndStyleNumbers)
{
    // Ticked and open checklist items share number 103 and differ only in checklistDone. For other
    // styles that value must be absent rather than false.
    const QList<std::tuple<NoteParagraph::Style, qint64, std::optional<bool>>> cases {
        { NoteParagraph::Style::title(), 0, std::nullopt },
        { NoteParagraph::Style::subheading(), 2, std::nullopt },
        { NoteParagraph::Style::monospaced(), 4, std::nullopt },
        { NoteParagraph::Style::bulleted(), 100, std::nullopt },
        { NoteParagraph::Style::dashed(), 101, std::nullopt },
        { NoteParagraph::Style::numbered(), 102, std::nullopt },
        { NoteParagraph::Style::checklist(true), 103, true },
        { NoteParagraph::Style::checklist(false), 103, false },
    };
    for (const auto& [style, number, done] : cases) {
        const auto note = NoteTextSerializer::serialize(NoteDocument { { paragraph(style, { NoteRun::plain("t") }) } }, true);
        ASSERT_EQ(note.runs.size(), 2);
        // Both the text run and the line feed run must carry the style number and the checklist
        // state.
        for (const auto& run : note.runs) {
            EXPECT_EQ(run.attributes.paragraphStyle, number);
            EXPECT_EQ(run.attributes.checklistDone, done);
        }
    }
}

TEST(NoteTextSerializer, AttachmentsTakeOneReplacementCharacter)
{
    NoteAttachment image;
    image.kind = NoteAttachment::Kind::image;
    image.typeUTI = "public.jpeg";
    image.identifier = "IMG";
    // An image that also holds a table: the kind decides what is exported, so the rows must not
    // appear among its keys below.
    image.table = NoteTable({ { "ignored" } }, std::nullopt, std::nullopt);
    image.viewSize = NoteAttachment::ViewSize::small;

    NoteAttachment bareTable;
    bareTable.kind = NoteAttachment::Kind::table;
    bareTable.typeUTI = "com.apple.notes.table";

    // A new table has no type or identifier yet; its cells travel as tab separated text in
    // newTableText instead of as row lists.
    NoteAttachment newTable;
    newTable.kind = NoteAttachment::Kind::table;
    newTable.pending = NoteAttachment::Pending::table();
    newTable.table = NoteTable({ { "a\tb", "c\nd" }, { "e" } }, std::nullopt, std::nullopt);

    NoteAttachment newFile;
    newFile.kind = NoteAttachment::Kind::file;
    newFile.pending = NoteAttachment::Pending::file(QUrl::fromLocalFile("/tmp/x.pdf"));

    // The display text must not leak into the note: whatever its length, the attachment counts as
    // one U+FFFC, and the four runs give four characters.
    NoteRun emphasised = attachmentRun(image, "long display text");
    emphasised.emphasis = NoteEmphasis::mint;
    const NoteDocument document { { paragraph(
        NoteParagraph::Style::body(), { emphasised, attachmentRun(bareTable), attachmentRun(newTable), attachmentRun(newFile) }) } };
    const auto note = NoteTextSerializer::serialize(document, false);
    EXPECT_EQ(note.text(), QString(4, QChar(0xFFFC)));
    ASSERT_EQ(note.runs.size(), 4);

    const auto imageKeys = note.runs[0].attributes.asDictionary();
    EXPECT_EQ(imageKeys.value("NSKAttachmentIdentifier"), "IMG");
    EXPECT_EQ(imageKeys.value("NSKAttachmentUTI"), "public.jpeg");
    // View size and emphasis are exported as numbers: small is 1 and mint is 4.
    EXPECT_EQ(imageKeys.value("NSKAttachmentViewSize"), 1);
    EXPECT_EQ(imageKeys.value("NSKEmphasis"), 4);
    EXPECT_FALSE(imageKeys.contains("NSKTableRows"));
    // A table attachment without table content or identifier leaves those keys out instead of
    // exporting empty values.
    EXPECT_FALSE(note.runs[1].attributes.asDictionary().contains("NSKTableRows"));
    EXPECT_FALSE(note.runs[1].attributes.asDictionary().contains("NSKAttachmentIdentifier"));

    // The table pads the short row with an empty cell.
    EXPECT_EQ(note.runs[2].attributes.newTableText, QString("a b\tc d\ne\t"));
    EXPECT_FALSE(note.runs[2].attributes.attachmentUTI);
    EXPECT_EQ(note.runs[3].attributes.asDictionary().value("NSKNewFileURL").toUrl(), QUrl::fromLocalFile("/tmp/x.pdf"));
}

TEST(NoteTextSerializer, ExistingTableGivesRowsAndIdentifiersWithNulls)
{
    NoteAttachment table;
    table.kind = NoteAttachment::Kind::table;
    table.typeUTI = "com.apple.notes.table";
    table.identifier = "T";
    // One row identifier for one row, and two column identifiers of which the first is unknown.
    table.table = NoteTable({ { "a", "b" } }, NoteTable::IDList { "R1" }, NoteTable::IDList { std::nullopt, "C2" });
    const auto note
        = NoteTextSerializer::serialize(NoteDocument { { paragraph(NoteParagraph::Style::body(), { attachmentRun(table) }) } }, false);
    const auto keys = note.runs[0].attributes.asDictionary();
    EXPECT_EQ(keys.value("NSKTableRows").toList().value(0).toStringList(), (QStringList { "a", "b" }));
    EXPECT_EQ(keys.value("NSKTableRowIDs").toList(), (QVariantList { "R1" }));
    const auto columns = keys.value("NSKTableColumnIDs").toList();
    ASSERT_EQ(columns.size(), 2);
    // The unknown identifier stays as a null entry, so that position 1 still means the second
    // column. Dropping it would shift "C2" onto the first.
    EXPECT_TRUE(columns[0].isNull());
    EXPECT_EQ(columns[1], "C2");
}

TEST(NoteTextSerializer, TabSeparatedTextKeepsCarriageReturnsAndEmptyRows)
{
    // Tabs and line feeds inside cells become spaces, since they would otherwise read as cell and
    // row separators. Rows are not padded here: "e" gets no trailing tab, unlike the row that
    // passed through NoteTable above.
    EXPECT_EQ(NoteTextSerializer::tsv({ { "a\tb", "c\nd" }, { "e" } }), QString("a b\tc d\ne"));
    EXPECT_EQ(NoteTextSerializer::tsv({}), QString());
    // An empty row still takes its line: nothing, a line feed, then "x" with its carriage return
    // untouched.
    EXPECT_EQ(NoteTextSerializer::tsv({ {}, { "x\r" } }), QString("\nx\r"));
    EXPECT_EQ(NoteTextSerializer::tsv({ { QString() } }), QString());
}

TEST(NoteTextSerializer, RangesCountUtf16Units)
{
    // One character outside the Basic Multilingual Plane: four UTF-8 bytes but two UTF-16 units.
    // Its run therefore ends at 2, "b" covers 2 to 3, and the text has 3 units.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto note = NoteTextSerializer::serialize(
        NoteDocument { { paragraph(NoteParagraph::Style::body(), { NoteRun::plain(face), NoteRun::plain("b") }) } }, false);
    ASSERT_EQ(note.runs.size(), 2);
    EXPECT_EQ(note.runs[0].end, 2);
    EXPECT_EQ(note.runs[1].start, 2);
    EXPECT_EQ(note.utf16.size(), 3);
}
