#include "FeatureUI/NoteEditor/NoteClipboardPayload.h"
#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include <cstddef>
#include <cstdint>

namespace T = vantle::NoteEditorTransform;

// Arbitrary bytes as the private clipboard payload, through everything a
// paste does with it: decode, sanitise, make paragraphs, insert into a note.
// The result keeps the engine's invariants (no empty run list, a caret
// inside the result).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto document = vantle::NoteClipboardPayload::decode(bytes);
    if (!document)
        return 0;
    QHash<QString, vantle::NoteAttachment> index;
    vantle::NoteAttachment known;
    known.kind = vantle::NoteAttachment::Kind::image;
    known.identifier = QStringLiteral("A");
    index.insert(QStringLiteral("A"), known);
    const T::Paragraphs incoming = T::makeParagraphs(T::sanitizingPasted(*document, index));
    const T::Paragraphs note { vantle::NoteEditorParagraph(
        QUuid::createUuid(), vantle::NoteParagraph::Style::body(), 0, false, { vantle::NoteRun::plain(QStringLiteral("ab")) }) };
    const T::Insertion inserted = T::inserting(incoming, note, { 0, 1 });
    if (inserted.caret.paragraph < 0 || inserted.caret.paragraph >= inserted.paragraphs.size())
        __builtin_trap();
    for (const vantle::NoteEditorParagraph& paragraph : inserted.paragraphs)
        if (paragraph.runs.isEmpty())
            __builtin_trap();
    static_cast<void>(T::plainText(inserted.paragraphs));
    static_cast<void>(T::numbers(inserted.paragraphs));
    return 0;
}
