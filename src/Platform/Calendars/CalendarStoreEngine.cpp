#include "Platform/Calendars/CalendarStoreEngine_p.h"

#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Clock.h"
#include "Platform/ColorHex.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/RegularFile.h"
#include "Platform/UserDefaults.h"
#include "Platform/VdirRoots.h"
#include "Platform/WriteFailure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <unistd.h>

namespace vantle {

namespace {

using Kind = CalendarStoreError::Kind;

const QString kMetadataFile = QStringLiteral(".vantle-collection");
const QString kReadOnlyMarker = QStringLiteral(".read-only");
const QString kDisplayNameFile = QStringLiteral("displayname");
const QString kColorFile = QStringLiteral("color");
// Our own temporary names: a save in progress, and a collection being made.
// Only names of this form are ever swept.
const QString kSavePrefix = QStringLiteral(".vantle-save-");
const QString kStagingPrefix = QStringLiteral(".vantle-new-");
// A move between collections under way: a dotfile without the .ics suffix,
// which other vdir clients leave alone.
const QString kMovePrefix = QStringLiteral(".vantle-move-");
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr qint64 kFindWindowSeconds = 7776000; // 90 days either side of an occurrence

ConsentEntity consentEntity(StoreEntity entity)
{
    return entity == StoreEntity::events ? ConsentEntity::events : ConsentEntity::reminders;
}

QString escapeId(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%'))
            result += QStringLiteral("%25");
        else if (c == QLatin1Char('|'))
            result += QStringLiteral("%7C");
        else
            result += c;
    }
    return result;
}

QString unescapeId(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i, 3);
        if (rest.compare(QLatin1String("%7C"), Qt::CaseInsensitive) == 0) {
            result += QLatin1Char('|');
            i += 2;
        } else if (rest == QLatin1String("%25")) {
            result += QLatin1Char('%');
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

QString readSmallFile(const QString& path)
{
    return QString::fromUtf8(readRegularFile(path, 4096).bytes).trimmed();
}

const QRegularExpression& uuidName()
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return pattern;
}

QString newUuidName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Replaces `path` with `bytes` atomically: written in full to a temporary
// file of ours beside it, then renamed over it. A new file is private (0600);
// a rewritten one keeps its mode. A link is never written through: its target
// may lie anywhere. Returns an empty text, or why it failed.
QString saveFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("the file is a link to another file, and Vantle doesn't change files through links");
    const QString temporary = QDir(info.absolutePath()).filePath(kSavePrefix + newUuidName());
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kPrivateFile))
        return file.errorString();
    const qint64 wrote = file.write(bytes);
    bool written = wrote == bytes.size() && file.flush();
    int syncError = 0;
    if (written && ::fsync(file.handle()) != 0) {
        syncError = errno;
        written = false;
    }
    const QString writeError = written ? QString() : writeFailureText(file, wrote, bytes.size(), syncError);
    file.close();
    if (written && info.exists())
        file.setPermissions(QFile::permissions(path));
    if (!written || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return written ? QStringLiteral("the file could not be replaced") : writeError;
    }
    return {};
}

void writeSmallFile(const QString& path, const QByteArray& bytes)
{
    if (const QString error = saveFile(path, bytes); !error.isEmpty())
        throw CalendarStoreError(Kind::io, QStringLiteral("The calendar could not be saved: %1").arg(error));
}

// The whole file in one buffer of the size its stamp gave, read straight
// from the descriptor: a cold query reads every file once, and the buffered
// device read costs more than the read itself. A file that grew meanwhile is
// read to its end, up to the size limit.
std::optional<QByteArray> readWholeFile(int fd, qint64 expectedSize, QString* error)
{
    QByteArray bytes;
    bytes.resize(qBound<qint64>(0, expectedSize, ical::kMaxFileBytes) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > ical::kMaxFileBytes) {
                *error = QStringLiteral("the file is larger than %1 bytes").arg(ical::kMaxFileBytes);
                return std::nullopt;
            }
            bytes.resize(std::min<qsizetype>(used * 2, ical::kMaxFileBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, static_cast<size_t>(bytes.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = qt_error_string(errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return bytes;
}

std::optional<QByteArray> readWholeFile(const QString& path, qint64 expectedSize, QString* error)
{
    // Only a regular file, opened without blocking: a pipe of that name would
    // hold the store's queue for ever.
    RegularFileRead refused;
    const int fd = openRegularFile(path, &refused);
    if (fd < 0) {
        *error = refused.error;
        return std::nullopt;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    return readWholeFile(fd, expectedSize, error);
}

// The regular files of `folder` (links to them too) whose raw name `keep`
// accepts, read straight from the folder: its entries mostly tell their
// type, so a listing costs no stat per file. Links to files go into
// `symlinks` when it is given.
template<class Keep> QStringList regularFilesIn(const QString& folder, Keep keep, QSet<QString>* symlinks = nullptr)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const auto closeDir = qScopeGuard([dir] { ::closedir(dir); });
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (!keep(raw))
            continue;
        bool file = entry->d_type == DT_REG;
        bool link = false;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {
            };
            file = ::fstatat(fd, raw, &info, 0) == 0 && S_ISREG(info.st_mode);
            link = file && symlinks && ::fstatat(fd, raw, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
        }
        if (!file)
            continue;
        names << QFile::decodeName(raw);
        if (link)
            symlinks->insert(names.last());
    }
    return names;
}

// The names QDir lists for "*.ics" with QDir::Files, sorted by name: not
// hidden, ending in ".ics" in any case, a regular file or a link to one.
QStringList icsFileNames(const QString& folder, QSet<QString>* symlinks)
{
    QStringList names = regularFilesIn(
        folder,
        [](const char* raw) {
            if (raw[0] == '.')
                return false;
            const size_t length = std::strlen(raw);
            if (length < 4)
                return false;
            const char* suffix = raw + length - 4;
            const bool asciiSuffix = std::all_of(suffix, suffix + 4, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            return asciiSuffix ? ::strncasecmp(suffix, ".ics", 4) == 0 : QDir::match(QStringLiteral("*.ics"), QFile::decodeName(raw));
        },
        symlinks);
    std::sort(names.begin(), names.end());
    return names;
}

// Our own files in `folder` whose names start with `prefix`: a collection of
// a thousand items is swept without a stat or a pattern match per entry.
QStringList filesStartingWith(const QString& folder, const QByteArray& prefix)
{
    return regularFilesIn(
        folder, [&prefix](const char* raw) { return std::strncmp(raw, prefix.constData(), static_cast<size_t>(prefix.size())) == 0; });
}

bool isLocalInstantInRange(const QDateTime& instant, const std::optional<QDateTime>& from, const std::optional<QDateTime>& to)
{
    if (from && instant < *from)
        return false;
    if (to && instant >= *to)
        return false;
    return true;
}

} // namespace

__attribute__((weak)) void calendarMoveStepReached(CalendarMoveStep) { }

QString CalendarStoreEngine::identifierForUid(const QString& uid)
{
    return escapeId(uid);
}

QString CalendarStoreEngine::uidForIdentifier(const QString& identifier)
{
    return unescapeId(identifier);
}

CalendarStoreEngine::CalendarStoreEngine(
    UserDefaults& defaults, AccessConsent& consent, QTimeZone local, std::shared_ptr<Clock> clock, bool journal)
    : m_defaults(defaults)
    , m_consent(consent)
    , m_local(std::move(local))
    , m_clock(clock ? std::move(clock) : Clock::system())
{
    if (journal) {
        m_journal = std::make_unique<ChangeJournal>();
        if (!m_journal->isRunning())
            m_journal.reset();
    }
}

CalendarStoreEngine::~CalendarStoreEngine() = default;

QDateTime CalendarStoreEngine::now() const
{
    return ical::wholeSeconds(m_clock->now());
}

bool CalendarStoreEngine::granted(StoreEntity entity) const
{
    return m_consent.isGranted(consentEntity(entity));
}

void CalendarStoreEngine::requireAccess(StoreEntity entity) const
{
    if (!granted(entity))
        throw CalendarStoreError(Kind::notAuthorized,
            entity == StoreEntity::events ? QStringLiteral("Vantle doesn't have access to your calendars.")
                                          : QStringLiteral("Vantle doesn't have access to your reminders."));
}

QList<CalendarSource> CalendarStoreEngine::sources() const
{
    QList<CalendarSource> result;
    const QString localRoot = QDir::cleanPath(Paths::calendarsRoot());
    result << CalendarSource { QStringLiteral("local"), QStringLiteral("On This Computer"), CalendarSourceKind::local, localRoot };
    for (const VdirRoot& root : readVdirRoots(m_defaults, kCalendarRootsKey, { localRoot })) {
        const QByteArray digest = QCryptographicHash::hash(root.path.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
        result << CalendarSource { QStringLiteral("root-") + QString::fromLatin1(digest),
            root.title.isEmpty() ? QFileInfo(root.path).fileName() : root.title,
            root.synced ? CalendarSourceKind::calDAV : CalendarSourceKind::local, root.path };
    }
    return result;
}

void CalendarStoreEngine::sweepLeftovers(const QString& rootPath)
{
    QDir root(rootPath);
    // Collections being made: finished when their metadata was written, else removed.
    for (const QString& name :
        root.entryList({ kStagingPrefix + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString final = name.mid(kStagingPrefix.size());
        if (!uuidName().match(final).hasMatch())
            continue;
        const QString staging = root.filePath(name);
        if (QFile::exists(QDir(staging).filePath(kMetadataFile)) && !root.exists(final) && root.rename(name, final))
            continue;
        qCInfo(lcPlatform) << "removing a calendar left half-made" << staging;
        QDir(staging).removeRecursively();
    }
    // Saves cut short.
    for (const QString& collection : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        QDir dir(root.filePath(collection));
        for (const QString& name : filesStartingWith(dir.path(), kSavePrefix.toLatin1())) {
            if (uuidName().match(name.mid(kSavePrefix.size())).hasMatch()) {
                qCInfo(lcPlatform) << "removing a save left unfinished" << dir.filePath(name);
                dir.remove(name);
            }
        }
        for (const QString& name : filesStartingWith(dir.path(), kMovePrefix.toLatin1())) {
            if (uuidName().match(name.mid(kMovePrefix.size())).hasMatch())
                settleMove(dir.path(), name);
        }
    }
}

void CalendarStoreEngine::settleMove(const QString& folder, const QString& markerName)
{
    const QString marker = QDir(folder).filePath(markerName);
    nlohmann::json intent;
    if (const RegularFileRead read = readRegularFile(marker, 64 * 1024); read.ok())
        intent = nlohmann::json::parse(read.bytes.toStdString(), nullptr, false);
    const auto text = [&](const char* key) {
        return intent.is_object() && intent.contains(key) && intent[key].is_string()
            ? QString::fromStdString(intent[key].get<std::string>())
            : QString();
    };
    const QString uid = text("uid");
    const QString target = text("target");
    const bool todo = intent.is_object() && intent.contains("todo") && intent["todo"].is_boolean() && intent["todo"].get<bool>();
    // A target inside the source folder is no move of ours: nothing is removed for it.
    if (uid.isEmpty() || target.isEmpty() || QFileInfo(target).absolutePath() == QFileInfo(marker).absolutePath()) {
        qCWarning(lcPlatform) << "removing a move marker that names no move" << marker;
        QFile::remove(marker);
        return;
    }
    // The target is saved whole or not at all, so a target that holds the
    // item means the move got past its write.
    const std::shared_ptr<ical::ICalItem> moved = load(target);
    if (moved && moved->uid() == uid && moved->isTodo() == todo) {
        qCInfo(lcPlatform) << "finishing a move a stop cut short:" << uid << "is in" << target;
        try {
            for (const QString& copy : copiesIn(folder, uid, todo))
                removeFile(copy);
        } catch (const CalendarStoreError&) {
            qCWarning(lcPlatform) << "a move a stop cut short could not be finished; it is tried again on the next start" << marker;
            return; // the marker stays for the next open
        }
    } else {
        qCInfo(lcPlatform) << "undoing a move a stop cut short:" << uid << "stays in" << folder;
    }
    QFile::remove(marker);
}

QList<CalendarCollection> CalendarStoreEngine::readCollections(const QList<CalendarSource>& all, QHash<QString, FileIdentity>& folders)
{
    QList<CalendarCollection> result;
    for (const CalendarSource& source : all) {
        folders.insert(source.path, identityOf(source.path).value_or(FileIdentity {}));
        const QDir root(source.path);
        if (!root.exists())
            continue;
        if (!m_swept.contains(source.path)) {
            m_swept.insert(source.path);
            sweepLeftovers(source.path);
        }
        QList<CalendarCollection> inRoot;
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
            const QString folder = root.filePath(name);
            folders.insert(folder, identityOf(folder).value_or(FileIdentity {}));
            const QDir dir(folder);
            CalendarCollection c;
            c.id = source.id + QLatin1Char(':') + escapeId(name);
            c.path = folder;
            c.source = source;
            const QString displayName = readSmallFile(dir.filePath(kDisplayNameFile)).section(QLatin1Char('\n'), 0, 0).trimmed();
            c.title = displayName.isEmpty() ? name : displayName;
            c.colorHex = normalizedColorHex(readSmallFile(dir.filePath(kColorFile)));
            bool entitiesKnown = false;
            bool readOnly = QFile::exists(dir.filePath(kReadOnlyMarker)) || !QFileInfo(folder).isWritable();
            if (const RegularFileRead metadata = readRegularFile(dir.filePath(kMetadataFile), 64 * 1024); metadata.ok()) {
                const auto json = nlohmann::json::parse(metadata.bytes.toStdString(), nullptr, false);
                if (json.is_object()) {
                    if (json.contains("entities") && json["entities"].is_array()) {
                        entitiesKnown = true;
                        for (const auto& e : json["entities"]) {
                            if (e == "events")
                                c.holdsEvents = true;
                            else if (e == "reminders")
                                c.holdsReminders = true;
                        }
                    }
                    if (json.contains("readOnly") && json["readOnly"].is_boolean())
                        readOnly = readOnly || json["readOnly"].get<bool>();
                }
            }
            c.readOnly = readOnly;
            if (!entitiesKnown) {
                for (const QString& file : dir.entryList({ QStringLiteral("*.ics") }, QDir::Files)) {
                    if (auto item = load(dir.filePath(file)))
                        (item->isTodo() ? c.holdsReminders : c.holdsEvents) = true;
                    if (c.holdsEvents && c.holdsReminders)
                        break;
                }
                if (!c.holdsEvents && !c.holdsReminders)
                    c.holdsEvents = c.holdsReminders = true; // an empty folder may become either
            }
            inRoot << c;
        }
        std::stable_sort(inRoot.begin(), inRoot.end(), [](const CalendarCollection& a, const CalendarCollection& b) {
            return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
        });
        result << inRoot;
    }
    return result;
}

// The collections are read again only when a root or a collection folder
// changed (an entry came or went, a metadata file was replaced, a mode
// changed) or the watcher saw activity; otherwise a query costs one stat per
// folder.
QList<CalendarCollection> CalendarStoreEngine::scanCollections()
{
    const QList<CalendarSource> all = sources();
    if (m_collections && !m_collections->stale && !m_collections->racy && m_collections->sources == all) {
        bool same = true;
        for (auto it = m_collections->folders.cbegin(); same && it != m_collections->folders.cend(); ++it)
            same = identityOf(it.key()).value_or(FileIdentity {}) == it.value();
        if (same)
            return m_collections->collections;
    }
    CollectionScan scan;
    scan.sources = all;
    scan.collections = readCollections(all, scan.folders);
    for (const FileIdentity& identity : std::as_const(scan.folders))
        scan.racy = scan.racy || isRacy(identity);
    m_collections = std::move(scan);
    return m_collections->collections;
}

QList<CalendarCollection> CalendarStoreEngine::collections(StoreEntity entity)
{
    if (!granted(entity))
        return {};
    QList<CalendarCollection> result;
    for (const CalendarCollection& c : scanCollections()) {
        if (c.holds(entity))
            result << c;
    }
    return result;
}

void CalendarStoreEngine::noteUnreadable(QList<CalendarCollection>& collections)
{
    for (CalendarCollection& c : collections) {
        const QDir dir(c.path);
        const int folder = ::open(QFile::encodeName(c.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const auto closeFolder = qScopeGuard([folder] {
            if (folder >= 0)
                ::close(folder);
        });
        for (const QString& name : listingOf(c.path).names) {
            const QString path = dir.filePath(name);
            const auto cached = m_cache.constFind(path);
            const Cached* entry = cached != m_cache.cend() ? &*cached
                : folder >= 0                              ? readFirstTime(folder, path, name)
                                                           : entryFor(path, identityOf(path));
            if (entry && !entry->problem.isEmpty())
                c.unreadable << name + QStringLiteral(": ") + entry->problem;
        }
    }
}

std::optional<CalendarCollection> CalendarStoreEngine::collection(const QString& id, std::optional<StoreEntity> entity)
{
    for (const CalendarCollection& c : scanCollections()) {
        if (c.id != id)
            continue;
        if (entity && (!granted(*entity) || !c.holds(*entity)))
            return std::nullopt;
        if (!entity && !granted(StoreEntity::events) && !granted(StoreEntity::reminders))
            return std::nullopt;
        return c;
    }
    return std::nullopt;
}

// The default is chosen once (the first writable collection, as it always
// was) and kept, so a collection added, renamed or synced later, whose name
// may sort first, never takes its place; it is chosen again only when the
// kept one is gone or can no longer be written.
std::optional<QString> CalendarStoreEngine::defaultCollectionId(StoreEntity entity)
{
    const DefaultsKey<QString>& key = entity == StoreEntity::events ? kDefaultCalendarKey : kDefaultListKey;
    const QList<CalendarCollection> all = collections(entity);
    const QString kept = readDefault(m_defaults, key);
    std::optional<QString> first;
    for (const CalendarCollection& c : all) {
        if (c.readOnly)
            continue;
        if (c.id == kept)
            return c.id;
        if (!first)
            first = c.id;
    }
    if (first)
        writeDefault(m_defaults, key, *first);
    return first;
}

// The colours a new collection is given in turn: the first no collection
// uses yet, else the next round of the palette.
QString CalendarStoreEngine::nextPaletteColor()
{
    QSet<QString> used;
    const QList<CalendarCollection> all = scanCollections();
    for (const CalendarCollection& c : all) {
        if (c.colorHex)
            used.insert(*c.colorHex);
    }
    for (const QString& color : kCollectionPalette) {
        if (!used.contains(color))
            return color;
    }
    return kCollectionPalette[all.size() % kCollectionPalette.size()];
}

bool CalendarStoreEngine::prepareDefaultRoot()
{
    const QString root = Paths::calendarsRoot();
    QString error;
    if (!Paths::ensureDirectory(root, 0700, &error)) {
        qCWarning(lcPlatform) << "cannot create the calendars folder" << root << error;
        return false;
    }
    sweepLeftovers(root);
    m_swept.insert(QDir::cleanPath(root));
    // An older version killed right after making a folder left it empty.
    QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (uuidName().match(name).hasMatch()
            && QDir(dir.filePath(name)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            dir.rmdir(name);
    }
    if (!dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks).isEmpty())
        return false;
    // Both are made whichever entity was asked for, so the root never looks half set up.
    makeCollection(sources().first(), QStringLiteral("Calendar"), StoreEntity::events, std::nullopt);
    makeCollection(sources().first(), QStringLiteral("Reminders"), StoreEntity::reminders, std::nullopt);
    return true;
}

CalendarCollection CalendarStoreEngine::createCollection(
    const QString& title, StoreEntity entity, const std::optional<QString>& colorHex, const std::optional<QString>& sourceId)
{
    requireAccess(entity);
    const QList<CalendarSource> all = sources();
    auto writable = [](const CalendarSource& s) {
        QFileInfo info(s.path);
        return s.id == QLatin1String("local") || (info.isDir() && info.isWritable());
    };
    std::optional<CalendarSource> source;
    if (sourceId) {
        for (const CalendarSource& s : all) {
            if (s.id == *sourceId && writable(s))
                source = s;
        }
    }
    if (!source) {
        if (auto fallback = defaultCollectionId(entity)) {
            if (auto c = collection(*fallback, entity))
                source = c->source;
        }
    }
    if (!source)
        source = all.first(); // the local root, created on demand
    const QString id = makeCollection(*source, title, entity, colorHex);
    if (auto created = collection(id, entity))
        return *created;
    throw CalendarStoreError(Kind::io, QStringLiteral("The new calendar could not be read back."));
}

QString CalendarStoreEngine::makeCollection(
    const CalendarSource& source, const QString& title, StoreEntity entity, const std::optional<QString>& colorHex)
{
    QString error;
    if (!Paths::ensureDirectory(source.path, 0700, &error))
        throw CalendarStoreError(Kind::io, QStringLiteral("No writable calendar source available"));
    // Folder names are never titles: a title may hold anything. The folder
    // is made under a hidden name and renamed into place once its metadata
    // (written last) is complete, so a kill never leaves a half-made
    // collection in view; the next start finishes or removes it.
    // Without a readable colour of its own a collection takes the palette's
    // next one, so its checkboxes and chips are never black. Chosen before
    // the staging folder exists: the scan may sweep a root it has not seen.
    const std::optional<QString> own = colorHex ? normalizedColorHex(*colorHex) : std::nullopt;
    const QString color = own ? *own : nextPaletteColor();
    const QString name = newUuidName();
    QDir root(source.path);
    const QString staging = root.filePath(kStagingPrefix + name);
    if (!QDir().mkdir(staging, kPrivateFolder))
        throw CalendarStoreError(Kind::io, QStringLiteral("The calendar folder could not be created."));
    try {
        writeSmallFile(QDir(staging).filePath(kDisplayNameFile), title.toUtf8());
        writeSmallFile(QDir(staging).filePath(kColorFile), color.toUtf8());
        nlohmann::json metadata = { { "entities", { entity == StoreEntity::events ? "events" : "reminders" } } };
        writeSmallFile(QDir(staging).filePath(kMetadataFile), QByteArray::fromStdString(metadata.dump()));
        if (!root.rename(kStagingPrefix + name, name))
            throw CalendarStoreError(Kind::io, QStringLiteral("The calendar folder could not be created."));
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    return source.id + QLatin1Char(':') + escapeId(name);
}

CalendarCollection CalendarStoreEngine::writableCollection(const QString& id, StoreEntity entity)
{
    auto c = collection(id, entity);
    if (!c)
        throw CalendarStoreError::notFound();
    if (c->readOnly)
        throw CalendarStoreError::readOnly();
    return *c;
}

CalendarCollection CalendarStoreEngine::renameCollection(const QString& id, const QString& title)
{
    auto c = collection(id, std::nullopt);
    if (!c)
        throw CalendarStoreError::notFound();
    const CalendarCollection target = writableCollection(id, c->holdsEvents ? StoreEntity::events : StoreEntity::reminders);
    writeSmallFile(QDir(target.path).filePath(kDisplayNameFile), title.toUtf8());
    return *collection(id, std::nullopt);
}

CalendarCollection CalendarStoreEngine::recolorCollection(const QString& id, const std::optional<QString>& colorHex)
{
    auto c = collection(id, std::nullopt);
    if (!c)
        throw CalendarStoreError::notFound();
    const CalendarCollection target = writableCollection(id, c->holdsEvents ? StoreEntity::events : StoreEntity::reminders);
    const std::optional<QString> color = colorHex ? normalizedColorHex(*colorHex) : std::nullopt;
    if (colorHex && !color)
        return target; // unreadable colour text leaves the colour as it was
    const QString path = QDir(target.path).filePath(kColorFile);
    if (color)
        writeSmallFile(path, color->toUtf8());
    else
        QFile::remove(path);
    return *collection(id, std::nullopt);
}

void CalendarStoreEngine::deleteCollection(const QString& id)
{
    auto c = collection(id, std::nullopt);
    if (!c)
        throw CalendarStoreError::notFound();
    const CalendarCollection target = writableCollection(id, c->holdsEvents ? StoreEntity::events : StoreEntity::reminders);
    if (!Paths::isInside(target.source.path, target.path))
        throw CalendarStoreError(Kind::invalid, QStringLiteral("That calendar is outside its folder."));
    keepFolderAside(target);
    QFile folder(target.path);
    if (!folder.moveToTrash())
        throw CalendarStoreError(Kind::io, QStringLiteral("The calendar could not be moved to the trash."));
}

namespace {

template<class Identity> std::optional<Identity> identityFrom(int result, const struct stat& info)
{
    if (result != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
        return std::nullopt;
    return Identity { S_ISREG(info.st_mode), static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
        static_cast<qint64>(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
        qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec, static_cast<quint64>(info.st_nlink) };
}

} // namespace

std::optional<CalendarStoreEngine::FileIdentity> CalendarStoreEngine::identityOf(const QString& path)
{
    struct stat info {
    };
    const int result = ::stat(QFile::encodeName(path).constData(), &info);
    return identityFrom<FileIdentity>(result, info);
}

std::optional<CalendarStoreEngine::FileIdentity> CalendarStoreEngine::identityIn(int folder, const QString& name)
{
    struct stat info {
    };
    const int result = ::fstatat(folder, QFile::encodeName(name).constData(), &info, 0);
    return identityFrom<FileIdentity>(result, info);
}

bool CalendarStoreEngine::isRacy(const FileIdentity& identity)
{
    // File stamps come from a coarse clock: a second change within the same
    // tick leaves them as they were. Whatever was read that close to its
    // last change is read again next time.
    constexpr qint64 kTrustAfterNs = 100'000'000;
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    const qint64 age = nowNs - std::max(identity.modifiedNs, identity.changedNs);
    return age < kTrustAfterNs && age > -kTrustAfterNs;
}

void CalendarStoreEngine::noteOutsideChanges()
{
    for (Listing& listing : m_listings)
        listing.stale = true;
    if (m_collections)
        m_collections->stale = true;
}

QStringList CalendarStoreEngine::listing(const QString& folder)
{
    return listingOf(folder).names;
}

const CalendarStoreEngine::Listing& CalendarStoreEngine::listingOf(const QString& folder)
{
    const FileIdentity identity = identityOf(folder).value_or(FileIdentity {});
    auto found = m_listings.find(folder);
    if (found != m_listings.end() && !found->stale && !found->racy && found->folder == identity)
        return *found;
    Listing fresh;
    fresh.folder = identity;
    fresh.racy = isRacy(identity);
    const QDir dir(folder);
    fresh.names = icsFileNames(folder, &fresh.symlinks);
    if (found != m_listings.end()) {
        // Files that went take their parsed items with them.
        const QSet<QString> kept(fresh.names.cbegin(), fresh.names.cend());
        for (const QString& name : std::as_const(found->names)) {
            if (!kept.contains(name))
                m_cache.remove(dir.filePath(name));
        }
        // Another folder under the same name: its watch, if any, is not this one's.
        if (found->folder.inode != identity.inode || found->folder.device != identity.device)
            m_walked.remove(folder);
    }
    return *m_listings.insert(folder, fresh);
}

void CalendarStoreEngine::applyJournal()
{
    if (!m_journal)
        return;
    const ChangeJournal::Changes changes = m_journal->drain();
    if (changes.isEmpty())
        return;
    if (changes.overflowed) {
        m_walked.clear();
        for (Listing& listing : m_listings)
            listing.stale = true;
    }
    for (const QString& folder : changes.lost) {
        m_walked.remove(folder);
        if (auto listing = m_listings.find(folder); listing != m_listings.end())
            listing->stale = true;
    }
    for (auto it = changes.namesByFolder.cbegin(); it != changes.namesByFolder.cend(); ++it) {
        const QDir dir(it.key());
        auto listing = m_listings.find(it.key());
        for (const QString& name : it.value()) {
            // Read again whatever its stamps say: a change within one clock
            // tick leaves them as they were.
            m_cache.remove(dir.filePath(name));
            if (listing != m_listings.end() && !std::binary_search(listing->names.cbegin(), listing->names.cend(), name))
                listing->stale = true;
        }
    }
}

bool CalendarStoreEngine::folderTrusted(const QString& folder)
{
    if (!m_journal)
        return false;
    if (!m_journal->isWatching(folder)) {
        // Watched before it is walked: a change during the walk is noticed.
        m_walked.remove(folder);
        m_journal->watch(folder);
        return false;
    }
    return m_walked.contains(folder);
}

// A file not read before is opened once: its stamp comes from the open
// file, and the read goes on from there.
CalendarStoreEngine::Cached* CalendarStoreEngine::readFirstTime(int folder, const QString& path, const QString& name)
{
    const int file = ::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const auto closeFile = qScopeGuard([file] {
        if (file >= 0)
            ::close(file);
    });
    struct stat info {
    };
    const std::optional<FileIdentity> identity
        = file >= 0 ? identityFrom<FileIdentity>(::fstat(file, &info), info) : identityIn(folder, name);
    return entryFor(path, identity, identity && identity->file ? file : -1);
}

std::shared_ptr<ical::ICalItem> CalendarStoreEngine::load(const QString& path)
{
    const Cached* entry = entryFor(path, identityOf(path));
    return entry ? entry->item : nullptr;
}

CalendarStoreEngine::Cached* CalendarStoreEngine::entryFor(const QString& path, const std::optional<FileIdentity>& identity, int openFile)
{
    if (!identity || !identity->file) {
        m_cache.remove(path);
        return nullptr;
    }
    auto cached = m_cache.find(path);
    if (cached != m_cache.end() && cached->identity == *identity && !cached->racy)
        return &*cached;
    Cached entry;
    entry.identity = *identity;
    entry.racy = isRacy(*identity);
    QString error;
    if (identity->size > ical::kMaxFileBytes) {
        error = QStringLiteral("the file is larger than %1 MiB").arg(ical::kMaxFileBytes / (1024 * 1024));
    } else if (const std::optional<QByteArray> bytes
        = openFile >= 0 ? readWholeFile(openFile, identity->size, &error) : readWholeFile(path, identity->size, &error)) {
        auto item = ical::ICalItem::parse(*bytes, &error);
        entry.item = std::shared_ptr<ical::ICalItem>(item.release());
    }
    // Logged once per version of the file, so a broken file from sync does not flood the log.
    const QString stamp = path + QLatin1Char('@') + QString::number(identity->modifiedNs);
    if (!entry.item) {
        entry.problem = error.isEmpty() ? QStringLiteral("the file could not be read") : error;
        if (!m_reported.contains(stamp)) {
            m_reported.insert(stamp);
            qCWarning(lcPlatform) << "skipping unreadable calendar file" << path << error;
        }
    } else {
        const ical::ICalItem& item = *entry.item;
        if (item.otherItems() > 0)
            entry.problem = (item.otherItems() == 1 ? QStringLiteral("the file holds 1 more item with another UID")
                                                    : QStringLiteral("the file holds %1 more items with other UIDs").arg(item.otherItems()))
                + QStringLiteral("; only the first is shown");
        // Once per file and run: our own edits of the first item keep the others, and each would log again.
        if (item.otherItems() > 0 && !m_reported.contains(path + QStringLiteral("#others"))) {
            m_reported.insert(path + QStringLiteral("#others"));
            qCWarning(lcPlatform) << "calendar file holds" << item.otherItems()
                                  << "more items with other UIDs; only the first is read:" << path;
        }
        // The first file met for a UID keeps it while it still holds it.
        QHash<QString, QString>& index = m_pathByUid[item.isTodo() ? 1 : 0];
        const auto known = index.constFind(item.uid());
        bool keep = false;
        if (known != index.cend() && *known != path) {
            const auto other = m_cache.constFind(*known);
            keep = other != m_cache.cend() && other->item && other->item->uid() == item.uid() && other->item->isTodo() == item.isTodo();
            const QString collision = (item.isTodo() ? QStringLiteral("task#") : QStringLiteral("event#")) + item.uid();
            if (keep && !m_reported.contains(collision)) {
                m_reported.insert(collision);
                qCWarning(lcPlatform) << "two calendar files hold the UID" << item.uid() << ":" << *known << "and" << path
                                      << "; an edit writes the file it read, a delete removes every copy in its calendar";
            }
        }
        if (!keep)
            index.insert(item.uid(), path);
    }
    return &*m_cache.insert(path, entry);
}

QList<CalendarStoreEngine::Located> CalendarStoreEngine::itemsIn(const CalendarCollection& collection)
{
    QList<Located> result;
    const QDir dir(collection.path);
    for (const QString& name : listing(collection.path)) {
        const QString path = dir.filePath(name);
        if (auto item = load(path))
            result << Located { path, collection, item };
    }
    return result;
}

std::optional<CalendarStoreEngine::Located> CalendarStoreEngine::locate(
    const QString& identifier, StoreEntity entity, const std::optional<QString>& preferred)
{
    if (!granted(entity) || identifier.isEmpty())
        return std::nullopt;
    const QString uid = uidForIdentifier(identifier);
    const bool todo = entity == StoreEntity::reminders;
    const QList<CalendarCollection> all = collections(entity);
    const auto findIn = [&](const CalendarCollection& c) -> std::optional<Located> {
        for (const Located& located : itemsIn(c)) {
            if (located.item->uid() == uid && located.item->isTodo() == todo)
                return located;
        }
        return std::nullopt;
    };
    // The index names the file; the file itself confirms it.
    std::optional<Located> indexed;
    if (const auto known = m_pathByUid[todo ? 1 : 0].constFind(uid); known != m_pathByUid[todo ? 1 : 0].cend()) {
        const QString path = *known;
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
        for (const CalendarCollection& c : all) {
            if (c.path != folder)
                continue;
            if (auto item = load(path); item && item->uid() == uid && item->isTodo() == todo)
                indexed = Located { path, c, item };
            break;
        }
    }
    if (indexed && (!preferred || indexed->collection.id == *preferred))
        return indexed;
    // The UID in more than one calendar: the copy in the one the caller
    // names is the one it read.
    if (preferred) {
        for (const CalendarCollection& c : all) {
            if (c.id != *preferred)
                continue;
            if (auto located = findIn(c))
                return located;
            break;
        }
    }
    if (indexed)
        return indexed;
    for (const CalendarCollection& c : all) {
        if (auto located = findIn(c))
            return located;
    }
    return std::nullopt;
}

QStringList CalendarStoreEngine::copiesIn(const QString& folder, const QString& uid, bool todo)
{
    QStringList result;
    const QDir dir(folder);
    for (const QString& name : listing(folder)) {
        const QString path = dir.filePath(name);
        if (auto item = load(path); item && item->uid() == uid && item->isTodo() == todo)
            result << path;
    }
    return result;
}

void CalendarStoreEngine::removeCopies(const QString& path, const ical::ICalItem& item)
{
    removeFile(path);
    for (const QString& copy : copiesIn(QFileInfo(path).absolutePath(), item.uid(), item.isTodo()))
        removeFile(copy);
}

QString CalendarStoreEngine::write(const ical::ICalItem& item, const CalendarCollection& collection, const QString& currentPath)
{
    const bool moving = !currentPath.isEmpty() && QFileInfo(currentPath).absolutePath() != QFileInfo(collection.path).absoluteFilePath();
    // A copy the target already holds (left by another client) is written
    // over: a move never makes a second file of one UID there.
    const QStringList held = moving ? copiesIn(collection.path, item.uid(), item.isTodo()) : QStringList();
    QString path = currentPath;
    if (!held.isEmpty()) {
        path = held.first();
    } else if (path.isEmpty() || moving) {
        // A new file is named after the UID only when the UID is a plain
        // name (our own UIDs are); any other UID gets a fresh UUID name.
        const QString name = item.uid() + QStringLiteral(".ics");
        auto candidate = Paths::child(collection.path, name);
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._@-]{1,200}$"));
        if (!candidate || !plain.match(item.uid()).hasMatch() || QFile::exists(*candidate))
            candidate = Paths::child(collection.path, newUuidName() + QStringLiteral(".ics"));
        path = *candidate;
    }
    if (QFileInfo(path).isSymLink())
        throw CalendarStoreError(Kind::invalid,
            QStringLiteral("This item's file is a link to a file elsewhere, and Vantle doesn't change files through links."));
    const std::optional<QByteArray> bytes = item.serialize();
    if (!bytes)
        throw CalendarStoreError(
            Kind::invalid, QStringLiteral("This item holds data Vantle can't keep. Change it in the app that created it."));
    if (moving)
        return move(item, *bytes, path, currentPath);
    if (const QString error = saveFile(path, *bytes); !error.isEmpty())
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be saved: %1").arg(error));
    m_cache.remove(path);
    return path;
}

QString CalendarStoreEngine::move(const ical::ICalItem& item, const QByteArray& bytes, const QString& target, const QString& currentPath)
{
    // Written before the first change, so a stop at any later step finds it:
    // the target alone tells whether the move got past its write.
    const QString marker = QDir(QFileInfo(currentPath).absolutePath()).filePath(kMovePrefix + newUuidName());
    const nlohmann::json intent { { "uid", item.uid().toStdString() }, { "todo", item.isTodo() },
        { "source", QFileInfo(currentPath).fileName().toStdString() }, { "target", target.toStdString() } };
    if (const QString error = saveFile(marker, QByteArray::fromStdString(intent.dump())); !error.isEmpty())
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be moved: %1").arg(error));
    calendarMoveStepReached(CalendarMoveStep::intentRecorded);
    if (const QString error = saveFile(target, bytes); !error.isEmpty()) {
        QFile::remove(marker);
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be saved: %1").arg(error));
    }
    m_cache.remove(target);
    calendarMoveStepReached(CalendarMoveStep::targetWritten);
    // Every copy in the source goes, not only the one read: one left behind
    // would show the item in both places. Should a removal fail, the marker
    // stays and the next open finishes the move.
    removeCopies(currentPath, item);
    calendarMoveStepReached(CalendarMoveStep::sourceRemoved);
    if (!QFile::remove(marker))
        qCWarning(lcPlatform) << "a finished move could not remove its marker" << marker;
    return target;
}

void CalendarStoreEngine::removeFile(const QString& path)
{
    m_cache.remove(path);
    if (QFile::exists(path) && !QFile::remove(path))
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be removed."));
}

// ---- events ----

namespace {

// `time` moved as far as `from` moves to `to`: by whole days for an all-day
// event (a day across a clock change is not 24 hours), else by seconds.
QDateTime shiftedBy(const QDateTime& time, const QDateTime& from, const QDateTime& to, bool allDay, const QTimeZone& local)
{
    if (!allDay)
        return time.addSecs(from.secsTo(to));
    const QDateTime wall = time.toTimeZone(local);
    const qint64 days = from.toTimeZone(local).date().daysTo(to.toTimeZone(local).date());
    return QDateTime(wall.date().addDays(days), wall.time(), local).toUTC();
}

} // namespace

QList<StoreEvent> CalendarStoreEngine::events(const QDateTime& from, const QDateTime& to, const std::optional<QSet<QString>>& calendarIds)
{
    QList<StoreEvent> result;
    if (!granted(StoreEntity::events) || !from.isValid() || !to.isValid() || to < from)
        return result;
    // Each item keeps its occurrences in the last window asked for, until
    // its file changes: a reload of the same month only gathers them.
    QList<QList<StoreEvent>> parts;
    qsizetype total = 0;
    applyJournal();
    for (const CalendarCollection& c : collections(StoreEntity::events)) {
        if (calendarIds && !calendarIds->contains(c.id))
            continue;
        const QDir dir(c.path);
        // In a watched folder walked whole before, only the files the notices
        // named (dropped from the cache above) are read; the rest need no
        // stat. A file read moments after its last change, a link to a file
        // elsewhere, or one with other names is checked all the same.
        const bool trusted = folderTrusted(c.path);
        const Listing& listed = listingOf(c.path);
        const QStringList names = listed.names;
        const QSet<QString> symlinks = listed.symlinks;
        // Each file is checked by name inside its open folder, sparing the
        // walk along the whole path.
        const int folder = ::open(QFile::encodeName(c.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const auto closeFolder = qScopeGuard([folder] {
            if (folder >= 0)
                ::close(folder);
        });
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            Cached* found = nullptr;
            const auto cached = m_cache.find(path);
            if (trusted && cached != m_cache.end() && !cached->racy && cached->identity.links == 1 && !symlinks.contains(name)) {
                found = &*cached;
            } else if (folder >= 0 && cached == m_cache.end()) {
                found = readFirstTime(folder, path, name);
            } else {
                found = entryFor(path, folder >= 0 ? identityIn(folder, name) : identityOf(path));
            }
            if (!found || !found->item || found->item->isTodo())
                continue;
            // Nothing below touches the cache, so the entry stays put.
            Cached& entry = *found;
            const std::shared_ptr<ical::ICalItem> item = entry.item;
            if (!entry.window || entry.window->from != from || entry.window->to != to || entry.window->calendarId != c.id) {
                if (!entry.series && item->singleEventMisses(from, to, m_local)) {
                    entry.window = Window { from, to, c.id, {} };
                    continue;
                }
                if (!entry.series)
                    entry.series = item->series(m_local);
                Window window { from, to, c.id, {} };
                bool limitHit = false;
                if (entry.series)
                    window.occurrences = item->occurrences(*entry.series, from, to, m_local, &limitHit);
                if (limitHit) {
                    const QString stamp = path + QStringLiteral("#limit");
                    if (!m_reported.contains(stamp)) {
                        m_reported.insert(stamp);
                        qCWarning(lcPlatform) << "recurrence expansion cut short in" << path;
                    }
                }
                const QString identifier = identifierForUid(item->uid());
                for (StoreEvent& e : window.occurrences) {
                    e.identifier = identifier;
                    e.calendarId = c.id;
                }
                entry.window = std::move(window);
            }
            if (!entry.window->occurrences.isEmpty()) {
                total += entry.window->occurrences.size();
                parts << entry.window->occurrences;
            }
        }
        if (!trusted && m_journal && m_journal->isWatching(c.path))
            m_walked.insert(c.path);
    }
    // One item's occurrences are in order already: they are handed out as
    // they are kept, shared rather than copied.
    if (parts.size() == 1)
        return parts.first();
    // Sorted by reference, then copied once: an occurrence is a large record.
    std::vector<std::pair<qint64, const StoreEvent*>> order;
    order.reserve(static_cast<size_t>(total));
    for (const QList<StoreEvent>& part : std::as_const(parts)) {
        for (const StoreEvent& e : part)
            order.emplace_back(e.start.toMSecsSinceEpoch(), &e);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    result.reserve(total);
    for (const auto& [start, e] : order)
        result << *e;
    return result;
}

std::shared_ptr<const ical::ICalItem::Series> CalendarStoreEngine::seriesFor(const QString& path, const ical::ICalItem& item)
{
    auto cached = m_cache.find(path);
    if (cached == m_cache.end() || cached->item.get() != &item)
        return item.series(m_local);
    if (!cached->series)
        cached->series = item.series(m_local);
    return cached->series;
}

std::optional<StoreEvent> CalendarStoreEngine::findOccurrence(const Located& located, const std::optional<QDateTime>& occurrence)
{
    if (!occurrence) {
        StoreEvent e = located.item->masterEvent(m_local);
        e.identifier = identifierForUid(located.item->uid());
        e.calendarId = located.collection.id;
        return e;
    }
    const QDateTime at = ical::wholeSeconds(*occurrence);
    const auto series = seriesFor(located.path, *located.item);
    if (!series)
        return std::nullopt;
    auto named = [&](StoreEvent e) {
        e.identifier = identifierForUid(located.item->uid());
        e.calendarId = located.collection.id;
        return e;
    };
    // An occurrence where the repetition puts it starts there: the second at
    // `at` is enough, however dense the rule. A moved one is looked up among
    // the overrides, by its original start within the find window of its
    // new one, or by its new start.
    const auto found = located.item->occurrences(*series, at, at.addSecs(1), m_local);
    for (const StoreEvent& candidate : found) {
        if ((candidate.occurrenceDate && *candidate.occurrenceDate == at) || candidate.start == at)
            return named(candidate);
    }
    const QDateTime from = at.addSecs(-kFindWindowSeconds);
    const QDateTime to = at.addSecs(kFindWindowSeconds);
    for (const ical::ICalItem::Moved& moved : series->moved) {
        if ((moved.id == at.toSecsSinceEpoch() && moved.end > from && moved.start < to) || moved.start == at)
            return named(located.item->movedRecord(*series, moved, m_local));
    }
    return std::nullopt;
}

bool CalendarStoreEngine::startsSeries(const Located& located, const QDateTime& occurrence)
{
    const auto series = seriesFor(located.path, *located.item);
    if (!series)
        return false;
    const std::optional<QDateTime> first = located.item->firstInstance(*series, m_local);
    return occurrence == series->base.start || (first && occurrence == *first);
}

StoreEvent CalendarStoreEngine::eventFor(const Located& located, const std::optional<QDateTime>& occurrence)
{
    if (auto e = findOccurrence(located, occurrence))
        return *e;
    return *findOccurrence(located, std::nullopt);
}

std::optional<StoreEvent> CalendarStoreEngine::event(const StoreEventRef& ref)
{
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located)
        return std::nullopt;
    return findOccurrence(*located, ref.occurrenceStart);
}

CalendarCollection CalendarStoreEngine::requestedCollection(const QString& id, StoreEntity entity)
{
    auto c = collection(id, entity);
    if (!c)
        throw CalendarStoreError(
            Kind::invalid, (entity == StoreEntity::events ? QStringLiteral("Unknown calendar ") : QStringLiteral("Unknown list ")) + id);
    if (c->readOnly)
        throw CalendarStoreError::readOnly();
    return *c;
}

CalendarCollection CalendarStoreEngine::targetCollection(
    const CalendarCollection& current, const std::optional<QString>& requested, StoreEntity entity)
{
    if (requested && *requested != current.id)
        return requestedCollection(*requested, entity);
    if (current.readOnly)
        throw CalendarStoreError::readOnly();
    return current;
}

CalendarCollection CalendarStoreEngine::collectionForNewItem(const std::optional<QString>& id, StoreEntity entity)
{
    requireAccess(entity);
    const bool events = entity == StoreEntity::events;
    if (id)
        return requestedCollection(*id, entity);
    auto fallback = defaultCollectionId(entity);
    if (!fallback && !collections(entity).isEmpty())
        throw CalendarStoreError(
            Kind::invalid, events ? QStringLiteral("Every calendar is read-only") : QStringLiteral("Every reminder list is read-only"));
    if (!fallback)
        throw CalendarStoreError(
            Kind::invalid, events ? QStringLiteral("No calendar available") : QStringLiteral("No reminder list available"));
    return *collection(*fallback, entity);
}

StoreEvent CalendarStoreEngine::createEvent(const StoreEventDraft& draft)
{
    const CalendarCollection target = collectionForNewItem(draft.calendarId, StoreEntity::events);
    auto item = ical::ICalItem::create(false);
    StoreEventDraft fresh = draft;
    fresh.keepRecurrence = false;
    item->applyEvent(item->master(), fresh, m_local);
    item->stamp(item->master(), now(), false);
    item->markCreated(now());
    const QString path = write(*item, target, QString());
    auto saved = load(path);
    if (!saved)
        throw CalendarStoreError(Kind::io, QStringLiteral("The new event could not be read back."));
    return eventFor(Located { path, target, saved }, std::nullopt);
}

StoreEvent CalendarStoreEngine::updateEvent(const StoreEventRef& ref, const StoreEventDraft& draft, StoreSpan span)
{
    requireAccess(StoreEntity::events);
    auto located = locate(ref.identifier, StoreEntity::events, draft.calendarId);
    if (!located)
        throw CalendarStoreError::notFound();
    const auto occurrence = findOccurrence(*located, ref.occurrenceStart);
    if (!occurrence)
        throw CalendarStoreError::notFound();
    const CalendarCollection target = targetCollection(located->collection, draft.calendarId, StoreEntity::events);

    auto copy = located->item->clone();
    const QDateTime stampNow = now();
    if (copy->isInstanceSet()) {
        // One instance of a series kept elsewhere: whatever the span, the
        // edit is the instance's own, and its repetition is not ours.
        if (!draft.keepRecurrence && draft.recurrence)
            throw CalendarStoreError(Kind::invalid,
                QStringLiteral(
                    "This event is one occurrence of a series kept in another calendar, so its repetition can't be changed here."));
        const QDateTime occurrenceDate = *occurrence->occurrenceDate;
        icalcomponent* single = copy->overrideFor(occurrenceDate, m_local);
        if (!single)
            throw CalendarStoreError::notFound();
        const bool rescheduled = copy->applyEvent(single, draft, m_local);
        copy->stamp(single, stampNow, rescheduled);
        const QString path = write(*copy, target, located->path);
        return eventFor(Located { path, target, load(path) }, occurrenceDate);
    }
    const bool onOccurrence = copy->isRecurring() && occurrence->occurrenceDate.has_value();
    const StoreEvent master = copy->masterEvent(m_local);
    const QDateTime seriesStart = master.start;
    if (!onOccurrence || (span == StoreSpan::futureEvents && startsSeries(*located, *occurrence->occurrenceDate))) {
        // From the first instance an EXDATE leaves, the series moves by as
        // much as the draft moves that instance.
        StoreEventDraft whole = draft;
        if (onOccurrence && *occurrence->occurrenceDate != seriesStart) {
            const bool allDay = draft.isAllDay && occurrence->isAllDay;
            whole.start = shiftedBy(master.start, occurrence->start, draft.start, allDay, m_local);
            whole.end = shiftedBy(master.end, occurrence->end, draft.end, allDay, m_local);
        }
        const bool rescheduled = copy->applyEvent(copy->master(), whole, m_local);
        copy->stamp(copy->master(), stampNow, rescheduled);
        const QString path = write(*copy, target, located->path);
        auto saved = load(path);
        return eventFor(Located { path, target, saved },
            saved->isRecurring() ? std::optional<QDateTime>(ical::wholeSeconds(draft.start)) : std::nullopt);
    }
    const QDateTime occurrenceDate = *occurrence->occurrenceDate;
    if (span == StoreSpan::thisEvent) {
        if (!draft.keepRecurrence && draft.recurrence != copy->recurrence(m_local))
            throw CalendarStoreError(Kind::invalid,
                QStringLiteral("A change to the repetition can't be made to a single occurrence. Edit all future events instead."));
        icalcomponent* single = copy->overrideFor(occurrenceDate, m_local);
        const bool rescheduled = copy->applyEvent(single, draft, m_local);
        copy->stamp(single, stampNow, rescheduled);
        const QString path = write(*copy, target, located->path);
        return eventFor(Located { path, target, load(path) }, occurrenceDate);
    }

    // This and future events, from a later occurrence: the series ends before
    // it, and a new series starts from the draft.
    auto series = located->item->clone();
    auto fresh = ical::ICalItem::create(false);
    const QString newUid = fresh->uid();
    keepAside(UndoShelf::splitKey(newUid), *located, occurrenceDate);
    for (icalcomponent* c : QList<icalcomponent*> { series->master() } + series->overrides())
        icalcomponent_set_uid(c, newUid.toUtf8().constData());
    // The new series' file holds the item alone: not the other calendars
    // or lines the old one had around it.
    const std::optional<QByteArray> splitText = series->serialize(ical::Extent::itemCalendar);
    if (!splitText)
        throw CalendarStoreError(
            Kind::invalid, QStringLiteral("This item holds data Vantle can't keep. Change it in the app that created it."));
    const auto reparsed = ical::ICalItem::parse(*splitText, nullptr);
    if (!reparsed)
        throw CalendarStoreError(Kind::io, QStringLiteral("The event could not be split."));
    series = reparsed->clone();
    // Occurrences before the split belong to the old series only.
    for (icalcomponent* o : series->overrides()) {
        if (series->recurrenceIdOf(o, m_local) < occurrenceDate) {
            icalcomponent_remove_component(series->calendar(), o);
            icalcomponent_free(o);
        }
    }
    StoreEventDraft futureDraft = draft;
    if (draft.keepRecurrence) {
        if (auto rule = copy->recurrence(m_local); rule && rule->count) {
            // The new series repeats as many times as the old one had left.
            const int left = qMax(1, *rule->count - copy->instancesBefore(occurrenceDate, m_local));
            QList<icalproperty*> rules = copy->cloneRecurrence();
            for (icalproperty* p : rules) {
                if (icalproperty_isa(p) == ICAL_RRULE_PROPERTY) {
                    icalrecurrencetype r = icalproperty_get_rrule(p);
                    if (r.count > 0)
                        r.count = left;
                    icalproperty_set_rrule(p, r);
                }
            }
            series->replaceRecurrence(rules);
        }
    }
    series->applyEvent(series->master(), futureDraft, m_local);
    series->stamp(series->master(), stampNow, false);
    copy->truncateBefore(occurrenceDate, m_local);
    copy->stamp(copy->master(), stampNow);
    write(*copy, located->collection, located->path);
    const QString newPath = write(*series, target, QString());
    auto saved = load(newPath);
    return eventFor(Located { newPath, target, saved }, ical::wholeSeconds(draft.start));
}

void CalendarStoreEngine::deleteEvent(const StoreEventRef& ref, StoreSpan span)
{
    requireAccess(StoreEntity::events);
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located)
        throw CalendarStoreError::notFound();
    const auto occurrence = findOccurrence(*located, ref.occurrenceStart);
    if (!occurrence)
        throw CalendarStoreError::notFound();
    if (located->collection.readOnly)
        throw CalendarStoreError::readOnly();
    auto copy = located->item->clone();
    // The whole item goes with every copy in its calendar: one left would come back.
    const QString deletedKey = UndoShelf::deletedKey(located->item->uid(), false);
    if (copy->isInstanceSet() && occurrence->occurrenceDate && ref.occurrenceStart) {
        // The instance goes (with the later ones for future events); the
        // file goes with the last.
        const QDateTime at = *occurrence->occurrenceDate;
        if (span == StoreSpan::futureEvents)
            copy->truncateBefore(at, m_local);
        else
            copy->dropOverride(at, m_local);
        if (copy->overrides().isEmpty()) {
            keepAside(deletedKey, *located, std::nullopt);
            removeCopies(located->path, *located->item);
            return;
        }
        keepAside(UndoShelf::cutKey(located->item->uid(), at), *located, at);
        write(*copy, located->collection, located->path);
        return;
    }
    if (!copy->isRecurring() || !occurrence->occurrenceDate || !ref.occurrenceStart) {
        keepAside(deletedKey, *located, std::nullopt);
        removeCopies(located->path, *located->item);
        return;
    }
    const QDateTime occurrenceDate = *occurrence->occurrenceDate;
    if (span == StoreSpan::futureEvents) {
        if (occurrenceDate <= copy->masterEvent(m_local).start || startsSeries(*located, occurrenceDate)) {
            keepAside(deletedKey, *located, std::nullopt);
            removeCopies(located->path, *located->item);
            return;
        }
        keepAside(UndoShelf::cutKey(located->item->uid(), occurrenceDate), *located, occurrenceDate);
        copy->truncateBefore(occurrenceDate, m_local);
    } else {
        copy->excludeOccurrence(occurrenceDate, m_local);
    }
    copy->stamp(copy->master(), now());
    write(*copy, located->collection, located->path);
}

StoreEvent CalendarStoreEngine::restoreOccurrence(const StoreEventRef& ref)
{
    requireAccess(StoreEntity::events);
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located || !ref.occurrenceStart || !located->item->isRecurring())
        throw CalendarStoreError::notFound();
    if (located->collection.readOnly)
        throw CalendarStoreError::readOnly();
    const QDateTime occurrence = ical::wholeSeconds(*ref.occurrenceStart);
    auto copy = located->item->clone();
    if (!copy->includeOccurrence(occurrence, m_local))
        throw CalendarStoreError::notFound();
    copy->stamp(copy->master(), now());
    const QString path = write(*copy, located->collection, located->path);
    const auto restored = findOccurrence(Located { path, located->collection, load(path) }, occurrence);
    if (!restored)
        throw CalendarStoreError::notFound();
    return *restored;
}

// ---- reminders ----

StoreReminder CalendarStoreEngine::reminderFor(const Located& located)
{
    StoreReminder r = located.item->reminder(m_local);
    r.identifier = identifierForUid(located.item->uid());
    r.listId = located.collection.id;
    if (r.parentId)
        r.parentId = identifierForUid(*r.parentId);
    return r;
}

QList<StoreReminder> CalendarStoreEngine::reminders(const StoreReminderQuery& query)
{
    QList<StoreReminder> result;
    if (!granted(StoreEntity::reminders))
        return result;
    for (const CalendarCollection& c : collections(StoreEntity::reminders)) {
        if (query.listIds && !query.listIds->contains(c.id))
            continue;
        for (const Located& located : itemsIn(c)) {
            if (!located.item->isTodo())
                continue;
            StoreReminder r = reminderFor(located);
            const bool bounded = query.from || query.to;
            switch (query.kind) {
            case StoreReminderQuery::Kind::incomplete: {
                if (r.isCompleted)
                    continue;
                if (bounded) {
                    if (!r.due)
                        continue;
                    const QDateTime due
                        = r.due->instant ? *r.due->instant : QDateTime(r.due->date, r.due->time.value_or(QTime(0, 0)), m_local).toUTC();
                    if (!isLocalInstantInRange(due, query.from, query.to))
                        continue;
                }
                break;
            }
            case StoreReminderQuery::Kind::completed:
                if (!r.isCompleted)
                    continue;
                if (bounded && (!r.completionDate || !isLocalInstantInRange(*r.completionDate, query.from, query.to)))
                    continue;
                break;
            case StoreReminderQuery::Kind::all:
                break;
            }
            result << std::move(r);
        }
    }
    return result;
}

std::optional<StoreReminder> CalendarStoreEngine::reminder(const QString& identifier)
{
    auto located = locate(identifier, StoreEntity::reminders);
    if (!located)
        return std::nullopt;
    return reminderFor(*located);
}

StoreReminder CalendarStoreEngine::createReminder(const StoreReminderDraft& draft)
{
    const CalendarCollection target = collectionForNewItem(draft.listId, StoreEntity::reminders);
    auto item = ical::ICalItem::create(true);
    item->applyReminder(draft, m_local);
    item->setCompleted(false, now());
    item->stamp(item->master(), now(), false);
    item->markCreated(now());
    const QString path = write(*item, target, QString());
    return reminderFor(Located { path, target, load(path) });
}

StoreReminder CalendarStoreEngine::updateReminder(const QString& identifier, const StoreReminderDraft& draft)
{
    requireAccess(StoreEntity::reminders);
    auto located = locate(identifier, StoreEntity::reminders, draft.listId);
    if (!located)
        throw CalendarStoreError::notFound();
    const CalendarCollection target = targetCollection(located->collection, draft.listId, StoreEntity::reminders);
    auto copy = located->item->clone();
    const bool rescheduled = copy->applyReminder(draft, m_local);
    copy->stamp(copy->master(), now(), rescheduled);
    const QString path = write(*copy, target, located->path);
    return reminderFor(Located { path, target, load(path) });
}

StoreReminder CalendarStoreEngine::setCompleted(const QString& identifier, bool completed)
{
    const Located located = writableReminder(identifier);
    // Completing an open repeating reminder counts its occurrence done and
    // moves it on to the next one, open; only the last occurrence completes
    // it for good. Reopening an open one takes the last such step back, so a
    // completion's undo puts it on the occurrence it was on.
    const bool wasCompleted = located.item->reminder(m_local).isCompleted;
    auto copy = located.item->clone();
    bool rescheduled = false;
    if (!wasCompleted && completed)
        rescheduled = copy->advanceToNextOccurrence(m_local);
    else if (!wasCompleted && !completed)
        rescheduled = copy->stepBack(m_local);
    // A step leaves the status as it was: the reminder stays open.
    if (!rescheduled)
        copy->setCompleted(completed, now());
    copy->stamp(copy->master(), now(), rescheduled);
    const QString path = write(*copy, located.collection, located.path);
    return reminderFor(Located { path, located.collection, load(path) });
}

void CalendarStoreEngine::deleteReminder(const QString& identifier)
{
    const Located located = writableReminder(identifier);
    keepAside(UndoShelf::deletedKey(located.item->uid(), true), located, std::nullopt);
    removeCopies(located.path, *located.item);
}

QHash<QString, StoreReminderExtras> CalendarStoreEngine::extras(const QStringList& identifiers)
{
    QHash<QString, StoreReminderExtras> result;
    if (identifiers.isEmpty() || !granted(StoreEntity::reminders))
        return result;
    const QSet<QString> wanted(identifiers.cbegin(), identifiers.cend());
    for (const StoreReminder& r : reminders(StoreReminderQuery {})) {
        if (!wanted.contains(r.identifier) || (!r.isFlagged && r.tags.isEmpty() && !r.parentId))
            continue;
        result.insert(r.identifier, StoreReminderExtras { r.isFlagged, r.tags, r.parentId });
    }
    return result;
}

QStringList CalendarStoreEngine::subtaskIdentifiers(const QString& identifier)
{
    QStringList result;
    for (const StoreReminder& r : reminders(StoreReminderQuery {})) {
        // A file from elsewhere may name itself as its parent; it is not its
        // own subtask (a move would otherwise write it twice).
        if (r.parentId && *r.parentId == identifier && r.identifier != identifier)
            result << r.identifier;
    }
    return result;
}

CalendarStoreEngine::Located CalendarStoreEngine::writableReminder(const QString& identifier)
{
    requireAccess(StoreEntity::reminders);
    auto located = locate(identifier, StoreEntity::reminders);
    if (!located)
        throw CalendarStoreError::notFound();
    if (located->collection.readOnly)
        throw CalendarStoreError::readOnly();
    return *located;
}

void CalendarStoreEngine::editReminder(const Located& located, const std::function<void(ical::ICalItem&)>& edit)
{
    auto copy = located.item->clone();
    edit(*copy);
    // Completion, tags, flag and parent leave the schedule as it was.
    copy->stamp(copy->master(), now(), false);
    write(*copy, located.collection, located.path);
}

void CalendarStoreEngine::setTags(const QString& identifier, const QStringList& tags)
{
    editReminder(writableReminder(identifier), [&](ical::ICalItem& item) { item.setTags(tags); });
}

void CalendarStoreEngine::setParent(const QString& identifier, const std::optional<QString>& parentIdentifier)
{
    const Located located = writableReminder(identifier);
    std::optional<QString> parentUid;
    if (parentIdentifier) {
        auto parent = locate(*parentIdentifier, StoreEntity::reminders);
        if (!parent)
            throw CalendarStoreError::notFound();
        parentUid = parent->item->uid();
    }
    editReminder(located, [&](ical::ICalItem& item) { item.setParent(parentUid); });
}

void CalendarStoreEngine::setFlagged(const QString& identifier, bool flagged)
{
    editReminder(writableReminder(identifier), [&](ical::ICalItem& item) { item.setFlagged(flagged); });
}

void CalendarStoreEngine::moveReminder(const QString& identifier, const QString& listId)
{
    requireAccess(StoreEntity::reminders);
    auto located = locate(identifier, StoreEntity::reminders);
    if (!located)
        throw CalendarStoreError::notFound();
    auto target = collection(listId, StoreEntity::reminders);
    if (!target)
        throw CalendarStoreError(Kind::notFound, QStringLiteral("List %1 not found").arg(listId));
    if (target->readOnly || located->collection.readOnly)
        throw CalendarStoreError::readOnly();
    QList<Located> moving { *located };
    for (const QString& child : subtaskIdentifiers(identifier)) {
        if (auto sub = locate(child, StoreEntity::reminders))
            moving << *sub;
    }
    for (const Located& item : moving) {
        if (item.collection.id == target->id)
            continue;
        write(*item.item, *target, item.path);
    }
}

// ---- taking changes back ----

UndoShelf& CalendarStoreEngine::shelf()
{
    if (!m_shelf) {
        m_shelf = std::make_unique<UndoShelf>(QDir(Paths::appStateDir()).filePath(QStringLiteral("calendar-undo")));
        m_shelf->sweep(now());
    }
    return *m_shelf;
}

void CalendarStoreEngine::keepAside(const QString& key, const Located& located, const std::optional<QDateTime>& cut)
{
    // The bytes on disk, not our reading of them: what the undo writes back
    // is the file as it was, with everything another client put in it.
    QString error;
    std::optional<QByteArray> bytes = readWholeFile(located.path, QFileInfo(located.path).size(), &error);
    if (!bytes)
        bytes = located.item->serialize().value_or(located.item->source());
    const QString name = QFileInfo(located.path).fileName();
    shelf().keep(key, UndoShelf::Item { located.item->uid(), located.item->isTodo(), located.collection.id, name, *bytes, now(), cut });
}

void CalendarStoreEngine::keepFolderAside(const CalendarCollection& collection)
{
    UndoShelf::Folder kept;
    kept.collectionId = collection.id;
    kept.sourceId = collection.source.id;
    kept.folderName = QFileInfo(collection.path).fileName();
    kept.reminders = !collection.holdsEvents;
    kept.at = now();
    const QDir folder(collection.path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (name.startsWith(kSavePrefix) || name.startsWith(kMovePrefix))
            continue;
        QString error;
        const QString path = folder.filePath(name);
        if (auto bytes = readWholeFile(path, QFileInfo(path).size(), &error))
            kept.files.insert(name, *bytes);
        else
            qCWarning(lcPlatform) << "a deleted calendar's file could not be kept for undo:" << name << error;
    }
    shelf().keep(UndoShelf::folderKey(collection.id), kept);
}

CalendarStoreEngine::Located CalendarStoreEngine::restoreKept(const QString& identifier, StoreEntity entity)
{
    requireAccess(entity);
    const bool todo = entity == StoreEntity::reminders;
    const QString key = UndoShelf::deletedKey(uidForIdentifier(identifier), todo);
    const std::optional<UndoShelf::Item> kept = shelf().item(key);
    if (!kept)
        throw CalendarStoreError::notFound();
    if (locate(identifier, entity))
        throw CalendarStoreError(Kind::taken, QStringLiteral("Another item has this one's identity by now."));
    const std::optional<CalendarCollection> target = collection(kept->collectionId, entity);
    if (!target)
        throw CalendarStoreError::notFound();
    if (target->readOnly)
        throw CalendarStoreError::readOnly();
    const auto parsed = ical::ICalItem::parse(kept->bytes, nullptr);
    if (!parsed || parsed->uid() != kept->uid || parsed->isTodo() != todo)
        throw CalendarStoreError(Kind::io, QStringLiteral("The kept copy of the item could not be read."));
    // Its own file name, unless another file has taken it meanwhile.
    std::optional<QString> path
        = kept->fileName.endsWith(QStringLiteral(".ics")) ? Paths::child(target->path, kept->fileName) : std::nullopt;
    if (!path || QFileInfo::exists(*path))
        path = Paths::child(target->path, newUuidName() + QStringLiteral(".ics"));
    if (const QString error = saveFile(*path, kept->bytes); !error.isEmpty())
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be saved: %1").arg(error));
    m_cache.remove(*path);
    auto loaded = load(*path);
    if (!loaded)
        throw CalendarStoreError(Kind::io, QStringLiteral("The restored item could not be read back."));
    shelf().drop(key);
    return Located { *path, *target, loaded };
}

StoreEvent CalendarStoreEngine::restoreDeletedEvent(const StoreEventRef& ref)
{
    requireAccess(StoreEntity::events);
    const auto located = locate(ref.identifier, StoreEntity::events);
    if (located && ref.occurrenceStart) {
        // The series was ended at this occurrence: its rest comes back into it.
        const QDateTime cut = ical::wholeSeconds(*ref.occurrenceStart);
        const QString key = UndoShelf::cutKey(located->item->uid(), cut);
        if (const std::optional<UndoShelf::Item> kept = shelf().item(key)) {
            if (located->collection.readOnly)
                throw CalendarStoreError::readOnly();
            const auto before = ical::ICalItem::parse(kept->bytes, nullptr);
            if (!before)
                throw CalendarStoreError(Kind::io, QStringLiteral("The kept copy of the event could not be read."));
            auto copy = located->item->clone();
            copy->untruncate(*before, cut, m_local);
            copy->stamp(copy->master(), now(), false);
            const QString path = write(*copy, located->collection, located->path);
            shelf().drop(key);
            return eventFor(Located { path, located->collection, load(path) }, cut);
        }
    }
    const Located restored = restoreKept(ref.identifier, StoreEntity::events);
    return eventFor(restored, ref.occurrenceStart ? std::optional(ical::wholeSeconds(*ref.occurrenceStart)) : std::nullopt);
}

StoreEvent CalendarStoreEngine::rejoinSeries(const StoreEventRef& first, const StoreEventRef& second)
{
    requireAccess(StoreEntity::events);
    const QString key = UndoShelf::splitKey(uidForIdentifier(second.identifier));
    const std::optional<UndoShelf::Item> kept = shelf().item(key);
    if (!kept || !kept->cut || uidForIdentifier(first.identifier) != kept->uid)
        throw CalendarStoreError::notFound();
    const auto located = locate(first.identifier, StoreEntity::events);
    if (!located)
        throw CalendarStoreError::notFound();
    const auto other = locate(second.identifier, StoreEntity::events);
    if (located->collection.readOnly || (other && other->collection.readOnly))
        throw CalendarStoreError::readOnly();
    const auto before = ical::ICalItem::parse(kept->bytes, nullptr);
    if (!before)
        throw CalendarStoreError(Kind::io, QStringLiteral("The kept copy of the event could not be read."));
    auto copy = located->item->clone();
    copy->untruncate(*before, *kept->cut, m_local);
    copy->stamp(copy->master(), now(), false);
    // The first series takes its rest back before the second goes: a stop
    // between the two shows the days twice rather than not at all.
    const QString path = write(*copy, located->collection, located->path);
    if (other)
        removeCopies(other->path, *other->item);
    shelf().drop(key);
    return eventFor(Located { path, located->collection, load(path) }, *kept->cut);
}

StoreEvent CalendarStoreEngine::revertOccurrence(const StoreEventRef& ref)
{
    requireAccess(StoreEntity::events);
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located || !ref.occurrenceStart)
        throw CalendarStoreError::notFound();
    const QDateTime occurrence = ical::wholeSeconds(*ref.occurrenceStart);
    auto copy = located->item->clone();
    // An instance of a series kept elsewhere has no occurrence of a rule to go back to.
    if (!copy->isInstanceSet() && copy->dropOverride(occurrence, m_local)) {
        if (located->collection.readOnly)
            throw CalendarStoreError::readOnly();
        copy->stamp(copy->master(), now(), false);
        const QString path = write(*copy, located->collection, located->path);
        located = Located { path, located->collection, load(path) };
    }
    if (auto found = findOccurrence(*located, occurrence))
        return *found;
    throw CalendarStoreError::notFound();
}

StoreReminder CalendarStoreEngine::restoreDeletedReminder(const QString& identifier)
{
    return reminderFor(restoreKept(identifier, StoreEntity::reminders));
}

CalendarCollection CalendarStoreEngine::restoreDeletedCollection(const QString& id)
{
    const QString key = UndoShelf::folderKey(id);
    const std::optional<UndoShelf::Folder> kept = shelf().folder(key);
    if (!kept)
        throw CalendarStoreError::notFound();
    requireAccess(kept->reminders ? StoreEntity::reminders : StoreEntity::events);
    if (collection(id, std::nullopt))
        throw CalendarStoreError(Kind::taken, QStringLiteral("A calendar has this one's identity by now."));
    const QList<CalendarSource> all = sources();
    const auto source = std::find_if(all.cbegin(), all.cend(), [&](const CalendarSource& s) { return s.id == kept->sourceId; });
    if (source == all.cend())
        throw CalendarStoreError::notFound();
    const std::optional<QString> target = Paths::child(source->path, kept->folderName);
    if (!target)
        throw CalendarStoreError(Kind::invalid, QStringLiteral("That calendar is outside its folder."));
    if (QFileInfo::exists(*target))
        throw CalendarStoreError(Kind::taken, QStringLiteral("A calendar has this one's folder by now."));
    // Filled under a hidden name and renamed into place, as a new one is.
    const QString staging = QDir(source->path).filePath(kStagingPrefix + newUuidName());
    if (!QDir().mkdir(staging, kPrivateFolder))
        throw CalendarStoreError(Kind::io, QStringLiteral("The calendar folder could not be created."));
    try {
        for (auto it = kept->files.cbegin(); it != kept->files.cend(); ++it) {
            const std::optional<QString> path = Paths::child(staging, it.key());
            if (!path)
                continue;
            if (const QString error = saveFile(*path, it.value()); !error.isEmpty())
                throw CalendarStoreError(Kind::io, QStringLiteral("The calendar could not be restored: %1").arg(error));
        }
        if (!QDir(source->path).rename(QFileInfo(staging).fileName(), kept->folderName))
            throw CalendarStoreError(Kind::io, QStringLiteral("The calendar folder could not be put back."));
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    m_collections.reset();
    shelf().drop(key);
    if (auto restored = collection(id, std::nullopt))
        return *restored;
    throw CalendarStoreError(Kind::io, QStringLiteral("The restored calendar could not be read back."));
}

} // namespace vantle
