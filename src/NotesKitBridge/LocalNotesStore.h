#pragma once

#include "CoreModels/NoteAttachment.h"
#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteTable.h"
#include "CoreModels/NotesObjectID.h"
#include "NotesKitBridge/NoteBodyEncoder.h"
#include "NotesKitBridge/NoteEditPlan.h"
#include "NotesKitBridge/SerializedNote.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class NoteStoreProto;

namespace vantle {

namespace detail {
class NotesDatabase;
}

// Our notes library: notes kept in the same SQLite + gzip + protobuf format
// the notes database reader reads, at Paths::notesLibraryFile() unless told
// otherwise (folder 0700, file 0600, WAL). A new library is seeded with the
// account "Local" and its folders "Notes" and "Recently Deleted".
//
// A new library is built under a temporary name beside the path and renamed
// into place once seeded, so an interrupted creation never leaves a library
// half made; a file at the path with no table at all (one older versions
// left when interrupted) is replaced by a new library. Only a library that
// carries our marker table is ever written: a foreign copy placed at the path
// stays read-only (every write throws code 1) and is opened read-only, so not
// even its journal mode changes. Opening our own library sweeps what
// interrupted writes left: our temporary files and attachment media and
// previews no row names. Folders the library makes are 0700, files 0600.
//
// Every write is one BEGIN IMMEDIATE transaction (busy time-out 5 s) that
// regenerates title, snippet, modification date and hashtag rows, sets the
// deletion mark of every row it writes, and is visible to the next read at
// once; `changed` follows each commit. Methods may be called from any thread
// (one lock); failures are NotesLibraryError with the codes of the native
// editor. Identifiers are the "x-coredata://" form the reader builds.
class LocalNotesStore : public QObject
{
    Q_OBJECT

public:
    // Opens, or creates and seeds, the library. Throws NotesLibraryError
    // (code 1) when the file cannot be opened or created.
    explicit LocalNotesStore(QString path, QObject* parent = nullptr);
    ~LocalNotesStore() override;

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] bool isWritable() const { return m_writable; }
    [[nodiscard]] const QString& storeUUID() const { return m_uuid; }

    [[nodiscard]] NotesObjectID defaultAccount();
    // The folder "Notes" of the default account (its first regular folder when
    // there is none of that name); code 6 "Notes has no default folder".
    [[nodiscard]] NotesObjectID defaultFolder();

    // The stored note text (attachments as U+FFFC). Codes 2, 3.
    [[nodiscard]] QString noteText(const QString& noteID);
    [[nodiscard]] bool isPinned(const QString& noteID);

    // A new note in `folderID` (absent: the default folder) with `document`
    // as its body, in one transaction. Codes 2 (folder), 6.
    QString createNote(const std::optional<QString>& folderID, const NoteDocument& document);
    // Replaces the body. With `expectedText`, the stored text must still be
    // exactly that text when the write transaction starts, else code 5 and
    // nothing changes. Codes 2, 3, 5, 6.
    void replaceBody(const QString& noteID, const NoteDocument& document, const std::optional<QString>& expectedText = std::nullopt);
    // Edits the stored body in place along `plan`, from the text `expectedText`
    // to `target`: only the planned stretches change, every other run keeps
    // all it stores. The stored text must be exactly `expectedText` when the
    // write transaction starts, else code 5 and nothing changes. `document` is
    // the target as a document: its new tables and files become attachment
    // rows, and a failed one fails the edit. Codes 2, 3, 5, 6.
    void applyEdit(const QString& noteID, const QString& expectedText, const NoteEditPlan& plan, const SerializedNote& target,
        const NoteDocument& document);
    // Codes 2 (note or folder), 3. A note deleted for good whose row is still
    // there comes back with it, under its identifier, with its body, pin,
    // dates and the attachments its body shows.
    void moveNote(const QString& noteID, const QString& folderID);
    // Into the account's "Recently Deleted" under the same identifier; a note
    // already there is marked deleted. Codes 2, 3.
    void deleteNote(const QString& noteID);
    // A pinned state equal to the stored one saves nothing. Code 2.
    void setPinned(const QString& noteID, bool pinned);
    // Code 2 (account), 6 for an empty name.
    QString createFolder(const QString& name, const QString& accountID);

    // Asks whoever shows notes to open `noteID`; never fails.
    void requestShow(const QString& noteID);

    // A write that finds the library locked by another program's transaction
    // waits `waitMs` for it (SQLite's busy handler), and is tried again from
    // its start up to `attempts` times in all; only then does it fail.
    // `retrying` is told before each further attempt (its number, from 2).
    struct BusyWaits {
        int waitMs = 5000;
        int attempts = 3;
        std::function<void(int attempt)> retrying;
    };
    void setBusyWaits(BusyWaits waits);

Q_SIGNALS:
    void changed();
    void showRequested(const QString& noteID);

private:
    struct NoteRow;
    struct ExistingAttachment {
        qint64 key = 0;
        QString typeUTI;
        QByteArray mergeableData;
        QByteArray viewSize;
    };
    class Transaction;
    friend class Transaction;
    enum class LibraryState { ours, unfinished, foreign };

    // What the file at the path is; it is never written to find out.
    [[nodiscard]] LibraryState inspect() const;
    [[nodiscard]] static LibraryState stateOf(detail::NotesDatabase& db);
    void createLibrary();
    void createSchema();
    void readIdentity();
    void sweep();
    template<class F> auto read(F&& body);
    template<class F> auto write(F&& body);

    [[nodiscard]] QString objectID(qint64 entity, qint64 key) const;
    [[nodiscard]] std::optional<qint64> keyOf(const QString& identifier, qint64 entity) const;
    [[nodiscard]] NoteRow noteRow(const QString& noteID, bool allowLocked);
    // Clears the deletion mark of a note deleted for good and of the
    // attachments its stored body names; false when the note has no row.
    bool unmarkDeleted(const QString& noteID);
    [[nodiscard]] qint64 folderKey(const QString& folderID, bool allowDeleted);
    [[nodiscard]] qint64 defaultFolderKey();
    [[nodiscard]] qint64 recentlyDeletedKey(qint64 account);
    [[nodiscard]] QString accountIdentifier(qint64 account);
    qint64 insertObject(qint64 entity, const QList<std::pair<const char*, QVariant>>& columns);
    void writeBody(const NoteRow& note, const NoteDocument& document, Transaction& transaction);
    // The stored body, inside the write transaction, when its text is still
    // `expected` (a stored text without a final line feed matches `expected`
    // with one when `tolerateFinalLineFeed`); code 5 otherwise, or when the
    // body cannot be read. Compared there, a change made since the caller
    // read the note is a conflict, not a lost update.
    std::optional<NoteStoreProto> bodyExpecting(const NoteRow& note, const QString& expected, bool tolerateFinalLineFeed);
    // A new table, or a copy of a local file with its preview, as an
    // attachment row of the note; the files it makes are removed again when
    // `transaction` does not commit. Throws code 6 when the file cannot be made.
    NoteBodyEncoder::StoredAttachment newTableAttachment(const NoteRow& note, const NoteTable& table);
    NoteBodyEncoder::StoredAttachment newFileAttachment(
        const NoteRow& note, const QUrl& url, const NoteAttachment& attachment, Transaction& transaction);
    // The note's attachment rows by identifier.
    [[nodiscard]] QHash<QString, ExistingAttachment> existingAttachments(qint64 noteKey);
    // Brings an existing table (matched by row and column identifiers) and
    // view size to the wanted state; writes only what differs.
    void updateAttachment(
        const ExistingAttachment& found, const std::optional<NoteTable>& table, std::optional<NoteAttachment::ViewSize> viewSize);
    // Stores `body`, marks the attachments it no longer shows deleted (and
    // restores those it shows again), and regenerates hashtags, title,
    // snippet and modification date from its text.
    void finishBody(const NoteRow& note, const NoteStoreProto& body, const QHash<QString, ExistingAttachment>& existing);

    QString m_path;
    QString m_uuid;
    bool m_writable = false;
    qint64 m_noteEntity = 0;
    qint64 m_accountEntity = 0;
    qint64 m_folderEntity = 0;
    qint64 m_attachmentEntity = 0;
    qint64 m_inlineEntity = 0;
    QHash<qint64, QString> m_entityNames;
    std::unique_ptr<detail::NotesDatabase> m_db;
    std::recursive_mutex m_lock;
    BusyWaits m_busyWaits;
};

} // namespace vantle
