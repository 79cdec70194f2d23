#pragma once

#include "CoreModels/NoteDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantle::NoteClipboardPayload {

// The private clipboard type under which copied paragraphs travel with their styles.
inline const QString mimeType = QStringLiteral("com.vantle.app.note-paragraphs");
// Larger payloads are not read: the clipboard is outside input.
inline constexpr qsizetype maximumBytes = 16 * 1024 * 1024;

// The UTF-8 JSON of one document (compact).
[[nodiscard]] QByteArray encode(const NoteDocument& document);
// The document, or nothing for a payload that is too large or does not decode.
[[nodiscard]] std::optional<NoteDocument> decode(const QByteArray& bytes);

} // namespace vantle::NoteClipboardPayload
