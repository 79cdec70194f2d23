#pragma once

#include <QEasingCurve>

namespace vantle {

// The damped spring of the motion tokens (response in seconds: the period of
// the undamped oscillation; damping fraction: 1 is critical, below 1 it
// overshoots), as the step response from 0 to 1. A spring may start
// moving: `initialVelocity` is its speed at 0 in distances per second
// (a flick that carries on), 0 for one that starts at rest.
struct SpringCurve {
    double response = 0.5;
    double damping = 1;
    double initialVelocity = 0;

    // Where the spring is at t seconds (1 is the target).
    [[nodiscard]] double value(double t) const;
    // Its velocity at t seconds, in units per second.
    [[nodiscard]] double velocity(double t) const;
    // When it stays within `tolerance` of the target from then on, in seconds.
    [[nodiscard]] double settlingTime(double tolerance = 0.001) const;
    // The spring's path over its settling time as an easing curve, for a
    // NumberAnimation of that duration; values above 1 are the overshoot.
    // Each distinct spring gets an exact curve (one of a fixed set of custom
    // easing functions); past that set, a bezier spline through the path.
    [[nodiscard]] QEasingCurve easing() const;
    // The bezier fit alone, of at most `segments` pieces. Qt 6.4's spline
    // writes past its buffers beyond ten segments, so ten is the limit.
    [[nodiscard]] QEasingCurve bezier(int segments = maximumBezierSegments) const;

    static constexpr int maximumBezierSegments = 10;

    // A spring given as a duration and a bounce (0 none, towards 1 more):
    // the response is the duration and the damping fraction 1 − bounce.
    [[nodiscard]] static SpringCurve withBounce(double duration, double bounce) { return { duration, 1 - bounce, 0 }; }
};

} // namespace vantle
