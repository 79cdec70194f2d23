#include "FeatureUI/Design/MinuteClock.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

namespace vantle {

namespace {

// The event editor's components read "now" from MinuteClock: the scenes'
// fixed clock (Wednesday, December 16, 10:00 in Berlin), so the strip's now
// line stands at ten.
const SceneHookRegistration eventEditorScenes([](SceneFixture& fixture, const QString& scene) {
    if (scene.startsWith(QLatin1String("event-")))
        MinuteClock::setDefaultClock(fixture.clock());
});

} // namespace

} // namespace vantle
