#include "FeatureUI/Settings/AppIcon.h"
#include "Theming/ThemeEngine.h"
#include "support/ServicesHarness.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// The About page's picker: its twelve 64-point tiles drawn live at pixel
// ratio 2, as one frame draws them.
void BM_AppIconPickerTiles(benchmark::State& state)
{
    QImage frame(6 * 72 * 2, 2 * 72 * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    const QColor accent(QStringLiteral("#5B5BD6"));
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        int index = 0;
        for (const QString& choice : AppIconChoice::all()) {
            const QRectF cell((index % 6) * 72 + 4, (index / 6) * 72 + 4, 64, 64);
            VantleIconPainter::paint(painter, cell, AppIconChoice::palette(choice, accent, false));
            ++index;
        }
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_AppIconPickerTiles)->Unit(benchmark::kMillisecond);

// An apply that renders (the accent changed, `accent` chosen) against one
// whose palette is unchanged (a mode switch with `forest`): the cached
// image is set again. Setting the windows' icon is left out of both.
void BM_AppIconApply(benchmark::State& state)
{
    const bool renders = state.range(0) != 0;
    test::ServicesHarness harness;
    AppIconModel model(*harness.theme, *harness.defaults, {}, [](const std::optional<QImage>&) {});
    model.setChoice(renders ? QStringLiteral("accent") : QStringLiteral("forest"));
    const QStringList accents { QStringLiteral("teal"), QStringLiteral("rose") };
    int turn = 0;
    for (auto _ : state) {
        if (renders)
            harness.theme->setAccentText(accents[turn++ % 2]);
        model.apply();
    }
}
BENCHMARK(BM_AppIconApply)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
