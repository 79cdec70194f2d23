/*
 * Prepares scenes for confetti, the week view's all-day lane and the multi-select tips. For
 * confetti the hook only registers SceneCelebration; the burst happens when QML calls burst() with
 * the item to search. The other two scenes need no object of their own and just change stored
 * preferences or tip state.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Design/ConfettiOverlay.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/CelebrationCenter.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace vantle {

namespace {

// A reminder completed while the scene is on screen: every confetti layer
// under `root` bursts with a fixed seed and holds the frame `seconds` in.
class SceneCelebration : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void burst(QQuickItem* root, double seconds)
    {
        // The search goes through all descendants of root but does not include root itself.
        const QList<ConfettiOverlay*> overlays = root->findChildren<ConfettiOverlay*>();
        // Seeds go in before celebrate() so that the burst can use them, and the hold follows once
        // there is a burst to freeze. Without services no celebration starts, yet the overlays are
        // still held.
        for (ConfettiOverlay* overlay : overlays)
            overlay->setSeed(7);
        if (AppServices* services = ServicesSingleton::instance()->services())
            services->celebrations().celebrate();
        for (ConfettiOverlay* overlay : overlays)
            overlay->holdAt(seconds);
    }
};

const SceneHookRegistration effectsScenes([](SceneFixture& fixture, const QString& scene) {
    if (scene == QLatin1String("main-window-confetti")) {
        if (NavigationModel* navigation = NavigationSingleton::instance()->model())
            navigation->setSection(SidebarSection::calendar);
        auto celebration = std::make_shared<SceneCelebration>();
        qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "SceneCelebration", celebration.get());
        fixture.keep(celebration);
    } else if (scene == QLatin1String("calendar-week-lane-resize")) {
        fixture.defaults().setDouble(QStringLiteral("calendar.weekAllDayRows"), 4);
    } else if (scene == QLatin1String("design-tips")) {
        // Both tips past their second opening.
        MultiSelectTips::shared().configure(fixture.defaults());
        for (Tip* tip : { MultiSelectTips::shared().remindersMultiSelect(), MultiSelectTips::shared().clipboardMultiSelect() }) {
            tip->donatePageOpened();
            tip->donatePageOpened();
        }
    }
});

} // namespace

} // namespace vantle

#include "EffectsScenes.moc"
