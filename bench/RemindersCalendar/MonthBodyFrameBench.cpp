// The reminders calendar's month on screen: 200 reminders of one month in a
// real window (run it under scripts/with-x11), timed from a change of the
// host's reminders to the next frame. Its goal is 1.2× the event calendar's
// week grid change (vantle_bench_calendar_frames' BM_WeekGridChangeToFrame,
// 200 events), run on the same server.
#include "../support/FrameWindow.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Theming/Theme.h"
#include "support/RecordingCalendarHost.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)

using namespace vantle;

namespace {

// December 2026 with today on Wednesday the 16th, 200 reminders from the 1st
// to the 31st (every other one timed), three lists, in a 1280×800 window.
struct MonthOnScreen {
    test::ServicesHarness harness;
    const QTimeZone zone { QByteArrayLiteral("Europe/Berlin") };
    test::RecordingCalendarHost host { CalendarHelper(zone, QLocale(QStringLiteral("en_US")), Weekday::monday),
        QDateTime(QDate(2026, 12, 16), QTime(10, 0), zone).toUTC() };
    QList<Reminder> reminders;
    bench::FrameWindow display;
    bench::FrameCounter& frames = display.frames;

    MonthOnScreen()
    {
        harness.clock->set(QDateTime(QDate(2026, 12, 16), QTime(10, 0), zone).toUTC());
        MinuteClock::setDefaultClock(harness.clock);
        Theme::instance()->setEngine(harness.theme.get());
        host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("month"));
        QList<CalendarSummary> lists;
        for (const char* id : { "home", "work", "errands" }) {
            CalendarSummary list;
            list.id = QString::fromLatin1(id);
            list.title = list.id;
            list.colorHex = QStringLiteral("#0A84FF");
            lists.append(list);
        }
        host.setLists(lists);
        for (int i = 0; i < 200; ++i) {
            Reminder reminder;
            reminder.id = { QStringLiteral("r%1").arg(i), std::nullopt };
            reminder.title = QStringLiteral("Reminder %1 with a longer title").arg(i);
            reminder.listID = lists.at(i % 3).id;
            const QDate day(2026, 12, 1 + i % 31);
            reminder.due = i % 2 ? ReminderDue::dateTime(QDateTime(day, QTime(8 + i % 10, 0), zone).toUTC())
                                 : ReminderDue::date({ day.year(), day.month(), day.day() });
            reminders.append(reminder);
        }
        host.setReminders(reminders);

        QQuickItem* item = display.load("import QtQuick\nimport Vantle.RemindersCalendar\nRemindersCalendarView {}",
            QStringLiteral("qrc:/bench/MonthFrames.qml"), QSizeF(1280, 800));
        item->setProperty("host", QVariant::fromValue(static_cast<RemindersCalendarHost*>(&host)));
        display.show(QSize(1280, 800));
        // The month's cells and chips settle over a few frames.
        test::spinFor(500);
        frames.start();
        frames.waitForFrame();
    }
};

MonthOnScreen& monthScreen()
{
    return bench::sharedScreen<MonthOnScreen>();
}

// An outside change of one reminder (moved a day on and back) reaching the
// screen: from the host's reminders changing to the frame that shows it.
void BM_RemindersMonthChangeToFrame(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run under scripts/with-x11");
        return;
    }
    MonthOnScreen& screen = monthScreen();
    QList<Reminder> reminders = screen.reminders;
    int step = 0;
    double cpu = 0;
    for (auto _ : state) {
        Reminder& moving = reminders[100];
        const LocalDate day = *screen.reminders[100].due->asDate();
        moving.due = ReminderDue::date({ day.year, day.month, day.day + (++step % 2) });
        const double cpuStart = bench::processCpuSeconds();
        screen.frames.start();
        screen.host.setReminders(reminders);
        const qint64 ns = screen.frames.waitForFrame();
        if (ns == 0) {
            state.SkipWithError("no frame after the change");
            return;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        cpu += bench::processCpuSeconds() - cpuStart;
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RemindersMonthChangeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}
