#pragma once

#include "CoreModels/NoteDocument.h"
#include "NotesKitBridge/SerializedNote.h"

namespace vantle {

// Turns a note document into its flattened form (see SerializedNote). Pure:
// no state and no failure.
class NoteTextSerializer
{
public:
    NoteTextSerializer() = delete;

    // `trailingNewline`: whether the last paragraph ends with a line feed too.
    [[nodiscard]] static SerializedNote serialize(const NoteDocument& document, bool trailingNewline);

    // Cells joined by tabs and rows by line feeds, tabs and line feeds inside
    // a cell turned into spaces; no line feed after the last row.
    [[nodiscard]] static QString tsv(const QList<QStringList>& rows);

private:
    [[nodiscard]] static NeutralAttributes neutralAttributes(const NoteParagraph& paragraph);
    [[nodiscard]] static NeutralAttributes attachmentAttributes(const NoteAttachment& attachment, NeutralAttributes merged);
};

} // namespace vantle
