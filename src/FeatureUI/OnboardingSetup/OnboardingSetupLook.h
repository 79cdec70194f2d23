#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The setup steps' rules for QML: the lane's dots, the file permissions
// miniature's cycle, the mode cards' and orbs' looks and the finish badge's
// stars.
class OnboardingSetupLook : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SetupLook)
    QML_SINGLETON

public:
    explicit OnboardingSetupLook(QObject* parent = nullptr);

    // {phase, offset, opacity}
    Q_INVOKABLE [[nodiscard]] static QVariantMap laneDot(int index, double t, bool isRequesting, bool reduceMotion);
    // {phase, progress, x, y, pressed, switchOn}
    Q_INVOKABLE [[nodiscard]] static QVariantMap mockCycle(double timelineSeconds);
    // {scale, borderRole, borderWidth, shadowRole, shadowOpacity, shadowRadius, showsCheck, nameSemibold}
    Q_INVOKABLE [[nodiscard]] static QVariantMap modeCard(bool isSelected, bool isHovered);
    // {scale, shadowOpacity, shadowRadius, ringShown, showsCheck, nameSemibold, nameRole}
    Q_INVOKABLE [[nodiscard]] static QVariantMap orb(bool isSelected, bool isHovered);
    // {x, y, scale, opacity}
    Q_INVOKABLE [[nodiscard]] static QVariantMap star(int index, double t);
};

} // namespace vantle
