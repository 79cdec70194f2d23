/*
 * Tests what the AppServices container does around an action: running it alone or in a group,
 * undoing it, parking conflicts, quick adding and completing reminders. An action can show itself
 * in three ways, as a usage event, a toast and a confetti burst, and the fixture captures all
 * three for comparison. Provider failures are set by method name through the harness and stay in
 * force until cleared. Undo works from the activity log, so several tests change the log or the
 * provider behind the container's back. The lifetime tests drop a task or the whole container in
 * mid-write and spin until the write has ended.
 */
#include "Actions/ActionExecutor.h"
#include "CoreModels/ProviderError.h"
#include "FeatureUI/Services/CelebrationCenter.h"
#include "FeatureUI/Services/QuickAddComposer.h"
#include "FeatureUI/Services/ReminderCompletion.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace vantle;
using vantle::test::await;

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A flat copy of the current toast, so tests can compare plain values without unpacking optionals
// and variants.
struct ToastSeen {
    QString message;
    // The order matters: after none, the names follow the alternatives of the toast's undo
    // variant, and toast() converts by position.
    enum class Undo { none, entry, group, local } undo = Undo::none;
    bool isError = false;
};

class AppServicesTest : public ::testing::Test
{
public:
    AppServicesTest()
    {
        // Both callbacks write into the fixture. Tests that need a clean count reset `events` and
        // `bursts` themselves.
        h.services->setTrackUsage([this](const UsageEvent& event) { events << event; });
        QObject::connect(&h.services->celebrations(), &CelebrationCenter::burstIDChanged, [this] { ++bursts; });
    }

    ToastSeen toast() const
    {
        const auto& current = h.services->toasts().current();
        if (!current)
            return { QStringLiteral("<none>") };
        ToastSeen seen { current->message, ToastSeen::Undo::none, current->isError };
        // The variant counts from 0 but none already takes 0 in the enum, so the index moves up by
        // one: the first alternative, 0, becomes entry, 1, and the third, 2, becomes local, 3.
        if (current->undo)
            seen.undo = static_cast<ToastSeen::Undo>(current->undo->value.index() + 1);
        return seen;
    }

    Action createReminder(const QString& title, const QString& listID = QStringLiteral("list-1"))
    {
        ReminderDraft draft;
        draft.title = title;
        draft.listID = listID;
        return Action::createReminder(draft);
    }

    // Lasts until it is cleared, so a test that calls this and still needs working creates must
    // clear it or call it last.
    void failCreates() { h.failures->failAlways(QStringLiteral("createReminder(_:)"), ProviderError::readOnlyCalendar()); }

    test::ServicesHarness h;
    QList<UsageEvent> events;
    int bursts = 0;
};

// Taken from the same error the tests inject, so the expected toasts follow if its wording
// changes.
const QString kReadOnly = ProviderError::readOnlyCalendar().errorDescription();

} // namespace

TEST(AppServicesContainerTest, SearchIndexGivenOrCreated)
{
    test::ServicesHarness given;
    EXPECT_EQ(given.services->searchIndex(), given.givenSearchIndex);
    test::ServicesHarness::Options withoutIndex;
    withoutIndex.withSearchIndex = false;
    test::ServicesHarness created(withoutIndex);
    ASSERT_TRUE(created.services->searchIndex());
    // The harness passed no index in, so the one found above was made by the container.
    EXPECT_FALSE(created.givenSearchIndex);
    EXPECT_TRUE(created.services->settings());
    EXPECT_TRUE(created.services->links());
    EXPECT_FALSE(created.services->pendingUndoConflict());
    EXPECT_FALSE(created.services->trackUsage());
    EXPECT_FALSE(created.services->rebuildSearchIndex());

    QSignalSpy hooks(created.services.get(), &AppServices::rebuildSearchIndexChanged);
    created.services->setRebuildSearchIndex([]() -> QCoro::Task<void> { co_return; });
    created.services->setRebuildSearchIndex([]() -> QCoro::Task<void> { co_return; });
    // Each set sends the signal, even though the second hook does the same as the first.
    EXPECT_EQ(hooks.count(), 2);
    // 32 hexadecimal digits and 4 hyphens make 36 characters, without braces. The pattern below
    // also insists on upper case.
    EXPECT_EQ(AppServices::makeGroupID().size(), 36);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(AppServices::makeGroupID()).hasMatch());
}

TEST_F(AppServicesTest, OpenInNotes)
{
    const NotesObjectID note = await(h.notes->createNote(NoteDraft::fromTitle(
        QStringLiteral("Plan"), QString(), NotesObjectID { QStringLiteral("x-folder-1"), std::nullopt, std::nullopt })));
    // Put up beforehand so that silence can be seen: if a successful open showed a toast of its
    // own, this one would be gone.
    h.services->toasts().show(Toast(QStringLiteral("Earlier")), std::chrono::seconds(5));
    await(h.services->openInNotes(note));
    EXPECT_EQ(toast().message, QStringLiteral("Earlier"));
    EXPECT_TRUE(events.isEmpty());

    h.failures->failAlways(QStringLiteral("showInNotes(_:)"), ProviderError::notFound());
    await(h.services->openInNotes(note));
    EXPECT_EQ(toast().message, QStringLiteral("Couldn't open in Notes: ") + ProviderError::notFound().errorDescription());
    EXPECT_TRUE(toast().isError);
    EXPECT_EQ(toast().undo, ToastSeen::Undo::none);
}

TEST_F(AppServicesTest, PerformRows)
{
    const Reminder milk = h.addReminder(QStringLiteral("Milk"));
    // One action with all it should cause. An empty message means the text is not fixed here: on
    // success it must equal the outcome's summary, and on failure it must start with "Couldn't
    // save: ".
    struct Row {
        const char* name;
        std::function<void(AppServicesTest&)> arrange;
        Action action;
        bool succeeds;
        QString message;
        ToastSeen::Undo undo;
        bool isError;
        QList<UsageEvent> events;
        int bursts;
    };
    // The rows run in order on the same reminder. "uncomplete" reopens what "complete" ticked off,
    // so the "failed complete" after it starts from an open reminder again.
    const Row rows[] = {
        { "create", nullptr, createReminder(QStringLiteral("Bread")), true, QStringLiteral("Created reminder 'Bread'"),
            ToastSeen::Undo::entry, false, { UsageEvent::actionPerformed(QStringLiteral("createReminder"), true) }, 0 },
        { "failed create", [](AppServicesTest& t) { t.failCreates(); }, createReminder(QStringLiteral("Eggs")), false,
            QStringLiteral("Couldn't save: ") + kReadOnly, ToastSeen::Undo::none, true,
            { UsageEvent::actionPerformed(QStringLiteral("createReminder"), false) }, 0 },
        { "complete", nullptr, Action::setReminderCompleted(milk.id, true), true, {}, ToastSeen::Undo::entry, false,
            { UsageEvent::actionPerformed(QStringLiteral("completeReminder"), true) }, 1 },
        { "uncomplete", nullptr, Action::setReminderCompleted(milk.id, false), true, {}, ToastSeen::Undo::entry, false,
            { UsageEvent::actionPerformed(QStringLiteral("uncompleteReminder"), true) }, 0 },
        { "failed complete",
            [](AppServicesTest& t) { t.h.failures->failAlways(QStringLiteral("setCompleted(_:_:)"), ProviderError::readOnlyCalendar()); },
            Action::setReminderCompleted(milk.id, true), false, QStringLiteral("Couldn't save: ") + kReadOnly, ToastSeen::Undo::none, true,
            { UsageEvent::actionPerformed(QStringLiteral("completeReminder"), false) }, 0 },
        { "executor error", nullptr, Action::deleteReminder({ QStringLiteral("gone"), std::nullopt }), false, {}, ToastSeen::Undo::none,
            true, { UsageEvent::actionPerformed(QStringLiteral("deleteReminder"), false) }, 0 },
    };
    for (const Row& row : rows) {
        // Failures set by one row would otherwise stay in force for the rows after it. Events and
        // bursts are reset for the same reason.
        h.failures->clear(QStringLiteral("createReminder(_:)"));
        h.failures->clear(QStringLiteral("setCompleted(_:_:)"));
        events.clear();
        bursts = 0;
        if (row.arrange)
            row.arrange(*this);
        const std::optional<ActionOutcome> outcome = await(h.services->perform(row.action));
        EXPECT_EQ(outcome.has_value(), row.succeeds) << row.name;
        if (!row.message.isEmpty())
            EXPECT_EQ(toast().message, row.message) << row.name;
        else if (outcome)
            EXPECT_EQ(toast().message, outcome->summary) << row.name;
        else
            EXPECT_TRUE(toast().message.startsWith(QStringLiteral("Couldn't save: "))) << row.name;
        EXPECT_EQ(toast().undo, row.undo) << row.name;
        EXPECT_EQ(toast().isError, row.isError) << row.name;
        EXPECT_EQ(events, row.events) << row.name;
        // Of these rows, just the successful completion may raise a burst. Reopening or failing to
        // complete must not.
        EXPECT_EQ(bursts, row.bursts) << row.name;
    }
}

TEST_F(AppServicesTest, EventsComeBeforeTheToastAndConfettiAfterIt)
{
    const Reminder milk = h.addReminder(QStringLiteral("Milk"));
    // All three callbacks append to one list, which is what makes the order between separate
    // signals visible.
    QStringList order;
    h.services->setTrackUsage([&order](const UsageEvent&) { order << QStringLiteral("event"); });
    QObject::connect(&h.services->toasts(), &ToastCenter::currentChanged, [&order] { order << QStringLiteral("toast"); });
    QObject::connect(&h.services->celebrations(), &CelebrationCenter::burstIDChanged, [&order] { order << QStringLiteral("confetti"); });
    (void)await(h.services->perform(Action::setReminderCompleted(milk.id, true)));
    EXPECT_EQ(order, (QStringList { QStringLiteral("event"), QStringLiteral("toast"), QStringLiteral("confetti") }));
    order.clear();
    await(h.services->undoLast());
    // An undo reports the other way round from an action, toast first and event second, and brings
    // no confetti.
    EXPECT_EQ(order, (QStringList { QStringLiteral("toast"), QStringLiteral("event") }));
}

TEST_F(AppServicesTest, AChangeMadeButNotLoggedIsNoFailureToSave)
{
    // A temporary trigger is seen just by the connection that made it, so it is created on the
    // writer, the one the log appends through. It makes the append fail while the reminder itself
    // is still saved by the provider.
    h.database->writer()->write([](DatabaseConnection& db) {
        db.executeScript(
            QStringLiteral("CREATE TEMP TRIGGER refuse_append BEFORE INSERT ON activity_log BEGIN SELECT RAISE(ABORT, 'full'); END;"));
    });
    const std::optional<ActionOutcome> outcome = await(h.services->perform(createReminder(QStringLiteral("Milk"))));
    ASSERT_TRUE(outcome);
    // Undo starts from a log entry, so without an id there is nothing to undo and the toast may
    // offer no undo either.
    EXPECT_FALSE(outcome->logID);
    EXPECT_FALSE(outcome->isUndoable);
    EXPECT_TRUE(toast().message.startsWith(QStringLiteral("Created reminder 'Milk', but"))) << toast().message.toStdString();
    EXPECT_TRUE(toast().isError);
    EXPECT_EQ(toast().undo, ToastSeen::Undo::none);
    // The event still reports success, because the reminder was created. Just its logging failed.
    EXPECT_EQ(events, QList<UsageEvent> { UsageEvent::actionPerformed(QStringLiteral("createReminder"), true) });

    // The group counts changes made, not entries logged, so it returns 2 with the trigger still in
    // place. Unlike the single action, it shows its plain title and no error.
    EXPECT_EQ(await(h.services->performGroup(
                  { createReminder(QStringLiteral("A")), createReminder(QStringLiteral("B")) }, QStringLiteral("Two"))),
        2);
    EXPECT_EQ(toast().message, QStringLiteral("Two"));
    EXPECT_FALSE(toast().isError);
}

TEST_F(AppServicesTest, GroupRows)
{
    // An empty group returns early in effect: nothing is counted, shown or reported.
    EXPECT_EQ(await(h.services->performGroup({}, QStringLiteral("Nothing"))), 0);
    EXPECT_EQ(toast().message, QStringLiteral("<none>"));
    EXPECT_TRUE(events.isEmpty());

    const Reminder a = h.addReminder(QStringLiteral("A"));
    const Reminder b = h.addReminder(QStringLiteral("B"));
    // The middle action names a reminder that doesn't exist. The group must carry on past it, so 2
    // of the 3 succeed and the last reminder is completed too.
    const int partial = await(h.services->performGroup(
        { Action::setReminderCompleted(a.id, true), Action::deleteReminder({ QStringLiteral("gone"), std::nullopt }),
            Action::setReminderCompleted(b.id, true) },
        QStringLiteral("Completed 2 reminders")));
    EXPECT_EQ(partial, 2);
    // The title is the caller's own text and is shown as given. The container adds the number of
    // failures, here 3 actions less 2 successes, and does not mark the toast as an error.
    EXPECT_EQ(toast().message, text("Completed 2 reminders \u00B7 1 couldn't be changed"));
    EXPECT_EQ(toast().undo, ToastSeen::Undo::group);
    EXPECT_FALSE(toast().isError);
    EXPECT_EQ(events,
        (QList<UsageEvent> { UsageEvent::actionPerformed(QStringLiteral("completeReminder"), true),
            UsageEvent::actionPerformed(QStringLiteral("deleteReminder"), false),
            UsageEvent::actionPerformed(QStringLiteral("completeReminder"), true) }));
    // Two reminders were completed, yet the group celebrates once.
    EXPECT_EQ(bursts, 1);

    // Every entry of the group carries the same upper-case id.
    const QList<ActivityEntry> recent = await(h.log->recent(10));
    // Stops the test before the two newest entries are read by index.
    ASSERT_GE(recent.size(), 2);
    ASSERT_TRUE(recent[0].groupID);
    EXPECT_EQ(recent[0].groupID, recent[1].groupID);
    EXPECT_EQ(*recent[0].groupID, recent[0].groupID->toUpper());

    events.clear();
    failCreates();
    h.failures->failAlways(QStringLiteral("deleteReminder(_:)"), ProviderError::notFound());
    // Both actions fail for different reasons, read-only for the create and not found for the
    // deletion. The toast below gives the first one's and drops the group's title.
    const int none = await(
        h.services->performGroup({ createReminder(QStringLiteral("X")), Action::deleteReminder(a.id) }, QStringLiteral("Nothing works")));
    EXPECT_EQ(none, 0);
    EXPECT_EQ(toast().message, QStringLiteral("Couldn't save: ") + kReadOnly);
    EXPECT_TRUE(toast().isError);
    EXPECT_EQ(toast().undo, ToastSeen::Undo::none);
    // Each failed action still reports its own event.
    EXPECT_EQ(events.size(), 2);
}

TEST_F(AppServicesTest, UndoThroughToastHandles)
{
    (void)await(h.services->perform(createReminder(QStringLiteral("Bread"))));
    ASSERT_EQ(toast().undo, ToastSeen::Undo::entry);
    events.clear();
    // Goes by the handle the toast carries, as a click on its undo button would, and not by an
    // entry id.
    await(h.services->undo(*h.services->toasts().current()->undo));
    EXPECT_EQ(toast().message, QStringLiteral("Undone"));
    EXPECT_EQ(events, QList<UsageEvent> { UsageEvent::actionUndone() });
    EXPECT_TRUE(await(h.reminders->reminders(ReminderQuery::all(std::nullopt))).isEmpty());

    (void)await(
        h.services->performGroup({ createReminder(QStringLiteral("A")), createReminder(QStringLiteral("B")) }, QStringLiteral("Two")));
    // Copied out of the toast, because the undo replaces that toast and the handle is needed once
    // more further down.
    const ToastUndo group = *h.services->toasts().current()->undo;
    await(h.services->undo(group));
    EXPECT_EQ(toast().message, QStringLiteral("Undone"));
    EXPECT_TRUE(await(h.reminders->reminders(ReminderQuery::all(std::nullopt))).isEmpty());
    // The group again (Undo All on a finished group): nothing undone, nothing said.
    events.clear();
    h.services->toasts().dismiss();
    await(h.services->undo(group));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(h.services->toasts().current().has_value());

    bool ran = false;
    // A local undo carries a function instead of a log entry. The container runs it and then
    // confirms it with the same toast as the others.
    await(h.services->undo(ToastUndo::local([&ran] { ran = true; })));
    EXPECT_TRUE(ran);
    EXPECT_EQ(toast().message, QStringLiteral("Undone"));

    // Undoing the same entry again fails with the executor's own sentence.
    const qint64 entry = *await(h.services->perform(createReminder(QStringLiteral("C"))))->logID;
    await(h.services->undo(entry));
    events.clear();
    // The entry is already marked as undone, so this second try must fail. A finished group stays
    // silent, whereas a single entry says why.
    await(h.services->undo(entry));
    EXPECT_TRUE(toast().message.startsWith(QStringLiteral("Couldn't undo: "))) << toast().message.toStdString();
    // Longer than the bare prefix, so a reason really follows it.
    EXPECT_GT(toast().message.size(), QStringLiteral("Couldn't undo: ").size());
    EXPECT_TRUE(toast().isError);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(AppServicesTest, UndoLast)
{
    // With an empty log there is nothing to undo, which is not an error and brings up no toast.
    await(h.services->undoLast());
    EXPECT_EQ(toast().message, QStringLiteral("<none>"));
    EXPECT_TRUE(events.isEmpty());

    (void)await(h.services->perform(createReminder(QStringLiteral("Bread"))));
    events.clear();
    await(h.services->undoLast());
    EXPECT_EQ(toast().message, QStringLiteral("Undid: Created reminder 'Bread'"));
    EXPECT_EQ(events, QList<UsageEvent> { UsageEvent::actionUndone() });

    // An entry without a summary is named by its action type.
    ActivityEntry bare = *await(h.log->entry(*await(h.services->perform(createReminder(QStringLiteral("Jam"))))->logID));
    h.database->writer()->write([&](DatabaseConnection& db) {
        db.execute(QStringLiteral("UPDATE activity_log SET summary = NULL WHERE id = ?"), { SqlValue(*bare.id) });
    });
    await(h.services->undoLast());
    EXPECT_EQ(toast().message, QStringLiteral("Undid: createReminder"));
}

TEST_F(AppServicesTest, ConflictsAreParkedReplacedCancelledAndConfirmed)
{
    const Reminder milk = h.addReminder(QStringLiteral("Milk"));
    // Sets up a conflict: the container renames "Milk" to "Oat milk" and logs it, then the
    // provider is changed directly to "Soy milk". The reminder no longer matches what the entry
    // left, so a plain undo would wipe out the later edit.
    ReminderDraft renamed = ReminderDraft::from(milk);
    renamed.title = QStringLiteral("Oat milk");
    const qint64 entry = *await(h.services->perform(Action::updateReminder(milk.id, renamed)))->logID;
    renamed.title = QStringLiteral("Soy milk");
    (void)await(h.reminders->updateReminder(milk.id, renamed));

    QSignalSpy parked(h.services.get(), &AppServices::pendingUndoConflictChanged);
    // Compared by id, since a new toast with the same text would otherwise go unnoticed.
    const QUuid toastBefore = h.services->toasts().current()->id();
    events.clear();
    await(h.services->undo(entry));
    // The undo neither ran nor failed. It waits for an answer, so there is no new toast and no
    // event yet.
    ASSERT_TRUE(h.services->pendingUndoConflict());
    EXPECT_EQ(h.services->pendingUndoConflict()->entryID, entry);
    EXPECT_EQ(h.services->toasts().current()->id(), toastBefore);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(parked.count(), 1);

    // The same conflict again changes nothing a reader sees.
    await(h.services->undoLast());
    // undoLast() came upon the same entry, still not undone. Parking an equal conflict again sends
    // no second signal.
    EXPECT_EQ(parked.count(), 1);

    // A newer conflict replaces the parked one.
    const Reminder tea = h.addReminder(QStringLiteral("Tea"));
    ReminderDraft teaDraft = ReminderDraft::from(tea);
    teaDraft.title = QStringLiteral("Green tea");
    const qint64 teaEntry = *await(h.services->perform(Action::updateReminder(tea.id, teaDraft)))->logID;
    teaDraft.title = QStringLiteral("Black tea");
    (void)await(h.reminders->updateReminder(tea.id, teaDraft));
    await(h.services->undo(teaEntry));
    // Just one conflict is held at a time, so the question about the milk is dropped without an
    // answer.
    EXPECT_EQ(h.services->pendingUndoConflict()->entryID, teaEntry);

    // Cancelling the sheet drops it; confirming nothing then does nothing.
    h.services->setPendingUndoConflict(std::nullopt);
    const QUuid toastAfterCancel = h.services->toasts().current()->id();
    await(h.services->confirmPendingUndo());
    EXPECT_EQ(h.services->toasts().current()->id(), toastAfterCancel);
    // Cancelling leaves the outside edit as it was.
    EXPECT_EQ(await(h.reminders->reminder(tea.id))->title, QStringLiteral("Black tea"));

    // The milk entry was never undone, so asking again parks it again, this time to be confirmed.
    await(h.services->undo(entry));
    ASSERT_TRUE(h.services->pendingUndoConflict());
    events.clear();
    // Notes at each signal whether the conflict is already gone. A single true means one signal,
    // sent when the property was empty, so a listener that closes its sheet on the signal never
    // reads a stale conflict.
    QList<bool> clearedFirst;
    QObject::connect(h.services.get(), &AppServices::pendingUndoConflictChanged,
        [this, &clearedFirst] { clearedFirst << !h.services->pendingUndoConflict().has_value(); });
    await(h.services->confirmPendingUndo());
    EXPECT_EQ(clearedFirst, QList<bool> { true });
    EXPECT_EQ(toast().message, QStringLiteral("Undone"));
    EXPECT_EQ(events, QList<UsageEvent> { UsageEvent::actionUndone() });
    // A confirmed undo overrides the outside edit: "Soy milk" goes back to "Milk", the title from
    // before the logged rename.
    EXPECT_EQ(await(h.reminders->reminder(milk.id))->title, QStringLiteral("Milk"));
}

TEST_F(AppServicesTest, WithoutTheHookNothingIsEmitted)
{
    // Replaces the fixture's hook with none. Actions and undo must do without it and still show
    // their toasts.
    h.services->setTrackUsage(nullptr);
    (void)await(h.services->perform(createReminder(QStringLiteral("Bread"))));
    await(h.services->undoLast());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(toast().message, QStringLiteral("Undid: Created reminder 'Bread'"));
}

TEST_F(AppServicesTest, ADestroyedCallerDoesNotStopTheWrite)
{
    {
        // The task starts running at the call and is dropped at the end of the block without being
        // awaited, as when the window that asked for it closes.
        QCoro::Task<std::optional<ActionOutcome>> abandoned = h.services->perform(createReminder(QStringLiteral("Kept")));
        Q_UNUSED(abandoned);
    }
    ASSERT_TRUE(test::spinUntil([this] { return !await(h.reminders->reminders(ReminderQuery::all(std::nullopt))).isEmpty(); }));
    // The write runs on to its end: logged, and announced by its toast.
    ASSERT_TRUE(test::spinUntil([this] { return h.services->toasts().current().has_value(); }));
    EXPECT_EQ(toast().message, QStringLiteral("Created reminder 'Kept'"));
}

TEST_F(AppServicesTest, AWriteOutlivesTheContainerAndReportsNothing)
{
    {
        QCoro::Task<std::optional<ActionOutcome>> abandoned = h.services->perform(createReminder(QStringLiteral("Kept")));
        Q_UNUSED(abandoned);
    }
    h.services.reset(); // as at quit, with the write still running
    ASSERT_TRUE(test::spinUntil([this] { return !await(h.reminders->reminders(ReminderQuery::all(std::nullopt))).isEmpty(); }));
    // Waits for the log entry first, so that the missing event below is known to be missing and
    // not just late.
    ASSERT_TRUE(test::spinUntil([this] { return !await(h.log->recent(10)).isEmpty(); }));
    EXPECT_TRUE(events.isEmpty()); // the report back went with the container
}

// Each way into an undo, left mid-way with the container and every other
// share of its executor gone (as at quit): the undo still ends, logged, and
// the executor goes only after it.
TEST(AppServicesUndoLifetime, AnUndoOutlivesTheContainerAndItsExecutor)
{
    const std::vector<std::pair<const char*, std::function<QCoro::Task<void>(AppServices&, qint64)>>> ways {
        { "undoLast", [](AppServices& services, qint64) { return services.undoLast(); } },
        { "undo(entry)", [](AppServices& services, qint64 entry) { return services.undo(entry); } },
        { "undo(toast)", [](AppServices& services, qint64 entry) { return services.undo(ToastUndo::entry(entry)); } },
    };
    for (const auto& [name, start] : ways) {
        SCOPED_TRACE(name);
        // A new harness for each way, because the round ends with its container destroyed.
        test::ServicesHarness h;
        ReminderDraft draft;
        draft.title = QStringLiteral("Gone");
        draft.listID = QStringLiteral("list-1");
        const std::optional<ActionOutcome> made = await(h.services->perform(Action::createReminder(draft)));
        // Both are needed further down, the log id to start the undo and the item id to look for
        // the reminder.
        ASSERT_TRUE(made && made->logID);
        {
            QCoro::Task<void> abandoned = start(*h.services, *made->logID);
            Q_UNUSED(abandoned);
        }
        // A weak pointer doesn't keep the executor alive. Once the two shares below are dropped,
        // it expires when the running undo lets go of the last one, which is how the test knows
        // the undo has ended.
        const std::weak_ptr<ActionExecutor> executor = h.executor;
        h.services.reset();
        h.executor.reset();
        ASSERT_TRUE(test::spinUntil([&] { return executor.expired(); }));
        // The executor could also have gone too early, so the log and the provider are checked:
        // the entry is marked undone and the created reminder is no longer there.
        EXPECT_TRUE(await(h.log->entry(*made->logID))->undoneAt.has_value());
        EXPECT_FALSE(await(h.reminders->reminder(ReminderID { made->item.id, std::nullopt })));
    }
}

TEST_F(AppServicesTest, QuickAddCreatesThroughPerform)
{
    // Zone, locale and time are all passed in, so the dates below don't depend on the machine the
    // test runs on.
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
    const QDateTime now = h.clock->now();
    (void)await(h.reminders->createList(QStringLiteral("errands"), std::nullopt, std::nullopt));

    const auto made = await(QuickAddComposer::create(
        QuickAddKind::reminder, QStringLiteral("Stamps #ERRANDS"), std::nullopt, *h.services, now, calendar, *h.defaults));
    ASSERT_TRUE(made);
    const Reminder stamps = *await(h.reminders->reminder({ made->item.id, std::nullopt }));
    EXPECT_EQ(stamps.title, QStringLiteral("Stamps"));
    EXPECT_EQ(stamps.listID, QStringLiteral("list-2")); // the first of two lists equal but for case
    ASSERT_TRUE(stamps.due);
    // Neither the text nor a selected day gives a date, yet the reminder gets one. It is a date
    // without a time, counted from the `now` passed in.
    EXPECT_EQ(*stamps.due, ReminderDue::date({ 2026, 12, 16 }));
    // The same event a direct perform() reports, which shows that quick add takes that path and
    // doesn't write to the provider itself.
    EXPECT_EQ(events, QList<UsageEvent> { UsageEvent::actionPerformed(QStringLiteral("createReminder"), true) });

    // "tomorrow" counts from the selected day; an unknown list leaves it to the defaults.
    h.defaults->setString(QStringLiteral("reminders.defaultListID"), QStringLiteral("list-1"));
    // Midnight of 18 December in Berlin is 23:00 UTC on the 17th. The day has to be read back in
    // the calendar's zone, or "tomorrow" would come out as the 18th and not the 19th.
    const QDateTime friday = QDateTime(QDate(2026, 12, 18), QTime(0, 0), QTimeZone("Europe/Berlin")).toUTC();
    const auto later = await(QuickAddComposer::create(
        QuickAddKind::reminder, QStringLiteral("Call tomorrow #nowhere"), friday, *h.services, now, calendar, *h.defaults));
    ASSERT_TRUE(later);
    const Reminder call = *await(h.reminders->reminder({ later->item.id, std::nullopt }));
    EXPECT_EQ(call.listID, QStringLiteral("list-1"));
    EXPECT_EQ(*call.due, ReminderDue::date({ 2026, 12, 19 }));

    const auto undated = await(
        QuickAddComposer::create(QuickAddKind::reminder, QStringLiteral("Water plants"), friday, *h.services, now, calendar, *h.defaults));
    // Without a date word in the text, the selected day itself becomes the due date, where
    // "tomorrow" above moved one day on from it.
    EXPECT_EQ(*await(h.reminders->reminder({ undated->item.id, std::nullopt }))->due, ReminderDue::date({ 2026, 12, 18 }));

    h.defaults->setInteger(QStringLiteral("calendar.defaultAlertMinutes"), 10);
    const auto event = await(
        QuickAddComposer::create(QuickAddKind::event, QStringLiteral("Retro"), std::nullopt, *h.services, now, calendar, *h.defaults));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->item.kind, ItemKind::event);

    const auto note = await(QuickAddComposer::create(
        QuickAddKind::note, QStringLiteral("Ideas\nfirst\n\nsecond"), std::nullopt, *h.services, now, calendar, *h.defaults));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->item.kind, ItemKind::note);

    // Comes last because the failure stays in force and would stop the reminders created above.
    failCreates();
    EXPECT_FALSE(await(
        QuickAddComposer::create(QuickAddKind::reminder, QStringLiteral("Fails"), std::nullopt, *h.services, now, calendar, *h.defaults)));
    EXPECT_TRUE(toast().isError);
}

TEST_F(AppServicesTest, ACompletionPlaysItsSoundOnlyWhenItWentThroughAndRunsOncePerReminder)
{
    const Reminder milk = h.addReminder(QStringLiteral("Milk"));
    const Reminder bread = h.addReminder(QStringLiteral("Bread"));
    // Another object the container owns, made before the first completion,
    // is never taken for the completions' own record.
    QObject* other = new QObject(h.services.get());
    int sounds = 0;
    const auto sound = [&sounds] { ++sounds; };
    // start() returns before the write has ended, so the results can be checked just after neither
    // reminder is in flight any more.
    const auto settle = [&] {
        return test::spinUntil([&] {
            return !ReminderCompletion::isInFlight(*h.services, milk.id.calendarItemIdentifier)
                && !ReminderCompletion::isInFlight(*h.services, bread.id.calendarItemIdentifier);
        });
    };

    // A second call while the first is in flight (a held Space, a double click) is dropped;
    // another reminder is not held up by it.
    EXPECT_TRUE(ReminderCompletion::start(*h.services, milk.id, true, true, sound));
    // Refused because milk is still in flight, even though this call asks for the opposite state.
    // If it got through, the reminder would end up open again and the check below would fail.
    EXPECT_FALSE(ReminderCompletion::start(*h.services, milk.id, false, true, sound));
    // The fourth argument is false here, so bread is completed without a sound. That leaves 1
    // sound for two completions.
    EXPECT_TRUE(ReminderCompletion::start(*h.services, bread.id, true, false, sound));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(await(h.reminders->reminder(milk.id))->isCompleted);
    EXPECT_TRUE(await(h.reminders->reminder(bread.id))->isCompleted);
    EXPECT_EQ(sounds, 1) << "the sound follows only the completion that asked for it";

    // Reopening never plays it.
    EXPECT_TRUE(ReminderCompletion::start(*h.services, milk.id, false, true, sound));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sounds, 1);

    // A failed completion shows the container's error and no sound; the reminder can be tried again.
    h.failures->failAlways(QStringLiteral("setCompleted(_:_:)"), ProviderError::readOnlyCalendar());
    // True means the completion was taken on, not that it worked. The failure shows later, in the
    // toast.
    EXPECT_TRUE(ReminderCompletion::start(*h.services, milk.id, true, true, sound));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(toast().isError);
    EXPECT_TRUE(toast().message.startsWith(QStringLiteral("Couldn't save: ")));
    EXPECT_EQ(sounds, 1);
    h.failures->clear(QStringLiteral("setCompleted(_:_:)"));
    // Taken on again, so the failed run left no in-flight mark behind. Its success brings the
    // second sound.
    EXPECT_TRUE(ReminderCompletion::start(*h.services, milk.id, true, true, sound));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sounds, 2);
    delete other;
}
