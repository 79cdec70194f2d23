#pragma once

#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteDraft.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NotesObjectID.h"

#include <QCoroTask>
#include <QString>

namespace vantle {

// The note writes, through which the action executor changes notes. Every
// method may fail with ProviderError.
class NotesWriting
{
public:
    virtual ~NotesWriting() = default;

    // Creates a note with the draft's document in the draft's folder, or in
    // the default folder when it has none; returns the new note's identifier.
    virtual QCoro::Task<NotesObjectID> createNote(NoteDraft draft) = 0;
    // Replaces the whole body.
    virtual QCoro::Task<void> replaceBody(NotesObjectID noteID, NoteDocument document) = 0;
    // Adds the text at the end of the body.
    virtual QCoro::Task<void> appendText(NotesObjectID noteID, QString text) = 0;
    virtual QCoro::Task<void> moveNote(NotesObjectID noteID, NotesObjectID folderID) = 0;
    virtual QCoro::Task<void> deleteNote(NotesObjectID noteID) = 0;
    virtual QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned) = 0;
    // Brings the notes app forward showing the note.
    virtual QCoro::Task<void> showInNotes(NotesObjectID noteID) = 0;
    // Creates a folder at the top level of the account.
    virtual QCoro::Task<NoteFolder> createFolder(QString name, NotesObjectID accountID) = 0;

protected:
    NotesWriting() = default;
    NotesWriting(const NotesWriting&) = default;
    NotesWriting& operator=(const NotesWriting&) = default;
};

} // namespace vantle
