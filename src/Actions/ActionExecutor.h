#pragma once

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "Actions/FieldChange.h"
#include "Actions/NoteSnapshot.h"
#include "Actions/ReminderListSnapshot.h"
#include "Actions/SnapshotCodec.h"
#include "Actions/UndoConflict.h"
#include "CoreModels/CalendarEvent.h"
#include "CoreModels/NoteDocument.h"
#include "Persistence/ActivityEntry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class ActivityLogStore;
class CalendarProviding;
class CalendarWriting;
class LinkStore;
class MeetingNoteGate;
class NotesProviding;
class NotesWriting;
class RemindersProviding;
class RemindersWriting;
class SettingsStore;

// The one way the application changes calendars, reminders, lists and notes.
// Every action reads what it changes first, writes through a provider, and
// appends one activity entry with JSON snapshots of the item before and after
// (a meeting note may append two under one group); undo replays an entry
// backwards after checking that the item was not changed since.
//
// The executor lives on the thread that owns it and is driven from there:
// its coroutines run one step at a time on that thread, so two operations
// interleave only at their awaits, never in parallel. Nothing is locked
// across an await; the fields never change after construction.
class ActionExecutor
{
public:
    using Now = std::function<QDateTime()>;

    ActionExecutor(std::shared_ptr<CalendarProviding> calendarReading, std::shared_ptr<CalendarWriting> calendarWriting,
        std::shared_ptr<RemindersProviding> remindersReading, std::shared_ptr<RemindersWriting> remindersWriting,
        std::shared_ptr<NotesProviding> notesReading, std::shared_ptr<NotesWriting> notesWriting, std::shared_ptr<ActivityLogStore> log,
        std::shared_ptr<LinkStore> links, std::shared_ptr<SettingsStore> settings, Now now = systemNow());

    // Over providers that each offer both their reading and writing side.
    template<class Calendar, class Reminders, class Notes>
    ActionExecutor(std::shared_ptr<Calendar> calendar, std::shared_ptr<Reminders> reminders, std::shared_ptr<Notes> notes,
        std::shared_ptr<ActivityLogStore> log, std::shared_ptr<LinkStore> links, std::shared_ptr<SettingsStore> settings,
        Now now = systemNow())
        : ActionExecutor(
            calendar, calendar, reminders, reminders, notes, notes, std::move(log), std::move(links), std::move(settings), std::move(now))
    { }

    ~ActionExecutor();
    ActionExecutor(const ActionExecutor&) = delete;
    ActionExecutor& operator=(const ActionExecutor&) = delete;

    [[nodiscard]] static Now systemNow();

    // Performs one action and returns the outcome of the entry it wrote.
    // Throws ActionError::notFound when the item to change is gone, the
    // providers' errors unchanged, and UnrecordedChangeError when the change
    // was made but could not be logged.
    QCoro::Task<ActionOutcome> perform(Action action, ActivityEntry::Origin origin, std::optional<QString> groupID);

    // Opens the note in the notes app; logs nothing.
    QCoro::Task<void> showInNotes(NotesObjectID noteID);

    // The newest entry that can still be undone, as read before the undo, or
    // none when there is none.
    QCoro::Task<std::optional<ActivityEntry>> undoLast(bool force);
    // Every entry of the group not undone yet, newest first; stops at the
    // first failure and leaves what was undone before it undone. Returns how
    // many entries it undid (none for a group undone already).
    QCoro::Task<int> undo(QString groupID, bool force);
    // Refuses with alreadyUndone an entry whose undo is still under way: two
    // undos of one entry would both pass the checks before either marks it.
    QCoro::Task<void> undo(qint64 entryID, bool force);

    // Whether the undo of the entry brought a deleted item back as a new item
    // (its own identity was in use by then, or nothing of it was kept), so
    // older entries of it no longer reach it: the caller says so.
    [[nodiscard]] bool restoredAsNewItem(qint64 entryID) const { return m_restoredAsNew.contains(entryID); }
    // Whether that new item stands for one of which nothing was kept (a note
    // whose row is gone from the library) rather than one whose identity
    // another item took.
    [[nodiscard]] bool restoredForAGoneItem(qint64 entryID) const { return m_restoredAsNew.value(entryID, false); }

    // Summary wording, in the user's locale and time zone.
    [[nodiscard]] static QString format(const QDateTime& date, bool allDay);
    [[nodiscard]] static QString describeEventChange(const CalendarEvent& before, const CalendarEvent& after);

    // What conflict detection compares, in its order.
    [[nodiscard]] static QList<FieldChange> eventFieldChanges(const CalendarEvent& logged, const CalendarEvent& current);
    [[nodiscard]] static QList<FieldChange> reminderFieldChanges(const Reminder& logged, const Reminder& current);
    [[nodiscard]] static QList<FieldChange> noteFieldChanges(
        const NoteSnapshot& logged, const NoteSummary& currentSummary, const std::optional<NoteDocument>& currentDocument);

    // The meeting note's title and body.
    [[nodiscard]] static QString meetingNoteTitle(const CalendarEvent& event);
    [[nodiscard]] static NoteDocument meetingNoteTemplate(const QString& title, const CalendarEvent& event);

    // The plain text of an error as the activity log records a failed undo:
    // the case name for our own enumerations (with the carried text in
    // parentheses and quotes), else the error's own description.
    [[nodiscard]] static QString errorText(const std::exception_ptr& error);

private:
    struct Tail {
        QString actionType;
        ActivityEntry::Origin origin;
        std::optional<QString> groupID;
    };
    struct Record {
        ItemRef item;
        std::optional<QString> beforeJSON;
        std::optional<QString> afterJSON;
        QString summary;
        bool isUndoable = true;
    };

    QCoro::Task<ActionOutcome> performEvent(Action action, Tail tail);
    QCoro::Task<ActionOutcome> performReminder(Action action, Tail tail);
    QCoro::Task<ActionOutcome> performReminderList(Action action, Tail tail);
    QCoro::Task<ActionOutcome> performNote(Action action, Tail tail);
    QCoro::Task<ActionOutcome> performCreateMeetingNote(EventID eventID, ActivityEntry::Origin origin, std::optional<QString> groupID);
    QCoro::Task<ActionOutcome> createMeetingNote(
        EventID eventID, CalendarEvent event, ActivityEntry::Origin origin, std::optional<QString> groupID);

    // The common tail: appends the entry and returns the outcome.
    QCoro::Task<ActionOutcome> record(Tail tail, Record record);
    // The snapshot text of a value written after the provider's change: an
    // encoding failure is reported as an unrecorded change.
    template<class T> [[nodiscard]] QString recordedJson(const T& value, const ItemRef& item, const QString& summary) const;

    QCoro::Task<void> reverse(ActivityEntry entry);
    QCoro::Task<void> reverseDeletedEvent(ActivityEntry entry);
    QCoro::Task<void> reverseUpdatedEvent(ActivityEntry entry);
    QCoro::Task<void> reverseDeletedReminder(ActivityEntry entry);
    QCoro::Task<void> reverseDeletedNote(NoteSnapshot before, qint64 entryID);
    QCoro::Task<std::optional<UndoConflict>> detectConflict(ActivityEntry entry);

    QCoro::Task<std::optional<CalendarSummary>> list(QString listID);
    QCoro::Task<NoteSummary> fetchNoteSummary(NotesObjectID noteID);
    QCoro::Task<NoteSnapshot> takeNoteSnapshot(NotesObjectID noteID);
    // Whether the note lies in an account's Recently Deleted; false when the
    // folders cannot be read.
    QCoro::Task<bool> isInRecentlyDeleted(NoteSummary note);
    // The snapshot of a note just created; when it is not listed (yet), what
    // was written, so the new note can still be undone.
    QCoro::Task<NoteSnapshot> takeNewNoteSnapshot(NotesObjectID noteID, NoteDraft draft);
    QCoro::Task<void> restore(ReminderListSnapshot snapshot);
    // The list back under its own identifier when the provider kept it,
    // else made anew from the snapshot.
    QCoro::Task<void> restoreList(ReminderListSnapshot snapshot, qint64 entryID);

    std::shared_ptr<CalendarProviding> m_calendarReading;
    std::shared_ptr<CalendarWriting> m_calendarWriting;
    std::shared_ptr<RemindersProviding> m_remindersReading;
    std::shared_ptr<RemindersWriting> m_remindersWriting;
    std::shared_ptr<NotesProviding> m_notesReading;
    std::shared_ptr<NotesWriting> m_notesWriting;
    std::shared_ptr<ActivityLogStore> m_log;
    std::shared_ptr<LinkStore> m_links;
    std::shared_ptr<SettingsStore> m_settings;
    Now m_now;
    SnapshotCodec m_codec;

    // Entries whose reversal succeeded but whose undone mark could not be
    // written: a retry only writes the mark, so nothing is re-created twice.
    QSet<qint64> m_reversedUnmarked;
    // Entries whose undo brought a deleted item back as a new item, with
    // whether nothing of the item was kept.
    QHash<qint64, bool> m_restoredAsNew;
    // Entries whose undo has started and not ended.
    QSet<qint64> m_undoing;
    // Meeting-note requests in flight, by event storage key: a second request
    // for the same event waits for the first and then finds its note.
    QHash<QString, std::shared_ptr<MeetingNoteGate>> m_meetingNoteGates;
};

} // namespace vantle
