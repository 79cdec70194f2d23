#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The kit's rules for its QML views: button looks, the tilt, reveal delays,
// the split layout's choice, the brand tile's measures, the shimmer's band
// and the icon address of an installed application.
class OnboardingLookSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingLook)
    QML_SINGLETON

public:
    explicit OnboardingLookSingleton(QObject* parent = nullptr);

    // scale, glowOpacity, glowBlur, symbolShift, opacity, shimmer
    Q_INVOKABLE static QVariantMap primaryButton(bool enabled, bool hovered, bool pressed, bool reduceMotion);
    // primaryText, capsule, opacity
    Q_INVOKABLE static QVariantMap textButton(bool hovered, bool pressed);
    // radius, padding, artwork, shadowBlur, shadowOffsetY
    Q_INVOKABLE static QVariantMap brandTile(double side);
    Q_INVOKABLE static QPointF tiltOffset(bool hasPointer, QPointF pointer, QSizeF size, bool reduceMotion);
    Q_INVOKABLE static double revealDelay(int index);
    Q_INVOKABLE static bool splitRowFits(double offeredWidth, double trailingWidth, double space7, double space8);
    // active, x (the band's unrotated left edge), width, at timeline time t.
    Q_INVOKABLE static QVariantMap shimmer(double t, double width);
    // "image://appicon/<desktop id>" of the installed application that fills
    // the bundle's role; empty when there is none (draw the fallback tile).
    Q_INVOKABLE static QString installedAppIcon(const QString& bundleID);
};

} // namespace vantle
