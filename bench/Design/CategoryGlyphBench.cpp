/*
 * Times glyph lookup by name together with hue matching by colour. The name and colour pairs are
 * built once before the timed loop, so an iteration covers only the two lookups for all thousand
 * pairs.
 */
#include "FeatureUI/Design/CategoryGlyph.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// A thousand realistic calendar, list and event names with their colours,
// a third of them matching no keyword (the longest walk).
QList<QPair<QString, QString>> sampleNames()
{
    const QStringList names { QStringLiteral("Team Standup"), QStringLiteral("Dentist Appointment"), QStringLiteral("Groceries"),
        QStringLiteral("Quarterly planning review"), QStringLiteral("Lunch with Mia"), QStringLiteral("Zürich – Oslo"),
        QStringLiteral("Miscellaneous errands"), QStringLiteral("Sprint retro"), QStringLiteral("Ändern der Übersicht"),
        QStringLiteral("Yoga class"), QStringLiteral("Unsorted"), QStringLiteral("Q4 ideas") };
    // The last colour has eight hex digits where the others have six, so both lengths are
    // measured.
    const QStringList colours { QStringLiteral("#FF9500"), QStringLiteral("#34C759"), QStringLiteral("#5856D6"), QStringLiteral("#FF2D55"),
        QStringLiteral("#A2845E"), QStringLiteral("#1BADF8CC") };
    QList<QPair<QString, QString>> result;
    // Six colours divide evenly into twelve names, so a name keeps its colour: i = 13 gives
    // "Dentist Appointment 13" with "#34C759". The number makes every name distinct.
    for (int i = 0; i < 1000; ++i)
        result.append({ names.at(i % names.size()) + QStringLiteral(" %1").arg(i), colours.at(i % colours.size()) });
    return result;
}

void BM_CategoryGlyphThousandNames(benchmark::State& state)
{
    const auto names = sampleNames();
    const CategoryGlyph::Glyph fallback { QStringLiteral("calendar"), PaletteHue::Indigo };
    for (auto _ : state) {
        for (const auto& [name, colour] : names) {
            CategoryGlyph::Glyph glyph = CategoryGlyph::glyph(name, fallback);
            PaletteHue hue = CategoryGlyph::nearestHue(colour);
            // Without these two calls the compiler could drop the unused results and the work
            // behind them.
            benchmark::DoNotOptimize(glyph);
            benchmark::DoNotOptimize(hue);
        }
    }
}
BENCHMARK(BM_CategoryGlyphThousandNames)->Unit(benchmark::kMillisecond);

} // namespace
