/*
 * Turns a note document into compact JSON bytes for the clipboard and back, answering nothing when
 * the bytes are not a document.
 */
#include "FeatureUI/NoteEditor/NoteClipboardPayload.h"

#include <exception>

namespace vantle::NoteClipboardPayload {

QByteArray encode(const NoteDocument& document)
{
    const std::string text = toJson(document).dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::optional<NoteDocument> decode(const QByteArray& bytes)
{
    // A payload of exactly maximumBytes is still parsed; one byte more is refused.
    if (bytes.isEmpty() || bytes.size() > maximumBytes)
        return std::nullopt;
    try {
        const nlohmann::json json = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        NoteDocument document;
        fromJson(json, document);
        return document;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace vantle::NoteClipboardPayload
