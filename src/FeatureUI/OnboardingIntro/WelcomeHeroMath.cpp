/*
 * Turns time into one frame of the hero: orbitTime gives orbit a finite time, and ripplePhase
 * wraps elapsed seconds into the phase that ring maps to a size and opacity.
 */
#include "FeatureUI/OnboardingIntro/WelcomeHeroMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle::welcome_hero {

OrbitPlacement orbit(int index, double t)
{
    const double a = index * 2 * std::numbers::pi / 3 + 0.45 * t;
    const double bob = 4 * std::sin(1.3 * t + index);
    const double s = std::sin(a);
    return { 128 * std::cos(a), 42 * s + bob, 0.86 + 0.14 * (0.5 * s + 0.5), s };
}

double orbitTime(double timelineSeconds, bool reduceMotion)
{
    return reduceMotion || !std::isfinite(timelineSeconds) ? 0 : timelineSeconds;
}

Ring ring(double phase)
{
    const double p = std::isfinite(phase) ? std::clamp(phase, 0.0, 1.0) : 0.0;
    return { 150 + 170 * p, 0.35 * (1 - p) };
}

double ripplePhase(double startPhase, double elapsed)
{
    if (!std::isfinite(elapsed) || !std::isfinite(startPhase))
        return 0;
    const double p = std::fmod(startPhase + elapsed / kRippleCycle, 1.0);
    // fmod keeps the dividend's sign: 0.9 s before a start at phase 0 gives -0.25, lifted to 0.75.
    return p < 0 ? p + 1 : p;
}

} // namespace vantle::welcome_hero
