/*
 * Turns a decoded note message into paragraphs of styled runs. The message holds one text and a
 * list of attribute runs that give only lengths, so decode first converts those to offsets,
 * shortens them if they cover more than the limit, and then splits the text at line feeds and
 * attachment marks. Offsets count UTF-16 units throughout. Attachment details beyond the run's own
 * come from the caller's lookup, and the attachment's type identifier decides its kind.
 */
#include "NotesStoreReader/NoteBodyDecoder.h"

#include "NotesStoreReader/NoteStoreSchema.h"
#include "NotesStoreReader/UniformTypes.h"

#include "NoteStoreProto.pb.h"

#include <algorithm>

namespace vantle {

namespace {

constexpr char16_t lineFeed = u'\n';
constexpr char16_t objectReplacement = u'\uFFFC';

// Half-open range of text offsets. `run` points into the note message, which must therefore
// outlive the list.
struct RangedRun {
    qsizetype start;
    qsizetype end;
    const AttributeRun* run;
};

// UTF-16 units as a string, an unpaired surrogate replaced by U+FFFD.
QString repaired(const QChar* units, qsizetype count)
{
    QString text(units, count);
    const auto isSurrogate = [](QChar c) { return c.isSurrogate(); };
    if (std::none_of(text.cbegin(), text.cend(), isSurrogate))
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Steps over the second half of a valid pair, which would otherwise be taken for an
            // unpaired surrogate. Replacement is one unit for one, so the length stays the same.
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

// Lays the runs end to end from offset 0 and clamps them to the text: lengths 5 and 4 over 7 units
// give [0, 5) and [5, 7). A missing or non-positive length yields an empty range, as does a run
// that starts at the end of the text.
QList<RangedRun> rangedRuns(const Note& note, qsizetype unitCount)
{
    QList<RangedRun> ranged;
    ranged.reserve(note.attribute_run_size());
    qsizetype start = 0;
    for (const AttributeRun& run : note.attribute_run()) {
        const qsizetype length = run.has_length() && run.length() > 0 ? run.length() : 0;
        const qsizetype end = std::min(start + length, unitCount);
        ranged.append({ start, end, &run });
        start = end;
    }
    return ranged;
}

// Cuts after the last line feed below the limit (at the limit when there is none).
void truncate(QList<RangedRun>& runs, const QString& text)
{
    // With a limit of 10 and line feeds at 3 and 7, the cut is 8, so runs [0, 6) and [6, 12)
    // become [0, 6) and [6, 8). Cutting after a line feed keeps the last paragraph whole.
    const qsizetype a = std::min(NoteBodyDecoder::limit, text.size());
    qsizetype cut = a;
    for (qsizetype i = a - 1; i >= 0; --i) {
        if (text.at(i) == lineFeed) {
            cut = i + 1;
            break;
        }
    }
    qsizetype kept = 0;
    // Relies on the runs being in text order: the first one that starts at or after the cut ends
    // the loop, and it and its successors are dropped.
    while (kept < runs.size() && runs[kept].start < cut) {
        runs[kept].end = std::min(runs[kept].end, cut);
        ++kept;
    }
    runs.resize(kept);
}

// A checklist entry wins over any style number, and one without a done value counts as not done.
// Numbers not listed here become body text, so an unfamiliar style still shows its words.
NoteParagraph::Style paragraphStyle(const ParagraphStyle& style)
{
    if (style.has_checklist())
        return NoteParagraph::Style::checklist(style.checklist().has_done() && style.checklist().done() != 0);
    if (!style.has_style_type())
        return NoteParagraph::Style::body();
    switch (style.style_type()) {
    case 0:
        return NoteParagraph::Style::title();
    case 1:
        return NoteParagraph::Style::heading();
    case 2:
        return NoteParagraph::Style::subheading();
    case 4:
        return NoteParagraph::Style::monospaced();
    case 100:
        return NoteParagraph::Style::bulleted();
    case 101:
        return NoteParagraph::Style::dashed();
    case 102:
        return NoteParagraph::Style::numbered();
    default:
        return NoteParagraph::Style::body();
    }
}

// Maps the stored attributes to a run. Weight 1 is bold, 2 italic and 3 both. Emphasis is cast
// only for 1 to 5, so other numbers leave the default in place.
NoteRun makeRun(QString text, const AttributeRun& run, std::optional<NoteAttachment> attachment)
{
    NoteRun out;
    out.text = std::move(text);
    const int weight = run.font_weight();
    out.bold = run.has_font_weight() && (weight == 1 || weight == 3);
    out.italic = run.has_font_weight() && (weight == 2 || weight == 3);
    out.underline = run.has_underlined() && run.underlined() != 0;
    out.strikethrough = run.has_strikethrough() && run.strikethrough() != 0;
    if (run.has_link() && !run.link().empty())
        out.link = QString::fromStdString(run.link());
    if (run.has_emphasis_style() && run.emphasis_style() >= 1 && run.emphasis_style() <= 5)
        out.emphasis = static_cast<NoteEmphasis>(run.emphasis_style());
    out.attachment = std::move(attachment);
    // Colour and a non-zero superscript are not carried over; this flag is the trace they leave.
    out.hasUnsupportedStyling = run.has_color() || (run.has_superscript() && run.superscript() != 0);
    return out;
}

// Appends a run with empty text that carries the attachment. The lookup is asked only when the run
// names an identifier and a lookup was supplied; without metadata the attachment keeps its
// defaults for the remaining details.
void appendAttachmentRun(const AttributeRun& run, QList<NoteRun>& into, const NoteBodyDecoder::AttachmentLookup& lookup)
{
    const AttachmentInfo& info = run.attachment_info();
    std::optional<QString> identifier;
    if (run.has_attachment_info() && info.has_attachment_identifier() && !info.attachment_identifier().empty())
        identifier = QString::fromStdString(info.attachment_identifier());

    std::optional<NoteBodyDecoder::AttachmentMetadata> meta;
    if (identifier && lookup)
        meta = lookup(*identifier);

    NoteAttachment attachment;
    // The type written in the note comes first, and the metadata's type only fills the gap. It
    // must be settled before the kind is derived from it.
    if (run.has_attachment_info() && info.has_type_uti() && !info.type_uti().empty())
        attachment.typeUTI = QString::fromStdString(info.type_uti());
    else if (meta && meta->typeUTI)
        attachment.typeUTI = *meta->typeUTI;
    attachment.kind = NoteBodyDecoder::attachmentKind(attachment.typeUTI);
    attachment.identifier = identifier;
    if (meta) {
        attachment.altText = meta->altText;
        attachment.viewSize = meta->viewSize;
        attachment.previewURL = meta->previewURL;
        if (attachment.kind == NoteAttachment::Kind::table)
            attachment.table = meta->table;
    }
    into.append(makeRun(QString(), run, std::move(attachment)));
}

struct ParagraphAttributes {
    NoteParagraph::Style style;
    qint64 indent = 0;
    bool isBlockQuote = false;
};

ParagraphAttributes attributesOf(const AttributeRun& run)
{
    const ParagraphStyle& style = run.paragraph_style();
    ParagraphAttributes attributes;
    attributes.style = paragraphStyle(style);
    if (run.has_paragraph_style() && style.has_indent_amount())
        attributes.indent = style.indent_amount();
    attributes.isBlockQuote = run.has_paragraph_style() && style.has_block_quote() && style.block_quote() != 0;
    return attributes;
}

// Walks the runs while `current` collects the pieces of the open paragraph, which may span several
// runs. The text "ab", U+FFFC, "c", line feed in one run yields a text run, an attachment run and
// a text run in one paragraph.
QList<NoteParagraph> splitIntoParagraphs(const QList<RangedRun>& runs, const QString& text, const NoteBodyDecoder::AttachmentLookup& lookup)
{
    QList<NoteParagraph> paragraphs;
    QList<NoteRun> current;
    ParagraphAttributes attributes;
    // A line feed with nothing collected still adds a paragraph, so blank lines survive. `current`
    // is reset explicitly because it has just been moved from.
    const auto finish = [&] {
        paragraphs.append(NoteParagraph { attributes.style, attributes.indent, attributes.isBlockQuote, std::move(current) });
        current = {};
    };
    for (const RangedRun& ranged : runs) {
        const AttributeRun& run = *ranged.run;
        // Overwritten for each run, so a paragraph takes its style, indent and quote mark from the
        // run that holds its line feed, not from the one it began in.
        attributes = attributesOf(run);
        const QChar* units = text.constData() + ranged.start;
        const qsizetype count = ranged.end - ranged.start;
        qsizetype segment = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const char16_t unit = units[i].unicode();
            if (unit != objectReplacement && unit != lineFeed)
                continue;
            // Skips empty text pieces between adjacent marks. Repair works on the piece, since a
            // run boundary can separate the halves of a surrogate pair.
            if (segment < i)
                current.append(makeRun(repaired(units + segment, i - segment), run, std::nullopt));
            if (unit == objectReplacement)
                appendAttachmentRun(run, current, lookup);
            else
                finish();
            segment = i + 1;
        }
        if (segment < count)
            current.append(makeRun(repaired(units + segment, count - segment), run, std::nullopt));
    }
    // Closes a last paragraph that has no line feed. Text that does end in one leaves `current`
    // empty and gets no extra blank paragraph.
    if (!current.isEmpty())
        finish();
    return paragraphs;
}

} // namespace

NoteBodyDecoder::Decoded NoteBodyDecoder::decode(const NoteStoreProto& body, const AttachmentLookup& attachmentMetadata)
{
    // Absent messages read as empty ones: no document or note means no text and no runs.
    const Note& note = body.document().note();
    // The stored UTF-8 becomes UTF-16 here, the unit in which the run lengths are counted.
    const QString text = QString::fromStdString(note.note_text());
    QList<RangedRun> runs = rangedRuns(note, text.size());

    Decoded decoded;
    // Only text covered by runs is decoded, so the limit is compared with the end of the last run
    // and not with the text's length.
    const qsizetype coveredEnd = runs.isEmpty() ? 0 : runs.last().end;
    if (coveredEnd > limit) {
        truncate(runs, text);
        decoded.truncated = true;
    }
    decoded.document.paragraphs = splitIntoParagraphs(runs, text, attachmentMetadata);
    return decoded;
}

// Tests from exact to general: fixed identifiers, then drawing prefixes, then the type system. The
// prefixes come before the isKnown test, so a drawing type need not be known there.
NoteAttachment::Kind NoteBodyDecoder::attachmentKind(const QString& typeUTI)
{
    using Kind = NoteAttachment::Kind;
    using Category = UniformTypes::Category;
    static const QHash<QString, Kind> fixed {
        { NoteStoreSchema::tableTypeUTI, Kind::table },
        { NoteStoreSchema::galleryTypeUTI, Kind::scan },
        { NoteStoreSchema::hashtagTypeUTI, Kind::hashtag },
        { NoteStoreSchema::mentionTypeUTI, Kind::mention },
        { NoteStoreSchema::calculationTypeUTI, Kind::calculation },
        { QStringLiteral("public.url"), Kind::urlCard },
    };
    if (const auto found = fixed.constFind(typeUTI); found != fixed.cend())
        return *found;
    if (typeUTI.startsWith(QLatin1String("com.apple.drawing")) || typeUTI.startsWith(QLatin1String("com.apple.paper")))
        return Kind::drawing;
    if (typeUTI.isEmpty() || !UniformTypes::isKnown(typeUTI))
        return Kind::unknown;
    // The first match wins, so order matters: an image type usually conforms to general data too
    // and would be listed as a plain file if data came first.
    const std::pair<Category, Kind> conformance[] = {
        { Category::pdf, Kind::pdf },
        { Category::image, Kind::image },
        { Category::audio, Kind::audio },
        { Category::movie, Kind::video },
        { Category::data, Kind::file },
        { Category::package, Kind::file },
    };
    for (const auto& [category, kind] : conformance) {
        if (UniformTypes::conforms(typeUTI, category))
            return kind;
    }
    return Kind::unknown;
}

} // namespace vantle
