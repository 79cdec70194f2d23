/*
 * Carries out one action against a provider and writes the change to the activity log. perform
 * picks a step by the payload's type; the step reads the item when its former state is needed,
 * calls the provider, fills a Record with the item, summary and snapshots, and hands it to record,
 * which appends the entry. A refusal or provider failure before the change reaches the caller as
 * it is, while a failed snapshot, link or append after it becomes UnrecordedChangeError, so a
 * caller can tell a change that was not made from one that was made but not logged.
 */
#include "Actions/ActionExecutor.h"
// Coroutine bodies build texts with fromUtf8 and braced lists outside (docs/STYLE.md, "GCC 12 and coroutines").

#include "Actions/ActionError.h"
#include "Actions/ActionItemRefs_p.h"
#include "Actions/EditMerge.h"
#include "Actions/MeetingNoteGate_p.h"
#include "Actions/UnrecordedChangeError.h"
#include "CoreModels/Overloaded.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/TextRules.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppSettingKey.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Providers/CalendarProviding.h"
#include "Providers/CalendarWriting.h"
#include "Providers/NotesProviding.h"
#include "Providers/NotesWriting.h"
#include "Providers/RemindersProviding.h"
#include "Providers/RemindersWriting.h"

#include <algorithm>
#include <concepts>

namespace vantle {

namespace {

// Joins by + and not with arg, so a title that contains "%1" stays as typed. The prefix brings its
// own trailing space: "Created list " and Home give "Created list 'Home'". Quotes inside the title
// are not escaped; the text is for reading, not parsing.
QString quoted(const QString& prefix, const QString& title)
{
    return prefix + QLatin1Char('\'') + title + QLatin1Char('\'');
}

// Which of the perform steps handles a case, named by the cases' types so
// that reordering the payload cannot misroute one and a new case that no
// route names fails to compile.
enum class Route { event, reminder, reminderList, note, meetingNote };

// Asks for an exact type match, with no conversions, so a lambda constrained by it takes just the
// cases it lists.
template<class T, class... Cases>
concept OneOf = (std::same_as<T, Cases> || ...);

// Looks only at the type: a RenameReminderList matches the third lambda and gives
// Route::reminderList. A case added to an existing route also needs a branch in that route's
// perform step, because the last else there calls std::get for one fixed case and would throw
// std::bad_variant_access for another.
Route routeOf(const Action::Payload& payload)
{
    using A = Action;
    return std::visit(
        Overloaded {
            [](const OneOf<A::CreateEvent, A::UpdateEvent, A::DeleteEvent> auto&) { return Route::event; },
            [](const OneOf<A::CreateReminder, A::CreateLinkedReminder, A::UpdateReminder, A::SetReminderCompleted,
                A::DeleteReminder> auto&) { return Route::reminder; },
            [](const OneOf<A::CreateReminderList, A::RenameReminderList, A::DeleteReminderList> auto&) { return Route::reminderList; },
            [](const OneOf<A::CreateNote, A::UpdateNoteBody, A::AppendToNote, A::MoveNote, A::DeleteNote, A::SetNotePinned> auto&) {
                return Route::note;
            },
            [](const A::CreateMeetingNote&) { return Route::meetingNote; },
        },
        payload);
}

// An edit that knows what it started from is laid over the item as it is
// stored now; one that does not is written whole, as it always was.
template<class Draft> Draft laidOver(const std::optional<Draft>& base, const Draft& mine, const Draft& stored, const QString& itemWord)
{
    // Without a base nothing tells which fields the caller changed, so the stored item is not
    // consulted and newer values in it are written over.
    if (!base)
        return mine;
    // A three-way merge. With a base titled A at 9:00, a draft titled B at 9:00 and a stored item
    // titled A at 10:00, the title comes from the draft and the time from the store: B at 10:00.
    EditMerge<Draft> merge = mergeEdit(*base, mine, stored);
    // Nothing is half merged: a single conflict refuses the whole edit. The error takes the item
    // word, "event" or "reminder", and the list of conflicts with it.
    if (!merge.clean())
        throw EditConflictError(itemWord, merge.conflicts);
    return std::move(merge.merged);
}

// Writes an edit laid over the caller's read, and with a base hands the store
// the same merge to make again over the item as it holds it when it writes:
// a save of another program between the two reads is kept too.
template<class Draft, class Write, class WriteOver>
auto writtenOver(
    const std::optional<Draft>& base, const Draft& mine, const Draft& stored, const QString& itemWord, Write write, WriteOver writeOver)
{
    // Runs before either writer is called, so a conflict with the item the caller has just read
    // leaves the store untouched.
    Draft written = laidOver(base, mine, stored, itemWord);
    // Here the written draft is simply the caller's own, and there is nothing to merge again
    // later.
    if (!base)
        return write(std::move(written));
    // The lambda owns copies, because the store may call it after this function has returned. It
    // starts again from mine, not from written: written already holds values taken from the first
    // read, and against the base those would look like the caller's own edits. The explicit Draft
    // argument lets the plain base convert to the optional parameter. A conflict found at this
    // point throws out of the store's own call.
    DraftRebase<Draft> rebase = [base = *base, mine, itemWord](const Draft& now) { return laidOver<Draft>(base, mine, now, itemWord); };
    return writeOver(std::move(written), std::move(rebase));
}

// "  Home  " gives "Home"; a name with nothing left after trimming throws invalidDraft. Both
// callers run this before they read or write anything, so a blank name changes nothing.
QString trimmedListName(const QString& name)
{
    QString trimmed = TextRules::trimmed(name);
    if (trimmed.isEmpty())
        throw ProviderError::invalidDraft(QString::fromUtf8("A list needs a name"));
    return trimmed;
}

} // namespace

// Keeps shared ownership of every service, so they live at least as long as the executor. The
// coroutines reach them through this, which a coroutine frame holds as a bare pointer: the
// executor must therefore outlive each task it has handed out.
ActionExecutor::ActionExecutor(std::shared_ptr<CalendarProviding> calendarReading, std::shared_ptr<CalendarWriting> calendarWriting,
    std::shared_ptr<RemindersProviding> remindersReading, std::shared_ptr<RemindersWriting> remindersWriting,
    std::shared_ptr<NotesProviding> notesReading, std::shared_ptr<NotesWriting> notesWriting, std::shared_ptr<ActivityLogStore> log,
    std::shared_ptr<LinkStore> links, std::shared_ptr<SettingsStore> settings, Now now)
    : m_calendarReading(std::move(calendarReading))
    , m_calendarWriting(std::move(calendarWriting))
    , m_remindersReading(std::move(remindersReading))
    , m_remindersWriting(std::move(remindersWriting))
    , m_notesReading(std::move(notesReading))
    , m_notesWriting(std::move(notesWriting))
    , m_log(std::move(log))
    , m_links(std::move(links))
    , m_settings(std::move(settings))
    , m_now(std::move(now))
{ }

ActionExecutor::~ActionExecutor() = default;

// The returned function asks the clock at each call, so every entry and link gets the time of its
// own step and not the time the executor was made.
ActionExecutor::Now ActionExecutor::systemNow()
{
    return [] { return Clock::system()->now(); };
}

// Takes its arguments by value, as the steps below do: a coroutine keeps value parameters in its
// frame, while a reference could dangle after the first suspension.
QCoro::Task<ActionOutcome> ActionExecutor::perform(Action action, ActivityEntry::Origin origin, std::optional<QString> groupID)
{
    // The type name has to be taken here, while the payload is intact, because the branches below
    // move the action away.
    Tail tail { action.typeName(), origin, std::move(groupID) };
    ActionOutcome outcome;
    switch (routeOf(action.payload)) {
    case Route::event:
        outcome = co_await performEvent(std::move(action), std::move(tail));
        break;
    case Route::reminder:
        outcome = co_await performReminder(std::move(action), std::move(tail));
        break;
    case Route::reminderList:
        outcome = co_await performReminderList(std::move(action), std::move(tail));
        break;
    case Route::note:
        outcome = co_await performNote(std::move(action), std::move(tail));
        break;
    case Route::meetingNote: {
        // Writes its own entries, under its own action types.
        EventID eventID = std::get<Action::CreateMeetingNote>(action.payload).eventID;
        // Passes on just the origin and the group; the type name in tail is not used on this
        // route.
        outcome = co_await performCreateMeetingNote(std::move(eventID), tail.origin, std::move(tail.groupID));
        break;
    }
    }
    co_return outcome;
}

// Meant for use after the provider has made the change. An encoding failure must then not look
// like a failed action, so whatever is thrown becomes an UnrecordedChangeError with the item and
// summary. Callers have to set both before they ask for a snapshot.
template<class T> QString ActionExecutor::recordedJson(const T& value, const ItemRef& item, const QString& summary) const
{
    try {
        return m_codec.write(value);
    } catch (...) {
        throw UnrecordedChangeError(item, summary, errorText(std::current_exception()));
    }
}

// The last step of an ordinary action: turns the Record and the Tail into one entry and appends
// it. By now the change is already made, so this cannot refuse it, only report that it was not
// logged.
QCoro::Task<ActionOutcome> ActionExecutor::record(Tail tail, Record record)
{
    ActivityEntry entry;
    entry.groupID = tail.groupID;
    // Read after the provider has finished, so the entry bears the time of logging and not the
    // time perform was called.
    entry.timestamp = m_now();
    entry.origin = tail.origin;
    entry.actionType = tail.actionType;
    entry.item = record.item;
    entry.beforeJSON = record.beforeJSON;
    entry.afterJSON = record.afterJSON;
    entry.isUndoable = record.isUndoable;
    entry.summary = record.summary;

    QCoro::Task<ActivityEntry> append = m_log->append(entry);
    // captured turns an exception from the append into a value that can be tested, so the error
    // can be rethrown with the item and summary the caller needs to name the change.
    const Captured<ActivityEntry> stored = co_await captured(std::move(append));
    if (!stored)
        throw UnrecordedChangeError(record.item, record.summary, errorText(stored.error));
    // The id and the undo flag come from the entry as the log returned it, not from the one passed
    // in.
    co_return ActionOutcome { stored->id, record.item, record.summary, stored->isUndoable, false };
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

QCoro::Task<ActionOutcome> ActionExecutor::performEvent(Action action, Tail tail)
{
    Record rec;
    if (const auto* create = std::get_if<Action::CreateEvent>(&action.payload)) {
        // Title, start and all-day flag are taken from the event the provider returned and not
        // from the draft, so the log tells what was stored. There is no former state, so
        // beforeJSON stays unset.
        const CalendarEvent created = co_await m_calendarWriting->createEvent(create->draft);
        rec.item = ActionItemRefs::event(created.id);
        rec.summary
            = quoted(QString::fromUtf8("Created "), created.title) + QString::fromUtf8(" on ") + format(created.start, created.isAllDay);
        rec.afterJSON = recordedJson(created, rec.item, rec.summary);
    } else if (const auto* update = std::get_if<Action::UpdateEvent>(&action.payload)) {
        // Has to come before the write: the merge, the summary and the undo snapshot all need the
        // event as it was, and afterwards it can no longer be read.
        const std::optional<CalendarEvent> before = co_await m_calendarReading->event(update->id);
        if (!before)
            throw ActionError::notFound();
        // Both lambdas may capture by reference, because writtenOver calls one of them before it
        // returns and update points into this coroutine's frame. Without a base the edit goes to
        // updateEvent, with one to updateEventOver. A merge conflict throws from this statement,
        // before a writing task exists.
        QCoro::Task<CalendarEvent> writing = writtenOver(
            update->base, update->draft, EventDraft::from(*before), QString::fromUtf8("event"),
            [&](EventDraft written) { return m_calendarWriting->updateEvent(update->id, std::move(written), update->span); },
            [&](EventDraft written, DraftRebase<EventDraft> rebase) {
                return m_calendarWriting->updateEventOver(update->id, std::move(written), std::move(rebase), update->span);
            });
        const CalendarEvent after = co_await std::move(writing);
        // Uses the id the provider returned; the id the caller gave is kept separately in the
        // snapshot below.
        rec.item = ActionItemRefs::event(after.id);
        rec.summary = describeEventChange(*before, after);
        // Undo takes the change back over the occurrences it reached: the
        // span and the occurrence the update was given go with the snapshot.
        try {
            // The two extra keys are put beside the event's own fields in one object, which is why
            // the plain recordedJson is not used. The surrounding try keeps its promise all the
            // same: the update is done, so a failure here is an unrecorded change.
            nlohmann::json json = encodeJson(*before, JsonCoding::iso8601());
            json["updatedSpan"] = rawValue(update->span).toStdString();
            json["updatedOccurrence"] = update->id.storageKey().toStdString();
            rec.beforeJSON = SnapshotCodec::text(json);
        } catch (...) {
            throw UnrecordedChangeError(rec.item, rec.summary, errorText(std::current_exception()));
        }
        rec.afterJSON = recordedJson(after, rec.item, rec.summary);
    } else {
        const auto& deletion = std::get<Action::DeleteEvent>(action.payload);
        // The last chance to read the event, for once it is deleted this copy is the only source
        // of the title and the snapshot.
        const std::optional<CalendarEvent> before = co_await m_calendarReading->event(deletion.id);
        if (!before)
            throw ActionError::notFound();
        co_await m_calendarWriting->deleteEvent(deletion.id, deletion.span);
        rec.item = ActionItemRefs::event(before->id);
        rec.summary = quoted(QString::fromUtf8("Deleted "), before->title);
        // Undo must know which occurrences went: one occurrence of a series
        // goes back into its series, never into a second one.
        try {
            nlohmann::json json = encodeJson(*before, JsonCoding::iso8601());
            // Added to the event's own fields as the update does with its span. A deletion leaves
            // afterJSON unset, since no event remains to describe.
            json["deletedSpan"] = rawValue(deletion.span).toStdString();
            rec.beforeJSON = SnapshotCodec::text(json);
        } catch (...) {
            throw UnrecordedChangeError(rec.item, rec.summary, errorText(std::current_exception()));
        }
    }
    // Every branch that did not throw ends here, so one performed event action gives one entry.
    // The task is awaited into a local before co_return, as in the other steps.
    ActionOutcome outcome = co_await record(std::move(tail), std::move(rec));
    co_return outcome;
}

// ---------------------------------------------------------------------------
// Reminders and lists
// ---------------------------------------------------------------------------

QCoro::Task<ActionOutcome> ActionExecutor::performReminder(Action action, Tail tail)
{
    Record rec;
    if (const auto* create = std::get_if<Action::CreateReminder>(&action.payload)) {
        const Reminder created = co_await m_remindersWriting->createReminder(create->draft);
        rec.item = ActionItemRefs::reminder(created.id);
        rec.summary = quoted(QString::fromUtf8("Created reminder "), created.title);
        rec.afterJSON = recordedJson(created, rec.item, rec.summary);
    } else if (const auto* linked = std::get_if<Action::CreateLinkedReminder>(&action.payload)) {
        // The links table holds no reminder lists: refuse before creating a
        // reminder whose link could never be made.
        if (linked->linkedTo.kind == ItemKind::reminderList)
            throw ProviderError::invalidDraft(QString::fromUtf8("A reminder can be linked to an event, a reminder or a note"));
        // The link needs the new reminder's id, so the reminder has to be created first, and the
        // check above is what keeps a hopeless link from leaving a reminder behind.
        const Reminder created = co_await m_remindersWriting->createReminder(linked->draft);
        rec.item = ActionItemRefs::reminder(created.id);
        rec.summary = quoted(QString::fromUtf8("Created reminder "), created.title);
        // Stamped at this step: the link records when it was made, like a
        // link the link picker makes.
        QCoro::Task<ItemLink> linking = m_links->link(rec.item, linked->linkedTo, m_now());
        // The reminder exists by now. A failed link therefore ends as UnrecordedChangeError naming
        // that reminder, and no entry is appended for it.
        const Captured<ItemLink> linkedTo = co_await captured(std::move(linking));
        if (!linkedTo)
            throw UnrecordedChangeError(rec.item, rec.summary, errorText(linkedTo.error));
        rec.afterJSON = recordedJson(created, rec.item, rec.summary);
    } else if (const auto* update = std::get_if<Action::UpdateReminder>(&action.payload)) {
        // Read for the same three uses as an event's former state: the existence check, the merge
        // and the undo snapshot.
        const std::optional<Reminder> before = co_await m_remindersReading->reminder(update->id);
        if (!before)
            throw ActionError::notFound();
        // Works as the event update does, but with no span: updateReminder when there is no base,
        // updateReminderOver when the store is to merge again.
        QCoro::Task<Reminder> writing = writtenOver(
            update->base, update->draft, ReminderDraft::from(*before), QString::fromUtf8("reminder"),
            [&](ReminderDraft written) { return m_remindersWriting->updateReminder(update->id, std::move(written)); },
            [&](ReminderDraft written, DraftRebase<ReminderDraft> rebase) {
                return m_remindersWriting->updateReminderOver(update->id, std::move(written), std::move(rebase));
            });
        const Reminder after = co_await std::move(writing);
        rec.item = ActionItemRefs::reminder(after.id);
        rec.summary = quoted(QString::fromUtf8("Edited reminder "), after.title);
        rec.beforeJSON = recordedJson(*before, rec.item, rec.summary);
        rec.afterJSON = recordedJson(after, rec.item, rec.summary);
    } else if (const auto* completion = std::get_if<Action::SetReminderCompleted>(&action.payload)) {
        const std::optional<Reminder> before = co_await m_remindersReading->reminder(completion->id);
        if (!before)
            throw ActionError::notFound();
        // The current state is not compared first, so setting a state the reminder already has
        // still calls the provider and logs an entry. The verb follows the requested flag, not the
        // change.
        const Reminder after = co_await m_remindersWriting->setCompleted(completion->id, completion->completed);
        rec.item = ActionItemRefs::reminder(after.id);
        rec.summary = quoted(completion->completed ? QString::fromUtf8("Completed ") : QString::fromUtf8("Reopened "), after.title);
        rec.beforeJSON = recordedJson(*before, rec.item, rec.summary);
        rec.afterJSON = recordedJson(after, rec.item, rec.summary);
    } else {
        const auto& deletion = std::get<Action::DeleteReminder>(action.payload);
        const std::optional<Reminder> before = co_await m_remindersReading->reminder(deletion.id);
        if (!before)
            throw ActionError::notFound();
        // Comes after the read on purpose: before is what the summary and the undo snapshot are
        // made from.
        co_await m_remindersWriting->deleteReminder(deletion.id);
        rec.item = ActionItemRefs::reminder(before->id);
        rec.summary = quoted(QString::fromUtf8("Deleted reminder "), before->title);
        rec.beforeJSON = recordedJson(*before, rec.item, rec.summary);
    }
    ActionOutcome outcome = co_await record(std::move(tail), std::move(rec));
    co_return outcome;
}

QCoro::Task<ActionOutcome> ActionExecutor::performReminderList(Action action, Tail tail)
{
    Record rec;
    if (const auto* create = std::get_if<Action::CreateReminderList>(&action.payload)) {
        // The trimmed name is what the provider gets; colour and source are left open for a new
        // list.
        const QString name = trimmedListName(create->name);
        const CalendarSummary created = co_await m_remindersWriting->createList(name, std::nullopt, std::nullopt);
        rec.item = { ItemKind::reminderList, created.id };
        rec.summary = quoted(QString::fromUtf8("Created list "), created.title);
        rec.afterJSON = recordedJson(created, rec.item, rec.summary);
    } else if (const auto* rename = std::get_if<Action::RenameReminderList>(&action.payload)) {
        // Checked before the lookup, so a blank name is reported as invalidDraft even when the
        // list does not exist either.
        const QString name = trimmedListName(rename->to);
        const std::optional<CalendarSummary> before = co_await list(rename->listID);
        if (!before)
            throw ActionError::notFound();
        const CalendarSummary after = co_await m_remindersWriting->renameList(rename->listID, name);
        rec.item = { ItemKind::reminderList, rename->listID };
        // Names both titles, as in "Renamed list 'Home' to 'House'". The old one comes from the
        // read before the renaming, the new one from the provider's answer.
        rec.summary = quoted(QString::fromUtf8("Renamed list "), before->title) + quoted(QString::fromUtf8(" to "), after.title);
        rec.beforeJSON = recordedJson(*before, rec.item, rec.summary);
        rec.afterJSON = recordedJson(after, rec.item, rec.summary);
    } else {
        const auto& deletion = std::get<Action::DeleteReminderList>(action.payload);
        const std::optional<CalendarSummary> before = co_await list(deletion.listID);
        if (!before)
            throw ActionError::notFound();
        // Must run before deleteList, after which the members could no longer be queried. The
        // query asks for all reminders of this one list, and a failure to read them stops the
        // deletion.
        const QList<Reminder> members = co_await m_remindersReading->reminders(ReminderQuery::all(onlyList(deletion.listID)));
        co_await m_remindersWriting->deleteList(deletion.listID);
        rec.item = { ItemKind::reminderList, deletion.listID };
        rec.summary = quoted(QString::fromUtf8("Deleted list "), before->title);
        // An empty list adds nothing, one member gives " and its 1 reminder", three give " and its
        // 3 reminders".
        if (!members.isEmpty())
            rec.summary += QString::fromUtf8(" and its %1 reminder%2")
                               .arg(members.size())
                               .arg(members.size() == 1 ? QString() : QString::fromUtf8("s"));
        // List and members go into one snapshot, the same type that restore takes to build them up
        // again.
        rec.beforeJSON = recordedJson(ReminderListSnapshot { *before, members }, rec.item, rec.summary);
    }
    ActionOutcome outcome = co_await record(std::move(tail), std::move(rec));
    co_return outcome;
}

// ---------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------

QCoro::Task<ActionOutcome> ActionExecutor::performNote(Action action, Tail tail)
{
    Record rec;
    if (const auto* create = std::get_if<Action::CreateNote>(&action.payload)) {
        // A copy, because the folder may be filled in below; the same completed draft then serves
        // both the provider and the fallback snapshot.
        NoteDraft draft = create->draft;
        // A folder named in the draft wins, and the setting is not even read.
        if (!draft.folderID) {
            try {
                const auto folder = m_settings->value<std::optional<QString>>(AppSettingKey::notesDefaultFolderID);
                if (folder)
                    draft.folderID = NotesObjectID { *folder, std::nullopt, std::nullopt };
            } catch (const std::exception&) {
                // An unreadable setting leaves the choice of folder to the provider.
            }
        }
        const NotesObjectID created = co_await m_notesWriting->createNote(draft);
        rec.item = ActionItemRefs::note(created);
        // The note exists now, so failing to read it back must not fail the action; the helper
        // then builds the snapshot from the draft.
        const NoteSnapshot after = co_await takeNewNoteSnapshot(created, draft);
        rec.summary = quoted(QString::fromUtf8("Created note "), after.summary.title);
        rec.afterJSON = recordedJson(after, rec.item, rec.summary);
    } else if (const auto* deletion = std::get_if<Action::DeleteNote>(&action.payload)) {
        // Throws notFound when the note is not listed, which stops the deletion. An unreadable
        // body does not stop it; the snapshot is then saved without a document.
        const NoteSnapshot before = co_await takeNoteSnapshot(deletion->noteID);
        // A note deleted from Recently Deleted goes for good, and its entry says so.
        QCoro::Task<bool> inBin = isInRecentlyDeleted(before.summary);
        // Asked before the deletion, because afterwards the note's old folder no longer tells
        // whether it was already in the bin.
        const bool forGood = co_await std::move(inBin);
        co_await m_notesWriting->deleteNote(deletion->noteID);
        rec.item = ActionItemRefs::note(deletion->noteID);
        rec.summary = quoted(QString::fromUtf8("Deleted note "), before.summary.title);
        if (forGood)
            rec.summary += QString::fromUtf8(" for good");
        rec.beforeJSON = recordedJson(before, rec.item, rec.summary);
    } else {
        // The remaining four cases share one course: snapshot, write, snapshot again. The payload
        // is examined twice, first for the id and verb that the first snapshot and any error need,
        // then to make the call itself.
        NotesObjectID noteID;
        QString verb;
        if (const auto* body = std::get_if<Action::UpdateNoteBody>(&action.payload)) {
            noteID = body->noteID;
            verb = QString::fromUtf8("Edited note ");
        } else if (const auto* append = std::get_if<Action::AppendToNote>(&action.payload)) {
            noteID = append->noteID;
            verb = QString::fromUtf8("Added to note ");
        } else if (const auto* move = std::get_if<Action::MoveNote>(&action.payload)) {
            noteID = move->noteID;
            verb = QString::fromUtf8("Moved note ");
        } else {
            const auto& pin = std::get<Action::SetNotePinned>(action.payload);
            noteID = pin.noteID;
            verb = pin.pinned ? QString::fromUtf8("Pinned note ") : QString::fromUtf8("Unpinned note ");
        }
        // Taken before the write both for undo and for its title, which the error below uses when
        // the note cannot be read again.
        const NoteSnapshot before = co_await takeNoteSnapshot(noteID);
        if (const auto* body = std::get_if<Action::UpdateNoteBody>(&action.payload))
            co_await m_notesWriting->replaceBody(noteID, body->document);
        else if (const auto* append = std::get_if<Action::AppendToNote>(&action.payload))
            co_await m_notesWriting->appendText(noteID, append->text);
        else if (const auto* move = std::get_if<Action::MoveNote>(&action.payload))
            co_await m_notesWriting->moveNote(noteID, move->to);
        else
            co_await m_notesWriting->setPinned(noteID, std::get<Action::SetNotePinned>(action.payload).pinned);
        rec.item = ActionItemRefs::note(noteID);
        QCoro::Task<NoteSnapshot> reading = takeNoteSnapshot(noteID);
        // The change is made at this point, so a failed second reading is an unrecorded change and
        // not a failed action. The former title stands in, as the new one is unknown.
        const Captured<NoteSnapshot> listed = co_await captured(std::move(reading));
        if (!listed)
            throw UnrecordedChangeError(rec.item, quoted(verb, before.summary.title), errorText(listed.error));
        const NoteSnapshot& after = *listed;
        // Uses the title after the change, since an edit of the body may have altered it.
        rec.summary = quoted(verb, after.summary.title);
        // Appending can be undone only with the earlier body at hand: if before has no document,
        // the entry is marked as not undoable. Body edits, moves and pinning stay undoable whether
        // or not the body was readable.
        rec.isUndoable = !std::holds_alternative<Action::AppendToNote>(action.payload) || before.document.has_value();
        rec.beforeJSON = recordedJson(before, rec.item, rec.summary);
        rec.afterJSON = recordedJson(after, rec.item, rec.summary);
    }
    ActionOutcome outcome = co_await record(std::move(tail), std::move(rec));
    co_return outcome;
}

// Passes straight to the provider. It changes nothing of the user's, so no entry is logged, and a
// provider failure reaches the caller.
QCoro::Task<void> ActionExecutor::showInNotes(NotesObjectID noteID)
{
    co_await m_notesWriting->showInNotes(noteID);
}

// ---------------------------------------------------------------------------
// Lookups shared by perform, undo and conflict detection
// ---------------------------------------------------------------------------

QCoro::Task<std::optional<CalendarSummary>> ActionExecutor::list(QString listID)
{
    // Goes through all lists to find one by its id. A missing list gives nullopt and leaves the
    // decision to the caller, while a failed read throws.
    const QList<CalendarSummary> lists = co_await m_remindersReading->lists();
    for (const CalendarSummary& candidate : lists) {
        if (candidate.id == listID)
            co_return candidate;
    }
    co_return std::nullopt;
}

// Finds one note by going through the summaries of all folders, which nullopt asks for. Unlike
// list, it throws notFound itself, so its callers need no check of their own.
QCoro::Task<NoteSummary> ActionExecutor::fetchNoteSummary(NotesObjectID noteID)
{
    const QList<NoteSummary> notes = co_await m_notesReading->notes(std::nullopt);
    for (const NoteSummary& summary : notes) {
        if (summary.id == noteID)
            co_return summary;
    }
    throw ActionError::notFound();
}

// The two parts are treated differently: without a summary there is no snapshot and the error goes
// on to the caller, but a body that cannot be read just leaves document unset. Code that uses the
// snapshot has to check document first.
QCoro::Task<NoteSnapshot> ActionExecutor::takeNoteSnapshot(NotesObjectID noteID)
{
    NoteSnapshot snapshot;
    snapshot.summary = co_await fetchNoteSummary(noteID);
    try {
        const NoteContent content = co_await m_notesReading->content(noteID);
        snapshot.document = content.document;
    } catch (const std::exception&) {
        // An unreadable body is recorded as absent.
    }
    co_return snapshot;
}

// Only chooses the wording of a deletion's summary, so doubt counts as no: a note without a
// folder, or folders that cannot be read, give false and the deletion goes ahead.
QCoro::Task<bool> ActionExecutor::isInRecentlyDeleted(NoteSummary note)
{
    if (!note.folderID)
        co_return false;
    QCoro::Task<QList<NoteFolder>> reading = m_notesReading->folders();
    const Captured<QList<NoteFolder>> folders = co_await captured(std::move(reading));
    if (!folders)
        co_return false;
    // Both conditions must hold for the same folder: it is the note's own, and its kind is
    // recentlyDeleted. The folder's title plays no part, so this does not depend on the language.
    co_return std::any_of(folders->begin(), folders->end(),
        [&](const NoteFolder& folder) { return folder.id == *note.folderID && folder.kind == NoteFolder::Kind::recentlyDeleted; });
}

// Prefers what the provider stored. When the new note cannot be read back, whatever the reason, it
// falls back on what is known from the request.
QCoro::Task<NoteSnapshot> ActionExecutor::takeNewNoteSnapshot(NotesObjectID noteID, NoteDraft draft)
{
    QCoro::Task<NoteSnapshot> reading = takeNoteSnapshot(noteID);
    const Captured<NoteSnapshot> listed = co_await captured(std::move(reading));
    if (listed)
        co_return *listed;
    NoteSnapshot snapshot;
    // Only the id, title, folder and document are known here; the other summary fields keep their
    // defaults. The folder may still be unset when the provider chose it.
    snapshot.summary.id = noteID;
    snapshot.summary.title = draft.title();
    snapshot.summary.folderID = draft.folderID;
    snapshot.document = draft.document;
    co_return snapshot;
}

// Builds a deleted list and its reminders up again. Everything gets a new id, so the work lies in
// translating parents to the new ids and moving links across.
QCoro::Task<void> ActionExecutor::restore(ReminderListSnapshot snapshot)
{
    // Comes first, since each reminder's draft needs the new list's id. Title, colour and source
    // are taken from the saved list.
    const CalendarSummary created
        = co_await m_remindersWriting->createList(snapshot.list.title, snapshot.list.colorHex, snapshot.list.source.id);
    // The ids in the snapshot, used to tell a parent that will be created again here from one that
    // lies outside it.
    QSet<ReminderID> ids;
    for (const Reminder& reminder : std::as_const(snapshot.reminders))
        ids.insert(reminder.id);
    // Top-level reminders come first, so that their new ids exist when their children are created.
    // For a child c of p, then p, then q whose parent is not in the snapshot, the order becomes p,
    // q, c. Within each group the saved order is kept.
    QList<Reminder> order;
    for (const Reminder& reminder : std::as_const(snapshot.reminders)) {
        if (!reminder.parentID || !ids.contains(*reminder.parentID))
            order.append(reminder);
    }
    for (const Reminder& reminder : std::as_const(snapshot.reminders)) {
        if (reminder.parentID && ids.contains(*reminder.parentID))
            order.append(reminder);
    }
    // Maps the old identifier of each reminder to its new id, and grows as the loop runs.
    QHash<QString, ReminderID> newIDs;
    for (const Reminder& reminder : std::as_const(order)) {
        ReminderDraft draft = ReminderDraft::from(reminder);
        draft.listID = created.id;
        // In that example p is stored under its old identifier, so c is attached to the new p. The
        // parent of q has no entry, and q is created without one, since its draft must not keep an
        // id that was not translated.
        if (draft.parentID) {
            const auto mapped = newIDs.constFind(draft.parentID->calendarItemIdentifier);
            if (mapped != newIDs.constEnd())
                draft.parentID = *mapped;
            else
                draft.parentID.reset();
        }
        // A draft does not set completion here; it takes a second call. made is then replaced by
        // that call's result, so the id used below is the latest one returned.
        Reminder made = co_await m_remindersWriting->createReminder(draft);
        if (reminder.isCompleted)
            made = co_await m_remindersWriting->setCompleted(made.id, true);
        newIDs.insert(reminder.id.calendarItemIdentifier, made.id);
        // Links still name the deleted reminder, so they are moved to the new one, each reminder
        // right after it is made.
        co_await m_log->repointLinks(ActionItemRefs::reminder(reminder.id), ActionItemRefs::reminder(made.id));
    }
}

} // namespace vantle
