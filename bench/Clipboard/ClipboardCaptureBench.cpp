// Capturing large clips offered by another X client (xclip): the history
// reads, converts, hashes and records them off the GUI thread, so with a
// 1 ms probe timer ticking, the GUI thread's longest busy stretch stays under
// one frame (16 ms). A stretch is timed from the event loop's wait returning
// to its next wait, by the thread's own CPU time (or its wall time when it
// blocked), so a loaded machine does not pass for a busy GUI thread; the raw
// timer gap is reported beside it. A started history polls only on change
// notices, so idle it costs next to no CPU (goal: under 0.5 % over 60 s).
// Needs the xcb platform (scripts/with-x11); elsewhere the cases are skipped.
#include "../ProcessTime.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ClipboardStore.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/UserDefaults.h"
#include "support/XdoTool.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include <glib.h>
#include <sys/resource.h>

using namespace vantle;

namespace {

// A PNG of noise, which does not compress: about 4 bytes a pixel.
QByteArray benchNoisePng(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random.generate();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(0);
    writer.write(image);
    return bytes;
}

qint64 threadNanoseconds(clockid_t id)
{
    timespec now {};
    clock_gettime(id, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The GUI thread's clocks at one moment: wall, its own CPU time, and how
// often it gave up the CPU to wait (a blocking call).
struct ThreadSample {
    qint64 wallNs = threadNanoseconds(CLOCK_MONOTONIC);
    qint64 cpuNs = threadNanoseconds(CLOCK_THREAD_CPUTIME_ID);
    long waits = [] {
        rusage usage {};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    }();
};

// The longest stretches the GUI thread spent away from its event loop's
// wait, in milliseconds. A timer's gaps on a loaded machine (here a virtual
// one whose host takes its CPUs away unseen) measure the scheduler; the
// thread's own stall is its CPU time in a stretch, or the whole stretch when
// it blocked in it (then nothing tells the two apart, so the wall counts).
struct ProbeStalls {
    double stall = 0;
    double cpu = 0;
    double wall = 0;
    double tickGap = 0; // the raw gap between two ticks of the 1 ms timer
    int stretches = 0;
    int blocked = 0; // stretches in which the thread blocked

    void take(const ThreadSample& from, const ThreadSample& to)
    {
        const double wallMs = double(to.wallNs - from.wallNs) / 1e6;
        const double cpuMs = double(to.cpuNs - from.cpuNs) / 1e6;
        const bool didBlock = to.waits > from.waits;
        stall = std::max(stall, didBlock ? wallMs : cpuMs);
        cpu = std::max(cpu, cpuMs);
        wall = std::max(wall, wallMs);
        ++stretches;
        blocked += didBlock ? 1 : 0;
    }
    void take(const ProbeStalls& other)
    {
        stall = std::max(stall, other.stall);
        cpu = std::max(cpu, other.cpu);
        wall = std::max(wall, other.wall);
        tickGap = std::max(tickGap, other.tickGap);
        stretches += other.stretches;
        blocked += other.blocked;
    }
    void report(benchmark::State& state) const
    {
        state.counters["longest_stall_ms"] = stall;
        state.counters["longest_busy_cpu_ms"] = cpu;
        state.counters["longest_busy_wall_ms"] = wall;
        state.counters["longest_tick_gap_ms"] = tickGap;
        state.counters["blocked_stretches"] = blocked;
        state.counters["stretches"] = stretches;
    }
};

// Sees every stretch the GUI thread is busy: glib's main context, which runs
// the Qt event loop here, waits through a poll function, and this one wraps
// it. A stretch runs from a wait's return to the next wait that may sleep
// (a poll with no time-out only looks, so the thread is still busy).
class GuiThreadBusyProbe
{
public:
    GuiThreadBusyProbe()
        : m_context(g_main_context_default())
        , m_previous(g_main_context_get_poll_func(m_context))
    {
        s_current = this;
        g_main_context_set_poll_func(m_context, &GuiThreadBusyProbe::poll);
    }
    ~GuiThreadBusyProbe()
    {
        g_main_context_set_poll_func(m_context, m_previous);
        s_current = nullptr;
    }
    GuiThreadBusyProbe(const GuiThreadBusyProbe&) = delete;
    GuiThreadBusyProbe& operator=(const GuiThreadBusyProbe&) = delete;

    // What was seen so far, the stretch still running included (the one in
    // which the awaited thing happened).
    [[nodiscard]] ProbeStalls stalls() const
    {
        ProbeStalls seen = m_stalls;
        if (m_busySince)
            seen.take(*m_busySince, ThreadSample {});
        return seen;
    }

private:
    static gint poll(GPollFD* descriptors, guint count, gint timeout)
    {
        GuiThreadBusyProbe* self = s_current;
        if (timeout != 0 && self->m_busySince) {
            self->m_stalls.take(*self->m_busySince, ThreadSample {});
            self->m_busySince.reset();
        }
        const gint ready = self->m_previous(descriptors, count, timeout);
        if (!self->m_busySince)
            self->m_busySince = ThreadSample {};
        return ready;
    }

    static inline GuiThreadBusyProbe* s_current = nullptr;
    GMainContext* m_context;
    GPollFunc m_previous;
    std::optional<ThreadSample> m_busySince;
    ProbeStalls m_stalls;
};

struct BenchClipboardRig {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database = AppDatabase::open(dir.filePath(QStringLiteral("Vantle/vantle.sqlite")));
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(*database);
    QtClipboardSource source;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedActiveApplication> app = std::make_shared<FixedActiveApplication>(
        ActiveApplicationInfo { QStringLiteral("Terminal"), QStringLiteral("org.example.Terminal") });
    ClipboardHistory history { store, source, defaults, nullptr, app, Clock::system() };

    BenchClipboardRig()
    {
        history.start();
        spinUntil([this] { return history.hasLoaded(); }, 10000);
    }

    // Runs the event loop until `done` or `timeoutMs` with a 1 ms probe
    // timer ticking on the GUI thread; its longest busy stretches meanwhile.
    template<class P> static ProbeStalls longestStallUntil(P done, int timeoutMs)
    {
        GuiThreadBusyProbe busy;
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 lastTick = elapsed.nsecsElapsed();
        double tickGap = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = elapsed.nsecsElapsed();
            tickGap = std::max(tickGap, double(now - lastTick) / 1e6);
            lastTick = now;
        });
        probe.start();
        // Waits for events, as the application's loop does; a time limit
        // here would make Qt look for events without ever sleeping.
        while (!done() && elapsed.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        ProbeStalls stalls = busy.stalls();
        stalls.tickGap = std::max(tickGap, double(elapsed.nsecsElapsed() - lastTick) / 1e6);
        return stalls;
    }

    template<class P> static bool spinUntil(P done, int timeoutMs)
    {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        check.start(5);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        if (!done())
            loop.exec();
        return done();
    }
};

bool benchHasX11(benchmark::State& state)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return true;
    state.SkipWithError("needs the xcb platform (run under scripts/with-x11)");
    return false;
}

// Offers each clip in turn and measures from the offer to its row in the
// history; reports the longest GUI-thread stall over all of them.
void benchCaptureClips(benchmark::State& state, const QString& type, const std::function<QByteArray(int)>& make)
{
    if (!benchHasX11(state))
        return;
    BenchClipboardRig rig;
    ProbeStalls longest;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray bytes = make(round++);
        const qsizetype before = rig.history.items().size();
        if (!test::xclipOffer(bytes, type, 30000)) {
            state.SkipWithError("xclip failed");
            return;
        }
        state.ResumeTiming();
        bool landed = false;
        const ProbeStalls stalls
            = BenchClipboardRig::longestStallUntil([&] { return landed = rig.history.items().size() > before; }, 30000);
        if (!landed) {
            state.SkipWithError("the clip did not land");
            return;
        }
        longest.take(stalls);
        state.SetBytesProcessed(state.bytes_processed() + bytes.size());
    }
    longest.report(state);
    state.counters["stall_goal_met"] = longest.stall < 16.0 ? 1 : 0;
}

void BM_ClipboardCapturePng10MB(benchmark::State& state)
{
    // 1620 × 1620 × 4 ≈ 10.5 MB; another seed each round, so each is a new clip.
    benchCaptureClips(state, QStringLiteral("image/png"), [](int round) { return benchNoisePng(1620, 1620, quint32(round + 1)); });
}
BENCHMARK(BM_ClipboardCapturePng10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClipboardCaptureText1MB(benchmark::State& state)
{
    benchCaptureClips(state, QStringLiteral("UTF8_STRING"), [](int round) {
        QByteArray text;
        text.reserve(1024 * 1024);
        while (text.size() < 1024 * 1024)
            text += "The quick brown fox jumps over the lazy dog " + QByteArray::number(round) + ' ';
        text.truncate(1024 * 1024);
        return text;
    });
}
BENCHMARK(BM_ClipboardCaptureText1MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// The probe's own floor: the longest stretches over 2 s in which nothing is
// copied. The raw tick gap shows what the scheduler alone makes on this
// machine; the own stall stays around a millisecond.
void BM_ClipboardProbeFloor(benchmark::State& state)
{
    if (!benchHasX11(state))
        return;
    BenchClipboardRig rig;
    ProbeStalls longest;
    for (auto _ : state)
        longest.take(BenchClipboardRig::longestStallUntil([] { return false; }, 2000));
    longest.report(state);
}
BENCHMARK(BM_ClipboardProbeFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// The probe's check: the GUI thread busy for 20 ms of CPU, then asleep for
// 20 ms inside a handler, once each; both stalls must read about 20 ms.
void BM_ClipboardProbeSeesStalls(benchmark::State& state)
{
    if (!benchHasX11(state))
        return;
    // The longest stall seen while `handler` runs once, 50 ms in.
    const auto stallOf = [](const std::function<void()>& handler) {
        bool ran = false;
        QTimer::singleShot(50, [&] {
            handler();
            ran = true;
        });
        return BenchClipboardRig::longestStallUntil([&] { return ran; }, 2000);
    };
    ProbeStalls busy;
    ProbeStalls asleep;
    for (auto _ : state) {
        busy.take(stallOf([] {
            const qint64 start = threadNanoseconds(CLOCK_THREAD_CPUTIME_ID);
            while (threadNanoseconds(CLOCK_THREAD_CPUTIME_ID) - start < 20'000'000) { }
        }));
        asleep.take(stallOf([] { QThread::msleep(20); }));
    }
    state.counters["busy_20ms_stall_ms"] = busy.stall;
    state.counters["asleep_20ms_stall_ms"] = asleep.stall;
}
BENCHMARK(BM_ClipboardProbeSeesStalls)->Unit(benchmark::kMillisecond)->Iterations(3);

// CPU time of the whole process while a started history sits idle for 60 s.
void BM_ClipboardIdleCpu60s(benchmark::State& state)
{
    if (!benchHasX11(state))
        return;
    BenchClipboardRig rig;
    double percent = 0;
    for (auto _ : state) {
        const double cpuBefore = bench::processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        percent = 100.0 * (bench::processCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent"] = percent;
    state.counters["idle_goal_met"] = percent < 0.5 ? 1 : 0;
}
BENCHMARK(BM_ClipboardIdleCpu60s)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
