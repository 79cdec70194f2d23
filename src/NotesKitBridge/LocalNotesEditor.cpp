/*
 * Passes each editing call on to the shared LocalNotesStore and adds no checks of its own to them.
 * The one decision made here is to refuse, at creation, a store that is null or not writable.
 */
#include "NotesKitBridge/LocalNotesEditor.h"

#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesLibraryError.h"

namespace vantle {

std::unique_ptr<LocalNotesEditor> LocalNotesEditor::create(std::shared_ptr<LocalNotesStore> store)
{
    // The null test has to come first, since the second test calls into the store.
    if (!store || !store->isWritable())
        throw NotesLibraryError::readOnlyLibrary();
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<LocalNotesEditor>(new LocalNotesEditor(std::move(store)));
}

LocalNotesEditor::LocalNotesEditor(std::shared_ptr<LocalNotesStore> store)
    : m_store(std::move(store))
{ }

QString LocalNotesEditor::textOfNote(const QString& noteID)
{
    return m_store->noteText(noteID);
}

QString LocalNotesEditor::createNote(const std::optional<QString>& folderID, const NoteDocument& document)
{
    return m_store->createNote(folderID, document);
}

void LocalNotesEditor::setPinned(bool pinned, const QString& noteID)
{
    m_store->setPinned(noteID, pinned);
}

void LocalNotesEditor::applyEdit(const QString& noteID, const QString& expectedText, const NoteEditPlan& plan, const SerializedNote& target,
    const NoteDocument& document)
{
    m_store->applyEdit(noteID, expectedText, plan, target, document);
}

} // namespace vantle
