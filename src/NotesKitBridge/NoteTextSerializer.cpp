/*
 * Flattens a document into one UTF-16 string and a list of attribute runs over it. Each text run
 * or attachment starts from its paragraph's attributes and adds its own, and line feeds between
 * paragraphs get a run too. The runs therefore follow one another without gaps and cover the whole
 * string. Attachments occupy one placeholder character, with their details in the attributes.
 */
#include "NotesKitBridge/NoteTextSerializer.h"

#include "NotesKitBridge/NoteBodyEncoder.h"

namespace vantle {

namespace {

constexpr char16_t objectReplacementCode = 0xFFFC;
constexpr char16_t lineFeed = 0x000A;

void appendRun(SerializedNote& note, qsizetype start, NeutralAttributes attributes)
{
    // The end is the current text length, so the characters must be appended before this call and
    // the start taken before them.
    note.runs.append({ start, note.utf16.size(), std::move(attributes) });
}

} // namespace

SerializedNote NoteTextSerializer::serialize(const NoteDocument& document, bool trailingNewline)
{
    SerializedNote note;
    const auto last = document.paragraphs.size() - 1;
    for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
        const auto& paragraph = document.paragraphs[i];
        const auto paragraphAttributes = neutralAttributes(paragraph);
        for (const auto& run : paragraph.runs) {
            auto attributes = paragraphAttributes;
            attributes.bold = run.bold;
            attributes.italic = run.italic;
            attributes.underline = run.underline;
            attributes.strikethrough = run.strikethrough;
            if (run.emphasis)
                attributes.emphasis = static_cast<qint64>(*run.emphasis);
            attributes.link = run.link;
            const auto start = note.utf16.size();
            if (run.attachment) {
                note.utf16.append(objectReplacementCode);
                appendRun(note, start, attachmentAttributes(*run.attachment, std::move(attributes)));
            } else if (!run.text.isEmpty()) {
                for (const QChar unit : run.text)
                    note.utf16.append(unit.unicode());
                appendRun(note, start, std::move(attributes));
            }
        }
        // The line feed carries the paragraph's attributes without bold, link or other run
        // formatting. Paragraphs "ab" and "c" give runs 0 to 2, 2 to 3 and 3 to 4; a trailing
        // newline adds 4 to 5. An empty document stays empty either way.
        if (i != last || trailingNewline) {
            const auto start = note.utf16.size();
            note.utf16.append(lineFeed);
            appendRun(note, start, paragraphAttributes);
        }
    }
    return note;
}

QString NoteTextSerializer::tsv(const QList<QStringList>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const auto& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        // Taken by value, so the replacements leave the caller's rows alone.
        for (auto cell : row) {
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells.append(cell);
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

NeutralAttributes NoteTextSerializer::neutralAttributes(const NoteParagraph& paragraph)
{
    NeutralAttributes attributes;
    attributes.paragraphStyle = NoteBodyEncoder::styleNumber(paragraph.style);
    attributes.indent = paragraph.indent;
    attributes.blockQuote = paragraph.isBlockQuote;
    // Set for checklists alone, so an unticked item stays distinct from a paragraph that is no
    // checklist.
    if (paragraph.style.isChecklist())
        attributes.checklistDone = paragraph.style.checked;
    return attributes;
}

NeutralAttributes NoteTextSerializer::attachmentAttributes(const NoteAttachment& attachment, NeutralAttributes merged)
{
    // An attachment that is not pending is named by identifier and type. A pending one carries
    // what is needed to create it: table text, with one empty cell standing in for a missing
    // table, or else a file URL.
    if (!attachment.pending) {
        merged.attachmentIdentifier = attachment.identifier;
        merged.attachmentUTI = attachment.typeUTI;
        if (attachment.kind == NoteAttachment::Kind::table)
            merged.table = attachment.table;
    } else if (std::holds_alternative<NoteAttachment::Pending::Table>(attachment.pending->value)) {
        merged.newTableText = attachment.table ? tsv(attachment.table->rows()) : tsv({ QStringList { QString() } });
    } else {
        merged.newFileURL = std::get<NoteAttachment::Pending::File>(attachment.pending->value).url;
    }
    if (attachment.viewSize)
        merged.attachmentViewSize = static_cast<qint64>(*attachment.viewSize);
    return merged;
}

} // namespace vantle
