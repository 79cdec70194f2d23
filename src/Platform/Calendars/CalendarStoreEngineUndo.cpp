/*
 * Keeps what a change is about to take out and puts it back on request. keepAside and
 * keepFolderAside copy bytes from disk to the undo shelf under a key made from the item or
 * collection, and the restore calls build the same key to find them. Whole items come back through
 * restoreKept, whereas a series that was cut is mended by merging the kept copy into the series as
 * it stands now. revertOccurrence needs no shelf, as it only drops an override. A kept entry is
 * dropped only after its files are written, so a failed write can be tried again.
 */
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

namespace vantle {

namespace {

using Kind = CalendarStoreError::Kind;

} // namespace

// ---- taking changes back ----

UndoShelf& CalendarStoreEngine::shelf()
{
    // Opened on first use and swept only then; later calls return the same shelf.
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
    // When the file cannot be read, the parsed item stands in: its serialized form, or its source
    // text if that fails too.
    if (!bytes)
        bytes = located.item->serialize().value_or(located.item->source());
    const QString name = QFileInfo(located.path).fileName();
    // The collection is kept by id, so a restore looks it up again and finds it wherever it is by
    // then. The cut is set only for a series that was ended or split.
    shelf().keep(key, UndoShelf::Item { located.item->uid(), located.item->isTodo(), located.collection.id, name, *bytes, now(), cut });
}

void CalendarStoreEngine::keepFolderAside(const CalendarCollection& collection)
{
    UndoShelf::Folder kept;
    kept.collectionId = collection.id;
    // Source and folder name are kept apart instead of a full path, so the restore can join them
    // to the source's path of that time.
    kept.sourceId = collection.source.id;
    kept.folderName = QFileInfo(collection.path).fileName();
    // Tells restoreDeletedCollection which access to ask for.
    kept.reminders = !collection.holdsEvents;
    kept.at = now();
    const QDir folder(collection.path);
    // Takes hidden files too, but neither subfolders nor symbolic links.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // Unfinished saves and move markers are traces of a step under way, not content of the
        // calendar.
        if (name.startsWith(kSavePrefix) || name.startsWith(kMovePrefix))
            continue;
        QString error;
        const QString path = folder.filePath(name);
        // A file that cannot be read is logged and left out; the others are still kept.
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
    // Writing the file now would put one UID in two files, of which only the later version would
    // be shown.
    if (locate(identifier, entity))
        throw CalendarStoreError(Kind::taken, QStringLiteral("Another item has this one's identity by now."));
    const std::optional<CalendarCollection> target = collection(kept->collectionId, entity);
    if (!target)
        throw CalendarStoreError::notFound();
    if (target->readOnly)
        throw CalendarStoreError::readOnly();
    // The parsed item only proves that the copy is readable and is the item asked for. What gets
    // written below are the kept bytes themselves.
    const auto parsed = ical::ICalItem::parse(kept->bytes, nullptr);
    if (!parsed || parsed->uid() != kept->uid || parsed->isTodo() != todo)
        throw CalendarStoreError(Kind::io, QStringLiteral("The kept copy of the item could not be read."));
    // Its own file name, unless another file has taken it meanwhile.
    std::optional<QString> path
        = kept->fileName.endsWith(QStringLiteral(".ics")) ? Paths::child(target->path, kept->fileName) : std::nullopt;
    // A kept "a.ics" returns as "a.ics" while that name is free. If it is taken, lacks the suffix
    // or gives no path in the folder, a new UUID name is used, which is fine because items are
    // found by UID.
    if (!path || QFileInfo::exists(*path))
        path = Paths::child(target->path, newUuidName() + QStringLiteral(".ics"));
    // saveFile returns an empty text on success, so any text is the reason it failed.
    if (const QString error = saveFile(*path, kept->bytes); !error.isEmpty())
        throw CalendarStoreError(Kind::io, QStringLiteral("The item could not be saved: %1").arg(error));
    // Drops what the cache may hold for this path, so that load reads the file just written.
    forget(*path);
    auto loaded = load(*path);
    if (!loaded)
        throw CalendarStoreError(Kind::io, QStringLiteral("The restored item could not be read back."));
    // Last on purpose: any failure above leaves the kept copy on the shelf.
    shelf().drop(key);
    return Located { *path, *target, loaded };
}

StoreEvent CalendarStoreEngine::restoreDeletedEvent(const StoreEventRef& ref)
{
    requireAccess(StoreEntity::events);
    const auto located = locate(ref.identifier, StoreEntity::events);
    // An item that is still there can only have lost its later part; one that is gone comes back
    // whole further down.
    if (located && ref.occurrenceStart) {
        // The series was ended at this occurrence: its rest comes back into it.
        const QDateTime cut = ical::wholeSeconds(*ref.occurrenceStart);
        const QString key = UndoShelf::cutKey(located->item->uid(), cut);
        // With nothing kept for this cut, control falls through to restoreKept, which refuses
        // while the item exists.
        if (const std::optional<UndoShelf::Item> kept = shelf().item(key)) {
            if (located->collection.readOnly)
                throw CalendarStoreError::readOnly();
            const auto before = ical::ICalItem::parse(kept->bytes, nullptr);
            if (!before)
                throw CalendarStoreError(Kind::io, QStringLiteral("The kept copy of the event could not be read."));
            // The clone is of the series as it is now, so changes made since the cut are the base,
            // and the kept copy only supplies what untruncate takes from it.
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
    // The entry is filed under the second series' UID but holds the first series as it was before
    // the split.
    const QString key = UndoShelf::splitKey(uidForIdentifier(second.identifier));
    const std::optional<UndoShelf::Item> kept = shelf().item(key);
    // The entry must carry a cut and belong to the first series named, or the two are not halves
    // of one split.
    if (!kept || !kept->cut || uidForIdentifier(first.identifier) != kept->uid)
        throw CalendarStoreError::notFound();
    const auto located = locate(first.identifier, StoreEntity::events);
    if (!located)
        throw CalendarStoreError::notFound();
    // The second series may be gone by now; the first still gets its rest back, and the removal
    // below is skipped.
    const auto other = locate(second.identifier, StoreEntity::events);
    // Both are checked before the first write, so a refusal leaves neither series changed.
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
        // Reached only when an override was dropped, and only from the clone. In a read-only
        // calendar an occurrence without an override is therefore still returned, and a refusal
        // changes nothing.
        if (located->collection.readOnly)
            throw CalendarStoreError::readOnly();
        copy->stamp(copy->master(), now(), false);
        const QString path = write(*copy, located->collection, located->path);
        // Points at the saved file, so the search below finds the occurrence as the rule makes it
        // and not the old override.
        located = Located { path, located->collection, load(path) };
    }
    // Also answers when there was nothing to drop; notFound is left for a start at which the
    // series has no occurrence.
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
    // Access can be asked for only now, since the kept folder tells whether it held reminders or
    // events.
    requireAccess(kept->reminders ? StoreEntity::reminders : StoreEntity::events);
    // Passing no entity looks among calendars and lists alike.
    if (collection(id, std::nullopt))
        throw CalendarStoreError(Kind::taken, QStringLiteral("A calendar has this one's identity by now."));
    const QList<CalendarSource> all = sources();
    const auto source = std::find_if(all.cbegin(), all.cend(), [&](const CalendarSource& s) { return s.id == kept->sourceId; });
    // The root the calendar lay in may have been removed since, which leaves nowhere to put it.
    if (source == all.cend())
        throw CalendarStoreError::notFound();
    const std::optional<QString> target = Paths::child(source->path, kept->folderName);
    if (!target)
        throw CalendarStoreError(Kind::invalid, QStringLiteral("That calendar is outside its folder."));
    // A separate check from the one by id: a folder of this name may belong to another collection
    // or to none.
    if (QFileInfo::exists(*target))
        throw CalendarStoreError(Kind::taken, QStringLiteral("A calendar has this one's folder by now."));
    // Filled under a hidden name and renamed into place, as a new one is.
    const QString staging = QDir(source->path).filePath(kStagingPrefix + newUuidName());
    // Made inside the same source folder as the target, so putting it in place is one rename and
    // no half-filled calendar shows under the final name.
    if (!QDir().mkdir(staging, kPrivateFolder))
        throw CalendarStoreError(Kind::io, QStringLiteral("The calendar folder could not be created."));
    try {
        for (auto it = kept->files.cbegin(); it != kept->files.cend(); ++it) {
            const std::optional<QString> path = Paths::child(staging, it.key());
            // A name that gives no path inside the staging folder is skipped, and the rest is
            // still restored.
            if (!path)
                continue;
            if (const QString error = saveFile(*path, it.value()); !error.isEmpty())
                throw CalendarStoreError(Kind::io, QStringLiteral("The calendar could not be restored: %1").arg(error));
        }
        if (!QDir(source->path).rename(QFileInfo(staging).fileName(), kept->folderName))
            throw CalendarStoreError(Kind::io, QStringLiteral("The calendar folder could not be put back."));
    } catch (...) {
        // Any failure up to and including the rename removes the staging folder and passes the
        // error on. The shelf still has its copy then.
        QDir(staging).removeRecursively();
        throw;
    }
    // The recorded scan does not know the folder yet; without this reset the look-up below could
    // answer from it and miss the calendar.
    m_collections.reset();
    // The folder is in place by now, so the kept copy goes even if the look-up below finds
    // nothing.
    shelf().drop(key);
    if (auto restored = collection(id, std::nullopt))
        return *restored;
    throw CalendarStoreError(Kind::io, QStringLiteral("The restored calendar could not be read back."));
}

} // namespace vantle
