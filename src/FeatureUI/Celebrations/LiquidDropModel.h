#pragma once

#include "FeatureUI/Celebrations/MetaballCanvas.h"
#include "FeatureUI/Design/AnimatedValue.h"
#include "FeatureUI/Design/FocusTimeline.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QRandomGenerator>

#include <memory>
#include <optional>
#include <vector>

namespace vantle {

class FocusCelebrationStage;

// The liquid drop, the default celebration: black liquid swells out of the
// notch, pinches off a drop that falls and splashes, and the splash springs
// up into the card. The card can be dragged, thrown back toward the notch or
// left to go after nine idle seconds; leaving, it turns back into a drop
// that the notch swallows. Under reduced motion the card slides down and
// fades. Every value is worked out on the stage's clock; the view calls
// tick() each frame. Each later step is a timer owned by the model, so the
// steps and cues of a model gone never run.
// The base is named in full so the QML type tools find it.
class LiquidDropModel : public vantle::MetaballSource
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::FocusCelebrationStage* stage READ stage WRITE setStage NOTIFY stageChanged FINAL)
    Q_PROPERTY(int phase READ phaseValue NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool draggable READ isDraggable NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY frameChanged FINAL)
    Q_PROPERTY(QPointF dropCenter READ dropCenter NOTIFY frameChanged FINAL)
    Q_PROPERTY(double dropOpacity READ dropOpacity NOTIFY frameChanged FINAL)
    Q_PROPERTY(QSizeF dropScale READ dropScale NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool hasCanvas READ hasCanvas NOTIFY frameChanged FINAL)
    Q_PROPERTY(QRectF canvasRegion READ canvasRegion NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool showRipple READ showRipple NOTIFY frameChanged FINAL)
    Q_PROPERTY(double rippleScale READ rippleScale NOTIFY frameChanged FINAL)
    Q_PROPERTY(double rippleOpacity READ rippleOpacity NOTIFY frameChanged FINAL)
    // Each droplet: x, y (its centre), scale and opacity.
    Q_PROPERTY(QVariantList droplets READ droplets NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool showCard READ showCard NOTIFY frameChanged FINAL)
    Q_PROPERTY(QPointF cardCenter READ cardCenter NOTIFY frameChanged FINAL)
    Q_PROPERTY(QSizeF cardScale READ cardScale NOTIFY frameChanged FINAL)
    Q_PROPERTY(double cardTilt READ cardTilt NOTIFY frameChanged FINAL)
    Q_PROPERTY(double cardOpacity READ cardOpacity NOTIFY frameChanged FINAL)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY frameChanged FINAL)
    Q_PROPERTY(double contentReveal READ contentReveal NOTIFY frameChanged FINAL)
    // The sheen under the pointer, in card coordinates, while it is over the card.
    Q_PROPERTY(bool hasSheen READ hasSheen NOTIFY frameChanged FINAL)
    Q_PROPERTY(QPointF sheenCenter READ sheenCenter NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool animating READ isAnimating NOTIFY frameChanged FINAL)

public:
    enum class Phase { entering, resting, dragging, exiting };

    static constexpr QSizeF kCardSize { 340, 200 };
    static constexpr double kDropRadius = 17;
    static constexpr double kNeckDuration = 0.62;
    static constexpr double kFallDuration = 0.55;
    static constexpr double kSplashCanvasDuration = 0.12;

    struct Droplet {
        QPointF origin;
        QPointF target;
        AnimatedValue offsetX, offsetY;
        AnimatedValue opacity { 1 };
        AnimatedValue scale { 1 };
    };

    explicit LiquidDropModel(QObject* parent = nullptr);
    ~LiquidDropModel() override;

    [[nodiscard]] FocusCelebrationStage* stage() const { return m_stage; }
    // Starts the entrance; a model plays one stage only.
    void setStage(FocusCelebrationStage* stage);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] int phaseValue() const { return int(m_phase); }
    [[nodiscard]] bool isDraggable() const { return m_phase == Phase::resting || m_phase == Phase::dragging; }
    [[nodiscard]] bool isDragging() const { return m_phase == Phase::dragging; }
    [[nodiscard]] QPointF dropCenter() const;
    [[nodiscard]] double dropOpacity() const { return m_dropOpacity; }
    [[nodiscard]] QSizeF dropScale() const;
    [[nodiscard]] bool hasCanvas() const { return m_canvas.has_value(); }
    [[nodiscard]] QRectF canvasRegion() const { return m_canvas ? m_canvas->region : QRectF(); }
    [[nodiscard]] bool showRipple() const { return m_showRipple; }
    [[nodiscard]] double rippleScale() const { return m_rippleScale.value(now()); }
    [[nodiscard]] double rippleOpacity() const { return m_rippleOpacity.value(now()); }
    [[nodiscard]] QVariantList droplets() const;
    [[nodiscard]] const std::vector<Droplet>& dropletStates() const { return m_droplets; }
    [[nodiscard]] bool showCard() const { return m_showCard; }
    [[nodiscard]] QPointF cardCenter() const;
    [[nodiscard]] QSizeF cardScale() const;
    [[nodiscard]] double cardTilt() const { return m_cardTilt.value(now()); }
    [[nodiscard]] double cardOpacity() const { return m_cardOpacity.value(now()); }
    [[nodiscard]] double ringProgress() const { return m_ringProgress.value(now()); }
    [[nodiscard]] double contentReveal() const { return m_contentReveal.value(now()); }
    [[nodiscard]] bool hasSheen() const;
    [[nodiscard]] QPointF sheenCenter() const;
    [[nodiscard]] bool isAnimating() const;
    [[nodiscard]] int generation() const { return m_generation; }
    // The droplets' source: the system's by default.
    void setRandomSource(QRandomGenerator* random) { m_random = random; }

    [[nodiscard]] const std::optional<MetaballFlow>& flow() const override { return m_canvas; }
    [[nodiscard]] double clockSeconds() const override { return now(); }

    // The next frame: reads the clock and tells the view.
    Q_INVOKABLE void tick();
    // A drag of the card by `translation` points from where it began; each call is one event.
    Q_INVOKABLE void dragChanged(QPointF translation);
    Q_INVOKABLE void dragEnded();
    // A card button: hands it to the stage, then leaves.
    Q_INVOKABLE void perform(int action);

signals:
    void stageChanged();
    void frameChanged();

private:
    using Timer = std::unique_ptr<FocusTimeline::Timer>;

    [[nodiscard]] double now() const;
    [[nodiscard]] QPointF notchPoint() const;
    [[nodiscard]] static QRectF cardRect(QPointF center);
    // Runs `step` after `seconds` unless an exit has begun meanwhile.
    void after(double seconds, Timer& slot, std::function<void()> step, bool guarded = true);
    void setCanvas(QRectF region, double duration, std::function<std::vector<MetaballBlob>(double)> blobs);
    void clearCanvas();
    void moveDrop(QPointF center, double scaleX, double scaleY, const AnimationCurve& curve);
    void playCue(void (*cue)(double), double gain = 1);

    void runEntrance();
    void runReducedEntrance();
    void arriveAtRest();
    void spawnDroplets(QPointF at);
    void scheduleIdleTimeout();
    void pointerMoved();
    void runExit();
    void pullUp();

    QPointer<FocusCelebrationStage> m_stage;
    std::shared_ptr<FocusTimeline> m_timeline;
    Phase m_phase = Phase::entering;
    int m_generation = 0;

    AnimatedValue m_dropX, m_dropY;
    double m_dropOpacity = 0;
    AnimatedValue m_dropScaleX { 1 };
    AnimatedValue m_dropScaleY { 1 };
    std::optional<MetaballFlow> m_canvas;
    bool m_showRipple = false;
    AnimatedValue m_rippleScale { 0.2 };
    AnimatedValue m_rippleOpacity { 0 };
    std::vector<Droplet> m_droplets;
    bool m_showCard = false;
    AnimatedValue m_cardX, m_cardY;
    AnimatedValue m_cardScaleX { 1 };
    AnimatedValue m_cardScaleY { 1 };
    AnimatedValue m_cardTilt;
    AnimatedValue m_cardOpacity { 1 };
    AnimatedValue m_ringProgress, m_contentReveal;

    QPointF m_dragBase;
    QPointF m_dragTranslation;
    QPointF m_dragVelocity;
    double m_dragTime = 0;

    Timer m_entranceTimer;
    Timer m_idleTimer;
    Timer m_exitTimer;
    Timer m_dropletTimer;
    QRandomGenerator* m_random = nullptr;
};

} // namespace vantle
