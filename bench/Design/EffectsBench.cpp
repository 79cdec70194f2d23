#include "FeatureUI/Design/ConfettiOverlay.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/SoundEngine.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// An overlay made as QML makes one.
class BenchOverlay : public ConfettiOverlay
{
public:
    BenchOverlay()
    {
        classBegin();
        componentComplete();
    }
};

// The busiest frame of a burst over a 1440 × 900 window: every piece born,
// none faded yet, painted as the overlay paints it on the GUI thread.
void BM_ConfettiPeakFrame(benchmark::State& state)
{
    BenchOverlay overlay;
    overlay.setSize(QSizeF(1440, 900));
    QList<QColor> hues;
    for (int i = 0; i < 10; ++i)
        hues << QColor::fromHsv(i * 36, 200, 230);
    overlay.setColors(hues);
    overlay.setSeed(1);
    overlay.setBurstID(QStringLiteral("bench"));
    overlay.holdAt(0.32);
    QImage frame(1440, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        overlay.paint(&painter);
    }
}
BENCHMARK(BM_ConfettiPeakFrame)->Unit(benchmark::kMillisecond);

// The three notes, one after the other, as the worker renders them.
void BM_DragPianoRenderThree(benchmark::State& state)
{
    for (auto _ : state) {
        for (const DragPianoSound::Cue cue : DragPianoSound::kCues) {
            const DragPianoSound::Note note = DragPianoSound::note(cue);
            benchmark::DoNotOptimize(DragPianoSound::piano(note.frequency, note.length, note.gain));
        }
    }
}
BENCHMARK(BM_DragPianoRenderThree)->Unit(benchmark::kMillisecond);

// A cached cue's play (a new voice from the cached bytes) and a prepare()
// that finds all three cached, on the GUI thread.
void BM_DragPianoCachedPlayAndPrepare(benchmark::State& state)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    SoundEngine engine(std::make_unique<FakeAudioOutput>());
    DragPianoSound::resetForTesting();
    DragPianoSound::setEngine(&engine);
    DragPianoSound::prepare();
    QElapsedTimer waited;
    waited.start();
    while (DragPianoSound::isPreparing() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (auto _ : state) {
        DragPianoSound::play(DragPianoSound::Cue::moveDay, 0.5, defaults);
        DragPianoSound::prepare();
    }
    DragPianoSound::setEngine(nullptr);
    DragPianoSound::resetForTesting();
}
BENCHMARK(BM_DragPianoCachedPlayAndPrepare)->Unit(benchmark::kMicrosecond);

} // namespace
