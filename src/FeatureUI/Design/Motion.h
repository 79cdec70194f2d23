#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// Turns the motion tokens' springs and curves into what a NumberAnimation
// takes: a duration in milliseconds and an easing curve. An animation is the
// map the theme publishes (Theme.motion.quick): "spring" with "response" and
// "dampingFraction", or "duration" (ms) with "easingType" and "overshoot".
class Motion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Motion(QObject* parent = nullptr);

    Q_INVOKABLE static QVariantMap spring(double response, double dampingFraction);
    // A spring already moving at `initialVelocity` distances per second.
    Q_INVOKABLE static QVariantMap spring(double response, double dampingFraction, double initialVelocity);
    // A spring given as a duration and a bounce (SpringCurve::withBounce).
    Q_INVOKABLE static QVariantMap bouncySpring(double duration, double bounce);
    // The spring of a mass on a damped spring (mass, stiffness, damping
    // coefficient), as response and damping fraction.
    Q_INVOKABLE static QVariantMap physicalSpring(double mass, double stiffness, double damping, double initialVelocity = 0);
    // A curve of `seconds`; `easingType` is a QEasingCurve::Type (Easing.InOutQuad).
    Q_INVOKABLE static QVariantMap curve(int easingType, double seconds);
    // The ease-out and ease-in of the motion rules (cubic); an ease-in may
    // wait `delaySeconds` first (the map's "delay", in ms).
    Q_INVOKABLE static QVariantMap easeOut(double seconds);
    Q_INVOKABLE static QVariantMap easeIn(double seconds, double delaySeconds = 0);
    Q_INVOKABLE static int duration(const QVariant& animation);
    Q_INVOKABLE static QEasingCurve easing(const QVariant& animation);
};

} // namespace vantle
