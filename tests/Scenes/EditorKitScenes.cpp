#include "FeatureUI/Design/MinuteClock.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QLocale>

namespace vantle {

namespace {

// The editor kit's views read "now" from MinuteClock: the scenes' fixed
// clock. The 24-hour picker shows a German clock, the date picker weeks
// that start on Monday (British English).
const SceneHookRegistration editorKitScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("editor-")))
        return;
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    if (scene == QLatin1String("editor-time-picker-24h"))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    else if (scene == QLatin1String("editor-date-picker"))
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
});

} // namespace

} // namespace vantle
