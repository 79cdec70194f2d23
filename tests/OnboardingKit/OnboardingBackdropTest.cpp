/*
 * Checks the maths of the onboarding backdrop: a drifting colour mesh and a field of rising,
 * twinkling motes. Both are functions of an index or a time passed in, so the tests compare
 * positions and opacities at chosen moments without rendering anything. Mesh vertices feed the
 * subdivision that produces the samples; a mote's fixed properties feed the function that places
 * it at a given time.
 */
#include "FeatureUI/OnboardingKit/DriftingMeshModel.h"
#include "FeatureUI/OnboardingKit/MoteField.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantle;

TEST(DriftingMeshModel, VerticesAtTimeZero)
{
    const DriftingMeshModel::Colors colors { QColor(0, 0, 255), QColor(255, 0, 128), QColor(0, 128, 128), false };
    const DriftingMeshModel::Vertices v = DriftingMeshModel::vertices(0, colors);
    // Vertices run row by row, so index = row × 3 + column. The outer ones lie on the borders of
    // the unit square, so the mesh reaches every edge while its inner points are displaced.
    const QPointF expected[] = { { 0, 0 }, { 0.5, 0 }, { 1, 0 }, { 0, 0.6 }, { 0.5, 0.68 }, { 1, 0.5 }, { 0, 1 }, { 0.64, 1 }, { 1, 1 } };
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(v[i].point.x(), expected[i].x(), 1e-6) << i;
        EXPECT_NEAR(v[i].point.y(), expected[i].y(), 1e-6) << i;
    }
    // Light k = 0.22: the accent corners and centre, pink and teal corners, clear midpoints.
    EXPECT_NEAR(v[0].color.alphaF(), 0.22, 1e-3);
    // Each corner scales the shared strength k by its own factor: here 0.6 × 0.22 = 0.132.
    EXPECT_NEAR(v[2].color.alphaF(), 0.6 * 0.22, 1e-3);
    EXPECT_NEAR(v[4].color.alphaF(), 0.7 * 0.22, 1e-3);
    EXPECT_NEAR(v[6].color.alphaF(), 0.55 * 0.22, 1e-3);
    EXPECT_NEAR(v[8].color.alphaF(), 0.9 * 0.22, 1e-3);
    for (const int clear : { 1, 3, 5, 7 })
        EXPECT_EQ(v[clear].color.alpha(), 0) << clear;
    // QColor::rgb() leaves out the alpha, so this compares the colour alone although the vertex is
    // mostly transparent.
    EXPECT_EQ(v[2].color.rgb(), colors.pink.rgb());
    const DriftingMeshModel::Colors dark { colors.accent, colors.pink, colors.teal, true };
    // The dark scheme raises k from 0.22 to 0.34; vertex 0 has factor 1 and shows it directly.
    EXPECT_NEAR(DriftingMeshModel::vertices(0, dark)[0].color.alphaF(), 0.34, 1e-3);
}

TEST(DriftingMeshModel, SubdivisionPassesThroughThePointsAndStaysPremultiplied)
{
    const DriftingMeshModel::Colors colors { QColor(0, 0, 255), QColor(255, 0, 128), QColor(0, 128, 128), true };
    const DriftingMeshModel::Vertices v = DriftingMeshModel::vertices(123.4, colors);
    const int steps = 6;
    // Two cells per direction with 6 steps each share their middle line, which gives 13 samples a
    // side and 169 in all.
    const int side = 2 * steps + 1;
    const QList<DriftingMeshModel::Sample> samples = DriftingMeshModel::subdivide(v, steps);
    // Fatal on purpose, since the indexing below needs the full grid.
    ASSERT_EQ(samples.size(), side * side);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Every sixth sample is an original vertex. The centre one, row 1 and column 1, is at
            // 1 × 6 × 13 + 6 = 84, the middle of 0 to 168.
            const DriftingMeshModel::Sample& s = samples.at(row * steps * side + column * steps);
            EXPECT_NEAR(s.point.x(), v[row * 3 + column].point.x(), 1e-9);
            EXPECT_NEAR(s.point.y(), v[row * 3 + column].point.y(), 1e-9);
            EXPECT_NEAR(s.premultiplied[3], v[row * 3 + column].color.alphaF(), 1e-3);
        }
    }
    // A premultiplied channel can't exceed its alpha. Samples between clear and coloured vertices
    // must keep to that too, not just those on the vertices.
    for (const DriftingMeshModel::Sample& s : samples) {
        for (int c = 0; c < 3; ++c)
            ASSERT_LE(s.premultiplied[c], s.premultiplied[3]);
        ASSERT_GE(s.premultiplied[3], 0);
        ASSERT_LE(s.premultiplied[3], 1);
    }
}

TEST(MoteField, MoteZeroAndMoteOne)
{
    const QSizeF size(1040, 700);
    const MoteField::Mote zero = MoteField::mote(0, size, 0.30);
    EXPECT_DOUBLE_EQ(zero.depth, 0.4);
    EXPECT_DOUBLE_EQ(zero.radius, 1);
    EXPECT_DOUBLE_EQ(zero.x, 0);
    // 20 below the bottom of a view 700 high, so a mote starts its rise out of sight.
    EXPECT_DOUBLE_EQ(zero.y, 720);
    EXPECT_NEAR(zero.riseDuration, 1 / 0.012, 1e-9);
    EXPECT_NEAR(zero.twinkleDuration, M_PI / 0.8, 1e-9);
    EXPECT_EQ(zero.riseOffset, 0);
    EXPECT_EQ(zero.swayOffset, 0);
    EXPECT_EQ(zero.twinkleOffset, 0);
    // The pointer at a corner: the full parallax, scaled by the depth.
    const QPointF corner = MoteField::parallaxShift(zero, MoteField::parallax(true, QPointF(1040, 700), size));
    // The full shift at a corner is 18 by 12, and depth 0.4 reduces it to 7.2 by 4.8.
    EXPECT_NEAR(corner.x(), 7.2, 1e-9);
    EXPECT_NEAR(corner.y(), 4.8, 1e-9);

    const MoteField::Mote one = MoteField::mote(1, size, 0.30);
    EXPECT_NEAR(one.depth, 0.6226, 1e-4);
    EXPECT_NEAR(one.radius, 2.2506, 1e-4);
    EXPECT_NEAR(one.x, 172.09, 1e-2);
    EXPECT_NEAR(one.y, 196.75, 1e-2);
    EXPECT_NEAR(one.riseDuration, 43.25, 1e-2);
    // The offset is the part of the rise already done: 30.58 / 43.25 is about 0.707. Of the 740
    // from y = 720 to -20 that is about 523, which gives the y of 196.75 above.
    EXPECT_NEAR(one.riseOffset, 30.58, 1e-2);
    EXPECT_NEAR(one.twinkleDuration, 2.882, 1e-3);
    // The opacity passed in times the depth: 0.30 × 0.6226.
    EXPECT_NEAR(one.topOpacity, 0.1868, 1e-4);
    EXPECT_NEAR(one.restingOpacity, 0.1772, 1e-4);
}

TEST(MoteField, AnimationsAtPhaseZeroAndOneAndWithOffsets)
{
    const QSizeF size(1040, 700);
    const MoteField::Mote zero = MoteField::mote(0, size, 0.38);
    // Phase 0: the rise starts below the view, the sway at its left end,
    // the twinkle at its dimmest.
    const MoteField::Placement begin = MoteField::at(zero, size, 0, false);
    EXPECT_NEAR(begin.centre.y(), 720, 1e-9);
    EXPECT_NEAR(begin.centre.x(), zero.homeX - zero.swayReach, 1e-9);
    EXPECT_NEAR(begin.opacity, 0.35 * zero.topOpacity, 1e-9);
    // One sway duration in: at the right end, the twinkle has reversed.
    const MoteField::Placement swung = MoteField::at(zero, size, zero.swayDuration, false);
    EXPECT_NEAR(swung.centre.x(), zero.homeX + zero.swayReach, 1e-9);
    // A full rise brings it back below the view; half of one is halfway up.
    EXPECT_NEAR(MoteField::at(zero, size, zero.riseDuration, false).centre.y(), 720, 1e-6);
    // The rise is linear, so half its duration gives the midpoint of 720 and -20.
    EXPECT_NEAR(MoteField::at(zero, size, zero.riseDuration / 2, false).centre.y(), 350, 1e-6);
    EXPECT_NEAR(MoteField::at(zero, size, zero.twinkleDuration, false).opacity, zero.topOpacity, 1e-9);
    // The twinkle runs there and back: one duration reaches the brightest point, a second returns
    // to 0.35 of it.
    EXPECT_NEAR(MoteField::at(zero, size, 2 * zero.twinkleDuration, false).opacity, 0.35 * zero.topOpacity, 1e-9);

    // A begin offset puts mote 1 on its path at its initial y.
    const MoteField::Mote one = MoteField::mote(1, size, 0.30);
    EXPECT_NEAR(MoteField::at(one, size, 0, false).centre.y(), one.y, 1e-6);
    // Reduce motion: at rest whatever the time.
    const MoteField::Placement still = MoteField::at(one, size, 17.3, true);
    EXPECT_EQ(still.centre, QPointF(one.x, one.y));
    EXPECT_EQ(still.opacity, one.restingOpacity);

    EXPECT_NEAR(MoteField::easeInEaseOut(0.5), 0.5, 1e-9);
    // Below the straight line early on, so the motion starts slowly, while the midpoint stays at
    // one half.
    EXPECT_LT(MoteField::easeInEaseOut(0.1), 0.1);
    EXPECT_EQ(MoteField::parallax(false, QPointF(5, 5), size), QPointF());
    // The exact centre of the view gives no shift, so parallax is measured from there.
    EXPECT_EQ(MoteField::parallax(true, QPointF(520, 350), size), QPointF());
}
