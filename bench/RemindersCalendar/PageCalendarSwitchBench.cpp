// The reminders page switched from its rows to calendar mode, as a user
// does it, in a real window (run it under scripts/with-x11): the page over
// the bench profile's 600 reminders (support/BenchProfile.h: five lists,
// due over the thirteen weeks around today, some timed, a tenth undated, a
// sixth completed) in the Today view, its calendar on the month. Timed from
// the view mode's change to the first frame whose month cells show their
// chips; "emptyFrames" counts the frames drawn meanwhile with the grid but
// no chips (the goal: none), "chips" how many chip items the month holds.
// Ten switches in one process, each back to the rows between: "slowestMs"
// is the slowest of them (the goal: every one within 200 ms), "firstMs" and
// "lastMs" the first and the last, "rep01Ms" to "rep10Ms" each in turn.
// What a switch back to the rows removes is deleted before the next
// switch, as the application's event loop does
// once the switch's event is handled: no loop runs here to do it, and the
// calendars of earlier switches would otherwise live on (their items, their
// bindings to the page) and make each later switch slower.
// Beside them, two floors: one month cell's opacity stepped in the
// calendar (a redraw of the page as it stands), and one rectangle's colour
// changed in a bare window of the page's size (the driver's draw and swap
// of a window that size, under every frame of the switch).
// The graphics driver keeps the shaders it compiles in a cache on disk (a
// user's ~/.cache), so a process's first switch compiles them only in the
// very first session: the bench keeps its cache beside the program, and
// "shadersCached" says whether this run found it filled (0 on a first run).
#include "../support/FrameWindow.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPagePlugin)

using namespace vantle;

namespace {

bool shadersCached = false;

const char* const kPage = R"(
import QtQuick
import Vantle.RemindersPage

Item {
    id: root
    property RemindersFrameModel frame
    // Made once the frame is given: the page requires it from the start.
    Loader {
        anchors.fill: parent
        active: root.frame !== null
        sourceComponent: Component {
            RemindersRootView {
                frame: root.frame
            }
        }
    }
}
)";

// The profile's reminders (as BenchProfile.h writes them) in a mock store
// on a clock at Wednesday 16 December 2026, 10:00 in Berlin.
struct ProfilePage {
    test::ServicesHarness harness;
    PinnedDefaultClock pinnedClock { harness.clock };
    NavigationModel navigation;
    QTemporaryDir folder;
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("preferences.json")));
    std::shared_ptr<MockRemindersProvider> provider;
    std::unique_ptr<RemindersFrameModel> frame;
    bench::FrameWindow display;

    explicit ProfilePage(int count)
    {
        const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
        const QDate today(2026, 12, 16);
        harness.clock->set(QDateTime(today, QTime(10, 0), zone).toUTC());
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const CalendarHelper calendar(zone, QLocale(QStringLiteral("en_US")), Weekday::monday);
        QList<CalendarSummary> lists;
        for (const char* title : { "Inbox", "Work", "Errands", "Home", "Reading" }) {
            CalendarSummary list;
            list.id = QString::fromLatin1(title).toLower();
            list.title = QString::fromLatin1(title);
            list.colorHex = QStringLiteral("#10B981");
            list.allowsContentModifications = true;
            lists.append(list);
        }
        QList<Reminder> reminders;
        for (int i = 0; i < count; ++i) {
            Reminder reminder;
            reminder.id = { QStringLiteral("profile-todo-%1").arg(i), std::nullopt };
            reminder.title = QStringLiteral("Task %1").arg(i);
            reminder.listID = lists.at(i % lists.size()).id;
            const QDate day = today.addDays((i * 11) % 91 - 30);
            if (i % 10 != 9)
                reminder.due = i % 2 ? ReminderDue::dateTime(QDateTime(day, QTime(8 + i % 10, (i % 4) * 15), Qt::UTC))
                                     : ReminderDue::date({ day.year(), day.month(), day.day() });
            reminder.isCompleted = i % 6 == 0;
            if (reminder.isCompleted)
                reminder.completionDate = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
            if (i % 9 == 0)
                reminder.priority = ReminderPriority::high;
            reminders.append(reminder);
        }
        provider = std::make_shared<MockRemindersProvider>(
            ProviderAuthorization::fullAccess, lists, reminders, lists.first().id, harness.clock, calendar);
        auto model = std::make_unique<RemindersModel>(
            provider, settings, *defaults, calendar, RemindersModel::Seams { harness.clock, false, nullptr });
        test::await(model->reload());
        model->setSelection(RemindersViewSelection::smart(ReminderSmartView::today));
        const auto perform = [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return std::nullopt; };
        frame = std::make_unique<RemindersFrameModel>(std::move(model), navigation, *defaults, perform);
        frame->setViewMode(QStringLiteral("list"));
        defaults->setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("month"));
        UserDefaults::standard().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("month"));
        QQuickItem* view = display.load(kPage, QStringLiteral("qrc:/bench/PageCalendarSwitch.qml"), QSizeF(1280, 800));
        view->setProperty("frame", QVariant::fromValue(frame.get()));
        display.show(QSize(1280, 800));
        test::spinFor(300);
    }
    ~ProfilePage()
    {
        display.view.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    [[nodiscard]] QQuickItem* find(const QString& name) const
    {
        const std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* each) -> QQuickItem* {
            if (each->objectName() == name)
                return each;
            for (QQuickItem* child : each->childItems())
                if (QQuickItem* found = search(child))
                    return found;
            return nullptr;
        };
        return search(display.window.contentItem());
    }
    [[nodiscard]] int countNamed(const QString& prefix) const
    {
        const std::function<int(QQuickItem*)> count = [&](QQuickItem* each) {
            int found = each->objectName().startsWith(prefix) && each->isVisible() ? 1 : 0;
            for (QQuickItem* child : each->childItems())
                found += count(child);
            return found;
        };
        return count(display.window.contentItem());
    }
};

struct ProfilePage600 : ProfilePage {
    ProfilePage600()
        : ProfilePage(600)
    { }
};
struct EmptyPage : ProfilePage {
    EmptyPage()
        : ProfilePage(0)
    { }
};

// What a frame about to be drawn holds of the month: nothing yet, the grid
// without chips, or its chips.
enum class Shown { nothing, emptyGrid, chips };

Shown shownIn(const ProfilePage& page, const QString& probe, bool chipless)
{
    QQuickItem* cell = page.find(probe);
    if (!cell || !cell->isVisible())
        return Shown::nothing;
    if (chipless)
        return Shown::chips;
    const std::function<bool(QQuickItem*)> hasChip = [&](QQuickItem* each) {
        if (each->objectName().startsWith(QLatin1String("calendarChip-")) && each->isVisible() && each->height() > 0)
            return true;
        for (QQuickItem* child : each->childItems())
            if (hasChip(child))
                return true;
        return false;
    };
    return hasChip(cell) ? Shown::chips : Shown::emptyGrid;
}

// The page's frame floor in calendar mode: one month cell's opacity
// stepped (inside the calendar's rounded, layered grid), to the frame.
void BM_RemindersPageCalendarRedrawFloor(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    ProfilePage& page = bench::sharedScreen<ProfilePage600>();
    page.frame->setViewMode(QStringLiteral("calendar"));
    QQuickItem* cell = nullptr;
    bench::spinUntil([&] { return (cell = page.find(QStringLiteral("monthCell-2026-12-09"))) != nullptr; }, 5000);
    test::spinFor(300);
    if (!cell) {
        state.SkipWithError("no month cell");
        return;
    }
    bool dim = false;
    for (auto _ : state) {
        dim = !dim;
        if (!page.display.timeToFrame(state, [&] { cell->setOpacity(dim ? 0.99 : 1.0); }))
            return;
    }
    cell->setOpacity(1.0);
    page.frame->setViewMode(QStringLiteral("list"));
    test::spinFor(200);
}
BENCHMARK(BM_RemindersPageCalendarRedrawFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

const char* const kBareWindow = R"(import QtQuick
Rectangle {
    color: "#f0f0f0"
    Rectangle { objectName: "swatch"; x: 400; y: 300; width: 200; height: 120; color: "#3060c0" }
})";

// A bare window of the page's size, for the floor under every frame.
struct BareWindow {
    bench::FrameWindow display;
    QQuickItem* swatch = nullptr;
    BareWindow()
    {
        QQuickItem* view = display.load(kBareWindow, QStringLiteral("qrc:/bench/BareWindow.qml"), QSizeF(1280, 800));
        display.show(QSize(1280, 800));
        swatch = bench::namedItem(view, QStringLiteral("swatch"));
    }
};

// The driver's floor: one rectangle's colour changed in a bare window of
// the page's size, to its frame. A switch draws at least one such frame
// (with llvmpipe, the draw and the swap of the whole window), so no switch
// is quicker than this.
void BM_BareWindowFrameFloor(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    BareWindow& bare = bench::sharedScreen<BareWindow>();
    bool blue = true;
    for (auto _ : state) {
        blue = !blue;
        if (!bare.display.timeToFrame(state, [&] { bare.swatch->setProperty("color", blue ? QColor(0x3060c0) : QColor(0xc06030)); }))
            return;
    }
}
BENCHMARK(BM_BareWindowFrameFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// With 600 reminders (600) and, as the floor under it, with none (0): the
// month's frame with its cells but no chip to make.
void BM_RemindersPageToCalendarChips(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    const bool chipless = state.range(0) == 0;
    ProfilePage& page = chipless ? static_cast<ProfilePage&>(bench::sharedScreen<EmptyPage>())
                                 : static_cast<ProfilePage&>(bench::sharedScreen<ProfilePage600>());
    const QString probe = QStringLiteral("monthCell-2026-12-09");
    int empty = 0;
    int chips = 0;
    double cpu = 0;
    double guiCpu = 0;
    std::vector<double> times;
    for (auto _ : state) {
        // What each frame was given, noted as it is synchronised, read back when it is on screen.
        std::deque<Shown> drawn;
        bool done = false;
        qint64 ns = 0;
        double guiCpuStart = 0;
        QElapsedTimer timer;
        const auto synced = QObject::connect(
            &page.display.window, &QQuickWindow::afterAnimating, &page.display.window,
            [&] { drawn.push_back(shownIn(page, probe, chipless)); }, Qt::DirectConnection);
        const auto swapped = QObject::connect(&page.display.window, &QQuickWindow::frameSwapped, &page.display.window, [&] {
            if (drawn.empty() || done)
                return;
            const Shown shown = drawn.front();
            drawn.pop_front();
            if (shown == Shown::emptyGrid)
                ++empty;
            if (shown == Shown::chips) {
                done = true;
                ns = timer.nsecsElapsed();
                guiCpu += bench::threadCpuSeconds() - guiCpuStart;
            }
        });
        const double cpuStart = bench::processCpuSeconds();
        guiCpuStart = bench::threadCpuSeconds();
        timer.start();
        page.frame->setViewMode(QStringLiteral("calendar"));
        // A cap for a switch that never shows its chips, generous enough for a run under callgrind.
        bench::spinUntil([&] { return done; }, 120000);
        cpu += bench::processCpuSeconds() - cpuStart;
        QObject::disconnect(synced);
        QObject::disconnect(swapped);
        if (!done) {
            state.SkipWithError("the month's chips did not come");
            return;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        times.push_back(static_cast<double>(ns) / 1e6);
        chips = page.countNamed(QStringLiteral("calendarChip-"));
        page.frame->setViewMode(QStringLiteral("list"));
        test::spinFor(200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["firstMs"] = times.empty() ? 0 : times.front();
    state.counters["lastMs"] = times.empty() ? 0 : times.back();
    state.counters["slowestMs"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    state.counters["emptyFrames"] = benchmark::Counter(empty, benchmark::Counter::kAvgIterations);
    state.counters["processCpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["guiThreadCpuMs"] = benchmark::Counter(guiCpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["chips"] = chips;
    state.counters["shadersCached"] = shadersCached ? 1 : 0;
    // Each switch by itself, in order ("rep01Ms" the first).
    for (std::size_t i = 0; i < times.size(); ++i)
        state.counters[QStringLiteral("rep%1Ms").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString()] = times[i];
}
BENCHMARK(BM_RemindersPageToCalendarChips)->Arg(600)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DIR")) {
        std::error_code ignored;
        const std::filesystem::path cache = std::filesystem::absolute(argv[0], ignored).parent_path() / "shader-cache";
        shadersCached = std::filesystem::exists(cache, ignored) && !std::filesystem::is_empty(cache, ignored);
        qputenv("MESA_SHADER_CACHE_DIR", QByteArray::fromStdString(cache.string()));
    }
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}
