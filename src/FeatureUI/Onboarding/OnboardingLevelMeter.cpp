/*
 * Computes the sound toggle's bars as pure functions of bar index, time and size, so the view can
 * ask for any moment in any order.
 */
#include "FeatureUI/Onboarding/OnboardingLevelMeter.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

namespace {

constexpr double kLow = 0.3;
constexpr double kRest = 0.6;

// Bars 0, 1 and 2 get 2.1, 3.0 and 3.9, and rise in about 0.75, 0.52 and 0.40 seconds.
double rate(int bar)
{
    return 2.1 + 0.9 * bar;
}

// The standard ease-out timing curve (0, 0, 0.58, 1).
const QEasingCurve& easeOut()
{
    static const QEasingCurve curve = [] {
        QEasingCurve made(QEasingCurve::BezierSpline);
        made.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return made;
    }();
    return curve;
}

} // namespace

OnboardingLevelMeter::OnboardingLevelMeter(QObject* parent)
    : QObject(parent)
{ }

double OnboardingLevelMeter::riseSeconds(int bar)
{
    return (std::numbers::pi / 2) / rate(bar);
}

// Wrapped to one full cycle. Bar 2 starts about 0.51 s in, past its 0.40 s rise, so it begins
// while falling.
double OnboardingLevelMeter::startOffset(int bar)
{
    return std::fmod(bar / rate(bar), 2 * riseSeconds(bar));
}

// With width 20 the bars take 13, leaving 3.5 on the left, so the centres lie at 5, 10 and 15.
double OnboardingLevelMeter::centreX(int bar, double width)
{
    const double left = (width - (kBarWidth * kBars + kGap * (kBars - 1))) * 0.5;
    return (kBarWidth + kGap) * bar + left + kBarWidth / 2;
}

double OnboardingLevelMeter::barHeight(int bar, double seconds, double height, bool reduceMotion)
{
    if (reduceMotion)
        return kRest * height;
    const double rise = riseSeconds(bar);
    const double cycle = 2 * rise;
    double at = std::fmod(seconds + startOffset(bar), cycle);
    // std::fmod keeps the sign of its first argument, so a negative time is moved back into the
    // cycle.
    if (at < 0)
        at += cycle;
    // Autoreversed: the fall plays the rise backwards.
    const double progress = at < rise ? at / rise : (cycle - at) / rise;
    return height * (kLow + (1 - kLow) * easeOut().valueForProgress(std::clamp(progress, 0.0, 1.0)));
}

} // namespace vantle

#include "moc_OnboardingLevelMeter.cpp"
