#include "FeatureUI/Design/NoteThumbnailCache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// What a thumbnail asks on the GUI thread at every redraw once its image is
// in: 40 previews at a 72-pixel side (36 points at 2x), looked up in turn.
void BM_NoteThumbnailCacheHit(benchmark::State& state)
{
    QTemporaryDir dir;
    NoteThumbnailCache cache;
    QList<QUrl> urls;
    for (int i = 0; i < 40; ++i) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 9, 200, 220));
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(i));
        image.save(path);
        urls << QUrl::fromLocalFile(path);
        static_cast<void>(cache.image(urls.last(), 72));
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && std::any_of(urls.cbegin(), urls.cend(), [&](const QUrl& url) { return cache.isLoading(url, 72); }))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    qsizetype next = 0;
    for (auto _ : state) {
        QImage image = cache.image(urls.at(next), 72);
        benchmark::DoNotOptimize(image);
        next = (next + 1) % urls.size();
    }
}
BENCHMARK(BM_NoteThumbnailCacheHit)->Unit(benchmark::kMicrosecond);

} // namespace
