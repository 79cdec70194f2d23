#pragma once

#include "CoreModels/NoteAttachment.h"
#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteTable.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class NoteStoreProto;

namespace vantle {

// Turns a parsed note body into a NoteDocument: paragraphs end at line feeds,
// runs are cut at every line feed and attachment mark (U+FFFC), and a body
// longer than `limit` UTF-16 code units is cut after its last line feed below
// the limit. A pure computation: no state, no failure.
class NoteBodyDecoder
{
public:
    // What the database knows of one attachment beyond the body itself.
    struct AttachmentMetadata {
        std::optional<QString> typeUTI;
        std::optional<QString> altText;
        std::optional<NoteTable> table;
        std::optional<NoteAttachment::ViewSize> viewSize;
        std::optional<QUrl> previewURL;

        friend bool operator==(const AttachmentMetadata&, const AttachmentMetadata&) = default;
    };

    struct Decoded {
        NoteDocument document;
        bool truncated = false; // the text was cut at `limit`
    };

    // Called synchronously, once per attachment mark with an identifier, in
    // text order; returning nothing is normal.
    using AttachmentLookup = std::function<std::optional<AttachmentMetadata>(const QString& identifier)>;

    static constexpr qsizetype limit = 1'000'000;

    [[nodiscard]] static Decoded decode(const NoteStoreProto& body, const AttachmentLookup& attachmentMetadata = {});

    // The one classification of attachment type identifiers.
    [[nodiscard]] static NoteAttachment::Kind attachmentKind(const QString& typeUTI);
};

} // namespace vantle
