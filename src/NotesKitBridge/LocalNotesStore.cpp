/*
 * Opens or creates the SQLite notes library and carries out the operations on its folders and
 * notes. Opening first finds out whether the file is ours, unfinished or foreign: an unfinished
 * one is built anew, a foreign one is opened read-only, and ours is swept of leftovers. The entity
 * numbers and the library UUID are then read from the file, and the conversions between public IDs
 * and row keys depend on them. Public operations run inside read() or write(), while helpers such
 * as noteRow() and insertObject() use the connection directly and rely on their caller for that.
 */
#include "NotesKitBridge/LocalNotesStore.h"

#include "NotesKitBridge/LocalNotesFiles_p.h"
#include "NotesKitBridge/LocalNotesStore_p.h"
#include "NotesKitBridge/NoteBodyEditor.h"
#include "NotesKitBridge/NoteBodyEncoder.h"
#include "NotesKitBridge/NoteTableEncoder.h"
#include "NotesKitBridge/NotesDatabase_p.h"
#include "NotesKitBridge/NotesLibraryError.h"
#include "NotesStoreReader/GzipCodec.h"
#include "NotesStoreReader/NoteBodyDecoder.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "NotesStoreReader/NoteStoreSchema.h"
#include "NotesStoreReader/NoteTableDecoder.h"
#include "NotesStoreReader/ProtoMessageParser.h"
#include "NotesStoreReader/UniformTypes.h"
#include "Platform/Clock.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"

#include "MergableDataProto.pb.h"
#include "NoteStoreProto.pb.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantle {

VANTLE_DEFINE_LOG(lcNotesLibrary, "NotesKitBridge.LocalNotesStore")

namespace {

using detail::NotesDatabase;

// stateOf() takes a database for ours if it has this table, so the schema below has to create it.
constexpr const char* markerTable = "ZVANTLELIBRARY";

// Long statements are split over lines in parentheses, so a missing comma
// between two statements is a compiler warning rather than one glued statement.
const char* const schema[] = {
    "CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER)",
    "CREATE TABLE Z_METADATA (Z_VERSION INTEGER PRIMARY KEY, Z_UUID VARCHAR(255), Z_PLIST BLOB)",
    ("CREATE TABLE ZICCLOUDSYNCINGOBJECT (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZMARKEDFORDELETION INTEGER, "
     "ZIDENTIFIER VARCHAR, ZNAME VARCHAR, ZTITLE2 VARCHAR, ZOWNER INTEGER, ZPARENT INTEGER, ZFOLDERTYPE INTEGER, ZTITLE1 VARCHAR, "
     "ZSNIPPET VARCHAR, ZFOLDER INTEGER, ZACCOUNT7 INTEGER, ZCREATIONDATE3 TIMESTAMP, ZMODIFICATIONDATE1 TIMESTAMP, ZISPINNED INTEGER, "
     "ZISPASSWORDPROTECTED INTEGER, ZNOTEDATA INTEGER, ZNOTE INTEGER, ZTYPEUTI VARCHAR, ZALTTEXT VARCHAR, ZFILENAME VARCHAR, "
     "ZMERGEABLEDATA1 BLOB, ZMERGEABLEPREFERREDVIEWSIZE BLOB)"),
    "CREATE INDEX ZICCLOUDSYNCINGOBJECT_ZNOTE ON ZICCLOUDSYNCINGOBJECT (ZNOTE)",
    "CREATE INDEX ZICCLOUDSYNCINGOBJECT_ZIDENTIFIER ON ZICCLOUDSYNCINGOBJECT (ZIDENTIFIER)",
    "CREATE TABLE ZICNOTEDATA (Z_PK INTEGER PRIMARY KEY, ZNOTE INTEGER, ZDATA BLOB)",
    ("CREATE TABLE ZICCLOUDSTATE (Z_PK INTEGER PRIMARY KEY, ZCURRENTLOCALVERSION INTEGER, ZLATESTVERSIONSYNCEDTOCLOUD INTEGER, "
     "ZLOCALVERSIONDATE TIMESTAMP)"),
    "CREATE TABLE ZVANTLELIBRARY (ZVERSION INTEGER)",
    "INSERT INTO ZVANTLELIBRARY (ZVERSION) VALUES (1)",
};

} // namespace

namespace detail {

// Upper case matters: identifierPattern() accepts only capital hex digits, and the sweep passes
// over media folders whose names do not match it.
QString newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

double now()
{
    return NoteStoreReader::dateToStore(Clock::system()->now());
}

// Gives nothing when there is no key, no row or no data. Data that cannot be decompressed or
// parsed throws, and the caller has to deal with that.
std::optional<NoteStoreProto> storedBody(NotesDatabase& db, std::optional<qint64> dataKey)
{
    if (!dataKey)
        return std::nullopt;
    NotesDatabase::Query query(db, "SELECT ZDATA FROM ZICNOTEDATA WHERE Z_PK = ?", { *dataKey });
    if (!query.next() || query.isNull(0))
        return std::nullopt;
    NoteStoreProto body;
    ProtoMessageParser::parse(GzipCodec::gunzip(query.value(0).toByteArray()), body);
    return body;
}

NotesLibraryError attachmentFailure(const QString& what)
{
    return { NotesLibraryError::Kind::failed, QStringLiteral("The attachment %1 could not be made").arg(what) };
}

} // namespace detail

using detail::copyPrivately;
using detail::identifierPattern;
using detail::newIdentifier;
using detail::now;
using detail::previewPattern;
using detail::storedBody;
using detail::TemporaryFile;
using detail::temporaryInfix;

LocalNotesStore::LocalNotesStore(QString path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    try {
        const QFileInfo info(m_path);
        QString error;
        if (!Paths::ensureDirectory(info.absolutePath(), 0700, &error))
            throw std::runtime_error(error.toStdString());
        // A missing or zero-length file counts as unfinished without being opened, so it goes
        // straight to creation.
        const LibraryState state = info.exists() && info.size() > 0 ? inspect() : LibraryState::unfinished;
        if (state == LibraryState::unfinished)
            createLibrary();
        m_writable = state != LibraryState::foreign;
        // Creation leaves m_db empty, so this line makes the lasting connection in each case,
        // read-only for a foreign library.
        m_db = std::make_unique<NotesDatabase>(m_path, !m_writable, false);
        readIdentity();
    } catch (const NotesLibraryError&) {
        // Errors that are already library errors keep their kind; other exceptions become
        // "unavailable" below.
        throw;
    } catch (const std::exception& error) {
        throw NotesLibraryError(NotesLibraryError::Kind::unavailable,
            QStringLiteral("The notes library could not be opened: %1").arg(QString::fromUtf8(error.what())));
    }
    // The sweep deletes files, so it runs only for a library of ours and after readIdentity() has
    // supplied the account entity it compares with.
    if (m_writable)
        sweep();
}

LocalNotesStore::~LocalNotesStore() = default;

LocalNotesStore::LibraryState LocalNotesStore::inspect() const
{
    try {
        NotesDatabase db(m_path, true, false);
        return stateOf(db);
    } catch (const std::exception&) {
        // A hot journal (or a WAL without its index) stops a read-only
        // connection. What the file holds is then read from a recovered copy,
        // so a library that is not ours is never rolled back here.
    }
    // The object holds the lock on the copy while it is examined, and its destructor removes the
    // copy and its companions on each way out.
    const TemporaryFile copy(m_path);
    try {
        // The -shm file is left out, because SQLite can rebuild that index from the WAL.
        for (const char* suffix : { "", "-journal", "-wal" }) {
            const QString source = m_path + QLatin1String(suffix);
            // Replacing is needed because TemporaryFile has already created the main file. It is
            // truncated in place, so the lock stays on the same file.
            if (QFileInfo::exists(source) && !copyPrivately(source, copy.path() + QLatin1String(suffix), true))
                return LibraryState::foreign;
        }
        // This connection is writable, so SQLite can play the copied journal back into the copy.
        NotesDatabase db(copy.path(), false, false);
        return stateOf(db);
    } catch (const std::exception&) {
        // What cannot be read counts as foreign, so the constructor neither builds a new library
        // over it nor writes to it.
        return LibraryState::foreign;
    }
}

LocalNotesStore::LibraryState LocalNotesStore::stateOf(NotesDatabase& db)
{
    NotesDatabase::Query query(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    bool anyTable = false;
    // The marker decides at once, wherever it comes in the list. Other tables are only noted,
    // since the marker may still follow.
    while (query.next()) {
        if (query.text(0) == QLatin1String(markerTable))
            return LibraryState::ours;
        anyTable = true;
    }
    // Not one table: a creation of ours that never finished (older versions
    // set the library up in place), with nothing in it to keep.
    return anyTable ? LibraryState::foreign : LibraryState::unfinished;
}

void LocalNotesStore::createLibrary()
{
    // Built under a temporary name beside the library and renamed into place
    // once complete, so a library at the real path is always a finished one.
    TemporaryFile building(m_path);
    try {
        m_db = std::make_unique<NotesDatabase>(building.path(), false, false);
        createSchema();
        // Closing the only connection checkpoints the WAL and removes it, so
        // the one file holds everything when it is renamed.
        m_db->exec("PRAGMA journal_mode = WAL");
        // The connection has to be closed before the check for a WAL and before the rename below.
        m_db.reset();
    } catch (...) {
        // m_db is a member and would outlive `building`, whose destructor deletes the file, so the
        // connection is closed first.
        m_db.reset();
        throw;
    }
    // A WAL that is still there means the main file may lack data, and the rename would carry over
    // the main file alone.
    if (QFileInfo::exists(building.path() + QStringLiteral("-wal")))
        throw std::runtime_error("the new notes library could not be checkpointed");
    // A journal left by an unfinished library must not be played into the new one.
    for (const char* suffix : { "-journal", "-wal", "-shm" }) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QFile::remove(companion))
            throw std::runtime_error("a journal of the unfinished notes library could not be removed");
    }
    // The rename comes last: until then a failure leaves no half-built library at the real path,
    // only the temporary file, which is then removed.
    building.moveTo(m_path);
}

void LocalNotesStore::createSchema()
{
    Transaction transaction(*m_db);
    for (const char* statement : schema)
        m_db->exec(statement);
    // Z_MAX starts at 0; insertObject() raises it as rows of the entity are added.
    for (const auto& [number, name] : NoteStoreSchema::newLibraryEntities)
        m_db->run("INSERT INTO Z_PRIMARYKEY (Z_ENT, Z_NAME, Z_SUPER, Z_MAX) VALUES (?, ?, 0, 0)", { number, QString(name) });
    m_db->run("INSERT INTO Z_METADATA (Z_VERSION, Z_UUID) VALUES (1, ?)", { newIdentifier() });
    // insertObject() needs the entity numbers, so the rows just written are read back before the
    // account and its folders are added.
    readIdentity();
    const qint64 account = insertObject(m_accountEntity, { { "ZNAME", QStringLiteral("Local") }, { "ZIDENTIFIER", newIdentifier() } });
    for (const auto& [name, type] : { std::pair { NoteStoreSchema::defaultFolderName, NoteStoreSchema::regularFolderType },
             std::pair { NoteStoreSchema::recentlyDeletedFolderName, NoteStoreSchema::recentlyDeletedFolderType } }) {
        insertObject(m_folderEntity,
            { { "ZTITLE2", QString(name) }, { "ZOWNER", account }, { "ZFOLDERTYPE", type }, { "ZIDENTIFIER", newIdentifier() } });
    }
    transaction.commit();
}

void LocalNotesStore::readIdentity()
{
    {
        NotesDatabase::Query query(*m_db, "SELECT Z_UUID FROM Z_METADATA");
        while (query.next())
            m_uuid = query.text(0);
    }
    // For a new library this method runs twice, once while the schema is made and again on the
    // final connection, so names from the first run are dropped.
    m_entityNames.clear();
    NotesDatabase::Query query(*m_db, "SELECT Z_ENT, Z_NAME FROM Z_PRIMARYKEY");
    while (query.next()) {
        const qint64 number = query.integer(0).value_or(0);
        const QString name = query.text(1);
        m_entityNames.insert(number, name);
        // Entities are matched by name and their numbers taken from the file, so the rest of the
        // class does not depend on fixed numbers.
        if (name == NoteStoreSchema::noteEntity)
            m_noteEntity = number;
        else if (name == NoteStoreSchema::accountEntity)
            m_accountEntity = number;
        else if (name == NoteStoreSchema::folderEntity)
            m_folderEntity = number;
        else if (name == NoteStoreSchema::attachmentEntity)
            m_attachmentEntity = number;
        else if (name == NoteStoreSchema::inlineAttachmentEntity)
            m_inlineEntity = number;
    }
}

void LocalNotesStore::sweep()
{
    const QFileInfo library(m_path);
    const QDir folder(library.absolutePath());
    int removed = 0;

    // Temporary files of ours nobody holds any more: an interrupted creation
    // or inspection. Their SQLite companions go with them.
    const QRegularExpression temporary(
        QStringLiteral("^%1%2[0-9a-f]{8}(-journal|-wal|-shm)?$")
            .arg(QRegularExpression::escape(library.fileName()), QRegularExpression::escape(temporaryInfix)));
    // Companions are set aside and handled after the loop, because whether one may go depends on
    // its main file being gone, and the folder listing can give them in either order.
    QStringList companions;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = temporary.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink())
            continue;
        // Capture 1 is the companion suffix; it is empty for a main file, and only main files are
        // tested for a lock.
        if (match.capturedLength(1) > 0)
            companions << entry.absoluteFilePath();
        else if (TemporaryFile::isAbandoned(entry.absoluteFilePath()) && QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    for (const QString& companion : companions) {
        // Cutting at the last hyphen gives the main file: "x.tmp-0a1b2c3d-wal" becomes
        // "x.tmp-0a1b2c3d". While that file exists, its companions stay.
        const QString main = companion.left(companion.lastIndexOf(u'-'));
        if (!QFileInfo::exists(main) && QFile::remove(companion))
            ++removed;
    }

    // Attachment media and previews no row names: left by a write that did
    // not commit. The write lock keeps out every writer, whose files exist
    // only inside its transaction, so whatever no committed row names now is
    // nobody's. Only names we give are ever touched.
    const std::lock_guard guard(m_lock);
    try {
        Transaction transaction(*m_db);
        QSet<QString> identifiers;
        QStringList accounts;
        {
            // Rows marked for deletion are read as well, so their files are kept and
            // unmarkDeleted() can bring the attachments back with their content.
            NotesDatabase::Query query(*m_db, "SELECT ZIDENTIFIER, Z_ENT FROM ZICCLOUDSYNCINGOBJECT WHERE ZIDENTIFIER IS NOT NULL");
            while (query.next()) {
                identifiers.insert(query.text(0));
                if (query.integer(1) == m_accountEntity)
                    accounts << query.text(0);
            }
        }
        for (const QString& account : accounts) {
            const auto accountFolder = Paths::child(folder.absoluteFilePath(QStringLiteral("Accounts")), account);
            // An account whose identifier gives no path below the Accounts folder is passed over.
            if (!accountFolder)
                continue;
            const QDir media(*accountFolder + QStringLiteral("/Media"));
            for (const QFileInfo& entry : media.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
                // A media folder goes only if it is a real folder, has a name of our form and that
                // name belongs to no row.
                if (entry.isSymLink() || !identifierPattern().match(entry.fileName()).hasMatch() || identifiers.contains(entry.fileName()))
                    continue;
                if (QDir(entry.absoluteFilePath()).removeRecursively())
                    ++removed;
            }
            const QDir previews(*accountFolder + QStringLiteral("/Previews"));
            for (const QFileInfo& entry : previews.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
                const QRegularExpressionMatch match = previewPattern().match(entry.fileName());
                // A preview name carries more than the identifier, so only capture 1 is looked up.
                if (entry.isSymLink() || !match.hasMatch() || identifiers.contains(match.captured(1)))
                    continue;
                if (QFile::remove(entry.absoluteFilePath()))
                    ++removed;
            }
        }
    } catch (const std::exception& error) {
        // A failed sweep is only logged, so leftover files do not keep the library from opening.
        qCWarning(lcNotesLibrary, "Leftover attachment files were not swept: %s", error.what());
    }
    if (removed > 0)
        qCInfo(lcNotesLibrary, "Swept %d leftover file(s) of interrupted writes from the notes library", removed);
}

QString LocalNotesStore::objectID(qint64 entity, qint64 key) const
{
    return NoteStoreReader::objectID(m_uuid, m_entityNames.value(entity), key).appleScriptID;
}

// The prefix holds the library UUID and the entity name, so an ID of another library, or a folder
// ID given for a note, yields nothing instead of a key that happens to match.
std::optional<qint64> LocalNotesStore::keyOf(const QString& identifier, qint64 entity) const
{
    const QString prefix = NoteStoreSchema::objectIDPrefix(m_uuid, m_entityNames.value(entity));
    if (!identifier.startsWith(prefix))
        return std::nullopt;
    return NoteStoreReader::parsePrimaryKey(identifier);
}

// Builds the column list and the placeholders side by side: for ZNAME alone they are "Z_ENT,
// Z_OPT, ZMARKEDFORDELETION, ZNAME" and "?, 1, 0, ?". Names enter the SQL as text, so pass
// literals only; values are bound, in the same order.
qint64 LocalNotesStore::insertObject(qint64 entity, const QList<std::pair<const char*, QVariant>>& columns)
{
    QByteArray names = "Z_ENT, Z_OPT, ZMARKEDFORDELETION";
    QByteArray marks = "?, 1, 0";
    QList<QVariant> values { entity };
    for (const auto& [name, value] : columns) {
        names += QByteArray(", ") + name;
        marks += ", ?";
        values << value;
    }
    const QByteArray sql = "INSERT INTO ZICCLOUDSYNCINGOBJECT (" + names + ") VALUES (" + marks + ")";
    const qint64 key = m_db->run(sql.constData(), values);
    // MAX keeps the recorded highest key from falling, and IFNULL lets an entity without one start
    // from 0.
    m_db->run("UPDATE Z_PRIMARYKEY SET Z_MAX = MAX(IFNULL(Z_MAX, 0), ?) WHERE Z_ENT = ?", { key, entity });
    return key;
}

// The common gate for work on a note: a foreign ID, a missing row and a row marked for deletion
// all end as "not found". A locked note is refused unless the caller allows it, as the pin methods
// do.
LocalNotesStore::NoteRow LocalNotesStore::noteRow(const QString& noteID, bool allowLocked)
{
    const auto key = keyOf(noteID, m_noteEntity);
    if (!key)
        throw NotesLibraryError::noteNotFound(noteID);
    NotesDatabase::Query query(*m_db,
        "SELECT ZFOLDER, ZACCOUNT7, ZNOTEDATA, ZISPASSWORDPROTECTED, ZISPINNED, ZIDENTIFIER FROM ZICCLOUDSYNCINGOBJECT "
        "WHERE Z_PK = ? AND Z_ENT = ? AND IFNULL(ZMARKEDFORDELETION, 0) != 1",
        { *key, m_noteEntity });
    if (!query.next())
        throw NotesLibraryError::noteNotFound(noteID);
    NoteRow row;
    row.key = *key;
    row.folder = query.integer(0);
    row.account = query.integer(1);
    row.dataKey = query.integer(2);
    row.locked = query.integer(3).value_or(0) != 0;
    row.pinned = query.integer(4).value_or(0) != 0;
    row.identifier = query.text(5);
    if (row.locked && !allowLocked)
        throw NotesLibraryError::noteLocked();
    return row;
}

qint64 LocalNotesStore::folderKey(const QString& folderID, bool allowDeleted)
{
    const auto key = keyOf(folderID, m_folderEntity);
    if (key) {
        NotesDatabase::Query query(
            *m_db, "SELECT ZMARKEDFORDELETION FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ? AND Z_ENT = ?", { *key, m_folderEntity });
        // A null mark counts as not deleted. With allowDeleted the row only has to exist as a
        // folder.
        if (query.next() && (allowDeleted || query.integer(0).value_or(0) != 1))
            return *key;
    }
    throw NotesLibraryError::folderNotFound(folderID);
}

qint64 LocalNotesStore::defaultFolderKey()
{
    // Accounts are taken in key order. Within one, the comparison with the default name gives 0
    // for a match and 1 for another name, so the folder of that name comes first, then the lowest
    // key.
    NotesDatabase::Query query(*m_db,
        "SELECT f.Z_PK FROM ZICCLOUDSYNCINGOBJECT f JOIN ZICCLOUDSYNCINGOBJECT a ON a.Z_PK = f.ZOWNER AND a.Z_ENT = ? "
        "WHERE f.Z_ENT = ? AND IFNULL(f.ZMARKEDFORDELETION, 0) != 1 AND IFNULL(a.ZMARKEDFORDELETION, 0) != 1 "
        "AND IFNULL(f.ZFOLDERTYPE, 0) = ? ORDER BY a.Z_PK, f.ZTITLE2 != ?, f.Z_PK LIMIT 1",
        { m_accountEntity, m_folderEntity, NoteStoreSchema::regularFolderType, QString(NoteStoreSchema::defaultFolderName) });
    if (!query.next())
        throw NotesLibraryError(NotesLibraryError::Kind::failed, QStringLiteral("Notes has no default folder"));
    return query.integer(0).value_or(0);
}

// Creates the account's bin folder if it has none, so this lookup can write and belongs inside a
// write transaction.
qint64 LocalNotesStore::recentlyDeletedKey(qint64 account)
{
    {
        NotesDatabase::Query query(*m_db,
            "SELECT Z_PK FROM ZICCLOUDSYNCINGOBJECT WHERE Z_ENT = ? AND ZOWNER = ? AND ZFOLDERTYPE = ? "
            "AND IFNULL(ZMARKEDFORDELETION, 0) != 1 ORDER BY Z_PK LIMIT 1",
            { m_folderEntity, account, NoteStoreSchema::recentlyDeletedFolderType });
        if (query.next())
            return query.integer(0).value_or(0);
    }
    return insertObject(m_folderEntity,
        { { "ZTITLE2", QString(NoteStoreSchema::recentlyDeletedFolderName) }, { "ZOWNER", account },
            { "ZFOLDERTYPE", NoteStoreSchema::recentlyDeletedFolderType }, { "ZIDENTIFIER", newIdentifier() } });
}

QString LocalNotesStore::accountIdentifier(qint64 account)
{
    NotesDatabase::Query query(
        *m_db, "SELECT ZIDENTIFIER FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ? AND Z_ENT = ?", { account, m_accountEntity });
    return query.next() ? query.text(0) : QString();
}

NotesObjectID LocalNotesStore::defaultAccount()
{
    return read([&] {
        NotesDatabase::Query query(*m_db,
            "SELECT Z_PK FROM ZICCLOUDSYNCINGOBJECT WHERE Z_ENT = ? AND IFNULL(ZMARKEDFORDELETION, 0) != 1 ORDER BY Z_PK LIMIT 1",
            { m_accountEntity });
        if (!query.next())
            throw NotesLibraryError(NotesLibraryError::Kind::failed, QStringLiteral("Notes has no account"));
        const qint64 key = query.integer(0).value_or(0);
        return NotesObjectID { objectID(m_accountEntity, key), key, std::nullopt };
    });
}

NotesObjectID LocalNotesStore::defaultFolder()
{
    return read([&] {
        const qint64 key = defaultFolderKey();
        return NotesObjectID { objectID(m_folderEntity, key), key, std::nullopt };
    });
}

QString LocalNotesStore::noteText(const QString& noteID)
{
    return read([&] {
        // Read before the try block, so "not found" and "locked" reach the caller unchanged; only
        // failures to decode the body are reworded.
        const NoteRow note = noteRow(noteID, false);
        try {
            const auto body = storedBody(*m_db, note.dataKey);
            // A note without a stored body reads as empty text, not as an error.
            return body ? QString::fromStdString(body->document().note().note_text()) : QString();
        } catch (const VantleError&) {
            throw NotesLibraryError(NotesLibraryError::Kind::failed, QStringLiteral("Note text could not be read"));
        }
    });
}

bool LocalNotesStore::isPinned(const QString& noteID)
{
    return read([&] { return noteRow(noteID, true).pinned; });
}

// Returns whether the note row exists, not whether something changed: a note that was not marked
// gives true without a write. It opens no transaction itself, so call it within one, as moveNote()
// does.
bool LocalNotesStore::unmarkDeleted(const QString& noteID)
{
    const auto key = keyOf(noteID, m_noteEntity);
    if (!key)
        return false;
    std::optional<qint64> dataKey;
    {
        NotesDatabase::Query query(*m_db,
            "SELECT ZNOTEDATA, IFNULL(ZMARKEDFORDELETION, 0) FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ? AND Z_ENT = ?",
            { *key, m_noteEntity });
        if (!query.next())
            return false;
        if (query.integer(1).value_or(0) != 1)
            return true;
        dataKey = query.integer(0);
    }
    m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = 0 WHERE Z_PK = ?", { *key });
    // Inline attachments come back together with the note; the other attachments are checked
    // against the text below.
    m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = 0 WHERE ZNOTE = ? AND Z_ENT = ?", { *key, m_inlineEntity });
    // Attachments an earlier edit took out of the text stay out.
    if (const std::optional<NoteStoreProto> body = storedBody(*m_db, dataKey)) {
        QSet<QString> referenced;
        // The attribute runs of the body show which attachments the text still uses; only those
        // rows are unmarked.
        for (const AttributeRun& run : body->document().note().attribute_run()) {
            if (run.has_attachment_info())
                referenced.insert(QString::fromStdString(run.attachment_info().attachment_identifier()));
        }
        const QHash<QString, ExistingAttachment> existing = existingAttachments(*key);
        for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
            if (referenced.contains(it.key()))
                m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = 0 WHERE Z_PK = ?", { it->key });
        }
    }
    return true;
}

void LocalNotesStore::moveNote(const QString& noteID, const QString& folderID)
{
    write([&](Transaction&) {
        // This has to come first, because noteRow() does not find notes marked for deletion. The
        // result can be ignored: for a missing note, noteRow() throws.
        unmarkDeleted(noteID);
        const NoteRow note = noteRow(noteID, false);
        const qint64 folder = folderKey(folderID, false);
        // The folder key is bound twice, as the new folder and to look up its owner, so a move
        // into a folder of another account changes the note's account too.
        m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZFOLDER = ?, ZACCOUNT7 = (SELECT ZOWNER FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ?), "
                  "ZMODIFICATIONDATE1 = ?, ZMARKEDFORDELETION = 0 WHERE Z_PK = ?",
            { folder, folder, now(), note.key });
    });
}

void LocalNotesStore::deleteNote(const QString& noteID)
{
    write([&](Transaction&) {
        const NoteRow note = noteRow(noteID, false);
        std::optional<qint64> folderType;
        if (note.folder) {
            NotesDatabase::Query query(*m_db, "SELECT ZFOLDERTYPE FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ?", { *note.folder });
            if (query.next())
                folderType = query.integer(0);
        }
        // Deleting has two stages: a note outside the bin is moved there, and one already in it is
        // marked as deleted with its attachments. A note without an account has no bin to go to,
        // so it is marked at once.
        if (folderType == NoteStoreSchema::recentlyDeletedFolderType || !note.account) {
            m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = 1 WHERE Z_PK = ? OR (ZNOTE = ? AND Z_ENT IN (?, ?))",
                { note.key, note.key, m_attachmentEntity, m_inlineEntity });
            return;
        }
        // Made on demand, so deleting also works in an account that has lost its bin folder.
        const qint64 bin = recentlyDeletedKey(*note.account);
        m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZFOLDER = ?, ZMODIFICATIONDATE1 = ?, ZMARKEDFORDELETION = 0 WHERE Z_PK = ?",
            { bin, now(), note.key });
    });
}

void LocalNotesStore::setPinned(const QString& noteID, bool pinned)
{
    // Compared in a read of its own, so an unchanged pin starts no write. A missing note already
    // throws here.
    if (isPinned(noteID) == pinned)
        return;
    write([&](Transaction&) {
        // The note is looked up again, since it may have gone between the read above and this
        // transaction.
        const NoteRow note = noteRow(noteID, true);
        // The modification date stays as it was, unlike in moveNote() and deleteNote().
        m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZISPINNED = ?, ZMARKEDFORDELETION = 0 WHERE Z_PK = ?", { pinned ? 1 : 0, note.key });
    });
}

QString LocalNotesStore::createFolder(const QString& name, const QString& accountID)
{
    return write([&](Transaction&) {
        const auto account = keyOf(accountID, m_accountEntity);
        bool found = false;
        if (account) {
            NotesDatabase::Query query(*m_db,
                "SELECT 1 FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ? AND Z_ENT = ? AND IFNULL(ZMARKEDFORDELETION, 0) != 1",
                { *account, m_accountEntity });
            found = query.next();
        }
        // An ID of another library or entity, a missing row and an account marked for deletion all
        // lead here.
        if (!found)
            throw NotesLibraryError(NotesLibraryError::Kind::notFound, QStringLiteral("Account %1 not found").arg(accountID));
        // Trimming serves this test only: "   " is refused, but " Work " is stored with its
        // spaces.
        if (name.trimmed().isEmpty())
            throw NotesLibraryError(NotesLibraryError::Kind::failed, QStringLiteral("A folder needs a name"));
        const qint64 key = insertObject(m_folderEntity,
            { { "ZTITLE2", name }, { "ZOWNER", *account }, { "ZFOLDERTYPE", NoteStoreSchema::regularFolderType },
                { "ZIDENTIFIER", newIdentifier() } });
        return objectID(m_folderEntity, key);
    });
}

void LocalNotesStore::setBusyWaits(BusyWaits waits)
{
    const std::lock_guard guard(m_lock);
    m_busyWaits = std::move(waits);
    // Zero or negative attempts become 1, and a negative wait is passed to the connection as 0.
    m_busyWaits.attempts = std::max(1, m_busyWaits.attempts);
    m_db->setBusyTimeout(std::max(0, m_busyWaits.waitMs));
}

// Only emits the signal: the ID is not checked, and neither the lock nor the database is used.
void LocalNotesStore::requestShow(const QString& noteID)
{
    Q_EMIT showRequested(noteID);
}

} // namespace vantle

#include "moc_LocalNotesStore.cpp"
