#include "FeatureUI/EventInspector/EventInspectorModel.h"

#include "CoreModels/ProviderError.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "support/TestSupport.h"

#include <QTimer>

#include <QCoroSignal>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

// Both the store and the model take this as the present, so an event added 30 minutes ahead reads
// "In 30 minutes" however long the test runs.
const QDateTime kModelNow(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);

// The mock store, with its event reads held at a gate or failing on demand.
class GatedCalendar final : public CalendarProviding
{
public:
    explicit GatedCalendar(std::shared_ptr<MockCalendarProvider> inner)
        : m_inner(std::move(inner))
    {
        // Single shot, so one release gives one timeout. A repeating timer would let later reads
        // through as well.
        gate->setSingleShot(true);
    }

    // Shared, so that a suspended read can keep the timer alive through its own copy.
    std::shared_ptr<QTimer> gate = std::make_shared<QTimer>();
    QSet<QString> heldKeys; // reads of these keys wait for the gate
    bool fails = false;
    int reads = 0;

    // The timeout comes from the event loop, not from inside this call. It is not remembered: a
    // read that starts to wait after it has fired stays held until the next release.
    void release() { gate->start(0); }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> calendars() override { return m_inner->calendars(); }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { return m_inner->defaultCalendarID(); }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> ids) override
    {
        return m_inner->events(std::move(start), std::move(end), std::move(ids));
    }
    // Fetches from the mock first and waits at the gate afterwards, so a held read returns the
    // event as it was when asked for, only late. Everything needed after the first suspension is
    // copied into locals, and the rest of the coroutine does not touch this object.
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override
    {
        // Counted when the read starts, not when it ends. A test that sees the count rise must
        // still give the read time to finish.
        ++reads;
        // The key has to be looked up before id is moved into the inner read below.
        const bool held = heldKeys.contains(id.storageKey());
        // Taken now, so that a test can clear the switch for the next read without changing the
        // fate of this one.
        const bool failing = fails;
        std::shared_ptr<MockCalendarProvider> inner = m_inner;
        std::shared_ptr<QTimer> wait = gate;
        QCoro::Task<std::optional<CalendarEvent>> reading = inner->event(std::move(id));
        std::optional<CalendarEvent> found = co_await std::move(reading);
        if (held) {
            auto released = qCoro(wait.get(), &QTimer::timeout);
            co_await std::move(released);
        }
        // Thrown after the gate, so a read that is both held and failing fails late.
        if (failing)
            throw ProviderError::underlying(QStringLiteral("store gone"));
        co_return found;
    }
    ChangeStream changes() override { return m_inner->changes(); }

private:
    std::shared_ptr<MockCalendarProvider> m_inner;
};

// What the inspector performs: recorded, answered with `outcome`, and held
// while `held` is set until `release()`.
struct FakePerform {
    QList<Action> actions;
    // Empty stands for an action that failed or had nothing to report.
    std::optional<ActionOutcome> outcome;
    bool held = false;
    std::shared_ptr<QTimer> gate = std::make_shared<QTimer>();

    FakePerform() { gate->setSingleShot(true); }
    void release() { gate->start(0); }
    // The closure refers back to this object, which therefore has to outlive every model given the
    // function. In the fixture it does, since the models are locals of the test bodies.
    EventInspectorModel::Perform function()
    {
        return [this](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
            // Recorded before the wait, so a test can see that an action was asked for while it is
            // still held.
            actions.append(action);
            if (held) {
                auto released = qCoro(gate.get(), &QTimer::timeout);
                co_await std::move(released);
            }
            // Read after the wait, so what counts for a held action is the value at its release.
            co_return outcome;
        };
    }
};

class EventInspector : public ::testing::Test
{
protected:
    // Sets up one calendar and two single events, 30 and 120 minutes ahead. The clock has its
    // value already, because default member initialisers run before this body.
    EventInspector()
    {
        const CalendarSourceSummary source { QStringLiteral("src-1"), QStringLiteral("On This Computer") };
        mock = std::make_shared<MockCalendarProvider>(ProviderAuthorization::fullAccess,
            QList<CalendarSummary> {
                { QStringLiteral("cal-1"), QStringLiteral("Work"), QStringLiteral("#3366FF"), source, CalendarEntity::event, true } },
            QList<CalendarEvent> {}, std::nullopt, clock);
        calendar = std::make_shared<GatedCalendar>(mock);
        first = add(QStringLiteral("Standup"), 30);
        second = add(QStringLiteral("Review"), 120);
    }

    // Stores a half-hour event that starts the given number of minutes after kModelNow and waits
    // for the store to answer. The returned event carries the id that the tests use as key.
    CalendarEvent add(const QString& title, int minutesAhead, bool repeats = false)
    {
        EventDraft draft;
        draft.title = title;
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = kModelNow.addSecs(60 * minutesAhead);
        draft.end = draft.start.addSecs(1800);
        if (repeats)
            draft.recurrence = RecurrenceRule { RecurrenceRule::Frequency::daily, 1, {}, RecurrenceRule::End::never(), false };
        return await(mock->createEvent(draft));
    }
    // Builds a fresh model over the fixture's shared store, clock, action record and navigation.
    // State left in those by one model is seen by the next, so tests that loop over rows reset it
    // themselves.
    std::unique_ptr<EventInspectorModel> make(const QString& presentation = QStringLiteral("column"))
    {
        EventInspectorModel::Seams seams;
        seams.calendar = calendar;
        seams.perform = perform.function();
        seams.clock = clock;
        // A fixed zone, locale and first weekday keep the texts independent of the machine.
        seams.calendarHelper = CalendarHelper(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::sunday);
        auto model = std::make_unique<EventInspectorModel>(seams, &navigation);
        model->setPresentation(presentation);
        return model;
    }
    // Setting a key only starts a read, so the event loop must run before the event shows. The
    // title is compared as well, since in a column the earlier event stays visible while the next
    // one is read.
    static bool showsTitle(const EventInspectorModel& model, const QString& title)
    {
        return spinUntil([&] { return model.hasEvent() && model.title() == title; });
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kModelNow);
    std::shared_ptr<MockCalendarProvider> mock;
    std::shared_ptr<GatedCalendar> calendar;
    FakePerform perform;
    NavigationModel navigation;
    CalendarEvent first;
    CalendarEvent second;
};

} // namespace

TEST_F(EventInspector, LoadsTheEventWithItsCalendarAndArmsTheChip)
{
    auto model = make();
    model->setItemKey(first.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Standup")));
    EXPECT_TRUE(model->actionsEnabled());
    EXPECT_EQ(model->calendarTitle(), QStringLiteral("Work"));
    EXPECT_EQ(model->calendarColorHex(), QStringLiteral("#3366FF"));
    EXPECT_EQ(model->relativeLabel(), QStringLiteral("In 30 minutes"));
    EXPECT_TRUE(model->isUrgent());
    // The suffix is nine characters long. Comparing just the end leaves the wording of the clock
    // times before it open.
    EXPECT_EQ(model->timeText().right(9), QStringLiteral(" (30 min)"));
    EXPECT_EQ(model->linkedItem().value(QStringLiteral("id")).toString(), first.id.storageKey());
    // The chip's one timer is set for the next whole minute before the start.
    EXPECT_EQ(model->chipChangeAt(), kModelNow.addSecs(60));
}

TEST_F(EventInspector, NoEventOrAFailedReadShowsNotFound)
{
    for (const bool fails : { false, true }) {
        SCOPED_TRACE(fails ? "throws" : "none");
        calendar->fails = fails;
        auto model = make();
        // The counter belongs to the fixture and carries over from the previous pass, so it is
        // compared with its value here and not with zero.
        const int before = calendar->reads;
        // The failing pass uses an event that does exist, so only the thrown error can account for
        // it not being shown.
        model->setItemKey(fails ? first.id.storageKey() : QStringLiteral("no-such-event"));
        ASSERT_TRUE(spinUntil([&] { return calendar->reads > before; }));
        // The count rises at the start of the read. These 30 ms let its answer, or its error,
        // reach the model.
        spinFor(30);
        EXPECT_FALSE(model->hasEvent());
        EXPECT_TRUE(model->isMissing());
        EXPECT_FALSE(model->actionsEnabled());
        // Without an event there is no calendar to name, and the title falls back to a general
        // word.
        EXPECT_EQ(model->calendarTitle(), QStringLiteral("Calendar"));
        // With nothing shown there is nothing to delete, so the question must not open.
        model->requestDelete();
        EXPECT_FALSE(model->showDeleteConfirm());
        // Another key reads again: not found no more until that read returns nothing.
        calendar->fails = false;
        model->setItemKey(second.id.storageKey());
        // Checked before the event loop runs again: setting the key is enough to clear the
        // not-found state, without waiting for the new read.
        EXPECT_FALSE(model->isMissing());
        ASSERT_TRUE(spinUntil([&] { return model->hasEvent(); }));
        EXPECT_FALSE(model->isMissing());
    }
}

TEST_F(EventInspector, ALateReadOfAnEarlierKeyPublishesNothing)
{
    auto model = make();
    // Only the first event's read waits, so the second can overtake it.
    calendar->heldKeys = { first.id.storageKey() };
    model->setItemKey(first.id.storageKey());
    // Lets the first read reach the gate. A release before that would pass unnoticed, and the late
    // answer would not arrive during the test.
    spinFor(20);
    model->setItemKey(second.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Review")));
    calendar->release();
    // The expected result is that nothing changes, so there is no condition to wait for. The time
    // gives the late read a chance to do harm if its key were not checked.
    spinFor(50);
    EXPECT_EQ(model->title(), QStringLiteral("Review"));
    EXPECT_EQ(model->shownKey(), second.id.storageKey());
}

TEST_F(EventInspector, EditAndDeleteWaitWhileTheShownEventIsNotTheKeys)
{
    auto model = make();
    model->setItemKey(first.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Standup")));
    calendar->heldKeys = { second.id.storageKey() };
    model->setItemKey(second.id.storageKey());
    // The column keeps the earlier event until the new read returns.
    EXPECT_EQ(model->title(), QStringLiteral("Standup"));
    // The title still belongs to the first event while the key names the second, so an action now
    // could hit the wrong one of the two.
    EXPECT_FALSE(model->actionsEnabled());
    model->edit();
    model->requestDelete();
    EXPECT_FALSE(navigation.sheet().has_value());
    EXPECT_FALSE(model->showDeleteConfirm());
    calendar->release();
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Review")));
    EXPECT_TRUE(model->actionsEnabled());
    model->edit();
    // Editing goes through the navigation's sheet, and the request names the second event once
    // that is the one shown.
    EXPECT_EQ(navigation.sheet(), SheetRequest::editEvent(second.id));
}

TEST_F(EventInspector, AWriteElsewhereReachesTheShownEvent)
{
    auto model = make();
    model->setItemKey(first.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Standup")));
    EventDraft draft = EventDraft::from(first);
    draft.title = QStringLiteral("Standup (moved)");
    // Written to the mock directly, behind the model's back. GatedCalendar passes on the mock's
    // change stream, and the key is not set again.
    await(mock->updateEvent(first.id, draft, EventSpan::thisEvent));
    EXPECT_TRUE(showsTitle(*model, QStringLiteral("Standup (moved)")));
}

// Closing works by two rules. As a sheet, the inspector takes down an event details sheet whatever
// event it names, but leaves other sheets; as a column, it leaves the sheet alone. In both cases
// the selection is cleared only if it is this inspector's own event.
TEST_F(EventInspector, CloseByPresentation)
{
    const ItemSelection self = ItemSelection::event(first.id);
    const ItemSelection other = ItemSelection::event(second.id);
    struct Row {
        const char* name;
        const char* presentation;
        std::optional<SheetRequest> sheet;
        std::optional<ItemSelection> selection;
        std::optional<SheetRequest> sheetAfter;
        std::optional<ItemSelection> selectionAfter;
    };
    const Row rows[] = {
        { "sheet: event details of another id go", "sheet", SheetRequest::eventDetails(second.id), self, std::nullopt, std::nullopt },
        { "sheet: another sheet stays", "sheet", SheetRequest::editEvent(first.id), self, SheetRequest::editEvent(first.id), std::nullopt },
        { "sheet: another selection stays", "sheet", SheetRequest::eventDetails(first.id), other, std::nullopt, other },
        { "column: the sheet stays", "column", SheetRequest::eventDetails(first.id), self, SheetRequest::eventDetails(first.id),
            std::nullopt },
        { "column: another selection stays", "column", std::nullopt, other, std::nullopt, other },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = make(QString::fromLatin1(row.presentation));
        // There is no wait for the read before close, so closing goes by the key and does not need
        // a loaded event.
        model->setItemKey(first.id.storageKey());
        navigation.setSheet(row.sheet);
        navigation.setSelection(row.selection);
        model->close();
        EXPECT_EQ(navigation.sheet(), row.sheetAfter);
        EXPECT_EQ(navigation.selection(), row.selectionAfter);
    }
}

// A single event is deleted after one question, while a repeating one needs a second answer about
// its span. Either way exactly one action goes out, and the inspector closes afterwards.
TEST_F(EventInspector, DeleteAsksOnceOrTwiceAndActsOnTheEventPressed)
{
    const CalendarEvent series = add(QStringLiteral("Daily"), 60, true);
    struct Row {
        const char* name;
        CalendarEvent event;
        std::optional<QString> span; // the span question's answer
        EventSpan expected;
    };
    const Row rows[] = {
        { "once", first, std::nullopt, EventSpan::thisEvent },
        { "this event only", series, QStringLiteral("thisEvent"), EventSpan::thisEvent },
        { "this and future", series, QStringLiteral("futureEvents"), EventSpan::futureEvents },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The record is shared by all rows, and the list compared below must hold this row's
        // action alone.
        perform.actions.clear();
        auto model = make();
        model->setItemKey(row.event.id.storageKey());
        ASSERT_TRUE(showsTitle(*model, row.event.title));
        // Gives close something to clear, so that the check at the end of the row can tell that it
        // ran.
        navigation.setSelection(ItemSelection::event(row.event.id));
        model->requestDelete();
        EXPECT_TRUE(model->showDeleteConfirm());
        model->confirmDelete();
        EXPECT_FALSE(model->showDeleteConfirm());
        // The second question is open exactly for the rows that have an answer to it.
        EXPECT_EQ(model->pendingDeleteSpan(), row.span.has_value());
        if (row.span) {
            // For a series, confirming the first question must not delete anything yet.
            EXPECT_TRUE(perform.actions.isEmpty());
            model->chooseDeleteSpan(*row.span);
        }
        // Asserted because the next line dereferences the optional. The task exists only once a
        // deletion has really been started.
        ASSERT_TRUE(model->deleteTask().has_value());
        // The task is moved out and run to its end, so both the action and the closing after it
        // have happened before they are checked.
        await(std::move(*model->deleteTask()));
        EXPECT_EQ(perform.actions, QList<Action> { Action::deleteEvent(row.event.id, row.expected) });
        EXPECT_FALSE(navigation.selection().has_value()); // closed
    }

    // Delete pressed on one event, the selection moved on before the answer:
    // the event pressed on goes.
    perform.actions.clear();
    auto model = make();
    model->setItemKey(first.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Standup")));
    model->requestDelete();
    model->setItemKey(second.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Review")));
    model->confirmDelete();
    await(std::move(*model->deleteTask()));
    EXPECT_EQ(perform.actions, QList<Action> { Action::deleteEvent(first.id, EventSpan::thisEvent) });
}

TEST_F(EventInspector, CancelAndDismissalDeleteNothingAndAFailedDeleteStillCloses)
{
    const CalendarEvent series = add(QStringLiteral("Daily"), 60, true);
    auto model = make();
    model->setItemKey(series.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Daily")));
    navigation.setSelection(ItemSelection::event(series.id));

    model->requestDelete();
    model->dismissDelete(); // Cancel, Escape or a click outside
    EXPECT_FALSE(model->showDeleteConfirm());
    model->requestDelete();
    model->confirmDelete();
    // This time the first question is confirmed and the second one dismissed, which must also
    // leave the event alone.
    model->dismissDeleteSpan();
    EXPECT_FALSE(model->pendingDeleteSpan());
    // No task means that no deletion was even begun, which is stronger than finding no action
    // recorded so far.
    EXPECT_FALSE(model->deleteTask().has_value());
    // A span chosen after the question went does nothing.
    model->chooseDeleteSpan(QStringLiteral("thisEvent"));
    EXPECT_TRUE(perform.actions.isEmpty());
    EXPECT_TRUE(navigation.selection().has_value());

    perform.outcome.reset(); // the action failed: its toast says so
    model->requestDelete();
    model->confirmDelete();
    model->chooseDeleteSpan(QStringLiteral("thisEvent"));
    await(std::move(*model->deleteTask()));
    // The dismissed rounds above added nothing, so the one action is from this last round.
    EXPECT_EQ(perform.actions.size(), 1);
    // Closing does not depend on the outcome: the selection goes even though the action returned
    // none.
    EXPECT_FALSE(navigation.selection().has_value());
}

TEST_F(EventInspector, MeetingNoteIsOneActionAndRevealsOnlyANote)
{
    auto model = make(QStringLiteral("sheet"));
    model->setItemKey(first.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Standup")));
    navigation.setSheet(SheetRequest::eventDetails(first.id));

    // Holding the action keeps the first press under way while the second arrives. If it could
    // finish at once, the second press would rightly count as a new action.
    perform.held = true;
    perform.outcome = ActionOutcome { 7, ItemRef { ItemKind::note, QStringLiteral("x-note-9") }, QStringLiteral("Created"), true, false };
    model->createMeetingNote();
    model->createMeetingNote();
    EXPECT_TRUE(model->isCreatingMeetingNote());
    perform.release();
    await(std::move(*model->meetingNoteTask()));
    EXPECT_EQ(perform.actions, QList<Action> { Action::createMeetingNote(first.id) });
    EXPECT_FALSE(model->isCreatingMeetingNote());
    NotesObjectID note;
    // The outcome refers to the note by a plain string. The selection must carry it in this field,
    // with the other parts of the id left at their defaults.
    note.appleScriptID = QStringLiteral("x-note-9");
    EXPECT_EQ(navigation.selection(), ItemSelection::note(note));
    EXPECT_EQ(navigation.section(), SidebarSection::notes);
    EXPECT_FALSE(navigation.sheet().has_value()); // the card went

    // An outcome about something else, or none, reveals nothing.
    for (const bool answered : { true, false }) {
        // Clears the note revealed above, so that a selection found after this pass could only
        // come from this pass.
        navigation.setSelection(std::nullopt);
        perform.held = false;
        perform.outcome = answered
            ? std::optional(ActionOutcome { 8, ItemRef { ItemKind::reminder, QStringLiteral("r") }, {}, true, false })
            : std::nullopt;
        model->createMeetingNote();
        await(std::move(*model->meetingNoteTask()));
        EXPECT_FALSE(navigation.selection().has_value());
        EXPECT_FALSE(model->isCreatingMeetingNote());
    }
}

TEST_F(EventInspector, SheetHeightIsClampedAndAnimatesOnceSizedToTheEvent)
{
    auto model = make(QStringLiteral("sheet"));
    model->setContentHeight(50); // the indicator
    // Heights are kept between 80 and 560: 50 is raised to 80, 900 is cut to 560, and 300 passes
    // unchanged.
    EXPECT_EQ(model->sheetHeight(), 80);
    EXPECT_FALSE(model->animatesHeight());
    model->setItemKey(first.id.storageKey());
    ASSERT_TRUE(showsTitle(*model, QStringLiteral("Standup")));
    model->setContentHeight(900); // the first height with the event: a jump
    EXPECT_EQ(model->sheetHeight(), 560);
    // The step from the indicator's height to the event's is not animated. Only a change after
    // that one is, as the last check shows.
    EXPECT_FALSE(model->animatesHeight());
    model->setContentHeight(300);
    EXPECT_EQ(model->sheetHeight(), 300);
    EXPECT_TRUE(model->animatesHeight());
}
