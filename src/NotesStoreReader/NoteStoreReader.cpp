/*
 * Reads accounts, folders, note summaries and note bodies from the notes database with SQL and
 * maps the rows to model objects. The constructor opens the connection and resolves the entity
 * numbers, which the row queries bind to tell notes, folders and accounts apart in one shared
 * table. Database reads after construction run inside locked(), which holds the mutex and turns
 * foreign exceptions into NoteStoreError; helpers ending in Unlocked take no lock and need the
 * caller to hold it. A body load goes from key to note row to blob, then inflates, parses and
 * decodes it, while a lookup object answers the decoder's attachment questions over the same
 * connection.
 */
#include "NotesStoreReader/NoteStoreReader.h"

#include "NotesStoreReader/GzipCodec.h"
#include "NotesStoreReader/NoteBodyDecoder.h"
#include "NotesStoreReader/NoteStoreError.h"
#include "NotesStoreReader/NoteStoreSchema.h"
#include "NotesStoreReader/NoteTableDecoder.h"
#include "NotesStoreReader/NoteViewSizeDecoder.h"
#include "NotesStoreReader/ProtoMessageParser.h"
#include "NotesStoreReader/SQLiteConnection.h"
#include "NotesStoreReader/SQLiteStatement.h"

#include "MergableDataProto.pb.h"
#include "NoteStoreProto.pb.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantle {

namespace {

constexpr QLatin1String accountEntity = NoteStoreSchema::accountEntity;
constexpr QLatin1String folderEntity = NoteStoreSchema::folderEntity;
constexpr QLatin1String noteEntity = NoteStoreSchema::noteEntity;

// Both date conversions count from this one instant, in UTC, so neither depends on the local time
// zone.
const QDateTime& referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

// An optional sign, then decimal digits only; nothing on overflow.
std::optional<qint64> parseSignedDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // Catches a lone sign as well as empty text.
    if (text.isEmpty())
        return std::nullopt;
    // Accumulated negatively so the most negative key still fits.
    qint64 value = 0;
    for (const QChar c : text) {
        // Only ASCII digits pass, so a second sign, a space or a digit of another script rejects
        // the whole text.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tests before multiplying, since signed overflow is undefined. The division rounds
        // towards zero: at -922337203685477580 a further digit 8 still fits and gives exactly the
        // minimum, while a 9 is refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The digits 9223372036854775808 without a minus sign reach this value, and it has no positive
    // counterpart in 64 bits.
    if (value == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -value;
}

// A stored identifier names a folder below the container only when it is one
// plain path component.
bool isPlainComponent(const QString& name)
{
    // A slash would add path levels and ".." would climb out of the folder. Other names that begin
    // with a dot pass.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(0));
}

// The last blob a one-parameter query returns. Attachment look-ups report no
// failure: a statement that fails keeps what was read before it.
std::optional<QByteArray> lastBlob(sqlite3* db, const char* sql, const QString& identifier)
{
    std::optional<QByteArray> blob;
    // Only NoteStoreError is swallowed; any other exception travels on to the caller.
    try {
        SQLiteStatement statement(db, sql);
        statement.bind(1, identifier);
        while (statement.next())
            blob = statement.blob(0);
    } catch (const NoteStoreError&) { }
    return blob;
}

// Fetches the table of an attachment from its compressed blob. The result is empty when there is
// no blob or when a step fails with a VantleError, so one damaged table does not fail the load of
// the whole note.
std::optional<NoteTable> storedTable(sqlite3* db, const QString& identifier)
{
    const auto blob = lastBlob(db, "SELECT ZMERGEABLEDATA1 FROM ZICCLOUDSYNCINGOBJECT WHERE ZIDENTIFIER = ?", identifier);
    if (!blob)
        return std::nullopt;
    try {
        MergableDataProto data;
        ProtoMessageParser::parse(GzipCodec::gunzip(*blob), data);
        return NoteTableDecoder::decode(data);
    } catch (const VantleError&) {
        return std::nullopt;
    }
}

// Unlike the table blob, this one goes to its decoder as stored, without being inflated first.
std::optional<NoteAttachment::ViewSize> storedViewSize(sqlite3* db, const QString& identifier)
{
    const auto blob = lastBlob(db, "SELECT ZMERGEABLEPREFERREDVIEWSIZE FROM ZICCLOUDSYNCINGOBJECT WHERE ZIDENTIFIER = ?", identifier);
    if (!blob)
        return std::nullopt;
    return NoteViewSizeDecoder::decode(*blob);
}

// Reads type and alternative text for one identifier. No matching row gives nothing at all, while
// a matching row gives metadata even when both of its fields are empty. With several rows the last
// one read wins.
std::optional<NoteBodyDecoder::AttachmentMetadata> attachmentMetadata(sqlite3* db, const QString& identifier)
{
    std::optional<NoteBodyDecoder::AttachmentMetadata> meta;
    try {
        SQLiteStatement statement(db, "SELECT ZTYPEUTI, ZALTTEXT FROM ZICCLOUDSYNCINGOBJECT WHERE ZIDENTIFIER = ?");
        statement.bind(1, identifier);
        while (statement.next()) {
            meta = NoteBodyDecoder::AttachmentMetadata {};
            meta->typeUTI = statement.text(0);
            meta->altText = statement.text(1);
        }
    } catch (const NoteStoreError&) { }
    // Runs after the first statement has been destroyed. A missing type compares unequal to the
    // table type, so it skips the extra query.
    if (meta && meta->typeUTI == NoteStoreSchema::tableTypeUTI)
        meta->table = storedTable(db, identifier);
    return meta;
}

} // namespace

// What the body decoder asks about each attachment of one load. The preview
// folder of the note's account is listed once, when the first image needs it.
class NoteStoreReader::AttachmentLookup
{
public:
    AttachmentLookup(const NoteStoreReader& reader, std::optional<QString> accountIdentifier)
        : m_reader(reader)
        , m_accountIdentifier(std::move(accountIdentifier))
    { }

    std::optional<NoteBodyDecoder::AttachmentMetadata> operator()(const QString& identifier)
    {
        // The handle is used without taking the lock, because the decoder calls this synchronously
        // while documentResult() already holds it.
        sqlite3* db = m_reader.m_connection->handle();
        auto meta = attachmentMetadata(db, identifier);
        // Attachments that are not images, or have no known type, return here and cost no view
        // size query and no folder listing.
        if (!meta || !meta->typeUTI || NoteBodyDecoder::attachmentKind(*meta->typeUTI) != NoteAttachment::Kind::image)
            return meta;
        meta->viewSize = storedViewSize(db, identifier);
        // Without an account there is no preview folder to search, but the view size found above
        // is still returned.
        if (m_accountIdentifier) {
            if (!m_listing)
                m_listing = m_reader.previewListing(*m_accountIdentifier);
            meta->previewURL = largestPreview(*m_listing, identifier);
        }
        return meta;
    }

private:
    // A reference, so this object must not outlive the reader; documentResult() keeps it on the
    // stack for one load.
    const NoteStoreReader& m_reader;
    std::optional<QString> m_accountIdentifier;
    // Absent means not listed yet. An empty list means listed with no entries, which is not tried
    // again.
    std::optional<QList<QUrl>> m_listing;
};

NoteStoreReader::NoteStoreReader(const QString& databasePath)
{
    // Opening and resolving have separate handlers so that a foreign exception gets the fitting
    // kind: cannotOpen here, sqlite below. A NoteStoreError keeps its own kind in both.
    try {
        m_connection = std::make_unique<SQLiteConnection>(databasePath);
    } catch (const NoteStoreError&) {
        throw;
    } catch (const std::exception& error) {
        throw NoteStoreError::cannotOpen(QString::fromUtf8(error.what()));
    }
    try {
        m_entities = resolveEntities(*m_connection);
    } catch (const NoteStoreError&) {
        throw;
    } catch (const std::exception& error) {
        throw NoteStoreError::sqlite(QString::fromUtf8(error.what()));
    }
    // Takes the directory part as given, without making it absolute: "/a/b/notes.db" gives "/a/b",
    // and a bare "notes.db" gives ".".
    m_containerPath = QFileInfo(databasePath).path();
}

// Defined here because the header only forward-declares SQLiteConnection, and unique_ptr needs the
// complete type to delete it.
NoteStoreReader::~NoteStoreReader() = default;

// Runs `body` under the mutex and passes on its result. The mutex is not recursive, so `body` must
// not call a method that locks again; it uses the Unlocked helpers instead. The return type is
// deduced, so this definition has to stand before its callers.
template<class F> auto NoteStoreReader::locked(F&& body)
{
    const std::lock_guard guard(m_lock);
    try {
        return body();
    } catch (const NoteStoreError&) {
        // Rethrown first so that the handler below does not flatten a precise kind, such as
        // notFound, into sqlite.
        throw;
    } catch (const std::exception& error) {
        throw NoteStoreError::sqlite(QString::fromUtf8(error.what()));
    }
}

// Maps entity names to the numbers this database uses for them. Rows without a number or a name
// are skipped, and a repeated name keeps the later number.
NoteStoreReader::EntityIDs NoteStoreReader::resolveEntities(const SQLiteConnection& connection)
{
    QHash<QString, qint64> numbers;
    SQLiteStatement statement(connection.handle(), "SELECT Z_ENT, Z_NAME FROM Z_PRIMARYKEY");
    while (statement.next()) {
        const auto number = statement.int64(0);
        const auto name = statement.text(1);
        if (number && name)
            numbers.insert(*name, *number);
    }
    // Collects the absent names before throwing, so one error reports them together.
    QStringList missing;
    for (const QLatin1String name : { noteEntity, accountEntity, folderEntity }) {
        if (!numbers.contains(name))
            missing << name;
    }
    if (!missing.isEmpty())
        throw NoteStoreError::schemaMismatch(missing);
    // The values fill EntityIDs by position, so their order must match its declaration: note,
    // account, folder.
    return { numbers.value(noteEntity), numbers.value(accountEntity), numbers.value(folderEntity) };
}

const QSet<QString>& NoteStoreReader::requiredColumns()
{
    static const QSet<QString> columns {
        QStringLiteral("Z_PK"),
        QStringLiteral("Z_ENT"),
        QStringLiteral("ZTITLE1"),
        QStringLiteral("ZSNIPPET"),
        QStringLiteral("ZIDENTIFIER"),
        QStringLiteral("ZFOLDER"),
        QStringLiteral("ZACCOUNT7"),
        QStringLiteral("ZCREATIONDATE3"),
        QStringLiteral("ZMODIFICATIONDATE1"),
        QStringLiteral("ZISPINNED"),
        QStringLiteral("ZISPASSWORDPROTECTED"),
        QStringLiteral("ZMARKEDFORDELETION"),
        QStringLiteral("ZNOTEDATA"),
        QStringLiteral("ZTITLE2"),
        QStringLiteral("ZOWNER"),
        QStringLiteral("ZPARENT"),
        QStringLiteral("ZFOLDERTYPE"),
        QStringLiteral("ZNAME"),
        QStringLiteral("ZALTTEXT"),
        QStringLiteral("ZTYPEUTI"),
        QStringLiteral("ZNOTE"),
    };
    return columns;
}

void NoteStoreReader::verifySchema()
{
    locked([this] {
        const QSet<QString> found = m_connection->columnNames(QStringLiteral("ZICCLOUDSYNCINGOBJECT"));
        QStringList missing;
        // A QSet has no fixed iteration order, hence the sort below: the same gap then gives an
        // equal error each time. Extra columns in the table are ignored.
        for (const QString& column : requiredColumns()) {
            if (!found.contains(column))
                missing << column;
        }
        if (missing.isEmpty())
            return;
        std::sort(missing.begin(), missing.end()); // code-unit order: "ZTYPEUTI" before "Z_ENT"
        throw NoteStoreError::schemaMismatch(missing);
    });
}

// Throws notFound when the metadata table has no row or its last row has no UUID. The list methods
// call this before their own query, so without a UUID they fail even if they would have returned
// nothing.
QString NoteStoreReader::storeUUIDUnlocked() const
{
    SQLiteStatement statement(m_connection->handle(), "SELECT Z_UUID FROM Z_METADATA");
    std::optional<QString> uuid;
    while (statement.next())
        uuid = statement.text(0);
    if (!uuid)
        throw NoteStoreError::notFound();
    return *uuid;
}

QString NoteStoreReader::storeUUID()
{
    return locked([this] { return storeUUIDUnlocked(); });
}

// The counterpart of parsePrimaryKey(): key 42 is written as a final "p42", which that method
// reads back as 42.
NotesObjectID NoteStoreReader::objectID(const QString& uuid, const QString& entity, qint64 primaryKey)
{
    return { NoteStoreSchema::objectIDPrefix(uuid, entity) + QString::number(primaryKey), primaryKey, std::nullopt };
}

std::optional<qint64> NoteStoreReader::parsePrimaryKey(const QString& appleScriptID)
{
    const qsizetype slash = appleScriptID.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const QStringView last = QStringView(appleScriptID).mid(slash + 1);
    // Refuses a bare "p" and also an identifier that ends in a slash, whose last part is empty.
    // For ".../p42" the last part is "p42", and "42" goes on to the number parser.
    if (!last.startsWith(u'p') || last.size() < 2)
        return std::nullopt;
    return parseSignedDecimal(last.mid(1));
}

std::optional<QDateTime> NoteStoreReader::dateFromStore(double seconds)
{
    // Beyond a few million years QDateTime cannot hold the instant.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e14)
        return std::nullopt;
    // Rounds to whole milliseconds: 1.25 seconds become 1250, and negative values give instants
    // before the reference date.
    return referenceDate().addMSecs(std::llround(seconds * 1000.0));
}

// An invalid date gives 0, the reference date itself, because msecsTo() returns 0 for it.
double NoteStoreReader::dateToStore(const QDateTime& date)
{
    return static_cast<double>(referenceDate().msecsTo(date)) / 1000.0;
}

QList<NoteAccount> NoteStoreReader::accounts()
{
    return locked([this] {
        const QString uuid = storeUUIDUnlocked();
        // In SQL a NULL flag makes "!= 1" neither true nor false, so a row with a NULL flag is
        // left out just like a marked one. The other queries with this condition behave the same
        // way.
        SQLiteStatement statement(
            m_connection->handle(), "SELECT Z_PK, ZNAME FROM ZICCLOUDSYNCINGOBJECT WHERE Z_ENT = ? AND ZMARKEDFORDELETION != 1");
        statement.bind(1, m_entities.account);
        QList<NoteAccount> accounts;
        while (statement.next()) {
            const auto key = statement.int64(0);
            if (!key)
                continue;
            // An account without a name stays in the list with an empty one; only a row without a
            // key is dropped.
            accounts.append({ objectID(uuid, accountEntity, *key), statement.text(1).value_or(QString()) });
        }
        return accounts;
    });
}

QList<NoteFolder> NoteStoreReader::folders()
{
    return locked([this] {
        const QString uuid = storeUUIDUnlocked();
        SQLiteStatement statement(m_connection->handle(),
            "SELECT Z_PK, ZTITLE2, ZOWNER, ZPARENT, ZFOLDERTYPE\nFROM ZICCLOUDSYNCINGOBJECT WHERE Z_ENT = ? AND ZMARKEDFORDELETION != 1");
        statement.bind(1, m_entities.folder);
        QList<NoteFolder> folders;
        while (statement.next()) {
            const auto key = statement.int64(0);
            const auto owner = statement.int64(2);
            // A folder needs an owner to get its account identifier, so a row without one is
            // skipped.
            if (!key || !owner)
                continue;
            NoteFolder folder;
            folder.id = objectID(uuid, folderEntity, *key);
            folder.name = statement.text(1).value_or(QString());
            folder.accountID = objectID(uuid, accountEntity, *owner);
            // The parent stays unset when the row has none.
            if (const auto parent = statement.int64(3))
                folder.parentID = objectID(uuid, folderEntity, *parent);
            folder.kind = NoteStoreSchema::folderKind(statement.int64(4));
            folders.append(folder);
        }
        return folders;
    });
}

QList<NoteSummary> NoteStoreReader::notes(const std::optional<NotesObjectID>& folder)
{
    return locked([&] {
        const QString uuid = storeUUIDUnlocked();
        // A folder identifier without a stored key (a folder just created
        // through scripting) still names one folder: its key is in the text.
        std::optional<qint64> folderKey;
        if (folder) {
            // The stored key takes precedence, and the text is parsed only when there is none.
            folderKey = folder->storePrimaryKey ? folder->storePrimaryKey : parsePrimaryKey(folder->appleScriptID);
            // An identifier that yields no key gives an empty list. Going on without a key would
            // drop the folder condition and return the notes of every folder.
            if (!folderKey)
                return QList<NoteSummary>();
        }
        QByteArray sql
            = "SELECT Z_PK, ZTITLE1, ZSNIPPET, ZCREATIONDATE3, ZMODIFICATIONDATE1, ZFOLDER, ZACCOUNT7, ZISPINNED, "
              "ZISPASSWORDPROTECTED\nFROM ZICCLOUDSYNCINGOBJECT\nWHERE Z_ENT = ? AND ZMARKEDFORDELETION != 1 AND ZFOLDER IS NOT NULL AND "
              "ZTITLE1 IS NOT NULL";
        // Adds the second placeholder under the same condition as the second bind below; the two
        // must stay in step. The key is bound, not written into the text.
        if (folderKey)
            sql += " AND ZFOLDER = ?";

        // One result row copied out, so that the statement can end before the hashtag and
        // thumbnail queries start.
        struct Row {
            qint64 key;
            QString title;
            QString snippet;
            std::optional<double> creation;
            std::optional<double> modification;
            std::optional<qint64> folderKey;
            std::optional<qint64> accountKey;
            bool pinned;
            bool locked;
        };
        QList<Row> rows;
        {
            SQLiteStatement statement(m_connection->handle(), sql.constData());
            statement.bind(1, m_entities.note);
            if (folderKey)
                statement.bind(2, *folderKey);
            while (statement.next()) {
                const auto key = statement.int64(0);
                if (!key)
                    continue;
                // A missing flag counts as not locked. For a locked note the snippet is replaced
                // by an empty one already here, so it does not reach the summary.
                const bool isLocked = statement.int64(8).value_or(0) != 0;
                rows.append({ *key, statement.text(1).value_or(QString()), isLocked ? QString() : statement.text(2).value_or(QString()),
                    statement.real(3), statement.real(4), statement.int64(5), statement.int64(6), statement.int64(7).value_or(0) != 0,
                    isLocked });
            }
        }
        // Both maps cover the whole database even when one folder was asked for, at the price of
        // one query each instead of one per note. The loop below picks entries by note key.
        const QHash<qint64, QStringList> hashtags = hashtagsByNoteUnlocked();
        const QHash<qint64, QUrl> thumbnails = firstImageAttachmentByNoteUnlocked();

        QList<NoteSummary> summaries;
        summaries.reserve(rows.size());
        for (const Row& row : rows) {
            NoteSummary summary;
            summary.id = objectID(uuid, noteEntity, row.key);
            summary.title = row.title;
            summary.snippet = row.snippet;
            if (row.creation)
                summary.creationDate = dateFromStore(*row.creation);
            if (row.modification)
                summary.modificationDate = dateFromStore(*row.modification);
            if (row.folderKey)
                summary.folderID = objectID(uuid, folderEntity, *row.folderKey);
            if (row.accountKey)
                summary.accountID = objectID(uuid, accountEntity, *row.accountKey);
            summary.isPinned = row.pinned;
            summary.isLocked = row.locked;
            // A locked note keeps its title and dates but gets neither hashtags nor a thumbnail,
            // in line with its empty snippet.
            if (!row.locked) {
                summary.hashtags = hashtags.value(row.key);
                if (const auto thumbnail = thumbnails.constFind(row.key); thumbnail != thumbnails.cend())
                    summary.thumbnailURL = *thumbnail;
            }
            summaries.append(std::move(summary));
        }
        return summaries;
    });
}

// Gathers the hashtag texts of each note in ascending key order. Repeats are kept: a note with two
// attachments of the same text lists it twice. Notes without hashtags have no entry.
QHash<qint64, QStringList> NoteStoreReader::hashtagsByNoteUnlocked() const
{
    SQLiteStatement statement(m_connection->handle(),
        "SELECT ZNOTE, ZALTTEXT FROM ZICCLOUDSYNCINGOBJECT\nWHERE ZTYPEUTI = ?\n    AND ZNOTE IS NOT NULL AND ZMARKEDFORDELETION != "
        "1\nORDER BY "
        "ZNOTE, Z_PK");
    statement.bind(1, QString(NoteStoreSchema::hashtagTypeUTI));
    QHash<qint64, QStringList> hashtags;
    while (statement.next()) {
        const auto note = statement.int64(0);
        const auto text = statement.text(1);
        if (note && text && !text->isEmpty())
            hashtags[*note].append(*text);
    }
    return hashtags;
}

// Picks a thumbnail for each note from its image attachments. "First" means the lowest attachment
// key, not the position in the text.
QHash<qint64, QUrl> NoteStoreReader::firstImageAttachmentByNoteUnlocked() const
{
    struct Entry {
        QString identifier;
        QString typeUTI;
        QString accountIdentifier;
    };
    QHash<qint64, QList<Entry>> entriesByNote;
    {
        // Inner joins drop attachments whose note has no matching account row, since previews are
        // found through the account's folder. The ordering makes each note's entries arrive by
        // ascending key.
        SQLiteStatement statement(m_connection->handle(),
            "SELECT att.ZNOTE, att.ZIDENTIFIER, att.ZTYPEUTI, acct.ZIDENTIFIER\nFROM ZICCLOUDSYNCINGOBJECT att\nJOIN ZICCLOUDSYNCINGOBJECT "
            "nt ON "
            "nt.Z_PK = att.ZNOTE AND nt.Z_ENT = ?\nJOIN ZICCLOUDSYNCINGOBJECT acct ON acct.Z_PK = nt.ZACCOUNT7 AND acct.Z_ENT = ?\nWHERE "
            "att.ZNOTE IS NOT NULL AND att.ZTYPEUTI IS NOT NULL AND att.ZIDENTIFIER IS NOT NULL\n    AND att.ZMARKEDFORDELETION != "
            "1\nORDER "
            "BY att.ZNOTE, att.Z_PK");
        statement.bind(1, m_entities.note);
        statement.bind(2, m_entities.account);
        while (statement.next()) {
            const auto note = statement.int64(0);
            auto identifier = statement.text(1);
            auto typeUTI = statement.text(2);
            auto account = statement.text(3);
            if (note && identifier && typeUTI && account)
                entriesByNote[*note].append({ std::move(*identifier), std::move(*typeUTI), std::move(*account) });
        }
    }
    // One listing per account folder for the whole call: the folder does not
    // change meaningfully while one list is built.
    QHash<QString, QList<QUrl>> listings;
    QHash<qint64, QUrl> thumbnails;
    // The hash visits notes in no fixed order, which does no harm because each note writes only
    // its own entry.
    for (auto note = entriesByNote.cbegin(); note != entriesByNote.cend(); ++note) {
        for (const Entry& entry : note.value()) {
            if (NoteBodyDecoder::attachmentKind(entry.typeUTI) != NoteAttachment::Kind::image)
                continue;
            auto listing = listings.find(entry.accountIdentifier);
            if (listing == listings.end())
                listing = listings.insert(entry.accountIdentifier, previewListing(entry.accountIdentifier));
            // An image without a preview does not end the search. With keys 7, 9 and 12, where 7
            // is no image and 9 has no preview file, 12 supplies the thumbnail.
            if (const auto preview = largestPreview(*listing, entry.identifier)) {
                thumbnails.insert(note.key(), *preview);
                break;
            }
        }
    }
    return thumbnails;
}

QList<QUrl> NoteStoreReader::previewListing(const QString& accountIdentifier) const
{
    // The identifier comes from the database: it must not lead out of the
    // account's folder.
    if (!isPlainComponent(accountIdentifier))
        return {};
    const QDir folder(m_containerPath + QStringLiteral("/Accounts/") + accountIdentifier + QStringLiteral("/Previews"));
    QList<QUrl> entries;
    // A folder that does not exist gives an empty list. The entries are unsorted, so when two
    // previews have equal areas, the order the directory reports decides which one
    // largestPreview() keeps.
    const auto infos = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    entries.reserve(infos.size());
    for (const QFileInfo& info : infos)
        entries.append(QUrl::fromLocalFile(info.absoluteFilePath()));
    return entries;
}

std::optional<QUrl> NoteStoreReader::largestPreview(const QList<QUrl>& entries, const QString& attachmentIdentifier)
{
    // The hyphen keeps the identifier "AB1" from also matching the files of "AB12".
    const QString prefix = attachmentIdentifier + u'-';
    std::optional<QUrl> best;
    qint64 bestArea = 0;
    for (const QUrl& entry : entries) {
        if (!entry.fileName().startsWith(prefix))
            continue;
        const qint64 area = previewArea(entry);
        // The first match is taken even with area 0, so a file without a readable size can still
        // be used. The strict comparison keeps the earlier of equals: areas 0, 27648, 27648 select
        // the second file.
        if (!best || area > bestArea) {
            best = entry;
            bestArea = area;
        }
    }
    return best;
}

qint64 NoteStoreReader::previewArea(const QUrl& file)
{
    // "AB-1-192x144-0.png" splits into "AB", "1", "192x144" and "0.png". The first part with a
    // lower-case x is "192x144", and 192 times 144 gives 27648. Splitting at hyphens also removes
    // any minus sign, so the area is never negative.
    const QStringList parts = file.fileName().split(u'-', Qt::SkipEmptyParts);
    const auto size = std::find_if(parts.cbegin(), parts.cend(), [](const QString& part) { return part.contains(u'x'); });
    if (size == parts.cend())
        return 0;
    const QStringList pieces = size->split(u'x', Qt::SkipEmptyParts);
    // A missing side, as in "x144", leaves a single piece and ends here.
    if (pieces.size() != 2)
        return 0;
    const auto width = parseSignedDecimal(pieces[0]);
    const auto height = parseSignedDecimal(pieces[1]);
    qint64 area = 0;
    if (!width || !height || __builtin_mul_overflow(*width, *height, &area))
        return 0;
    return area;
}

qint64 NoteStoreReader::pendingUploadCount(const QDateTime& changedSince)
{
    return locked([&] {
        // Counts rows whose local version is ahead of the synced one, not the versions between
        // them: 5 against 3 adds one. A row with a NULL in any compared column is not counted.
        SQLiteStatement statement(m_connection->handle(),
            "SELECT COUNT(*) FROM ZICCLOUDSTATE\nWHERE ZCURRENTLOCALVERSION > ZLATESTVERSIONSYNCEDTOCLOUD AND ZLOCALVERSIONDATE >= ?");
        statement.bind(1, dateToStore(changedSince));
        qint64 count = 0;
        while (statement.next())
            count = statement.int64(0).value_or(0);
        return count;
    });
}

// Loads one note's body and decodes it. An identifier without a key, a missing note, a missing
// body key and a missing blob all give notFound.
NoteStoreReader::DocumentResult NoteStoreReader::documentResult(const NotesObjectID& note)
{
    return locked([&] {
        const auto key = note.storePrimaryKey ? note.storePrimaryKey : parsePrimaryKey(note.appleScriptID);
        if (!key)
            throw NoteStoreError::notFound();

        bool found = false;
        bool isLocked = false;
        std::optional<qint64> bodyKey;
        std::optional<QString> accountIdentifier;
        {
            // The left join keeps a note whose account row is missing; it then only lacks
            // previews. The entity condition stops a folder's key from matching as a note.
            // Deletion marks are not tested, so a note the lists leave out can still load here.
            // The binds follow the placeholders, so the account comes first.
            SQLiteStatement statement(m_connection->handle(),
                "SELECT nt.ZISPASSWORDPROTECTED, nt.ZNOTEDATA, acct.ZIDENTIFIER\nFROM ZICCLOUDSYNCINGOBJECT nt\nLEFT JOIN "
                "ZICCLOUDSYNCINGOBJECT "
                "acct ON acct.Z_PK = nt.ZACCOUNT7 AND acct.Z_ENT = ?\nWHERE nt.Z_PK = ? AND nt.Z_ENT = ?");
            statement.bind(1, m_entities.account);
            statement.bind(2, *key);
            statement.bind(3, m_entities.note);
            while (statement.next()) {
                found = true;
                isLocked = statement.int64(0).value_or(0) != 0;
                bodyKey = statement.int64(1);
                accountIdentifier = statement.text(2);
            }
        }
        if (!found)
            throw NoteStoreError::notFound();
        // Tested before the body key, so a protected note reports locked even when it has no body,
        // and its blob is not read.
        if (isLocked)
            throw NoteStoreError::locked();
        if (!bodyKey)
            throw NoteStoreError::notFound();

        std::optional<QByteArray> blob;
        {
            SQLiteStatement statement(m_connection->handle(), "SELECT ZDATA FROM ZICNOTEDATA WHERE Z_PK = ?");
            statement.bind(1, *bodyKey);
            while (statement.next())
                blob = statement.blob(0);
        }
        if (!blob)
            throw NoteStoreError::notFound();

        QByteArray inflated;
        // Translated here so that a damaged body is reported as decodeFailed; locked() would turn
        // a foreign standard exception into sqlite. The parse below is wrapped for the same
        // reason.
        try {
            inflated = GzipCodec::gunzip(*blob);
        } catch (const GzipCodec::Failure& failure) {
            throw NoteStoreError::decodeFailed(QStringLiteral("gunzip failed: ") + GzipCodec::name(failure.error()));
        }
        NoteStoreProto body;
        try {
            ProtoMessageParser::parse(inflated, body);
        } catch (const ProtoParseError& error) {
            throw NoteStoreError::decodeFailed(QStringLiteral("protobuf decode failed: ") + error.errorDescription());
        }
        AttachmentLookup lookup(*this, accountIdentifier);
        // std::ref makes the decoder's std::function call this very object instead of a copy, so
        // the folder listing it holds is shared by all calls of the load.
        NoteBodyDecoder::Decoded decoded = NoteBodyDecoder::decode(body, std::ref(lookup));
        return DocumentResult { std::move(decoded.document), decoded.truncated };
    });
}

// Drops the truncation flag, so callers that must know about a cut use documentResult(). It takes
// no lock itself, because documentResult() does.
NoteDocument NoteStoreReader::document(const NotesObjectID& note)
{
    return documentResult(note).document;
}

} // namespace vantle
