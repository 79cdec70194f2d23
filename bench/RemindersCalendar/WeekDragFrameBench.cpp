// The reminders calendar's week with its hour grid on screen: 200 reminders
// of one week (half timed) in a real window (run it under scripts/with-x11),
// timed from one pointer step of a day drag to its frame. The card follows
// the pointer a quarter hour down a day's column each step, so the landing
// outline moves and the days regroup. Its goal is 1.2× the event calendar's
// drag step (vantle_bench_calendar_frames' BM_WeekGridDragStepToFrame, 200
// events in a 1280×800 week), run on the same server.
#include "../support/FrameWindow.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Theming/Theme.h"
#include "support/RecordingCalendarHost.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQmlExtensionPlugin>
#include <QTimeZone>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)

using namespace vantle;

namespace {

// The week of Monday 14 to Sunday 20 December 2026, today Wednesday 16 at
// 10:00, with time slots: 200 reminders, every other one timed between 08:00
// and 18:00, three lists, in a 1280×800 window.
struct WeekDragOnScreen {
    test::ServicesHarness harness;
    const QTimeZone zone { QByteArrayLiteral("Europe/Berlin") };
    test::RecordingCalendarHost host { CalendarHelper(zone, QLocale(QStringLiteral("en_US")), Weekday::monday),
        QDateTime(QDate(2026, 12, 16), QTime(10, 0), zone).toUTC() };
    bench::FrameWindow screen;

    WeekDragOnScreen()
    {
        harness.clock->set(QDateTime(QDate(2026, 12, 16), QTime(10, 0), zone).toUTC());
        MinuteClock::setDefaultClock(harness.clock);
        Theme::instance()->setEngine(harness.theme.get());
        host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("week"));
        host.defaults().setBool(PreferenceKey::remindersCalendarTimeSlots.name, true);
        QList<CalendarSummary> lists;
        for (const char* id : { "home", "work", "errands" }) {
            CalendarSummary list;
            list.id = QString::fromLatin1(id);
            list.title = list.id;
            list.colorHex = QStringLiteral("#0A84FF");
            lists.append(list);
        }
        host.setLists(lists);
        QList<Reminder> reminders;
        for (int i = 0; i < 200; ++i) {
            Reminder reminder;
            reminder.id = { QStringLiteral("r%1").arg(i), std::nullopt };
            reminder.title = QStringLiteral("Reminder %1 with a longer title").arg(i);
            reminder.listID = lists.at(i % 3).id;
            const QDate day(2026, 12, 14 + i % 7);
            reminder.due = i % 2 ? ReminderDue::dateTime(QDateTime(day, QTime(8 + i / 7 % 10, (i / 70) * 15), zone).toUTC())
                                 : ReminderDue::date({ day.year(), day.month(), day.day() });
            reminders.append(reminder);
        }
        host.setReminders(reminders);
        QQuickItem* view = screen.load("import QtQuick\nimport Vantle.RemindersCalendar\nRemindersCalendarView {}",
            QStringLiteral("qrc:/bench/WeekDragFrames.qml"), QSizeF(1280, 800));
        view->setProperty("host", QVariant::fromValue(static_cast<RemindersCalendarHost*>(&host)));
        screen.show(QSize(1280, 800), [this] { return !controller()->tracker()->gridDayFrames().isEmpty(); });
    }

    [[nodiscard]] RemindersCalendarController* controller() const
    {
        return screen.view->property("controller").value<RemindersCalendarController*>();
    }
    [[nodiscard]] ReminderDayDrag* dayDrag() const { return screen.view->property("dayDrag").value<ReminderDayDrag*>(); }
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
        if (!week.screen.timeToFrame(
                state, [&] { drag->updateDrag(QPointF(column.center().x(), top + dy)); }, "no frame after the step"))
            break;
        moved += controller->flight()->hoverDue != before ? 1 : 0;
    }
    // How many steps moved the landing outline (a quarter hour each).
    state.counters["movedSteps"] = moved;
    week.screen.reportCpu(state);
    drag->cancelDrag();
}
BENCHMARK(BM_RemindersWeekDragStepToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}
