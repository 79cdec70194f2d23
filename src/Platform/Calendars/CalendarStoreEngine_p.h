#pragma once

#include "Platform/Calendars/CalendarCollection.h"
#include "Platform/Calendars/CalendarSource.h"
#include "Platform/Calendars/CalendarStoreEngineFiles_p.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Calendars/FileSummaries_p.h"
#include "Platform/Calendars/ICalItem_p.h"
#include "Platform/Calendars/StoreEvent.h"
#include "Platform/Calendars/StoreEventDraft.h"
#include "Platform/Calendars/StoreReminder.h"
#include "Platform/Calendars/StoreReminderDraft.h"
#include "Platform/Calendars/StoreReminderExtras.h"
#include "Platform/Calendars/StoreReminderQuery.h"
#include "Platform/Calendars/UndoShelf_p.h"
#include "Platform/DefaultsKey.h"
#include "Platform/Watching/ChangeJournal.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AccessConsent;

// The steps of a move between collections, in order; see
// CalendarStoreEngine::write().
enum class CalendarMoveStep { intentRecorded, targetWritten, sourceRemoved };

// Called after each step of a move. The library's own definition does
// nothing; the store's tests link one of theirs that stops a move at a chosen
// step, leaving the files as a kill there would, to test the recovery.
void calendarMoveStepReached(CalendarMoveStep step);

// Called right before the store reads an .ics file. The library's own
// definition does nothing; the store's tests link one of theirs that counts
// the reads, to tell which files a start reads.
void calendarFileRead(const QString& path);

// The vdir roots the user added beside the local one.
inline const DefaultsKey<nlohmann::json> kCalendarRootsKey { QStringLiteral("calendars.roots"), nlohmann::json::array() };
// The collections the store chose as its defaults for new events and new
// reminders when the user had chosen none.
inline const DefaultsKey<QString> kDefaultCalendarKey { QStringLiteral("calendars.defaultEventCalendarID"), {} };
inline const DefaultsKey<QString> kDefaultListKey { QStringLiteral("calendars.defaultReminderListID"), {} };
// The colours new collections are given, in order: "#RRGGBB" upper case.
inline const std::array<QString, 7> kCollectionPalette { QStringLiteral("#1BADF8"), QStringLiteral("#63DA38"), QStringLiteral("#FF9500"),
    QStringLiteral("#CC73E1"), QStringLiteral("#FF2968"), QStringLiteral("#FFCC00"), QStringLiteral("#A2845E") };
class Clock;
class UserDefaults;

// The synchronous core of the calendar store. It is not thread-safe: the
// store runs every call on its serial queue, which is also the only thread
// that ever touches libical.
class CalendarStoreEngine
{
public:
    // With `journal`, folders are watched for changes: a query then checks
    // only the files named in the notices since the last one, not every file.
    // With `summariesFile`, what is known of each file without reading it
    // is kept there from run to run (see FileSummary). `beforeReplacing`
    // runs right before a checked save looks at its file a last time and
    // renames over it (a test's other program saves there).
    CalendarStoreEngine(UserDefaults& defaults, AccessConsent& consent, QTimeZone local, std::shared_ptr<Clock> clock, bool journal = false,
        QString summariesFile = {}, std::function<void(const QString& path)> beforeReplacing = {});
    ~CalendarStoreEngine();

    // Creates the default root with a "Calendar" and a "Reminders" collection
    // when it holds none; true when it made them.
    bool prepareDefaultRoot();

    [[nodiscard]] QList<CalendarSource> sources() const;
    [[nodiscard]] QList<CalendarCollection> collections(StoreEntity entity);
    // Fills each collection's unreadable files: read once if not read before,
    // then known from the files' cache. What a folder's walk found is kept
    // with its listing until the listing or the cache changes.
    void noteUnreadable(QList<CalendarCollection>& collections);
    [[nodiscard]] std::optional<CalendarCollection> collection(const QString& id, std::optional<StoreEntity> entity);
    [[nodiscard]] std::optional<QString> defaultCollectionId(StoreEntity entity, DefaultCollectionUse use = DefaultCollectionUse::fileInto);
    CalendarCollection createCollection(
        const QString& title, StoreEntity entity, const std::optional<QString>& colorHex, const std::optional<QString>& sourceId);
    CalendarCollection renameCollection(const QString& id, const QString& title);
    CalendarCollection recolorCollection(const QString& id, const std::optional<QString>& colorHex);
    void deleteCollection(const QString& id);

    [[nodiscard]] QList<StoreEvent> events(const QDateTime& from, const QDateTime& to, const std::optional<QSet<QString>>& calendarIds);
    [[nodiscard]] std::optional<StoreEvent> event(const StoreEventRef& ref);
    StoreEvent createEvent(const StoreEventDraft& draft);
    // With `rebase`, the draft written is made from the occurrence as the
    // file holds it at the moment of writing (see StoreEventRebase); `draft`
    // then only names the calendar to look in first.
    StoreEvent updateEvent(const StoreEventRef& ref, const StoreEventDraft& draft, StoreSpan span, const StoreEventRebase& rebase = {});
    void deleteEvent(const StoreEventRef& ref, StoreSpan span);
    // Takes back a deleteEvent(thisEvent): the occurrence's EXDATE goes and
    // the series yields it again; returns it. notFound when the series or
    // its exclusion is gone.
    StoreEvent restoreOccurrence(const StoreEventRef& ref);
    // Takes back a change made to one occurrence alone: its override goes,
    // and the rule yields it as it makes it. notFound when the item is gone.
    StoreEvent revertOccurrence(const StoreEventRef& ref);
    // Takes back a split (an edit of this and future events from a later
    // occurrence): the first series repeats as it did, with the overrides
    // and exclusions it had from the cut on, and the second series' files
    // go. notFound when nothing of the split was kept.
    StoreEvent rejoinSeries(const StoreEventRef& first, const StoreEventRef& second);
    // Takes back a deleteEvent: the file as it was comes back under its own
    // UID and name (a series ended at `ref` gets its rest back). notFound
    // when nothing was kept; `taken` when another item has the UID by now.
    StoreEvent restoreDeletedEvent(const StoreEventRef& ref);

    [[nodiscard]] QList<StoreReminder> reminders(const StoreReminderQuery& query);
    [[nodiscard]] std::optional<StoreReminder> reminder(const QString& identifier);
    StoreReminder createReminder(const StoreReminderDraft& draft);
    StoreReminder updateReminder(const QString& identifier, const StoreReminderDraft& draft, const StoreReminderRebase& rebase = {});
    StoreReminder setCompleted(const QString& identifier, bool completed);
    void deleteReminder(const QString& identifier);
    // As restoreDeletedEvent, for a reminder.
    StoreReminder restoreDeletedReminder(const QString& identifier);
    // Takes back a deleteCollection: the folder comes back under its own
    // name with every file it held. notFound when nothing was kept; `taken`
    // when a collection has that identifier by now.
    CalendarCollection restoreDeletedCollection(const QString& id);

    [[nodiscard]] QHash<QString, StoreReminderExtras> extras(const QStringList& identifiers);
    [[nodiscard]] QStringList subtaskIdentifiers(const QString& identifier);
    void setTags(const QString& identifier, const QStringList& tags);
    void setParent(const QString& identifier, const std::optional<QString>& parentIdentifier);
    void setFlagged(const QString& identifier, bool flagged);
    void moveReminder(const QString& identifier, const QString& listId);

    // A digest of everything the entity's items are read from, taken with
    // one stat per file and no read: the local zone, each collection's id,
    // title and folder, and each .ics file's name and identity (inode, size,
    // modification and change times in nanoseconds, links). Another program
    // can set a file's modification time back but not its change time, so
    // any write gives a new digest. None without access, when a folder
    // cannot be opened, or when a file changed too recently for its stamps
    // to be trusted. Cached reads of another version than the digest saw
    // are dropped, so what is read next is at least as new as the digest.
    [[nodiscard]] std::optional<QByteArray> contentStamp(StoreEntity entity);
    // See CalendarStore::fileStamps.
    [[nodiscard]] static std::optional<QByteArray> fileStamps(const QString& folder, const QStringList& names);

    // The roots saw activity (another tool, sync, or our own writes):
    // folder listings and collection records are read again on next use, and
    // files read too soon after a change to trust their stamps are read again.
    void noteOutsideChanges();

    // Identifiers are UIDs with "%" and "|" escaped, so they never hold "|".
    [[nodiscard]] static QString identifierForUid(const QString& uid);
    [[nodiscard]] static QString uidForIdentifier(const QString& identifier);

private:
    // What tells one version of a file or folder from the next.
    struct FileIdentity {
        bool file = false; // a regular file, else a folder
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 links = 1; // hard links: a change through another name is not noticed here

        friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
    };
    // The occurrences of one item in the last window asked for, with the
    // identifier and calendar filled in.
    struct Window {
        QDateTime from;
        QDateTime to;
        QString calendarId;
        QList<StoreEvent> occurrences;
    };
    struct Cached {
        FileIdentity identity;
        // Read within moments of its last change: a change in the same clock
        // tick would leave the stamp as it is, so it is read again.
        bool racy = false;
        std::shared_ptr<ical::ICalItem> item; // null: the file could not be read
        QString problem; // why it, or part of it, could not be read; empty when read whole
        std::shared_ptr<const ical::ICalItem::Series> series; // made on first expansion
        // A single event's start and end, read by the first query that
        // reaches the file: later queries skip it by these alone.
        std::optional<ical::ICalItem::Bounds> single;
        bool shapeKnown = false; // `single` was looked for
        std::optional<Window> window;
        quint64 usedAt = 0; // the last query that reached it (m_queries)
    };
    struct Listing {
        FileIdentity folder;
        bool racy = false;
        bool stale = false;
        QStringList names;
        QSet<QString> symlinks; // entries that name a file elsewhere
        // Files whose names are not UTF-8, left out of `names` (no path made
        // from their text reaches them), as shown to the user.
        QStringList misnamed;
        // The files of these names that could not be read, as the cache said
        // at `unreadableAt` (a m_cacheGeneration): while the cache is as it
        // was, a listing of the collections takes them from here.
        std::optional<QStringList> unreadable;
        quint64 unreadableAt = 0;
        // The files whose UID another file of the folder holds in a later
        // version (the one shown), as the cache said at `hiddenAt`.
        QSet<QString> hidden;
        quint64 hiddenAt = ~quint64(0);
    };
    struct CollectionScan {
        QList<CalendarSource> sources;
        QHash<QString, FileIdentity> folders; // roots and collection folders as scanned
        bool racy = false;
        bool stale = false;
        QList<CalendarCollection> collections;
    };
    struct Located {
        QString path;
        CalendarCollection collection;
        std::shared_ptr<ical::ICalItem> item;
    };

    // The file's bytes an edit read just before changing them.
    struct ReadForSave {
        QString path;
        QByteArray bytes;
    };

    StoreEvent updateEventOnce(const StoreEventRef& ref, const StoreEventDraft& given, StoreSpan span, const StoreEventRebase& rebase);
    StoreReminder updateReminderOnce(const QString& identifier, const StoreReminderDraft& given, const StoreReminderRebase& rebase);
    // An edit's own read of the item's file, whole, just before it changes
    // it: the item as the file holds it now (the cache may be a moment
    // behind), and the bytes the save checks are still there right before it
    // replaces the file.
    [[nodiscard]] Located readForSave(const Located& located);
    // Runs `edit` until its save replaces the very file it read: when another
    // program saved the file in between, the edit is made again over what
    // that program wrote, a few times at most.
    template<class Edit> auto savedOverWhatWasRead(Edit edit);
    [[nodiscard]] bool granted(StoreEntity entity) const;
    void requireAccess(StoreEntity entity) const;
    [[nodiscard]] QList<CalendarCollection> scanCollections();
    [[nodiscard]] QList<CalendarCollection> readCollections(const QList<CalendarSource>& sources, QHash<QString, FileIdentity>& folders);
    [[nodiscard]] static std::optional<FileIdentity> identityOf(const QString& path);
    [[nodiscard]] static std::optional<FileIdentity> identityIn(int folder, const QString& name);
    // The cache entry for the file as it is now, read again when its identity
    // changed; null when it is not a file. Valid until the cache changes.
    // With `openFile`, the file is read from that descriptor (open on it).
    Cached* entryFor(const QString& path, const std::optional<FileIdentity>& identity, int openFile = -1);
    // The entry of a file of the open `folder` that is not in the cache.
    Cached* readFirstTime(int folder, const QString& path, const QString& name);
    // Drops the file's cache entry: it is read again on next use.
    void forget(const QString& path);
    [[nodiscard]] static bool isRacy(const FileIdentity& identity);
    [[nodiscard]] static std::array<qint64, 6> identityParts(const FileIdentity& identity);
    // Records what a start needs of the file just read into `entry`.
    void summarize(const QString& path, const Cached& entry);
    // The summary of a file the cache lacks, when it still tells the file
    // as it is (checked by one stat, or not at all in a trusted folder).
    [[nodiscard]] const FileSummary* currentSummary(int folder, const QString& path, const QString& name, bool trusted);
    // Writes the summaries out when they changed, at most every few seconds.
    void keepSummaries();
    // Lets go of parsed items no recent query reached, once there are many:
    // their summaries tell the next query whether it needs them.
    void releaseUnusedItems();
    [[nodiscard]] QStringList listing(const QString& folder);
    [[nodiscard]] const Listing& listingOf(const QString& folder);
    // Takes in the journal's notices: named files are read again, folders
    // that lost their watch or every folder after an overflow are walked.
    void applyJournal();
    // Whether the folder's cached files can be used without a stat each: it
    // is watched and was walked whole since. Starts the watch if need be.
    [[nodiscard]] bool folderTrusted(const QString& folder);
    [[nodiscard]] std::shared_ptr<const ical::ICalItem::Series> seriesFor(const QString& path, const ical::ICalItem& item);
    // Once per root and run: finishes or removes collections a kill left
    // half-made, removes saves it cut short (only our own temporary names)
    // and settles the moves it cut short.
    void sweepLeftovers(const QString& rootPath);
    // A move a stop left behind its marker: finished when the target file
    // holds the item, else undone (the source still holds it); the marker goes last.
    void settleMove(const QString& folder, const QString& markerName);
    [[nodiscard]] QString nextPaletteColor();
    QString makeCollection(const CalendarSource& source, const QString& title, StoreEntity entity, const std::optional<QString>& colorHex);
    [[nodiscard]] std::shared_ptr<ical::ICalItem> load(const QString& path);
    // The items of the collection as shown: of two files holding one UID,
    // only the later version (see hiddenCopies()).
    [[nodiscard]] QList<Located> itemsIn(const CalendarCollection& collection);
    // The paths of the folder's files that another file of it holds the same
    // item over in a later version (higher SEQUENCE, then DTSTAMP, then
    // LAST-MODIFIED; of equal ones the first by name): never shown, read or
    // written as the item. Reads the files the cache lacks.
    [[nodiscard]] const QSet<QString>& hiddenCopies(const QString& folder);
    // With `preferred`, a copy in that collection is the one found, should
    // the UID be in more than one file.
    [[nodiscard]] std::optional<Located> locate(
        const QString& identifier, StoreEntity entity, const std::optional<QString>& preferred = std::nullopt);
    // The files of `folder` that hold the UID as an item of that kind.
    [[nodiscard]] QStringList copiesIn(const QString& folder, const QString& uid, bool todo);
    // Removes every copy of the item in the folder `path` lies in.
    void removeCopies(const QString& path, const ical::ICalItem& item);
    [[nodiscard]] CalendarCollection writableCollection(const QString& id, StoreEntity entity);
    // A collection a caller named: unknown ones are refused, and so are read-only ones.
    [[nodiscard]] CalendarCollection requestedCollection(const QString& id, StoreEntity entity);
    // Where an edited item goes: the requested collection, or the one it is in.
    [[nodiscard]] CalendarCollection targetCollection(
        const CalendarCollection& current, const std::optional<QString>& requested, StoreEntity entity);
    [[nodiscard]] CalendarCollection collectionForNewItem(const std::optional<QString>& id, StoreEntity entity);
    // Saves the item into `collection`: over `currentPath` when it lies
    // there, else as a move out of the folder of `currentPath` (when given).
    QString write(const ical::ICalItem& item, const CalendarCollection& collection, const QString& currentPath);
    // The move, crash-safe: a marker in the source folder records the intent
    // before the first write and goes last, so a stop between the steps is
    // settled when the store next opens.
    QString move(const ical::ICalItem& item, const QByteArray& bytes, const QString& target, const QString& currentPath);
    void removeFile(const QString& path);
    // Whether a series edited from `occurrence` on is edited whole: it is its
    // start, or the first instance an EXDATE leaves.
    [[nodiscard]] bool startsSeries(const Located& located, const QDateTime& occurrence);
    [[nodiscard]] StoreEvent eventFor(const Located& located, const std::optional<QDateTime>& occurrence);
    [[nodiscard]] std::optional<StoreEvent> findOccurrence(const Located& located, const std::optional<QDateTime>& occurrence);
    [[nodiscard]] StoreReminder reminderFor(const Located& located);
    [[nodiscard]] Located writableReminder(const QString& identifier);
    void editReminder(const Located& located, const std::function<void(ical::ICalItem&)>& edit);
    [[nodiscard]] QDateTime now() const;
    // The shelf of what changes took out, swept once per run on first use.
    [[nodiscard]] UndoShelf& shelf();
    // Keeps the located item's file as it is now on the shelf.
    void keepAside(const QString& key, const Located& located, const std::optional<QDateTime>& cut);
    // Keeps a collection's folder as it is now, every file in it, on the shelf.
    void keepFolderAside(const CalendarCollection& collection);
    // Writes a kept item's file back; refuses when its UID is in use.
    [[nodiscard]] Located restoreKept(const QString& identifier, StoreEntity entity);

    UserDefaults& m_defaults;
    AccessConsent& m_consent;
    QTimeZone m_local;
    std::shared_ptr<Clock> m_clock;
    std::function<void(const QString& path)> m_beforeReplacing;
    QHash<QString, Cached> m_cache;
    // Raised whenever an entry of m_cache comes, goes or changes its problem.
    quint64 m_cacheGeneration = 0;
    QHash<QString, Listing> m_listings; // by folder
    std::optional<CollectionScan> m_collections;
    // UID -> path of the file that holds it, events [0] and reminders [1];
    // kept by the loads (the later version of two), and checked against the
    // file and the folder's hidden copies on every use.
    QHash<QString, QString> m_pathByUid[2];
    FileSummaries m_summaries;
    QString m_summariesFile; // empty: not kept from run to run
    bool m_summariesChanged = false;
    qint64 m_summariesWrittenAt = 0; // steady-clock ms
    quint64 m_queries = 0; // queries of events so far
    QSet<QString> m_reported; // files whose problem was logged, with their stamp
    QSet<QString> m_swept; // roots already cleared of our leftovers
    std::unique_ptr<ChangeJournal> m_journal;
    QSet<QString> m_walked; // watched folders walked whole since their watch began
    std::unique_ptr<UndoShelf> m_shelf;
    std::optional<ReadForSave> m_readForSave; // while an edit runs: what it read
};

template<class Edit> auto CalendarStoreEngine::savedOverWhatWasRead(Edit edit)
{
    constexpr int kRounds = 5;
    const auto done = qScopeGuard([this] { m_readForSave.reset(); });
    for (int round = 1;; ++round) {
        try {
            return edit();
        } catch (const FileChangedMeanwhile&) {
            m_readForSave.reset();
            if (round == kRounds)
                throw CalendarStoreError(CalendarStoreError::Kind::io,
                    QStringLiteral("Another app kept changing this item while Vantle saved it. Nothing was saved: try again."));
        }
    }
}

} // namespace vantle
