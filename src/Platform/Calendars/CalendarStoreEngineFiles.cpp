#include "Platform/Calendars/CalendarStoreEngine_p.h"

#include "Platform/Calendars/CalendarStoreEngineFiles_p.h"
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
#include <array>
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

namespace vantle {

namespace {

using Kind = CalendarStoreError::Kind;

} // namespace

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
QString saveFile(const QString& path, const QByteArray& bytes, const QByteArray* replacing, const BeforeReplacing& beforeReplacing)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("the file is a link to another file, and Vantle doesn't change files through links");
    const QString temporary = QDir(info.absolutePath()).filePath(kSavePrefix + newUuidName());
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // Written straight to the system, so every failure comes with its cause:
    // a buffered write would only fail at its flush, cut short, unexplained.
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return writeFailureText(errno);
    int error = writeFully(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // A file system may only report the failure when the file is closed.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    const auto discard = [&](int why) {
        ::unlink(temporaryName.constData());
        return writeFailureText(why);
    };
    if (error != 0)
        return discard(error);
    if (info.exists())
        QFile::setPermissions(temporary, QFile::permissions(path));
    if (replacing) {
        // As late as it can be: what another program saves after this is
        // lost to the rename, what it saved before is seen here.
        if (beforeReplacing)
            beforeReplacing(path);
        QString unread;
        const std::optional<QByteArray> now = readWholeFile(path, replacing->size(), &unread);
        if (!now || *now != *replacing) {
            ::unlink(temporaryName.constData());
            throw FileChangedMeanwhile {};
        }
    }
    if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        return discard(errno);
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
    RegularFileRead read = readOpenFile(fd, ical::kMaxFileBytes, expectedSize);
    if (!read.ok()) {
        *error = QStringLiteral("the file ") + read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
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

namespace {

// The regular files of `folder` (links to them too) whose raw name `keep`
// accepts, read straight from the folder: its entries mostly tell their
// type, so a listing costs no stat per file. Links to files go into
// `symlinks` when it is given. A name the system holds in bytes that are no
// UTF-8 cannot be named again from its text: it goes to `misnamed` (as shown,
// its odd bytes replaced) when that is given, and is left out either way.
template<class Keep>
QStringList regularFilesIn(const QString& folder, Keep keep, QSet<QString>* symlinks = nullptr, QStringList* misnamed = nullptr)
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
        QString name = QFile::decodeName(raw);
        if (std::strcmp(QFile::encodeName(name).constData(), raw) != 0) {
            if (misnamed)
                misnamed->append(std::move(name));
            continue;
        }
        names << std::move(name);
        if (link)
            symlinks->insert(names.last());
    }
    return names;
}

} // namespace

// The names QDir lists for "*.ics" with QDir::Files, sorted by name: not
// hidden, ending in ".ics" in any case, a regular file or a link to one.
QStringList icsFileNames(const QString& folder, QSet<QString>* symlinks, QStringList* misnamed)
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
        symlinks, misnamed);
    std::sort(names.begin(), names.end());
    if (misnamed)
        std::sort(misnamed->begin(), misnamed->end());
    return names;
}

// Our own files in `folder` whose names start with `prefix`: a collection of
// a thousand items is swept without a stat or a pattern match per entry.
QStringList filesStartingWith(const QString& folder, const QByteArray& prefix)
{
    return regularFilesIn(
        folder, [&prefix](const char* raw) { return std::strncmp(raw, prefix.constData(), static_cast<size_t>(prefix.size())) == 0; });
}

__attribute__((weak)) void calendarMoveStepReached(CalendarMoveStep) { }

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

std::optional<QByteArray> CalendarStoreEngine::contentStamp(StoreEntity entity)
{
    if (!granted(entity))
        return std::nullopt;
    applyJournal();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Each part with its length, so no two sequences of parts run together alike.
    const auto add = [&digest](QByteArrayView bytes) {
        const qint64 size = bytes.size();
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        digest.addData(bytes);
    };
    add(m_local.id());
    for (const CalendarCollection& c : collections(entity)) {
        add(c.id.toUtf8());
        add(c.title.toUtf8());
        add(QFile::encodeName(c.path));
        const int folder = ::open(QFile::encodeName(c.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return std::nullopt;
        const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
        QSet<QString> symlinks;
        const QStringList names = icsFileNames(c.path, &symlinks);
        add(QByteArray::number(names.size()));
        const QDir dir(c.path);
        for (const QString& name : names) {
            add(QFile::encodeName(name));
            // Through a link, the file it names: a change there changes its stamps.
            const std::optional<FileIdentity> identity = identityIn(folder, name);
            if (!identity) {
                add("none");
                continue;
            }
            if (isRacy(*identity))
                return std::nullopt;
            const std::array<qint64, 6> parts { qint64(identity->device), qint64(identity->inode), identity->size, identity->modifiedNs,
                identity->changedNs, qint64(identity->links) };
            add(QByteArrayView(reinterpret_cast<const char*>(parts.data()), qsizetype(sizeof parts)));
            const QString path = dir.filePath(name);
            const auto cached = m_cache.find(path);
            if (cached != m_cache.end() && cached->identity != *identity) {
                m_cache.erase(cached);
                ++m_cacheGeneration;
            }
            if (const auto summary = m_summaries.find(path); summary != m_summaries.end() && summary->identity != identityParts(*identity))
                summary->verified = false;
        }
        const auto listed = m_listings.find(c.path);
        if (listed != m_listings.end() && listed->names != names)
            listed->stale = true;
    }
    return digest.result();
}

std::optional<QByteArray> CalendarStoreEngine::fileStamps(const QString& folder, const QStringList& names)
{
    QByteArray stamps;
    const QDir dir(folder);
    for (const QString& name : names) {
        stamps += QFile::encodeName(name) + '\0';
        const std::optional<FileIdentity> identity = identityOf(dir.filePath(name));
        if (!identity) {
            stamps += "none\n";
            continue;
        }
        if (isRacy(*identity))
            return std::nullopt;
        stamps += QByteArray::number(identity->device) + ',' + QByteArray::number(identity->inode) + ','
            + QByteArray::number(identity->size) + ',' + QByteArray::number(identity->modifiedNs) + ','
            + QByteArray::number(identity->changedNs) + ',' + QByteArray::number(identity->links) + '\n';
    }
    return stamps;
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
    fresh.names = icsFileNames(folder, &fresh.symlinks, &fresh.misnamed);
    if (found != m_listings.end()) {
        // Files that went take their parsed items with them.
        const QSet<QString> kept(fresh.names.cbegin(), fresh.names.cend());
        for (const QString& name : std::as_const(found->names)) {
            if (!kept.contains(name))
                forget(dir.filePath(name));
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
            forget(dir.filePath(name));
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
        forget(path);
        return nullptr;
    }
    auto cached = m_cache.find(path);
    if (cached != m_cache.end() && cached->identity == *identity && !cached->racy)
        return &*cached;
    Cached entry;
    entry.identity = *identity;
    entry.racy = isRacy(*identity);
    calendarFileRead(path);
    QString error;
    if (const std::optional<QByteArray> bytes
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
        // Of two files holding a UID, the index names the later version.
        QHash<QString, QString>& index = m_pathByUid[item.isTodo() ? 1 : 0];
        const auto known = index.constFind(item.uid());
        bool keep = false;
        if (known != index.cend() && *known != path) {
            const auto other = m_cache.constFind(*known);
            const bool held
                = other != m_cache.cend() && other->item && other->item->uid() == item.uid() && other->item->isTodo() == item.isTodo();
            keep = held && !item.isLaterVersionOf(*other->item);
            const QString collision = (item.isTodo() ? QStringLiteral("task#") : QStringLiteral("event#")) + item.uid();
            if (held && !m_reported.contains(collision)) {
                m_reported.insert(collision);
                qCWarning(lcPlatform) << "two calendar files hold the UID" << item.uid() << ":" << *known << "and" << path
                                      << "; the later version is shown and edited, a delete removes every copy in its calendar";
            }
        }
        if (!keep)
            index.insert(item.uid(), path);
    }
    ++m_cacheGeneration;
    Cached* kept = &*m_cache.insert(path, entry);
    summarize(path, *kept);
    return kept;
}

void CalendarStoreEngine::forget(const QString& path)
{
    if (m_cache.remove(path))
        ++m_cacheGeneration;
    if (const auto summary = m_summaries.find(path); summary != m_summaries.end())
        summary->verified = false;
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
    const QSet<QString>& hidden = hiddenCopies(collection.path);
    if (!hidden.isEmpty())
        result.removeIf([&hidden](const Located& located) { return hidden.contains(located.path); });
    return result;
}

const QSet<QString>& CalendarStoreEngine::hiddenCopies(const QString& folder)
{
    const QStringList names = listingOf(folder).names;
    Listing& listed = m_listings[folder];
    if (listed.hiddenAt == m_cacheGeneration)
        return listed.hidden;
    // Every file read has its summary; one never read is read now.
    const QDir dir(folder);
    for (const QString& name : names) {
        if (const QString path = dir.filePath(name); !m_summaries.contains(path) && !m_cache.contains(path))
            (void)load(path);
    }
    QHash<QString, QString> shown; // kind and UID -> path
    QSet<QString> hidden;
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const auto summary = m_summaries.constFind(path);
        if (summary == m_summaries.cend() || !summary->readable)
            continue;
        const QString key = (summary->todo ? QLatin1Char('t') : QLatin1Char('e')) + summary->uid;
        const auto held = shown.find(key);
        if (held == shown.end()) {
            shown.insert(key, path);
        } else if (summary->isLaterVersionOf(*m_summaries.constFind(*held))) {
            hidden.insert(*held);
            *held = path;
        } else {
            hidden.insert(path);
        }
    }
    listed.hidden = std::move(hidden);
    listed.hiddenAt = m_cacheGeneration;
    return listed.hidden;
}

CalendarStoreEngine::Located CalendarStoreEngine::readForSave(const Located& located)
{
    QString error;
    std::optional<QByteArray> bytes = readWholeFile(located.path, -1, &error);
    if (!bytes)
        throw FileChangedMeanwhile {}; // gone or replaced since the cache read it: found again, or not
    std::unique_ptr<ical::ICalItem> item = ical::ICalItem::parse(*bytes, &error);
    if (!item)
        throw CalendarStoreError(Kind::io, QStringLiteral("The item's file could not be read again before saving: %1").arg(error));
    if (item->uid() != located.item->uid() || item->isTodo() != located.item->isTodo())
        throw FileChangedMeanwhile {};
    m_readForSave = ReadForSave { located.path, std::move(*bytes) };
    return Located { located.path, located.collection, std::shared_ptr<ical::ICalItem>(item.release()) };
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
            if (auto item = load(path); item && item->uid() == uid && item->isTodo() == todo && !hiddenCopies(folder).contains(path))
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
    // An older version of the item in another file of the folder stays the
    // older one, whatever clock stamped it: else the edit would vanish.
    std::unique_ptr<ical::ICalItem> ahead;
    if (!moving && !currentPath.isEmpty()) {
        for (const QString& copy : QSet<QString>(hiddenCopies(collection.path))) {
            const std::shared_ptr<ical::ICalItem> other = load(copy);
            if (!other || other->uid() != item.uid() || other->isTodo() != item.isTodo() || !other->isLaterVersionOf(item))
                continue;
            if (!ahead)
                ahead = item.clone();
            ahead->stayAheadOf(*other);
        }
    }
    const std::optional<QByteArray> bytes = (ahead ? *ahead : item).serialize();
    if (!bytes)
        throw CalendarStoreError(
            Kind::invalid, QStringLiteral("This item holds data Vantle can't keep. Change it in the app that created it."));
    // The file the edit read, if it is the one replaced or moved away.
    const QByteArray* replacing = m_readForSave && m_readForSave->path == currentPath ? &m_readForSave->bytes : nullptr;
    if (moving) {
        QString unread;
        if (replacing && readWholeFile(currentPath, replacing->size(), &unread) != *replacing)
            throw FileChangedMeanwhile {};
        return move(item, *bytes, path, currentPath);
    }
    if (path != currentPath)
        replacing = nullptr;
    if (const QString error = saveFile(path, *bytes, replacing, m_beforeReplacing); !error.isEmpty())
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be saved: %1").arg(error));
    forget(path);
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
    forget(target);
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
    forget(path);
    if (QFile::exists(path) && !QFile::remove(path))
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be removed."));
}

} // namespace vantle
