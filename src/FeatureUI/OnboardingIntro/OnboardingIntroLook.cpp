#include "FeatureUI/OnboardingIntro/OnboardingIntroLook.h"

#include "FeatureUI/OnboardingIntro/TryTheNotchCard.h"
#include "FeatureUI/OnboardingIntro/WelcomeHeroMath.h"

namespace vantle {

OnboardingIntroLook::OnboardingIntroLook(QObject* parent)
    : QObject(parent)
{ }

QVariantMap OnboardingIntroLook::orbit(int index, double t)
{
    const welcome_hero::OrbitPlacement at = welcome_hero::orbit(index, t);
    return { { QStringLiteral("x"), at.x }, { QStringLiteral("y"), at.y }, { QStringLiteral("scale"), at.scale },
        { QStringLiteral("z"), at.z } };
}

double OnboardingIntroLook::orbitTime(double timelineSeconds, bool reduceMotion)
{
    return welcome_hero::orbitTime(timelineSeconds, reduceMotion);
}

QVariantMap OnboardingIntroLook::ring(double phase)
{
    const welcome_hero::Ring ring = welcome_hero::ring(phase);
    return { { QStringLiteral("diameter"), ring.diameter }, { QStringLiteral("opacity"), ring.opacity } };
}

QVariantMap OnboardingIntroLook::notchCard(bool opened, bool swiped, bool canOpenNotch)
{
    const TryTheNotchCard card = TryTheNotchCard::state(opened, swiped, canOpenNotch);
    return { { QStringLiteral("title"), card.title }, { QStringLiteral("showsOpenButton"), card.showsOpenButton },
        { QStringLiteral("showsChecks"), card.showsChecks }, { QStringLiteral("openMarker"), TryTheNotchCard::markerName(card.openMarker) },
        { QStringLiteral("swipeMarker"), TryTheNotchCard::markerName(card.swipeMarker) },
        { QStringLiteral("isComplete"), card.isComplete } };
}

QString OnboardingIntroLook::checkLabel(const QString& title, bool done)
{
    return TryTheNotchCard::checkLabel(title, done);
}

} // namespace vantle

#include "moc_OnboardingIntroLook.cpp"
