/*
 * Checks that actions are performed, logged and undone correctly, using the providers, log, links,
 * settings and clock of ExecutorFixture. A test usually performs an action, reads its log entry
 * through the returned logID, then undoes it and looks at the provider again. Calls made directly
 * on a provider stand for changes from elsewhere: they leave no log entry, which is how the
 * conflict tests get the current state to differ from the logged one. Failures come from the
 * fixture's failure injection or from SQLite triggers, and the tests then check what was written,
 * what was marked and whether a retry works.
 */
#include "ExecutorFixture.h"

#include "Actions/UnrecordedChangeError.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/AppSettingKey.h"
#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "support/TestSupport.h"

#include <QLocale>

using namespace vantle;
using namespace vantle::test;

namespace {

// Gives the tests a fixed language and a common link end on top of the shared fixture.
class Executor : public ExecutorFixture
{
protected:
    // Summaries and meeting note titles contain formatted dates such as "Mar 14, 2025", so the
    // expected texts hold only under a fixed locale.
    Executor() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Used as one end of links without adding such an event here; a link stores a reference, so
    // the link tests need no event behind it.
    const ItemRef someEvent { ItemKind::event, QStringLiteral("event-9") };
};

} // namespace

// ---------------------------------------------------------------------------
// Reminders and lists
// ---------------------------------------------------------------------------

TEST_F(Executor, ReminderPerformAndUndoRoundTrips)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Milk");
    draft.listID = QStringLiteral("list-1");
    const ActionOutcome created = perform(Action::createReminder(draft), QStringLiteral("G1"));
    EXPECT_EQ(created.summary, QStringLiteral("Created reminder 'Milk'"));
    EXPECT_TRUE(created.isUndoable);
    const ActivityEntry createdEntry = entry(*created.logID);
    EXPECT_EQ(createdEntry.actionType, QStringLiteral("createReminder"));
    EXPECT_EQ(createdEntry.groupID, QStringLiteral("G1"));
    // Nothing existed before a creation, so the entry has no before snapshot. A deletion is the
    // mirror case and has no after snapshot.
    EXPECT_FALSE(createdEntry.beforeJSON.has_value());
    EXPECT_EQ(createdEntry.timestamp, clock->now());
    // The outcome names the item by its plain identifier, so the typed ID is rebuilt from it for
    // the following actions.
    const ReminderID id { created.item.id, std::nullopt };

    draft.title = QStringLiteral("Oat milk");
    const ActionOutcome edited = perform(Action::updateReminder(id, draft));
    EXPECT_EQ(edited.summary, QStringLiteral("Edited reminder 'Oat milk'"));
    const ActionOutcome completed = perform(Action::setReminderCompleted(id, true));
    EXPECT_EQ(completed.summary, QStringLiteral("Completed 'Oat milk'"));
    // The logged type tells completing apart by its own name and does not repeat the name of the
    // factory function.
    EXPECT_EQ(entry(*completed.logID).actionType, QStringLiteral("completeReminder"));

    // Undone newest first, so each undo finds the reminder in the state its own entry left behind:
    // completed, then renamed, then just created.
    undo(*completed.logID);
    EXPECT_FALSE(await(reminders->reminder(id))->isCompleted);
    undo(*edited.logID);
    EXPECT_EQ(await(reminders->reminder(id))->title, QStringLiteral("Milk"));
    undo(*created.logID);
    EXPECT_FALSE(await(reminders->reminder(id)).has_value());
    EXPECT_TRUE(entry(*created.logID).undoneAt.has_value());
    // The entry was marked by the first undo, so a second one is refused instead of looking for a
    // reminder that is gone.
    EXPECT_EQ(actionErrorOf([&] { undo(*created.logID); }), ActionError::alreadyUndone());
}

// Covers each kind of target that must be looked up first. The loop passes IDs that no provider
// knows and expects the same notFound error for all of them, with the action's type name printed
// on a mismatch.
TEST_F(Executor, MissingItemsFailBeforeAnyWrite)
{
    const ReminderID gone { QStringLiteral("gone"), std::nullopt };
    for (const Action& action : { Action::updateReminder(gone, {}), Action::setReminderCompleted(gone, true), Action::deleteReminder(gone),
             Action::deleteEvent(EventID { QStringLiteral("gone"), std::nullopt, std::nullopt }, EventSpan::thisEvent),
             Action::deleteNote(noteID(QStringLiteral("gone"))), Action::renameReminderList(QStringLiteral("gone"), QStringLiteral("X")) })
        EXPECT_EQ(actionErrorOf([&] { perform(action); }), ActionError::notFound()) << action.typeName().toStdString();
    // The error alone would not show that the provider was left alone, so the recorded calls are
    // checked for the deletions and the log for entries.
    EXPECT_FALSE(reminders->recordedCalls().contains(QStringLiteral("deleteReminder(_:)")));
    EXPECT_FALSE(calendar->recordedCalls().contains(QStringLiteral("deleteEvent(_:span:)")));
    EXPECT_TRUE(allEntries().isEmpty());
    // An unknown log ID gives the same error as an unknown item.
    EXPECT_EQ(actionErrorOf([&] { undo(4242); }), ActionError::notFound());
}

// A provider cannot bring back a deleted reminder under its old ID, so undo creates a new one. Its
// completed state has to be restored as well, and links that pointed to the old ID have to point
// to the new one.
TEST_F(Executor, UndoOfADeletedCompletedReminderRecreatesItAndMovesItsLinks)
{
    const Reminder milk = addReminder(QStringLiteral("Milk"));
    // Completed through the provider, so the deletion below is the only logged action and its
    // snapshot alone must carry the completed state.
    await(reminders->setCompleted(milk.id, true));
    await(links->link(someEvent, ItemRef { ItemKind::reminder, milk.id.calendarItemIdentifier }, clock->now()));
    const ActionOutcome deleted = perform(Action::deleteReminder(milk.id));
    EXPECT_FALSE(entry(*deleted.logID).afterJSON.has_value());

    undo(*deleted.logID);
    const QList<ItemLink> moved = await(links->links(someEvent));
    // Exactly one link: the old one was moved, not kept beside a new one.
    ASSERT_EQ(moved.size(), 1);
    const QString newID = moved.first().otherEnd(someEvent).id;
    EXPECT_NE(newID, milk.id.calendarItemIdentifier);
    const auto recreated = await(reminders->reminder(ReminderID { newID, std::nullopt }));
    ASSERT_TRUE(recreated.has_value());
    EXPECT_TRUE(recreated->isCompleted);
    // The entry goes on naming the item that was deleted; undo does not rewrite it to the new ID.
    EXPECT_EQ(entry(*deleted.logID).item.id, milk.id.calendarItemIdentifier);
}

// The second undo must notice the first one even though neither had finished when it was started.
// Otherwise both would recreate the reminder.
TEST_F(Executor, TwoUndosOfOneDeletionRestoreOnce)
{
    const Reminder milk = addReminder(QStringLiteral("Milk"));
    const qint64 deleted = *perform(Action::deleteReminder(milk.id)).logID;
    // Both start before either has marked the entry (a double-click on Restore).
    QCoro::Task<void> first = executor->undo(deleted, false);
    // A QCoro task starts running when it is called, not when it is awaited, so both undos are
    // under way before the first await.
    QCoro::Task<void> second = executor->undo(deleted, false);
    await(std::move(first));
    EXPECT_EQ(actionErrorOf([&] { await(std::move(second)); }), ActionError::alreadyUndone());
    // The count is the real check: two reminders here would mean that both undos wrote.
    EXPECT_EQ(await(reminders->reminders(ReminderQuery::all(std::nullopt))).size(), 1);
    EXPECT_TRUE(entry(deleted).undoneAt.has_value());
    // The refused undo must not leave an error on an entry that was restored successfully.
    EXPECT_FALSE(entry(deleted).undoError.has_value());
}

// Follows one list through its whole life: refused names, trimming, a conflict on undoing its
// creation, and a deletion whose undo rebuilds the list with a parent and its subtask.
TEST_F(Executor, ListsAreCreatedRenamedDeletedAndRestoredWithTheirReminders)
{
    EXPECT_THROW(perform(Action::createReminderList(QStringLiteral(" \n "))), ProviderError);
    // The list does not exist either, yet the error is about the name: a blank name is refused
    // before the lookup that would report notFound.
    EXPECT_THROW(perform(Action::renameReminderList(QStringLiteral("gone"), QStringLiteral("  "))), ProviderError);

    // Surrounding spaces are removed before the name is stored and worded, so the summary reads
    // 'Trip'.
    const ActionOutcome created = perform(Action::createReminderList(QStringLiteral("  Trip  ")));
    EXPECT_EQ(created.summary, QStringLiteral("Created list 'Trip'"));
    const QString listID = created.item.id;
    const Reminder parent = addReminder(QStringLiteral("Pack"), listID);
    ReminderDraft sub;
    sub.title = QStringLiteral("Socks");
    sub.listID = listID;
    sub.parentID = parent.id;
    // Added and completed through the provider, so the log knows nothing of these reminders and
    // undoing the list's creation has to discover them itself.
    const Reminder subtask = await(reminders->createReminder(sub));
    await(reminders->setCompleted(subtask.id, true));

    // New reminders in a created list are a conflict for undoing its creation.
    const auto conflict = actionErrorOf([&] { undo(*created.logID); });
    // Undoing the creation would delete the list together with reminders added later, so it is
    // refused. The change reads as a count: 0 reminders when logged, 2 now.
    ASSERT_TRUE(conflict && conflict->undoConflict());
    EXPECT_EQ(conflict->undoConflict()->changes,
        (QList<FieldChange> { { QStringLiteral("reminders"), QStringLiteral("0"), QStringLiteral("2") } }));

    const ActionOutcome deleted = perform(Action::deleteReminderList(listID));
    // The subtask counts as a reminder of its own, which makes two.
    EXPECT_EQ(deleted.summary, QStringLiteral("Deleted list 'Trip' and its 2 reminders"));
    undo(*deleted.logID);
    const auto lists = await(reminders->lists());
    // Found by title, because the restored list may have another ID than the deleted one.
    const auto restored
        = std::find_if(lists.begin(), lists.end(), [](const CalendarSummary& l) { return l.title == QLatin1String("Trip"); });
    ASSERT_NE(restored, lists.end());
    const auto members = await(reminders->reminders(ReminderQuery::all(QSet<QString> { restored->id })));
    ASSERT_EQ(members.size(), 2);
    const auto newParent = std::find_if(members.begin(), members.end(), [](const Reminder& r) { return r.title == QLatin1String("Pack"); });
    const auto newSub = std::find_if(members.begin(), members.end(), [](const Reminder& r) { return r.title == QLatin1String("Socks"); });
    ASSERT_TRUE(newParent != members.end() && newSub != members.end());
    // The parent was recreated too, so the subtask must refer to the new parent's ID and not to
    // the one in the snapshot.
    EXPECT_EQ(newSub->parentID, newParent->id);
    EXPECT_TRUE(newSub->isCompleted);
}

// Creating and linking are one action with one log entry, so a single undo has to take the link
// away as well.
TEST_F(Executor, LinkedReminderIsLinkedAndItsUndoRemovesTheLink)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Follow up");
    draft.listID = QStringLiteral("list-1");
    const ActionOutcome created = perform(Action::createLinkedReminder(draft, someEvent));
    EXPECT_EQ(entry(*created.logID).actionType, QStringLiteral("createLinkedReminder"));
    EXPECT_EQ(await(links->links(someEvent)).size(), 1);
    undo(*created.logID);
    EXPECT_TRUE(await(links->links(someEvent)).isEmpty());
}

// A list cannot be the other end of a linked reminder. The check must come before the creation, or
// a refused action would leave an unlinked reminder behind.
TEST_F(Executor, LinkedReminderToAListIsRefusedBeforeAnythingIsCreated)
{
    const ItemRef listRef { ItemKind::reminderList, QStringLiteral("list-1") };
    ReminderDraft draft;
    draft.title = QStringLiteral("X");
    EXPECT_THROW(perform(Action::createLinkedReminder(draft, listRef)), ProviderError);
    // Neither the provider nor the log may show a trace of the refused action.
    EXPECT_FALSE(reminders->recordedCalls().contains(QStringLiteral("createReminder(_:)")));
    EXPECT_TRUE(allEntries().isEmpty());
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

TEST_F(Executor, EventMoveIsSummarisedUndoneAndConflictsListFieldChanges)
{
    const CalendarEvent standup = addEvent(QStringLiteral("Standup"), utc(2025, 3, 3, 9, 0));
    EventDraft moved = EventDraft::from(standup);
    moved.start = utc(2025, 3, 4, 10, 0);
    moved.end = utc(2025, 3, 4, 10, 30);
    // Only start and end differ from the event, so the update is worded as a move instead of an
    // edit.
    const ActionOutcome outcome = perform(Action::updateEvent(standup.id, moved, EventSpan::thisEvent));
    EXPECT_TRUE(outcome.summary.startsWith(QStringLiteral("Moved 'Standup' from "))) << outcome.summary.toStdString();

    // Moved again elsewhere: a conflict naming start and end.
    EventDraft elsewhere = moved;
    elsewhere.start = utc(2025, 3, 5, 11, 0);
    elsewhere.end = utc(2025, 3, 5, 11, 30);
    // Goes past the executor, so the log still holds March 4 while the event is now on March 5.
    await(calendar->updateEvent(standup.id, elsewhere, EventSpan::thisEvent));
    const auto refused = actionErrorOf([&] { undo(*outcome.logID); });
    ASSERT_TRUE(refused && refused->undoConflict());
    const UndoConflict& conflict = *refused->undoConflict();
    EXPECT_EQ(conflict.entryID, *outcome.logID);
    EXPECT_EQ(conflict.summary, outcome.summary);
    // Only the fields that differ are listed, start before end; the unchanged title and calendar
    // are left out.
    ASSERT_EQ(conflict.changes.size(), 2);
    EXPECT_EQ(conflict.changes[0].field, QStringLiteral("start"));
    EXPECT_EQ(conflict.changes[1].field, QStringLiteral("end"));
    EXPECT_NE(conflict.changes[0].logged, conflict.changes[0].current);
    // A conflict is a refusal and not a failed undo, so nothing is recorded on the entry and it
    // can still be undone.
    EXPECT_FALSE(entry(*outcome.logID).undoError.has_value());

    // With true the conflict is overridden. The event returns to March 3, the state before the
    // logged move, and the later move to March 5 is lost.
    undo(*outcome.logID, true);
    EXPECT_EQ(await(calendar->event(standup.id))->start, utc(2025, 3, 3, 9, 0));
}

TEST_F(Executor, EventCreateAndDeleteAreUndoneAndWordedByTitle)
{
    EventDraft draft;
    draft.title = QStringLiteral("Review");
    draft.calendarID = QStringLiteral("cal-1");
    draft.start = utc(2025, 3, 3, 14, 0);
    draft.end = utc(2025, 3, 3, 15, 0);
    const ActionOutcome created = perform(Action::createEvent(draft));
    EXPECT_TRUE(created.summary.startsWith(QStringLiteral("Created 'Review' on "))) << created.summary.toStdString();
    // Undoing a creation deletes the event, so the window of March 1 to 9 is empty again before
    // the second half starts.
    undo(*created.logID);
    EXPECT_TRUE(await(calendar->events(utc(2025, 3, 1, 0, 0), utc(2025, 3, 9, 0, 0), std::nullopt)).isEmpty());

    const CalendarEvent lunch = addEvent(QStringLiteral("Lunch"), utc(2025, 3, 3, 12, 0));
    const ActionOutcome deleted = perform(Action::deleteEvent(lunch.id, EventSpan::thisEvent));
    EXPECT_EQ(deleted.summary, QStringLiteral("Deleted 'Lunch'"));
    // Undo creates the event anew from the snapshot, so it is looked up by time window and title
    // instead of by its old ID.
    undo(*deleted.logID);
    const auto events = await(calendar->events(utc(2025, 3, 1, 0, 0), utc(2025, 3, 9, 0, 0), std::nullopt));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().title, QStringLiteral("Lunch"));
}

// One deleted occurrence goes back into its series; with the rest of the
// series gone too it comes back alone, never as a second series.
TEST_F(Executor, UndoingADeletedOccurrenceReturnsItToItsSeriesOrAloneWithoutOne)
{
    RecurrenceRule weekly;
    weekly.frequency = RecurrenceRule::Frequency::weekly;
    CalendarEvent first;
    // Both occurrences share the series identifier and are told apart by their occurrence start.
    first.id = { QStringLiteral("series"), utc(2025, 3, 3, 9, 0), std::nullopt };
    first.title = QStringLiteral("Standup");
    first.calendarID = QStringLiteral("cal-1");
    first.start = utc(2025, 3, 3, 9, 0);
    first.end = utc(2025, 3, 3, 9, 15);
    first.recurrence = weekly;
    CalendarEvent second = first;
    // The occurrence start in the ID and the event's own start must agree, so one assignment sets
    // both.
    second.id.occurrenceStart = second.start = utc(2025, 3, 10, 9, 0);
    second.end = utc(2025, 3, 10, 9, 15);
    // The same deletion is undone twice, once with the rest of the series in place and once
    // without it.
    for (const bool seriesGone : { false, true }) {
        SCOPED_TRACE(seriesGone ? "series gone" : "series kept");
        // Each pass starts from a fresh provider with both occurrences, since the previous pass
        // has changed its events.
        calendar = std::make_shared<MockCalendarProvider>(
            ProviderAuthorization::fullAccess, await(calendar->calendars()), QList<CalendarEvent> { first, second }, std::nullopt, clock);
        // The executor was built with the old provider, so it has to be rebuilt as well. It keeps
        // using the same log, links and settings.
        executor = std::make_unique<ActionExecutor>(calendar, reminders, notes, log, links, settings, [c = clock] { return c->now(); });

        const ActionOutcome deleted = perform(Action::deleteEvent(first.id, EventSpan::thisEvent));
        // The first occurrence is already deleted, so removing the second and all later ones
        // leaves nothing of the series to return to.
        if (seriesGone)
            await(calendar->deleteEvent(second.id, EventSpan::futureEvents));
        undo(*deleted.logID);
        const auto events = await(calendar->events(utc(2025, 3, 1, 0, 0), utc(2025, 3, 20, 0, 0), std::nullopt));
        ASSERT_EQ(events.size(), seriesGone ? 1 : 2);
        EXPECT_EQ(events[0].start, first.start);
        // Without its series the event comes back as a single one. Restoring the weekly rule too
        // would start a second series.
        EXPECT_EQ(events[0].isRecurring(), !seriesGone);
        if (!seriesGone) {
            // Full equality covers the ID and the recurrence rule, so the occurrence is back in
            // its old place and not a lookalike next to the series.
            EXPECT_EQ(events[0], first);
            EXPECT_EQ(events[1].id, second.id);
        }
    }
}

// ---------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------

TEST_F(Executor, NoteActionsAreLoggedAndUndone)
{
    // The draft below names no folder, so the note has to land in the folder stored in this
    // setting.
    settings->set(std::optional<QString>(archiveFolder().id.appleScriptID), AppSettingKey::notesDefaultFolderID);
    const ActionOutcome created
        = perform(Action::createNote(NoteDraft::fromTitle(QStringLiteral("Plan"), QStringLiteral("one"), std::nullopt)));
    EXPECT_EQ(created.summary, QStringLiteral("Created note 'Plan'"));
    const NotesObjectID id = noteID(created.item.id);
    const auto summaries = await(notes->notes(std::nullopt));
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries.first().folderID, archiveFolder().id);

    // The first line of the body stays "Plan", so the note keeps the title that the later
    // summaries use.
    const ActionOutcome edited = perform(Action::updateNoteBody(id, NoteDocument::fromPlainText(QStringLiteral("Plan\ntwo"))));
    const ActionOutcome pinned = perform(Action::setNotePinned(id, true));
    EXPECT_EQ(pinned.summary, QStringLiteral("Pinned note 'Plan'"));
    const ActionOutcome moved = perform(Action::moveNote(id, notesFolder().id));
    EXPECT_EQ(moved.summary, QStringLiteral("Moved note 'Plan'"));

    // Newest first again: folder, pin, then body. Afterwards each of the three is checked against
    // its first value.
    undo(*moved.logID);
    undo(*pinned.logID);
    undo(*edited.logID);
    const auto summary = await(notes->notes(std::nullopt)).first();
    EXPECT_EQ(summary.folderID, archiveFolder().id);
    EXPECT_FALSE(summary.isPinned);
    EXPECT_EQ(await(notes->content(id)).document.plainText(), QStringLiteral("Plan\none"));
}

// Undoing an append means putting the earlier body back. When that body cannot be read, the append
// is still carried out, but its entry cannot be undone.
TEST_F(Executor, AppendWithAnUnreadableBodyIsNotUndoable)
{
    const auto note = addNote({}, QStringLiteral("Log"), QStringLiteral("a"), notesFolder());
    // Fails only the next read of the body, which is the one the append makes for its before
    // snapshot.
    failures->failNext(QStringLiteral("content(for:)"), ProviderError::locked());
    const ActionOutcome appended = perform(Action::appendToNote(note.summary.id, QStringLiteral("b")));
    EXPECT_FALSE(appended.isUndoable);
    // The entry exists and has a log ID, yet undo refuses it outright instead of trying and
    // failing.
    EXPECT_EQ(actionErrorOf([&] { undo(*appended.logID); }), ActionError::notUndoable());
}

// Covers two undos on one note: a pin that was changed in between, and a deletion that has to
// restore folder and link.
TEST_F(Executor, PinConflictAndDeletedNoteComesBackWithItsLinks)
{
    const auto note = addNote({}, QStringLiteral("Ideas"), QStringLiteral("x"), notesFolder());
    const ActionOutcome pinned = perform(Action::setNotePinned(note.summary.id, true));
    // Unpinned through the provider, so the logged value is true and the current one false, which
    // are the two texts in the conflict.
    await(notes->setPinned(note.summary.id, false));
    const auto refused = actionErrorOf([&] { undo(*pinned.logID); });
    ASSERT_TRUE(refused && refused->undoConflict());
    EXPECT_EQ(refused->undoConflict()->changes,
        (QList<FieldChange> { { QStringLiteral("pinned"), QStringLiteral("true"), QStringLiteral("false") } }));

    await(links->link(someEvent, ItemRef { ItemKind::note, note.summary.id.appleScriptID }, clock->now()));
    const ActionOutcome deleted = perform(Action::deleteNote(note.summary.id));
    EXPECT_EQ(deleted.summary, QStringLiteral("Deleted note 'Ideas'"));
    undo(*deleted.logID); // the mock no longer has it: moving fails, so it is re-created
    const auto summaries = await(notes->notes(std::nullopt));
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries.first().folderID, notesFolder().id);
    // The recreated note has its own ID, and the link to the event must lead to that one.
    EXPECT_EQ(await(links->links(someEvent)).first().otherEnd(someEvent).id, summaries.first().id.appleScriptID);
}

// ---------------------------------------------------------------------------
// Undo bookkeeping
// ---------------------------------------------------------------------------

TEST_F(Executor, GroupUndoGoesNewestFirstAndStopsAtTheFirstFailure)
{
    const Reminder a = addReminder(QStringLiteral("A"));
    const Reminder b = addReminder(QStringLiteral("B"));
    const Reminder c = addReminder(QStringLiteral("C"));
    const QString group = QStringLiteral("bulk");
    const qint64 first = *perform(Action::setReminderCompleted(a.id, true), group).logID;
    const qint64 second = *perform(Action::setReminderCompleted(b.id, true), group).logID;
    const qint64 third = *perform(Action::setReminderCompleted(c.id, true), group).logID;
    // The newest entry is undone alone first, so the group undo below meets an entry that is
    // already done and must pass over it without an error.
    undo(third);

    // The middle one fails; the newest was undone already and is skipped.
    failures->failNext(QStringLiteral("setCompleted(_:_:)"), ProviderError::underlying(QStringLiteral("disk")));
    // Walks from third to first: third is skipped, second fails, and first is never reached. That
    // is why reminder A is still completed and its entry carries no error.
    EXPECT_THROW(await(executor->undo(group, false)), ProviderError);
    // The failure is stored as text on the entry that caused it, while its undoneAt stays empty so
    // that a retry is possible.
    EXPECT_EQ(entry(second).undoError, QStringLiteral("underlying(\"disk\")"));
    EXPECT_FALSE(entry(second).undoneAt.has_value());
    EXPECT_FALSE(entry(first).undoError.has_value());
    EXPECT_TRUE(await(reminders->reminder(a.id))->isCompleted);

    // The injected failure was used up, so the retry undoes second and then first.
    await(executor->undo(group, false));
    for (const qint64 id : { first, second, third }) {
        EXPECT_TRUE(entry(id).undoneAt.has_value());
        // A successful undo also clears the error left by the earlier attempt.
        EXPECT_FALSE(entry(id).undoError.has_value());
    }
    // With the whole group undone nothing is left to undo, which is an empty result and not an
    // error.
    EXPECT_FALSE(await(executor->undoLast(false)).has_value());
}

// A damaged snapshot can show up at two stages. While restoring, the failure is recorded on the
// entry; while checking for conflicts, the undo is refused and the entry stays as it was.
TEST_F(Executor, CorruptSnapshotsAreRefusedOrRecorded)
{
    ActivityEntry broken;
    broken.timestamp = clock->now();
    broken.actionType = QStringLiteral("deleteReminder");
    broken.item = { ItemKind::reminder, QStringLiteral("r") };
    // Cut off after the key, so it does not parse as JSON. The entry is appended to the log
    // directly because the executor would write a complete snapshot.
    broken.beforeJSON = QStringLiteral("{\"title\":");
    broken.summary = QStringLiteral("Deleted reminder 'r'");
    const qint64 id = *await(log->append(broken)).id;
    EXPECT_EQ(actionErrorOf([&] { undo(id); }), ActionError::corruptSnapshot());
    EXPECT_EQ(entry(id).undoError, QStringLiteral("corruptSnapshot"));

    // Conflict detection reads the after snapshot; a broken one refuses the undo unwritten.
    broken.actionType = QStringLiteral("updateReminder");
    // This is valid JSON, but an array. The before snapshot is still the broken one, so both would
    // fail; the missing undoError below shows that the undo stopped at the conflict check.
    broken.afterJSON = QStringLiteral("[]");
    const qint64 other = *await(log->append(broken)).id;
    EXPECT_EQ(actionErrorOf([&] { undo(other); }), ActionError::corruptSnapshot());
    EXPECT_FALSE(entry(other).undoError.has_value());
}

// Undo writes to the provider first and marks the entry afterwards. If the mark fails, the
// reminder is back but the entry still looks open, and a retry must not create it again.
TEST_F(Executor, ARetryAfterAFailedMarkDoesNotReverseTwice)
{
    const Reminder milk = addReminder(QStringLiteral("Milk"));
    const ActionOutcome deleted = perform(Action::deleteReminder(milk.id));
    // The mark that sets undone_at fails once; the one recording the error passes.
    database->writer()->write([](DatabaseConnection& db) {
        // The condition lets the update that records the error through, as it leaves undone_at
        // null. A TEMP trigger exists only on the connection that created it, so it is made on the
        // writer, where the log is updated.
        db.executeScript(QStringLiteral("CREATE TEMP TRIGGER refuse_mark BEFORE UPDATE ON activity_log WHEN NEW.undone_at IS NOT NULL "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    });
    // The error does not mean that nothing happened: the reminder has been recreated by now.
    EXPECT_ANY_THROW(undo(*deleted.logID));
    EXPECT_TRUE(entry(*deleted.logID).undoError.has_value());
    database->writer()->write([](DatabaseConnection& db) { db.executeScript(QStringLiteral("DROP TRIGGER refuse_mark;")); });

    undo(*deleted.logID);
    // One reminder, not two: the retry only has to finish the mark.
    EXPECT_EQ(await(reminders->reminders(ReminderQuery::all(QSet<QString> { QStringLiteral("list-1") }))).size(), 1);
    EXPECT_TRUE(entry(*deleted.logID).undoneAt.has_value());
}

// The reminder is written before its log entry. If the entry then fails, the change is real but
// cannot be undone, so a separate error type says so.
TEST_F(Executor, AFailedAppendAfterTheWriteIsReportedAsAnUnrecordedChange)
{
    database->writer()->write([](DatabaseConnection& db) {
        // Aborts each insert into the log while the provider's write, made earlier, goes through.
        db.executeScript(
            QStringLiteral("CREATE TEMP TRIGGER refuse_append BEFORE INSERT ON activity_log BEGIN SELECT RAISE(ABORT, 'full'); END;"));
    });
    ReminderDraft draft;
    draft.title = QStringLiteral("Milk");
    draft.listID = QStringLiteral("list-1");
    // Caught by hand instead of with EXPECT_THROW, because the texts inside the error are checked
    // too.
    try {
        perform(Action::createReminder(draft));
        ADD_FAILURE() << "no error";
    } catch (const UnrecordedChangeError& error) {
        EXPECT_EQ(error.summary(), QStringLiteral("Created reminder 'Milk'"));
        EXPECT_TRUE(error.errorDescription().startsWith(QStringLiteral("Created reminder 'Milk', but")));
    }
    // The reminder stays; the failed log entry does not roll it back.
    EXPECT_EQ(await(reminders->reminders(ReminderQuery::all(QSet<QString> { QStringLiteral("list-1") }))).size(), 1);
}

// ---------------------------------------------------------------------------
// Meeting notes
// ---------------------------------------------------------------------------

TEST_F(Executor, MeetingNoteIsMadeLinkedWrittenIntoTheEventAndReopened)
{
    // With this setting on, the executor also writes a line into the event's own notes, which adds
    // a second logged change.
    settings->set(true, AppSettingKey::notesWriteLinkIntoEventNotes);
    CalendarEvent standup = addEvent(QStringLiteral("Standup"), utc(2025, 3, 14, 9, 0));
    const ActionOutcome made = perform(Action::createMeetingNote(standup.id));
    // The title joins the event's title and its date with a middle dot.
    const QString title = QStringLiteral("Standup \u00B7 Mar 14, 2025");
    EXPECT_EQ(made.summary, QStringLiteral("Created meeting note '%1'").arg(title));
    EXPECT_FALSE(made.openedExisting);

    const QList<ActivityEntry> entries = allEntries();
    ASSERT_EQ(entries.size(), 2);
    const ActivityEntry noteEntry = entry(*made.logID);
    // No group was passed, so the executor makes one up and gives it to both entries. One group
    // undo can then take back the note and the event change together.
    ASSERT_TRUE(noteEntry.groupID.has_value());
    EXPECT_EQ(noteEntry.groupID->size(), 36);
    for (const ActivityEntry& e : entries)
        EXPECT_EQ(e.groupID, noteEntry.groupID);
    EXPECT_EQ(await(calendar->event(standup.id))->notes, QStringLiteral("Vantle note: ") + title);

    const auto folders = await(notes->folders());
    EXPECT_TRUE(
        std::any_of(folders.begin(), folders.end(), [](const NoteFolder& f) { return f.name == QLatin1String("Vantle Meeting Notes"); }));
    const NoteDocument body = await(notes->content(noteID(made.item.id))).document;
    ASSERT_EQ(body.paragraphs.size(), 9);
    // Without named attendees a single dash holds their place. With two names the body has ten
    // paragraphs instead of nine, as the template test further down shows.
    EXPECT_EQ(body.paragraphs[2].plainText(), QStringLiteral("\u2014"));

    const ActionOutcome reopened = perform(Action::createMeetingNote(standup.id));
    // The link leads to the existing note, so the second request only opens it: no log ID, nothing
    // to undo, and openedExisting set. The log therefore still has two entries.
    EXPECT_EQ(reopened, (ActionOutcome { std::nullopt, made.item, QStringLiteral("Opened meeting note '%1'").arg(title), false, true }));
    EXPECT_EQ(allEntries().size(), 2);

    await(executor->undo(*noteEntry.groupID, true));
    // A meeting note's link refers to the event by its storage key, so the lookup must use the
    // same key.
    EXPECT_TRUE(await(links->links(ItemRef { ItemKind::event, standup.id.storageKey() })).isEmpty());
    EXPECT_TRUE(await(notes->notes(std::nullopt)).isEmpty());
    // The event had no notes before, so undo must leave them absent and not as empty text.
    EXPECT_FALSE(await(calendar->event(standup.id))->notes.has_value());
}

// The settings field stores what was typed, also nothing or spaces; the
// meeting note still goes to a folder someone can find.
TEST_F(Executor, ABlankMeetingNotesFolderNameMeansTheUsualFolder)
{
    for (const QString& blank : { QString(), QStringLiteral("   ") }) {
        settings->set(blank, AppSettingKey::notesMeetingNotesFolderName);
        // The length of the blank name, 0 or 3, gives each pass its own event title.
        CalendarEvent standup = addEvent(QStringLiteral("Standup ") + QString::number(blank.size()), utc(2025, 3, 14, 9, 0));
        perform(Action::createMeetingNote(standup.id));
        const auto folders = await(notes->folders());
        EXPECT_FALSE(std::any_of(folders.begin(), folders.end(), [](const NoteFolder& f) { return f.name.trimmed().isEmpty(); }));
        // Still one folder after the second pass: the usual folder is reused and not created
        // again.
        EXPECT_EQ(std::count_if(
                      folders.begin(), folders.end(), [](const NoteFolder& f) { return f.name == QLatin1String("Vantle Meeting Notes"); }),
            1);
    }
    EXPECT_EQ(settings->value<QString>(AppSettingKey::notesMeetingNotesFolderName), QStringLiteral("   ")) << "the stored text is kept";
}

// The link must carry the time of the injected clock. A link dated by the system time would not
// equal clock->now() here.
TEST_F(Executor, MeetingNoteLinkIsDatedByTheExecutorsClock)
{
    CalendarEvent standup = addEvent(QStringLiteral("Standup"), utc(2025, 3, 14, 9, 0));
    perform(Action::createMeetingNote(standup.id));
    const QList<ItemLink> made = await(links->links(ItemRef { ItemKind::event, standup.id.storageKey() }));
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.front().createdAt, clock->now());
}

// Two requests for the same event overlap, as with a double-click. The second must wait for or
// find the first one's note, although no link existed when it was started.
TEST_F(Executor, TwoOverlappingMeetingNoteRequestsMakeOneNote)
{
    const CalendarEvent standup = addEvent(QStringLiteral("Standup"), utc(2025, 3, 14, 9, 0));
    // Started on the executor itself, because the fixture's perform() returns a finished outcome
    // and the requests could not overlap.
    auto first = executor->perform(Action::createMeetingNote(standup.id), ActivityEntry::Origin::ui, std::nullopt);
    auto second = executor->perform(Action::createMeetingNote(standup.id), ActivityEntry::Origin::ui, std::nullopt);
    const ActionOutcome a = await(std::move(first));
    const ActionOutcome b = await(std::move(second));
    EXPECT_EQ(await(notes->notes(std::nullopt)).size(), 1);
    // The two bools add up to 1 when exactly one request opened an existing note. The sum leaves
    // open which of them made it.
    EXPECT_EQ(a.openedExisting + b.openedExisting, 1);
    EXPECT_EQ(a.item, b.item);
}

// The participant without a name is left out, so three attendees give two bullets. The template is
// a static function and needs no fixture.
TEST(MeetingNoteTemplate, NamedAttendeesBecomeBullets)
{
    CalendarEvent event;
    Participant ann;
    ann.name = QStringLiteral("Ann");
    Participant cid;
    cid.name = QStringLiteral("Cid");
    event.attendees = { ann, Participant {}, cid };
    const NoteDocument document = ActionExecutor::meetingNoteTemplate(QStringLiteral("T"), event);
    ASSERT_EQ(document.paragraphs.size(), 10);
    EXPECT_EQ(document.paragraphs[2].plainText(), QStringLiteral("Ann"));
    EXPECT_EQ(document.paragraphs[3].plainText(), QStringLiteral("Cid"));
    EXPECT_EQ(document.paragraphs[3].style, NoteParagraph::Style::bulleted());
    // Agenda follows the last bullet directly, so its position moves with the number of named
    // attendees.
    EXPECT_EQ(document.paragraphs[4].plainText(), QStringLiteral("Agenda"));
}

// Changes come in a fixed field order, whatever order they were made in, and the equal title is
// not listed.
TEST(FieldChanges, ReminderFieldsInOrderWithTextForms)
{
    Reminder logged;
    logged.title = QStringLiteral("A");
    logged.tags = { QStringLiteral("x"), QStringLiteral("y") };
    Reminder current = logged;
    current.isCompleted = true;
    // Absent notes and empty notes count as different although both have an empty text form, so
    // this change shows two empty strings.
    current.notes = QString();
    // The same two tags in another order are a change, as the lists are compared in order.
    current.tags = { QStringLiteral("y"), QStringLiteral("x") };
    current.parentID = ReminderID { QStringLiteral("p"), std::nullopt };
    EXPECT_EQ(ActionExecutor::reminderFieldChanges(logged, current),
        (QList<FieldChange> { { QStringLiteral("completed"), QStringLiteral("false"), QStringLiteral("true") },
            { QStringLiteral("notes"), QString(), QString() }, { QStringLiteral("tags"), QStringLiteral("x, y"), QStringLiteral("y, x") },
            { QStringLiteral("parent"), QString(), QStringLiteral("p") } }));
}
