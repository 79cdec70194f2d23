/*
 * Checks the spring and curve maths behind the app's animations, first as plain functions and then
 * as a running animation. A parameter map from Motion supplies both a duration and an easing
 * curve, and played() runs these through a real QVariantAnimation while a stepping driver stands
 * in for wall time, so the samples are repeatable. The spring samples are compared with
 * SpringCurve at the same instants. The last tests cover Transaction, which makes an animation
 * current while a callback runs and must be the same object for C++ and QML.
 */
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Design/SpringCurve.h"
#include "FeatureUI/Design/SteppingAnimationDriver.h"
#include "FeatureUI/Design/Transaction.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace vantle;

namespace {

// One spring in the terms Motion::spring takes. A damping of 1 is critical: below it the spring
// overshoots its target, from 1 upwards it does not.
struct SpringCase {
    // In seconds: the period the spring would have with no damping, 2π divided by its angular
    // frequency.
    double response;
    double damping;
};

class MotionSpring : public ::testing::TestWithParam<SpringCase>
{
};

struct Sample {
    double seconds; // the animation's own time
    // Eased position between 0 and 1, which goes above 1 while a spring overshoots.
    double value;
};

// Plays 0 → 1 with Motion's duration and easing on the stepping clock and
// samples it after each 10 ms step.
std::vector<Sample> played(const QVariant& animation)
{
    // Declared before the animation, so it is destroyed after it and drives it for its whole life.
    SteppingAnimationDriver clock;
    QVariantAnimation run;
    run.setStartValue(0.0);
    run.setEndValue(1.0);
    run.setDuration(Motion::duration(animation));
    run.setEasingCurve(Motion::easing(animation));
    run.start();
    clock.step(0); // the animation starts on this tick
    std::vector<Sample> samples;
    int previous = run.currentTime();
    // Runs 20 ms past the end so that the final value is sampled even when the duration is no
    // multiple of 10. A 120 ms animation gives 14 samples, the last three all at 120 ms, which is
    // why the expected time below is capped at the duration.
    for (int t = 10; t <= run.duration() + 20; t += 10) {
        clock.step(10);
        // The clock alone moves the animation, by exactly one step.
        EXPECT_EQ(run.currentTime(), std::min(previous + 10, run.duration()));
        previous = run.currentTime();
        samples.push_back({ run.currentTime() / 1000.0, run.currentValue().toDouble() });
    }
    return samples;
}

} // namespace

TEST_P(MotionSpring, FollowsTheAnalyticSpringUnderTheSteppingClock)
{
    const auto [response, damping] = GetParam();
    const SpringCurve spring { response, damping };
    const QVariantMap animation = Motion::spring(response, damping);
    const int duration = Motion::duration(animation);
    // The animation's duration is whole milliseconds while the settling time is a real number of
    // seconds, so 2 ms of difference is allowed for rounding.
    EXPECT_NEAR(duration / 1000.0, spring.settlingTime(), 0.002);

    const std::vector<Sample> samples = played(animation);
    double peak = 0;
    for (const Sample& s : samples) {
        // The last samples are left out here: at its end the animation lands on exactly 1, while
        // the analytic spring is still a small tolerance away from it. The end value has its own
        // check after the loop.
        if (s.seconds < duration / 1000.0) {
            EXPECT_NEAR(s.value, spring.value(s.seconds), 0.005) << "t = " << s.seconds;
        }
        peak = std::max(peak, s.value);
    }
    EXPECT_DOUBLE_EQ(samples.back().value, 1.0);
    // An underdamped spring starting at rest first peaks at 1 + exp(-ζπ / √(1 - ζ²)). With damping
    // 0.5 that is about 1.163, and the test asks for half the overshoot, about 1.08, because
    // samples 10 ms apart can miss the top. The branch also keeps the formula away from damping 1
    // and above, where the root is zero or not real.
    if (damping < 1)
        EXPECT_GT(peak, 1.0 + 0.5 * (std::exp(-damping * M_PI / std::sqrt(1 - damping * damping)))); // overshoot
    else
        EXPECT_LE(peak, 1.0 + 1e-6);
}

// Three springs below critical damping, one at it and one above, so that both branches of the
// overshoot check run.
INSTANTIATE_TEST_SUITE_P(Springs, MotionSpring,
    ::testing::Values(
        SpringCase { 0.25, 0.6 }, SpringCase { 0.35, 0.86 }, SpringCase { 0.5, 0.5 }, SpringCase { 0.7, 1.0 }, SpringCase { 0.4, 1.5 }));

TEST(MotionSpringCurve, SettlesWithinTheTolerance)
{
    const SpringCurve spring { 0.5, 0.7 };
    const double settle = spring.settlingTime(0.001);
    // Scans two further seconds in 5 ms steps, since an underdamped spring could enter the
    // tolerance band and swing out again.
    for (double t = settle; t < settle + 2; t += 0.005)
        EXPECT_LT(std::abs(1 - spring.value(t)), 0.001 + 1e-9);
    // Guards the other side: 50 ms earlier the spring must still be visibly off, so a settling
    // time that is merely far too long fails as well.
    EXPECT_GT(std::abs(1 - spring.value(settle - 0.05)), 0.0005);
}

// A spring thrown at its target starts with that speed, under, at and over
// critical damping alike, and still ends on the target.
TEST(MotionSpringCurve, InitialVelocityStartsTheSpringMoving)
{
    for (const double damping : { 0.72, 1.0, 1.4 })
        for (const double v0 : { -2.0, 0.0, 12.0 }) {
            const SpringCurve spring { 0.36, damping, v0 };
            const double h = 1e-6;
            // The spring starts at 0, so its value after a tiny step, divided by that step,
            // approximates the starting speed.
            EXPECT_NEAR(spring.value(h) / h, v0, 1e-3) << damping << " " << v0;
            // A central difference of value() around 0.2 s checks that velocity() is really its
            // derivative.
            EXPECT_NEAR((spring.value(0.2 + h) - spring.value(0.2 - h)) / (2 * h), spring.velocity(0.2), 1e-4) << damping << " " << v0;
            EXPECT_NEAR(spring.value(spring.settlingTime()), 1, 0.0011) << damping << " " << v0;
        }
    // The physical spring of a drop: mass 1, stiffness 300, damping 25.
    const QVariantMap drop = Motion::physicalSpring(1, 300, 25, 4);
    // The angular frequency is √(300 / 1) ≈ 17.32, which gives a response of about 0.363 s and a
    // damping fraction of 25 / 34.64 ≈ 0.722.
    EXPECT_NEAR(drop.value("response").toDouble(), 2 * std::numbers::pi / std::sqrt(300.0), 1e-9);
    EXPECT_NEAR(drop.value("dampingFraction").toDouble(), 25 / (2 * std::sqrt(300.0)), 1e-9);
    EXPECT_EQ(drop.value("initialVelocity").toDouble(), 4);
    const QEasingCurve thrown = Motion::easing(drop);
    // Early on, the thrown spring must be ahead of the same spring released at rest; if easing()
    // dropped the initial velocity, the two would be equal.
    EXPECT_GT(thrown.valueForProgress(0.05), Motion::easing(Motion::physicalSpring(1, 300, 25)).valueForProgress(0.05));
}

TEST(MotionSpringCurve, BezierFallbackStaysCloseToTheSpring)
{
    const SpringCurve spring { 0.5, 1.0 };
    const QEasingCurve fit = spring.bezier();
    const double total = spring.settlingTime();
    // An easing curve runs over progress 0 to 1, so progress is scaled by the settling time to
    // find the matching moment of the spring.
    for (double p = 0; p <= 1; p += 0.02)
        EXPECT_NEAR(fit.valueForProgress(p), spring.value(p * total), 0.03) << p;
}

TEST(MotionCurve, ReducedMotionIsThePlainEaseInOut)
{
    // What the theme publishes under reduced motion: 0.12 s ease-in-out.
    const QVariantMap reduced { { QStringLiteral("spring"), false }, { QStringLiteral("duration"), 120 },
        { QStringLiteral("easingType"), int(QEasingCurve::InOutQuad) }, { QStringLiteral("overshoot"), 0 } };
    EXPECT_EQ(Motion::duration(reduced), 120);
    EXPECT_EQ(Motion::easing(reduced).type(), QEasingCurve::InOutQuad);
    // Motion::curve takes seconds, while Motion::duration reports milliseconds: 0.12 becomes 120.
    EXPECT_EQ(Motion::duration(Motion::curve(QEasingCurve::InOutQuad, 0.12)), 120);

    const QEasingCurve expected(QEasingCurve::InOutQuad);
    // Dividing by 0.12 s turns the sample's time back into progress, so the sample at 60 ms is
    // compared with the curve at 0.5.
    for (const Sample& s : played(reduced))
        EXPECT_NEAR(s.value, expected.valueForProgress(s.seconds / 0.12), 1e-6);
}

TEST(Transaction, ActiveOnlyInsideAndRestoresTheOuterCurve)
{
    Transaction transaction(nullptr);
    std::vector<bool> seen;
    // The callback has to run before animate() returns: it writes to locals by reference, and the
    // results are checked straight afterwards.
    transaction.animate(Motion::spring(0.3, 0.8), [&] {
        seen.push_back(transaction.active());
        const int outer = transaction.duration();
        transaction.animate(Motion::curve(QEasingCurve::Linear, 0.05), [&] {
            seen.push_back(transaction.active());
            EXPECT_EQ(transaction.duration(), 50);
        });
        // Leaving the inner animate() must bring back the outer curve, not clear it, or changes
        // made after a nested call would lose their animation.
        EXPECT_EQ(transaction.duration(), outer);
        seen.push_back(transaction.active());
    });
    // Comparing the whole list also proves that both callbacks ran; a skipped one would leave it
    // shorter.
    EXPECT_EQ(seen, (std::vector<bool> { true, true, true }));
    EXPECT_FALSE(transaction.active());
}

// A model animates through Transaction::instance(); a view's Behavior reads
// QML's Transaction. They must be one object, or the model's changes jump.
TEST(Transaction, QmlSharesTheInstanceModelsAnimateThrough)
{
    {
        // The inner scope destroys the root object, the component and the engine, in that order,
        // before the checks below look at the shared instance again.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Vantle.Design
            QtObject { property QtObject shared: Transaction }
        )",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        EXPECT_EQ(qvariant_cast<QObject*>(root->property("shared")), Transaction::instance());
    }
    // The engine did not own it: it outlives the engine, for the next one.
    EXPECT_EQ(QJSEngine::objectOwnership(Transaction::instance()), QJSEngine::CppOwnership);
    EXPECT_FALSE(Transaction::instance()->active());
}
