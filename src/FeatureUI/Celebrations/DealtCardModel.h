#pragma once

#include "FeatureUI/Design/AnimatedValue.h"
#include "FeatureUI/Design/FocusTimeline.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class FocusCelebrationStage;

// The dealt card: the notch bulges, deals a card that spins a full turn on
// its way below the notch, flips face up with a puff of confetti and rests;
// it can be dragged, tossed off the screen, flicked back into the notch, or
// left to go back after nine idle seconds. Under reduced motion it fades in
// face up and out again. Every value is worked out on the stage's clock;
// the view calls tick() each frame and draws what the model says. Each
// later step is a timer owned by the model, so a model gone runs nothing.
class DealtCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::FocusCelebrationStage* stage READ stage WRITE setStage NOTIFY stageChanged FINAL)
    Q_PROPERTY(int phase READ phaseValue NOTIFY frameChanged FINAL)
    // Resting or being dragged: a drag moves it.
    Q_PROPERTY(bool draggable READ isDraggable NOTIFY frameChanged FINAL)
    Q_PROPERTY(QPointF center READ center NOTIFY frameChanged FINAL)
    Q_PROPERTY(QSizeF size READ size NOTIFY frameChanged FINAL)
    Q_PROPERTY(double rotationZ READ rotationZ NOTIFY frameChanged FINAL)
    Q_PROPERTY(double flip READ flip NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool showsFront READ showsFront NOTIFY frameChanged FINAL)
    Q_PROPERTY(double shadowRadius READ shadowRadius NOTIFY frameChanged FINAL)
    Q_PROPERTY(double shadowY READ shadowY NOTIFY frameChanged FINAL)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY frameChanged FINAL)
    Q_PROPERTY(double contentReveal READ contentReveal NOTIFY frameChanged FINAL)
    Q_PROPERTY(double appear READ appear NOTIFY frameChanged FINAL)
    Q_PROPERTY(double backRadius READ backRadius NOTIFY frameChanged FINAL)
    Q_PROPERTY(QSizeF tilt READ tilt NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool tiltEnabled READ tiltEnabled NOTIFY frameChanged FINAL)
    // The card's turn, flip, lean and scale about its centre, for an item of `size`.
    Q_PROPERTY(QMatrix4x4 cardTransform READ cardTransform NOTIFY frameChanged FINAL)
    // The face's own half turn, so it reads correctly once the card has flipped.
    Q_PROPERTY(QMatrix4x4 frontTransform READ frontTransform NOTIFY frameChanged FINAL)
    // Seconds since the confetti burst; negative while there is none.
    Q_PROPERTY(double confettiTime READ confettiTime NOTIFY frameChanged FINAL)
    Q_PROPERTY(int confettiSeed READ confettiSeed NOTIFY frameChanged FINAL)
    // Something still moves: the view keeps its frame clock running.
    Q_PROPERTY(bool animating READ isAnimating NOTIFY frameChanged FINAL)

public:
    enum class Phase { dealing, resting, dragging, exiting };

    static constexpr QSizeF kCardSize { 340, 200 };
    static constexpr double kTiltLimit = 8;
    static constexpr double kLeanLimit = 16;

    explicit DealtCardModel(QObject* parent = nullptr);
    ~DealtCardModel() override;

    [[nodiscard]] FocusCelebrationStage* stage() const { return m_stage; }
    // Starts the entrance; a model plays one stage only.
    void setStage(FocusCelebrationStage* stage);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] int phaseValue() const { return int(m_phase); }
    [[nodiscard]] bool isDraggable() const { return m_phase == Phase::resting || m_phase == Phase::dragging; }
    [[nodiscard]] QPointF center() const;
    [[nodiscard]] QSizeF size() const;
    [[nodiscard]] double rotationZ() const { return m_rotationZ.value(now()); }
    [[nodiscard]] double flip() const { return m_flip.value(now()); }
    [[nodiscard]] bool showsFront() const { return flip() >= 90; }
    [[nodiscard]] double shadowRadius() const { return m_shadowRadius.value(now()); }
    [[nodiscard]] double shadowY() const { return m_shadowY.value(now()); }
    [[nodiscard]] double ringProgress() const { return m_ringProgress.value(now()); }
    [[nodiscard]] double contentReveal() const { return m_contentReveal.value(now()); }
    [[nodiscard]] double appear() const { return m_appear.value(now()); }
    [[nodiscard]] double backRadius() const;
    // Degrees: width about the vertical axis, height about the horizontal one.
    [[nodiscard]] QSizeF tilt() const { return { m_tiltX.value(now()), m_tiltY.value(now()) }; }
    [[nodiscard]] bool tiltEnabled() const;
    [[nodiscard]] QMatrix4x4 cardTransform() const;
    [[nodiscard]] QMatrix4x4 frontTransform() const;
    [[nodiscard]] double confettiTime() const;
    [[nodiscard]] int confettiSeed() const { return m_confettiSeed; }
    [[nodiscard]] bool isAnimating() const;

    // The next frame: reads the clock and tells the view.
    Q_INVOKABLE void tick();
    // A drag of the card: where it was grabbed (card coordinates, origin at
    // its top left) and how far it has moved (points); each call is one event.
    Q_INVOKABLE void dragChanged(QPointF grab, QPointF translation);
    Q_INVOKABLE void dragEnded();
    // A card button: hands it to the stage and goes back into the notch.
    Q_INVOKABLE void perform(int action);

    // A 3-D turn of a flat item about its centre, seen with `perspective`
    // (as a fraction of the item's larger side): about the vertical axis by
    // `aroundY` degrees, then about the horizontal axis by `aroundX`.
    [[nodiscard]] static QMatrix4x4 projectedTurn(double aroundY, double aroundX, double perspective, QSizeF size);
    // The tilt toward a pointer at `pointer` over a card at `center` of `size`.
    [[nodiscard]] static QSizeF tiltToward(QPointF pointer, QPointF center, QSizeF size);

signals:
    void stageChanged();
    void frameChanged();

private:
    [[nodiscard]] double now() const;
    [[nodiscard]] QRectF restingRect() const;
    void after(double seconds, std::unique_ptr<FocusTimeline::Timer>& slot, std::function<void()> step);
    void setPhase(Phase phase);

    void runEntrance();
    void runReducedEntrance();
    void arriveAtRest(QSizeF region);
    void release();
    void retreatIntoNotch();
    void scheduleIdleTimeout();
    void scheduleExitFinish(double seconds);
    void updateTilt();
    void moveCardTo(QPointF center, QSizeF size, const AnimationCurve& curve, double delay = 0);

    QPointer<FocusCelebrationStage> m_stage;
    std::shared_ptr<FocusTimeline> m_timeline;
    Phase m_phase = Phase::dealing;

    AnimatedValue m_centerX, m_centerY, m_width, m_height;
    AnimatedValue m_rotationZ, m_flip;
    AnimatedValue m_shadowRadius { 6 };
    AnimatedValue m_shadowY { 3 };
    AnimatedValue m_ringProgress, m_contentReveal, m_appear;
    AnimatedValue m_tiltX, m_tiltY;

    std::optional<double> m_confettiStart;
    int m_confettiSeed = 0;
    QPointF m_dragStartCenter;
    double m_dragGrabBias = 0;
    QPointF m_dragLastTranslation;
    double m_dragLastTime = 0;
    QPointF m_dragVelocity;
    std::optional<QPointF> m_watchedPointer;

    std::unique_ptr<FocusTimeline::Timer> m_entranceTimer;
    std::unique_ptr<FocusTimeline::Timer> m_idleTimer;
    std::unique_ptr<FocusTimeline::Timer> m_exitTimer;
};

} // namespace vantle
