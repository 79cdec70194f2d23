#pragma once

#include "CoreModels/NoteDocument.h"
#include "Platform/SerialQueue.h"

#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class LocalNotesEditor;
class LocalNotesStore;

// The native way of writing notes: creates notes with rich content, replaces
// a body by editing only what changed (serialized, planned and applied in
// place) and only while the note still holds what the caller last read, and
// pins notes, through the notes library's editor. An actor: its operations run
// one at a time on its own queue. Every failure is a NotesKitError; the
// client never falls back to another way of writing.
class NotesSharedClient
{
public:
    // Throws NotesKitError::unavailable when the library cannot be edited
    // (a foreign library is read-only).
    explicit NotesSharedClient(std::shared_ptr<LocalNotesStore> store);
    ~NotesSharedClient();
    NotesSharedClient(const NotesSharedClient&) = delete;
    NotesSharedClient& operator=(const NotesSharedClient&) = delete;

    // An absent folder means the default folder. Returns the new note's identifier.
    QCoro::Task<QString> createNote(std::optional<QString> folderID, NoteDocument document);
    // Fails with `conflict` when the note changed since `base` was read.
    QCoro::Task<void> replaceDocument(QString noteID, NoteDocument base, NoteDocument document);
    QCoro::Task<void> setPinned(bool pinned, QString noteID);

private:
    std::unique_ptr<LocalNotesEditor> m_editor;
    SerialQueue m_queue;
};

} // namespace vantle
