// Capturing large clips offered by another X client (xclip): the history
// reads, converts, hashes and records them off the GUI thread, so the GUI
// thread's longest stall, seen by a 1 ms probe timer, stays under one frame
// (16 ms). A started history polls only on change notices, so idle it costs
// next to no CPU (goal: under 0.5 % over 60 s). Needs the xcb platform
// (scripts/with-x11); elsewhere the cases are skipped.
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
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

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

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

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

    // Runs the event loop until `done` or `timeoutMs`; the longest gap
    // between two ticks of a 1 ms timer meanwhile, in milliseconds.
    template<class P> static double longestStallUntil(P done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.nsecsElapsed();
        qint64 longest = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        probe.start();
        while (!done() && clock.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        longest = std::max(longest, clock.nsecsElapsed() - last);
        return double(longest) / 1e6;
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
    double longest = 0;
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
        const double stall = BenchClipboardRig::longestStallUntil([&] { return landed = rig.history.items().size() > before; }, 30000);
        if (!landed) {
            state.SkipWithError("the clip did not land");
            return;
        }
        longest = std::max(longest, stall);
        state.SetBytesProcessed(state.bytes_processed() + bytes.size());
    }
    state.counters["longest_stall_ms"] = longest;
    state.counters["stall_goal_met"] = longest < 16.0 ? 1 : 0;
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

// The probe's own floor: the longest gap of the 1 ms timer over 2 s in which
// nothing is copied. On a loaded machine the scheduler alone makes gaps;
// read the capture stalls against this.
void BM_ClipboardProbeFloor(benchmark::State& state)
{
    if (!benchHasX11(state))
        return;
    BenchClipboardRig rig;
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, BenchClipboardRig::longestStallUntil([] { return false; }, 2000));
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_ClipboardProbeFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// CPU time of the whole process while a started history sits idle for 60 s.
void BM_ClipboardIdleCpu60s(benchmark::State& state)
{
    if (!benchHasX11(state))
        return;
    BenchClipboardRig rig;
    double percent = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        percent = 100.0 * (processCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent"] = percent;
    state.counters["idle_goal_met"] = percent < 0.5 ? 1 : 0;
}
BENCHMARK(BM_ClipboardIdleCpu60s)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
