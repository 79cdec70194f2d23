/*
 * Computes a number that moves over time, from times the caller passes in; nothing here reads a
 * clock. Moves are segments sorted by start: animate() measures value and velocity at the new
 * start, drops the segments it replaces and appends its own, and a reading evaluates the latest
 * segment already started. Bézier segments solve the curve for the elapsed fraction and springs
 * use a closed formula, so a reading does not depend on earlier readings.
 */
#include "FeatureUI/Design/AnimatedValue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

namespace {

double cubic(double a, double b, double u)
{
    // A cubic Bézier coordinate from 0 over a, b to 1.
    const double v = 1 - u;
    return 3 * v * v * u * a + 3 * v * u * u * b + u * u * u;
}

double cubicSlope(double a, double b, double u)
{
    const double v = 1 - u;
    return 3 * v * v * a + 6 * v * u * (b - a) + 3 * u * u * (1 - b);
}

// The parameter at which the curve's x reaches `x`.
double solve(const AnimationCurve& c, double x)
{
    double u = x;
    // Newton steps first, abandoned when the slope is too flat to divide by or a step leaves 0 to
    // 1.
    for (int i = 0; i < 8; ++i) {
        const double slope = cubicSlope(c.x1, c.x2, u);
        if (std::abs(slope) < 1e-6)
            break;
        const double next = u - (cubic(c.x1, c.x2, u) - x) / slope;
        if (!(next >= 0 && next <= 1))
            break;
        u = next;
    }
    if (std::abs(cubic(c.x1, c.x2, u) - x) < 1e-7)
        return u;
    // Halving needs no slope, only that x rises from 0 to 1 along the curve, which holds because
    // bezier() clamps x1 and x2.
    double lo = 0, hi = 1;
    u = x;
    for (int i = 0; i < 60; ++i) {
        if (cubic(c.x1, c.x2, u) < x)
            lo = u;
        else
            hi = u;
        u = (lo + hi) / 2;
    }
    return u;
}

struct Spring {
    double omega;
    double zeta;
};

Spring springOf(const AnimationCurve& c)
{
    // The floor keeps the division finite. Damping above 1 is treated as 1, so springState() needs
    // no overdamped case.
    const double response = std::max(c.response, 1e-3);
    return { 2 * std::numbers::pi / response, std::clamp(c.dampingFraction, 0.0, 1.0) };
}

// Displacement from the target and its velocity, t seconds in, of a spring
// released at x0 with velocity v0.
std::pair<double, double> springState(const Spring& s, double x0, double v0, double t)
{
    const double w = s.omega;
    const double z = s.zeta;
    // Critical damping has its own form, since wd below would be 0 and b would divide by it.
    if (z >= 1) {
        const double e = std::exp(-w * t);
        const double b = v0 + w * x0;
        return { e * (x0 + b * t), e * (b - w * (x0 + b * t)) };
    }
    const double wd = w * std::sqrt(1 - z * z);
    const double e = std::exp(-z * w * t);
    // Chosen so that the velocity at t = 0 comes out as v0.
    const double b = (v0 + z * w * x0) / wd;
    const double c = std::cos(wd * t);
    const double sn = std::sin(wd * t);
    const double x = e * (x0 * c + b * sn);
    const double v = -z * w * x + e * (-x0 * wd * sn + b * wd * c);
    return { x, v };
}

} // namespace

AnimationCurve AnimationCurve::bezier(double duration, double x1, double y1, double x2, double y2)
{
    AnimationCurve c;
    // A duration of zero or less becomes a jump, which also keeps valueIn() from dividing by zero.
    c.kind = duration > 0 ? Kind::bezier : Kind::immediate;
    c.duration = duration;
    c.x1 = std::clamp(x1, 0.0, 1.0);
    // y1 and y2 stay unclamped, so a curve can overshoot its target.
    c.y1 = y1;
    c.x2 = std::clamp(x2, 0.0, 1.0);
    c.y2 = y2;
    return c;
}

AnimationCurve AnimationCurve::spring(double response, double dampingFraction)
{
    AnimationCurve c;
    c.kind = Kind::spring;
    c.response = response;
    c.dampingFraction = dampingFraction;
    return c;
}

AnimationCurve AnimationCurve::spring(double mass, double stiffness, double damping)
{
    // Mass 1, stiffness 100 and damping 10 give omega 10, a response of about 0.63 and a damping
    // fraction of 10 / 20 = 0.5.
    const double omega = std::sqrt(stiffness / mass);
    return spring(2 * std::numbers::pi / omega, damping / (2 * std::sqrt(stiffness * mass)));
}

double AnimationCurve::bezierProgress(double fraction) const
{
    const double f = std::clamp(fraction, 0.0, 1.0);
    return cubic(y1, y2, solve(*this, f));
}

double AnimationCurve::bezierSlope(double fraction) const
{
    const double u = solve(*this, std::clamp(fraction, 0.0, 1.0));
    // Progress per fraction is dy/du over dx/du; where x stands still the slope is reported as 0.
    const double dx = cubicSlope(x1, x2, u);
    return std::abs(dx) < 1e-9 ? 0 : cubicSlope(y1, y2, u) / dx;
}

AnimatedValue::AnimatedValue(double value)
{
    // Seeds the list so that it is never empty, which at() and target() rely on.
    m_segments.push_back({ 0, value, 0, value, AnimationCurve::immediate() });
}

void AnimatedValue::set(double value, double now)
{
    animate(value, AnimationCurve::immediate(), now);
}

void AnimatedValue::animate(double target, const AnimationCurve& curve, double now, double delay)
{
    const double start = now + std::max(0.0, delay);
    // The new move starts from wherever the value is at its start.
    const Segment& current = at(start);
    // Filled before the removals below, which may destroy the segment that `current` refers to.
    // The velocity lets a spring carry on smoothly from an interrupted move; a Bézier move ignores
    // it.
    Segment next { start, valueIn(current, start), velocityIn(current, start), target, curve };
    if (curve.kind == AnimationCurve::Kind::immediate) {
        next.from = target;
        next.velocity = 0;
    }
    // A move that was to begin at or after this one is replaced by it.
    while (!m_segments.empty() && m_segments.back().start >= start)
        m_segments.pop_back();
    // Keep only what a clock at `now` or later can still read.
    while (m_segments.size() > 1 && m_segments[1].start <= now)
        m_segments.erase(m_segments.begin());
    // Everything starting at or after `start` is gone, so appending keeps the order that at()
    // searches by. An earlier move still plays until a delayed one begins.
    m_segments.push_back(next);
}

const AnimatedValue::Segment& AnimatedValue::at(double now) const
{
    for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it)
        if (it->start <= now)
            return *it;
    // For a time before the first kept segment.
    return m_segments.front();
}

double AnimatedValue::valueIn(const Segment& s, double now)
{
    // Held at 0 before the start, where Bézier and spring segments both read as `from`.
    const double t = std::max(0.0, now - s.start);
    switch (s.curve.kind) {
    case AnimationCurve::Kind::immediate:
        return s.target;
    case AnimationCurve::Kind::bezier:
        if (t >= s.curve.duration)
            return s.target;
        return s.from + (s.target - s.from) * s.curve.bezierProgress(t / s.curve.duration);
    case AnimationCurve::Kind::spring:
        return s.target + springState(springOf(s.curve), s.from - s.target, s.velocity, t).first;
    }
    return s.target;
}

double AnimatedValue::velocityIn(const Segment& s, double now)
{
    const double t = std::max(0.0, now - s.start);
    switch (s.curve.kind) {
    case AnimationCurve::Kind::immediate:
        return 0;
    case AnimationCurve::Kind::bezier:
        if (t >= s.curve.duration)
            return 0;
        // The slope is per fraction of the duration, hence the division: 0 to 100 over 0.5 at
        // slope 1 moves at 200 per second.
        return (s.target - s.from) * s.curve.bezierSlope(t / s.curve.duration) / s.curve.duration;
    case AnimationCurve::Kind::spring:
        return springState(springOf(s.curve), s.from - s.target, s.velocity, t).second;
    }
    return 0;
}

double AnimatedValue::endOf(const Segment& s)
{
    switch (s.curve.kind) {
    case AnimationCurve::Kind::immediate:
        return s.start;
    case AnimationCurve::Kind::bezier:
        return s.start + s.curve.duration;
    case AnimationCurve::Kind::spring: {
        // The envelope e^(−ζω0 t) times the largest excursion falls below a thousandth.
        const Spring spring = springOf(s.curve);
        // The damping floor gives even an undamped spring a finite end. Response 0.5 with damping
        // 1 has omega 12.57 and ends after 8.29 / 12.57 + 4 / 12.57, about 0.98 seconds.
        const double rate = std::max(spring.zeta, 0.05) * spring.omega;
        return s.start + std::log(1000.0 * 4) / rate + (spring.zeta >= 1 ? 4 / spring.omega : 0);
    }
    }
    return s.start;
}

double AnimatedValue::value(double now) const
{
    return valueIn(at(now), now);
}

double AnimatedValue::velocity(double now) const
{
    return velocityIn(at(now), now);
}

double AnimatedValue::target() const
{
    return m_segments.back().target;
}

bool AnimatedValue::isSettled(double now) const
{
    // Judged by the last move queued, so a value waiting out a delay is not settled even while it
    // stands still.
    const Segment& last = m_segments.back();
    return now >= last.start && now >= endOf(last);
}

} // namespace vantle
