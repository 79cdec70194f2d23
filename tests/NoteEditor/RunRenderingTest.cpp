/*
 * Writes runs into a QTextDocument and reads them back, to show that the document alone carries
 * what a run holds. The reading side gets neither the style nor the look, so flags, links and
 * attachments have to live in the text formats. Fixed cases come first, then random lists compared
 * with the canonical form from the run arithmetic. The last test covers chip labels, symbols and
 * sizes, highlight colours and fonts.
 */
#include "FeatureUI/NoteEditor/NoteRunRendering.h"

#include "NoteEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

using namespace vantle;
using namespace vantle::notetest;

namespace {

NoteRunRendering::Look testLook()
{
    NoteRunRendering::Look look;
    look.family = QStringLiteral("Inter");
    look.baseSize = 13;
    look.textPrimary = Qt::black;
    look.accent = Qt::blue;
    return look;
}

// A new document for each call, so no format is left over from an earlier one.
QList<NoteRun> roundTrip(const QList<NoteRun>& runs, Style style = Style::body())
{
    QTextDocument document;
    NoteRunRendering::write(document, runs, style, testLook());
    return NoteRunRendering::runs(document);
}

} // namespace

TEST(NoteRunRenderingTest, RunsSurviveTheDocument)
{
    EXPECT_EQ(roundTrip({}), QList<NoteRun> { NoteRun {} });
    NoteRun styled = plain("link");
    styled.bold = styled.italic = styled.underline = styled.strikethrough = true;
    styled.link = QStringLiteral("https://example.org");
    styled.emphasis = NoteEmphasis::blue;
    styled.hasUnsupportedStyling = true;
    NoteAttachment tag = attachmentOf(NoteAttachment::Kind::hashtag, QStringLiteral("T"));
    // The two tag runs are neighbours and equal except for text, so this also shows that adjacent
    // chips are not joined into one.
    const QList<NoteRun> runs { plain("a "), styled, attachmentRun(tag, "ignored"), attachmentRun(tag), plain("z") };
    QList<NoteRun> expected = runs;
    // An attachment's text is not written to the document, so "ignored" comes back empty.
    expected[2].text.clear();
    EXPECT_EQ(roundTrip(runs), expected);

    // A bold style font never makes its text bold; the run's own flag survives.
    EXPECT_EQ(roundTrip({ plain("Title"), bold("!") }, Style::title()), (QList<NoteRun> { plain("Title"), bold("!") }));

    // Emphasis values outside 1 to 5 read as none; text from elsewhere takes bold from its weight.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    // The text goes in through a cursor, not through write(), so it has a font weight but no bold
    // flag of its own. The value 6 is one past the range and must not become an emphasis.
    format.setProperty(NoteRunAttribute::emphasis, 6);
    format.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("x"), format);
    EXPECT_EQ(NoteRunRendering::runs(document), QList<NoteRun> { bold("x") });
}

TEST(NoteRunRenderingTest, RandomRunListsComeBackCanonical)
{
    // The fixed seed gives the same lists on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 200; ++round) {
        QList<NoteRun> runs;
        // Zero to four runs, so the empty list comes up too.
        for (int i = random.bounded(5); i > 0; --i) {
            if (random.bounded(6) == 0) {
                // With only three identifiers, equal attachments can end up next to each other.
                runs.append(imageRun(QString::number(random.bounded(3))));
                continue;
            }
            NoteRun run = plain(QStringList { "a", "bc", "", " d", "\U0001F600" }.at(random.bounded(5)));
            run.bold = random.bounded(2);
            run.italic = random.bounded(2);
            run.underline = random.bounded(3) == 0;
            // 1 + bounded(5) gives 1 to 5, the whole valid range.
            if (random.bounded(4) == 0)
                run.emphasis = NoteEmphasis(1 + random.bounded(5));
            if (random.bounded(4) == 0)
                run.link = QStringLiteral("l");
            runs.append(run);
        }
        const Style style = random.bounded(2) ? Style::heading() : Style::body();
        // Empty runs are dropped before merging, and the order matters: plain "a", bold "", plain
        // "b" becomes "a", "b" and then "ab". Merged first, the empty run would still separate
        // them and two runs would be left.
        EXPECT_EQ(roundTrip(runs, style), T::mergedRuns(T::nonEmpty(runs)));
    }
}

TEST(NoteRunRenderingTest, ChipLabelsAndLook)
{
    NoteAttachment file = attachmentOf(NoteAttachment::Kind::pdf);
    file.altText = QStringLiteral("Plan.pdf");
    file.pending = NoteAttachment::Pending::file(QUrl("file:///tmp/Plan.pdf"));
    EXPECT_EQ(chipLabel(file), QStringLiteral("Plan.pdf (added on save)"));
    // The pending file is still set; having an identifier is enough to drop the suffix.
    file.identifier = QStringLiteral("A1");
    EXPECT_EQ(chipLabel(file), QStringLiteral("Plan.pdf"));
    // Without alternative text the label falls back to a name for the kind.
    file.altText.reset();
    EXPECT_EQ(chipLabel(file), QStringLiteral("PDF"));
    NoteAttachment scan = attachmentOf(NoteAttachment::Kind::scan);
    scan.altText.reset();
    EXPECT_EQ(chipLabel(scan), QStringLiteral("Scanned Document"));

    const NoteRunRendering::Look look = testLook();
    EXPECT_LT(NoteRunRendering::highlightColor(NoteEmphasis::blue, look).alphaF(),
        NoteRunRendering::highlightColor(NoteEmphasis::mint, look).alphaF());
    EXPECT_GT(NoteRunRendering::font(Style::title(), look).pointSizeF(), NoteRunRendering::font(Style::heading(), look).pointSizeF());
    EXPECT_EQ(NoteRunRendering::symbol(NoteAttachment::Kind::unknown), QStringLiteral("questionmark.square"));
    // A hashtag's label carries its "#": the chip draws no second one, and is
    // narrower for it; a chip of another kind keeps its symbol.
    NoteAttachment tag = attachmentOf(NoteAttachment::Kind::hashtag);
    tag.altText = QStringLiteral("#home");
    EXPECT_EQ(NoteRunRendering::chipSymbol(tag), QString());
    EXPECT_EQ(NoteRunRendering::chipSymbol(file), QStringLiteral("doc"));
    const QFont body = NoteRunRendering::font(Style::body(), look);
    // The same label on a file chip, so the symbol is what makes the widths differ.
    NoteAttachment taggedFile = file;
    taggedFile.altText = tag.altText;
    EXPECT_LT(NoteRunRendering::chipSize(tag, body).width(), NoteRunRendering::chipSize(taggedFile, body).width());
}
