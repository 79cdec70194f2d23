/*
 * Drives a comet engine by hand and checks how its sparks move, age and gather. Each test fills
 * the public particle list, then calls step with a time in seconds and an optional pointer
 * position. The engine measures elapsed time from the previous call, so a test needs one step to
 * set the clock before a second one can move anything.
 */
#include "FeatureUI/Celebrations/CometEngine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantle;

namespace {

// Velocity keeps its default, and the 10 s lifetime outlasts the short runs below, so a spark
// disappears only where a test passes a shorter one.
CometParticle spark(CometParticle::Kind kind, QPointF at, double birth = 0, double lifetime = 10)
{
    CometParticle p;
    p.kind = kind;
    p.position = at;
    p.birth = birth;
    p.lifetime = lifetime;
    return p;
}

} // namespace

TEST(CometEngineSteps, FirstStepAndBackwardsClockMoveNothing)
{
    CometEngine engine;
    engine.particles = { spark(CometParticle::Kind::burst, { 10, 10 }, 0, 0.1) };
    engine.step(5, std::nullopt);
    ASSERT_EQ(engine.particles.size(), 1) << "the first step only records the time, even past a lifetime";
    EXPECT_EQ(engine.particles[0].position, QPointF(10, 10));
    // The clock follows the time back to 4 without ageing anything out. The next step then
    // measures 0.01 s from there, and at 4.01 the spark is far older than its 0.1 s.
    engine.step(4, std::nullopt);
    EXPECT_EQ(engine.particles.size(), 1);
    EXPECT_EQ(engine.lastTime(), 4.0);
    engine.step(4.01, std::nullopt);
    EXPECT_TRUE(engine.particles.isEmpty()) << "gone once its age passes its lifetime";
}

TEST(CometEngineSteps, GravityDragAndAStallCappedAtOneThirtieth)
{
    CometEngine engine;
    engine.particles = { spark(CometParticle::Kind::trail, { 0, 0 }) };
    engine.particles[0].velocity = { 100, 0 };
    engine.step(0, std::nullopt);
    engine.step(0.5, std::nullopt); // a stall: moves by 1/30 s
    const double dt = 1.0 / 30;
    // The expected values fix the order of work: gravity is added first, then drag scales both
    // axes, then the position moves by the new velocity. With dt = 1/30, k is about 0.9817, so x
    // velocity drops from 100 to 98.17 and x moves about 3.27.
    const double k = 1 - 0.55 * dt;
    EXPECT_NEAR(engine.particles[0].velocity.x(), 100 * k, 1e-9);
    EXPECT_NEAR(engine.particles[0].velocity.y(), 640 * dt * k, 1e-9);
    EXPECT_NEAR(engine.particles[0].position.x(), 100 * k * dt, 1e-9);
}

TEST(CometEngineSteps, PointerPushesOnlyBetweenOneAnd130Points)
{
    struct Case {
        QPointF at;
        bool pushed;
    };
    // The upper limit is exclusive: 129 is pushed and 130 is not. The pointer sits at the origin,
    // so a push shows as a positive x velocity.
    for (const Case& c : { Case { { 50, 0 }, true }, Case { { 130, 0 }, false }, Case { { 0.5, 0 }, false }, Case { { 129, 0 }, true } }) {
        CometEngine engine;
        engine.particles = { spark(CometParticle::Kind::click, c.at) };
        engine.step(0, QPointF(0, 0));
        engine.step(0.01, QPointF(0, 0));
        EXPECT_EQ(engine.particles[0].velocity.x() > 1e-9, c.pushed) << c.at.x();
    }
}

TEST(CometEngineSteps, GatheredSparksSettleOnTheRingAndIgnoreGravity)
{
    CometEngine engine;
    for (int i = 0; i < 20; ++i)
        engine.particles.append(spark(CometParticle::Kind::burst, { 100, 100 }, 0, 10));
    // This spark has index 20 and a kind that gathering passes over, so it keeps its 10 s lifetime
    // and still counts among the 21 at the end.
    engine.particles.append(spark(CometParticle::Kind::trail, { 0, 0 }));
    engine.gatherIntoRing({ 100, 100 }, 40, 34);
    ASSERT_TRUE(engine.particles[0].ringTarget);
    EXPECT_NEAR(engine.particles[0].ringTarget->x(), 140, 1e-9) << "starts to the right";
    const QPointF second = *engine.particles[1].ringTarget - QPointF(100, 100);
    EXPECT_NEAR(std::atan2(second.y(), second.x()) * 180 / M_PI, 18, 1e-9) << "20 sparks 18° apart, clockwise";
    EXPECT_EQ(engine.particles[0].lifetime, 0.85);
    EXPECT_EQ(engine.particles[20].kind, CometParticle::Kind::trail);
    double t = 0;
    // The pointer lies 40 points from where the sparks start, well inside the range that pushes
    // loose ones, so an unchanged y shows that gathered sparks ignore it.
    engine.step(t, QPointF(140, 100));
    for (int i = 0; i < 24; ++i) // 0.8 s, within the 0.85 s a gathered spark has
        engine.step(t += 1.0 / 30, QPointF(140, 100));
    ASSERT_EQ(engine.particles.size(), 21);
    EXPECT_NEAR(engine.particles[0].position.x(), 140, 3) << "settling on its target";
    EXPECT_DOUBLE_EQ(engine.particles[0].position.y(), 100) << "no gravity, no push";

    CometEngine none;
    none.particles = { spark(CometParticle::Kind::trail, { 0, 0 }) };
    none.gatherIntoRing({ 0, 0 }, 10, 34);
    EXPECT_FALSE(none.particles[0].ringTarget);
}
