// Drags in the week grid over a real event store and the live executor.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/Calendar/WeekDragController.h"
#include "FeatureUI/Services/NavigationModel.h"

using namespace vantle;
using namespace vantle::test;

namespace {

// Feeds hand-made drag operations to a WeekDragController whose actions run through the live
// services into a real event store, with no window involved. SetUp stores one event and keeps the
// returned copy in `shown`, which stands for what the grid displays. drop() measures each move
// from that copy, not from the store, so calling it twice without refreshing `shown` imitates a
// user who drags again before the grid has caught up. now() reads the stored truth to compare
// against.
class GridDragOverAStore : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        grantBoth();
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock);
        EventDraft draft;
        draft.title = QStringLiteral("Review");
        draft.calendarID = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event).id;
        draft.start = utc(2026, 12, 17, 9);
        draft.end = draft.start.addSecs(3600);
        draft.location = QStringLiteral("Room 1");
        shown = awaitTask(actor->createEvent(draft));

        WeekDragController::Inputs inputs;
        inputs.navigation = &navigation;
        AppServices* services = live->services.get();
        // Reduces the outcome to a bool for the controller: any outcome counts as done, nullopt as
        // failed. The lambda holds a plain pointer into `live`.
        inputs.perform = [services](Action action) -> QCoro::Task<bool> {
            QCoro::Task<std::optional<ActionOutcome>> performing = services->perform(std::move(action));
            const std::optional<ActionOutcome> outcome = co_await std::move(performing);
            co_return outcome.has_value();
        };
        inputs.defaults = live->defaults.get();
        inputs.calendar = [] { return CalendarHelper(berlin(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday); };
        // Throws the delayed callback away, so nothing the controller schedules through `after`
        // runs in this test.
        inputs.after = [](int, std::function<void()>) {};
        controller = std::make_unique<WeekDragController>(std::move(inputs));
    }

    void TearDown() override
    {
        // The controller goes first because its inputs point into `live` and at `navigation`.
        controller.reset();
        finishStoreReads();
        live.reset();
    }

    // The block of the event as the grid shows it dropped `minutes` later the same day.
    void drop(qint64 minutes)
    {
        DragOperation operation;
        operation.eventID = shown.id;
        operation.currentStart = shown.start.addSecs(minutes * 60);
        operation.currentEnd = shown.end.addSecs(minutes * 60);
        operation.sourceDayStart = controllerCalendar().startOfDay(shown.start);
        operation.originalStart = shown.start;
        operation.originalEnd = shown.end;
        controller->update(operation);
        controller->finishDrag(shown);
    }
    static CalendarHelper controllerCalendar()
    {
        return CalendarHelper(berlin(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
    }
    [[nodiscard]] CalendarEvent now() { return *awaitTask(actor->event(shown.id)); }
    [[nodiscard]] QString toast() const { return live->toast(); }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 12, 16, 10));
    std::unique_ptr<LiveCalendarServices> live;
    // Copies `clock` in its initializer, so `clock` has to stay declared above it.
    NavigationModel navigation { [c = clock] { return c->now(); } };
    std::unique_ptr<WeekDragController> controller;
    CalendarEvent shown;
};

} // namespace

// Two drags of one event before the grid shows the first: the second moves
// what the first wrote, and both land.
TEST_F(GridDragOverAStore, TwoQuickDragsOfOneEventBothLand)
{
    drop(60);
    // Still measured from the 09:00 UTC in `shown`: 09:00 plus 120 minutes gives 11:00, not 10:00
    // plus 120.
    drop(120);
    ASSERT_TRUE(spinUntil([&] { return now().start == utc(2026, 12, 17, 11); })) << toast().toStdString();
    EXPECT_EQ(now().end, utc(2026, 12, 17, 12));
    EXPECT_EQ(now().location, QStringLiteral("Room 1"));
    EXPECT_FALSE(toast().startsWith(QStringLiteral("Couldn't"))) << toast().toStdString();
    EXPECT_EQ(awaitTask(live->services->activityLog()->recent(10)).size(), 2);

    // The grid shows the second drop now: a third drag starts from it.
    shown = now();
    // With `shown` refreshed to 11:00, minus 30 minutes gives 10:30.
    drop(-30);
    ASSERT_TRUE(spinUntil([&] { return now().start == utc(2026, 12, 17, 10, 30); })) << toast().toStdString();
}
