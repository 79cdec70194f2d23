/*
 * Checks how a stored note document becomes what the view shows: numbered items, tables,
 * attachment chips, the hashtag row and formatted text. Most tests call the rendering functions
 * directly; for text they write one paragraph into a text document and read the formatted
 * fragments back. Markers and chips are read through the model, which is given its document before
 * its item values are requested.
 */
#include "FeatureUI/NoteEditor/NoteDocumentText.h"

#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

using namespace vantle;
using namespace vantle::notetest;

namespace {

// Takes the runs first, unlike the struct's own order, so that a plain body paragraph needs no
// other argument.
NoteParagraph stored(const QList<NoteRun>& runs, Style style = Style::body(), qint64 indent = 0, bool quote = false)
{
    return NoteParagraph { style, indent, quote, runs };
}

// Each role gets a different colour, so a test can tell from a fragment's foreground which role
// was applied: black for ordinary text, gray for a link's address, blue for links and hashtags.
NoteDocumentRendering::Look documentLook()
{
    NoteDocumentRendering::Look look;
    look.textPrimary = Qt::black;
    look.textTertiary = Qt::gray;
    look.accent = Qt::blue;
    look.runs.palette = ResolvedPalette {};
    return look;
}

// The pieces of the rendered text: each fragment's text and format.
struct Piece {
    QString text;
    QTextCharFormat format;
};

// Reads back only the first block of the document. A fragment is a stretch of text with a single
// format, so neighbouring runs that end up formatted alike may come back as one piece. The pieces
// hold values and outlive the local document.
QList<Piece> render(const NoteParagraph& paragraph)
{
    QTextDocument document;
    NoteDocumentRendering::write(document, paragraph, documentLook());
    QList<Piece> pieces;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        pieces.append({ it.fragment().text(), it.fragment().charFormat() });
    return pieces;
}

NoteRun linkRun(const QString& text, const QString& target)
{
    NoteRun run = plain(text);
    run.link = target;
    return run;
}

// Passing no table gives an attachment of table kind that lacks a grid, which the rendering treats
// differently from one with contents.
NoteRun tableRun(std::optional<NoteTable> table)
{
    NoteAttachment attachment = attachmentOf(NoteAttachment::Kind::table, QStringLiteral("T"));
    attachment.table = std::move(table);
    return attachmentRun(attachment);
}

} // namespace

TEST(NoteDocumentViewTest, ItemsDropTheLeadingTitleAndNumberRuns)
{
    const NoteDocument document { {
        stored({ plain("Title") }, Style::title()),
        stored({ plain("one") }, Style::numbered()),
        stored({ plain("two") }, Style::numbered(), 1),
        stored({ plain("bullet") }, Style::bulleted()),
        stored({ plain("again") }, Style::numbered()),
        stored({ plain("Late title") }, Style::title()),
    } };
    const auto items = NoteDocumentRendering::items(document);
    // Six paragraphs give five items, as the leading title is left out. The later title stays, as
    // the last item shows.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items.at(0).number, 1);
    EXPECT_EQ(items.at(1).number, 2) << "indentation plays no part";
    EXPECT_FALSE(items.at(2).number);
    // The bullet between them ends the numbered run, so counting starts again at 1.
    EXPECT_EQ(items.at(3).number, 1);
    EXPECT_EQ(items.at(4).paragraph.style, Style::title());

    NoteDocumentModel model;
    model.setDocument(document);
    const QVariantList values = model.itemValues();
    // The model turns the number into marker text, and a paragraph outside any list gets an empty
    // marker.
    EXPECT_EQ(values.at(1).toMap().value("marker").toString(), QStringLiteral("2."));
    EXPECT_EQ(values.at(2).toMap().value("marker").toString(), QStringLiteral("•"));
    EXPECT_EQ(values.at(4).toMap().value("marker").toString(), QString());

    EXPECT_TRUE(NoteDocumentRendering::items(NoteDocument { { stored({ plain("Only") }, Style::title()) } }).isEmpty());
}

TEST(NoteDocumentViewTest, TablesOnlyFromOneTableRunWithContents)
{
    const NoteTable table({ { "a", "b" } }, std::nullopt, std::nullopt);
    EXPECT_EQ(NoteDocumentRendering::table(stored({ tableRun(table) })), table);
    EXPECT_FALSE(NoteDocumentRendering::table(stored({ tableRun(std::nullopt) })));
    // Text beside the table makes the paragraph a text paragraph, even though the table has
    // contents.
    EXPECT_FALSE(NoteDocumentRendering::table(stored({ plain("see "), tableRun(table) })));

    // Without a grid the table shows as a chip of a text paragraph.
    NoteDocumentModel model;
    // Covers both ways to miss being a table: no grid, and a table sharing its paragraph with
    // text. Each has to yield exactly one chip.
    model.setDocument(NoteDocument { { stored({ tableRun(std::nullopt) }), stored({ plain("x "), tableRun(table) }) } });
    for (const QVariant& value : model.itemValues()) {
        const QVariantMap item = value.toMap();
        EXPECT_FALSE(item.value("isTable").toBool());
        ASSERT_EQ(item.value("chips").toList().size(), 1);
        EXPECT_EQ(item.value("chips").toList().first().toMap().value("symbol").toString(), QStringLiteral("tablecells"));
    }
}

TEST(NoteDocumentViewTest, HashtagRowHidesForInlineHashtagsAnywhere)
{
    NoteAttachment tag = attachmentOf(NoteAttachment::Kind::hashtag, QStringLiteral("H"));
    tag.altText = QStringLiteral("#home");
    const NoteDocument inTitle { { stored({ plain("Title "), attachmentRun(tag) }, Style::title()), stored({ plain("body") }) } };
    const NoteDocument none { { stored({ plain("body") }) } };
    const QStringList tags { QStringLiteral("#home"), QStringLiteral("#work") };
    // The tag sits in the title, which is not among the items, yet it counts. One inline hashtag
    // hides the whole row, although "#work" appears nowhere in the text.
    EXPECT_FALSE(NoteDocumentRendering::showsHashtagRow(inTitle, tags));
    EXPECT_TRUE(NoteDocumentRendering::showsHashtagRow(none, tags));
    EXPECT_FALSE(NoteDocumentRendering::showsHashtagRow(none, {}));
    // An empty document has no inline hashtags, so the row shows as long as there are tags.
    EXPECT_TRUE(NoteDocumentRendering::showsHashtagRow(NoteDocument {}, tags));

    // Inline, the hashtag's text shows in the accent colour without the run's flags.
    NoteRun boldTag = attachmentRun(tag);
    boldTag.bold = true;
    const auto pieces = render(stored({ plain("at "), boldTag }));
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces.at(1).text, QStringLiteral("#home"));
    EXPECT_EQ(pieces.at(1).format.foreground().color(), QColor(Qt::blue));
    EXPECT_FALSE(pieces.at(1).format.hasProperty(NoteDocumentRendering::intentAttribute));
}

TEST(NoteDocumentViewTest, RunIntentsUnderlineAndHighlight)
{
    NoteRun all = plain("all");
    all.bold = all.italic = all.strikethrough = true;
    NoteRun both = plain("both");
    both.bold = both.italic = true;
    NoteRun under = plain("under");
    under.underline = true;
    const auto pieces = render(stored({ plain("plain"), all, both, under }));
    // The four runs differ in format, so each comes back as its own piece and the indexes below
    // match the order of the runs.
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_FALSE(pieces.at(0).format.hasProperty(NoteDocumentRendering::intentAttribute));
    // Bold and italic together give 3, as the next run shows, so strikethrough adds 32: 3 + 32 =
    // 35. Strikethrough is also set as a font property.
    EXPECT_EQ(pieces.at(1).format.intProperty(NoteDocumentRendering::intentAttribute), 35);
    EXPECT_TRUE(pieces.at(1).format.fontStrikeOut());
    EXPECT_EQ(pieces.at(2).format.intProperty(NoteDocumentRendering::intentAttribute), 3);
    // Underline is carried by the character format alone and leaves the intent property unset.
    EXPECT_TRUE(pieces.at(3).format.fontUnderline());
    EXPECT_FALSE(pieces.at(3).format.hasProperty(NoteDocumentRendering::intentAttribute));
}

TEST(NoteDocumentViewTest, LinksPassTheSchemeGateAndShowTheirAddress)
{
    struct Case {
        const char* text;
        const char* target;
        bool active;
        const char* suffix; // empty: none
    };
    const Case cases[] = {
        { "https://example.org", "https://example.org", true, "" },
        { "  https://example.org\n", "https://example.org", true, "" },
        { "site", "HTTPS://example.org/a", true, " (https://example.org/a)" },
        { "example.org", "https://example.org", true, " (https://example.org)" },
        { "mail me", "mailto:me@example.org", true, " (mailto:me@example.org)" },
        { "local", "file:///etc/passwd", false, "" },
        { "ftp", "ftp://example.org", false, "" },
        { "bare", "example.org", false, "" },
        { "broken", "http://exa mple.org", false, "" },
    };
    for (const Case& c : cases) {
        const auto pieces = render(stored({ linkRun(QString::fromUtf8(c.text), QString::fromUtf8(c.target)) }));
        // Stops here when nothing was rendered, because taking the first element of an empty list
        // is invalid. The streamed target names the failing case.
        ASSERT_FALSE(pieces.isEmpty()) << c.target;
        const QTextCharFormat& format = pieces.first().format;
        EXPECT_EQ(format.isAnchor(), c.active) << c.target;
        EXPECT_EQ(format.foreground().color(), c.active ? QColor(Qt::blue) : QColor(Qt::black)) << c.target;
        const QString suffix = QString::fromUtf8(c.suffix);
        if (suffix.isEmpty()) {
            EXPECT_EQ(pieces.size(), 1) << c.target;
        } else {
            // The suffix has to be a separate piece, since it is gray and lies outside the anchor
            // while the link text is blue and inside it.
            ASSERT_EQ(pieces.size(), 2) << c.target;
            EXPECT_EQ(pieces.at(1).text, suffix) << c.target;
            EXPECT_EQ(pieces.at(1).format.foreground().color(), QColor(Qt::gray)) << c.target;
            EXPECT_FALSE(pieces.at(1).format.isAnchor()) << c.target;
        }
    }

    // A highlighted link keeps its background and takes the accent colour.
    NoteRun highlighted = linkRun("https://example.org", "https://example.org");
    highlighted.emphasis = NoteEmphasis::pink;
    const auto pieces = render(stored({ highlighted }));
    EXPECT_NE(pieces.first().format.background().style(), Qt::NoBrush);
    EXPECT_EQ(pieces.first().format.foreground().color(), QColor(Qt::blue));
}
