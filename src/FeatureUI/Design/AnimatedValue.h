#pragma once

#include <vector>

namespace vantle {

// How an animated value moves to its target: at once, along a timed cubic
// Bézier (the eased curves), or as a damped spring given by its response
// (the undamped period, s) and damping fraction, or by mass, stiffness and
// damping. A spring damped beyond critical settles as a critical one.
struct AnimationCurve {
    enum class Kind { immediate, bezier, spring };
    Kind kind = Kind::immediate;
    double duration = 0; // bezier, seconds
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1; // bezier control points
    double response = 0.5; // spring, seconds
    double dampingFraction = 1; // spring

    [[nodiscard]] static AnimationCurve immediate() { return {}; }
    [[nodiscard]] static AnimationCurve bezier(double duration, double x1, double y1, double x2, double y2);
    [[nodiscard]] static AnimationCurve linear(double duration) { return bezier(duration, 0, 0, 1, 1); }
    [[nodiscard]] static AnimationCurve easeIn(double duration) { return bezier(duration, 0.42, 0, 1, 1); }
    [[nodiscard]] static AnimationCurve easeOut(double duration) { return bezier(duration, 0, 0, 0.58, 1); }
    [[nodiscard]] static AnimationCurve easeInOut(double duration) { return bezier(duration, 0.42, 0, 0.58, 1); }
    [[nodiscard]] static AnimationCurve spring(double response, double dampingFraction);
    // ω0 = √(k/m), response = 2π/ω0, ζ = c / (2√(km)).
    [[nodiscard]] static AnimationCurve spring(double mass, double stiffness, double damping);

    // The eased progress (0…1) at `fraction` of a bezier's duration.
    [[nodiscard]] double bezierProgress(double fraction) const;
    // Its slope d(progress)/d(fraction).
    [[nodiscard]] double bezierSlope(double fraction) const;
};

// A number that moves toward its target on a clock the caller passes in
// (seconds on any monotonic scale), worked out in closed form from when each
// move began, so every frame rate and a stepped test clock see the same
// path. A new target, even mid-flight, starts from the value and velocity
// the value has at that moment; a delayed one starts later and leaves the
// move under way running until then.
class AnimatedValue
{
public:
    explicit AnimatedValue(double value = 0);

    // Jumps to `value` at `now`, at rest.
    void set(double value, double now);
    void animate(double target, const AnimationCurve& curve, double now, double delay = 0);

    [[nodiscard]] double value(double now) const;
    [[nodiscard]] double velocity(double now) const;
    // The target of the latest move.
    [[nodiscard]] double target() const;
    // No move will change the value after `now` (beyond a thousandth of the distance).
    [[nodiscard]] bool isSettled(double now) const;

private:
    struct Segment {
        double start = 0;
        double from = 0;
        double velocity = 0;
        double target = 0;
        AnimationCurve curve;
    };
    [[nodiscard]] const Segment& at(double now) const;
    [[nodiscard]] static double valueIn(const Segment& s, double now);
    [[nodiscard]] static double velocityIn(const Segment& s, double now);
    [[nodiscard]] static double endOf(const Segment& s);

    std::vector<Segment> m_segments;
};

} // namespace vantle
