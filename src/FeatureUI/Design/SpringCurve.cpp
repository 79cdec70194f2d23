/*
 * Evaluates a damped spring in closed form and turns its path into easing curves for Qt
 * animations. Position and velocity both derive the same two-mode solution from the spring's
 * parameters at each call, and the settling time comes from scanning the position. The easing
 * curves stretch that time over progress 0 to 1, so an animation must last as long as the settling
 * time to run at the spring's real speed. Custom curves live in a process-wide table filled under
 * a mutex; once it is full, a bezier fit takes over.
 */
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
// Keeps the division by the response finite when it is zero or negative.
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

namespace {

// The error e(t) = x(t) - 1 as a sum of two modes, with e(0) = -1 and
// e'(0) = the initial velocity; value and velocity read it.
struct Modes {
    enum class Kind { under, critical, over } kind;
    // wd is used only below critical damping, r1 and r2 only above it; a and b are the weights of
    // the two modes in each case.
    double w, z, wd, a, b, r1, r2;
};

Modes modes(const SpringCurve& s)
{
    const auto [w, z] = coefficients(s);
    const double v0 = s.initialVelocity;
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        // From e(0) = -1, a is -1; e'(0) = z * w + wd * b must equal v0, which gives b.
        return { Modes::Kind::under, w, z, wd, -1, (v0 - z * w) / wd, 0, 0 };
    }
    if (z == 1)
        return { Modes::Kind::critical, w, z, 0, -1, v0 - w, 0, 0 };
    const double root = w * std::sqrt(z * z - 1);
    const double r1 = -z * w + root, r2 = -z * w - root;
    // Solves c1 + c2 = -1 and c1 * r1 + c2 * r2 = v0.
    const double c1 = (v0 + r2) / (r1 - r2);
    return { Modes::Kind::over, w, z, 0, c1, -1 - c1, r1, r2 };
}

} // namespace

double SpringCurve::value(double t) const
{
    if (t <= 0)
        return 0;
    const Modes m = modes(*this);
    switch (m.kind) {
    case Modes::Kind::under:
        return 1 + std::exp(-m.z * m.w * t) * (m.a * std::cos(m.wd * t) + m.b * std::sin(m.wd * t));
    case Modes::Kind::critical:
        return 1 + (m.a + m.b * t) * std::exp(-m.w * t);
    case Modes::Kind::over:
        break;
    }
    return 1 + m.a * std::exp(m.r1 * t) + m.b * std::exp(m.r2 * t);
}

double SpringCurve::velocity(double t) const
{
    // Exactly at 0 the spring already has its starting speed; before that it is at rest.
    if (t <= 0)
        return t == 0 ? initialVelocity : 0;
    const Modes m = modes(*this);
    switch (m.kind) {
    case Modes::Kind::under: {
        const double k = -m.z * m.w;
        const double c = std::cos(m.wd * t), s = std::sin(m.wd * t);
        return std::exp(k * t) * (k * (m.a * c + m.b * s) + m.wd * (m.b * c - m.a * s));
    }
    case Modes::Kind::critical:
        return std::exp(-m.w * t) * (m.b - m.w * (m.a + m.b * t));
    case Modes::Kind::over:
        break;
    }
    return m.a * m.r1 * std::exp(m.r1 * t) + m.b * m.r2 * std::exp(m.r2 * t);
}

double SpringCurve::settlingTime(double tolerance) const
{
    // Scan at one millisecond; the spring is still moving until the last
    // moment it is farther than the tolerance from the target.
    constexpr double step = 0.001, limit = 20;
    // An overshooting spring crosses the target while still moving, so one sample within the
    // tolerance proves nothing. The scan ends early only after a quiet stretch of four responses
    // (2 s for a response of 0.5), and near 20 s at the latest.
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
// A slot is written once, before its function is handed out, and never changed after, which is why
// slotEase can read it without the mutex.
std::array<Slot, slotCount> springSlots;
int slotsUsed = 0;
QMutex slotMutex;

template<int I> qreal slotEase(qreal progress)
{
    const Slot& slot = springSlots[I];
    // Progress 0.5 of a 0.8 s spring reads it at 0.4 s. The end is set to exactly 1, as the path
    // may still be off by the tolerance there.
    return progress >= 1 ? 1.0 : slot.spring.value(progress * slot.total);
}

template<int... I> constexpr std::array<QEasingCurve::EasingFunction, sizeof...(I)> slotFunctions(std::integer_sequence<int, I...>)
{
    return { &slotEase<I>... };
}
// functions[i] reads springSlots[i], so the two share their indexes.
const auto functions = slotFunctions(std::make_integer_sequence<int, slotCount>());

} // namespace

QEasingCurve SpringCurve::easing() const
{
    // Held over both search and fill, so two threads asking for the same new spring do not take
    // two slots.
    QMutexLocker lock(&slotMutex);
    for (int i = 0; i < slotsUsed; ++i)
        if (springSlots[i].spring.response == response && springSlots[i].spring.damping == damping
            && springSlots[i].spring.initialVelocity == initialVelocity) {
            QEasingCurve curve;
            curve.setCustomType(functions[i]);
            return curve;
        }
    // Slots are not given back, so the 65th distinct spring gets the fit. bezier() runs with the
    // mutex held and must not lock it.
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
        // Per second becomes per unit of progress: a velocity of 2 over 0.8 s is a slope of 1.6.
        // The last piece ends flat at exactly 1.
        const double d1 = i == segments ? 0.0 : velocity(t1) * total;
        if (i == 1)
            d0 = initialVelocity * total;
        // Hermite to Bezier: control points a third along each tangent.
        curve.addCubicBezierSegment(QPointF(u0 + h / 3, y0 + d0 * h / 3), QPointF(u1 - h / 3, y1 - d1 * h / 3), QPointF(u1, y1));
        // The next piece starts with this one's end point and slope, so the joins have no kink.
        u0 = u1;
        y0 = y1;
        d0 = d1;
    }
    return curve;
}

} // namespace vantle
