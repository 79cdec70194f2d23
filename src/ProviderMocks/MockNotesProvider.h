#pragma once

#include "ProviderMocks/RecordingMock.h"
#include "Providers/NotesProviding.h"
#include "Providers/NotesWriting.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

namespace vantle {

// An in-memory notes provider: accounts, folders, note summaries and bodies
// in dictionaries keyed by scripting id, a set of locked notes and an access
// mode, for tests of the layers above. Summaries and bodies are stored apart
// under the same id; writes keep the summary in step with the body. It
// records the name of every call but the access-mode ones as its first step
// (failed calls included) and signals once after every successful write
// except showInNotes, and after every setAccessMode.
//
// Lookups use the scripting id alone. The lock that is enforced is membership
// of lockedNoteIDs, never a summary's isLocked flag. Calls run one at a time
// under one lock and never suspend; a write stores its state before it
// signals. "Now" comes from the clock given.
class MockNotesProvider final : public RecordingMock, public NotesProviding, public NotesWriting
{
public:
    struct Note {
        NoteSummary summary;
        NoteDocument document;
    };

    // Stored exactly as given (nothing validated, summaries not derived from bodies).
    MockNotesProvider(const QList<NoteAccount>& accounts, const QList<NoteFolder>& folders, const QList<Note>& notes,
        const QSet<NotesObjectID>& lockedNoteIDs, NotesAccessMode accessMode, std::shared_ptr<Clock> clock = Clock::system());
    MockNotesProvider(const MockNotesProvider&) = delete;
    MockNotesProvider& operator=(const MockNotesProvider&) = delete;

    // Account "iCloud", folder "Notes", the note "Grocery list" and the locked
    // note "Locked note" (empty body), in full access mode.
    [[nodiscard]] static std::unique_ptr<MockNotesProvider> sample(std::shared_ptr<Clock> clock = Clock::system());

    // Signals on every call, also when the mode is unchanged.
    void setAccessMode(NotesAccessMode mode);

    QCoro::Task<NotesAccessMode> accessMode() override;
    // By name, in plain code-point order; in every access mode.
    QCoro::Task<QList<NoteAccount>> accounts() override;
    QCoro::Task<QList<NoteFolder>> folders() override;
    // By title; a summary without folder is listed only for nullopt.
    QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID> folderID) override;
    // `locked` first, then `notFound`; full mode gives the stored body, limited
    // mode its plain text as a plain document, unavailable `notAuthorized`.
    QCoro::Task<NoteContent> content(NotesObjectID noteID) override;
    ChangeStream changes() override;

    // Into the draft's folder as given, else the first regular folder by name.
    QCoro::Task<NotesObjectID> createNote(NoteDraft draft) override;
    QCoro::Task<void> replaceBody(NotesObjectID noteID, NoteDocument document) override;
    // Accepted also for a locked note.
    QCoro::Task<void> appendText(NotesObjectID noteID, QString text) override;
    // The destination is not looked up.
    QCoro::Task<void> moveNote(NotesObjectID noteID, NotesObjectID folderID) override;
    QCoro::Task<void> deleteNote(NotesObjectID noteID) override;
    QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned) override;
    // Checks that the note exists; changes and signals nothing.
    QCoro::Task<void> showInNotes(NotesObjectID noteID) override;
    QCoro::Task<NoteFolder> createFolder(QString name, NotesObjectID accountID) override;

private:
    // Pending attachments get a fresh identifier (tables also their type) and
    // stop being pending; nothing else changes.
    [[nodiscard]] static NoteDocument materializingPendingAttachments(NoteDocument document);
    [[nodiscard]] NoteSummary& requireSummary(const QString& key);

    QHash<QString, NoteAccount> m_accountsByID;
    QHash<QString, NoteFolder> m_foldersByID;
    QHash<QString, NoteSummary> m_summariesByID;
    QHash<QString, NoteDocument> m_documentsByID;
    QSet<QString> m_lockedIDs;
    NotesAccessMode m_mode;
};

} // namespace vantle
