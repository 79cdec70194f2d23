#include "FeatureUI/Design/SpringCurve.h"

#include <QMutex>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace vantle {

namespace {
constexpr double minimumResponse = 0.001;

struct Coefficients {
    double omega; // undamped angular frequency
    double zeta;
};

Coefficients coefficients(const SpringCurve& s)
{
    return { 2 * std::numbers::pi / std::max(s.response, minimumResponse), std::max(s.damping, 0.0) };
}
} // namespace

double SpringCurve::value(double t) const
{
    if (t <= 0)
        return 0;
    const auto [w, z] = coefficients(*this);
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        return 1 - std::exp(-z * w * t) * (std::cos(wd * t) + (z * w / wd) * std::sin(wd * t));
    }
    if (z == 1)
        return 1 - std::exp(-w * t) * (1 + w * t);
    const double s = w * std::sqrt(z * z - 1);
    const double r1 = -z * w + s, r2 = -z * w - s;
    // x(t) = 1 + A e^{r1 t} + B e^{r2 t} with x(0) = 0 and x'(0) = 0.
    const double a = r2 / (r1 - r2), b = -r1 / (r1 - r2);
    return 1 + a * std::exp(r1 * t) + b * std::exp(r2 * t);
}

double SpringCurve::velocity(double t) const
{
    if (t <= 0)
        return 0;
    const auto [w, z] = coefficients(*this);
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        return std::exp(-z * w * t) * (w * w / wd) * std::sin(wd * t);
    }
    if (z == 1)
        return w * w * t * std::exp(-w * t);
    const double s = w * std::sqrt(z * z - 1);
    const double r1 = -z * w + s, r2 = -z * w - s;
    const double a = r2 / (r1 - r2), b = -r1 / (r1 - r2);
    return a * r1 * std::exp(r1 * t) + b * r2 * std::exp(r2 * t);
}

double SpringCurve::settlingTime(double tolerance) const
{
    // Scan at one millisecond; the spring is still moving until the last
    // moment it is farther than the tolerance from the target.
    constexpr double step = 0.001, limit = 20;
    double last = 0;
    for (double t = step; t <= limit; t += step) {
        if (std::abs(1 - value(t)) > tolerance)
            last = t;
        else if (t - last > 4 * std::max(response, minimumResponse))
            break;
    }
    return std::max(last + step, step);
}

namespace {

// Custom easing functions take no context, so each distinct spring gets a
// slot whose function reads that slot's spring.
struct Slot {
    SpringCurve spring;
    double total = 1;
};
constexpr int slotCount = 64;
std::array<Slot, slotCount> springSlots;
int slotsUsed = 0;
QMutex slotMutex;

template<int I> qreal slotEase(qreal progress)
{
    const Slot& slot = springSlots[I];
    return progress >= 1 ? 1.0 : slot.spring.value(progress * slot.total);
}

template<int... I> constexpr std::array<QEasingCurve::EasingFunction, sizeof...(I)> slotFunctions(std::integer_sequence<int, I...>)
{
    return { &slotEase<I>... };
}
const auto functions = slotFunctions(std::make_integer_sequence<int, slotCount>());

} // namespace

QEasingCurve SpringCurve::easing() const
{
    QMutexLocker lock(&slotMutex);
    for (int i = 0; i < slotsUsed; ++i)
        if (springSlots[i].spring.response == response && springSlots[i].spring.damping == damping) {
            QEasingCurve curve;
            curve.setCustomType(functions[i]);
            return curve;
        }
    if (slotsUsed == slotCount)
        return bezier();
    springSlots[slotsUsed] = Slot { *this, settlingTime() };
    QEasingCurve curve;
    curve.setCustomType(functions[slotsUsed++]);
    return curve;
}

QEasingCurve SpringCurve::bezier(int segments) const
{
    const double total = settlingTime();
    segments = std::clamp(segments, 1, maximumBezierSegments);
    QEasingCurve curve(QEasingCurve::BezierSpline);
    const double h = 1.0 / segments;
    double u0 = 0, y0 = 0, d0 = 0;
    for (int i = 1; i <= segments; ++i) {
        const double u1 = i == segments ? 1.0 : i * h;
        const double t1 = u1 * total;
        const double y1 = i == segments ? 1.0 : value(t1);
        const double d1 = i == segments ? 0.0 : velocity(t1) * total;
        // Hermite to Bezier: control points a third along each tangent.
        curve.addCubicBezierSegment(QPointF(u0 + h / 3, y0 + d0 * h / 3), QPointF(u1 - h / 3, y1 - d1 * h / 3), QPointF(u1, y1));
        u0 = u1;
        y0 = y1;
        d0 = d1;
    }
    return curve;
}

} // namespace vantle
