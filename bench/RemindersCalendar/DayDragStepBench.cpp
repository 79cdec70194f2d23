// One pointer step of a day drag over 2,000 reminders, without a window:
// `updateDrag` carries the held card onto another day of the week, so the
// hovered day changes on every step and the controller regroups every
// reminder (with the preview copy on the new day). Goal: one frame (16.7 ms).
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "ManyReminders.h"
#include "Platform/Clock.h"
#include "support/RecordingCalendarHost.h"

#include <QQuickItem>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace vantle;

namespace {

void BM_RemindersDayDragStepRegroup(benchmark::State& state)
{
    const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
    const CalendarHelper calendar(zone, QLocale(QStringLiteral("en_US")), Weekday::sunday);
    const QDateTime anchor(QDate(2026, 3, 4), QTime(10, 0), zone);
    test::RecordingCalendarHost host(calendar, anchor);
    host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("week"));
    host.setReminders(bench::manyCalendarReminders(calendar));
    RemindersCalendarController controller({ &host, std::make_shared<FixedClock>(anchor), nullptr });
    ReminderDayDrag drag;
    drag.setController(&controller);
    drag.setMetrics(32, 4, true);
    drag.setCuePlayer([](DragPianoSound::Cue, double) {});

    // The week (Sunday 1 to Saturday 7 March) as seven day columns 100 wide.
    QQuickItem root;
    root.setSize({ 700, 400 });
    controller.tracker()->setRoot(&root);
    controller.tracker()->setBounds({ 700, 400 });
    std::vector<std::unique_ptr<QQuickItem>> days;
    for (int i = 0; i < 7; ++i) {
        days.push_back(std::make_unique<QQuickItem>(&root));
        days.back()->setPosition({ i * 100.0, 0 });
        days.back()->setSize({ 100, 400 });
        controller.tracker()->registerItem(
            ReminderDragTracker::Kind::Day, QDate(2026, 3, 1 + i).toString(Qt::ISODate), QString(), days.back().get());
    }
    // r0 is due on Sunday 1 March, date-only.
    drag.beginDrag(QStringLiteral("r0"), QStringLiteral("lane"), false, QRectF(10, 10, 80, 20), QPointF(20, 20));
    if (!controller.isDragging()) {
        state.SkipWithError("the drag did not begin");
        return;
    }
    int day = 1;
    int regroups = 0;
    for (auto _ : state) {
        day = day % 6 + 1; // Monday to Saturday, never the card's own day
        const int before = controller.daysRevision();
        drag.updateDrag(QPointF(day * 100 + 50, 200));
        regroups += controller.daysRevision() != before ? 1 : 0;
    }
    if (regroups != int(state.iterations()))
        state.SkipWithError("a step did not regroup");
    drag.cancelDrag();
}
BENCHMARK(BM_RemindersDayDragStepRegroup)->Unit(benchmark::kMillisecond);

} // namespace
