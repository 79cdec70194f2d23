#include "NotesKitBridge/NotesSharedClient.h"

#include "NotesKitBridge/LocalNotesEditor.h"
#include "NotesKitBridge/NoteEditPlanner.h"
#include "NotesKitBridge/NoteTextSerializer.h"
#include "NotesKitBridge/NotesKitError.h"

namespace vantle {

namespace {

std::unique_ptr<LocalNotesEditor> openEditor(std::shared_ptr<LocalNotesStore> store)
{
    try {
        return LocalNotesEditor::create(std::move(store));
    } catch (...) {
        throw NotesKitError::map(std::current_exception());
    }
}

// Runs `job` and turns whatever it throws into a NotesKitError.
template<class F> auto mapped(F job)
{
    return [job = std::move(job)]() mutable {
        try {
            return job();
        } catch (...) {
            throw NotesKitError::map(std::current_exception());
        }
    };
}

} // namespace

NotesSharedClient::NotesSharedClient(std::shared_ptr<LocalNotesStore> store)
    : m_editor(openEditor(std::move(store)))
    , m_queue(QStringLiteral("NotesSharedClient"))
{ }

NotesSharedClient::~NotesSharedClient() = default;

QCoro::Task<QString> NotesSharedClient::createNote(std::optional<QString> folderID, NoteDocument document)
{
    LocalNotesEditor* editor = m_editor.get();
    // Awaitables are named (docs/STYLE.md, "GCC 12 and coroutines"): these hold the captured documents.
    auto job = m_queue.run(mapped([=] { return editor->createNote(folderID, document); }));
    QString identifier = co_await job;
    co_return identifier;
}

QCoro::Task<void> NotesSharedClient::replaceDocument(QString noteID, NoteDocument base, NoteDocument document)
{
    LocalNotesEditor* editor = m_editor.get();
    auto job = m_queue.run(mapped([=] {
        // Both sides end the way the stored text ends, so the plan lines up
        // with it; the editor refuses the plan when the text moved on since.
        const bool trailingNewline = editor->textOfNote(noteID).endsWith(u'\n');
        const SerializedNote from = NoteTextSerializer::serialize(base, trailingNewline);
        const SerializedNote to = NoteTextSerializer::serialize(document, trailingNewline);
        editor->applyEdit(noteID, from.text(), NoteEditPlanner::plan(from, to), to, document);
    }));
    co_await job;
}

QCoro::Task<void> NotesSharedClient::setPinned(bool pinned, QString noteID)
{
    LocalNotesEditor* editor = m_editor.get();
    auto job = m_queue.run(mapped([=] { editor->setPinned(pinned, noteID); }));
    co_await job;
}

} // namespace vantle
