/*
 * Keeps undo records on disk, one folder per key, and reads them back, drops them or expires them
 * by age. Both kinds of record turn their fields into JSON and go through one write path, which
 * fills a staging folder beside the records and renames it into place once complete. Reads start
 * from the same key digest and check the key stored in the JSON before they use any kept bytes.
 * The sweep goes by folder, not by key, so it also reaches staging folders that a stopped write
 * left behind.
 */
#include "Platform/Calendars/UndoShelf_p.h"

#include "Platform/Logging.h"
#include "Platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

#include <nlohmann/json.hpp>

namespace vantle {

namespace {

const QString kShelfDescription = QStringLiteral("record.json");
const QString kShelfItemFile = QStringLiteral("item.ics");
const QString kShelfFilesFolder = QStringLiteral("files");
// The leading dot cannot begin a hex digest, so the sweep can tell staging folders from records by
// name alone.
const QString kShelfStagingPrefix = QStringLiteral(".new-");

std::string shelfUtf8(const QString& text)
{
    return text.toStdString();
}

// A missing key or a value that is not a string gives a null string, so a damaged record does not
// throw here.
QString shelfText(const nlohmann::json& json, const char* key)
{
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

std::optional<QDateTime> shelfInstant(const nlohmann::json& json, const char* key)
{
    const QString value = shelfText(json, key);
    if (value.isEmpty())
        return std::nullopt;
    QDateTime parsed = QDateTime::fromString(value, Qt::ISODate);
    return parsed.isValid() ? std::optional(parsed) : std::nullopt;
}

// Written in UTC to whole seconds: 10:00:00.500 at +02:00 becomes 08:00:00Z. An invalid date
// becomes empty text, which shelfInstant reads back as none.
std::string shelfIsoText(const QDateTime& date)
{
    return shelfUtf8(date.toUTC().toString(Qt::ISODate));
}

// None means the file could not be opened; an empty file gives an empty array, so callers must
// test the optional and not the bytes.
std::optional<QByteArray> shelfReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// QSaveFile puts the file under its real name only at commit, so a short write returns false and
// leaves nothing at `path`.
bool shelfWriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

UndoShelf::UndoShelf(QString folder)
    : m_folder(std::move(folder))
{ }

// The prefix keeps an event and a to-do that share a UID in separate records.
QString UndoShelf::deletedKey(const QString& uid, bool todo)
{
    return (todo ? QStringLiteral("deleted-todo:") : QStringLiteral("deleted-event:")) + uid;
}

// Uses epoch seconds, so the same instant gives the same key in any time zone:
// 2024-01-01T00:00:00Z gives "cut:1704067200:" and the UID. The UID is filled in last, so a "%1"
// inside it is left alone.
QString UndoShelf::cutKey(const QString& uid, const QDateTime& cut)
{
    return QStringLiteral("cut:%1:%2").arg(cut.toSecsSinceEpoch()).arg(uid);
}

QString UndoShelf::splitKey(const QString& secondUid)
{
    return QStringLiteral("split:") + secondUid;
}

QString UndoShelf::folderKey(const QString& collectionId)
{
    return QStringLiteral("folder:") + collectionId;
}

QString UndoShelf::pathFor(const QString& key) const
{
    // Keys hold UIDs from other tools: a digest is always one plain name.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(digest));
}

bool UndoShelf::write(const QString& key, const QByteArray& description, const QHash<QString, QByteArray>& files)
{
    QString error;
    if (!Paths::ensureDirectory(m_folder, 0700, &error)) {
        qCWarning(lcPlatform) << "the undo shelf could not be made:" << error;
        return false;
    }
    // Staging sits inside the shelf folder, so the final rename stays within one directory; the
    // random name keeps a leftover from blocking a new write.
    const QString staging = QDir(m_folder).filePath(kShelfStagingPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces));
    const auto fail = [&](const char* what) {
        qCWarning(lcPlatform) << "an undo record could not be kept:" << what;
        QDir(staging).removeRecursively();
        return false;
    };
    if (!QDir().mkdir(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return fail("no folder");
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // A key with a slash goes into the files subfolder under its last part: "files/a.ics"
        // becomes a.ics there. A collection's own file called record.json therefore cannot collide
        // with the description.
        const QString parent = it.key().contains(QLatin1Char('/')) ? QDir(staging).filePath(kShelfFilesFolder) : staging;
        const QString name = it.key().section(QLatin1Char('/'), -1);
        const auto path = Paths::child(parent, name);
        if (!path || !QDir().mkpath(parent) || !shelfWriteFile(*path, it.value()))
            return fail("a file could not be written");
    }
    if (!shelfWriteFile(QDir(staging).filePath(kShelfDescription), description))
        return fail("its description could not be written");
    const QString target = pathFor(key);
    // The rename does not replace an existing folder, so an older record under this key has to go
    // first. By now the new one is complete in staging.
    if (QFileInfo::exists(target) && !QDir(target).removeRecursively())
        return fail("an older record could not be replaced");
    if (!QDir().rename(staging, target))
        return fail("it could not be put in place");
    return true;
}

std::optional<nlohmann::json> UndoShelf::description(const QString& key) const
{
    const std::optional<QByteArray> bytes = shelfReadFile(QDir(pathFor(key)).filePath(kShelfDescription));
    if (!bytes)
        return std::nullopt;
    // With exceptions turned off, malformed JSON parses to a discarded value, which fails the
    // object test below.
    nlohmann::json json = nlohmann::json::parse(bytes->toStdString(), nullptr, false);
    // A digest shared by two keys never hands out the other's record.
    if (!json.is_object() || shelfText(json, "key") != key)
        return std::nullopt;
    return json;
}

bool UndoShelf::keep(const QString& key, const Item& item)
{
    nlohmann::json json { { "key", shelfUtf8(key) }, { "uid", shelfUtf8(item.uid) }, { "todo", item.todo },
        { "collection", shelfUtf8(item.collectionId) }, { "file", shelfUtf8(item.fileName) }, { "at", shelfIsoText(item.at) } };
    // The field is left out when there is no cut, and item() then reads it back as none.
    if (item.cut)
        json["cut"] = shelfIsoText(*item.cut);
    return write(key, QByteArray::fromStdString(json.dump()), { { kShelfItemFile, item.bytes } });
}

bool UndoShelf::keep(const QString& key, const Folder& folder)
{
    const nlohmann::json json { { "key", shelfUtf8(key) }, { "collection", shelfUtf8(folder.collectionId) },
        { "source", shelfUtf8(folder.sourceId) }, { "folder", shelfUtf8(folder.folderName) }, { "reminders", folder.reminders },
        { "at", shelfIsoText(folder.at) } };
    QHash<QString, QByteArray> files;
    for (auto it = folder.files.cbegin(); it != folder.files.cend(); ++it)
        files.insert(kShelfFilesFolder + QLatin1Char('/') + it.key(), it.value());
    return write(key, QByteArray::fromStdString(json.dump()), files);
}

// Needs both the description and the kept file. Other fields that are missing fall back to empty,
// false or an invalid date and do not fail the read.
std::optional<UndoShelf::Item> UndoShelf::item(const QString& key)
{
    const std::optional<nlohmann::json> found = description(key);
    if (!found)
        return std::nullopt;
    const nlohmann::json& json = *found;
    const std::optional<QByteArray> ics = shelfReadFile(QDir(pathFor(key)).filePath(kShelfItemFile));
    if (!ics)
        return std::nullopt;
    Item item;
    item.uid = shelfText(json, "uid");
    const auto todo = json.find("todo");
    item.todo = todo != json.end() && todo->is_boolean() && todo->get<bool>();
    item.collectionId = shelfText(json, "collection");
    item.fileName = shelfText(json, "file");
    item.bytes = *ics;
    item.at = shelfInstant(json, "at").value_or(QDateTime());
    item.cut = shelfInstant(json, "cut");
    return item;
}

std::optional<UndoShelf::Folder> UndoShelf::folder(const QString& key)
{
    const std::optional<nlohmann::json> found = description(key);
    if (!found)
        return std::nullopt;
    const nlohmann::json& json = *found;
    Folder folder;
    folder.collectionId = shelfText(json, "collection");
    folder.sourceId = shelfText(json, "source");
    folder.folderName = shelfText(json, "folder");
    const auto reminders = json.find("reminders");
    folder.reminders = reminders != json.end() && reminders->is_boolean() && reminders->get<bool>();
    folder.at = shelfInstant(json, "at").value_or(QDateTime());
    const QDir files(QDir(pathFor(key)).filePath(kShelfFilesFolder));
    // Hidden files are listed too, so names starting with a dot come back with the rest. A record
    // kept with no files has no such subfolder and gives an empty list.
    for (const QString& name : files.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const std::optional<QByteArray> content = shelfReadFile(files.filePath(name));
        // One unreadable file fails the whole read, so a caller never gets a folder with files
        // silently left out.
        if (!content)
            return std::nullopt;
        folder.files.insert(name, *content);
    }
    return folder;
}

// Dropping a key that has no record does nothing.
void UndoShelf::drop(const QString& key)
{
    const QString path = pathFor(key);
    if (QFileInfo::exists(path) && !QDir(path).removeRecursively())
        qCWarning(lcPlatform) << "a used undo record could not be removed" << path;
}

// Works in two passes, because the cutoff depends on the newest usable record and is known only
// after all have been read. Every staging folder counts as a leftover, so this must not run during
// a write.
void UndoShelf::sweep(const QDateTime& now)
{
    const QDir folder(m_folder);
    if (!folder.exists())
        return;
    // A record's instant; none for a leftover or a record that cannot be read.
    QHash<QString, std::optional<QDateTime>> records;
    // Counted back from the newest record that is not after the clock: a
    // clock set wrongly ahead sweeps nothing the last change had not already
    // left behind, and records kept while it was ahead do not count once it
    // is set back.
    QDateTime countedFrom;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = folder.filePath(name);
        std::optional<QDateTime> at;
        if (!name.startsWith(kShelfStagingPrefix)) {
            const std::optional<QByteArray> bytes = shelfReadFile(QDir(path).filePath(kShelfDescription));
            const nlohmann::json json
                = bytes ? nlohmann::json::parse(bytes->toStdString(), nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
            at = json.is_object() ? shelfInstant(json, "at") : std::nullopt;
            if (at && *at <= now && (!countedFrom.isValid() || *at > countedFrom))
                countedFrom = *at;
        }
        records.insert(path, at);
    }
    // With now at 10 June and records from 1 April, 5 May and 20 June, counting starts at 5 May
    // and the cutoff is 5 April: only the April record goes. If every record is later than now,
    // now itself is used and they all stay.
    const QDateTime cutoff = (countedFrom.isValid() ? countedFrom : now).addDays(-kKeepDays);
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        // A record exactly kKeepDays old is still kept, since only earlier instants expire.
        const bool expired = !it.value() || *it.value() < cutoff;
        if (expired && !QDir(it.key()).removeRecursively())
            qCWarning(lcPlatform) << "an expired undo record could not be removed" << it.key();
    }
}

} // namespace vantle
