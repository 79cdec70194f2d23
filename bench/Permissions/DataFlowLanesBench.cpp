#include "FeatureUI/Permissions/DataFlowLanes.h"
#include "Platform/Clock.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// One frame of the lanes at the widest panel (800 × 278), the clock a
// sixtieth of a second on each time, as the scene graph's painted item does
// it: the item's image cleared, the lanes' image (drawn at the first frame)
// copied and six packets stamped into it. The goal is an eighth of a frame,
// 2.1 ms.
void BM_DataFlowLanesPaint(benchmark::State& state)
{
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    DataFlowLanes lanes;
    lanes.setClock(clock);
    lanes.setSize(QSizeF(800, 278));
    lanes.setReadColors({ QColor(0xff3b30), QColor(0xffcc00), QColor(0x007aff) });
    lanes.setAccent(QColor(0x5856d6));
    QImage image(800, 278, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        clock->advance(16);
        lanes.advance();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        lanes.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DataFlowLanesPaint)->Unit(benchmark::kMicrosecond);

} // namespace
