/*
 * Builds a document from plain text, gives its text back, finds what makes it complex, and writes
 * a simple one as HTML. notesHTML() first asks complexity() for a verdict and throws unless the
 * document is simple; only then does it walk the paragraphs, grouping neighbouring list items and
 * rendering the others one by one. Lists and blocks both go through renderRuns() to renderRun(),
 * where the text is escaped. The render helpers do not look at attachments, block quotes or
 * highlights, so they must run after that verdict.
 */
#include "CoreModels/NoteDocument.h"

#include "CoreModels/Hashing.h"
#include "CoreModels/NoteHTMLError.h"
#include "CoreModels/TextRules.h"

namespace vantle {

namespace {

using Kind = NoteParagraph::Style::Kind;

// The HTML goes to another application: every tag and escape is exact.
QString escapeHTML(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Each character of the source is looked at once, so the ampersand of an inserted escape
        // is not escaped again: "a<b" becomes "a&lt;b". Quotes stay as they are, because this text
        // stands between tags and not inside an attribute.
        switch (c.unicode()) {
        case u'&':
            result += QLatin1String("&amp;");
            break;
        case u'<':
            result += QLatin1String("&lt;");
            break;
        case u'>':
            result += QLatin1String("&gt;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

// Escapes both kinds of quote as well, because the result goes inside a quoted href, where a bare
// double quote would end the value early.
QString escapeHTMLAttribute(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            result += QLatin1String("&amp;");
            break;
        case u'<':
            result += QLatin1String("&lt;");
            break;
        case u'>':
            result += QLatin1String("&gt;");
            break;
        case u'"':
            result += QLatin1String("&quot;");
            break;
        case u'\'':
            result += QLatin1String("&#39;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

// Encloses everything built so far, so each further call adds an outer layer.
void wrap(QString& html, bool when, QLatin1String open, QLatin1String close)
{
    if (when)
        html = open + html + close;
}

QString renderRun(const NoteRun& run)
{
    // The text is escaped before any tag is added; doing it later would escape the tags too. The
    // order of the calls fixes the nesting: a bold and italic "x" gives "<i><b>x</b></i>", and a
    // link goes around it all.
    QString html = escapeHTML(run.text);
    wrap(html, run.bold, QLatin1String("<b>"), QLatin1String("</b>"));
    wrap(html, run.italic, QLatin1String("<i>"), QLatin1String("</i>"));
    wrap(html, run.underline, QLatin1String("<u>"), QLatin1String("</u>"));
    wrap(html, run.strikethrough, QLatin1String("<strike>"), QLatin1String("</strike>"));
    if (run.link)
        html = QLatin1String("<a href=\"") + escapeHTMLAttribute(*run.link) + QLatin1String("\">") + html + QLatin1String("</a>");
    return html;
}

QString renderRuns(const QList<NoteRun>& runs)
{
    QString html;
    for (const auto& run : runs)
        html += renderRun(run);
    return html;
}

// Reads only the runs of the items. The caller has already made sure that they share one list
// style and has chosen the tag for it.
QString renderList(const QList<NoteParagraph>& items, QLatin1String tag)
{
    QString html = QLatin1Char('<') + tag + QLatin1Char('>');
    for (const auto& item : items)
        html += QLatin1String("<li>") + renderRuns(item.runs) + QLatin1String("</li>");
    html += QLatin1String("</") + tag + QLatin1Char('>');
    return html;
}

QString renderBlock(const NoteParagraph& paragraph)
{
    const QString runs = renderRuns(paragraph.runs);
    switch (paragraph.style.kind) {
    case Kind::title:
        return QLatin1String("<div><h1>") + runs + QLatin1String("</h1></div>");
    case Kind::heading:
        return QLatin1String("<div><h2>") + runs + QLatin1String("</h2></div>");
    case Kind::subheading:
        return QLatin1String("<div><h3>") + runs + QLatin1String("</h3></div>");
    case Kind::monospaced:
        return QLatin1String("<div><tt>") + runs + QLatin1String("</tt></div>");
    // Of these, only body is expected here: notesHTML() sends bulleted and numbered paragraphs to
    // renderList(), and complexity() has ruled out dashed lists and checklists. With no default
    // case, the compiler can warn when a new kind is not handled.
    case Kind::body:
    case Kind::bulleted:
    case Kind::dashed:
    case Kind::numbered:
    case Kind::checklist:
        break;
    }
    return QLatin1String("<div>") + runs + QLatin1String("</div>");
}

// Makes a paragraph with no indentation, outside any block quote, holding the whole text in one
// run.
NoteParagraph plainParagraph(Kind kind, const QString& text)
{
    return NoteParagraph { NoteParagraph::Style { kind }, 0, false, { NoteRun::plain(text) } };
}

} // namespace

NoteDocument NoteDocument::fromPlainText(const QString& text)
{
    NoteDocument document;
    const QStringList lines = TextRules::splitLines(text);
    document.paragraphs.reserve(lines.size());
    // The document is still empty only at the first line, which makes that line the title: "A", an
    // empty line and "B" give a title "A", an empty body paragraph and a body "B".
    for (const QString& line : lines)
        document.paragraphs.append(plainParagraph(document.paragraphs.isEmpty() ? Kind::title : Kind::body, line));
    return document;
}

QString NoteDocument::plainText() const
{
    // A table attachment brings line feeds of its own, so the result can have more lines than the
    // document has paragraphs.
    QStringList texts;
    texts.reserve(paragraphs.size());
    for (const auto& paragraph : paragraphs)
        texts.append(paragraph.plainText());
    return texts.join(QLatin1Char('\n'));
}

NoteComplexity NoteDocument::complexity() const
{
    using Reason = NoteComplexity::Reason;
    // The scan does not stop at the first reason, so that an error can name them all. Two
    // checklist items, one with a highlighted run, give two reasons: checklist and
    // unsupportedStyling.
    QSet<Reason> reasons;
    for (const auto& paragraph : paragraphs) {
        if (paragraph.style.kind == Kind::checklist)
            reasons.insert(Reason::checklist);
        else if (paragraph.style.kind == Kind::dashed)
            reasons.insert(Reason::dashedList);
        // Tested apart from the style, since a checklist or dashed item can also be in a block
        // quote and then gives both reasons.
        if (paragraph.isBlockQuote)
            reasons.insert(Reason::blockQuote);
        for (const auto& run : paragraph.runs) {
            if (run.attachment)
                reasons.insert(Reason::attachment);
            if (run.hasUnsupportedStyling || run.emphasis)
                reasons.insert(Reason::unsupportedStyling);
        }
    }
    // If nothing was found the set is empty, which is just what isSimple() tests for.
    return NoteComplexity::complex(std::move(reasons));
}

QString NoteDocument::notesHTML() const
{
    const NoteComplexity verdict = complexity();
    if (!verdict.isSimple())
        throw NoteHTMLError(verdict.reasons);

    QString html;
    // The loop header does not advance `i`; each branch must do it, by a whole list or by one
    // paragraph, or the loop would not end.
    for (qsizetype i = 0; i < paragraphs.size();) {
        const Kind kind = paragraphs[i].style.kind;
        if (kind == Kind::bulleted || kind == Kind::numbered) {
            // A list is every directly following paragraph of the same style;
            // indentation neither splits nor nests it.
            qsizetype end = i + 1;
            // For bulleted, bulleted, numbered, body, the first pass stops with `end` at 2 and
            // writes a "ul" of two items; the next starts at 2 and writes an "ol" of one.
            while (end < paragraphs.size() && paragraphs[end].style.kind == kind)
                ++end;
            html += QLatin1String("<div>") + renderList(paragraphs.mid(i, end - i), QLatin1String(kind == Kind::bulleted ? "ul" : "ol"))
                + QLatin1String("</div>");
            i = end;
        } else {
            html += renderBlock(paragraphs[i]);
            ++i;
        }
    }
    return html;
}

size_t qHash(const NoteDocument& value, size_t seed)
{
    return hashFields(seed, value.paragraphs);
}

nlohmann::json toJson(const NoteDocument& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("paragraphs", value.paragraphs).take();
}

void fromJson(const nlohmann::json& json, NoteDocument& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The key must be there, but its list may be empty.
    value = NoteDocument { reader.required<QList<NoteParagraph>>("paragraphs") };
}

} // namespace vantle
