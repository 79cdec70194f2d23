/*
 * Exercises the reminder inspector's model without any UI, checking what it shows against what the
 * mock provider has stored. Most tests build a Rig, which joins the model to a services harness, a
 * navigation model and hand-fired timers through the model's seams. A test adds reminders directly
 * to the provider, shows one, acts on the model and calls settle() before reading the result back;
 * checks made before settle() cover what must change at once. The last test swaps in a provider
 * whose reads can be held, to see how overlapping loads behave.
 */
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"

#include "FeatureUI/Reminders/AlarmFormatting.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/ReminderCompletion.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Persistence/TaskEstimateStore.h"
#include "ProviderMocks/FailingRemindersProvider.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QCoroTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vantle {
namespace {

using namespace Qt::StringLiterals;

// Timers the test fires by hand: the 0.7 s debounce without waiting.
struct FakeTimers {
    // State shared between a Timer handed to the model and the list the test works on. The test
    // can thus fire or inspect a wait without reaching into the model.
    struct Slot {
        std::function<void()> fire;
        bool armed = false;
    };
    // One entry per timer made by the factory, kept for the life of the test even if the model
    // drops its timer.
    std::vector<std::shared_ptr<Slot>> waits;

    class Timer final : public ReminderInspectorModel::Timer
    {
    public:
        explicit Timer(std::shared_ptr<Slot> slot)
            : m_slot(std::move(slot))
        { }
        // The requested duration is ignored: the wait ends when the test calls elapse(). Starting
        // again replaces the earlier callback, so restarting a pending wait leaves one firing, not
        // two.
        void start(std::chrono::milliseconds, std::function<void()> fire) override
        {
            m_slot->fire = std::move(fire);
            m_slot->armed = true;
        }
        // The callback stays in the slot but is no longer reached, because elapse() skips slots
        // that are not armed.
        void cancel() override { m_slot->armed = false; }

    private:
        std::shared_ptr<Slot> m_slot;
    };

    ReminderInspectorModel::TimerFactory factory()
    {
        // The factory captures this object's address, so it has to stay in place for as long as
        // the model may ask for timers.
        return [this] {
            waits.push_back(std::make_shared<Slot>());
            return std::make_unique<Timer>(waits.back());
        };
    }
    // Lets every armed wait elapse.
    void elapse()
    {
        for (const auto& slot : waits) {
            if (slot->armed) {
                // Disarmed before the callback runs, so that a callback which starts the same
                // timer again leaves it armed.
                slot->armed = false;
                slot->fire();
            }
        }
    }
    [[nodiscard]] bool anyArmed() const
    {
        return std::any_of(waits.begin(), waits.end(), [](const auto& slot) { return slot->armed; });
    }
};

// Fixes the time zone, the locale and the first day of the week, so results do not depend on the
// machine's settings.
CalendarHelper berlin()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(u"en_US"_s), Weekday::monday);
}

// Takes Berlin wall time in 2026 and returns the UTC instant. 18 March 10:00 becomes 09:00 UTC,
// while 29 March 09:00, after the change to summer time, becomes 07:00 UTC.
QDateTime berlinAt(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// The model is declared last and so destroyed first, while the harness, navigation, timers and
// counters its seams refer to still exist. The seams capture this, so a Rig must not be copied or
// moved.
struct Rig {
    test::ServicesHarness harness;
    NavigationModel navigation;
    FakeTimers timers;
    int sounds = 0;
    // Read at the time of each write, so a test can turn failure on after earlier estimates have
    // been stored.
    bool estimateFails = false;
    std::unique_ptr<ReminderInspectorModel> model;

    Rig()
    {
        ReminderInspectorModel::Seams seams;
        seams.reminders = harness.services->reminders();
        AppServices* services = harness.services.get();
        seams.perform = [services](Action action) { return services->perform(std::move(action)); };
        std::shared_ptr<AppDatabase> database = harness.database;
        // A new store object is made for each call over the same database, so a value read back
        // has come from the database and not from a cached object.
        seams.readEstimate = [database](const ReminderID& id) { return TaskEstimateStore(*database).minutes(id); };
        seams.writeEstimate = [this, database](int minutes, const ReminderID& id) {
            // The exception is thrown before the database is touched, so the earlier estimate
            // stays stored.
            if (estimateFails)
                throw std::runtime_error("read-only");
            TaskEstimateStore(*database).setMinutes(minutes, id);
        };
        // The counter stands in for the sound itself. It goes up when ReminderCompletion calls
        // back, which is how the tests see whether a sound was due.
        seams.setCompleted = [this, services](const ReminderID& id, bool completed, bool playsSound) {
            return ReminderCompletion::start(*services, id, completed, playsSound, [this] { ++sounds; });
        };
        // The preference is fixed to on, so a missing sound in a test comes from the completion
        // logic and not from the setting.
        seams.playsCompletionSound = [] { return true; };
        seams.timers = timers.factory();
        seams.calendar = [] { return berlin(); };
        // The model's present is 18 March 2026, 10:00 in Berlin. Dates in the tests are chosen
        // around it.
        seams.now = [] { return berlinAt(3, 18, 10); };
        model = std::make_unique<ReminderInspectorModel>(std::move(seams), &navigation);
    }

    // Creates through the provider and not through the model, so setting up data does not add to
    // updates().
    Reminder add(const QString& title, const QString& listID = u"list-1"_s, std::optional<ReminderID> parent = std::nullopt)
    {
        ReminderDraft draft;
        draft.title = title;
        draft.listID = listID;
        draft.parentID = parent;
        return test::await(harness.reminders->createReminder(draft));
    }
    // Dereferences the result directly, so the reminder must still exist. Tests that delete one
    // check the model instead.
    Reminder stored(const Reminder& reminder) { return *test::await(harness.reminders->reminder(reminder.id)); }
    // Counts recorded calls by this exact name, including those the mock was sent by code other
    // than the model.
    [[nodiscard]] int updates() const { return int(harness.reminders->recordedCalls().count(u"updateReminder(_:with:)"_s)); }
    // A reload that has not begun yet also looks idle. The 20 ms in between let queued work and
    // change notices start one, and the second wait sees it through.
    void settle()
    {
        test::spinUntil([&] { return !model->isLoading(); });
        test::spinFor(20);
        test::spinUntil([&] { return !model->isLoading(); });
    }
    void show(const Reminder& reminder)
    {
        model->setReminderID(reminder.id.calendarItemIdentifier);
        settle();
    }
    // Puts the focus in the field first, as real typing would, then replaces the whole text; it
    // does not append to what is there.
    void type(const QString& text)
    {
        model->setTitleFocused(true);
        model->setTitleText(text);
    }
};

} // namespace

TEST(ReminderInspectorLoad, FindsListParentAndSortedDirectSubtasks)
{
    Rig rig;
    const Reminder parent = rig.add(u"Plan"_s);
    const Reminder ten = rig.add(u"Step 10"_s, u"list-1"_s, parent.id);
    // The lower-case title and the numbers make the order telling: a plain text sort would put
    // "Step 10" before "step 2", whereas the expected order ignores case and compares 2 with 10 as
    // numbers.
    rig.add(u"step 2"_s, u"list-1"_s, parent.id);
    const Reminder one = rig.add(u"Step 1"_s, u"list-1"_s, parent.id);
    const Reminder other = rig.add(u"Other"_s);
    // A subtask of another parent in the same list, which must not appear among the subtasks of
    // "Plan".
    rig.add(u"Elsewhere"_s, u"list-1"_s, other.id);
    Q_UNUSED(one);

    rig.show(parent);
    ASSERT_TRUE(rig.model->hasReminder());
    EXPECT_EQ(rig.model->listTitle(), u"Tasks"_s);
    EXPECT_FALSE(rig.model->parent().has_value());
    QStringList titles;
    for (const Reminder& each : rig.model->subtaskList())
        titles << each.title;
    EXPECT_EQ(titles, (QStringList { u"Step 1"_s, u"step 2"_s, u"Step 10"_s }));
    // No estimate has been stored for this reminder, so 30 is the value the model falls back to.
    EXPECT_EQ(rig.model->estimateMinutes(), 30);

    rig.show(ten);
    EXPECT_EQ(rig.model->parentTitle(), u"Plan"_s);
    EXPECT_TRUE(rig.model->isSubtask());
}

TEST(ReminderInspectorLoad, AMissingParentAndAVanishedReminder)
{
    Rig rig;
    const Reminder parent = rig.add(u"Plan"_s);
    const Reminder child = rig.add(u"Child"_s, u"list-1"_s, parent.id);
    // The child is left with the id of a parent that no longer exists. The model must then still
    // call it a subtask, while having no parent to show but a dash.
    test::await(rig.harness.reminders->deleteReminder(parent.id));
    rig.show(child);
    ASSERT_TRUE(rig.model->hasReminder());
    EXPECT_FALSE(rig.model->parent().has_value());
    EXPECT_TRUE(rig.model->isSubtask());
    EXPECT_EQ(rig.model->parentValue(), u"\u2014"_s);
    // Deleted behind the model's back, so the model learns of it from the provider. It drops the
    // reminder but keeps the last title text.
    test::await(rig.harness.reminders->deleteReminder(child.id));
    rig.settle();
    EXPECT_FALSE(rig.model->hasReminder());
    EXPECT_EQ(rig.model->titleText(), u"Child"_s);
}

TEST(ReminderInspectorCommit, NoOpSendsNothingAndFlagAlwaysSends)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    // The reminder is already in list-1, so the choice changes nothing and must not reach the
    // provider.
    rig.model->chooseList(u"list-1"_s);
    rig.settle();
    EXPECT_EQ(rig.updates(), 0);
    rig.model->toggleFlagged();
    rig.settle();
    EXPECT_EQ(rig.updates(), 1);
    EXPECT_TRUE(rig.model->isFlagged());
}

TEST(ReminderInspectorCommit, TwoQuickChoicesBothStick)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    // The second choice comes before the first one's reload.
    rig.model->choosePriority(3);
    // Made without settling, so the model may still hold the reminder as first loaded. An update
    // that wrote all fields from that old copy would set the priority back.
    rig.model->chooseList(u"list-2"_s);
    rig.settle();
    const Reminder after = rig.stored(reminder);
    EXPECT_EQ(after.priority, ReminderPriority::high);
    EXPECT_EQ(after.listID, u"list-2"_s);
}

TEST(ReminderInspectorText, OneSaveAfterThePauseAndBlankReverted)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    rig.type(u"Call M"_s);
    // Replaces the text while the first wait is still pending. One elapse() then has to produce a
    // single update carrying the later text.
    rig.type(u"Call Mum "_s);
    EXPECT_TRUE(rig.timers.anyArmed());
    EXPECT_EQ(rig.updates(), 0);
    rig.timers.elapse();
    rig.settle();
    EXPECT_EQ(rig.updates(), 1);
    // The trailing space is stored as typed; the title is not trimmed on this path.
    EXPECT_EQ(rig.stored(reminder).title, u"Call Mum "_s);

    // Spaces only: the pending edit is dropped, focus loss puts the title back.
    rig.type(u"   "_s);
    rig.timers.elapse();
    rig.settle();
    // The count is still 1 from the earlier save, so the blank title was not sent.
    EXPECT_EQ(rig.updates(), 1);
    rig.model->setTitleFocused(false);
    EXPECT_EQ(rig.model->titleText(), u"Call Mum "_s);
}

TEST(ReminderInspectorText, ReturnSavesAtOnceAndCancelsTheWait)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    rig.type(u"Call Dad"_s);
    rig.model->commitTitleIfNeeded();
    // Committing has to cancel the pending wait. Otherwise the elapse() that follows would save
    // the same title a second time and bring the count to 2.
    EXPECT_FALSE(rig.timers.anyArmed());
    rig.timers.elapse();
    rig.settle();
    EXPECT_EQ(rig.updates(), 1);
    EXPECT_EQ(rig.stored(reminder).title, u"Call Dad"_s);
}

TEST(ReminderInspectorText, LinkTrimmedAndNotesCleared)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Read"_s);
    rig.show(reminder);
    rig.model->setURLFocused(true);
    rig.model->setURLText(u"  https://example.org/a  "_s);
    // Losing the focus saves without the timer, so this test does not need elapse().
    rig.model->setURLFocused(false);
    rig.settle();
    EXPECT_EQ(rig.stored(reminder).url, QUrl(u"https://example.org/a"_s));
    // Clearing notes that were already empty sends nothing.
    rig.model->setNotesFocused(true);
    rig.model->setNotesText(u" "_s);
    rig.model->setNotesFocused(false);
    rig.settle();
    // The one update is the link's. Notes holding a single space count as empty, and the stored
    // notes were empty already.
    EXPECT_EQ(rig.updates(), 1);
}

TEST(ReminderInspectorText, AChoiceRightAfterTypingKeepsBoth)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    rig.type(u"Call Mum"_s);
    // The title edit is still waiting for its timer when the priority is chosen, so both changes
    // have to survive the update and the reload that follows.
    rig.model->choosePriority(2);
    rig.settle();
    // Runs a wait that may be left over, to show that it cannot write an older state over the two
    // stored changes.
    rig.timers.elapse();
    rig.settle();
    const Reminder after = rig.stored(reminder);
    EXPECT_EQ(after.title, u"Call Mum"_s);
    EXPECT_EQ(after.priority, ReminderPriority::medium);
}

TEST(ReminderInspectorText, AnIdChangeFlushesToTheFirstAndNeverWritesItsTextIntoTheSecond)
{
    Rig rig;
    const Reminder a = rig.add(u"Alpha"_s);
    const Reminder b = rig.add(u"Beta"_s);
    rig.show(a);
    rig.type(u"Alpha 2"_s);
    // The caret stays in the title while another row is clicked.
    rig.show(b);
    // The timer was not fired by the test, so it is the change of reminder itself that saved
    // Alpha's pending text.
    EXPECT_EQ(rig.stored(a).title, u"Alpha 2"_s);
    EXPECT_EQ(rig.model->titleText(), u"Beta"_s);
    // The title field still has the focus when it starts showing Beta. Committing and then leaving
    // it must not send Alpha's text under Beta's id.
    rig.model->commitTitleIfNeeded();
    rig.model->setTitleFocused(false);
    rig.settle();
    EXPECT_EQ(rig.stored(b).title, u"Beta"_s);
}

TEST(ReminderInspectorText, AReloadWhileTypingKeepsTheText)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    rig.type(u"Call M"_s);
    // The store still holds "Call", so a reload that refilled a focused field would wipe out what
    // has been typed.
    rig.model->reload();
    rig.settle();
    EXPECT_EQ(rig.model->titleText(), u"Call M"_s);
}

TEST(ReminderInspectorText, EditFlushesFirstAndDeleteDropsPendingEdits)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    rig.type(u"Call Mum"_s);
    // The sheet edits the stored reminder, so the pending title is saved on the way; the later
    // check on the store needs no elapse().
    rig.model->edit();
    ASSERT_TRUE(rig.navigation.sheet().has_value());
    EXPECT_EQ(*rig.navigation.sheet(), SheetRequest::editReminder(reminder.id));
    rig.settle();
    EXPECT_EQ(rig.stored(reminder).title, u"Call Mum"_s);

    rig.navigation.setSelection(ItemSelection::reminder(reminder.id));
    rig.type(u"Call Mum now"_s);
    rig.model->confirmDelete();
    rig.settle();
    EXPECT_FALSE(rig.timers.anyArmed());
    // Still the one update made by edit(): "Call Mum now" was dropped along with its timer instead
    // of being written to a reminder about to go.
    EXPECT_EQ(rig.updates(), 1);
    EXPECT_FALSE(rig.navigation.selection().has_value());
}

TEST(ReminderInspectorDelete, AFailedDeleteStillClosesAndAVanishedOneDoesNothing)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    rig.navigation.setSelection(ItemSelection::reminder(reminder.id));
    // Makes the next delete fail once, so the reminder remains stored while the selection is
    // cleared all the same.
    rig.harness.failures->failNext(u"deleteReminder(_:)"_s, ProviderError::underlying(u"locked"_s));
    rig.model->confirmDelete();
    test::spinUntil([&] { return !rig.navigation.selection().has_value(); });
    EXPECT_FALSE(rig.navigation.selection().has_value());

    // This delete is expected to work, the single failure having been used up. It leaves the model
    // with no reminder to act on.
    test::await(rig.harness.reminders->deleteReminder(reminder.id));
    rig.settle();
    rig.navigation.setSelection(ItemSelection::reminder(reminder.id));
    rig.model->confirmDelete();
    rig.settle();
    // With nothing loaded, confirmDelete() returns without touching the selection, which may by
    // now belong to something else.
    EXPECT_TRUE(rig.navigation.selection().has_value());
}

TEST(ReminderInspectorCompletion, SoundOnlyAfterACompletionThatWentThrough)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    const Reminder sub = rig.add(u"Dial"_s, u"list-1"_s, reminder.id);
    rig.show(reminder);
    // The first completion is refused, so it must leave the sound count at 0.
    rig.harness.failures->failNext(u"setCompleted(_:_:)"_s, ProviderError::underlying(u"locked"_s));
    rig.model->toggleCompleted();
    rig.settle();
    EXPECT_EQ(rig.sounds, 0);
    rig.model->toggleCompleted();
    // A second toggle while the first is in flight is dropped.
    rig.model->toggleCompleted();
    // Had the dropped toggle been carried out as well, it would have turned the completion back
    // off and this wait would run out.
    test::spinUntil([&] { return rig.model->isCompleted(); });
    rig.settle();
    EXPECT_TRUE(rig.stored(reminder).isCompleted);
    EXPECT_EQ(rig.sounds, 1);
    rig.model->toggleSubtaskCompleted(sub.id.calendarItemIdentifier);
    test::spinUntil([&] { return rig.stored(sub).isCompleted; });
    // The count remains 1 from the parent's completion: ticking a subtask off here is silent.
    EXPECT_EQ(rig.sounds, 1);
}

TEST(ReminderInspectorDates, DueDefaultsAndStartBounds)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    // A due at 00:40: the default start is the day's start, not the day before.
    rig.model->pickDueTime(berlinAt(3, 20, 0, 40));
    rig.settle();
    // Nothing has been picked as a start yet. What is checked is the proposed value, held at 00:00
    // on 20 March.
    EXPECT_EQ(rig.model->startDate(), berlinAt(3, 20, 0, 0));
    // Due at 14:25, start asked for 14:20: held 15 minutes before the due.
    rig.model->pickDueTime(berlinAt(3, 20, 14, 25));
    rig.settle();
    rig.model->pickStartTime(berlinAt(3, 20, 14, 20));
    rig.settle();
    // The latest start allowed is 14:25 less 15 minutes, which is 14:10, so the requested 14:20 is
    // pulled back to it.
    EXPECT_EQ(rig.stored(reminder).start, ReminderDue::dateTime(berlinAt(3, 20, 14, 10)));
    EXPECT_TRUE(rig.model->hasTimeSpan());
    // A due moved to 08:30 the next day carries the start along; one past the due is dropped.
    rig.model->pickDueTime(berlinAt(3, 20, 8, 30));
    rig.settle();
    // The due moved back within 20 March, from 14:25 to 08:30. The stored start of 14:10 would now
    // fall after it, so it is removed and not shifted.
    EXPECT_FALSE(rig.stored(reminder).start.has_value());
    // Switching the time on starts from 09:00.
    rig.model->setDueHasTime(false);
    rig.settle();
    // Switching the time off turns the due into a plain date: 20 March stays and 08:30 is
    // forgotten.
    EXPECT_EQ(rig.stored(reminder).due, ReminderDue::date(LocalDate { 2026, 3, 20 }));
    rig.model->setDueHasTime(true);
    rig.settle();
    // The time comes back as 09:00 and not as the earlier 08:30, since a date-only due holds no
    // time to restore.
    EXPECT_EQ(rig.stored(reminder).due, ReminderDue::dateTime(berlinAt(3, 20, 9)));
    // A day picked on the clock-change day keeps the time.
    rig.model->pickDueDay(berlinAt(3, 29, 0));
    rig.settle();
    // The wall time is kept, not the distance in hours: 09:00 is 08:00 UTC on 20 March but 07:00
    // UTC on the 29th. Adding nine days of 24 hours would give 10:00 in Berlin.
    EXPECT_EQ(rig.stored(reminder).due, ReminderDue::dateTime(berlinAt(3, 29, 9)));
}

TEST(ReminderInspectorDates, AStartOnlyWithATimedDue)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    EXPECT_FALSE(rig.model->showsStartRow());
    // No due: nothing to bound a start by, so a pick writes nothing.
    rig.model->pickStartTime(berlinAt(3, 18, 9));
    rig.settle();
    EXPECT_EQ(rig.updates(), 0);
    EXPECT_FALSE(rig.stored(reminder).start.has_value());
    // A day without a time: still no start row, and a pick stays ignored.
    rig.model->pickDueDay(berlinAt(3, 20, 0));
    // Checked before settling, so this is the model's immediate state and not the result of a
    // reload.
    EXPECT_FALSE(rig.model->showsStartRow());
    rig.settle();
    rig.model->pickStartTime(berlinAt(3, 20, 9));
    rig.settle();
    // The single update is the day picked above. The start picked afterwards was ignored and sent
    // nothing.
    EXPECT_EQ(rig.updates(), 1);
    EXPECT_FALSE(rig.stored(reminder).start.has_value());
    // A time of day shows the row at once, and switching it off hides it at once.
    rig.model->setDueHasTime(true);
    EXPECT_TRUE(rig.model->showsStartRow());
    rig.settle();
    rig.model->pickStartTime(berlinAt(3, 20, 8));
    rig.settle();
    EXPECT_EQ(rig.stored(reminder).start, ReminderDue::dateTime(berlinAt(3, 20, 8)));
    rig.model->setDueHasTime(false);
    EXPECT_FALSE(rig.model->showsStartRow());
    rig.settle();
    // A start depends on a timed due, so taking the time away also clears the stored start of
    // 08:00.
    EXPECT_FALSE(rig.stored(reminder).start.has_value());
    rig.model->setDueHasTime(true);
    rig.settle();
    rig.model->removeDue();
    // Checked without settling: removing a timed due has to hide the row before the store answers.
    EXPECT_FALSE(rig.model->showsStartRow());
}

TEST(ReminderInspectorRows, AlarmsRepeatEstimateAndTags)
{
    Rig rig;
    const Reminder reminder = rig.add(u"Call"_s);
    rig.show(reminder);
    // Offsets are seconds relative to the due, negative for earlier: -600 is 10 minutes before and
    // -86400 is one day before.
    rig.model->toggleAlarm(-600);
    rig.settle();
    EXPECT_EQ(rig.model->alertSummary(), u"10 min before"_s);
    rig.model->toggleAlarm(-86400);
    rig.settle();
    // With a single alarm the summary describes it; from two on it gives their number, and the row
    // label turns plural.
    EXPECT_EQ(rig.model->alertSummary(), u"2 alerts"_s);
    EXPECT_EQ(rig.model->alertRowLabel(), u"Alerts"_s);
    // The offset is already present, so the same call now takes it away, leaving the one-day alarm
    // for removeAllAlarms().
    rig.model->toggleAlarm(-600);
    rig.settle();
    rig.model->removeAllAlarms();
    rig.settle();
    EXPECT_TRUE(rig.stored(reminder).alarms.isEmpty());
    // Four changes, four updates: two alarms added, one toggled off, and the rest removed
    // together.
    EXPECT_EQ(rig.updates(), 4);

    // Every second week matches none of the preset choices, so the row reports it as custom while
    // the summary still spells it out.
    RecurrenceRule custom(RecurrenceRule::Frequency::weekly, 2, {}, RecurrenceRule::End::never(), false);
    rig.model->setRecurrence(custom);
    rig.settle();
    EXPECT_EQ(rig.model->repeatChoice(), u"custom"_s);
    EXPECT_EQ(rig.model->repeatSummary(), u"Every 2 weeks"_s);
    rig.model->chooseRepeat(u"weekly"_s);
    rig.settle();
    EXPECT_EQ(rig.model->repeatSummary(), u"Weekly"_s);

    rig.model->chooseEstimate(25);
    EXPECT_EQ(rig.model->durationChoices().indexOf(25), 4);
    rig.estimateFails = true;
    rig.model->chooseEstimate(60);
    // The write of 60 throws, so the model goes on showing 25, the last value that was stored.
    EXPECT_EQ(rig.model->estimateMinutes(), 25);

    // A separator ends a tag: the comma here, the space in the next input. The finished tag is
    // saved and the field is emptied.
    rig.model->setTagInput(u"home,"_s);
    rig.settle();
    rig.model->setTagInput(u"Homework "_s);
    rig.settle();
    rig.model->removeTag(u"home"_s);
    rig.settle();
    // Removal compares whole tags, so taking away "home" leaves "Homework", which begins with the
    // same letters.
    EXPECT_EQ(rig.stored(reminder).tags, (QStringList { u"Homework"_s }));
    EXPECT_TRUE(rig.model->tagInput().isEmpty());
}

} // namespace vantle

namespace vantle {

// Tries the two limits on a start: at least 15 minutes before the due, and no earlier than the
// start of the due's day. For a due at 00:10 the first limit would give 23:55 the day before, so
// the second holds it at 00:00. A due at 00:00 leaves no room at all.
TEST(ReminderInspectorDates, StartsKeepToTheDueDay)
{
    struct Case {
        int dueHour, dueMinute, askedHour, askedMinute;
        // An empty value means that no start may be stored for the case.
        std::optional<QDateTime> start;
    };
    const Case cases[] = {
        { 10, 0, 10, 0, berlinAt(3, 20, 9, 45) }, // at the due: a quarter of an hour before it
        { 0, 10, 0, 5, berlinAt(3, 20, 0, 0) }, // never before the due's own day
        { 0, 0, 0, 0, std::nullopt }, // a due at the first moment of its day takes no start
    };
    for (const Case& c : cases) {
        // A new rig per case, so that a start or due left by one case cannot influence the next.
        Rig rig;
        const Reminder reminder = rig.add(u"Call"_s);
        rig.show(reminder);
        rig.model->pickDueTime(berlinAt(3, 20, c.dueHour, c.dueMinute));
        rig.settle();
        rig.model->pickStartTime(berlinAt(3, 20, c.askedHour, c.askedMinute));
        rig.settle();
        const std::optional<ReminderDue> start = rig.stored(reminder).start;
        if (c.start)
            EXPECT_EQ(start, ReminderDue::dateTime(*c.start)) << c.dueHour << ":" << c.dueMinute;
        else
            EXPECT_FALSE(start.has_value()) << c.dueHour << ":" << c.dueMinute;
    }
}

} // namespace vantle

namespace vantle {

// The alerts row over stored alarms the presets do not describe one-to-one.
TEST(ReminderInspectorRows, AlertsOverAbsoluteDuplicateAndDuelessAlarms)
{
    const QDateTime at = berlinAt(3, 20, 8, 15);
    // The offsets behind the preset toggles, in seconds: at the due, then 5 minutes, 30 minutes,
    // an hour and a day before it.
    const QList<double> presets { 0, -300, -1800, -3600, -86400 };
    struct Case {
        const char* name;
        std::optional<ReminderDue> due;
        QList<Alarm> alarms;
        QString summary;
        QString rowLabel;
        // The presets expected to show as switched on. An absolute alarm matches none of them, and
        // neither does -600, which is not in the list.
        QList<double> on;
        double toggled; // NaN: Remove All Alerts
        QList<Alarm> after;
    };
    // Serves as a marker that cannot clash with a real offset. NaN compares unequal even to
    // itself, so it has to be recognised with std::isnan below.
    const double removeAll = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        { "one absolute alarm", ReminderDue::dateTime(berlinAt(3, 20, 9)), { Alarm::absolute(at) },
            AlarmFormatting::label(Alarm::absolute(at), berlin()), u"Alert"_s, {}, removeAll, {} },
        { "the 5-minute preset twice", ReminderDue::dateTime(berlinAt(3, 20, 9)), { Alarm::relative(-300), Alarm::relative(-300) },
            u"2 alerts"_s, u"Alerts"_s, { -300 }, -300, { Alarm::relative(-300) } },
        { "alarms without a due", std::nullopt, { Alarm::relative(-600), Alarm::absolute(at) }, u"2 alerts"_s, u"Alerts"_s, {}, removeAll,
            {} },
    };
    for (const Case& c : cases) {
        // Adds the case's name to failure messages, including those from checks that do not
        // mention it.
        SCOPED_TRACE(c.name);
        Rig rig;
        ReminderDraft draft;
        draft.title = u"Call"_s;
        draft.listID = u"list-1"_s;
        draft.due = c.due;
        draft.alarms = c.alarms;
        // Stored directly through the provider, because toggling in the model could not produce
        // two equal alarms: the second toggle would remove the first.
        const Reminder reminder = test::await(rig.harness.reminders->createReminder(draft));
        rig.show(reminder);
        EXPECT_EQ(rig.model->hasDue(), c.due.has_value());
        EXPECT_EQ(rig.model->alertSummary(), c.summary);
        EXPECT_EQ(rig.model->alertRowLabel(), c.rowLabel);
        for (double preset : presets)
            EXPECT_EQ(rig.model->hasAlarm(preset), c.on.contains(preset)) << preset;
        if (std::isnan(c.toggled))
            rig.model->removeAllAlarms();
        else
            rig.model->toggleAlarm(c.toggled);
        rig.settle();
        // For the duplicated preset, one toggle must remove one alarm and leave its twin. Removing
        // by value would empty the list.
        EXPECT_EQ(rig.stored(reminder).alarms, c.after);
        if (!c.after.isEmpty()) {
            // The first of the pair went; the toggle stays on for the one left.
            EXPECT_EQ(rig.model->alertSummary(), AlarmFormatting::label(c.after.first(), berlin()));
            EXPECT_TRUE(rig.model->hasAlarm(c.toggled));
        }
    }
}

} // namespace vantle

namespace vantle {
namespace {

// Reads through to a provider, but a reminder read waits while the gate is
// shut: the load truly suspends mid-way, as over the live store.
class GatedReminders final : public RemindersProviding
{
public:
    // The wrapped provider answers the calls; this class adds the gate and the counters for
    // single-reminder reads.
    explicit GatedReminders(std::shared_ptr<RemindersProviding> inner)
        : m_inner(std::move(inner))
    { }
    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> lists() override { return m_inner->lists(); }
    QCoro::Task<std::optional<QString>> defaultListID() override { return m_inner->defaultListID(); }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override { return m_inner->reminders(std::move(query)); }
    // The id is taken by value because the coroutine may be suspended for long after its caller's
    // variables have gone.
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override
    {
        // Counted on entry, before the gate, so a held read is already included.
        ++reads;
        ++waiting;
        // Checks the gate again every 5 ms, yielding to the event loop in between. The test can
        // therefore run on and open the gate while a read is held here.
        while (shut)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        --waiting;
        // The inner read begins after the gate has opened, so it returns the reminder as it is
        // then, not as it was when the call came in.
        co_return co_await m_inner->reminder(std::move(id));
    }
    ChangeStream changes() override { return m_inner->changes(); }

    bool shut = false;
    int reads = 0;
    // Reads currently held at the gate. It separates loads running side by side from loads that
    // follow one another, which the running total in reads cannot do.
    int waiting = 0;

private:
    std::shared_ptr<RemindersProviding> m_inner;
};

} // namespace

TEST(ReminderInspectorLoad, OverlappingLoadsOverASuspendingProvider)
{
    test::ServicesHarness harness;
    auto gated = std::make_shared<GatedReminders>(harness.services->reminders());
    // Just the three seams that loading needs are filled in, and no navigation model is given.
    // Keep this test to loading, since editing would need the others.
    ReminderInspectorModel::Seams seams;
    seams.reminders = gated;
    seams.calendar = [] { return berlin(); };
    seams.now = [] { return berlinAt(3, 18, 10); };
    ReminderInspectorModel model(std::move(seams), nullptr);
    const auto add = [&](const QString& title) {
        ReminderDraft draft;
        draft.title = title;
        draft.listID = u"list-1"_s;
        return test::await(harness.reminders->createReminder(draft));
    };
    const Reminder a = add(u"A"_s);
    const Reminder b = add(u"B"_s);
    const Reminder c = add(u"C"_s);
    model.setReminderID(a.id.calendarItemIdentifier);
    // The first load is finished with the gate open, so the counts below start from a model at
    // rest.
    ASSERT_TRUE(test::spinUntil([&] { return model.hasReminder() && !model.isLoading(); }));

    // Three reloads of one reminder while the first is held: one runs, at most one more waits.
    gated->shut = true;
    const int before = gated->reads;
    model.reload();
    model.reload();
    model.reload();
    test::spinFor(50);
    // Three requests but a single read inside the provider: the later ones must not start loads
    // alongside the one being held.
    EXPECT_EQ(gated->waiting, 1);
    gated->shut = false;
    ASSERT_TRUE(test::spinUntil([&] { return !model.isLoading() && gated->waiting == 0; }));
    test::spinFor(50);
    // At most two further reads: the held load and one follow-up standing for the remaining
    // requests. Three would mean that the requests were queued one by one.
    EXPECT_LE(gated->reads - before, 2);

    // B's load held, then C chosen: B never shows, C does.
    gated->shut = true;
    QStringList shown;
    // Notes the title at each change signal, so that B appearing even briefly is caught; looking
    // at the final title alone would miss it.
    QObject::connect(&model, &ReminderInspectorModel::reminderChanged, [&] { shown << model.titleText(); });
    model.setReminderID(b.id.calendarItemIdentifier);
    test::spinFor(30);
    // B's read is still held at the gate when the id changes, so its result will arrive after the
    // model has moved on to C.
    model.setReminderID(c.id.calendarItemIdentifier);
    test::spinFor(30);
    gated->shut = false;
    ASSERT_TRUE(test::spinUntil([&] { return model.titleText() == u"C"_s && !model.isLoading(); }));
    // Leaves time for B's late result to come in after C is shown, so the checks below would
    // notice if it were still applied.
    test::spinFor(100);
    EXPECT_FALSE(shown.contains(u"B"_s)) << shown.join(u", "_s).toStdString();
    EXPECT_EQ(model.titleText(), u"C"_s);
}

} // namespace vantle
