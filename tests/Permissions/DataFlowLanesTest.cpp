/*
 * Paints the lanes into an off-screen image at chosen instants and compares whole pictures. The
 * test keeps its own pointer to the fixed clock, moves it, and then calls advance() on the lanes
 * before painting again.
 */
#include "FeatureUI/Permissions/DataFlowLanes.h"
#include "Platform/Clock.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vantle {

namespace {

QImage paintLanes(DataFlowLanes& lanes)
{
    QImage image(800, 278, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, two equal paintings could compare as
    // different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    lanes.paint(&painter);
    return image;
}

// The still picture depends on nothing but the size and colours: frames
// seconds apart are identical. Animated, the same two instants differ.
TEST(DataFlowLanes, StillFramesAreIdenticalAndAnimatedOnesMove)
{
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    DataFlowLanes lanes;
    lanes.setClock(clock);
    lanes.setSize(QSizeF(800, 278));
    lanes.setReadColors({ QColor(0xff3b30), QColor(0xffcc00), QColor(0x007aff) });
    lanes.setAccent(QColor(0x5856d6));

    lanes.setAnimated(false);
    const QImage first = paintLanes(lanes);
    clock->advance(2500);
    lanes.advance();
    EXPECT_EQ(paintLanes(lanes), first);
    for (const QVariant& pulse : lanes.readPulses() + lanes.writePulses())
        EXPECT_EQ(pulse.toDouble(), 0);

    lanes.setAnimated(true);
    const QImage moving = paintLanes(lanes);
    // 1.2 seconds are a third of a 3.6-second trip, so the packets stand clearly elsewhere.
    clock->advance(1200);
    lanes.advance();
    EXPECT_NE(paintLanes(lanes), moving);
    EXPECT_NE(moving, first);
}

} // namespace

} // namespace vantle
