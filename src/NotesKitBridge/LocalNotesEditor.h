#pragma once

#include "CoreModels/NoteDocument.h"
#include "NotesKitBridge/NoteEditPlan.h"
#include "NotesKitBridge/SerializedNote.h"

#include <QString>

#include <memory>
#include <optional>

namespace vantle {

class LocalNotesStore;

// The native editing side of our notes library, the counterpart of the notes
// framework the native notes client drives: find a note, read its text,
// create a note with its body, pin it, and apply a planned edit to its body
// only while the stored text is still the text the edit was planned against. Every failure
// is a NotesLibraryError in "NSKErrorDomain" (codes 1 to 6 with their fixed
// messages); each operation is one transaction, rolled back as a whole.
class LocalNotesEditor
{
public:
    // Code 1 when the library is not ours to write.
    [[nodiscard]] static std::unique_ptr<LocalNotesEditor> create(std::shared_ptr<LocalNotesStore> store);

    // The note's stored text. Codes 2, 3.
    [[nodiscard]] QString textOfNote(const QString& noteID);
    // The note and its body in one transaction: a body that cannot be written
    // leaves no empty note behind. Codes 2 (folder), 6.
    [[nodiscard]] QString createNote(const std::optional<QString>& folderID, const NoteDocument& document);
    // The state the note already has saves nothing. Code 2.
    void setPinned(bool pinned, const QString& noteID);
    // Edits the body in place along `plan` from `expectedText` to `target`
    // (`document`, the target as a document, supplies its new tables and files).
    // Code 5 "The note changed in Notes" when the stored text is no longer
    // exactly `expectedText`; codes 2, 3, 6, nothing written on any failure.
    void applyEdit(const QString& noteID, const QString& expectedText, const NoteEditPlan& plan, const SerializedNote& target,
        const NoteDocument& document);

private:
    explicit LocalNotesEditor(std::shared_ptr<LocalNotesStore> store);

    std::shared_ptr<LocalNotesStore> m_store;
};

} // namespace vantle
