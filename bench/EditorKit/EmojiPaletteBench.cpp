#include "FeatureUI/EditorKit/EmojiCatalog.h"
#include "FeatureUI/EditorKit/EmojiPaletteModel.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// A list as long as Unicode 15's fully-qualified emoji (about 3,700), with
// names of realistic length built from the words the real names use.
EmojiPaletteModel::Catalogue fullList()
{
    const QStringList words { QStringLiteral("face"), QStringLiteral("with"), QStringLiteral("smiling"), QStringLiteral("hand"),
        QStringLiteral("medium"), QStringLiteral("skin"), QStringLiteral("tone"), QStringLiteral("person"), QStringLiteral("woman"),
        QStringLiteral("man"), QStringLiteral("heart"), QStringLiteral("flag"), QStringLiteral("light"), QStringLiteral("dark"),
        QStringLiteral("grinning"), QStringLiteral("eyes"), QStringLiteral("raising"), QStringLiteral("arrow"), QStringLiteral("star") };
    auto entries = std::make_shared<QList<EmojiCatalog::Entry>>();
    for (int i = 0; i < 3700; ++i) {
        QString name;
        for (int w = 0; w < 2 + i % 5; ++w)
            name += (w > 0 ? QStringLiteral(" ") : QString()) + words.at((i * 7 + w * 3) % words.size());
        if (i % 3 == 0)
            name += QStringLiteral(": medium-dark skin tone");
        const char32_t base = 0x1F300 + static_cast<char32_t>(i % 0x300);
        entries->append({ QString::fromUcs4(&base, 1), name, QStringLiteral("People & Body") });
    }
    return entries;
}

// One keystroke: the query grows by a letter and the grid's lists are
// rebuilt. Its budget is a frame, 16.7 ms.
void BM_EmojiPaletteSearchPerKeystroke(benchmark::State& state)
{
    EmojiPaletteModel model(fullList());
    const QString typed = QStringLiteral("smiling face medium");
    qsizetype length = 0;
    for (auto _ : state) {
        length = length % typed.size() + 1;
        model.setQuery(typed.first(length));
        benchmark::DoNotOptimize(model.texts().size());
    }
}
BENCHMARK(BM_EmojiPaletteSearchPerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
