// The home page on screen (run it under scripts/with-x11 so it draws with
// OpenGL), over the tests' mock container: from making the page to the
// first frame that shows its loaded cards, on a month of 500 events beside
// the same month with no events or reminders, in the same run.
#include "../support/FrameWindow.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Home/HomeAgendaModel.h"
#include "FeatureUI/Home/HomePageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_HomePlugin)

using namespace vantle;

namespace {

// %1: the filter ("all" shows every card).
const char* const kHomePage = R"(
import QtQuick
import Vantle.Home

HomeView {
    width: 1280
    height: 820
    page: HomePageModel { range: "month"; filter: "%1" }
}
)";

// One container: `heavy` adds 500 events across the month (some all-day,
// with places, notes and attendees) and `reminderCount` reminders due in it.
struct HomeOnScreen {
    test::ServicesHarness harness;
    PinnedDefaultClock pinnedClock { harness.clock };
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    bench::FrameWindow display;
    QQmlComponent component { &display.engine };

    HomeOnScreen(bool heavy, int reminderCount, const QString& filter = QStringLiteral("all"))
    {
        const QDateTime now(QDate(2026, 12, 18), QTime(10, 0), QTimeZone("Europe/Berlin"));
        harness.clock->set(now);
        if (heavy) {
            const QDateTime monthStart(QDate(2026, 12, 1), QTime(0, 0), QTimeZone("Europe/Berlin"));
            for (int i = 0; i < 500; ++i) {
                CalendarEvent event;
                event.id.calendarItemIdentifier = QStringLiteral("event-%1").arg(i);
                event.title = QStringLiteral("Meeting %1 about topic %2").arg(i * 7919 % 500).arg(i % 13);
                event.calendarID = QStringLiteral("cal-1");
                event.start = monthStart.addSecs(static_cast<qint64>((i * 104'729) % (31 * 86'400)));
                event.end = event.start.addSecs(1800 + (i % 5) * 900);
                event.isAllDay = i % 17 == 0;
                if (i % 3 == 0)
                    event.location = QStringLiteral("Room %1, building %2").arg(i).arg(i % 4);
                if (i % 4 == 0)
                    event.notes = QStringLiteral("Agenda for the week\nmore notes");
                for (int a = 0; a < i % 6; ++a) {
                    Participant attendee;
                    attendee.name = QStringLiteral("Person %1").arg(a);
                    event.attendees.append(attendee);
                }
                harness.calendar->storeEvent(event);
            }
            for (int i = 0; i < reminderCount; ++i) {
                Reminder reminder = harness.addReminder(QStringLiteral("Errand %1").arg(i));
                ReminderDraft draft = ReminderDraft::from(reminder);
                draft.due = i % 2 ? ReminderDue::date({ 2026, 12, 1 + i % 31 }) : ReminderDue::dateTime(monthStart.addSecs(i * 8000));
                test::await(harness.reminders->updateReminder(reminder.id, draft));
            }
        }
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        display.engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        component.setData(QString::fromLatin1(kHomePage).arg(filter).toUtf8(), QUrl(QStringLiteral("qrc:/bench/HomePage.qml")));
        display.show(QSize(1280, 820));
    }
    ~HomeOnScreen()
    {
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }
};

// From creating the page to the first frame after its agenda has loaded:
// 0 the empty month, 1 the month of 500 events, 2 those and 300 reminders,
// 3 the 500 events loaded under the notes filter (the load without the
// events card's rows: the floor of case 1).
void BM_HomePageFirstFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    const int kind = static_cast<int>(state.range(0));
    HomeOnScreen screen(kind >= 1, kind == 2 ? 300 : 0, kind == 3 ? QStringLiteral("notes") : QStringLiteral("all"));
    bench::FrameCounter& frames = screen.display.frames;
    for (auto _ : state) {
        frames.start();
        std::unique_ptr<QObject> page(screen.component.create());
        auto* item = qobject_cast<QQuickItem*>(page.get());
        if (!item) {
            state.SkipWithError(qPrintable(screen.component.errorString()));
            break;
        }
        item->setParentItem(screen.display.window.contentItem());
        auto* model = item->property("page").value<HomePageModel*>();
        test::spinUntil([&] { return model && model->agenda()->hasLoaded(); }, 5000);
        // The frame that shows the loaded cards.
        if (frames.frames >= frames.target)
            frames.target = frames.frames + 1;
        const qint64 ns = frames.waitForFrame();
        if (!bench::reportFrame(state, model->agenda()->hasLoaded() ? ns : 0, "no loaded frame"))
            break;
        state.PauseTiming();
        page.reset();
        bench::nextFrame(screen.display.window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomePageFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return bench::runFrameBenches(argc, argv);
}
