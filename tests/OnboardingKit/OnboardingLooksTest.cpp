/*
 * Checks the numbers behind the kit's looks by calling OnboardingLooks with plain values, without
 * a window or an engine. The state table and the tilt example hold figures that the X11 tests also
 * look for on screen, so a change to those has to be made in both places.
 */
#include "FeatureUI/OnboardingKit/OnboardingLooks.h"

#include <gtest/gtest.h>

using namespace vantle;

TEST(OnboardingLooks, PrimaryButtonStateTable)
{
    struct Case {
        bool enabled, hovered, pressed, reduceMotion;
        PrimaryButtonLook look;
    };
    // Pressing outranks hovering for the scale, while the glow follows the hover alone: pressed
    // and hovered gives 0.965 with 0.55, pressed without hover 0.965 with 0.32. Reduced motion
    // keeps the hovered 1.02 and 0.55 but turns the 3 into 0 and the last flag off.
    const Case cases[] = {
        { true, false, false, false, { 1, 0.32, 9, 0, 1, true } }, { true, true, false, false, { 1.02, 0.55, 16, 3, 1, true } },
        { true, true, false, true, { 1.02, 0.55, 16, 0, 1, false } },
        { true, true, true, false, { 0.965, 0.55, 16, 3, 1, true } }, // not 1.02 × 0.965
        { true, false, true, false, { 0.965, 0.32, 9, 0, 1, true } },
        { false, true, false, false, { 1, 0.32, 9, 0, 0.5, false } }, // no hover reaction when disabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.hovered << c.pressed << c.reduceMotion);
        EXPECT_EQ(OnboardingLooks::primaryButton(c.enabled, c.hovered, c.pressed, c.reduceMotion), c.look);
    }
}

TEST(OnboardingLooks, TextButtonFollowsHoverAndPressOnly)
{
    EXPECT_EQ(OnboardingLooks::textButton(false, false), (TextButtonLook { false, false, 1 }));
    EXPECT_EQ(OnboardingLooks::textButton(true, false), (TextButtonLook { true, true, 1 }));
    EXPECT_EQ(OnboardingLooks::textButton(true, true), (TextButtonLook { true, true, 0.7 }));
}

TEST(OnboardingLooks, BrandTileAtSideHundred)
{
    const BrandTileLook look = OnboardingLooks::brandTile(100);
    EXPECT_DOUBLE_EQ(look.radius, 26);
    EXPECT_DOUBLE_EQ(look.padding, 14);
    // 100 − 2 × 14: what the padding leaves between both sides.
    EXPECT_DOUBLE_EQ(look.artwork, 72);
    EXPECT_DOUBLE_EQ(look.shadowBlur, 18);
    EXPECT_DOUBLE_EQ(look.shadowOffsetY, 6);
}

TEST(OnboardingLooks, TiltOffsetNormalisesOverTheRestingFrame)
{
    const QSizeF size(200, 100);
    // maxAngle 10: a shift of (3.5, −3.5) points.
    const QPointF example = OnboardingLooks::tiltOffset(true, QPointF(150, 25), size, false);
    EXPECT_EQ(example, QPointF(0.5, -0.5));
    EXPECT_EQ(example * 10 * 0.7, QPointF(3.5, -3.5));
    EXPECT_EQ(OnboardingLooks::tiltOffset(true, QPointF(0, 0), size, false), QPointF(-1, -1));
    EXPECT_EQ(OnboardingLooks::tiltOffset(true, QPointF(100, 50), size, false), QPointF(0, 0));
    // Not clamped: a pointer just past the edge reads past 1.
    EXPECT_GT(OnboardingLooks::tiltOffset(true, QPointF(210, 50), size, false).x(), 1);
    // No hover, reduced motion and an empty frame each give no tilt; half of an empty frame would
    // be a division by zero.
    EXPECT_EQ(OnboardingLooks::tiltOffset(false, QPointF(150, 25), size, false), QPointF());
    EXPECT_EQ(OnboardingLooks::tiltOffset(true, QPointF(150, 25), size, true), QPointF());
    EXPECT_EQ(OnboardingLooks::tiltOffset(true, QPointF(150, 25), QSizeF(0, 0), false), QPointF());
}

TEST(OnboardingLooks, RevealDelaysByIndex)
{
    // 0.12 + 0.07 × index, so index 5 gives 0.12 + 0.35 = 0.47.
    const double expected[] = { 0.12, 0.19, 0.26, 0.33, 0.40, 0.47 };
    for (int index = 0; index < 6; ++index)
        EXPECT_NEAR(OnboardingLooks::revealDelay(index), expected[index], 1e-12) << index;
}

TEST(OnboardingLooks, SplitRowFitsOnEitherSideOfItsBoundary)
{
    // 390 + 24 + 320 + 2 × (32 + 8) = 814
    EXPECT_TRUE(OnboardingLooks::splitRowFits(814, 320, 24, 32));
    EXPECT_TRUE(OnboardingLooks::splitRowFits(1040, 320, 24, 32));
    EXPECT_FALSE(OnboardingLooks::splitRowFits(813.5, 320, 24, 32));
    // The gap of 24 still counts here: 390 + 24 + 2 × 40.
    EXPECT_FALSE(OnboardingLooks::splitRowFits(480, 0, 24, 32)); // 494 without an illustration
}
