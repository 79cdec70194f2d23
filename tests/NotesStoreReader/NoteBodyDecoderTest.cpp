/*
 * Checks how NoteBodyDecoder turns note text and its attribute runs into styled paragraphs, runs
 * and attachments. Most tests build a message with run() or attachmentRun(), pass it through the
 * local decode() helper and inspect the resulting document. One test starts from hand-written
 * bytes instead, so the parser and the field numbers are covered too. Run lengths, cuts and
 * offsets all count UTF-16 units, which is why several cases place a boundary inside a surrogate
 * pair.
 */
#include "NotesStoreReader/NoteBodyDecoder.h"

#include "NotesStoreReader/ProtoMessageParser.h"

#include "MessageBuilders.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using Style = NoteParagraph::Style;
using Kind = NoteAttachment::Kind;

namespace {

// Leaving out the lookup passes an empty one; the tests that do so contain no attachment runs.
NoteBodyDecoder::Decoded decode(const QString& text, const QList<AttributeRun>& runs, const NoteBodyDecoder::AttachmentLookup& lookup = {})
{
    return NoteBodyDecoder::decode(body(text, runs), lookup);
}

// Flattens a paragraph to strings, so that the order and the boundaries of its runs can be
// compared in one step. The text of an attachment run is hidden behind the marker and has to be
// checked separately.
QStringList texts(const NoteParagraph& paragraph)
{
    QStringList out;
    for (const NoteRun& r : paragraph.runs)
        out << (r.attachment ? QStringLiteral("[att]") : r.text);
    return out;
}

} // namespace

// The lengths nest: the text field takes 5 bytes and the run field 2 + 6 = 8, which gives 13 (0d)
// for the note; with its own two-byte prefix that makes 15 (0f) for the document. A change to an
// inner field has to be carried into both outer lengths.
TEST(NoteBodyDecoder, GoldenBytes)
{
    // NoteStoreProto{document(2){note(3){note_text(2)="Hi\n", attribute_run(5){length(1)=3, paragraph_style(2){style_type(1)=0}}}}}
    const QByteArray bytes = QByteArray::fromHex("120f"
                                                 "1a0d"
                                                 "120348690a"
                                                 "2a06"
                                                 "0803"
                                                 "12020800");
    NoteStoreProto proto;
    ProtoMessageParser::parse(bytes, proto);
    const auto decoded = NoteBodyDecoder::decode(proto, {});
    // ASSERT stops the test here, because reading paragraphs[0] of an empty list would be out of
    // range.
    ASSERT_EQ(decoded.document.paragraphs.size(), 1);
    const NoteParagraph& paragraph = decoded.document.paragraphs[0];
    EXPECT_EQ(paragraph.style, Style::title());
    EXPECT_EQ(paragraph.indent, 0);
    // The line feed ends the paragraph and is not part of its text, so a run of length 3 yields
    // two letters.
    EXPECT_EQ(paragraph.runs, QList<NoteRun> { NoteRun::plain(QStringLiteral("Hi")) });
    EXPECT_FALSE(decoded.truncated);
}

TEST(NoteBodyDecoder, EmptyBodies)
{
    // No document at all, runs without text, and text without runs: text counts only where a run
    // covers it.
    EXPECT_TRUE(NoteBodyDecoder::decode(NoteStoreProto {}, {}).document.paragraphs.isEmpty());
    EXPECT_TRUE(decode(QString(), { run(3) }).document.paragraphs.isEmpty());
    EXPECT_TRUE(decode(QStringLiteral("text without runs"), {}).document.paragraphs.isEmpty());
}

TEST(NoteBodyDecoder, ParagraphsAndRanges)
{
    // Two letters around a line feed in one run: two paragraphs with its attributes.
    auto d = decode(QStringLiteral("a\nb"), { run(3, 1) }).document;
    ASSERT_EQ(d.paragraphs.size(), 2);
    EXPECT_EQ(d.paragraphs[0].style, Style::heading());
    EXPECT_EQ(d.paragraphs[1].style, Style::heading());
    EXPECT_EQ(texts(d.paragraphs[1]), QStringList { QStringLiteral("b") });

    // A trailing line feed adds no paragraph; a second one adds an empty one.
    EXPECT_EQ(decode(QStringLiteral("a\n"), { run(2) }).document.paragraphs.size(), 1);
    // The first line feed ends "a", the second ends an empty paragraph, and nothing follows to
    // make a third.
    d = decode(QStringLiteral("a\n\n"), { run(3) }).document;
    ASSERT_EQ(d.paragraphs.size(), 2);
    EXPECT_TRUE(d.paragraphs[1].runs.isEmpty());

    // The paragraph takes the attributes of the run holding its line feed.
    d = decode(QStringLiteral("ab\ncd"), { run(2, 0), run(3, 1) }).document;
    // The line feed is unit 2, the first one of the second run, so heading wins although a title
    // run covers both letters.
    ASSERT_EQ(d.paragraphs.size(), 2);
    EXPECT_EQ(d.paragraphs[0].style, Style::heading());
    EXPECT_EQ(texts(d.paragraphs[0]), (QStringList { QStringLiteral("ab") }));
    EXPECT_EQ(d.paragraphs[1].style, Style::heading());

    // Runs longer than the text are clipped; the last run in the list sets the
    // final paragraph's attributes even with an empty range.
    d = decode(QStringLiteral("abc"), { run(10, 0), run(5, 2) }).document;
    // The first run already uses up all three units, which leaves the second with nothing. Its
    // style 2 still decides, as there is no line feed to take the style from.
    ASSERT_EQ(d.paragraphs.size(), 1);
    EXPECT_EQ(d.paragraphs[0].style, Style::subheading());
    EXPECT_EQ(texts(d.paragraphs[0]), QStringList { QStringLiteral("abc") });

    // Text past the last run is dropped; a negative length covers nothing.
    d = decode(QStringLiteral("abcdef"), { run(-5), run(2) }).document;
    // The negative length must not move the position backwards either: the next run still starts
    // at 0 and yields "ab".
    ASSERT_EQ(d.paragraphs.size(), 1);
    EXPECT_EQ(texts(d.paragraphs[0]), QStringList { QStringLiteral("ab") });

    // Pieces of different runs are never merged; a run boundary inside a
    // surrogate pair leaves U+FFFD on both sides.
    d = decode(QStringLiteral("a\U0001F600c"), { run(2), run(2) }).document;
    // The emoji takes units 1 and 2. The first run covers units 0 and 1, so it ends between the
    // two halves.
    EXPECT_EQ(texts(d.paragraphs[0]), (QStringList { QStringLiteral("a\uFFFD"), QStringLiteral("\uFFFDc") }));
    d = decode(QStringLiteral("a\U0001F600c"), { run(1), run(3) }).document;
    // With the boundary moved to unit 1 the pair lies whole in the second run and survives.
    EXPECT_EQ(texts(d.paragraphs[0]), (QStringList { QStringLiteral("a"), QStringLiteral("\U0001F600c") }));
}

TEST(NoteBodyDecoder, ParagraphStyles)
{
    // An unset done with checklist true means a checklist message whose done field is absent,
    // which has to read as not done.
    struct Case {
        std::optional<int> styleType;
        bool checklist;
        std::optional<int> done;
        Style expected;
    };
    // Unlisted numbers such as 50 and -1 fall back to body, as does an absent style. In the last
    // three rows the checklist takes precedence over style_type, even over 0, which is title
    // otherwise.
    const Case cases[] = {
        { std::nullopt, false, {}, Style::body() },
        { 0, false, {}, Style::title() },
        { 1, false, {}, Style::heading() },
        { 2, false, {}, Style::subheading() },
        { 3, false, {}, Style::body() },
        { 4, false, {}, Style::monospaced() },
        { 100, false, {}, Style::bulleted() },
        { 101, false, {}, Style::dashed() },
        { 102, false, {}, Style::numbered() },
        { 103, false, {}, Style::body() },
        { -1, false, {}, Style::body() },
        { 50, false, {}, Style::body() },
        { 0, true, 1, Style::checklist(true) },
        { 103, true, 0, Style::checklist(false) },
        { std::nullopt, true, std::nullopt, Style::checklist(false) },
    };
    for (const Case& c : cases) {
        AttributeRun r = run(1, c.styleType);
        if (c.checklist) {
            Checklist* checklist = r.mutable_paragraph_style()->mutable_checklist();
            if (c.done)
                checklist->set_done(*c.done);
        }
        const auto d = decode(QStringLiteral("x"), { r }).document;
        ASSERT_EQ(d.paragraphs.size(), 1);
        // -99 only labels an unset style in the failure message.
        EXPECT_EQ(d.paragraphs[0].style, c.expected) << c.styleType.value_or(-99);
    }

    // A negative indent is passed through unchanged, and a block quote value of 2 counts as true,
    // not just 1.
    AttributeRun indented = run(1, 100);
    indented.mutable_paragraph_style()->set_indent_amount(-3);
    indented.mutable_paragraph_style()->set_block_quote(2);
    const auto d = decode(QStringLiteral("x"), { indented }).document;
    EXPECT_EQ(d.paragraphs[0].indent, -3);
    EXPECT_TRUE(d.paragraphs[0].isBlockQuote);
}

TEST(NoteBodyDecoder, RunStyling)
{
    // Changes one fresh run of a single unit and returns its decoded form, so no setting leaks
    // from one check to the next.
    const auto styled = [](const std::function<void(AttributeRun&)>& set) {
        AttributeRun r = run(1);
        set(r);
        return decode(QStringLiteral("x"), { r }).document.paragraphs[0].runs[0];
    };
    // The expected weights are 2 for italic alone, 3 for both and 4 for neither; weight 1, bold,
    // appears in the Attachments test.
    NoteRun r = styled([](AttributeRun& a) { a.set_font_weight(3); });
    EXPECT_TRUE(r.bold && r.italic);
    r = styled([](AttributeRun& a) { a.set_font_weight(4); });
    EXPECT_FALSE(r.bold || r.italic);
    r = styled([](AttributeRun& a) { a.set_font_weight(2); });
    EXPECT_TRUE(!r.bold && r.italic);
    // Underline and strikethrough are numbers in the message, and a nonzero value switches them
    // on, -1 included.
    r = styled([](AttributeRun& a) {
        a.set_underlined(1);
        a.set_strikethrough(-1);
        a.set_link("https://example.com");
        a.set_emphasis_style(5);
    });
    EXPECT_TRUE(r.underline && r.strikethrough);
    EXPECT_EQ(r.link, QStringLiteral("https://example.com"));
    EXPECT_EQ(r.emphasis, NoteEmphasis::blue);
    EXPECT_FALSE(r.hasUnsupportedStyling);
    // An empty link has to come back as no link, and emphasis 6 as no emphasis. Setting red to 0
    // still makes the colour submessage present.
    r = styled([](AttributeRun& a) {
        a.set_link("");
        a.set_emphasis_style(6);
        a.mutable_color()->set_red(0);
    });
    EXPECT_EQ(r.link, std::nullopt);
    EXPECT_EQ(r.emphasis, std::nullopt);
    EXPECT_TRUE(r.hasUnsupportedStyling);
    // Superscript is judged by its value: -1 counts as unsupported styling, while an explicit 0
    // does not.
    EXPECT_TRUE(styled([](AttributeRun& a) { a.set_superscript(-1); }).hasUnsupportedStyling);
    EXPECT_FALSE(styled([](AttributeRun& a) { a.set_superscript(0); }).hasUnsupportedStyling);
}

TEST(NoteBodyDecoder, Attachments)
{
    // Records every identifier the decoder looks up, so the end of the test can check both the
    // order and the number of calls.
    QStringList asked;
    NoteTable table({ { QStringLiteral("1") } }, std::nullopt, std::nullopt);
    const NoteBodyDecoder::AttachmentLookup lookup = [&](const QString& identifier) -> std::optional<NoteBodyDecoder::AttachmentMetadata> {
        asked << identifier;
        if (identifier == QLatin1String("tbl"))
            return NoteBodyDecoder::AttachmentMetadata { QStringLiteral("com.apple.notes.table"), std::nullopt, table, std::nullopt,
                std::nullopt };
        // Gives no type, so the body's public.jpeg has to be used, and hands over a table on
        // purpose to show that an image doesn't keep it.
        if (identifier == QLatin1String("img"))
            return NoteBodyDecoder::AttachmentMetadata { std::nullopt, QStringLiteral("alt"), table, NoteAttachment::ViewSize::small,
                QUrl::fromLocalFile(QStringLiteral("/p.png")) };
        return std::nullopt;
    };
    const QString mark(QChar(0xFFFC));
    AttributeRun bold = attachmentRun(QStringLiteral("img"), QStringLiteral("public.jpeg"));
    bold.set_length(3);
    bold.set_font_weight(1);
    // The text has six units. The first run covers three of them and is split around its mark into
    // "a", the attachment and "b"; the other three runs cover one mark each. That makes six
    // decoded runs, with attachments at 1, 3, 4 and 5.
    const auto d = decode(QStringLiteral("a") + mark + QStringLiteral("b") + mark + mark + mark,
        { bold, attachmentRun(QStringLiteral("tbl")), attachmentRun(QStringLiteral("none"), QStringLiteral("public.jpeg")),
            attachmentRun({}) },
        lookup)
                       .document;
    ASSERT_EQ(d.paragraphs.size(), 1);
    const QList<NoteRun>& runs = d.paragraphs[0].runs;
    EXPECT_EQ(texts(d.paragraphs[0]), (QStringList { "a", "[att]", "b", "[att]", "[att]", "[att]" }));
    // Known to the lookup: the metadata fills in; an image drops a table.
    const NoteAttachment& image = *runs[1].attachment;
    EXPECT_EQ(image.kind, Kind::image);
    EXPECT_EQ(image.identifier, QStringLiteral("img"));
    EXPECT_EQ(image.altText, QStringLiteral("alt"));
    EXPECT_EQ(image.viewSize, NoteAttachment::ViewSize::small);
    EXPECT_EQ(image.previewURL, QUrl::fromLocalFile(QStringLiteral("/p.png")));
    EXPECT_EQ(image.table, std::nullopt);
    EXPECT_TRUE(runs[1].bold); // the attachment run carries its run's styling
    // Checked directly because texts() prints [att] whatever the text holds: the U+FFFC mark
    // itself must not show up.
    EXPECT_EQ(runs[1].text, QString());
    // The type comes from the metadata when the body has none; a table keeps its contents.
    EXPECT_EQ(runs[3].attachment->kind, Kind::table);
    EXPECT_EQ(runs[3].attachment->table, table);
    // Unknown to the lookup: built from the body alone.
    EXPECT_EQ(*runs[4].attachment, (NoteAttachment { Kind::image, QStringLiteral("public.jpeg"), QStringLiteral("none") }));
    // No attachment information: unknown, no identifier, and no lookup call.
    EXPECT_EQ(*runs[5].attachment, NoteAttachment {});
    // Four marks lead to three calls, each identifier asked for once and in text order.
    EXPECT_EQ(asked, (QStringList { "img", "tbl", "none" }));
}

TEST(NoteBodyDecoder, Truncation)
{
    // 1,500,000 units with a line feed every 100: cut after the last line feed below 1,000,000.
    QString lines;
    // This makes 15,000 lines of 99 letters and a line feed. 1,000,000 is a multiple of 100, so
    // the limit falls right behind a line feed and 1,000,000 / 100 = 10,000 whole paragraphs
    // remain.
    lines.reserve(1'500'000);
    while (lines.size() < 1'500'000)
        lines += QString(99, u'x') + u'\n';
    auto decoded = decode(lines, { run(static_cast<int>(lines.size())) });
    EXPECT_TRUE(decoded.truncated);
    EXPECT_EQ(decoded.document.paragraphs.size(), 10'000);

    // One long line: cut at exactly 1,000,000; a high surrogate left alone becomes U+FFFD.
    QString line(1'200'000, u'y');
    // The high half is the last unit kept and the low half the first one dropped, so the cut
    // splits the pair.
    line[999'999] = QChar(0xD83D);
    line[1'000'000] = QChar(0xDE00);
    decoded = decode(line, { run(static_cast<int>(line.size())) });
    EXPECT_TRUE(decoded.truncated);
    ASSERT_EQ(decoded.document.paragraphs.size(), 1);
    const QString kept = decoded.document.paragraphs[0].runs[0].text;
    // The replacement character takes the place of the lone half, one unit for one, so the length
    // stays exactly at the limit.
    EXPECT_EQ(kept.size(), 1'000'000);
    EXPECT_EQ(kept.back(), QChar(QChar::ReplacementCharacter));

    // Exactly at the limit: no cut.
    decoded = decode(QString(1'000'000, u'z'), { run(1'000'000) });
    EXPECT_FALSE(decoded.truncated);

    // A long text whose runs cover less than the limit: no cut, only the covered text.
    decoded = decode(QString(2'000'000, u'w'), { run(900'000) });
    // What counts towards the limit is the covered part, 900,000 units, not the 2,000,000 units of
    // text.
    EXPECT_FALSE(decoded.truncated);
    EXPECT_EQ(decoded.document.paragraphs[0].runs[0].text.size(), 900'000);
}

TEST(NoteBodyDecoder, AttachmentKinds)
{
    // Plain text, archives and rtfd have no kind of their own and end up as file. The last two
    // rows mark the edges: a folder is not a file, and identifiers are matched with regard to
    // case, so PUBLIC.JPEG is unknown although public.jpeg is an image.
    const std::pair<const char*, Kind> cases[] = {
        { "com.apple.notes.table", Kind::table },
        { "com.apple.notes.gallery", Kind::scan },
        { "com.apple.notes.inlinetextattachment.hashtag", Kind::hashtag },
        { "com.apple.notes.inlinetextattachment.mention", Kind::mention },
        { "com.apple.notes.inlinetextattachment.calculateresult", Kind::calculation },
        { "public.url", Kind::urlCard },
        { "com.apple.drawing.2", Kind::drawing },
        { "com.apple.paper", Kind::drawing },
        { "", Kind::unknown },
        { "com.example.never-heard-of", Kind::unknown },
        { "com.adobe.pdf", Kind::pdf },
        { "public.jpeg", Kind::image },
        { "public.heic", Kind::image },
        { "com.apple.m4a-audio", Kind::audio },
        { "public.mpeg-4", Kind::video },
        { "com.apple.quicktime-movie", Kind::video },
        { "public.plain-text", Kind::file },
        { "public.zip-archive", Kind::file },
        { "com.apple.rtfd", Kind::file },
        { "public.folder", Kind::unknown },
        { "PUBLIC.JPEG", Kind::unknown },
    };
    for (const auto& [uti, kind] : cases)
        EXPECT_EQ(NoteBodyDecoder::attachmentKind(QString::fromLatin1(uti)), kind) << uti;
}
