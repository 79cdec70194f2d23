/*
 * Derives a mote's constants from its seed and evaluates its movement at a given moment. The mote
 * function fills in the constants for one area size, and at feeds them to animated; nothing is
 * kept between calls, so times may be asked for in any order. Pass at the size the mote was built
 * with, since its sway is already scaled to that width.
 */
#include "FeatureUI/OnboardingKit/MoteField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {
namespace {

// The result is never negative: -0.25 gives 0.75. Multiples of a seed are scattered this way, so
// 0.371 × 3 = 1.113 becomes 0.113.
double frac(double v)
{
    return v - std::floor(v);
}

// One endless basic animation at `local` seconds: from → to over `duration`,
// played backwards on every second cycle when it autoreverses.
double animated(double from, double to, double duration, double local, bool autoreverses, bool eased)
{
    if (!(duration > 0) || !std::isfinite(local))
        return from;
    const double cycle = autoreverses ? 2 * duration : duration;
    double position = std::fmod(local, cycle);
    if (position < 0)
        position += cycle;
    // With a duration of 2 that autoreverses, local 3 is halfway back: 1 - 1 / 2 = 0.5. Without
    // autoreversing, position stays below duration.
    double u = position < duration ? position / duration : 1 - (position - duration) / duration;
    if (eased)
        u = MoteField::easeInEaseOut(u);
    return from + (to - from) * u;
}

} // namespace

MoteField::Mote MoteField::mote(int seed, QSizeF size, double peakOpacity)
{
    const double s = seed;
    const double w = size.width();
    const double h = size.height();
    Mote mote;
    mote.seed = seed;
    mote.depth = 0.4 + 0.6 * frac(0.371 * s);
    mote.radius = 1 + mote.depth * 2.2 * frac(0.913 * s);
    mote.homeX = w * frac(0.1234 * s);
    mote.swayReach = 0.05 * w;
    mote.x = mote.homeX + mote.swayReach * std::sin(s);
    mote.risePhase = frac(0.7071 * s);
    // The 20 points beyond each edge exceed the largest radius, under 3.2, plus the 12 of a full
    // parallax shift, so the jump back to the bottom happens out of view.
    mote.y = (h + 20) - mote.risePhase * (h + 40);
    mote.topOpacity = peakOpacity * mote.depth;
    mote.restingOpacity = mote.topOpacity * (0.35 + 0.65 * (0.5 + 0.5 * std::sin(s)));
    // One rise takes between about 33 and 83 seconds.
    mote.riseDuration = 1 / (0.012 + 0.018 * frac(0.618 * s));
    mote.riseOffset = mote.risePhase * mote.riseDuration;
    mote.swayDuration = 2 * std::numbers::pi / 0.6;
    // A full sway is there and back, so the offset is spread over twice the duration.
    mote.swayOffset = 2 * mote.swayDuration * frac(0.37 * s);
    mote.twinkleDuration = std::numbers::pi / (0.8 + frac(0.29 * s));
    mote.twinkleOffset = 2 * mote.twinkleDuration * frac(0.53 * s);
    return mote;
}

MoteField::Placement MoteField::at(const Mote& mote, QSizeF size, double seconds, bool reduceMotion)
{
    if (reduceMotion)
        return { { mote.x, mote.y }, mote.restingOpacity };
    const double h = size.height();
    Placement placement;
    // The offset makes the height at 0 seconds equal mote.y.
    placement.centre.setY(animated(h + 20, -20, mote.riseDuration, seconds + mote.riseOffset, false, false));
    placement.centre.setX(
        animated(mote.homeX - mote.swayReach, mote.homeX + mote.swayReach, mote.swayDuration, seconds + mote.swayOffset, true, true));
    placement.opacity = animated(0.35 * mote.topOpacity, mote.topOpacity, mote.twinkleDuration, seconds + mote.twinkleOffset, true, true);
    return placement;
}

QPointF MoteField::parallaxShift(const Mote& mote, QPointF offset)
{
    return { offset.x() * mote.depth * 18, offset.y() * mote.depth * 12 };
}

QPointF MoteField::parallax(bool hasPointer, QPointF pointer, QSizeF size)
{
    if (!hasPointer || !(size.width() > 0) || !(size.height() > 0))
        return {};
    return { 2 * (pointer.x() / size.width() - 0.5), 2 * (pointer.y() / size.height() - 0.5) };
}

double MoteField::easeInEaseOut(double u)
{
    // x(s) = 3(1−s)²s·0.42 + 3(1−s)s²·0.58 + s³; solve x(s) = u, then y(s).
    u = std::clamp(u, 0.0, 1.0);
    // x only grows over 0 … 1, so halving the interval closes in on the s that gives u.
    const auto x = [](double s) { return 3 * (1 - s) * (1 - s) * s * 0.42 + 3 * (1 - s) * s * s * 0.58 + s * s * s; };
    double low = 0;
    double high = 1;
    double s = u;
    for (int i = 0; i < 40; ++i) {
        s = (low + high) / 2;
        if (x(s) < u)
            low = s;
        else
            high = s;
    }
    return 3 * (1 - s) * s * s + s * s * s;
}

} // namespace vantle
