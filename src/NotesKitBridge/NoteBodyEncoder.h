#pragma once

#include "CoreModels/NoteAttachment.h"
#include "CoreModels/NoteDocument.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class NoteStoreProto;

namespace vantle {

// Writes a note document as the stored note body the body decoder reads:
// every paragraph followed by a line feed, an attachment as one U+FFFC, one
// attribute run per document run. Given the body it replaces, runs over text
// that did not change start from the stored run, so what the document cannot
// express (fonts, colours, fields this version does not know) is kept, and a
// checklist item keeps its UUID; checklist UUIDs stay unique in the body.
class NoteBodyEncoder
{
public:
    struct StoredAttachment {
        QString identifier;
        QString typeUTI;
    };
    // Called once per attachment run, in text order; it returns the stored
    // identity of the attachment, creating it when it is new. It may throw.
    using AttachmentResolver = std::function<StoredAttachment(const NoteAttachment&)>;

    // The note text the body will hold.
    [[nodiscard]] static QString bodyText(const NoteDocument& document);

    [[nodiscard]] static NoteStoreProto encode(
        const NoteDocument& document, const NoteStoreProto* previous, const AttachmentResolver& resolveAttachment);

    // The serialized message, gzipped.
    [[nodiscard]] static QByteArray storedBody(const NoteStoreProto& body);
    // One gzip member holding `bytes`.
    [[nodiscard]] static QByteArray gzip(const QByteArray& bytes);
    // The preferred view size as the attachment row stores it.
    [[nodiscard]] static QByteArray viewSizeData(NoteAttachment::ViewSize size);

    // The paragraph style number the store uses for `style` (3 for body text).
    [[nodiscard]] static int styleNumber(const NoteParagraph::Style& style);
};

} // namespace vantle
