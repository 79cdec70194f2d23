/*
 * Turns a document into a protobuf note body and compresses it for storage. The encoder first
 * flattens the document to text, then compares that text with the previous body's to learn which
 * offsets still have a stored run behind them. It then walks paragraphs and runs with one running
 * offset, copying a stored run where there is one and overwriting the fields the document does
 * express. Text and run lengths must count the same UTF-16 units, since each run's position is
 * just the sum of the lengths before it.
 */
#include "NotesKitBridge/NoteBodyEncoder.h"

#include "NoteStoreProto.pb.h"

#include <QSet>
#include <QUuid>

#include <zlib.h>

#include <stdexcept>

namespace vantle {

namespace {

constexpr char16_t objectReplacement = u'\uFFFC';

// A half-open range of the old text in UTF-16 units. The pointer borrows from the previous body,
// which must outlive the Correspondence.
struct OldRun {
    qsizetype start;
    qsizetype end;
    const AttributeRun* run;
};

// Maps offsets of the new text onto the old one where the text is unchanged:
// the common prefix and the common suffix.
class Correspondence
{
public:
    Correspondence(const NoteStoreProto* previous, const QString& newText)
        : m_newSize(newText.size())
    {
        if (!previous)
            return;
        const Note& note = previous->document().note();
        const QString oldText = QString::fromStdString(note.note_text());
        m_oldSize = oldText.size();
        qsizetype start = 0;
        for (const AttributeRun& run : note.attribute_run()) {
            // A negative length counts as zero and a run reaching past the text is cut at its end,
            // so stored lengths that disagree with the text never give an offset outside it.
            const qsizetype end = std::min(start + std::max(run.length(), 0), m_oldSize);
            m_runs.append({ start, end, &run });
            start = end;
        }
        const qsizetype limit = std::min(m_oldSize, m_newSize);
        while (m_prefix < limit && oldText[m_prefix] == newText[m_prefix])
            ++m_prefix;
        // Capping at limit - m_prefix keeps the suffix from reusing prefix units. For old "aa" and
        // new "aaa" the prefix is 2 and the suffix 0; without the cap the suffix would also claim
        // both old units.
        while (m_suffix < limit - m_prefix && oldText[m_oldSize - 1 - m_suffix] == newText[m_newSize - 1 - m_suffix])
            ++m_suffix;
    }

    // The stored run under new offsets [start, end) when all of it is unchanged text.
    [[nodiscard]] const AttributeRun* runFor(qsizetype start, qsizetype end) const
    {
        // Stays -1 when the range touches changed text. With old "ab\ncd\n" and new "ab\nXcd\n",
        // prefix and suffix are both 3, so new offset 4 maps to 4 - 7 + 6 = 3, the old "c", while
        // offset 3, the "X", maps nowhere.
        qsizetype old = -1;
        if (end <= m_prefix)
            old = start;
        else if (start >= m_newSize - m_suffix)
            old = start - m_newSize + m_oldSize;
        if (old < 0)
            return nullptr;
        for (const OldRun& run : m_runs) {
            if (run.start <= old && old < run.end)
                return run.run;
        }
        return nullptr;
    }

private:
    qsizetype m_newSize;
    qsizetype m_oldSize = 0;
    qsizetype m_prefix = 0;
    qsizetype m_suffix = 0;
    QList<OldRun> m_runs;
};

// Starts from the stored style, so fields not set or cleared here survive. seenChecklists must be
// the same set for the whole body, as it is what keeps UUIDs distinct between paragraphs.
ParagraphStyle paragraphStyle(const NoteParagraph& paragraph, const AttributeRun* old, QSet<std::string>& seenChecklists)
{
    ParagraphStyle style;
    if (old && old->has_paragraph_style())
        style = old->paragraph_style();
    style.set_style_type(NoteBodyEncoder::styleNumber(paragraph.style));
    if (paragraph.indent != 0)
        style.set_indent_amount(static_cast<int>(paragraph.indent));
    else
        style.clear_indent_amount();
    if (paragraph.isBlockQuote)
        style.set_block_quote(1);
    else
        style.clear_block_quote();
    if (paragraph.style.isChecklist()) {
        Checklist* checklist = style.mutable_checklist();
        // Two line feeds lying in one stored run bring the same UUID, so the second gets a new
        // one. Splitting "ab\n" into "a\nb\n" leaves only the last line feed matched: "b" keeps
        // the UUID and "a" gets a fresh one.
        if (checklist->uuid().size() != 16 || seenChecklists.contains(checklist->uuid()))
            checklist->set_uuid(QUuid::createUuid().toRfc4122().toStdString());
        seenChecklists.insert(checklist->uuid());
        checklist->set_done(paragraph.style.checked ? 1 : 0);
    } else {
        style.clear_checklist();
    }
    return style;
}

// Each attribute is either set or cleared, because `out` may be a copy of a stored run whose old
// bold or link would otherwise remain. Bold and italic share one number: 1, 2, or 3 for both.
void setRunAttributes(AttributeRun& out, const NoteRun& run)
{
    const int weight = (run.bold ? 1 : 0) | (run.italic ? 2 : 0);
    if (weight != 0)
        out.set_font_weight(weight);
    else
        out.clear_font_weight();
    if (run.underline)
        out.set_underlined(1);
    else
        out.clear_underlined();
    if (run.strikethrough)
        out.set_strikethrough(1);
    else
        out.clear_strikethrough();
    if (run.link && !run.link->isEmpty())
        out.set_link(run.link->toStdString());
    else
        out.clear_link();
    if (run.emphasis)
        out.set_emphasis_style(static_cast<int>(*run.emphasis));
    else
        out.clear_emphasis_style();
    out.clear_attachment_info();
}

} // namespace

int NoteBodyEncoder::styleNumber(const NoteParagraph::Style& style)
{
    using Kind = NoteParagraph::Style::Kind;
    switch (style.kind) {
    case Kind::title:
        return 0;
    case Kind::heading:
        return 1;
    case Kind::subheading:
        return 2;
    case Kind::body:
        return 3;
    case Kind::monospaced:
        return 4;
    case Kind::bulleted:
        return 100;
    case Kind::dashed:
        return 101;
    case Kind::numbered:
        return 102;
    case Kind::checklist:
        return 103;
    }
    return 3;
}

QString NoteBodyEncoder::bodyText(const NoteDocument& document)
{
    QString text;
    for (const NoteParagraph& paragraph : document.paragraphs) {
        for (const NoteRun& run : paragraph.runs)
            text += run.attachment ? QString(QChar(objectReplacement)) : run.text;
        text += u'\n';
    }
    return text;
}

NoteStoreProto NoteBodyEncoder::encode(
    const NoteDocument& document, const NoteStoreProto* previous, const AttachmentResolver& resolveAttachment)
{
    const QString text = bodyText(document);
    const Correspondence correspondence(previous, text);
    NoteStoreProto body;
    Document* out = body.mutable_document();
    out->set_version(previous && previous->document().has_version() ? previous->document().version() : 1);
    Note* note = out->mutable_note();
    note->set_note_text(text.toStdString());

    QSet<std::string> seenChecklists;
    qsizetype offset = 0;
    for (const NoteParagraph& paragraph : document.paragraphs) {
        qsizetype paragraphLength = 0;
        for (const NoteRun& run : paragraph.runs)
            paragraphLength += run.attachment ? 1 : run.text.size();
        const qsizetype lineFeed = offset + paragraphLength;
        // The style is looked up at the line feed, before any run is written, so all runs of the
        // paragraph and its line feed carry the same one.
        const ParagraphStyle style = paragraphStyle(paragraph, correspondence.runFor(lineFeed, lineFeed + 1), seenChecklists);

        for (const NoteRun& run : paragraph.runs) {
            const qsizetype length = run.attachment ? 1 : run.text.size();
            // An empty run adds no text and so gets no attribute run. An empty paragraph still
            // gets its line feed's run below.
            if (length == 0)
                continue;
            AttributeRun* stored = note->add_attribute_run();
            // Attachment runs start afresh: their identity comes from the resolver.
            const AttributeRun* old = run.attachment ? nullptr : correspondence.runFor(offset, offset + length);
            if (old && !old->has_attachment_info())
                *stored = *old;
            setRunAttributes(*stored, run);
            // Replaces the length copied from the stored run, which may have covered more or less
            // text. The unit is UTF-16, not the UTF-8 bytes of note_text: "é" counts 1.
            stored->set_length(static_cast<int>(length));
            *stored->mutable_paragraph_style() = style;
            // Must follow setRunAttributes, which clears the attachment info.
            if (run.attachment) {
                const StoredAttachment identity = resolveAttachment(*run.attachment);
                AttachmentInfo* info = stored->mutable_attachment_info();
                info->set_attachment_identifier(identity.identifier.toStdString());
                info->set_type_uti(identity.typeUTI.toStdString());
            }
            offset += length;
        }
        AttributeRun* end = note->add_attribute_run();
        end->set_length(1);
        *end->mutable_paragraph_style() = style;
        offset += 1;
    }
    return body;
}

QByteArray NoteBodyEncoder::storedBody(const NoteStoreProto& body)
{
    std::string bytes;
    body.SerializeToString(&bytes);
    return gzip(QByteArray::fromStdString(bytes));
}

QByteArray NoteBodyEncoder::gzip(const QByteArray& bytes)
{
    z_stream stream {};
    // 16 + 15 window bits: a gzip wrapper around the DEFLATE stream.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: deflateInit2 failed");
    // deflateBound needs the initialised stream. The buffer has to take the whole output, because
    // deflate is called just once with Z_FINISH and anything but Z_STREAM_END is treated as
    // failure.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto written = static_cast<qsizetype>(stream.total_out);
    // Runs before the result is checked, so zlib's state is freed even when the function throws.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("gzip: deflate failed");
    out.resize(written);
    return out;
}

QByteArray NoteBodyEncoder::viewSizeData(NoteAttachment::ViewSize size)
{
    // Field 2 holding a message whose field 1 is the size, zig-zag coded.
    const int n = static_cast<int>(size);
    // Zig-zag maps a non-negative n to 2n, so size 1 gives the bytes 12 02 08 02. The fixed inner
    // length of 2 holds while the value fits one varint byte, that is for n below 64.
    const char zigzag = static_cast<char>(n << 1);
    QByteArray data;
    data.append(char(0x12)).append(char(0x02)).append(char(0x08)).append(zigzag);
    return data;
}

} // namespace vantle
