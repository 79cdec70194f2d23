/*
 * Answers queries for reminders and carries out every change to them, from creation to a move
 * between lists. Queries walk the collections and turn located items into StoreReminder values
 * through reminderFor, which fills in identifier, list and parent. An edit of an existing reminder
 * changes a clone, stamps it and hands it to write, so the located item stays as it was read.
 * updateReminder also reads the file afresh and runs inside savedOverWhatWasRead, which makes the
 * edit again when another program saved in between. A deletion puts the file on the undo shelf
 * before any copy is removed.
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

// The range is half open and a missing bound does not limit it. From 09:00 to 10:00, an instant at
// 09:00 is in and one at 10:00 is out, so two adjoining ranges never both hold the same instant.
bool isLocalInstantInRange(const QDateTime& instant, const std::optional<QDateTime>& from, const std::optional<QDateTime>& to)
{
    if (from && instant < *from)
        return false;
    if (to && instant >= *to)
        return false;
    return true;
}

} // namespace

// ---- reminders ----

StoreReminder CalendarStoreEngine::reminderFor(const Located& located)
{
    // The item knows only what its file says; the list comes from the collection it was found in.
    StoreReminder r = located.item->reminder(m_local);
    r.identifier = identifierForUid(located.item->uid());
    r.listId = located.collection.id;
    // The file names the parent by UID. It is escaped like the reminder's own, so that
    // subtaskIdentifiers can compare the two as they are.
    if (r.parentId)
        r.parentId = identifierForUid(*r.parentId);
    return r;
}

QList<StoreReminder> CalendarStoreEngine::reminders(const StoreReminderQuery& query)
{
    QList<StoreReminder> result;
    // Without access the answer is an empty list, not an error.
    if (!granted(StoreEntity::reminders))
        return result;
    for (const CalendarCollection& c : collections(StoreEntity::reminders)) {
        // No listIds means every list, while a set that is there but empty matches none.
        if (query.listIds && !query.listIds->contains(c.id))
            continue;
        for (const Located& located : itemsIn(c)) {
            if (!located.item->isTodo())
                continue;
            StoreReminder r = reminderFor(located);
            // One bound is enough to make the query bounded.
            const bool bounded = query.from || query.to;
            switch (query.kind) {
            case StoreReminderQuery::Kind::incomplete: {
                if (r.isCompleted)
                    continue;
                if (bounded) {
                    // A reminder without a due date lies in no range, so only an unbounded query
                    // returns it.
                    if (!r.due)
                        continue;
                    // A due date without an instant is read in the local zone, from midnight when
                    // it has no time. Due on 5 March at UTC+2, it counts as 4 March 22:00 UTC,
                    // which is just where a range from local midnight of 5 March begins.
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
                // Completed reminders are placed by when they were done, not by when they were
                // due. One that lacks a completion date drops out of a bounded query.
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
    // Runs after the draft is applied, so a new reminder starts open whatever applyReminder did.
    item->setCompleted(false, now());
    item->stamp(item->master(), now(), false);
    item->markCreated(now());
    // The empty path says that there is no earlier file: nothing is replaced and nothing is moved.
    const QString path = write(*item, target, QString());
    // The answer is made from the saved file, read back, rather than from the item in memory.
    return reminderFor(Located { path, target, load(path) });
}

StoreReminder CalendarStoreEngine::updateReminder(
    const QString& identifier, const StoreReminderDraft& draft, const StoreReminderRebase& rebase)
{
    requireAccess(StoreEntity::reminders);
    // Each round runs the whole of updateReminderOnce again, so it locates and reads the item anew
    // and never reuses what an earlier round read.
    return savedOverWhatWasRead([&] { return updateReminderOnce(identifier, draft, rebase); });
}

StoreReminder CalendarStoreEngine::updateReminderOnce(
    const QString& identifier, const StoreReminderDraft& given, const StoreReminderRebase& rebase)
{
    // The list in the given draft only steers the search here, should more than one file hold the
    // UID.
    auto located = locate(identifier, StoreEntity::reminders, given.listId);
    if (!located)
        throw CalendarStoreError::notFound();
    // From here on the edit works on the file's present content. The bytes noted by this read are
    // what the save compares against.
    located = readForSave(*located);
    // The rebase has to see the item just read, not the cached one, or it would build the draft on
    // values another program has since replaced.
    const StoreReminderDraft draft = rebase ? rebase(reminderFor(*located)) : given;
    // Uses the list of the final draft, which a rebase may have set differently from the given
    // one.
    const CalendarCollection target = targetCollection(located->collection, draft.listId, StoreEntity::reminders);
    auto copy = located->item->clone();
    // The result says whether the schedule changed, and stamp is told so.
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
    // Only an open reminder can step. Completing an open daily one moves it to the next day and
    // skips setCompleted; completing one with no next occurrence gets false back and is marked
    // done. One already completed takes neither step, so reopening it only changes its status.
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
    // Must come before the removal, since it reads the file from disk. restoreKept builds the same
    // key from UID and kind.
    keepAside(UndoShelf::deletedKey(located.item->uid(), true), located, std::nullopt);
    // All copies in the folder go: were only the shown file removed, an older one with the same
    // UID would show up in its place.
    removeCopies(located.path, *located.item);
}

QHash<QString, StoreReminderExtras> CalendarStoreEngine::extras(const QStringList& identifiers)
{
    QHash<QString, StoreReminderExtras> result;
    if (identifiers.isEmpty() || !granted(StoreEntity::reminders))
        return result;
    const QSet<QString> wanted(identifiers.cbegin(), identifiers.cend());
    // One pass over the reminders serves all identifiers, instead of a search for each.
    for (const StoreReminder& r : reminders(StoreReminderQuery {})) {
        // A reminder with no flag, tags or parent gets no entry, so a missing key means either
        // that or a reminder that was not found.
        if (!wanted.contains(r.identifier) || (!r.isFlagged && r.tags.isEmpty() && !r.parentId))
            continue;
        result.insert(r.identifier, StoreReminderExtras { r.isFlagged, r.tags, r.parentId });
    }
    return result;
}

QStringList CalendarStoreEngine::subtaskIdentifiers(const QString& identifier)
{
    QStringList result;
    // Finds direct children only; their own subtasks are not followed.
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
    // Checked last, so an unknown identifier is reported as not found rather than as read-only.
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
    // Passing the item's own collection and path makes this a save in place, never a move.
    write(*copy, located.collection, located.path);
}

void CalendarStoreEngine::setTags(const QString& identifier, const QStringList& tags)
{
    editReminder(writableReminder(identifier), [&](ical::ICalItem& item) { item.setTags(tags); });
}

void CalendarStoreEngine::setParent(const QString& identifier, const std::optional<QString>& parentIdentifier)
{
    // The reminder itself is checked before its parent is looked up, and both before anything is
    // written.
    const Located located = writableReminder(identifier);
    std::optional<QString> parentUid;
    if (parentIdentifier) {
        auto parent = locate(*parentIdentifier, StoreEntity::reminders);
        if (!parent)
            throw CalendarStoreError::notFound();
        // The file stores the plain UID, not the escaped identifier the caller passed; reminderFor
        // turns it back.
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
    // Both ends must be writable, since a move also takes the file out of the list it leaves.
    if (target->readOnly || located->collection.readOnly)
        throw CalendarStoreError::readOnly();
    // The whole set is gathered before the first write, because the search for subtasks reads the
    // very lists that the writes change.
    QList<Located> moving { *located };
    for (const QString& child : subtaskIdentifiers(identifier)) {
        if (auto sub = locate(child, StoreEntity::reminders))
            moving << *sub;
    }
    for (const Located& item : moving) {
        // A subtask may already be in the target list, and moving a reminder to the list it is in
        // writes nothing for it.
        if (item.collection.id == target->id)
            continue;
        // The item goes over without a stamp, as its content does not change. Each write is a move
        // of its own: if one throws, those before it stay moved.
        write(*item.item, *target, item.path);
    }
}

} // namespace vantle
