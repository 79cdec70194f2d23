#pragma once

#include "CoreModels/NoteAccount.h"
#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/NotesObjectID.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <memory>
#include <mutex>
#include <optional>

namespace vantle {

class SQLiteConnection;

// Read-only access to a notes database: accounts, folders, note summaries and
// note bodies. It never writes. Every public method takes the reader's lock for
// its whole run, so one reader may be called from any thread; each reader has
// its own connection. Nothing is cached but the entity numbers, so every call
// sees the database as it is now. Every failure is a NoteStoreError.
class NoteStoreReader
{
public:
    struct DocumentResult {
        NoteDocument document;
        bool truncated = false;
    };

    // Opens the database at `databasePath` (callers pass
    // Paths::notesLibraryFile() for the user's library) and resolves the
    // entity numbers; the columns are checked by verifySchema().
    explicit NoteStoreReader(const QString& databasePath);
    ~NoteStoreReader();
    NoteStoreReader(const NoteStoreReader&) = delete;
    NoteStoreReader& operator=(const NoteStoreReader&) = delete;

    // Throws schemaMismatch with the missing required columns, sorted.
    void verifySchema();
    [[nodiscard]] QString storeUUID();

    [[nodiscard]] QList<NoteAccount> accounts();
    [[nodiscard]] QList<NoteFolder> folders();
    // The notes of one folder, or of every folder when `folder` is absent.
    [[nodiscard]] QList<NoteSummary> notes(const std::optional<NotesObjectID>& folder);
    // Local changes made at or after `changedSince` that still wait for upload.
    [[nodiscard]] qint64 pendingUploadCount(const QDateTime& changedSince);

    [[nodiscard]] DocumentResult documentResult(const NotesObjectID& note);
    [[nodiscard]] NoteDocument document(const NotesObjectID& note);

    // The folder holding the database; attachment previews live below it.
    [[nodiscard]] const QString& containerPath() const { return m_containerPath; }

    // The 21 columns of ZICCLOUDSYNCINGOBJECT the reader relies on.
    [[nodiscard]] static const QSet<QString>& requiredColumns();
    // "x-coredata://<uuid>/<entity>/p<key>", with the key as storePrimaryKey.
    [[nodiscard]] static NotesObjectID objectID(const QString& uuid, const QString& entity, qint64 primaryKey);
    // The key after "/p" at the end of an identifier, if it is a decimal number.
    [[nodiscard]] static std::optional<qint64> parsePrimaryKey(const QString& appleScriptID);
    // The preview file of an attachment with the largest <w>x<h> area; the
    // earliest in `entries` among equals.
    [[nodiscard]] static std::optional<QUrl> largestPreview(const QList<QUrl>& entries, const QString& attachmentIdentifier);
    // The <w>x<h> area in a preview file name; 0 when there is none or it
    // does not fit 64 bits.
    [[nodiscard]] static qint64 previewArea(const QUrl& file);

    // Store dates are seconds since 2001-01-01 00:00:00 UTC.
    [[nodiscard]] static std::optional<QDateTime> dateFromStore(double seconds);
    [[nodiscard]] static double dateToStore(const QDateTime& date);

private:
    struct EntityIDs {
        qint64 note = 0;
        qint64 account = 0;
        qint64 folder = 0;
    };
    class AttachmentLookup;

    template<class F> auto locked(F&& body);
    [[nodiscard]] QString storeUUIDUnlocked() const;
    [[nodiscard]] QHash<qint64, QStringList> hashtagsByNoteUnlocked() const;
    [[nodiscard]] QHash<qint64, QUrl> firstImageAttachmentByNoteUnlocked() const;
    [[nodiscard]] QList<QUrl> previewListing(const QString& accountIdentifier) const;
    [[nodiscard]] static EntityIDs resolveEntities(const SQLiteConnection& connection);

    std::unique_ptr<SQLiteConnection> m_connection;
    std::mutex m_lock;
    EntityIDs m_entities;
    QString m_containerPath;
};

} // namespace vantle
