/*
 * Turns a note document into display rows and writes a row's text, with theme fonts and colours,
 * into the text document of a Qt Quick item. NoteDocumentModel derives the rows from the document
 * and emits changed(); itemValues() exposes them as maps. NoteDocumentText joins a text item, a
 * model and a row index, and refills the text when one of these, the model or the theme changes.
 * Its index counts rows, not paragraphs, since a leading title gets no row.
 */
#include "FeatureUI/NoteEditor/NoteDocumentText.h"

#include "Theming/Theme.h"

#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

namespace vantle {

namespace NoteDocumentRendering {

using Kind = NoteParagraph::Style::Kind;

Look Look::from(const ThemeTokens& tokens)
{
    Look look;
    look.headline = tokens.typography.headline;
    look.body = tokens.typography.body;
    look.bodyEmphasized = tokens.typography.bodyEmphasized;
    look.monospaced = tokens.typography.mono;
    // Code text follows the body size. pointSizeF() is -1 for a font sized in pixels, and then the
    // monospaced font keeps its own size.
    if (look.body.pointSizeF() > 0)
        look.monospaced.setPointSizeF(look.body.pointSizeF());
    look.textPrimary = tokens.colors.textPrimary.toQColor();
    look.textTertiary = tokens.colors.textTertiary.toQColor();
    look.accent = tokens.colors.accent.toQColor();
    look.runs = NoteRunRendering::Look::from(tokens);
    return look;
}

// Only a title in first position is dropped; a later one stays as a row. Numbering restarts after
// any paragraph that is not numbered: numbered, numbered, body, numbered yields 1, 2, no number,
// 1.
QList<Item> items(const NoteDocument& document)
{
    QList<Item> result;
    int counter = 0;
    for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
        const NoteParagraph& paragraph = document.paragraphs.at(i);
        if (i == 0 && paragraph.style.kind == Kind::title)
            continue;
        if (paragraph.style.kind == Kind::numbered) {
            result.append({ paragraph, ++counter });
        } else {
            counter = 0;
            result.append({ paragraph, std::nullopt });
        }
    }
    return result;
}

// The table must be the paragraph's sole run. One that shares its paragraph with other runs gives
// no value here and appears as a chip in itemValues().
std::optional<NoteTable> table(const NoteParagraph& paragraph)
{
    if (paragraph.runs.size() != 1)
        return std::nullopt;
    const auto& attachment = paragraph.runs.first().attachment;
    if (!attachment || attachment->kind != NoteAttachment::Kind::table)
        return std::nullopt;
    return attachment->table;
}

bool hasInlineHashtags(const NoteDocument& document)
{
    for (const NoteParagraph& paragraph : document.paragraphs)
        for (const NoteRun& run : paragraph.runs)
            if (run.attachment && run.attachment->kind == NoteAttachment::Kind::hashtag)
                return true;
    return false;
}

// The separate row is for notes whose hashtags do not already occur in the text, so they are not
// listed twice.
bool showsHashtagRow(const NoteDocument& document, const QStringList& hashtags)
{
    return !hasInlineHashtags(document) && !hashtags.isEmpty();
}

QFont font(NoteParagraph::Style style, const Look& look)
{
    switch (style.kind) {
    case Kind::title:
    case Kind::heading:
        return look.headline;
    case Kind::subheading:
        return look.bodyEmphasized;
    case Kind::monospaced:
        return look.monospaced;
    default:
        return look.body;
    }
}

// Accepts web and mail schemes in any letter case. For other schemes or an address that fails
// strict parsing, the run has no link and write() inserts it as ordinary text.
std::optional<QUrl> activeLink(const NoteRun& run)
{
    if (!run.link)
        return std::nullopt;
    const QUrl url(*run.link, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return std::nullopt;
    return url;
}

// Replaces the whole content of the document with one paragraph. Clearing and inserting share one
// edit block, so Qt handles them as a single change; each path through the loop must therefore
// reach endEditBlock().
void write(QTextDocument& document, const NoteParagraph& paragraph, const Look& look)
{
    const QFont base = font(paragraph.style, look);
    document.setDefaultFont(base);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    QTextCharFormat plain;
    plain.setFont(base);
    plain.setForeground(look.textPrimary);
    cursor.setCharFormat(plain);
    for (const NoteRun& run : paragraph.runs) {
        if (run.attachment) {
            // Only a hashtag with its text shows inline; other attachments are chips.
            if (run.attachment->kind == NoteAttachment::Kind::hashtag && run.attachment->altText) {
                // Every insertion starts from a copy of the plain format, so colour or weight from
                // one run does not leak into the next.
                QTextCharFormat tag = plain;
                tag.setForeground(look.accent);
                cursor.insertText(*run.attachment->altText, tag);
            }
            continue;
        }
        QTextCharFormat format = plain;
        int intent = 0;
        if (run.bold)
            intent |= intentStronglyEmphasized;
        if (run.italic)
            intent |= intentEmphasized;
        if (run.strikethrough)
            intent |= intentStrikethrough;
        if (intent != 0) {
            // The combined flags are stored as a property next to the visible font settings, and
            // the two must agree. A bold and struck run carries both flags, bold weight and
            // strikeout, with italic set to false.
            format.setProperty(intentAttribute, intent);
            // Weight is touched only for bold, so an italic run in an emphasized subheading keeps
            // the weight of its base font.
            if (run.bold)
                format.setFontWeight(QFont::Bold);
            format.setFontItalic(run.italic);
            format.setFontStrikeOut(run.strikethrough);
        }
        if (run.underline)
            format.setFontUnderline(true);
        if (run.emphasis)
            format.setBackground(NoteRunRendering::highlightColor(*run.emphasis, look.runs));
        const std::optional<QUrl> link = activeLink(run);
        if (link) {
            format.setAnchor(true);
            format.setAnchorHref(link->toString(QUrl::FullyEncoded));
            // Set after the other styling so the accent replaces the primary text colour; a
            // highlight survives because it is the background.
            format.setForeground(look.accent);
        }
        cursor.insertText(run.text, format);
        if (link) {
            const QString address = link->toString(QUrl::FullyEncoded);
            // The target is spelled out after the text unless the text already is that address,
            // ignoring outer spaces. A run "Docs" reads as "Docs (address)", with the suffix in
            // the tertiary colour and not clickable, as it comes from the plain format.
            if (run.text.trimmed() != address) {
                QTextCharFormat suffix = plain;
                suffix.setForeground(look.textTertiary);
                cursor.insertText(QStringLiteral(" (") + address + QLatin1Char(')'), suffix);
            }
        }
    }
    cursor.endEditBlock();
}

} // namespace NoteDocumentRendering

namespace {

QString styleName(NoteParagraph::Style style)
{
    using Kind = NoteParagraph::Style::Kind;
    switch (style.kind) {
    case Kind::title:
        return QStringLiteral("title");
    case Kind::heading:
        return QStringLiteral("heading");
    case Kind::subheading:
        return QStringLiteral("subheading");
    case Kind::body:
        return QStringLiteral("body");
    case Kind::monospaced:
        return QStringLiteral("monospaced");
    case Kind::bulleted:
        return QStringLiteral("bulleted");
    case Kind::dashed:
        return QStringLiteral("dashed");
    case Kind::numbered:
        return QStringLiteral("numbered");
    case Kind::checklist:
        return QStringLiteral("checklist");
    }
    return QStringLiteral("body");
}

} // namespace

NoteDocumentModel::NoteDocumentModel(QObject* parent)
    : QObject(parent)
{ }

// An equal document returns early, which spares the connected texts a refill. Rows are rebuilt
// before the signal because refill() reads them in response.
void NoteDocumentModel::setDocument(const NoteDocument& document)
{
    if (document == m_document)
        return;
    m_document = document;
    m_items = NoteDocumentRendering::items(m_document);
    emit changed();
}

void NoteDocumentModel::setDocumentValue(const QVariant& value)
{
    // A value that holds no note document clears the model instead of keeping the previous
    // content.
    setDocument(value.canConvert<NoteDocument>() ? value.value<NoteDocument>() : NoteDocument {});
}

void NoteDocumentModel::setHashtags(const QStringList& hashtags)
{
    if (hashtags == m_hashtags)
        return;
    m_hashtags = hashtags;
    emit changed();
}

bool NoteDocumentModel::showsHashtagRow() const
{
    return NoteDocumentRendering::showsHashtagRow(m_document, m_hashtags);
}

// Builds one map per row, in the same order as items(), so a position in this list can serve as
// the index of a NoteDocumentText. The "table" key exists only when "isTable" is true, and
// "number" is 0 for rows without numbering.
QVariantList NoteDocumentModel::itemValues() const
{
    using Kind = NoteParagraph::Style::Kind;
    QVariantList values;
    values.reserve(m_items.size());
    for (const NoteDocumentRendering::Item& item : m_items) {
        const NoteParagraph& paragraph = item.paragraph;
        QVariantMap map;
        const std::optional<NoteTable> table = NoteDocumentRendering::table(paragraph);
        map.insert(QStringLiteral("isTable"), table.has_value());
        if (table)
            map.insert(QStringLiteral("table"), QVariant::fromValue(*table));
        map.insert(QStringLiteral("style"), styleName(paragraph.style));
        map.insert(QStringLiteral("number"), item.number.value_or(0));
        // At most one of the two is filled: marker is literal text such as "3.", markerSymbol
        // names an icon for checklists. Both stay empty for other styles.
        QString marker;
        QString markerSymbol;
        switch (paragraph.style.kind) {
        case Kind::bulleted:
            marker = QStringLiteral("•");
            break;
        case Kind::dashed:
            marker = QStringLiteral("–");
            break;
        case Kind::numbered:
            marker = QStringLiteral("%1.").arg(item.number.value_or(1));
            break;
        case Kind::checklist:
            markerSymbol = paragraph.style.checked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
            break;
        default:
            break;
        }
        map.insert(QStringLiteral("marker"), marker);
        map.insert(QStringLiteral("markerSymbol"), markerSymbol);
        map.insert(QStringLiteral("checked"), paragraph.style.isChecklist() && paragraph.style.checked);
        map.insert(QStringLiteral("indent"), int(paragraph.indent));
        map.insert(QStringLiteral("isBlockQuote"), paragraph.isBlockQuote);
        map.insert(QStringLiteral("topInset"), paragraph.style.kind == Kind::heading || paragraph.style.kind == Kind::subheading);
        QVariantList chips;
        if (!table) {
            for (const NoteRun& run : paragraph.runs) {
                // Hashtags get no chip because write() handles them as inline text.
                if (!run.attachment || run.attachment->kind == NoteAttachment::Kind::hashtag)
                    continue;
                chips.append(QVariantMap {
                    { QStringLiteral("label"), chipLabel(*run.attachment) },
                    { QStringLiteral("symbol"), NoteRunRendering::symbol(run.attachment->kind) },
                });
            }
        }
        map.insert(QStringLiteral("chips"), chips);
        values.append(map);
    }
    return values;
}

NoteDocumentText::NoteDocumentText(QObject* parent)
    : QObject(parent)
{
    // Fonts and colours are fixed into the text when it is written, so a theme change means
    // writing it again.
    connect(Theme::instance(), &Theme::tokensChanged, this, &NoteDocumentText::refill);
}

void NoteDocumentText::setTextEdit(QQuickItem* item)
{
    if (item == m_textEdit)
        return;
    m_textEdit = item;
    emit inputsChanged();
    refill();
}

void NoteDocumentText::setModel(NoteDocumentModel* model)
{
    if (model == m_model)
        return;
    // Drops the link to the previous model first; otherwise its changes would go on triggering
    // refills here.
    disconnect(m_modelConnection);
    m_model = model;
    if (m_model)
        m_modelConnection = connect(m_model, &NoteDocumentModel::changed, this, &NoteDocumentText::refill);
    emit inputsChanged();
    refill();
}

void NoteDocumentText::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit inputsChanged();
    refill();
}

// The three inputs can be set in any order, since each setter calls this and it returns until all
// are usable. The upper bound also covers a model whose rows have shrunk below the index; the text
// then stays as it was.
void NoteDocumentText::refill()
{
    if (!m_textEdit || !m_model || m_index < 0 || m_index >= m_model->items().size())
        return;
    // An item without such a property yields a null pointer, which the check below turns into a
    // quiet return.
    auto* quick = m_textEdit->property("textDocument").value<QQuickTextDocument*>();
    QTextDocument* document = quick ? quick->textDocument() : nullptr;
    if (!document)
        return;
    // Filling is not a user edit, so it should leave no undo steps; turning undo off also clears
    // any stored ones.
    document->setUndoRedoEnabled(false);
    NoteDocumentRendering::write(
        *document, m_model->items().at(m_index).paragraph, NoteDocumentRendering::Look::from(Theme::instance()->tokens()));
}

} // namespace vantle

#include "moc_NoteDocumentText.cpp"
