/*
 * Hands QML's questions to the plain C++ rules and packs the structs they return into maps, whose
 * entries QML reads like properties. The string keys are therefore a contract with the views: the
 * compiler does not notice a renamed key, which simply reads as undefined in QML. No result is
 * stored here, so each call answers for its arguments alone.
 */
#include "FeatureUI/OnboardingKit/OnboardingLookSingleton.h"

#include "FeatureUI/OnboardingKit/OnboardingLooks.h"
#include "FeatureUI/OnboardingKit/OnboardingSchedules.h"
#include "Platform/DesktopApps/InstalledAppIcons.h"

namespace vantle {

OnboardingLookSingleton::OnboardingLookSingleton(QObject* parent)
    : QObject(parent)
{ }

QVariantMap OnboardingLookSingleton::primaryButton(bool enabled, bool hovered, bool pressed, bool reduceMotion)
{
    // The whole state comes in as arguments, so a QML binding that passes its properties here is
    // evaluated again when one of them changes.
    const PrimaryButtonLook look = OnboardingLooks::primaryButton(enabled, hovered, pressed, reduceMotion);
    return { { QStringLiteral("scale"), look.scale }, { QStringLiteral("glowOpacity"), look.glowOpacity },
        { QStringLiteral("glowBlur"), look.glowBlur }, { QStringLiteral("symbolShift"), look.symbolShift },
        { QStringLiteral("opacity"), look.opacity }, { QStringLiteral("shimmer"), look.shimmer } };
}

QVariantMap OnboardingLookSingleton::textButton(bool hovered, bool pressed)
{
    const TextButtonLook look = OnboardingLooks::textButton(hovered, pressed);
    return { { QStringLiteral("primaryText"), look.primaryText }, { QStringLiteral("capsule"), look.capsule },
        { QStringLiteral("opacity"), look.opacity } };
}

QVariantMap OnboardingLookSingleton::brandTile(double side)
{
    const BrandTileLook look = OnboardingLooks::brandTile(side);
    return { { QStringLiteral("radius"), look.radius }, { QStringLiteral("padding"), look.padding },
        { QStringLiteral("artwork"), look.artwork }, { QStringLiteral("shadowBlur"), look.shadowBlur },
        { QStringLiteral("shadowOffsetY"), look.shadowOffsetY } };
}

QPointF OnboardingLookSingleton::tiltOffset(bool hasPointer, QPointF pointer, QSizeF size, bool reduceMotion)
{
    // QML reads a point's x and y directly, so this needs no map.
    return OnboardingLooks::tiltOffset(hasPointer, pointer, size, reduceMotion);
}

double OnboardingLookSingleton::revealDelay(int index)
{
    return OnboardingLooks::revealDelay(index);
}

bool OnboardingLookSingleton::splitRowFits(double offeredWidth, double trailingWidth, double space7, double space8)
{
    return OnboardingLooks::splitRowFits(offeredWidth, trailingWidth, space7, space8);
}

QVariantMap OnboardingLookSingleton::shimmer(double t, double width)
{
    // The band's fields are renamed on the way out: bandX becomes x and bandWidth becomes width.
    const ShimmerFrame frame = shimmerFrame(t, width);
    return { { QStringLiteral("active"), frame.active }, { QStringLiteral("x"), frame.bandX },
        { QStringLiteral("width"), frame.bandWidth } };
}

QString OnboardingLookSingleton::installedAppIcon(const QString& bundleID)
{
    // The lookup belongs to the shared instance; its answer is passed on unchanged.
    return InstalledAppIcons::shared().icon(bundleID);
}

} // namespace vantle

#include "moc_OnboardingLookSingleton.cpp"
