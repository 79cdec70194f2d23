/*
 * Builds small note documents and pins what they turn into: HTML, plain text, a complexity verdict
 * and JSON. The helpers at the top assemble paragraphs from runs, and most tests then walk a table
 * of named cases. HTML and complexity are tied together, since a document with any complexity
 * reason must make notesHTML() throw a NoteHTMLError carrying the same reasons. The JSON tests
 * compare against a literal document in both directions and then check how styles and runs with
 * odd keys are decoded.
 */
#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteHTMLError.h"
#include "CoreModelsTestSupport.h"

using namespace vantle;
using namespace vantle::test;
using Kind = DecodingError::Kind;
using Style = NoteParagraph::Style;
using Reason = NoteComplexity::Reason;

namespace {

NoteRun run(const QString& text)
{
    return NoteRun::plain(text);
}

// The quote flag is off by default; tests that need a block quote set isBlockQuote on the result.
NoteParagraph paragraph(Style style, QList<NoteRun> runs, qint64 indent = 0)
{
    return NoteParagraph { style, indent, false, std::move(runs) };
}

// Makes exactly one run, even for empty text. That is not equal to a paragraph with no runs,
// because documents are compared run by run.
NoteParagraph paragraph(Style style, const QString& text, qint64 indent = 0)
{
    return paragraph(style, QList<NoteRun> { run(text) }, indent);
}

// The text is U+FFFC, the object replacement character, which holds the attachment's place. Plain
// text shows the attachment's display text in its stead.
NoteRun attachmentRun(NoteAttachment attachment)
{
    NoteRun result = run(QStringLiteral("\uFFFC"));
    result.attachment = std::move(attachment);
    return result;
}

// Only the kind and the type are set. With no alternative text, its display text falls back to
// "[image]".
NoteAttachment image()
{
    return NoteAttachment { NoteAttachment::Kind::image, QStringLiteral("public.jpeg"), std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt };
}

QString html(const QList<NoteParagraph>& paragraphs)
{
    return NoteDocument { paragraphs }.notesHTML();
}

// Returns the reasons notesHTML() gives for refusing, or an empty set when it produces HTML. An
// exception of another type is not caught and fails the calling test.
QSet<Reason> refusal(const NoteDocument& document)
{
    try {
        (void)document.notesHTML();
    } catch (const NoteHTMLError& error) {
        return error.reasons();
    }
    return {};
}

} // namespace

TEST(NoteDocument, HtmlGoldenStrings)
{
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c");
    struct Case {
        const char* name;
        QList<NoteParagraph> paragraphs;
        QString expected;
    };
    NoteRun allStyles = run(QStringLiteral("x"));
    // All four at once, so that the expected string fixes the nesting order: strike, u, i, then b
    // innermost.
    allStyles.bold = allStyles.italic = allStyles.underline = allStyles.strikethrough = true;
    NoteRun linked = run(QStringLiteral("go"));
    linked.bold = linked.italic = true;
    // Holds an ampersand and both kinds of quote, which have to be escaped inside the href
    // attribute.
    linked.link = QStringLiteral("https://e.com/?a=1&b=\"2\"'");
    NoteRun emptyLink = run(QStringLiteral("t"));
    // The link is set but empty, which differs from having no link: an anchor with an empty href
    // is still written.
    emptyLink.link = QString();
    // Neighbouring items of one list style share a single list; a change of style or a paragraph
    // of another kind closes it, and indents add no nesting. Body text escapes only &, < and >,
    // whereas an attribute value escapes quotes too. A paragraph without runs still gives an empty
    // div.
    const Case cases[] = {
        { "lists split by style", { paragraph(Style::bulleted(), a), paragraph(Style::bulleted(), b), paragraph(Style::numbered(), c) },
            QStringLiteral("<div><ul><li>a</li><li>b</li></ul></div><div><ol><li>c</li></ol></div>") },
        { "body between lists", { paragraph(Style::bulleted(), a), paragraph(Style::body(), b), paragraph(Style::bulleted(), c) },
            QStringLiteral("<div><ul><li>a</li></ul></div><div>b</div><div><ul><li>c</li></ul></div>") },
        { "indents stay flat",
            { paragraph(Style::bulleted(), a, 0), paragraph(Style::bulleted(), b, 1), paragraph(Style::bulleted(), c, 2) },
            QStringLiteral("<div><ul><li>a</li><li>b</li><li>c</li></ul></div>") },
        { "escapes", { paragraph(Style::body(), QStringLiteral("a<b>&c \"q\" 'x'\n")) },
            QStringLiteral("<div>a&lt;b&gt;&amp;c \"q\" 'x'\n</div>") },
        { "style nesting", { paragraph(Style::body(), QList<NoteRun> { allStyles }) },
            QStringLiteral("<div><strike><u><i><b>x</b></i></u></strike></div>") },
        { "link outermost, attribute escaped", { paragraph(Style::body(), QList<NoteRun> { linked }) },
            QStringLiteral("<div><a href=\"https://e.com/?a=1&amp;b=&quot;2&quot;&#39;\"><i><b>go</b></i></a></div>") },
        { "empty link still links", { paragraph(Style::body(), QList<NoteRun> { emptyLink }) },
            QStringLiteral("<div><a href=\"\">t</a></div>") },
        { "title then empty body", { paragraph(Style::title(), QStringLiteral("T")), paragraph(Style::body(), QList<NoteRun> {}) },
            QStringLiteral("<div><h1>T</h1></div><div></div>") },
        { "headings and monospaced",
            { paragraph(Style::heading(), a), paragraph(Style::subheading(), b), paragraph(Style::monospaced(), c) },
            QStringLiteral("<div><h2>a</h2></div><div><h3>b</h3></div><div><tt>c</tt></div>") },
        { "runs joined, empty item",
            { paragraph(Style::body(), QList<NoteRun> { run(a), run(b) }), paragraph(Style::numbered(), QString()) },
            QStringLiteral("<div>ab</div><div><ol><li></li></ol></div>") },
        { "no paragraphs", {}, QString() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(html(c.paragraphs), c.expected) << c.name;
}

TEST(NoteDocument, ComplexityReasons)
{
    NoteRun highlighted = run(QStringLiteral("h"));
    // A highlight alone is enough to count as unsupported styling, without the flag that the next
    // run sets.
    highlighted.emphasis = NoteEmphasis::mint;
    NoteRun unsupported = run(QStringLiteral("u"));
    unsupported.hasUnsupportedStyling = true;
    // One paragraph with two separate reasons: it is a quote and it holds an attachment.
    NoteParagraph quote = paragraph(Style::body(), QList<NoteRun> { attachmentRun(image()) });
    quote.isBlockQuote = true;
    NoteParagraph dashedQuote = paragraph(Style::dashed(), QStringLiteral("d"));
    dashedQuote.isBlockQuote = true;
    // Bold, underline and a link can all be written as HTML, so this run must add no reason, even
    // in a list item at indent 3.
    NoteRun styled = run(QStringLiteral("s"));
    styled.bold = styled.underline = true;
    styled.link = QStringLiteral("x");
    struct Case {
        const char* name;
        QList<NoteParagraph> paragraphs;
        QSet<Reason> reasons;
    };
    // Reasons form a set, so two checklist paragraphs, one checked and one not, still give a
    // single checklist entry. All paragraphs are examined: the dashed item and the highlight in
    // the next one are both reported.
    const Case cases[] = {
        { "empty", {}, {} },
        { "one empty body", { paragraph(Style::body(), QList<NoteRun> {}) }, {} },
        { "supported styling and indents", { paragraph(Style::numbered(), QList<NoteRun> { styled }, 3) }, {} },
        { "checked checklist", { paragraph(Style::checklist(true), QStringLiteral("x")) }, { Reason::checklist } },
        { "both checklist states once",
            { paragraph(Style::checklist(true), QStringLiteral("x")), paragraph(Style::checklist(false), QStringLiteral("y")) },
            { Reason::checklist } },
        { "dashed and highlight",
            { paragraph(Style::dashed(), QStringLiteral("d")), paragraph(Style::body(), QList<NoteRun> { highlighted }) },
            { Reason::dashedList, Reason::unsupportedStyling } },
        { "unsupported styling alone", { paragraph(Style::body(), QList<NoteRun> { unsupported }) }, { Reason::unsupportedStyling } },
        { "quoted attachment", { quote }, { Reason::blockQuote, Reason::attachment } },
        { "dashed quote", { dashedQuote }, { Reason::dashedList, Reason::blockQuote } },
    };
    for (const auto& c : cases) {
        const NoteDocument document { c.paragraphs };
        const NoteComplexity verdict = document.complexity();
        EXPECT_EQ(verdict.reasons, c.reasons) << c.name;
        EXPECT_EQ(verdict.isSimple(), c.reasons.isEmpty()) << c.name;
        // The refusal must carry the whole set of reasons, not just the first one found. Simple
        // documents are left out because refusal() has nothing to report for them.
        if (!c.reasons.isEmpty()) {
            EXPECT_EQ(refusal(document), c.reasons) << c.name;
        }
    }
    // Two complex verdicts are equal only when their reasons are, so a shared reason is not
    // enough.
    EXPECT_NE(NoteComplexity::complex({ Reason::checklist }), NoteComplexity::complex({ Reason::checklist, Reason::attachment }));
    // The raw value is the full case name; the shortened "dashed" matches nothing.
    EXPECT_EQ(fromRawValue<Reason>(u"dashedList"), Reason::dashedList);
    EXPECT_EQ(fromRawValue<Reason>(u"dashed"), std::nullopt);
}

TEST(NoteDocument, PlainTextBothWays)
{
    // Paragraphs are joined with "\n" and none is added at the end, and neither the title nor the
    // bullets leave a mark in the text.
    const NoteDocument list { { paragraph(Style::title(), QStringLiteral("x")), paragraph(Style::bulleted(), QStringLiteral("y")),
        paragraph(Style::bulleted(), QStringLiteral("z")) } };
    EXPECT_EQ(list.plainText(), QStringLiteral("x\ny\nz"));
    // Two empty paragraphs give one separator, while no paragraphs at all give empty text.
    EXPECT_EQ((NoteDocument { { paragraph(Style::body(), QList<NoteRun> {}), paragraph(Style::body(), QList<NoteRun> {}) } }).plainText(),
        QStringLiteral("\n"));
    EXPECT_EQ(NoteDocument {}.plainText(), QString());
    EXPECT_EQ(NoteDocument {}.notesHTML(), QString());

    // The first line becomes the title and the lines after it become body paragraphs.
    const NoteDocument twoLines = NoteDocument::fromPlainText(QStringLiteral("x\ny"));
    EXPECT_EQ(
        twoLines, (NoteDocument { { paragraph(Style::title(), QStringLiteral("x")), paragraph(Style::body(), QStringLiteral("y")) } }));
    // Empty text still makes one title paragraph, and that paragraph has one empty run, not zero.
    EXPECT_EQ(NoteDocument::fromPlainText(QString()), (NoteDocument { { paragraph(Style::title(), QString()) } }));
    EXPECT_EQ(NoteDocument::fromPlainText(QStringLiteral("a\n\nb")).paragraphs.size(), 3);
    // Splitting and joining use the same "\n" rule, so the text comes back unchanged. "a\r\nb\n"
    // becomes the paragraphs "a\r\nb" and "", which join to the same text; U+2028 does not split
    // either.
    for (const QString& text : { QStringLiteral("a\n\nb"), QStringLiteral("\n"), QStringLiteral("a\r\nb\n"), QStringLiteral("é\u2028x") })
        EXPECT_EQ(NoteDocument::fromPlainText(text).plainText(), text);
    EXPECT_EQ(NoteDocument::fromPlainText(QStringLiteral("a\r\nb")).paragraphs.size(), 1);
}

TEST(NoteParagraph, PlainTextAndDividers)
{
    // U+2500, the box-drawing horizontal line that dividers are made of.
    const QString line = QString(QChar(0x2500));
    const NoteParagraph mixed
        = paragraph(Style::body(), QList<NoteRun> { run(QStringLiteral("see ")), attachmentRun(image()), run(QStringLiteral("!")) });
    // The attachment's placeholder character is replaced by its display text, while the runs
    // around it are kept as they are, spaces included.
    EXPECT_EQ(mixed.plainText(), QStringLiteral("see [image]!"));
    EXPECT_EQ(paragraph(Style::body(), QList<NoteRun> {}).plainText(), QString());

    NoteRun boldLine = run(line.repeated(3));
    boldLine.bold = true;
    boldLine.link = QStringLiteral("x");
    NoteRun attachedLine = attachmentRun(image());
    // Five line characters would make a divider, so it is the attachment alone that rules this run
    // out.
    attachedLine.text = line.repeated(5);
    struct Case {
        const char* name;
        QList<NoteRun> runs;
        bool divider;
    };
    // A divider holds nothing but line characters, at least three of them counted over all runs: 1
    // + 2 passes and 2 fails. Empty runs, bold and links make no difference, but a single trailing
    // space does.
    const Case cases[] = {
        { "one and two", { run(line), run(line.repeated(2)) }, true },
        { "two only", { run(line.repeated(2)) }, false },
        { "empty then three", { run(QString()), run(line.repeated(3)) }, true },
        { "trailing space", { run(line.repeated(3) + QLatin1Char(' ')) }, false },
        { "no runs", {}, false },
        { "attachment", { attachedLine }, false },
        { "styling does not matter", { boldLine }, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteParagraph::isDivider(c.runs), c.divider) << c.name;
    EXPECT_EQ(NoteParagraph::dividerText(), line.repeated(30));
    // The paragraph's style plays no part, so even a checklist item can be a divider.
    EXPECT_TRUE(paragraph(Style::checklist(false), NoteParagraph::dividerText()).isDivider());
}

TEST(NoteDocument, GoldenJsonWithChecklistTableAndAttachment)
{
    // The input is left uneven on purpose: the second row is one cell short, only one row has an
    // ID and the columns have none. The table evens this out, so the JSON below shows ["c",""],
    // ["r1",null] and [null,null].
    NoteAttachment table { NoteAttachment::Kind::table, QStringLiteral("com.apple.notes.table"), QStringLiteral("T1"), std::nullopt,
        NoteAttachment::Pending::table(),
        NoteTable({ { QStringLiteral("a"), QStringLiteral("b") }, { QStringLiteral("c") } }, NoteTable::IDList { QStringLiteral("r1") },
            std::nullopt),
        NoteAttachment::ViewSize::large, std::nullopt };
    // Starts from the bare image and fills in the file fields, leaving identifier, table and view
    // size unset so that their keys are missing from the JSON.
    NoteAttachment file = image();
    file.kind = NoteAttachment::Kind::file;
    file.typeUTI = QStringLiteral("public.data");
    file.altText = QStringLiteral("report.pdf");
    file.pending = NoteAttachment::Pending::file(QUrl(QStringLiteral("file:///tmp/report.pdf")));
    file.previewURL = QUrl(QStringLiteral("file:///tmp/p.png"));
    NoteRun emphasised = run(QStringLiteral("milk"));
    emphasised.emphasis = NoteEmphasis::purple;
    emphasised.link = QStringLiteral("x");
    NoteParagraph quote = paragraph(Style::body(), QList<NoteRun> { attachmentRun(file) }, 1);
    quote.isBlockQuote = true;
    const NoteDocument document { { paragraph(Style::checklist(true), QList<NoteRun> { emphasised }),
        paragraph(Style::body(), QList<NoteRun> { attachmentRun(table) }), quote } };

    // Optional fields without a value are left out, not written as null; the nulls inside the ID
    // lists stay because their position says which row or column they belong to. Enums appear by
    // raw value, such as purple as 1 and large as 0, and the pending file's URL sits under the key
    // "_0". Key order does not matter to the comparison.
    const auto golden = json(R"({"paragraphs":[
      {"style":{"checklist":{"checked":true}},"indent":0,"isBlockQuote":false,"runs":[
        {"text":"milk","bold":false,"italic":false,"underline":false,"strikethrough":false,"link":"x","emphasis":1,
         "hasUnsupportedStyling":false}]},
      {"style":{"body":{}},"indent":0,"isBlockQuote":false,"runs":[
        {"text":"\ufffc","bold":false,"italic":false,"underline":false,"strikethrough":false,"hasUnsupportedStyling":false,
         "attachment":{"kind":"table","typeUTI":"com.apple.notes.table","identifier":"T1","pending":{"table":{}},"viewSize":0,
           "table":{"rows":[["a","b"],["c",""]],"rowIDs":["r1",null],"columnIDs":[null,null]}}}]},
      {"style":{"body":{}},"indent":1,"isBlockQuote":true,"runs":[
        {"text":"\ufffc","bold":false,"italic":false,"underline":false,"strikethrough":false,"hasUnsupportedStyling":false,
         "attachment":{"kind":"file","typeUTI":"public.data","altText":"report.pdf","pending":{"file":{"_0":"file:///tmp/report.pdf"}},
           "previewURL":"file:///tmp/p.png"}}]}]})");
    // The dump is printed on failure, to show the JSON that was really produced.
    EXPECT_EQ(encodeJson(document), golden) << encodeJson(document).dump();
    EXPECT_EQ(decodeJson<NoteDocument>(golden), document);
    expectRoundTrip(document);
    // A table is written with tabs between cells and a newline between rows, so the padded cell
    // leaves "c\t". The file shows its alternative text, and the checklist state and the quote
    // leave no trace.
    EXPECT_EQ(document.plainText(), QStringLiteral("milk\na\tb\nc\t\nreport.pdf"));
}

TEST(NoteDocument, StyleAndRunDecoding)
{
    EXPECT_EQ(decodeJson<Style>(json(R"({"checklist":{"checked":false}})")), Style::checklist(false));
    // Unknown keys beside a known one are ignored, but two known keys or none are refused with the
    // oneKey message.
    EXPECT_EQ(decodeJson<Style>(json(R"({"body":{},"other":{}})")), Style::body());
    // The checked flag has no default, so a checklist without it is an error.
    expectDecodingFails<Style>(json(R"({"checklist":{}})"), Kind::keyNotFound);
    expectDecodingFails<Style>(json(R"({"body":{},"title":{}})"), Kind::typeMismatch, oneKey);
    expectDecodingFails<Style>(json("{}"), Kind::typeMismatch, oneKey);
    EXPECT_NE(Style::checklist(true), Style::checklist(false));
    // The checked flag carries meaning only for checklists, so a body style made with it equals a
    // plain one. The hashes must then agree as well, or equal styles could sit side by side in a
    // QSet.
    EXPECT_EQ((Style { Style::Kind::body, true }), Style::body());
    EXPECT_EQ(qHash(Style { Style::Kind::body, true }), qHash(Style::body()));

    // Every required key and no optional ones: link, emphasis and attachment are absent.
    const auto bare
        = json(R"({"text":"t","bold":false,"italic":true,"underline":false,"strikethrough":false,"hasUnsupportedStyling":false})");
    NoteRun expected = run(QStringLiteral("t"));
    expected.italic = true;
    EXPECT_EQ(decodeJson<NoteRun>(bare), expected);
    auto nullLink = bare;
    // An explicit null link reads the same as a missing one, so the run must equal the one decoded
    // from the bare form.
    nullLink["link"] = nullptr;
    EXPECT_EQ(decodeJson<NoteRun>(nullLink), expected);
    // Neither number is the raw value of an emphasis, and an unknown one is an error instead of
    // being dropped.
    for (int emphasis : { 0, 6 }) {
        auto bad = bare;
        bad["emphasis"] = emphasis;
        expectDecodingFails<NoteRun>(bad, Kind::dataCorrupted);
    }
    // The styling flags are required; a missing one is not read as false.
    auto noBold = bare;
    noBold.erase("bold");
    expectDecodingFails<NoteRun>(noBold, Kind::keyNotFound);
    EXPECT_EQ(fromRawValue<NoteEmphasis>(0), std::nullopt);
    EXPECT_EQ(fromRawValue<NoteEmphasis>(6), std::nullopt);

    // Same text cut differently is a different document.
    EXPECT_NE((NoteDocument { { paragraph(Style::body(), QStringLiteral("ab")) } }),
        (NoteDocument { { paragraph(Style::body(), QList<NoteRun> { run(QStringLiteral("a")), run(QStringLiteral("b")) }) } }));
}
