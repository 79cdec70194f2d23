#include "FeatureUI/Celebrations/CometCelebrationSound.h"
#include "FeatureUI/Celebrations/CometEngine.h"
#include "FeatureUI/Celebrations/DealtCardCelebrationSound.h"
#include "FeatureUI/Celebrations/IslandBloomShape.h"
#include "FeatureUI/Celebrations/MetaballCanvas.h"
#include "FeatureUI/Design/ConfettiBurst.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// The comet entrance is 4.815 s of sound: it must render in under a fifth
// of that (0.96 s) so it is ready long before its burst.
void BM_CometEntranceRender(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CometCelebrationSound::renderEntrance(1));
    state.counters["play_s"] = 4.815;
}
BENCHMARK(BM_CometEntranceRender)->Unit(benchmark::kMillisecond)->Iterations(5);

// The dealt card's entrance, 1.6 s, rendered ahead of the celebration.
void BM_DealtCardEntranceRender(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DealtCardCelebrationSound::renderEntrance(1));
    state.counters["play_s"] = 1.6;
}
BENCHMARK(BM_DealtCardEntranceRender)->Unit(benchmark::kMillisecond)->Iterations(5);

// The swish of a toss is rendered when played: it must be well under a frame budget's few frames.
void BM_DealtCardSwishRender(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DealtCardCelebrationSound::renderSwish(1, 0.9));
}
BENCHMARK(BM_DealtCardSwishRender)->Unit(benchmark::kMillisecond);

// One frame of the densest moment of the confetti puff, ten colours, painted
// into a card-sized layer (goal: well within a 16.7 ms frame).
void BM_DealtCardConfettiFrame(benchmark::State& state)
{
    const ConfettiBurst burst = ConfettiBurst::point(10, 7);
    QImage image(520 * 2, 380 * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.translate(260, 190);
        for (const ConfettiPiece& p : burst.piecesAt(0.12, 0)) {
            painter.save();
            painter.translate(p.centre);
            painter.scale(p.scale, p.scale);
            painter.setOpacity(p.opacity);
            painter.setBrush(QColor::fromHsv(36 * p.colour, 200, 230));
            painter.drawEllipse(QRectF(-3, -3, 6, 6));
            painter.restore();
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pieces"] = double(burst.piecesAt(0.12, 0).size());
}
BENCHMARK(BM_DealtCardConfettiFrame)->Unit(benchmark::kMillisecond);

// A frame of 300 comet sparks: the engine's step, then every spark added
// onto a 1440 × 900 layer (goal: within one 16.7 ms frame).
void BM_CometThreeHundredSparkFrame(benchmark::State& state)
{
    CometEngine engine;
    for (int i = 0; i < 300; ++i) {
        CometParticle p;
        p.kind = i % 3 == 0 ? CometParticle::Kind::trail : CometParticle::Kind::burst;
        p.position = QPointF(720 + (i % 40) * 6 - 120, 300 + (i / 40) * 12);
        p.velocity = QPointF((i % 17) * 20 - 160, (i % 11) * 25 - 140);
        p.lifetime = 1e9;
        p.radius = 1.5 + (i % 4) * 0.6;
        p.color = QColor::fromHsv((i * 37) % 360, 160, 255);
        engine.particles.append(p);
    }
    QImage image(1440, 900, QImage::Format_ARGB32_Premultiplied);
    double now = 0;
    engine.step(now, std::nullopt);
    for (auto _ : state) {
        engine.step(now += 1.0 / 60, QPointF(720, 396));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        for (const CometParticle& p : engine.particles) {
            painter.setBrush(p.color);
            painter.drawEllipse(p.position, p.radius, p.radius);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CometThreeHundredSparkFrame)->Unit(benchmark::kMillisecond);

// One frame of the liquid's neck over its largest region at pixel ratio 2:
// fill, three box blurs each way and the threshold (goal: one 16.7 ms frame).
void BM_MetaballNeckFrame(benchmark::State& state)
{
    const QPointF notch(720, 32);
    const QRectF region(notch.x() - 90, 2, 180, 120);
    for (auto _ : state) {
        const auto blobs = liquidNeckBlobs(0.6, notch);
        QImage image = renderMetaballs(region, { blobs[0], blobs[1] }, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MetaballNeckFrame)->Unit(benchmark::kMillisecond);

// One frame of the bubble field with nine bubbles, two of them popped,
// painted over a 1440 × 900 canvas at pixel ratio 2 (goal: within 16.7 ms).
void BM_BubbleFieldFrame(benchmark::State& state)
{
    QRandomGenerator random(3u);
    double clock = 0;
    std::unique_ptr<BubbleField> field;
    // Draw until a field of nine comes up; the count is drawn as for the app.
    BubbleField::Setup setup;
    setup.origin = QPointF(720, 296);
    setup.spread = 238;
    setup.now = [&clock] { return clock; };
    setup.random = &random;
    do {
        field = std::make_unique<BubbleField>(setup);
        field->spawn();
    } while (field->bubbles().size() != 9);
    clock = 1.2;
    field->pop(field->bubbles()[0].id);
    field->pop(field->bubbles()[4].id);
    QImage image(1440 * 2, 900 * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintBubbles(painter, field->bubbles(), 1.3, [](PaletteHue hue) { return QColor::fromHsv(36 * int(hue), 200, 230); });
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["bubbles"] = double(field->bubbles().size());
}
BENCHMARK(BM_BubbleFieldFrame)->Unit(benchmark::kMillisecond);

} // namespace
