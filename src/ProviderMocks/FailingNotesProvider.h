/*
 * Presents a wrapped notes provider through both its reading and its writing interface, with a
 * failure table beside it that can be shared with other wrappers. Two pointers of different
 * interface types lead to the same inner object, so a note written through one is written to the
 * provider the other reads.
 */
#pragma once

#include "ProviderMocks/CallFailures.h"
#include "Providers/NotesProviding.h"
#include "Providers/NotesWriting.h"

#include <memory>

namespace vantle {

// Wraps a notes provider so the calls named in `failures` throw their error
// instead of reaching it; every other call passes through unchanged.
class FailingNotesProvider final : public NotesProviding, public NotesWriting
{
public:
    // inner is copied into m_reading first and then moved into m_writing. That order comes from
    // the member declarations, not from this list, so swapping the two fields would leave
    // m_reading null.
    template<class Provider>
    FailingNotesProvider(std::shared_ptr<Provider> inner, std::shared_ptr<CallFailures> failures)
        : m_reading(inner)
        , m_writing(std::move(inner))
        , m_failures(std::move(failures))
    { }

    QCoro::Task<NotesAccessMode> accessMode() override;
    QCoro::Task<QList<NoteAccount>> accounts() override;
    QCoro::Task<QList<NoteFolder>> folders() override;
    QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID> folderID) override;
    QCoro::Task<NoteContent> content(NotesObjectID noteID) override;
    ChangeStream changes() override;
    QCoro::Task<void> requestCloudSync() override;
    QCoro::Task<void> flushCloudSync() override;

    QCoro::Task<NotesObjectID> createNote(NoteDraft draft) override;
    QCoro::Task<void> replaceBody(NotesObjectID noteID, NoteDocument document) override;
    QCoro::Task<void> appendText(NotesObjectID noteID, QString text) override;
    QCoro::Task<void> moveNote(NotesObjectID noteID, NotesObjectID folderID) override;
    QCoro::Task<void> deleteNote(NotesObjectID noteID) override;
    QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned) override;
    QCoro::Task<void> showInNotes(NotesObjectID noteID) override;
    QCoro::Task<NoteFolder> createFolder(QString name, NotesObjectID accountID) override;

private:
    // This pointer and m_writing share ownership, so the inner provider lives at least as long as
    // the wrapper.
    std::shared_ptr<NotesProviding> m_reading;
    std::shared_ptr<NotesWriting> m_writing;
    std::shared_ptr<CallFailures> m_failures;
};

} // namespace vantle
