// The clipboard page's recompute per keystroke over a full history: 500
// unpinned and 60 pinned clips from 30 apps (the filter, the six counts, the
// sources, the texts and the keyed diff of the shown clips). The goal is one
// frame (16.7 ms).
#include "Clipboard/ClipboardTestSupport.h"

#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

void BM_ClipboardPageRecomputePerKeystroke(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    test::ClipboardRig rig;
    const QStringList hosts { "example.org", "www.news.example", "m.shop.example", "docs.example.com", "mail.example" };
    for (int i = 0; i < 560; ++i) {
        ClipboardCapture capture;
        const bool link = i % 4 == 0;
        capture.kind = link ? ClipboardKind::link : ClipboardKind::text;
        capture.text = link ? QStringLiteral("https://%1/page/%2").arg(hosts.at(i % hosts.size())).arg(i)
                            : QStringLiteral("Clip %1: the quick brown fox jumps over the lazy dog, note %2").arg(i).arg(i * 7);
        capture.contentHash = ClipboardHistory::hash(QStringLiteral("text"), capture.text.toUtf8());
        capture.sourceAppName = QStringLiteral("App %1").arg(i % 30);
        capture.sourceBundleID = QStringLiteral("org.example.app%1").arg(i % 30);
        rig.clock->advance(1000);
        const qint64 id = test::await(rig.store->record(capture, rig.clock->now()));
        if (i < 60)
            test::await(rig.store->setPinned(true, id));
    }
    test::await(rig.history->reload());
    ClipboardPageModel page(rig.history.get(), rig.defaults, nullptr);
    const QStringList keystrokes { "q", "qu", "qui", "quic", "quick", "quic", "qui", "qu", "q", "" };
    qsizetype next = 0;
    for (auto _ : state) {
        page.setQuery(keystrokes.at(next));
        next = (next + 1) % keystrokes.size();
        benchmark::DoNotOptimize(page.displayedClips()->count());
    }
    state.counters["clips"] = double(rig.history->items().size());
}
BENCHMARK(BM_ClipboardPageRecomputePerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
