#pragma once

#include "Platform/Calendars/CalendarCollection.h"
#include "Platform/Calendars/CalendarSource.h"
#include "Platform/Calendars/StoreEvent.h"
#include "Platform/Calendars/StoreEventDraft.h"
#include "Platform/Calendars/StoreReminder.h"
#include "Platform/Calendars/StoreReminderDraft.h"
#include "Platform/Calendars/StoreReminderExtras.h"
#include "Platform/Calendars/StoreReminderQuery.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Watching/DirectoryWatcher.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimeZone>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class CalendarStoreEngine;
class Clock;
class SerialQueue;
class UserDefaults;

// The event store on Linux: calendars and reminder lists are vdir folders
// (one folder per collection, one .ics file per item) under the default root
// $XDG_DATA_HOME/calendars and the roots listed in the user defaults under
// "calendars.roots" (paths, or objects {"path", "title", "synced"}; a synced
// root reports the CalDAV source kind). Files are shared with other tools and
// sync, so every write keeps what it does not own.
//
// All file and libical work runs on the store's serial queue; the awaiting
// coroutine resumes on its own thread. Without consent for an entity the store
// answers as if it were empty and refuses writes (notAuthorized). Failures are
// CalendarStoreError.
//
// Parsed files, each item's occurrences in the last window asked for, the
// folder listings and the collections are kept between calls: a file is read
// again when its identity (inode, size, modification and change times)
// changes, a folder is listed again when its own stamp changes or the
// watcher sees activity, and items are found by identifier through an index
// that the file itself confirms. With the inotify watcher (automatic mode),
// an event query checks only the files named in the folders' change notices
// since the last one; in polling mode, or wherever a folder cannot be
// watched or notices were lost, it checks every file's stamp.
//
// `changed` is emitted on the store's thread once per burst of file activity
// in the roots (about 250 ms after it settles), including our own writes.
class CalendarStore : public QObject
{
    Q_OBJECT

public:
    struct Options {
        QTimeZone localZone = QTimeZone::systemTimeZone(); // floating times and all-day events
        std::shared_ptr<Clock> clock; // stamps; the system clock when null
        DirectoryWatcher::Mode watchMode = DirectoryWatcher::Mode::automatic;
        std::chrono::milliseconds debounce { 250 };
        // Where what is known of each file is kept from run to run, so a
        // start reads only the files that changed; empty for nowhere.
        QString summariesFile;
        // Called on the store's queue right before a save that checks its
        // file looks at it and renames over it, with the file's path: a test
        // saves the file there as another program would at that moment.
        std::function<void(const QString& path)> beforeReplacing;
    };

    CalendarStore(UserDefaults& defaults, AccessConsent& consent, Options options, QObject* parent = nullptr);
    explicit CalendarStore(QObject* parent = nullptr); // over the standard defaults and shared consent
    ~CalendarStore() override;

    static CalendarStore& shared();

    // Readable from any thread.
    [[nodiscard]] ConsentStatus accessStatus(StoreEntity entity) const;
    // Records the grant and prepares the default root; returns true.
    QCoro::Task<bool> requestAccess(StoreEntity entity);
    void revokeAccess(StoreEntity entity);

    QCoro::Task<QList<CalendarSource>> sources();
    QCoro::Task<QList<CalendarCollection>> collections(StoreEntity entity);
    QCoro::Task<std::optional<CalendarCollection>> collection(QString id, StoreEntity entity);
    QCoro::Task<std::optional<QString>> defaultCollectionId(StoreEntity entity, DefaultCollectionUse use = DefaultCollectionUse::fileInto);
    QCoro::Task<CalendarCollection> createCollection(
        QString title, StoreEntity entity, std::optional<QString> colorHex, std::optional<QString> sourceId);
    QCoro::Task<CalendarCollection> renameCollection(QString id, QString title);
    QCoro::Task<CalendarCollection> recolorCollection(QString id, std::optional<QString> colorHex);
    // Moves the folder to the freedesktop trash.
    QCoro::Task<void> deleteCollection(QString id);

    // A digest of everything the entity's items are read from, taken
    // without reading any file: equal digests, equal answers to every
    // query (see CalendarStoreEngine::contentStamp). None when it cannot be
    // told now.
    QCoro::Task<std::optional<QByteArray>> contentStamp(StoreEntity entity);
    // The same rule for files the store does not keep but whose content a
    // reader beside it adds: the identity of each of the named files of
    // `folder` ("none" for one that is not there), without reading any.
    // None while one changed too recently for its stamps to be trusted. Any
    // thread; blocking.
    [[nodiscard]] static std::optional<QByteArray> fileStamps(const QString& folder, const QStringList& names);

    // Occurrences overlapping [from, to), repeating events expanded, by start.
    QCoro::Task<QList<StoreEvent>> events(QDateTime from, QDateTime to, std::optional<QSet<QString>> calendarIds);
    QCoro::Task<std::optional<StoreEvent>> event(StoreEventRef ref);
    using QObject::event; // not hidden by the lookup above
    QCoro::Task<StoreEvent> createEvent(StoreEventDraft draft);
    // With `rebase`, the draft is made again from the occurrence as its file
    // holds it at the moment of writing (see StoreEventRebase).
    QCoro::Task<StoreEvent> updateEvent(StoreEventRef ref, StoreEventDraft draft, StoreSpan span, StoreEventRebase rebase = {});
    QCoro::Task<void> deleteEvent(StoreEventRef ref, StoreSpan span);
    // Brings back an occurrence deleteEvent(thisEvent) removed from its series.
    QCoro::Task<StoreEvent> restoreOccurrence(StoreEventRef ref);
    // Takes back a change made to the one occurrence alone: its override goes.
    QCoro::Task<StoreEvent> revertOccurrence(StoreEventRef ref);
    // Takes back a split of a series into `first` and `second`.
    QCoro::Task<StoreEvent> rejoinSeries(StoreEventRef first, StoreEventRef second);
    // Deleted items and collections come back under their own identity, as
    // their files were (kept aside in the store's own state while the undo
    // is possible). notFound when nothing was kept; CalendarStoreError
    // `taken` when the identity is in use by now.
    QCoro::Task<StoreEvent> restoreDeletedEvent(StoreEventRef ref);
    QCoro::Task<StoreReminder> restoreDeletedReminder(QString identifier);
    QCoro::Task<CalendarCollection> restoreDeletedCollection(QString id);

    QCoro::Task<QList<StoreReminder>> reminders(StoreReminderQuery query);
    QCoro::Task<std::optional<StoreReminder>> reminder(QString identifier);
    QCoro::Task<StoreReminder> createReminder(StoreReminderDraft draft);
    QCoro::Task<StoreReminder> updateReminder(QString identifier, StoreReminderDraft draft, StoreReminderRebase rebase = {});
    QCoro::Task<StoreReminder> setCompleted(QString identifier, bool completed);
    QCoro::Task<void> deleteReminder(QString identifier);

    // Extras: only reminders with a flag, tags or a parent have an entry.
    QCoro::Task<QHash<QString, StoreReminderExtras>> extras(QStringList identifiers);
    QCoro::Task<QStringList> subtaskIdentifiers(QString identifier);
    QCoro::Task<void> setTags(QString identifier, QStringList tags);
    QCoro::Task<void> setParent(QString identifier, std::optional<QString> parentIdentifier);
    QCoro::Task<void> setFlagged(QString identifier, bool flagged);
    // Moves the reminder's file and its direct subtasks' files to the list.
    QCoro::Task<void> moveReminder(QString identifier, QString listId);

signals:
    void changed();
    // The recorded access decision for calendars or reminders changed,
    // whoever changed it (a request here, the tour, the permissions page).
    // Emitted on the store's thread.
    void accessChanged(vantle::StoreEntity entity);

private:
    void updateWatchedRoots();
    // Makes the default calendar and list on the queue when the root holds none.
    void prepareDefaults();
    template<class F> auto onQueue(F job);

    UserDefaults& m_defaults;
    AccessConsent& m_consent;
    std::unique_ptr<SerialQueue> m_queue;
    std::unique_ptr<CalendarStoreEngine> m_engine;
    DirectoryWatcher m_watcher;
};

} // namespace vantle
