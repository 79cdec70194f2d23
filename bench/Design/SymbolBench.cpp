#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/SymbolTable.h"

#include <QColor>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// A cold draw: nothing cached yet, so the SVG is read and parsed, then
// rasterised and tinted.
void BM_SymbolColdRender(benchmark::State& state)
{
    for (auto _ : state) {
        SymbolImageProvider provider(SymbolTable::shared());
        QImage image = provider.render(QStringLiteral("calendar"), QColor(0x33, 0x66, 0xcc), true, QSize(32, 32));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SymbolColdRender);

// Rasterising and tinting alone, with the parsed SVG kept.
void BM_SymbolRasterise(benchmark::State& state)
{
    SymbolImageProvider provider(SymbolTable::shared());
    for (auto _ : state) {
        QImage image = provider.render(QStringLiteral("calendar"), QColor(0x33, 0x66, 0xcc), true, QSize(32, 32));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SymbolRasterise);

// What a view pays when the same symbol is drawn again.
void BM_SymbolCachedLookup(benchmark::State& state)
{
    SymbolImageProvider provider(SymbolTable::shared());
    const QString id = QStringLiteral("calendar?color=%23ff3366cc&fill=1");
    QSize size;
    provider.requestImage(id, &size, QSize(32, 32));
    for (auto _ : state) {
        QImage image = provider.requestImage(id, &size, QSize(32, 32));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SymbolCachedLookup);

} // namespace
