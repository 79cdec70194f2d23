/*
 * Pins the numbers behind the data-flow drawing: where the panel and lanes lie for a given width,
 * and how packets and pulses look at a given time. The layout depends on the width held by a
 * geometry object, while rows, phases, opacity, pulses and symbols are static functions of their
 * arguments, so no test needs a clock or a painter. Expected values are written out or recomputed
 * in the test, with a small tolerance where floating-point rounding may differ.
 */
#include "FeatureUI/Permissions/DataFlowGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantle {

namespace {

// In these cases panelX is width - panelWidth - 20 and laneEnd is panelX - 10. For 625 that gives
// 0.32 * 625 = 200, then 405 and 395; for 800 the 32 % would be 256, so the upper limit of 230
// applies.
struct WidthCase {
    double width;
    double panelWidth;
    double panelX;
    double laneEnd;
};

class DataFlowGeometryWidths : public testing::TestWithParam<WidthCase>
{
};

TEST_P(DataFlowGeometryWidths, PanelAndLaneEndsFollowTheWidth)
{
    const WidthCase c = GetParam();
    const DataFlowGeometry geometry { c.width };
    EXPECT_DOUBLE_EQ(geometry.panelWidth(), c.panelWidth);
    EXPECT_DOUBLE_EQ(geometry.panel().x(), c.panelX);
    EXPECT_DOUBLE_EQ(geometry.panel().y(), 46);
    EXPECT_DOUBLE_EQ(geometry.panel().height(), 220);
    EXPECT_DOUBLE_EQ(geometry.panelLaneEnd(), c.laneEnd);
}

INSTANTIATE_TEST_SUITE_P(Widths, DataFlowGeometryWidths,
    testing::Values(
        // Zero-length lanes: the panel end meets the app end at 96.
        WidthCase { 302, 176, 106, 96 }, WidthCase { 500, 176, 304, 294 },
        // 32 % of the width only between 550 and 718.75.
        WidthCase { 625, 200, 405, 395 }, WidthCase { 800, 230, 550, 540 },
        // Narrower than 302: the panel end lies left of the app end.
        WidthCase { 250, 176, 54, 44 }),
    [](const testing::TestParamInfo<WidthCase>& info) { return "width" + std::to_string(int(info.param.width)); });

TEST(DataFlowGeometry, NodesSitOnTheirPanelRows)
{
    const double expected[] = { 111, 173, 235 };
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i) {
        EXPECT_DOUBLE_EQ(DataFlowGeometry::nodeY(i), expected[i]);
        // Row i of the panel: below the 34-point band, 62 high, centred.
        EXPECT_DOUBLE_EQ(DataFlowGeometry::kPanelTop + 34 + 62 * i + 31, expected[i]);
        EXPECT_DOUBLE_EQ(DataFlowGeometry::readLaneY(i), expected[i] - 8);
        EXPECT_DOUBLE_EQ(DataFlowGeometry::writeLaneY(i), expected[i] + 8);
    }
    // Packets run from their start to their end whichever way the lane goes.
    const DataFlowGeometry narrow { 250 };
    // At width 250 the lane is reversed: its app end is at 96 and its panel end at 44. A read
    // still starts at the app and a write at the panel, so x falls for the read and rises for the
    // write.
    EXPECT_DOUBLE_EQ(narrow.readPacket(0, 0).x(), 96);
    EXPECT_DOUBLE_EQ(narrow.readPacket(0, 1).x(), 44);
    EXPECT_DOUBLE_EQ(narrow.writePacket(0, 0).x(), 44);
    EXPECT_DOUBLE_EQ(narrow.writePacket(0, 1).x(), 96);
}

TEST(DataFlowGeometry, PacketOpacityFadesAtBothEnds)
{
    EXPECT_LE(DataFlowGeometry::packetOpacity(0), 0);
    EXPECT_NEAR(DataFlowGeometry::packetOpacity(0.05), 0.5, 1e-12);
    EXPECT_NEAR(DataFlowGeometry::packetOpacity(0.1), 1, 1e-12);
    EXPECT_DOUBLE_EQ(DataFlowGeometry::packetOpacity(0.5), 1);
    EXPECT_NEAR(DataFlowGeometry::packetOpacity(0.9), 1, 1e-12);
    EXPECT_NEAR(DataFlowGeometry::packetOpacity(0.95), 0.5, 1e-12);
    EXPECT_LE(DataFlowGeometry::packetOpacity(1), 0);
}

TEST(DataFlowGeometry, PulsePeaksAtTheWrapAndDecaysSlowerAfter)
{
    EXPECT_DOUBLE_EQ(DataFlowGeometry::pulse(0), 1);
    EXPECT_NEAR(DataFlowGeometry::pulse(0.16), std::exp(-1.0), 1e-12);
    EXPECT_NEAR(DataFlowGeometry::pulse(0.96), std::exp(-1.0), 1e-12);
    // The gap follows from the two decays: exp(-f / 0.16) has dropped to about 0.0997 at 0.369,
    // and exp(-(1 - f) / 0.04) is about 0.098 at 0.907. Both are near 0.105 at 0.36 and 0.91,
    // where the pulse must still show.
    for (double f = 0.369; f < 0.907; f += 0.01)
        EXPECT_EQ(DataFlowGeometry::pulse(f), 0) << f;
    EXPECT_GT(DataFlowGeometry::pulse(0.36), 0);
    EXPECT_GT(DataFlowGeometry::pulse(0.91), 0);
}

TEST(DataFlowGeometry, PhasesAreAThirdApartAndWritesHalfATripBehind)
{
    const double t = 1234.5;
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i) {
        const double r = DataFlowGeometry::readPhase(i, t);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
        // The difference of two phases lies between -1 and 1; adding 1 before fmod keeps the
        // result from going negative. App 0 here reads at about 0.917 and writes at 0.417, which
        // gives 0.5.
        EXPECT_NEAR(std::fmod(DataFlowGeometry::writePhase(i, t) - r + 1, 1), 0.5, 1e-9);
        EXPECT_NEAR(r, DataFlowGeometry::readPhase(0, t + 1.2 * i), 1e-9);
    }
    // Half a trip takes 1.8 seconds, so a trip is 3.6 and the 1.2 seconds between apps are a third
    // of it.
    EXPECT_NEAR(DataFlowGeometry::readPhase(0, 1.8), 0.5, 1e-12);
}

TEST(DataFlowGeometry, WriteSymbolChangesOnlyWhereThePacketWraps)
{
    // Across many trips of every app, the symbol changes exactly where the
    // write phase wraps (an invisible packet), and consecutive trips alternate.
    for (int i = 0; i < DataFlowGeometry::kAppCount; ++i) {
        double last = DataFlowGeometry::writePhase(i, 0);
        QString symbol = DataFlowGeometry::writeSymbol(i, 0, true);
        int changes = 0;
        for (double t = 0.01; t < 36; t += 0.01) {
            const double phase = DataFlowGeometry::writePhase(i, t);
            const QString now = DataFlowGeometry::writeSymbol(i, t, true);
            const bool wrapped = phase < last;
            EXPECT_EQ(now != symbol, wrapped) << "app " << i << " at " << t;
            if (now != symbol)
                ++changes;
            symbol = now;
            last = phase;
        }
        // The 36 seconds span ten trips of 3.6, so one wrap may fall outside the sampled steps.
        EXPECT_GE(changes, 9);
    }
    EXPECT_EQ(DataFlowGeometry::writeSymbol(1, 5, false), QStringLiteral("plus"));
    EXPECT_EQ(DataFlowGeometry::writeSymbol(0, 0, true), QStringLiteral("plus"));
    // App 0 starts its write at phase 0.5, so 1.8 seconds later it wraps and the second symbol
    // begins.
    EXPECT_EQ(DataFlowGeometry::writeSymbol(0, 1.8, true), QStringLiteral("pencil"));
}

TEST(DataFlowGeometry, TimeCountsFromTheStartOf2001)
{
    EXPECT_DOUBLE_EQ(DataFlowGeometry::timeFromEpochMilliseconds(978307200000), 0);
    EXPECT_DOUBLE_EQ(DataFlowGeometry::timeFromEpochMilliseconds(978307201500), 1.5);
}

} // namespace

} // namespace vantle
