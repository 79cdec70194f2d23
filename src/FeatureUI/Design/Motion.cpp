/*
 * Builds animation maps and turns them back into a duration and an easing curve. The factory
 * methods return plain maps; duration() and easing() both go through resolve(), which sends
 * springs to a shared cache and builds other curves directly. Because both read the same resolved
 * pair, a spring's length and its curve match.
 */
#include "FeatureUI/Design/Motion.h"

#include "FeatureUI/Design/SpringCurve.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

namespace {

struct Resolved {
    int duration = 0;
    QEasingCurve easing;
};

// A spring's curve takes a scan and a fit; views ask for the same few
// springs over and over.
Resolved resolvedSpring(double response, double damping, double initialVelocity)
{
    // The cache is shared by static methods, so the lock covers lookup, computation and insert;
    // two threads asking for one new spring compute it once.
    static QMutex mutex;
    static QHash<QPair<QPair<double, double>, double>, Resolved> cache;
    QMutexLocker lock(&mutex);
    // Keys are exact doubles: 0.5 and 0.5001 are separate entries, and no entry is ever removed.
    const auto key = qMakePair(qMakePair(response, damping), initialVelocity);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const SpringCurve spring { response, damping, initialVelocity };
    Resolved resolved { static_cast<int>(std::lround(spring.settlingTime() * 1000)), spring.easing() };
    cache.insert(key, resolved);
    return resolved;
}

Resolved resolve(const QVariant& animation)
{
    // A variant that holds no map gives an empty one, which resolves to InOutQuad with duration 0.
    const QVariantMap map = animation.toMap();
    // A spring's "duration" entry is not read here; the length is worked out again from the three
    // parameters, with defaults for those missing.
    if (map.value(QStringLiteral("spring")).toBool())
        return resolvedSpring(map.value(QStringLiteral("response"), 0.5).toDouble(),
            map.value(QStringLiteral("dampingFraction"), 1).toDouble(), map.value(QStringLiteral("initialVelocity"), 0).toDouble());
    QEasingCurve easing(static_cast<QEasingCurve::Type>(map.value(QStringLiteral("easingType"), int(QEasingCurve::InOutQuad)).toInt()));
    const double overshoot = map.value(QStringLiteral("overshoot")).toDouble();
    // With zero or no overshoot the curve keeps Qt's own default.
    if (overshoot > 0)
        easing.setOvershoot(overshoot);
    return { map.value(QStringLiteral("duration")).toInt(), easing };
}

} // namespace

Motion::Motion(QObject* parent)
    : QObject(parent)
{ }

QVariantMap Motion::spring(double response, double dampingFraction)
{
    return spring(response, dampingFraction, 0);
}

QVariantMap Motion::spring(double response, double dampingFraction, double initialVelocity)
{
    QVariantMap map { { QStringLiteral("spring"), true }, { QStringLiteral("response"), response },
        { QStringLiteral("dampingFraction"), dampingFraction },
        { QStringLiteral("duration"), resolvedSpring(response, dampingFraction, initialVelocity).duration } };
    // Left out when zero, since resolve() reads a missing velocity as 0 and so reaches the same
    // cache entry.
    if (initialVelocity != 0)
        map.insert(QStringLiteral("initialVelocity"), initialVelocity);
    return map;
}

QVariantMap Motion::bouncySpring(double duration, double bounce)
{
    const SpringCurve curve = SpringCurve::withBounce(duration, bounce);
    return spring(curve.response, curve.damping);
}

QVariantMap Motion::physicalSpring(double mass, double stiffness, double damping, double initialVelocity)
{
    // The lower bounds keep the divisions and square roots below defined for zero or negative
    // input.
    const double m = std::max(mass, 1e-6), k = std::max(stiffness, 1e-6);
    const double omega = std::sqrt(k / m);
    // Mass 1, stiffness 100 and damping 10 give omega 10, a response of about 0.628 s and a
    // damping fraction of 10 / 20 = 0.5.
    return spring(2 * std::numbers::pi / omega, damping / (2 * std::sqrt(k * m)), initialVelocity);
}

QVariantMap Motion::curve(int easingType, double seconds)
{
    return { { QStringLiteral("spring"), false }, { QStringLiteral("easingType"), easingType },
        { QStringLiteral("duration"), static_cast<int>(std::lround(seconds * 1000)) }, { QStringLiteral("overshoot"), 0 } };
}

QVariantMap Motion::easeOut(double seconds)
{
    return curve(int(QEasingCurve::OutCubic), seconds);
}

QVariantMap Motion::easeIn(double seconds, double delaySeconds)
{
    QVariantMap map = curve(int(QEasingCurve::InCubic), seconds);
    // resolve() does not read "delay", so duration() excludes the wait and whoever plays the
    // animation has to apply it.
    if (delaySeconds > 0)
        map.insert(QStringLiteral("delay"), static_cast<int>(std::lround(delaySeconds * 1000)));
    return map;
}

int Motion::duration(const QVariant& animation)
{
    return resolve(animation).duration;
}

QEasingCurve Motion::easing(const QVariant& animation)
{
    return resolve(animation).easing;
}

} // namespace vantle

#include "moc_Motion.cpp"
