#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The intro steps' rules for QML: the welcome hero's orbit and rings, and
// the notch card's state.
class OnboardingIntroLook : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IntroLook)
    QML_SINGLETON

public:
    explicit OnboardingIntroLook(QObject* parent = nullptr);

    // {x, y, scale, z} of orbiting icon `index` at t seconds.
    Q_INVOKABLE [[nodiscard]] static QVariantMap orbit(int index, double t);
    Q_INVOKABLE [[nodiscard]] static double orbitTime(double timelineSeconds, bool reduceMotion);
    // {diameter, opacity} of a ring at `phase`.
    Q_INVOKABLE [[nodiscard]] static QVariantMap ring(double phase);
    // {title, showsOpenButton, showsChecks, openMarker, swipeMarker, isComplete}.
    Q_INVOKABLE [[nodiscard]] static QVariantMap notchCard(bool opened, bool swiped, bool canOpenNotch);
    Q_INVOKABLE [[nodiscard]] static QString checkLabel(const QString& title, bool done);
    // The welcome capsule and the tour's window hint name only the places
    // where Vantle can be found on this desktop: the notch where a notch
    // window exists, the tray where the desktop shows tray icons.
    Q_INVOKABLE [[nodiscard]] static QString welcomeCapsule(bool canOpenNotch, bool trayAvailable);
    Q_INVOKABLE [[nodiscard]] static QString tourMessage(bool canOpenNotch, bool trayAvailable);
};

} // namespace vantle
