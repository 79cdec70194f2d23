// Music controllers in each state for the music card scenes: the players
// are held in memory and nothing polls, so each card stays as set.
#include "FeatureUI/Focus/Music/FocusMusicController.h"
#include "Focus/FocusMusicFakes.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QObject>
#include <QQmlEngine>

namespace vantle {

namespace {

class FocusMusicScenes : public QObject
{
    Q_OBJECT

public:
    // `kind` is a FocusMusicController.StatusKind.
    Q_INVOKABLE vantle::FocusMusicController* music(
        const QString& source, int kind, const QString& title, const QString& artist, bool playing, const QString& text)
    {
        auto* controller = new FocusMusicController(
            std::make_unique<test::FakeMusicBackend>(m_applications), std::make_shared<test::FakeFocusTimeline>(), this);
        controller->setSourceID(source);
        controller->setStatus({ FocusMusicStatus::Kind(kind), title, artist, playing, text });
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        return controller;
    }

private:
    test::FakeApplications m_applications;
};

const SceneHookRegistration focusMusicScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("focus-music")) && !scene.startsWith(QLatin1String("notch-focus")))
        return;
    auto scenes = std::make_shared<FocusMusicScenes>();
    qmlRegisterSingletonInstance("Vantle.Scenes.FocusMusic", 1, 0, "FocusMusicScenes", scenes.get());
    fixture.keep(scenes);
});

} // namespace

} // namespace vantle

#include "FocusMusicScenes.moc"
