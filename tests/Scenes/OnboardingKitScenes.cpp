#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/OnboardingKit/TimelineDriver.h"
#include "Platform/Clock.h"
#include "Theming/ThemeEngine.h"

namespace vantle {

namespace {

// The onboarding kit's scenes: timelines on the scene's pinned clock, so the
// mesh and the shimmer stand still; reduce motion or reduce transparency
// (a solid theme) for the scenes that name them.
const SceneHookRegistration onboardingKitScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("onboarding-")))
        return;
    TimelineDriver::setClock(fixture.clock());
    fixture.keep(std::shared_ptr<void>(nullptr, [](void*) { TimelineDriver::setClock(nullptr); }));
    AccessibilityOverrides overrides;
    overrides.reduceMotion = scene.endsWith(QLatin1String("-reduced"));
    overrides.reduceTransparency = scene.endsWith(QLatin1String("-solid"));
    if (overrides != AccessibilityOverrides::none())
        fixture.theme().applyAccessibilityOverridesForTesting(overrides);
});

} // namespace

} // namespace vantle
