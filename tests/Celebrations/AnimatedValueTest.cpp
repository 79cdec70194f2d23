/*
 * Checks how an animated number moves under eased, linear and spring curves, and what happens when
 * it is sent to a new target midway. Every start and read time is passed in as plain seconds, so
 * no clock runs and a value can be sampled at any moment.
 */
#include "FeatureUI/Design/AnimatedValue.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace vantle;

TEST(AnimatedValueMotion, CurvesReachTheirTargets)
{
    struct Case {
        const char* name;
        AnimationCurve curve;
        double settleBy;
    };
    const std::vector<Case> cases {
        { "ease out", AnimationCurve::easeOut(0.35), 0.35 },
        { "ease in out", AnimationCurve::easeInOut(0.25), 0.25 },
        { "underdamped spring", AnimationCurve::spring(0.48, 0.74), 3 },
        { "overdamped spring settles as critical", AnimationCurve::spring(0.5, 3.0), 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedValue v(0);
        // The move starts at 10 rather than 0, so a curve that mistook absolute time for elapsed
        // time would fail the reads below.
        v.animate(180, c.curve, 10);
        EXPECT_DOUBLE_EQ(v.value(10), 0);
        EXPECT_GT(v.value(10.1), 0);
        EXPECT_NEAR(v.value(10 + c.settleBy), 180, 0.2);
        EXPECT_TRUE(v.isSettled(10 + c.settleBy + 5));
    }
    // An eased curve is monotonic and its midpoint matches the Bézier.
    const AnimationCurve ease = AnimationCurve::easeInOut(1);
    EXPECT_NEAR(ease.bezierProgress(0.5), 0.5, 1e-6);
    EXPECT_LT(ease.bezierProgress(0.25), 0.25);
}

TEST(AnimatedValueMotion, SpringFromMassStiffnessAndDamping)
{
    // m = 1, k = 4π², c = 2ζ√(km): ω0 = 2π, so the response is 1 s.
    const double k = 4 * std::numbers::pi * std::numbers::pi;
    const AnimationCurve c = AnimationCurve::spring(1.0, k, 2 * 0.5 * std::sqrt(k));
    EXPECT_NEAR(c.response, 1.0, 1e-12);
    EXPECT_NEAR(c.dampingFraction, 0.5, 1e-12);
}

TEST(AnimatedValueMotion, RetargetKeepsValueAndVelocity)
{
    AnimatedValue v(0);
    v.animate(100, AnimationCurve::spring(0.6, 0.8), 0);
    const double valueBefore = v.value(0.2);
    const double velocityBefore = v.velocity(0.2);
    ASSERT_GT(velocityBefore, 1);
    // Both reads around this call use 0.2, the moment of the retarget, so they compare the old
    // spring's end state with the new spring's start state.
    v.animate(-50, AnimationCurve::spring(0.3, 1), 0.2);
    EXPECT_NEAR(v.value(0.2), valueBefore, 1e-9);
    EXPECT_NEAR(v.velocity(0.2), velocityBefore, 1e-6);
    EXPECT_NEAR(v.value(4), -50, 1e-3);

    // A delayed move leaves the one under way running until it starts.
    AnimatedValue w(0);
    w.animate(10, AnimationCurve::linear(1), 0);
    // The delayed move starts from wherever the first one is at 0.5, which is 5, and takes 1 s to
    // reach 0, giving 2.5 at 1.0.
    w.animate(0, AnimationCurve::linear(1), 0, 0.5);
    EXPECT_NEAR(w.value(0.25), 2.5, 1e-6);
    EXPECT_NEAR(w.value(0.5), 5, 1e-6);
    EXPECT_NEAR(w.value(1.0), 2.5, 1e-6);
    EXPECT_DOUBLE_EQ(w.target(), 0);
}
