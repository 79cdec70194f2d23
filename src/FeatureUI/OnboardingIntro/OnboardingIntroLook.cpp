/*
 * Gives QML static access to rules written in plain C++: results of the hero maths and the card
 * state are repacked as maps, and two sentences are worded here. It keeps no state, so an answer
 * depends only on the arguments.
 */
#include "FeatureUI/OnboardingIntro/OnboardingIntroLook.h"

#include "FeatureUI/OnboardingIntro/TryTheNotchCard.h"
#include "FeatureUI/OnboardingIntro/WelcomeHeroMath.h"

#include <QStringList>

namespace vantle {

OnboardingIntroLook::OnboardingIntroLook(QObject* parent)
    : QObject(parent)
{ }

QVariantMap OnboardingIntroLook::orbit(int index, double t)
{
    const welcome_hero::OrbitPlacement at = welcome_hero::orbit(index, t);
    // QML looks these values up by key, so renaming a key here means renaming it there too; a
    // missing key reads as undefined rather than failing.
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
    // Markers cross as names, because Marker is a plain C++ enum not registered with QML.
    return { { QStringLiteral("title"), card.title }, { QStringLiteral("showsOpenButton"), card.showsOpenButton },
        { QStringLiteral("showsChecks"), card.showsChecks }, { QStringLiteral("openMarker"), TryTheNotchCard::markerName(card.openMarker) },
        { QStringLiteral("swipeMarker"), TryTheNotchCard::markerName(card.swipeMarker) },
        { QStringLiteral("isComplete"), card.isComplete } };
}

QString OnboardingIntroLook::checkLabel(const QString& title, bool done)
{
    return TryTheNotchCard::checkLabel(title, done);
}

QString OnboardingIntroLook::welcomeCapsule(bool canOpenNotch, bool trayAvailable)
{
    // The case with both places has to come first, or one of the single-place tests below would
    // catch it and leave the other out.
    if (canOpenNotch && trayAvailable)
        return QStringLiteral("Vantle is running. It lives in the notch and the tray.");
    if (canOpenNotch)
        return QStringLiteral("Vantle is running. It lives in the notch.");
    if (trayAvailable)
        return QStringLiteral("Vantle is running. It lives in the tray.");
    return QStringLiteral("Vantle is running.");
}

QString OnboardingIntroLook::tourMessage(bool canOpenNotch, bool trayAvailable)
{
    QStringList places;
    if (canOpenNotch)
        places << QStringLiteral("the notch");
    if (trayAvailable)
        places << QStringLiteral("the tray icon");
    // Added whatever the desktop offers, so the list is never empty when takeLast runs.
    places << QStringLiteral("your launcher");
    QString joined = places.takeLast();
    // The last place is joined with "or", the earlier ones with commas. With both flags set this
    // gives "the notch, the tray icon or your launcher", with only the tray "the tray icon or your
    // launcher", and with neither just "your launcher".
    if (!places.isEmpty())
        joined = places.join(QStringLiteral(", ")) + QStringLiteral(" or ") + joined;
    return QStringLiteral("Open the main window from ") + joined + QStringLiteral(" whenever you want more room.");
}

} // namespace vantle

#include "moc_OnboardingIntroLook.cpp"
