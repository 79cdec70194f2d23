/*
 * Turns an HTML fragment into paragraphs in one forward pass over XML tokens. The token loop keeps
 * stacks for the open element names, the inline formatting in force at each depth and the
 * enclosing lists. It passes text and block boundaries to a builder, which holds at most one
 * unfinished paragraph and moves it into the document when its block closes or another one begins.
 * Formatting thus follows nesting, while paragraph breaks follow block elements. A parse error
 * discards the whole result.
 */
#include "NotesKitBridge/NoteHTMLReader.h"

#include <QXmlStreamReader>

#include <optional>

namespace vantle {

namespace {

using Style = NoteParagraph::Style;

struct Inline {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<QString> link;
};

class Builder
{
public:
    // A block that already has runs is finished first; an empty one is kept and restyled, so
    // nested wrappers yield one paragraph. For a div around an h1, the div opens a body paragraph
    // and the h1 turns that same paragraph into a title.
    void openBlock(Style style)
    {
        if (m_current && !m_current->runs.isEmpty())
            flush();
        if (!m_current)
            m_current = NoteParagraph {};
        m_current->style = style;
    }

    // A list or a line break inside an open but empty block: the block only
    // wrapped what follows.
    void dropEmpty()
    {
        if (m_current && m_current->runs.isEmpty())
            m_current.reset();
    }

    // Appends the open paragraph even without runs, so an empty div becomes a blank paragraph.
    // With nothing open it does nothing, which lets an outer div close after its inner h1 was
    // already flushed.
    void flush()
    {
        if (m_current)
            m_document.paragraphs.append(std::move(*m_current));
        m_current.reset();
    }

    void text(const QString& text, const Inline& style)
    {
        if (text.isEmpty())
            return;
        if (!m_current) {
            if (text.trimmed().isEmpty())
                return; // layout whitespace between blocks
            m_current = NoteParagraph {};
        }
        NoteRun run = NoteRun::plain(text);
        run.bold = style.bold;
        run.italic = style.italic;
        run.underline = style.underline;
        run.strikethrough = style.strikethrough;
        run.link = style.link;
        auto& runs = m_current->runs;
        if (!runs.isEmpty()) {
            NoteRun& last = runs.last();
            // The probe is the previous run carrying the new text, so it equals the new run
            // exactly when everything but the text agrees. The text then extends that run instead
            // of splitting equal formatting in two.
            NoteRun probe = last;
            probe.text = run.text;
            if (probe == run) {
                last.text += text;
                return;
            }
        }
        runs.append(std::move(run));
    }

    [[nodiscard]] bool hasEmptyOpenBlock() const { return m_current && m_current->runs.isEmpty(); }
    [[nodiscard]] std::optional<Style> currentStyle() const { return m_current ? std::optional(m_current->style) : std::nullopt; }

    NoteDocument take()
    {
        flush();
        return std::move(m_document);
    }

private:
    NoteDocument m_document;
    std::optional<NoteParagraph> m_current;
};

std::optional<Style> headingStyle(QStringView name)
{
    if (name == u"h1")
        return Style::title();
    if (name == u"h2")
        return Style::heading();
    if (name == u"h3")
        return Style::subheading();
    return std::nullopt;
}

bool isBlock(QStringView name)
{
    return name == u"div" || name == u"p" || name == u"li" || headingStyle(name).has_value();
}

} // namespace

NoteDocument NoteHTMLReader::read(const QString& html)
{
    // XML allows a single root element, so the wrapper lets the fragment hold several sibling
    // blocks or bare text.
    QXmlStreamReader xml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
    Builder builder;
    // Begins with a plain entry and gains one per start tag, so last() is valid at any token;
    // dropping one per end tag restores the outer formatting.
    QList<Inline> inlines { Inline {} };
    QList<Style> lists;
    QList<QString> open;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString().toLower();
            open.append(name);
            Inline style = inlines.last();
            if (name == u"b" || name == u"strong")
                style.bold = true;
            else if (name == u"i" || name == u"em")
                style.italic = true;
            else if (name == u"u")
                style.underline = true;
            else if (name == u"strike" || name == u"s")
                style.strikethrough = true;
            else if (name == u"a")
                style.link = xml.attributes().value(QStringLiteral("href")).toString();
            inlines.append(style);

            if (name == u"ul" || name == u"ol") {
                builder.dropEmpty();
                builder.flush();
                lists.append(name == u"ul" ? Style::bulleted() : Style::numbered());
            } else if (name == u"li") {
                builder.openBlock(lists.isEmpty() ? Style::bulleted() : lists.last());
            } else if (const auto heading = headingStyle(name)) {
                builder.openBlock(*heading);
            } else if (name == u"div" || name == u"p") {
                builder.openBlock(Style::body());
            } else if (name == u"tt" && builder.hasEmptyOpenBlock()) {
                // A tt sets the paragraph style only at the start of a block. After some text the
                // paragraph keeps its style and the tt content is read as ordinary text.
                builder.openBlock(Style::monospaced());
            } else if (name == u"br") {
                const Style current = builder.currentStyle().value_or(Style::body());
                builder.flush();
                builder.openBlock(current);
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QString name = open.isEmpty() ? QString() : open.takeLast();
            inlines.removeLast();
            if (name == u"ul" || name == u"ol") {
                if (!lists.isEmpty())
                    lists.removeLast();
            } else if (isBlock(name)) {
                builder.flush();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            builder.text(xml.text().toString(), inlines.last());
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        throw Failure(QStringLiteral("The note's HTML could not be read: %1").arg(xml.errorString()));
    return builder.take();
}

} // namespace vantle
