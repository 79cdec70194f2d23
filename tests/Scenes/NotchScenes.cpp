/*
 * Gives QML a stateless factory that turns plain numbers into a NotchContext, registered as a
 * singleton for scenes whose name begins with "notch-" and kept alive by the fixture.
 */
#include "NotchKit/NotchContext.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace vantle {

namespace {

// Notch contexts for the notch scenes: a 1280-point-wide screen with a
// 30-point top panel and the theme's virtual notch.
class SceneNotch : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE vantle::NotchContext context(
        bool expanded, double notchWidth, double notchHeight, double panelWidth, double panelHeight, double accessoryWidth) const
    {
        NotchContext c;
        c.state = expanded ? NotchState::Expanded : NotchState::Collapsed;
        c.notchSize = QSizeF(notchWidth, notchHeight);
        c.panelSize = QSizeF(panelWidth, panelHeight);
        // Never less than the panel's 30 points, and more when the notch is taller: a height of 24
        // gives 30, one of 38 gives 38.
        c.topInset = std::max(30.0, notchHeight);
        c.collapsedAccessoryWidth = accessoryWidth;
        return c;
    }
};

const SceneHookRegistration notchSceneHook([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("notch-")))
        return;
    auto notch = std::make_shared<SceneNotch>();
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "SceneNotch", notch.get());
    fixture.keep(notch);
});

} // namespace

} // namespace vantle

#include "NotchScenes.moc"
