#include "Platform/Calendars/CalendarStoreEngine_p.h"

#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Calendars/ICalItem_p.h"
#include "Platform/Clock.h"
#include "Platform/ColorHex.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Platform/VdirRoots.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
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
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    const QString writeError = file.errorString();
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

bool isLocalInstantInRange(const QDateTime& instant, const std::optional<QDateTime>& from, const std::optional<QDateTime>& to)
{
    if (from && instant < *from)
        return false;
    if (to && instant >= *to)
        return false;
    return true;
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

CalendarStoreEngine::CalendarStoreEngine(UserDefaults& defaults, AccessConsent& consent, QTimeZone local, std::shared_ptr<Clock> clock)
    : m_defaults(defaults)
    , m_consent(consent)
    , m_local(std::move(local))
    , m_clock(clock ? std::move(clock) : Clock::system())
{ }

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
    for (const QString& name : root.entryList({ kStagingPrefix + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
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
    for (const QString& collection : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir dir(root.filePath(collection));
        for (const QString& name : dir.entryList({ kSavePrefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden)) {
            if (uuidName().match(name.mid(kSavePrefix.size())).hasMatch()) {
                qCInfo(lcPlatform) << "removing a save left unfinished" << dir.filePath(name);
                dir.remove(name);
            }
        }
    }
}

QList<CalendarCollection> CalendarStoreEngine::scanCollections()
{
    QList<CalendarCollection> result;
    for (const CalendarSource& source : sources()) {
        const QDir root(source.path);
        if (!root.exists())
            continue;
        if (!m_swept.contains(source.path)) {
            m_swept.insert(source.path);
            sweepLeftovers(source.path);
        }
        QList<CalendarCollection> inRoot;
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString folder = root.filePath(name);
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
            QFile metadata(dir.filePath(kMetadataFile));
            if (metadata.open(QIODevice::ReadOnly)) {
                const auto json = nlohmann::json::parse(metadata.read(64 * 1024).toStdString(), nullptr, false);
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

std::optional<QString> CalendarStoreEngine::defaultCollectionId(StoreEntity entity)
{
    for (const CalendarCollection& c : collections(entity)) {
        if (!c.readOnly)
            return c.id;
    }
    return std::nullopt;
}

void CalendarStoreEngine::prepareDefaultRoot()
{
    const QString root = Paths::calendarsRoot();
    QString error;
    if (!Paths::ensureDirectory(root, 0700, &error)) {
        qCWarning(lcPlatform) << "cannot create the calendars folder" << root << error;
        return;
    }
    sweepLeftovers(root);
    m_swept.insert(QDir::cleanPath(root));
    // An older version killed right after making a folder left it empty.
    QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (uuidName().match(name).hasMatch()
            && QDir(dir.filePath(name)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            dir.rmdir(name);
    }
    if (!dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        return;
    // Both are made whichever entity was asked for, so the root never looks half set up.
    makeCollection(sources().first(), QStringLiteral("Calendar"), StoreEntity::events, std::nullopt);
    makeCollection(sources().first(), QStringLiteral("Reminders"), StoreEntity::reminders, std::nullopt);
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
    const QString name = newUuidName();
    QDir root(source.path);
    const QString staging = root.filePath(kStagingPrefix + name);
    if (!QDir().mkdir(staging, kPrivateFolder))
        throw CalendarStoreError(Kind::io, QStringLiteral("The calendar folder could not be created."));
    try {
        writeSmallFile(QDir(staging).filePath(kDisplayNameFile), title.toUtf8());
        if (colorHex) {
            if (auto color = normalizedColorHex(*colorHex))
                writeSmallFile(QDir(staging).filePath(kColorFile), color->toUtf8());
        }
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
    QFile folder(target.path);
    if (!folder.moveToTrash())
        throw CalendarStoreError(Kind::io, QStringLiteral("The calendar could not be moved to the trash."));
}

std::shared_ptr<ical::ICalItem> CalendarStoreEngine::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return nullptr;
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    auto cached = m_cache.find(path);
    if (cached != m_cache.end() && cached->size == info.size() && cached->modified == modified)
        return cached->item;
    Cached entry { info.size(), modified, nullptr };
    QString error;
    if (info.size() > ical::kMaxFileBytes) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(ical::kMaxFileBytes);
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            auto item = ical::ICalItem::parse(file.readAll(), &error);
            entry.item = std::shared_ptr<ical::ICalItem>(item.release());
        } else {
            error = file.errorString();
        }
    }
    if (!entry.item) {
        // Logged once per version of the file, so a broken file from sync does not flood the log.
        const QString stamp = path + QLatin1Char('@') + QString::number(modified);
        if (!m_reported.contains(stamp)) {
            m_reported.insert(stamp);
            qCWarning(lcPlatform) << "skipping unreadable calendar file" << path << error;
        }
    }
    m_cache.insert(path, entry);
    return entry.item;
}

QList<CalendarStoreEngine::Located> CalendarStoreEngine::itemsIn(const CalendarCollection& collection)
{
    QList<Located> result;
    const QDir dir(collection.path);
    for (const QString& name : dir.entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (auto item = load(path))
            result << Located { path, collection, item };
    }
    return result;
}

std::optional<CalendarStoreEngine::Located> CalendarStoreEngine::locate(const QString& identifier, StoreEntity entity)
{
    if (!granted(entity) || identifier.isEmpty())
        return std::nullopt;
    const QString uid = uidForIdentifier(identifier);
    for (const CalendarCollection& c : collections(entity)) {
        for (const Located& located : itemsIn(c)) {
            if (located.item->uid() == uid && located.item->isTodo() == (entity == StoreEntity::reminders))
                return located;
        }
    }
    return std::nullopt;
}

QString CalendarStoreEngine::write(const ical::ICalItem& item, const CalendarCollection& collection, const QString& currentPath)
{
    QString path = currentPath;
    if (path.isEmpty() || QFileInfo(path).absolutePath() != QFileInfo(collection.path).absoluteFilePath()) {
        // A new file is named after the UID only when the UID is a plain
        // name (our own UIDs are); any other UID gets a fresh UUID name.
        const QString name = item.uid() + QStringLiteral(".ics");
        auto candidate = Paths::child(collection.path, name);
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._@-]{1,200}$"));
        if (!candidate || !plain.match(item.uid()).hasMatch() || QFile::exists(*candidate))
            candidate = Paths::child(collection.path, newUuidName() + QStringLiteral(".ics"));
        path = *candidate;
    }
    if (item.dropsContent())
        throw CalendarStoreError(
            Kind::invalid, QStringLiteral("This item holds data Vantle can't keep. Change it in the app that created it."));
    if (QFileInfo(path).isSymLink())
        throw CalendarStoreError(Kind::invalid,
            QStringLiteral("This item's file is a link to a file elsewhere, and Vantle doesn't change files through links."));
    if (const QString error = saveFile(path, item.serialize()); !error.isEmpty())
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be saved: %1").arg(error));
    m_cache.remove(path);
    if (!currentPath.isEmpty() && currentPath != path)
        removeFile(currentPath);
    return path;
}

void CalendarStoreEngine::removeFile(const QString& path)
{
    m_cache.remove(path);
    if (QFile::exists(path) && !QFile::remove(path))
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be removed."));
}

// ---- events ----

QList<StoreEvent> CalendarStoreEngine::events(const QDateTime& from, const QDateTime& to, const std::optional<QSet<QString>>& calendarIds)
{
    QList<StoreEvent> result;
    if (!granted(StoreEntity::events) || !from.isValid() || !to.isValid() || to < from)
        return result;
    for (const CalendarCollection& c : collections(StoreEntity::events)) {
        if (calendarIds && !calendarIds->contains(c.id))
            continue;
        for (const Located& located : itemsIn(c)) {
            if (located.item->isTodo())
                continue;
            bool limitHit = false;
            QList<StoreEvent> found = located.item->occurrences(from, to, m_local, &limitHit);
            if (limitHit) {
                const QString stamp = located.path + QStringLiteral("#limit");
                if (!m_reported.contains(stamp)) {
                    m_reported.insert(stamp);
                    qCWarning(lcPlatform) << "recurrence expansion cut short in" << located.path;
                }
            }
            for (StoreEvent& e : found) {
                e.identifier = identifierForUid(located.item->uid());
                e.calendarId = c.id;
                result << std::move(e);
            }
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const StoreEvent& a, const StoreEvent& b) { return a.start < b.start; });
    return result;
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
    const auto found = located.item->occurrences(at.addSecs(-kFindWindowSeconds), at.addSecs(kFindWindowSeconds), m_local);
    for (const StoreEvent& candidate : found) {
        if ((candidate.occurrenceDate && *candidate.occurrenceDate == at) || candidate.start == at) {
            StoreEvent e = candidate;
            e.identifier = identifierForUid(located.item->uid());
            e.calendarId = located.collection.id;
            return e;
        }
    }
    return std::nullopt;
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
    auto located = locate(ref.identifier, StoreEntity::events);
    if (!located)
        throw CalendarStoreError::notFound();
    const auto occurrence = findOccurrence(*located, ref.occurrenceStart);
    if (!occurrence)
        throw CalendarStoreError::notFound();
    const CalendarCollection target = targetCollection(located->collection, draft.calendarId, StoreEntity::events);

    auto copy = located->item->clone();
    const QDateTime stampNow = now();
    const bool onOccurrence = copy->isRecurring() && occurrence->occurrenceDate.has_value();
    const QDateTime seriesStart = copy->masterEvent(m_local).start;
    if (!onOccurrence || (span == StoreSpan::futureEvents && *occurrence->occurrenceDate == seriesStart)) {
        const bool rescheduled = copy->applyEvent(copy->master(), draft, m_local);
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
    for (icalcomponent* c : QList<icalcomponent*> { series->master() } + series->overrides())
        icalcomponent_set_uid(c, newUid.toUtf8().constData());
    auto reparsed = ical::ICalItem::parse(series->serialize(), nullptr);
    if (!reparsed)
        throw CalendarStoreError(Kind::io, QStringLiteral("The event could not be split."));
    series = std::move(reparsed);
    // Occurrences before the split belong to the old series only.
    for (icalcomponent* o : series->overrides()) {
        const QDateTime id
            = series->context(m_local).instant(ical::propertyTime(icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY)));
        if (id < occurrenceDate) {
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
    if (!copy->isRecurring() || !occurrence->occurrenceDate || !ref.occurrenceStart) {
        removeFile(located->path);
        return;
    }
    const QDateTime occurrenceDate = *occurrence->occurrenceDate;
    if (span == StoreSpan::futureEvents) {
        if (occurrenceDate <= copy->masterEvent(m_local).start) {
            removeFile(located->path);
            return;
        }
        copy->truncateBefore(occurrenceDate, m_local);
    } else {
        copy->excludeOccurrence(occurrenceDate, m_local);
    }
    copy->stamp(copy->master(), now());
    write(*copy, located->collection, located->path);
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
    auto located = locate(identifier, StoreEntity::reminders);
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
    // A repeating reminder is only marked completed; it does not advance.
    editReminder(located, [&](ical::ICalItem& item) { item.setCompleted(completed, now()); });
    return reminderFor(Located { located.path, located.collection, load(located.path) });
}

void CalendarStoreEngine::deleteReminder(const QString& identifier)
{
    removeFile(writableReminder(identifier).path);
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

} // namespace vantle
