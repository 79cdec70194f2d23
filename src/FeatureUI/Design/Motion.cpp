#include "FeatureUI/Design/Motion.h"

#include "FeatureUI/Design/SpringCurve.h"

#include <QHash>
#include <QMutex>

#include <cmath>

namespace vantle {

namespace {

struct Resolved {
    int duration = 0;
    QEasingCurve easing;
};

// A spring's curve takes a scan and a fit; views ask for the same few
// springs over and over.
Resolved resolvedSpring(double response, double damping)
{
    static QMutex mutex;
    static QHash<QPair<double, double>, Resolved> cache;
    QMutexLocker lock(&mutex);
    const auto key = qMakePair(response, damping);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const SpringCurve spring { response, damping };
    Resolved resolved { static_cast<int>(std::lround(spring.settlingTime() * 1000)), spring.easing() };
    cache.insert(key, resolved);
    return resolved;
}

Resolved resolve(const QVariant& animation)
{
    const QVariantMap map = animation.toMap();
    if (map.value(QStringLiteral("spring")).toBool())
        return resolvedSpring(
            map.value(QStringLiteral("response"), 0.5).toDouble(), map.value(QStringLiteral("dampingFraction"), 1).toDouble());
    QEasingCurve easing(static_cast<QEasingCurve::Type>(map.value(QStringLiteral("easingType"), int(QEasingCurve::InOutQuad)).toInt()));
    const double overshoot = map.value(QStringLiteral("overshoot")).toDouble();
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
    return { { QStringLiteral("spring"), true }, { QStringLiteral("response"), response },
        { QStringLiteral("dampingFraction"), dampingFraction },
        { QStringLiteral("duration"), resolvedSpring(response, dampingFraction).duration } };
}

QVariantMap Motion::curve(int easingType, double seconds)
{
    return { { QStringLiteral("spring"), false }, { QStringLiteral("easingType"), easingType },
        { QStringLiteral("duration"), static_cast<int>(std::lround(seconds * 1000)) }, { QStringLiteral("overshoot"), 0 } };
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
