#include "FeatureUI/OnboardingKit/OnboardingLooks.h"

#include <gtest/gtest.h>

using namespace vantle;

TEST(OnboardingLooks, PrimaryButtonStateTable)
{
    struct Case {
        bool enabled, hovered, pressed, reduceMotion;
        PrimaryButtonLook look;
    };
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
