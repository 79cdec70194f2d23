/*
 * Tells from a paragraph's runs and style whether it is an image, table, other attachment or
 * divider, changes the attachment in place, and hashes the paragraph. The image and table
 * accessors rest on isAttachmentOnly(), so an attachment with text beside it is treated as text.
 */
#include "FeatureUI/NoteEditor/NoteEditorParagraph.h"

#include <QHashFunctions>

namespace vantle {

NoteEditorParagraph::NoteEditorParagraph(QUuid id, NoteParagraph::Style style, qint64 indent, bool isBlockQuote, QList<NoteRun> runs)
    : id(id)
    , style(style)
    , indent(indent)
    , isBlockQuote(isBlockQuote)
    , runs(runs.isEmpty() ? QList<NoteRun> { NoteRun {} } : std::move(runs))
{ }

bool NoteEditorParagraph::isAttachmentOnly() const
{
    return runs.size() == 1 && runs.front().attachment && runs.front().text.isEmpty();
}

std::optional<NoteAttachment> NoteEditorParagraph::image() const
{
    if (isAttachmentOnly() && runs.front().attachment->kind == NoteAttachment::Kind::image)
        return runs.front().attachment;
    return std::nullopt;
}

std::optional<NoteTable> NoteEditorParagraph::table() const
{
    if (isAttachmentOnly() && runs.front().attachment->kind == NoteAttachment::Kind::table)
        return runs.front().attachment->table;
    return std::nullopt;
}

void NoteEditorParagraph::setTable(const std::optional<NoteTable>& table)
{
    // The kind is tested here rather than table(), so writing does not depend on the attachment
    // already having contents.
    if (!table || !isAttachmentOnly() || runs.front().attachment->kind != NoteAttachment::Kind::table)
        return;
    // The non-const first() detaches the shared run list, so undo snapshots holding the same runs
    // keep the old table.
    runs.first().attachment->table = *table;
}

std::optional<NoteAttachment::ViewSize> NoteEditorParagraph::imageViewSize() const
{
    if (const auto attachment = image())
        return attachment->viewSize;
    return std::nullopt;
}

void NoteEditorParagraph::setImageViewSize(std::optional<NoteAttachment::ViewSize> size)
{
    if (!image())
        return;
    runs.first().attachment->viewSize = size;
}

bool NoteEditorParagraph::isDivider() const
{
    using Kind = NoteParagraph::Style::Kind;
    switch (style.kind) {
    case Kind::title:
    case Kind::heading:
    case Kind::subheading:
    case Kind::body:
    case Kind::monospaced:
        // The same runs under a list style stay text, as the cases below fall through to false.
        return NoteParagraph::isDivider(runs);
    case Kind::bulleted:
    case Kind::dashed:
    case Kind::numbered:
    case Kind::checklist:
        break;
    }
    return false;
}

QString NoteEditorParagraph::plainText() const
{
    QString text;
    for (const NoteRun& run : runs)
        text += run.attachment ? run.attachment->displayText() : run.text;
    return text;
}

size_t qHash(const NoteEditorParagraph& value, size_t seed)
{
    // Covers the fields operator== compares, so equal paragraphs hash alike; a field added to the
    // struct has to keep that true.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, value.id);
    seed = combine(seed, value.style);
    seed = combine(seed, value.indent);
    seed = combine(seed, value.isBlockQuote);
    seed = combine(seed, value.runs.size());
    for (const NoteRun& run : value.runs)
        seed = combine(seed, run);
    return seed;
}

size_t qHash(const NoteEditorPosition& value, size_t seed)
{
    return qHashMulti(seed, value.paragraph, value.offset);
}

} // namespace vantle
