#include "NotesKitBridge/LocalNotesStore.h"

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

constexpr const char* markerTable = "ZVANTLELIBRARY";
constexpr int previewEdge = 512;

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

QString newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

double now()
{
    return NoteStoreReader::dateToStore(Clock::system()->now());
}

// The paragraphs of a stored note text as a reader shows them: attachments
// (U+FFFC) show no text.
QStringList paragraphTexts(const QString& noteText)
{
    QStringList paragraphs = noteText.split(u'\n');
    for (QString& paragraph : paragraphs)
        paragraph.remove(QChar(u'\uFFFC'));
    return paragraphs;
}

std::pair<QString, QString> titleAndSnippet(const QStringList& paragraphs)
{
    QString title;
    QStringList rest;
    for (const QString& paragraph : paragraphs) {
        const QString text = paragraph.simplified();
        if (text.isEmpty())
            continue;
        if (title.isEmpty())
            title = text;
        else
            rest << text;
    }
    if (title.isEmpty())
        title = QStringLiteral("New Note");
    return { title, rest.join(u' ').left(100) };
}

QStringList hashtags(const QStringList& paragraphs)
{
    static const QRegularExpression tag(QStringLiteral("(?<![\\w#&])#([\\p{L}\\p{N}_][\\p{L}\\p{N}_-]*)"));
    QStringList tags;
    for (const QString& paragraph : paragraphs) {
        auto matches = tag.globalMatch(paragraph);
        while (matches.hasNext()) {
            const QString found = QLatin1Char('#') + matches.next().captured(1);
            if (!tags.contains(found, Qt::CaseInsensitive))
                tags << found;
        }
    }
    return tags;
}

// The stored body a note data row holds: nothing when there is no row or no
// data; throws VantleError when the data does not inflate or parse.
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

// Every attachment of `document` by the offset of its U+FFFC in the note
// text the document makes.
QHash<qsizetype, const NoteAttachment*> attachmentsByOffset(const NoteDocument& document)
{
    QHash<qsizetype, const NoteAttachment*> attachments;
    qsizetype offset = 0;
    for (const NoteParagraph& paragraph : document.paragraphs) {
        for (const NoteRun& run : paragraph.runs) {
            if (run.attachment)
                attachments.insert(offset, &*run.attachment);
            offset += run.attachment ? 1 : run.text.size();
        }
        offset += 1;
    }
    return attachments;
}

// A table given as tab-separated text, one row a line.
NoteTable tableFromText(const QString& text)
{
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n'))
        rows.append(line.split(u'\t'));
    return NoteTable(rows, std::nullopt, std::nullopt);
}

NotesLibraryError attachmentFailure(const QString& what)
{
    return { NotesLibraryError::Kind::failed, QStringLiteral("The attachment %1 could not be made").arg(what) };
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Opens `path` for writing with mode 0600 whatever the umask: a new file
// only, or also an existing one when `replace`.
int openPrivately(const QString& path, bool replace)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (replace ? O_TRUNC : O_EXCL);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd >= 0 && ::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes `bytes` to a new file at `path`, mode 0600.
bool writePrivately(const QString& path, const QByteArray& bytes)
{
    const int fd = openPrivately(path, false);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        QFile::remove(path);
    return ok;
}

// Copies `source` to `target` with mode 0600, whatever mode the source has:
// a copy of the user's file is readable by the user only, as the library is.
bool copyPrivately(const QString& source, const QString& target, bool replace = false)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const int fd = openPrivately(target, replace);
    if (fd < 0)
        return false;
    bool ok = true;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    while (ok) {
        const qint64 read = input.read(buffer.data(), buffer.size());
        if (read == 0)
            break;
        ok = read > 0 && writeAll(fd, buffer.constData(), read);
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        QFile::remove(target);
    return ok;
}

const QLatin1String temporaryInfix(".tmp-");
const char* const sqliteCompanions[] = { "-journal", "-wal", "-shm" };

// A temporary file of ours beside the library: "<library name>.tmp-<8 hex
// digits>", made 0600 and held under an exclusive flock while it lives, so a
// sweep at open never takes a file that is still being written. Removed with
// SQLite's companions unless moved into place.
class TemporaryFile
{
public:
    explicit TemporaryFile(const QString& library)
    {
        for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
            m_path = library + temporaryInfix + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            throw std::runtime_error(std::string("a temporary file beside the notes library could not be made: ") + strerror(errno));
        ::fchmod(m_fd, 0600);
        ::flock(m_fd, LOCK_EX);
    }
    ~TemporaryFile()
    {
        if (!m_moved) {
            QFile::remove(m_path);
            for (const char* suffix : sqliteCompanions)
                QFile::remove(m_path + QLatin1String(suffix));
        }
        ::close(m_fd);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    [[nodiscard]] const QString& path() const { return m_path; }

    // Renames the file to `target` (same folder) and makes the rename durable.
    void moveTo(const QString& target)
    {
        if (::fsync(m_fd) != 0 || ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
            throw std::runtime_error(std::string("the new notes library could not be put in place: ") + strerror(errno));
        m_moved = true;
        const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }

    // Whether `path`, a temporary file of ours, is held by nobody (its maker
    // died or is done with it).
    [[nodiscard]] static bool isAbandoned(const QString& path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return false;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

private:
    QString m_path;
    int m_fd = -1;
    bool m_moved = false;
};

// Our identifiers (newIdentifier()) and the preview names we write for them.
const QRegularExpression& identifierPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return pattern;
}

const QRegularExpression& previewPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})-1-[0-9]+x[0-9]+-0\\.png$"));
    return pattern;
}

QString previewFileName(const QString& identifier, QSize size)
{
    return QStringLiteral("%1-1-%2x%3-0.png").arg(identifier).arg(size.width()).arg(size.height());
}

} // namespace

struct LocalNotesStore::NoteRow {
    qint64 key = 0;
    QString identifier;
    std::optional<qint64> folder;
    std::optional<qint64> account;
    std::optional<qint64> dataKey;
    bool locked = false;
    bool pinned = false;
};

// BEGIN IMMEDIATE on creation, ROLLBACK unless committed. Files written for
// attachments are removed again when the transaction does not commit.
class LocalNotesStore::Transaction
{
public:
    explicit Transaction(NotesDatabase& db)
        : m_db(db)
    {
        m_db.exec("BEGIN IMMEDIATE");
    }
    ~Transaction()
    {
        if (m_committed)
            return;
        try {
            m_db.exec("ROLLBACK");
        } catch (const std::exception&) { }
        for (const QString& path : m_created) {
            if (QFileInfo(path).isDir())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        m_db.exec("COMMIT");
        m_committed = true;
    }
    void created(const QString& path) { m_created << path; }

private:
    NotesDatabase& m_db;
    bool m_committed = false;
    QStringList m_created;
};

LocalNotesStore::LocalNotesStore(QString path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    try {
        const QFileInfo info(m_path);
        QString error;
        if (!Paths::ensureDirectory(info.absolutePath(), 0700, &error))
            throw std::runtime_error(error.toStdString());
        const LibraryState state = info.exists() && info.size() > 0 ? inspect() : LibraryState::unfinished;
        if (state == LibraryState::unfinished)
            createLibrary();
        m_writable = state != LibraryState::foreign;
        m_db = std::make_unique<NotesDatabase>(m_path, !m_writable, false);
        readIdentity();
    } catch (const NotesLibraryError&) {
        throw;
    } catch (const std::exception& error) {
        throw NotesLibraryError(NotesLibraryError::Kind::unavailable,
            QStringLiteral("The notes library could not be opened: %1").arg(QString::fromUtf8(error.what())));
    }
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
    const TemporaryFile copy(m_path);
    try {
        for (const char* suffix : { "", "-journal", "-wal" }) {
            const QString source = m_path + QLatin1String(suffix);
            if (QFileInfo::exists(source) && !copyPrivately(source, copy.path() + QLatin1String(suffix), true))
                return LibraryState::foreign;
        }
        NotesDatabase db(copy.path(), false, false);
        return stateOf(db);
    } catch (const std::exception&) {
        return LibraryState::foreign;
    }
}

LocalNotesStore::LibraryState LocalNotesStore::stateOf(NotesDatabase& db)
{
    NotesDatabase::Query query(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    bool anyTable = false;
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
        m_db.reset();
    } catch (...) {
        m_db.reset();
        throw;
    }
    if (QFileInfo::exists(building.path() + QStringLiteral("-wal")))
        throw std::runtime_error("the new notes library could not be checkpointed");
    // A journal left by an unfinished library must not be played into the new one.
    for (const char* suffix : { "-journal", "-wal", "-shm" }) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QFile::remove(companion))
            throw std::runtime_error("a journal of the unfinished notes library could not be removed");
    }
    building.moveTo(m_path);
}

void LocalNotesStore::createSchema()
{
    Transaction transaction(*m_db);
    for (const char* statement : schema)
        m_db->exec(statement);
    for (const auto& [number, name] : NoteStoreSchema::newLibraryEntities)
        m_db->run("INSERT INTO Z_PRIMARYKEY (Z_ENT, Z_NAME, Z_SUPER, Z_MAX) VALUES (?, ?, 0, 0)", { number, QString(name) });
    m_db->run("INSERT INTO Z_METADATA (Z_VERSION, Z_UUID) VALUES (1, ?)", { newIdentifier() });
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
    m_entityNames.clear();
    NotesDatabase::Query query(*m_db, "SELECT Z_ENT, Z_NAME FROM Z_PRIMARYKEY");
    while (query.next()) {
        const qint64 number = query.integer(0).value_or(0);
        const QString name = query.text(1);
        m_entityNames.insert(number, name);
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
    QStringList companions;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = temporary.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink())
            continue;
        if (match.capturedLength(1) > 0)
            companions << entry.absoluteFilePath();
        else if (TemporaryFile::isAbandoned(entry.absoluteFilePath()) && QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    for (const QString& companion : companions) {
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
            NotesDatabase::Query query(*m_db, "SELECT ZIDENTIFIER, Z_ENT FROM ZICCLOUDSYNCINGOBJECT WHERE ZIDENTIFIER IS NOT NULL");
            while (query.next()) {
                identifiers.insert(query.text(0));
                if (query.integer(1) == m_accountEntity)
                    accounts << query.text(0);
            }
        }
        for (const QString& account : accounts) {
            const auto accountFolder = Paths::child(folder.absoluteFilePath(QStringLiteral("Accounts")), account);
            if (!accountFolder)
                continue;
            const QDir media(*accountFolder + QStringLiteral("/Media"));
            for (const QFileInfo& entry : media.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
                if (entry.isSymLink() || !identifierPattern().match(entry.fileName()).hasMatch() || identifiers.contains(entry.fileName()))
                    continue;
                if (QDir(entry.absoluteFilePath()).removeRecursively())
                    ++removed;
            }
            const QDir previews(*accountFolder + QStringLiteral("/Previews"));
            for (const QFileInfo& entry : previews.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
                const QRegularExpressionMatch match = previewPattern().match(entry.fileName());
                if (entry.isSymLink() || !match.hasMatch() || identifiers.contains(match.captured(1)))
                    continue;
                if (QFile::remove(entry.absoluteFilePath()))
                    ++removed;
            }
        }
    } catch (const std::exception& error) {
        qCWarning(lcNotesLibrary, "Leftover attachment files were not swept: %s", error.what());
    }
    if (removed > 0)
        qCInfo(lcNotesLibrary, "Swept %d leftover file(s) of interrupted writes from the notes library", removed);
}

template<class F> auto LocalNotesStore::read(F&& body)
{
    const std::lock_guard guard(m_lock);
    try {
        return body();
    } catch (const NotesLibraryError&) {
        throw;
    } catch (const std::exception& error) {
        throw NotesLibraryError(NotesLibraryError::Kind::failed, QString::fromUtf8(error.what()));
    }
}

template<class F> auto LocalNotesStore::write(F&& body)
{
    using Result = decltype(body(std::declval<Transaction&>()));
    std::unique_lock guard(m_lock);
    if (!m_writable)
        throw NotesLibraryError::readOnlyLibrary();
    const auto run = [&]() -> Result {
        try {
            Transaction transaction(*m_db);
            if constexpr (std::is_void_v<Result>) {
                body(transaction);
                transaction.commit();
            } else {
                Result result = body(transaction);
                transaction.commit();
                return result;
            }
        } catch (const NotesLibraryError&) {
            throw;
        } catch (const std::exception& error) {
            throw NotesLibraryError(NotesLibraryError::Kind::failed, QString::fromUtf8(error.what()));
        }
    };
    if constexpr (std::is_void_v<Result>) {
        run();
        guard.unlock();
        Q_EMIT changed();
    } else {
        Result result = run();
        guard.unlock();
        Q_EMIT changed();
        return result;
    }
}

QString LocalNotesStore::objectID(qint64 entity, qint64 key) const
{
    return NoteStoreReader::objectID(m_uuid, m_entityNames.value(entity), key).appleScriptID;
}

std::optional<qint64> LocalNotesStore::keyOf(const QString& identifier, qint64 entity) const
{
    const QString prefix = NoteStoreSchema::objectIDPrefix(m_uuid, m_entityNames.value(entity));
    if (!identifier.startsWith(prefix))
        return std::nullopt;
    return NoteStoreReader::parsePrimaryKey(identifier);
}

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
    m_db->run("UPDATE Z_PRIMARYKEY SET Z_MAX = MAX(IFNULL(Z_MAX, 0), ?) WHERE Z_ENT = ?", { key, entity });
    return key;
}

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
        if (query.next() && (allowDeleted || query.integer(0).value_or(0) != 1))
            return *key;
    }
    throw NotesLibraryError::folderNotFound(folderID);
}

qint64 LocalNotesStore::defaultFolderKey()
{
    NotesDatabase::Query query(*m_db,
        "SELECT f.Z_PK FROM ZICCLOUDSYNCINGOBJECT f JOIN ZICCLOUDSYNCINGOBJECT a ON a.Z_PK = f.ZOWNER AND a.Z_ENT = ? "
        "WHERE f.Z_ENT = ? AND IFNULL(f.ZMARKEDFORDELETION, 0) != 1 AND IFNULL(a.ZMARKEDFORDELETION, 0) != 1 "
        "AND IFNULL(f.ZFOLDERTYPE, 0) = ? ORDER BY a.Z_PK, f.ZTITLE2 != ?, f.Z_PK LIMIT 1",
        { m_accountEntity, m_folderEntity, NoteStoreSchema::regularFolderType, QString(NoteStoreSchema::defaultFolderName) });
    if (!query.next())
        throw NotesLibraryError(NotesLibraryError::Kind::failed, QStringLiteral("Notes has no default folder"));
    return query.integer(0).value_or(0);
}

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
        const NoteRow note = noteRow(noteID, false);
        try {
            const auto body = storedBody(*m_db, note.dataKey);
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

QHash<QString, LocalNotesStore::ExistingAttachment> LocalNotesStore::existingAttachments(qint64 noteKey)
{
    QHash<QString, ExistingAttachment> existing;
    NotesDatabase::Query query(*m_db,
        "SELECT Z_PK, ZIDENTIFIER, ZTYPEUTI, ZMERGEABLEDATA1, ZMERGEABLEPREFERREDVIEWSIZE FROM ZICCLOUDSYNCINGOBJECT "
        "WHERE ZNOTE = ? AND Z_ENT = ?",
        { noteKey, m_attachmentEntity });
    while (query.next()) {
        existing.insert(
            query.text(1), { query.integer(0).value_or(0), query.text(2), query.value(3).toByteArray(), query.value(4).toByteArray() });
    }
    return existing;
}

void LocalNotesStore::updateAttachment(
    const ExistingAttachment& found, const std::optional<NoteTable>& table, std::optional<NoteAttachment::ViewSize> viewSize)
{
    if (table && found.typeUTI == NoteStoreSchema::tableTypeUTI) {
        // Rows and columns keep their identifiers; new ones get fresh UUIDs.
        std::optional<NoteTable> current;
        try {
            MergableDataProto data;
            ProtoMessageParser::parse(GzipCodec::gunzip(found.mergeableData), data);
            current = NoteTableDecoder::decode(data);
        } catch (const VantleError&) { }
        const NoteTable wanted = NoteTableEncoder::identified(*table);
        if (current != wanted)
            m_db->run(
                "UPDATE ZICCLOUDSYNCINGOBJECT SET ZMERGEABLEDATA1 = ? WHERE Z_PK = ?", { NoteTableEncoder::storedData(wanted), found.key });
    }
    if (viewSize) {
        const QByteArray size = NoteBodyEncoder::viewSizeData(*viewSize);
        if (size != found.viewSize)
            m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMERGEABLEPREFERREDVIEWSIZE = ? WHERE Z_PK = ?", { size, found.key });
    }
}

void LocalNotesStore::finishBody(const NoteRow& note, const NoteStoreProto& body, const QHash<QString, ExistingAttachment>& existing)
{
    const QByteArray stored = NoteBodyEncoder::storedBody(body);
    if (note.dataKey) {
        m_db->run("UPDATE ZICNOTEDATA SET ZDATA = ? WHERE Z_PK = ?", { stored, *note.dataKey });
    } else {
        const qint64 dataKey = m_db->run("INSERT INTO ZICNOTEDATA (ZNOTE, ZDATA) VALUES (?, ?)", { note.key, stored });
        m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZNOTEDATA = ? WHERE Z_PK = ?", { dataKey, note.key });
    }
    // Attachments that left the text are marked deleted; ones that came back are restored.
    QSet<QString> referenced;
    for (const AttributeRun& run : body.document().note().attribute_run()) {
        if (run.has_attachment_info())
            referenced.insert(QString::fromStdString(run.attachment_info().attachment_identifier()));
    }
    for (auto it = existing.cbegin(); it != existing.cend(); ++it)
        m_db->run(
            "UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = ? WHERE Z_PK = ?", { referenced.contains(it.key()) ? 0 : 1, it->key });

    const QStringList paragraphs = paragraphTexts(QString::fromStdString(body.document().note().note_text()));
    m_db->run("DELETE FROM ZICCLOUDSYNCINGOBJECT WHERE Z_ENT = ? AND ZNOTE = ? AND ZTYPEUTI = ?",
        { m_inlineEntity, note.key, QString(NoteStoreSchema::hashtagTypeUTI) });
    for (const QString& tag : hashtags(paragraphs)) {
        insertObject(m_inlineEntity,
            { { "ZIDENTIFIER", newIdentifier() }, { "ZTYPEUTI", QString(NoteStoreSchema::hashtagTypeUTI) }, { "ZALTTEXT", tag },
                { "ZNOTE", note.key } });
    }
    const auto [title, snippet] = titleAndSnippet(paragraphs);
    m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZTITLE1 = ?, ZSNIPPET = ?, ZMODIFICATIONDATE1 = ?, ZMARKEDFORDELETION = 0 WHERE Z_PK = ?",
        { title, snippet, now(), note.key });
}

NoteBodyEncoder::StoredAttachment LocalNotesStore::newTableAttachment(const NoteRow& note, const NoteTable& table)
{
    const QString identifier = newIdentifier();
    insertObject(m_attachmentEntity,
        { { "ZIDENTIFIER", identifier }, { "ZTYPEUTI", QString(NoteStoreSchema::tableTypeUTI) }, { "ZNOTE", note.key },
            { "ZMERGEABLEDATA1", NoteTableEncoder::storedData(NoteTableEncoder::identified(table)) } });
    return NoteBodyEncoder::StoredAttachment { identifier, QString(NoteStoreSchema::tableTypeUTI) };
}

NoteBodyEncoder::StoredAttachment LocalNotesStore::newFileAttachment(
    const NoteRow& note, const QUrl& url, const NoteAttachment& attachment, Transaction& transaction)
{
    const QString account = note.account ? accountIdentifier(*note.account) : QString();
    const QString container = QFileInfo(m_path).absolutePath();
    const QFileInfo source(url.toLocalFile());
    if (!url.isLocalFile() || !source.isFile() || !source.isReadable())
        throw attachmentFailure(url.toDisplayString());
    // A copy of a database we hold open would drop our connections' locks.
    if (Paths::isDatabaseFile(source.absoluteFilePath(), { m_path }))
        throw attachmentFailure(source.fileName());
    const auto accountFolder = Paths::child(container + QStringLiteral("/Accounts"), account);
    if (!accountFolder)
        throw attachmentFailure(source.fileName());
    const QString identifier = newIdentifier();
    const QString mediaFolder = *accountFolder + QStringLiteral("/Media/") + identifier;
    const auto target = Paths::child(mediaFolder, source.fileName());
    if (!target || !Paths::ensureDirectory(mediaFolder, 0700))
        throw attachmentFailure(source.fileName());
    transaction.created(mediaFolder);
    if (!copyPrivately(source.absoluteFilePath(), *target))
        throw attachmentFailure(source.fileName());
    const QString typeUTI = UniformTypes::identifierForMime(QMimeDatabase().mimeTypeForFile(source));
    QVariant viewSize;
    if (attachment.viewSize)
        viewSize = NoteBodyEncoder::viewSizeData(*attachment.viewSize);
    insertObject(m_attachmentEntity,
        { { "ZIDENTIFIER", identifier }, { "ZTYPEUTI", typeUTI }, { "ZNOTE", note.key }, { "ZFILENAME", source.fileName() },
            { "ZALTTEXT", attachment.altText ? QVariant(*attachment.altText) : QVariant() }, { "ZMERGEABLEPREFERREDVIEWSIZE", viewSize } });
    if (NoteBodyDecoder::attachmentKind(typeUTI) == NoteAttachment::Kind::image) {
        const QImage image(source.absoluteFilePath());
        if (!image.isNull()) {
            const QImage preview = image.width() > previewEdge || image.height() > previewEdge
                ? image.scaled(previewEdge, previewEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : image;
            const QString previews = *accountFolder + QStringLiteral("/Previews");
            const QString file = previews + u'/' + previewFileName(identifier, preview.size());
            if (!Paths::ensureDirectory(previews, 0700))
                throw attachmentFailure(source.fileName());
            QByteArray png;
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !preview.save(&buffer, "PNG"))
                throw attachmentFailure(source.fileName());
            transaction.created(file);
            if (!writePrivately(file, png))
                throw attachmentFailure(source.fileName());
        }
    }
    return NoteBodyEncoder::StoredAttachment { identifier, typeUTI };
}

void LocalNotesStore::writeBody(const NoteRow& note, const NoteDocument& document, Transaction& transaction)
{
    std::optional<NoteStoreProto> previous;
    try {
        previous = storedBody(*m_db, note.dataKey);
    } catch (const VantleError&) {
        // An unreadable body is replaced as a whole.
    }

    const QHash<QString, ExistingAttachment> existing = existingAttachments(note.key);
    const auto resolve = [&](const NoteAttachment& attachment) -> NoteBodyEncoder::StoredAttachment {
        NoteBodyEncoder::StoredAttachment stored;
        if (attachment.pending) {
            if (const auto* file = std::get_if<NoteAttachment::Pending::File>(&attachment.pending->value))
                stored = newFileAttachment(note, file->url, attachment, transaction);
            else
                stored = newTableAttachment(note, attachment.table.value_or(NoteTable()));
        } else if (const auto found = attachment.identifier ? existing.constFind(*attachment.identifier) : existing.cend();
                   found != existing.cend()) {
            stored = { *attachment.identifier, found->typeUTI.isEmpty() ? attachment.typeUTI : found->typeUTI };
            updateAttachment(*found, attachment.table, attachment.viewSize);
        } else if (attachment.kind == NoteAttachment::Kind::table || attachment.table) {
            stored = newTableAttachment(note, attachment.table.value_or(NoteTable()));
        } else {
            // Nothing to make it from: failing beats writing a mark that shows nothing.
            throw attachmentFailure(attachment.identifier.value_or(attachment.typeUTI));
        }
        return stored;
    };

    const NoteStoreProto body = NoteBodyEncoder::encode(document, previous ? &*previous : nullptr, resolve);
    finishBody(note, body, existing);
}

QString LocalNotesStore::createNote(const std::optional<QString>& folderID, const NoteDocument& document)
{
    return write([&](Transaction& transaction) {
        const qint64 folder = folderID ? folderKey(*folderID, true) : defaultFolderKey();
        std::optional<qint64> account;
        {
            NotesDatabase::Query query(*m_db, "SELECT ZOWNER FROM ZICCLOUDSYNCINGOBJECT WHERE Z_PK = ?", { folder });
            if (query.next())
                account = query.integer(0);
        }
        const double created = now();
        const qint64 key = insertObject(m_noteEntity,
            { { "ZIDENTIFIER", newIdentifier() }, { "ZFOLDER", folder }, { "ZACCOUNT7", account ? QVariant(*account) : QVariant() },
                { "ZCREATIONDATE3", created }, { "ZMODIFICATIONDATE1", created }, { "ZISPINNED", 0 }, { "ZISPASSWORDPROTECTED", 0 },
                { "ZTITLE1", QStringLiteral("New Note") }, { "ZSNIPPET", QString() } });
        NoteRow row;
        row.key = key;
        row.folder = folder;
        row.account = account;
        writeBody(row, document, transaction);
        return objectID(m_noteEntity, key);
    });
}

void LocalNotesStore::replaceBody(const QString& noteID, const NoteDocument& document, const std::optional<QString>& expectedText)
{
    write([&](Transaction& transaction) {
        const NoteRow note = noteRow(noteID, false);
        if (expectedText)
            bodyExpecting(note, *expectedText, true);
        writeBody(note, document, transaction);
    });
}

std::optional<NoteStoreProto> LocalNotesStore::bodyExpecting(const NoteRow& note, const QString& expected, bool tolerateFinalLineFeed)
{
    std::optional<NoteStoreProto> body;
    try {
        body = storedBody(*m_db, note.dataKey);
    } catch (const VantleError&) {
        throw NotesLibraryError::noteChanged();
    }
    const QString current = body ? QString::fromStdString(body->document().note().note_text()) : QString();
    const bool same = current == expected
        || (tolerateFinalLineFeed && !current.endsWith(u'\n') && expected.endsWith(u'\n') && current == expected.chopped(1));
    if (!same)
        throw NotesLibraryError::noteChanged();
    return body;
}

void LocalNotesStore::applyEdit(const QString& noteID, const QString& expectedText, const NoteEditPlan& plan, const SerializedNote& target,
    const NoteDocument& document)
{
    write([&](Transaction& transaction) {
        const NoteRow note = noteRow(noteID, false);
        std::optional<NoteStoreProto> body = bodyExpecting(note, expectedText, false);

        const QHash<QString, ExistingAttachment> existing = existingAttachments(note.key);
        QHash<QString, QString> types;
        for (auto it = existing.cbegin(); it != existing.cend(); ++it)
            types.insert(it.key(), it->typeUTI);

        // New tables and files become attachment rows first; the edit then
        // writes their identity like that of any attachment the note has.
        const QHash<qsizetype, const NoteAttachment*> attachments = attachmentsByOffset(document);
        SerializedNote written = target;
        for (SerializedNote::Run& run : written.runs) {
            NeutralAttributes& attributes = run.attributes;
            const NoteAttachment* source = attachments.value(run.start);
            const bool unnamedTable
                = source && !source->pending && !source->identifier && (source->kind == NoteAttachment::Kind::table || source->table);
            if (source && !source->pending && !source->identifier && !unnamedTable)
                throw attachmentFailure(source->typeUTI);
            if (!attributes.newTableText && !attributes.newFileURL && !unnamedTable)
                continue;
            NoteBodyEncoder::StoredAttachment made;
            if (attributes.newFileURL)
                made = newFileAttachment(note, *attributes.newFileURL, source ? *source : NoteAttachment(), transaction);
            else
                made = newTableAttachment(
                    note, source && source->table ? *source->table : tableFromText(attributes.newTableText.value_or(QString())));
            attributes.newTableText.reset();
            attributes.newFileURL.reset();
            attributes.attachmentIdentifier = made.identifier;
            attributes.attachmentUTI = made.typeUTI;
            types.insert(made.identifier, made.typeUTI);
        }

        for (const SerializedNote::Run& run : written.runs) {
            const auto& identifier = run.attributes.attachmentIdentifier;
            if (!identifier)
                continue;
            if (const auto found = existing.constFind(*identifier); found != existing.cend()) {
                std::optional<NoteAttachment::ViewSize> viewSize;
                if (run.attributes.attachmentViewSize)
                    viewSize = static_cast<NoteAttachment::ViewSize>(*run.attributes.attachmentViewSize);
                updateAttachment(*found, run.attributes.table, viewSize);
                continue;
            }
            if (types.contains(*identifier))
                continue;
            // An attachment the note has no row for may only stay where it
            // already stands; written anew it would show nothing.
            const bool inlineAttachment
                = run.attributes.attachmentUTI && run.attributes.attachmentUTI->startsWith(NoteStoreSchema::inlineTypePrefix);
            const bool rewritten = std::any_of(plan.hunks.cbegin(), plan.hunks.cend(),
                [&](const NoteTextHunk& hunk) { return run.start < hunk.targetEnd && hunk.targetStart < run.end; });
            if (rewritten && !inlineAttachment)
                throw attachmentFailure(*identifier);
        }

        if (!body)
            body.emplace().mutable_document()->set_version(1);
        NoteBodyEditor::apply(*body->mutable_document()->mutable_note(), plan, written, types);
        finishBody(note, *body, existing);
    });
}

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
    m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = 0 WHERE ZNOTE = ? AND Z_ENT = ?", { *key, m_inlineEntity });
    // Attachments an earlier edit took out of the text stay out.
    if (const std::optional<NoteStoreProto> body = storedBody(*m_db, dataKey)) {
        QSet<QString> referenced;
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
        unmarkDeleted(noteID);
        const NoteRow note = noteRow(noteID, false);
        const qint64 folder = folderKey(folderID, false);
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
        if (folderType == NoteStoreSchema::recentlyDeletedFolderType || !note.account) {
            m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZMARKEDFORDELETION = 1 WHERE Z_PK = ? OR (ZNOTE = ? AND Z_ENT IN (?, ?))",
                { note.key, note.key, m_attachmentEntity, m_inlineEntity });
            return;
        }
        const qint64 bin = recentlyDeletedKey(*note.account);
        m_db->run("UPDATE ZICCLOUDSYNCINGOBJECT SET ZFOLDER = ?, ZMODIFICATIONDATE1 = ?, ZMARKEDFORDELETION = 0 WHERE Z_PK = ?",
            { bin, now(), note.key });
    });
}

void LocalNotesStore::setPinned(const QString& noteID, bool pinned)
{
    if (isPinned(noteID) == pinned)
        return;
    write([&](Transaction&) {
        const NoteRow note = noteRow(noteID, true);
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
        if (!found)
            throw NotesLibraryError(NotesLibraryError::Kind::notFound, QStringLiteral("Account %1 not found").arg(accountID));
        if (name.trimmed().isEmpty())
            throw NotesLibraryError(NotesLibraryError::Kind::failed, QStringLiteral("A folder needs a name"));
        const qint64 key = insertObject(m_folderEntity,
            { { "ZTITLE2", name }, { "ZOWNER", *account }, { "ZFOLDERTYPE", NoteStoreSchema::regularFolderType },
                { "ZIDENTIFIER", newIdentifier() } });
        return objectID(m_folderEntity, key);
    });
}

void LocalNotesStore::requestShow(const QString& noteID)
{
    Q_EMIT showRequested(noteID);
}

} // namespace vantle

#include "moc_LocalNotesStore.cpp"
