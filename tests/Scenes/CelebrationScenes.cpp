#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Celebrations/CometChoreography.h"
#include "FeatureUI/Celebrations/DealtCardModel.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/IslandBloomModel.h"
#include "FeatureUI/Celebrations/LiquidDropModel.h"
#include "support/FakeFocusTimeline.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>

#include <cmath>
#include <memory>

namespace vantle {

namespace {

// Stages on a clock the scene steps by hand, so a frame of a celebration is
// the same on every render. The virtual notch sits at the top centre.
class SceneFocusCelebration : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QObject* stage(const QString& style, bool breakOver, bool reduceMotion, double width, double height)
    {
        FocusCelebrationStage::Setup setup;
        const FocusCelebrationKind kind = breakOver ? FocusCelebrationKind::breakEnded(5) : FocusCelebrationKind::focusRun(25);
        setup.request
            = { QUuid::createUuid(), FocusCelebrationStyle::fromRawValue(style).value_or(FocusCelebrationStyle::dealtCard), kind, false };
        setup.notch = { width / 2 - 100, 0, 200, 32 };
        setup.canvasSize = { width, height };
        setup.reduceMotion = reduceMotion;
        setup.playsSound = false;
        setup.timeline = m_clock;
        auto* made = new FocusCelebrationStage(std::move(setup), this);
        QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
        return made;
    }

    // Runs every celebration under `root` to `seconds` after its start, frame by frame.
    Q_INVOKABLE void advance(QQuickItem* root, double seconds)
    {
        const qint64 target = m_start + qint64(std::llround(seconds * 1000));
        const QList<CometChoreography*> comets = root->findChildren<CometChoreography*>();
        // The same bubbles on every render.
        for (IslandBloomModel* island : root->findChildren<IslandBloomModel*>())
            island->setRandomSource(&m_random);
        while (m_clock->now() < target) {
            m_clock->advance(std::min<qint64>(16, target - m_clock->now()));
            // The comet's sparks move frame by frame, as its frame clock would.
            for (CometChoreography* comet : comets)
                if (comet->isAnimating())
                    comet->frame();
        }
        for (CometChoreography* comet : comets)
            comet->frame();
        for (DealtCardModel* card : root->findChildren<DealtCardModel*>())
            card->tick();
        for (LiquidDropModel* drop : root->findChildren<LiquidDropModel*>())
            drop->tick();
        for (IslandBloomModel* island : root->findChildren<IslandBloomModel*>())
            island->tick();
    }

private:
    std::shared_ptr<test::FakeFocusTimeline> m_clock = std::make_shared<test::FakeFocusTimeline>();
    qint64 m_start = m_clock->now();
    QRandomGenerator m_random { 2024u };
};

const SceneHookRegistration celebrationScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("celebration-")))
        return;
    auto celebration = std::make_shared<SceneFocusCelebration>();
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "SceneFocusCelebration", celebration.get());
    fixture.keep(celebration);
});

} // namespace

} // namespace vantle

#include "CelebrationScenes.moc"
