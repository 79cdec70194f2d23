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

} // namespace

QString CalendarStoreEngine::identifierForUid(const QString& uid)
{
    return escapeId(uid);
}

QString CalendarStoreEngine::uidForIdentifier(const QString& identifier)
{
    return unescapeId(identifier);
}

CalendarStoreEngine::CalendarStoreEngine(UserDefaults& defaults, AccessConsent& consent, QTimeZone local, std::shared_ptr<Clock> clock,
    bool journal, QString summariesFile, std::function<void(const QString& path)> beforeReplacing)
    : m_defaults(defaults)
    , m_consent(consent)
    , m_local(std::move(local))
    , m_clock(clock ? std::move(clock) : Clock::system())
    , m_beforeReplacing(std::move(beforeReplacing))
    , m_summariesFile(std::move(summariesFile))
{
    if (!m_summariesFile.isEmpty())
        m_summaries = readFileSummaries(m_summariesFile);
    // The index starts from what the files held last time; every use checks it.
    for (auto it = m_summaries.cbegin(); it != m_summaries.cend(); ++it) {
        if (!it->readable)
            continue;
        QHash<QString, QString>& index = m_pathByUid[it->todo ? 1 : 0];
        const auto known = index.constFind(it->uid);
        if (known == index.cend() || it->isLaterVersionOf(m_summaries.value(*known)))
            index.insert(it->uid, it.key());
    }
    if (journal) {
        m_journal = std::make_unique<ChangeJournal>();
        if (!m_journal->isRunning())
            m_journal.reset();
    }
}

CalendarStoreEngine::~CalendarStoreEngine()
{
    m_summariesWrittenAt = 0;
    keepSummaries();
}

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

// A listing of the collections comes with every reload of a page, so it
// walks a folder's files only when the folder's listing or the cache changed
// since its last walk. As before, a file is read here only when the cache
// holds nothing of it: a file another program changed is read again by the
// next query (or change notice), which changes the cache and so the next walk.
void CalendarStoreEngine::noteUnreadable(QList<CalendarCollection>& collections)
{
    for (CalendarCollection& c : collections) {
        // Brings the folder's listing up to date; its walk is kept beside it.
        static_cast<void>(listingOf(c.path));
        Listing& listed = m_listings[c.path];
        for (const QString& name : std::as_const(listed.misnamed))
            c.unreadable << name + QStringLiteral(": the file's name is not valid UTF-8; rename the file to have it read");
        if (listed.unreadable && listed.unreadableAt == m_cacheGeneration) {
            c.unreadable << *listed.unreadable;
            continue;
        }
        const QDir dir(c.path);
        const int folder = ::open(QFile::encodeName(c.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const auto closeFolder = qScopeGuard([folder] {
            if (folder >= 0)
                ::close(folder);
        });
        // A name that is no file now (a link to nowhere) is looked at again
        // next time, as it may become one without its folder changing.
        bool everyFileKnown = true;
        QStringList unreadable;
        for (const QString& name : std::as_const(listed.names)) {
            const QString path = dir.filePath(name);
            const auto cached = m_cache.constFind(path);
            if (cached == m_cache.cend()) {
                if (const FileSummary* summary = currentSummary(folder, path, name, false)) {
                    if (!summary->problem.isEmpty())
                        unreadable << name + QStringLiteral(": ") + summary->problem;
                    continue;
                }
            }
            const Cached* entry = cached != m_cache.cend() ? &*cached
                : folder >= 0                              ? readFirstTime(folder, path, name)
                                                           : entryFor(path, identityOf(path));
            if (!entry)
                everyFileKnown = false;
            else if (!entry->problem.isEmpty())
                unreadable << name + QStringLiteral(": ") + entry->problem;
        }
        c.unreadable << unreadable;
        if (everyFileKnown) {
            listed.unreadable = std::move(unreadable);
            listed.unreadableAt = m_cacheGeneration;
        } else {
            listed.unreadable.reset();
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
// kept one is gone or can no longer be written. It is kept when an item is
// filed into it: a page that only names it changes no preference.
std::optional<QString> CalendarStoreEngine::defaultCollectionId(StoreEntity entity, DefaultCollectionUse use)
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
    if (first && use == DefaultCollectionUse::fileInto)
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

} // namespace vantle
