/*
 * Pins the numbers and state rules behind the onboarding intro by calling plain functions and
 * value types, with no window or QML engine. Most tests walk a table of inputs and expected
 * results and name the failing row through SCOPED_TRACE. Time is passed in as an argument, so the
 * animation checks don't wait on a clock. The last test is the one that touches the disk: it sends
 * privacy choices through the model into a preferences file and reads that file back.
 */
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Design/SpringCurve.h"
#include "FeatureUI/OnboardingIntro/NotchMockShape.h"
#include "FeatureUI/OnboardingIntro/TryTheNotchCard.h"
#include "FeatureUI/OnboardingIntro/WelcomeHeroMath.h"
#include "FeatureUI/Permissions/PrivacyPageModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

TEST(WelcomeHero, OrbitAtTimeZeroAndUnderReduceMotion)
{
    // The icons sit 120 degrees apart, so x is 128 times the cosine (128, -64, -64) and z is the
    // sine. Scale follows depth as 0.93 + 0.07 × z, which gives 0.9906 for icon 1. The y values of
    // icons 1 and 2 aren't mirror images, so a plain sine for y would fail here.
    struct Case {
        int index;
        double x, y, scale, z;
    };
    const Case cases[] = {
        { 0, 128, 0, 0.93, 0 },
        { 1, -64, 39.74, 0.9906, 0.866 },
        { 2, -64, -32.74, 0.8694, -0.866 },
    };
    // Reduce motion pins every frame to t = 0, whatever the clock says.
    const double t = welcome_hero::orbitTime(8.1e8, true);
    EXPECT_EQ(t, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const welcome_hero::OrbitPlacement at = welcome_hero::orbit(c.index, t);
        EXPECT_NEAR(at.x, c.x, 0.01);
        EXPECT_NEAR(at.y, c.y, 0.01);
        EXPECT_NEAR(at.scale, c.scale, 0.0001);
        EXPECT_NEAR(at.z, c.z, 0.001);
    }
    // Only icon 1 stands in front of the brand mark at rest.
    EXPECT_GT(welcome_hero::orbit(1, 0).z, welcome_hero::kBrandMarkZ);
    // Icon 0 has z = 0 and must still count as behind, so the brand mark's depth has to stay above
    // 0 and below icon 1's 0.866.
    EXPECT_LT(welcome_hero::orbit(0, 0).z, welcome_hero::kBrandMarkZ);
    EXPECT_EQ(welcome_hero::orbitTime(12.5, false), 12.5);
}

TEST(WelcomeHero, RingsAtTheirStartPhases)
{
    const double phases[] = { 0, 1.0 / 3, 2.0 / 3 };
    // Diameter grows as 150 + 170 × phase while opacity falls as 0.35 × (1 - phase): at phase 1/3
    // that is 206.67 and 0.2333. At phase 1 the ring has faded out, which hides its jump back to
    // the smallest size.
    const double diameters[] = { 150, 206.67, 263.33 };
    const double opacities[] = { 0.35, 0.2333, 0.1167 };
    for (int i = 0; i < 3; ++i) {
        const welcome_hero::Ring ring = welcome_hero::ring(phases[i]);
        EXPECT_NEAR(ring.diameter, diameters[i], 0.01);
        EXPECT_NEAR(ring.opacity, opacities[i], 0.0001);
    }
    EXPECT_NEAR(welcome_hero::ring(1).diameter, 320, 1e-9);
    EXPECT_NEAR(welcome_hero::ring(1).opacity, 0, 1e-9);
    // The rings sweep once per 3.6 s, a third of a cycle apart, wrapping.
    EXPECT_NEAR(welcome_hero::ripplePhase(2.0 / 3, 1.2), 0, 1e-9);
    EXPECT_NEAR(welcome_hero::ripplePhase(0, 1.8), 0.5, 1e-9);
    // A negative time counts backwards through the cycle: 1/3 - 1.2 / 3.6 = 0.
    EXPECT_NEAR(welcome_hero::ripplePhase(1.0 / 3, -1.2), 0, 1e-9);
}

TEST(TryTheNotchCard, StateTable)
{
    using M = TryTheNotchCard::Marker;
    // The two flags are independent, so a swipe may come before the opening. The swipe marker
    // pulses once the notch was opened and stays an empty ring until then, unless the swipe is
    // already done. The button depends on opening alone, completion on both.
    struct Case {
        bool opened, swiped;
        M open, swipe;
        bool button, complete;
    };
    const Case cases[] = {
        { false, false, M::pulsingDot, M::emptyRing, true, false },
        { true, false, M::checkMark, M::pulsingDot, false, false },
        { false, true, M::pulsingDot, M::checkMark, true, false },
        { true, true, M::checkMark, M::checkMark, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opened << c.swiped);
        const TryTheNotchCard card = TryTheNotchCard::state(c.opened, c.swiped, true);
        EXPECT_EQ(card.openMarker, c.open);
        EXPECT_EQ(card.swipeMarker, c.swipe);
        EXPECT_EQ(card.showsOpenButton, c.button);
        EXPECT_EQ(card.isComplete, c.complete);
        EXPECT_TRUE(card.showsChecks);
        EXPECT_EQ(card.title,
            c.complete ? QStringLiteral("That's the one! It's there whenever you need it.") : QStringLiteral("Now try the real notch"));
    }
    EXPECT_EQ(TryTheNotchCard::checkLabel(QStringLiteral("Open the notch"), true), QStringLiteral("Open the notch, done"));
    EXPECT_EQ(TryTheNotchCard::checkLabel(QStringLiteral("Open the notch"), false), QStringLiteral("Open the notch"));
}

TEST(TryTheNotchCard, WithoutANotchWindowSaysWhyAndPromisesNothing)
{
    // The third argument is false here, and that outranks progress: even with the notch already
    // opened the card keeps the explanation and hides its checks.
    for (const bool opened : { false, true }) {
        const TryTheNotchCard card = TryTheNotchCard::state(opened, false, false);
        EXPECT_EQ(card.title, QStringLiteral("The notch needs X11 or XWayland."));
        EXPECT_FALSE(card.showsOpenButton);
        EXPECT_FALSE(card.showsChecks);
        EXPECT_FALSE(card.isComplete);
    }
}

TEST(NotchMockShape, PathsAtTheDemoSizesAndClampedRadii)
{
    // The ear is clamped before the bottom radius, which uses the clamped ear. For 20 × 10 the
    // room below is 10 - 5 = 5; taking the requested ear of 7 would leave 3.
    struct Case {
        QRectF rect;
        qreal ear, bottom;
        qreal clampedEar, clampedBottom;
    };
    const Case cases[] = {
        { QRectF(0, 0, 152, 24), 7, 9, 7, 9 }, // closed: no clamp
        { QRectF(0, 0, 394, 206), 7, 22, 7, 22 }, // open: no clamp
        { QRectF(0, 0, 20, 10), 7, 22, 5, 5 }, // ears a quarter of 20, bottom min(22, 5, 10 − 5)
        { QRectF(10, 5, 40, 8), 2, 30, 2, 6 }, // bottom limited by the height below the ears
        { QRectF(0, 0, 100, 4), 7, 9, 4, 0 }, // flatter than the ears: they shrink to the height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.width() << "x" << c.rect.height());
        const NotchMockShape::Radii radii = NotchMockShape::clampedRadii(c.rect, c.ear, c.bottom);
        EXPECT_DOUBLE_EQ(radii.ear, c.clampedEar);
        EXPECT_DOUBLE_EQ(radii.bottom, c.clampedBottom);
        // The path gets the requested radii, not the clamped ones, so it has to apply the same
        // limits itself.
        const QPainterPath path = NotchMockShape::path(c.rect, c.ear, c.bottom);
        // The fourth case starts at (10, 5), so a path drawn from the origin would fail here.
        EXPECT_EQ(QPointF(path.elementAt(0)), c.rect.topLeft());
        // Nothing draws outside the rectangle, and the top spans it.
        EXPECT_TRUE(c.rect.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(path.boundingRect()));
        EXPECT_DOUBLE_EQ(path.boundingRect().width(), c.rect.width());
        // The body's bottom edge, between the two corners, is filled.
        EXPECT_TRUE(path.contains(QPointF(c.rect.center().x(), c.rect.bottom() - 0.01)));
        // Outside the body under the ears is not.
        EXPECT_FALSE(path.contains(QPointF(c.rect.left() + radii.ear / 2, c.rect.bottom() - 0.01)));
    }
    // A rectangle without width gives an empty path, not a degenerate outline.
    EXPECT_TRUE(NotchMockShape::path(QRectF(0, 0, 0, 24), 7, 9).isEmpty());
}

TEST(OnboardingSprings, DurationAndBounceMapToResponseAndDamping)
{
    // Damping is 1 - bounce, so a bounce of 0.3 gives 0.7 and no bounce gives critical damping at
    // 1.
    const SpringCurve curve = SpringCurve::withBounce(0.5, 0.3);
    EXPECT_DOUBLE_EQ(curve.response, 0.5);
    EXPECT_DOUBLE_EQ(curve.damping, 0.7);
    const QVariantMap map = Motion::bouncySpring(0.5, 0);
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("response")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("dampingFraction")).toDouble(), 1);
    // Comparing whole maps also catches an extra or missing key, which the two lookups above would
    // let through.
    EXPECT_EQ(map, Motion::spring(0.5, 1));
}

TEST(PrivacyStep, AbsentKeysShowTheDefaultsAndNothingIsWrittenBeforeAFlip)
{
    // Declaration order matters: the model goes first, then the defaults it writes to, then the
    // folder holding their file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("defaults.json"));
    UserDefaults defaults(file);
    PrivacyPageModel choices;
    choices.setDefaults(&defaults);
    EXPECT_FALSE(choices.sharesUsageStatistics());
    EXPECT_TRUE(choices.sendsCrashReports());
    // Setting what already shows is no flip.
    choices.setSharesUsageStatistics(false);
    choices.setSendsCrashReports(true);
    EXPECT_FALSE(defaults.contains(PreferenceKey::sharesUsageStatistics.name));
    EXPECT_FALSE(defaults.contains(PreferenceKey::sendsCrashReports.name));

    choices.setSharesUsageStatistics(true);
    choices.setSendsCrashReports(false);
    // Opened while the first instance is still alive, so the choices must have reached the file
    // without waiting for its destructor.
    const UserDefaults reread(file);
    EXPECT_EQ(reread.value(PreferenceKey::sharesUsageStatistics.name), nlohmann::json(true));
    EXPECT_EQ(reread.value(PreferenceKey::sendsCrashReports.name), nlohmann::json(false));
}

#include "Onboarding/moc_OnboardingFakes.cpp"
