// Undo: refusal checks, conflict detection and the reversal of every action.
#include "Actions/ActionError.h"
#include "Actions/ActionExecutor.h"
#include "Actions/ActionItemRefs_p.h"
#include "CoreModels/ProviderError.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/LinkStore.h"
#include "Platform/CapturedTask.h"
#include "Providers/CalendarProviding.h"
#include "Providers/CalendarWriting.h"
#include "Providers/NotesProviding.h"
#include "Providers/NotesWriting.h"
#include "Providers/RemindersProviding.h"
#include "Providers/RemindersWriting.h"

namespace vantle {

namespace {

bool isReminderCreation(const QString& type)
{
    return type == QLatin1String("createReminder") || type == QLatin1String("createLinkedReminder");
}

bool isCompletionChange(const QString& type)
{
    return type == QLatin1String("completeReminder") || type == QLatin1String("uncompleteReminder");
}

bool isNoteCreation(const QString& type)
{
    return type == QLatin1String("createNote") || type == QLatin1String("createMeetingNote");
}

bool isBodyChange(const QString& type)
{
    return type == QLatin1String("updateNoteBody") || type == QLatin1String("appendToNote");
}

bool isPinChange(const QString& type)
{
    return type == QLatin1String("pinNote") || type == QLatin1String("unpinNote");
}

bool isEventWrite(const QString& type)
{
    return type == QLatin1String("createEvent") || type == QLatin1String("updateEvent");
}

bool isReminderWrite(const QString& type)
{
    return type == QLatin1String("createReminder") || type == QLatin1String("createLinkedReminder")
        || type == QLatin1String("updateReminder") || type == QLatin1String("completeReminder")
        || type == QLatin1String("uncompleteReminder");
}

bool isNoteWrite(const QString& type)
{
    return type == QLatin1String("createNote") || type == QLatin1String("createMeetingNote") || type == QLatin1String("updateNoteBody")
        || type == QLatin1String("appendToNote") || type == QLatin1String("moveNote") || type == QLatin1String("pinNote")
        || type == QLatin1String("unpinNote");
}

// An extra member of an event snapshot naming the span its action used;
// none in rows written before it was recorded.
std::optional<EventSpan> recordedSpan(const std::optional<QString>& json, const char* key)
{
    const auto object = SnapshotCodec::object(json);
    if (!object)
        return std::nullopt;
    const auto found = object->find(key);
    if (found == object->end() || !found->is_string())
        return std::nullopt;
    return fromRawValue<EventSpan>(QString::fromStdString(found->get<std::string>()));
}

std::optional<EventID> recordedOccurrence(const std::optional<QString>& json)
{
    const auto object = SnapshotCodec::object(json);
    if (!object)
        return std::nullopt;
    const auto found = object->find("updatedOccurrence");
    if (found == object->end() || !found->is_string())
        return std::nullopt;
    return EventID::fromStorageKey(QString::fromStdString(found->get<std::string>()));
}

// What a take-back of the provider's own may answer instead of doing it.
enum class Refusal {
    nothingKept, // notFound: it kept nothing of the change
    nothingKeptOrTaken, // also conflict: the old identity is in use by now
};

// Awaits the provider's own take-back of a change, the call `make` starts:
// true when it went through, false when the provider answered as `refusal`
// allows (the caller then takes the change back as it always did); any
// other failure is thrown. The call is made inside, as a provider may refuse
// before its task starts.
template<class Make> QCoro::Task<bool> tookBack(Make make, Refusal refusal)
{
    bool allowed = false;
    try {
        auto task = make();
        co_await std::move(task);
        co_return true;
    } catch (const ProviderError& error) {
        allowed = error.kind() == ProviderError::Kind::notFound
            || (refusal == Refusal::nothingKeptOrTaken && error.kind() == ProviderError::Kind::conflict);
        if (!allowed)
            throw;
    }
    co_return false;
}

// Clears an entry's undo-in-progress mark however its undo ends.
struct UndoingMark {
    QSet<qint64>& undoing;
    qint64 entryID;
    ~UndoingMark() { undoing.remove(entryID); }
};

} // namespace

QCoro::Task<std::optional<ActivityEntry>> ActionExecutor::undoLast(bool force)
{
    const std::optional<ActivityEntry> entry = co_await m_log->lastUndoable();
    if (!entry || !entry->id)
        co_return std::nullopt;
    co_await undo(*entry->id, force);
    co_return entry;
}

QCoro::Task<int> ActionExecutor::undo(QString groupID, bool force)
{
    const QList<ActivityEntry> entries = co_await m_log->group(groupID);
    int undone = 0;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->undoneAt || !it->id)
            continue;
        co_await undo(*it->id, force);
        ++undone;
    }
    co_return undone;
}

QCoro::Task<void> ActionExecutor::undo(qint64 entryID, bool force)
{
    const std::optional<ActivityEntry> entry = co_await m_log->entry(entryID);
    if (!entry)
        throw ActionError::notFound();
    if (!entry->isUndoable)
        throw ActionError::notUndoable();
    if (entry->undoneAt || m_undoing.contains(entryID))
        throw ActionError::alreadyUndone();
    // Nothing awaits between the checks above and this mark, so a second
    // undo of the entry that read it meanwhile finds it here.
    m_undoing.insert(entryID);
    const UndoingMark undoing { m_undoing, entryID };

    // A reversal that already went through only lacks its mark: checking or
    // replaying it again would find its own result as a conflict or make the
    // item a second time.
    const bool alreadyReversed = m_reversedUnmarked.contains(entryID);
    if (!alreadyReversed) {
        if (!force && !entry->actionType.startsWith(QLatin1String("delete"))) {
            const std::optional<UndoConflict> conflict = co_await detectConflict(*entry);
            if (conflict)
                throw ActionError::conflict(*conflict);
        }
        QCoro::Task<void> reversal = reverse(*entry);
        const Captured<void> reversed = co_await captured(std::move(reversal));
        if (!reversed) {
            co_await m_log->markUndone(entryID, m_now(), errorText(reversed.error));
            reversed.rethrow();
        }
        m_reversedUnmarked.insert(entryID);
    }

    QCoro::Task<void> mark = m_log->markUndone(entryID, m_now(), std::nullopt);
    const Captured<void> marked = co_await captured(std::move(mark));
    if (!marked) {
        co_await m_log->markUndone(entryID, m_now(), errorText(marked.error));
        marked.rethrow();
    }
    m_reversedUnmarked.remove(entryID);
}

QCoro::Task<void> ActionExecutor::reverse(ActivityEntry entry)
{
    const QString& type = entry.actionType;
    if (type == QLatin1String("createEvent")) {
        const auto after = m_codec.read<CalendarEvent>(entry.afterJSON);
        co_await m_calendarWriting->deleteEvent(after.id, after.isRecurring() ? EventSpan::futureEvents : EventSpan::thisEvent);
    } else if (type == QLatin1String("updateEvent")) {
        co_await reverseUpdatedEvent(std::move(entry));
    } else if (type == QLatin1String("deleteEvent")) {
        co_await reverseDeletedEvent(std::move(entry));
    } else if (isReminderCreation(type)) {
        const auto after = m_codec.read<Reminder>(entry.afterJSON);
        co_await m_remindersWriting->deleteReminder(after.id);
        if (type == QLatin1String("createLinkedReminder"))
            co_await m_links->removeAll(ActionItemRefs::reminder(after.id));
    } else if (type == QLatin1String("updateReminder")) {
        const auto before = m_codec.read<Reminder>(entry.beforeJSON);
        const auto after = m_codec.read<Reminder>(entry.afterJSON);
        co_await m_remindersWriting->updateReminder(after.id, ReminderDraft::from(before));
    } else if (isCompletionChange(type)) {
        const auto before = m_codec.read<Reminder>(entry.beforeJSON);
        co_await m_remindersWriting->setCompleted(before.id, before.isCompleted);
    } else if (type == QLatin1String("deleteReminder")) {
        co_await reverseDeletedReminder(std::move(entry));
    } else if (type == QLatin1String("createReminderList")) {
        const auto after = m_codec.read<CalendarSummary>(entry.afterJSON);
        co_await m_remindersWriting->deleteList(after.id);
    } else if (type == QLatin1String("renameReminderList")) {
        const auto before = m_codec.read<CalendarSummary>(entry.beforeJSON);
        co_await m_remindersWriting->renameList(before.id, before.title);
    } else if (type == QLatin1String("deleteReminderList")) {
        const auto before = m_codec.read<ReminderListSnapshot>(entry.beforeJSON);
        co_await restoreList(before, entry.id.value_or(0));
    } else if (isNoteCreation(type)) {
        const auto after = m_codec.read<NoteSnapshot>(entry.afterJSON);
        co_await m_notesWriting->deleteNote(after.summary.id);
        if (type == QLatin1String("createMeetingNote"))
            co_await m_links->removeAll(ActionItemRefs::note(after.summary.id));
    } else if (isBodyChange(type)) {
        const auto before = m_codec.read<NoteSnapshot>(entry.beforeJSON);
        if (!before.document)
            throw ActionError::notUndoable();
        co_await m_notesWriting->replaceBody(before.summary.id, *before.document);
    } else if (type == QLatin1String("moveNote")) {
        const auto before = m_codec.read<NoteSnapshot>(entry.beforeJSON);
        if (!before.summary.folderID)
            throw ActionError::corruptSnapshot();
        co_await m_notesWriting->moveNote(before.summary.id, *before.summary.folderID);
    } else if (type == QLatin1String("deleteNote")) {
        const auto before = m_codec.read<NoteSnapshot>(entry.beforeJSON);
        co_await reverseDeletedNote(before, entry.id.value_or(0));
    } else if (isPinChange(type)) {
        const auto before = m_codec.read<NoteSnapshot>(entry.beforeJSON);
        co_await m_notesWriting->setPinned(before.summary.id, before.summary.isPinned);
    } else {
        throw ActionError::notUndoable();
    }
}

QCoro::Task<void> ActionExecutor::reverseUpdatedEvent(ActivityEntry entry)
{
    const auto before = m_codec.read<CalendarEvent>(entry.beforeJSON);
    const auto after = m_codec.read<CalendarEvent>(entry.afterJSON);
    const EventDraft draft = EventDraft::from(before);
    // Rows from before the span was recorded are taken back on the one
    // logged occurrence, as they always were.
    const std::optional<EventSpan> span = recordedSpan(entry.beforeJSON, "updatedSpan");
    if (span == EventSpan::futureEvents) {
        if (after.id.calendarItemIdentifier == before.id.calendarItemIdentifier) {
            // The series itself was changed: it is changed back as a whole.
            co_await m_calendarWriting->updateEvent(after.id, draft, EventSpan::futureEvents);
            co_return;
        }
        // A split: the first series repeats again as it did, the second goes.
        const auto rejoining = [&] { return m_calendarWriting->rejoinSeries(before.id, after.id); };
        const bool rejoined = co_await tookBack(rejoining, Refusal::nothingKept);
        if (rejoined)
            co_return;
    } else if (span == EventSpan::thisEvent && before.isRecurring() && !before.isDetached) {
        // The occurrence had no change of its own: the one the update made
        // goes, so later changes to the series reach it again.
        const EventID occurrence = recordedOccurrence(entry.beforeJSON).value_or(before.id);
        const auto reverting = [&] { return m_calendarWriting->revertOccurrence(occurrence); };
        const bool reverted = co_await tookBack(reverting, Refusal::nothingKept);
        if (reverted)
            co_return;
    }
    co_await m_calendarWriting->updateEvent(after.id, draft, EventSpan::thisEvent);
}

QCoro::Task<void> ActionExecutor::reverseDeletedEvent(ActivityEntry entry)
{
    const auto before = m_codec.read<CalendarEvent>(entry.beforeJSON);
    // Rows from before the span was recorded count as one occurrence: that
    // never brings back more than was deleted.
    const EventSpan span = recordedSpan(entry.beforeJSON, "deletedSpan").value_or(EventSpan::thisEvent);
    EventDraft draft = EventDraft::from(before);
    if (before.isRecurring() && span == EventSpan::thisEvent) {
        // One occurrence of a series goes back into its series: its exclusion
        // is taken away and nothing else. A change made to that occurrence
        // alone went with it and is written back.
        std::optional<CalendarEvent> restored;
        try {
            restored = co_await m_calendarWriting->restoreOccurrence(before.id);
        } catch (const ProviderError& error) {
            if (error.kind() != ProviderError::Kind::notFound)
                throw;
        }
        if (restored) {
            if (before.isDetached)
                restored = co_await m_calendarWriting->updateEvent(restored->id, draft, EventSpan::thisEvent);
            if (restored->id != before.id)
                co_await m_log->repointLinks(ActionItemRefs::event(before.id), ActionItemRefs::event(restored->id));
            co_return;
        }
        // The series or its exclusion is gone: the occurrence comes back on
        // its own, as re-creating the rule would add a second series.
        draft.recurrence.reset();
    } else {
        // The whole event, or a series' rest from this occurrence on: back
        // under its own identifier, as its file was.
        const auto restoring = [&] { return m_calendarWriting->restoreDeletedEvent(before.id); };
        const bool restored = co_await tookBack(restoring, Refusal::nothingKeptOrTaken);
        if (restored)
            co_return;
    }
    const CalendarEvent created = co_await m_calendarWriting->createEvent(draft);
    co_await m_log->repointLinks(ActionItemRefs::event(before.id), ActionItemRefs::event(created.id));
    if (entry.id)
        m_restoredAsNew.insert(*entry.id, false);
}

QCoro::Task<void> ActionExecutor::reverseDeletedReminder(ActivityEntry entry)
{
    const auto before = m_codec.read<Reminder>(entry.beforeJSON);
    // Back under its own identifier with everything its file held: its
    // subtasks find it again, and so do its estimate and older entries.
    const auto restoring = [&] { return m_remindersWriting->restoreDeletedReminder(before.id); };
    const bool restored = co_await tookBack(restoring, Refusal::nothingKeptOrTaken);
    if (restored)
        co_return;
    Reminder created = co_await m_remindersWriting->createReminder(ReminderDraft::from(before));
    if (before.isCompleted)
        created = co_await m_remindersWriting->setCompleted(created.id, true);
    co_await m_log->repointLinks(ActionItemRefs::reminder(before.id), ActionItemRefs::reminder(created.id));
    if (entry.id)
        m_restoredAsNew.insert(*entry.id, false);
}

QCoro::Task<void> ActionExecutor::restoreList(ReminderListSnapshot snapshot, qint64 entryID)
{
    const auto restoring = [&] { return m_remindersWriting->restoreDeletedList(snapshot.list.id); };
    const bool restored = co_await tookBack(restoring, Refusal::nothingKeptOrTaken);
    if (restored)
        co_return;
    co_await restore(std::move(snapshot));
    m_restoredAsNew.insert(entryID, false);
}

QCoro::Task<void> ActionExecutor::reverseDeletedNote(NoteSnapshot before, qint64 entryID)
{
    if (before.summary.folderID) {
        bool missing = false;
        try {
            co_await m_notesWriting->moveNote(before.summary.id, *before.summary.folderID);
        } catch (const ProviderError& error) {
            if (error.kind() != ProviderError::Kind::notFound)
                throw;
            missing = true;
        }
        if (!missing)
            co_return;
    }
    // Built apart (docs/STYLE.md, "GCC 12 and coroutines").
    const NoteDraft draft { before.document.value_or(NoteDocument {}), before.summary.folderID };
    const NotesObjectID created = co_await m_notesWriting->createNote(draft);
    co_await m_log->repointLinks(ActionItemRefs::note(before.summary.id), ActionItemRefs::note(created));
    m_restoredAsNew.insert(entryID, true);
}

QCoro::Task<std::optional<UndoConflict>> ActionExecutor::detectConflict(ActivityEntry entry)
{
    if (!entry.id)
        co_return std::nullopt;
    const QString& type = entry.actionType;
    QList<FieldChange> changes;
    if (isEventWrite(type)) {
        const auto after = m_codec.read<CalendarEvent>(entry.afterJSON);
        const std::optional<CalendarEvent> current = co_await m_calendarReading->event(after.id);
        if (current)
            changes = eventFieldChanges(after, *current);
    } else if (isReminderWrite(type)) {
        const auto after = m_codec.read<Reminder>(entry.afterJSON);
        const std::optional<Reminder> current = co_await m_remindersReading->reminder(after.id);
        if (current)
            changes = reminderFieldChanges(after, *current);
    } else if (type == QLatin1String("createReminderList")) {
        const auto after = m_codec.read<CalendarSummary>(entry.afterJSON);
        const std::optional<CalendarSummary> current = co_await list(after.id);
        if (current) {
            const QList<Reminder> members = co_await m_remindersReading->reminders(ReminderQuery::all(onlyList(after.id)));
            if (!members.isEmpty())
                changes.append({ QString::fromUtf8("reminders"), QString::fromUtf8("0"), QString::number(members.size()) });
        }
    } else if (type == QLatin1String("renameReminderList")) {
        const auto after = m_codec.read<CalendarSummary>(entry.afterJSON);
        const std::optional<CalendarSummary> current = co_await list(after.id);
        if (current && current->title != after.title)
            changes.append({ QString::fromUtf8("name"), after.title, current->title });
    } else if (isNoteWrite(type)) {
        const auto after = m_codec.read<NoteSnapshot>(entry.afterJSON);
        std::optional<NoteSummary> current;
        try {
            current = co_await fetchNoteSummary(after.summary.id);
        } catch (const std::exception&) {
            // A note that cannot be looked up is no conflict; undo meets the provider's error.
        }
        if (current && isPinChange(type)) {
            if (current->isPinned != after.summary.isPinned) {
                const auto text = [](bool pinned) { return pinned ? QString::fromUtf8("true") : QString::fromUtf8("false"); };
                changes.append({ QString::fromUtf8("pinned"), text(after.summary.isPinned), text(current->isPinned) });
            }
        } else if (current) {
            std::optional<NoteDocument> document;
            try {
                const NoteContent content = co_await m_notesReading->content(after.summary.id);
                document = content.document;
            } catch (const std::exception&) {
                // Without the current body only title and folder are compared.
            }
            changes = noteFieldChanges(after, *current, document);
        }
    }
    if (changes.isEmpty())
        co_return std::nullopt;
    co_return UndoConflict { *entry.id, entry.summary.value_or(entry.actionType), changes };
}

} // namespace vantle
