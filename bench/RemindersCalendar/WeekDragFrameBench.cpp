// The reminders calendar's week with its hour grid on screen: 200 reminders
// of one week (half timed) in a real window (run it under scripts/with-x11),
// timed from one pointer step of a day drag to its frame. The card follows
// the pointer a quarter hour down a day's column each step, so the landing
// outline moves (over a time slot the days stay as they are). Its goal is
// 1.2× the event calendar's drag step (vantle_bench_calendar_frames'
// BM_WeekGridDragStepToFrame, 200 events in a 1280×800 week), run on the
// same server.
#include "../support/RemindersCalendarOnScreen.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)

using namespace vantle;

namespace {

// The week of Monday 14 to Sunday 20 December with time slots: the timed
// reminders between 08:00 and 17:45, as the event calendar's 200 events.
struct WeekDragOnScreen : bench::RemindersCalendarOnScreen {
    WeekDragOnScreen()
        : RemindersCalendarOnScreen({ QStringLiteral("week"), true, [](int i) { return QDate(2026, 12, 14 + i % 7); },
            [](int i) { return QTime(8 + i / 7 % 10, (i / 70) * 15); }, QStringLiteral("qrc:/bench/WeekDragFrames.qml"),
            [](const RemindersCalendarOnScreen& screen) { return !screen.controller()->tracker()->gridDayFrames().isEmpty(); } })
    { }
};

void BM_RemindersWeekDragStepToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    WeekDragOnScreen& week = bench::sharedScreen<WeekDragOnScreen>();
    RemindersCalendarController* controller = week.controller();
    ReminderDayDrag* drag = week.dayDrag();
    // Monday's first date-only reminder (r0), picked up from its place in the lane and carried over Wednesday's column.
    const QRectF lane = controller->tracker()->dayFrames().value(LocalDate { 2026, 12, 14 });
    const QRectF column = controller->tracker()->gridDayFrames().value(LocalDate { 2026, 12, 16 });
    const QRectF viewport = controller->tracker()->gridViewportFrame();
    if (lane.isEmpty() || column.isEmpty() || viewport.isEmpty()) {
        state.SkipWithError("the week has no lane or hour grid");
        return;
    }
    const QRectF chip(lane.left() + 4, lane.top() + 4, lane.width() - 8, drag->property("rowHeight").toDouble() * 0.8);
    drag->beginDrag(QStringLiteral("r0"), QStringLiteral("lane"), false, chip, chip.center());
    if (!controller->isDragging()) {
        state.SkipWithError("the drag did not begin");
        return;
    }
    const double quarter = drag->property("rowHeight").toDouble() * 1.7 / 4;
    const double top = viewport.top() + quarter;
    double dy = 0;
    int moved = 0;
    for (auto _ : state) {
        // A quarter hour further each step (the snap), back to the top after four hours.
        dy = dy >= 16 * quarter ? 0 : dy + quarter;
        const std::optional<ReminderDue> before = controller->flight()->hoverDue;
        if (!week.display.timeToFrame(
                state, [&] { drag->updateDrag(QPointF(column.center().x(), top + dy)); }, "no frame after the step"))
            break;
        moved += controller->flight()->hoverDue != before ? 1 : 0;
    }
    // How many steps moved the landing outline (a quarter hour each).
    state.counters["movedSteps"] = moved;
    week.display.reportCpu(state);
    drag->cancelDrag();
}
BENCHMARK(BM_RemindersWeekDragStepToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The floor under that figure: the same week with nothing dragged, one day
// column's opacity stepped (a change inside the calendar's rounded grid, so
// its layer and mask draw again, as a step's moved outline makes them), to
// the frame. On OpenGL under Xvfb (Mesa's software rasteriser) a frame of
// this window costs this whatever changed inside the grid.
void BM_RemindersWeekRedrawToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    WeekDragOnScreen& week = bench::sharedScreen<WeekDragOnScreen>();
    QQuickItem* column = week.item(QStringLiteral("gridColumn-2026-12-16"));
    if (!column) {
        state.SkipWithError("no column for the 16th");
        return;
    }
    bool dim = false;
    for (auto _ : state) {
        dim = !dim;
        if (!week.display.timeToFrame(state, [&] { column->setOpacity(dim ? 0.99 : 1.0); }))
            break;
    }
    column->setOpacity(1.0);
    week.display.reportCpu(state);
}
BENCHMARK(BM_RemindersWeekRedrawToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}
