// The notch panel opening, in a real X window (run it under
// scripts/with-x11): from the dwell timer firing to the first frame of the
// expanded panel, as the application builds it (the coordinator, the root
// view and the panel content over the mock container), against showing a
// minimal prebuilt window of the same size in the same run. Goal: within one
// frame (16.7 ms). Then, opened by hover, a click or the shortcut, the first
// frame whose content is complete, on the first open after a start and on
// later ones; the goal: the first expanded frame shows complete content
// ("first_frame_complete" 1), within 16.7 ms of the expansion.
#include "../support/FrameWindow.h"
#include "App/NotchWindowCoordinator.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "NotchKit/NotchPanel.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

using namespace vantle;

namespace {

// Nanoseconds on `clock` at the window's next swapped frame, or -1 when none
// came within two seconds. Read on the render thread, where the frame is swapped.
qint64 nextFrameAt(QQuickWindow& window, const QElapsedTimer& clock, const std::function<void()>& start)
{
    QEventLoop loop;
    std::atomic<qint64> at { -1 };
    const auto connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            qint64 expected = -1;
            if (at.compare_exchange_strong(expected, clock.nsecsElapsed()))
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    start();
    loop.exec();
    QObject::disconnect(connection);
    return at.load();
}

struct PanelOnScreen {
    test::ServicesHarness harness;
    QQmlEngine engine;
    std::unique_ptr<NotchWindowCoordinator> coordinator;

    PanelOnScreen()
    {
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        coordinator = std::make_unique<NotchWindowCoordinator>(*harness.theme, *harness.defaults, engine, false);
        if (!panel().contentRoot())
            qFatal("the notch panel's root view did not load");
        test::spinUntil([&] { return panel().isExposed(); }, 10000);
    }
    ~PanelOnScreen()
    {
        coordinator.reset();
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    [[nodiscard]] NotchPanel& panel() const { return dynamic_cast<NotchPanel&>(coordinator->controller().surface()); }
    [[nodiscard]] NotchPanelController& controller() const { return coordinator->controller(); }

    bool waitCollapsed() const
    {
        const bool collapsed = test::spinUntil(
            [&] { return controller().state() == NotchState::Collapsed && !controller().isSettlingFrame() && panel().height() < 100; },
            5000);
        // The content the collapse removed goes now: no event loop runs
        // here to delete it later, and the next opening would find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return collapsed;
    }

    // Hovers the collapsed notch and times the dwell timer's shot (the state
    // change it makes, synchronously) to the next frame; seconds, or a
    // negative value when no frame came. `shot` receives the seconds the
    // shot itself kept the GUI thread (until the event loop ran again).
    double dwellToFrame(double& shot)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 fired = -1;
        qint64 handled = -1;
        const auto connection = QObject::connect(&controller(), &NotchPanelController::stateChanged, &controller(), [&](NotchState s) {
            if (s != NotchState::Expanded)
                return;
            fired = clock.nsecsElapsed();
            QTimer::singleShot(0, &controller(), [&] { handled = clock.nsecsElapsed(); });
        });
        // Only a frame swapped after the shot counts.
        qint64 frame = nextFrameAt(panel(), clock, [&] { controller().handle(NotchEvent::MouseEntered); });
        while (frame >= 0 && (fired < 0 || frame < fired))
            frame = nextFrameAt(panel(), clock, [] {});
        QObject::disconnect(connection);
        test::spinUntil([&] { return handled >= 0; }, 1000);
        shot = handled >= 0 && fired >= 0 ? static_cast<double>(handled - fired) / 1e9 : 0;
        return fired < 0 || frame < 0 ? -1.0 : static_cast<double>(frame - fired) / 1e9;
    }
};

// A prebuilt window of the expanded panel's size and flags with one
// rectangle in it, shown from hidden.
struct MinimalPanel {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> item;

    explicit MinimalPanel(const QRect& frame)
    {
        window.setFlags(
            Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint | Qt::X11BypassWindowManagerHint);
        window.setColor(Qt::transparent);
        window.setGeometry(frame);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nRectangle { color: \"black\"; radius: 24 }", QUrl());
        item.reset(component.create());
        auto* rectangle = qobject_cast<QQuickItem*>(item.get());
        rectangle->setParentItem(window.contentItem());
        rectangle->setSize(frame.size());
        show();
        window.hide();
    }

    double show()
    {
        QElapsedTimer clock;
        clock.start();
        const qint64 frame = nextFrameAt(window, clock, [&] { window.show(); });
        return frame < 0 ? -1.0 : static_cast<double>(frame) / 1e9;
    }
};

// Both in one run; the iteration time is the panel's, the counter `ratio`
// its time over the minimal window's.
void BM_NotchDwellToFirstExpandedFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    // Far from the notch, so no pointer event of the server's interferes.
    QCursor::setPos(960, 1000);
    PanelOnScreen screen;
    screen.coordinator->expand();
    test::spinUntil([&] { return screen.panel().height() > 100; }, 5000);
    const QRect expanded = screen.panel().geometry();
    screen.coordinator->collapse();
    screen.waitCollapsed();
    MinimalPanel minimal(expanded);

    double panelTotal = 0;
    double shotTotal = 0;
    double minimalTotal = 0;
    for (auto _ : state) {
        double shot = 0;
        const double seconds = screen.dwellToFrame(shot);
        shotTotal += shot;
        screen.coordinator->collapse();
        const bool collapsed = screen.waitCollapsed();
        const double shown = minimal.show();
        minimal.window.hide();
        if (seconds < 0 || shown < 0 || !collapsed) {
            state.SkipWithError("no frame came");
            return;
        }
        panelTotal += seconds;
        minimalTotal += shown;
        state.SetIterationTime(seconds);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ratio"] = minimalTotal > 0 ? panelTotal / minimalTotal : 0;
    state.counters["minimal_ms"] = 1000 * minimalTotal / n;
    // Of the panel's time, what the shot's own work (state, frame, content) took.
    state.counters["shot_ms"] = 1000 * shotTotal / n;
    state.counters["expanded_w"] = expanded.width();
    state.counters["expanded_h"] = expanded.height();
}
BENCHMARK(BM_NotchDwellToFirstExpandedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

struct OpenTimes {
    double dwell = -1; // pointer on the notch, click or shortcut → the expansion
    double complete = -1; // expansion → first frame swapped with complete content
    double revealed = -1; // expansion → first frame with the content fading in
    bool firstFrameComplete = false; // the first frame swapped after the expansion held complete content
};

// How the panel is opened: the pointer dwelling on it, a click on the
// collapsed notch, or the shortcut (the hotkey and --toggle-notch both toggle).
enum class OpenedBy { hover, click, toggle };

const char* nameOf(OpenedBy by)
{
    return by == OpenedBy::hover ? "hover" : by == OpenedBy::click ? "click" : "toggle";
}

// Opens the collapsed notch (for a hover, the panel's enter handler, as the
// pointer's crossing calls it); times the way to the expansion, then the frames.
OpenTimes openToContent(PanelOnScreen& screen, OpenedBy by = OpenedBy::hover)
{
    NotchPanel& panel = screen.panel();
    QElapsedTimer clock;
    clock.start();
    std::atomic<bool> syncedComplete { false };
    std::atomic<bool> syncedRevealed { false };
    std::atomic<qint64> completeAt { -1 };
    std::atomic<qint64> revealedAt { -1 };
    std::atomic<int> firstExpandedFrame { -1 }; // -1 not yet, 0 incomplete, 1 complete
    std::atomic<bool> expandedSynced { false };
    qint64 expandedAt = -1;
    // The GUI thread is blocked while the render thread synchronises: what
    // the frame will show can be read then.
    const auto syncing = QObject::connect(
        &panel, &QQuickWindow::beforeSynchronizing, &panel,
        [&] {
            syncedComplete = NotchWindowCoordinator::contentComplete(panel);
            QQuickItem* root = panel.contentRoot();
            auto* loader = root ? root->findChild<QQuickItem*>(QStringLiteral("notchContent")) : nullptr;
            // Revealed: fading in (a content being made is drawn at a trace of opacity).
            syncedRevealed = syncedComplete && loader && loader->opacity() > 0.01;
            expandedSynced = screen.controller().state() == NotchState::Expanded;
        },
        Qt::DirectConnection);
    const auto swapped = QObject::connect(
        &panel, &QQuickWindow::frameSwapped, &panel,
        [&] {
            // Frames of the collapsed notch (the content drawn once while it is made) do not count.
            if (!expandedSynced)
                return;
            qint64 none = -1;
            if (syncedComplete)
                completeAt.compare_exchange_strong(none, clock.nsecsElapsed());
            none = -1;
            if (syncedRevealed)
                revealedAt.compare_exchange_strong(none, clock.nsecsElapsed());
            int unknown = -1;
            firstExpandedFrame.compare_exchange_strong(unknown, syncedComplete ? 1 : 0);
        },
        Qt::DirectConnection);
    const auto expanded = QObject::connect(&screen.controller(), &NotchPanelController::stateChanged, &panel, [&](NotchState s) {
        if (s == NotchState::Expanded && expandedAt < 0)
            expandedAt = clock.nsecsElapsed();
    });
    switch (by) {
    case OpenedBy::hover:
        screen.controller().handle(NotchEvent::MouseEntered);
        break;
    case OpenedBy::click:
        screen.controller().handle(NotchEvent::Clicked);
        break;
    case OpenedBy::toggle:
        screen.coordinator->toggle();
        break;
    }
    test::spinUntil([&] { return revealedAt.load() >= 0; }, 10000);
    QObject::disconnect(syncing);
    QObject::disconnect(swapped);
    QObject::disconnect(expanded);
    OpenTimes times;
    if (expandedAt < 0)
        return times;
    times.dwell = static_cast<double>(expandedAt) / 1e6;
    if (completeAt.load() >= 0)
        times.complete = static_cast<double>(completeAt.load() - expandedAt) / 1e6;
    if (revealedAt.load() >= 0)
        times.revealed = static_cast<double>(revealedAt.load() - expandedAt) / 1e6;
    times.firstFrameComplete = firstExpandedFrame.load() == 1;
    return times;
}

void reportOpen(benchmark::State& state, const std::vector<OpenTimes>& opens)
{
    double complete = 0;
    double worst = 0;
    double dwell = 0;
    double revealed = 0;
    double firstComplete = 0;
    for (const OpenTimes& open : opens) {
        firstComplete += open.firstFrameComplete ? 1 : 0;
        complete += open.complete;
        worst = std::max(worst, open.complete);
        dwell += open.dwell;
        revealed += open.revealed;
    }
    const auto n = static_cast<double>(opens.size());
    state.counters["dwell_ms"] = dwell / n;
    state.counters["complete_after_dwell_ms"] = complete / n;
    state.counters["complete_after_dwell_worst_ms"] = worst;
    state.counters["revealed_after_dwell_ms"] = revealed / n;
    // The share of openings whose first expanded frame showed complete content (goal: 1).
    state.counters["first_frame_complete"] = firstComplete / n;
}

// Opens the panel, notes the times as the iteration's and collapses it; false,
// with the error noted, when the content never completed.
bool timeOpen(benchmark::State& state, PanelOnScreen& screen, std::vector<OpenTimes>& opens, OpenedBy by = OpenedBy::hover)
{
    const OpenTimes open = openToContent(screen, by);
    screen.coordinator->collapse();
    screen.waitCollapsed();
    if (open.complete < 0) {
        state.SkipWithError("the content never completed");
        return false;
    }
    opens.push_back(open);
    state.SetIterationTime((open.dwell + open.complete) / 1000.0);
    return true;
}

// Pointer onto the notch → the first frame whose content is complete, timed
// from the dwell's end (the goal: within the frame, 16.7 ms). The fade-in,
// half the expand duration after the dwell, is reported beside it.
//
// The first open after a fresh start: a new engine, panel and window each
// time, opened a few seconds after it was made, as a user would; by hover
// (argument 0), a click (1) or the shortcut (2). For the latter two the time
// runs from the click or key, the "dwell" being what the content took.
void BM_NotchFirstOpenToCompleteContent(benchmark::State& state)
{
    const auto by = static_cast<OpenedBy>(state.range(0));
    state.SetLabel(nameOf(by));
    if (!bench::needsX11(state))
        return;
    QCursor::setPos(960, 1000);
    std::vector<OpenTimes> opens;
    for (auto _ : state) {
        PanelOnScreen screen;
        // What start-up leaves to do once the window is up.
        test::spinUntil([] { return false; }, 3000);
        if (!timeOpen(state, screen, opens, by))
            return;
    }
    reportOpen(state, opens);
}
BENCHMARK(BM_NotchFirstOpenToCompleteContent)->DenseRange(0, 2)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Later opens of one panel, its first open done before.
void BM_NotchLaterOpenToCompleteContent(benchmark::State& state)
{
    const auto by = static_cast<OpenedBy>(state.range(0));
    state.SetLabel(nameOf(by));
    if (!bench::needsX11(state))
        return;
    QCursor::setPos(960, 1000);
    PanelOnScreen screen;
    test::spinUntil([] { return false; }, 3000);
    // Not a later open.
    openToContent(screen, by);
    screen.coordinator->collapse();
    screen.waitCollapsed();
    std::vector<OpenTimes> opens;
    for (auto _ : state) {
        test::spinUntil([] { return false; }, 500);
        if (!timeOpen(state, screen, opens, by))
            return;
    }
    reportOpen(state, opens);
}
BENCHMARK(BM_NotchLaterOpenToCompleteContent)->DenseRange(0, 2)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    test::TemporaryXdg xdg;
    QGuiApplication app(argc, argv);
    return vantle::bench::runBenchmarks(argc, argv);
}
