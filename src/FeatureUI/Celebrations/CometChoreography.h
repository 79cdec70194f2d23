#pragma once

#include "FeatureUI/Celebrations/CometEngine.h"
#include "FeatureUI/Design/AnimatedValue.h"
#include "FeatureUI/Design/FocusTimeline.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantle {

class FocusCelebrationStage;

// The comet: the notch charges with a glow, a comet flies out of it along a
// curve shedding sparks, bursts into fireworks and the card grows out of the
// burst while sparks gather into its ring; the resting card takes clicks
// (small bursts), drags and tosses, and leaves by a button, a toss toward
// the notch, a dismissal or nine idle seconds, collapsing into a comet that
// flies home. Under reduced motion the card fades in and out. Everything is
// worked out on the stage's clock; the view calls frame() while `animating`
// and draws what the model says. Later steps are timers owned by the model.
class CometChoreography : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::FocusCelebrationStage* stage READ stage WRITE setStage NOTIFY stageChanged FINAL)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QList<QColor> hues READ hues WRITE setHues NOTIFY colorsChanged FINAL)
    Q_PROPERTY(int phase READ phaseValue NOTIFY frameChanged FINAL)
    Q_PROPERTY(double chargeGlow READ chargeGlow NOTIFY frameChanged FINAL)
    Q_PROPERTY(double notchFlash READ notchFlash NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool showsComet READ showsComet NOTIFY frameChanged FINAL)
    Q_PROPERTY(QPointF cardCenter READ cardCenter NOTIFY frameChanged FINAL)
    Q_PROPERTY(QPointF dragOffset READ dragOffset NOTIFY frameChanged FINAL)
    Q_PROPERTY(double cardScale READ cardScale NOTIFY frameChanged FINAL)
    Q_PROPERTY(double cardOpacity READ cardOpacity NOTIFY frameChanged FINAL)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY frameChanged FINAL)
    Q_PROPERTY(double contentReveal READ contentReveal NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool showsCard READ showsCard NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool resting READ isResting NOTIFY frameChanged FINAL)
    Q_PROPERTY(QRectF particleArea READ particleArea NOTIFY stageChanged FINAL)
    // Something still moves: the view keeps its frame clock running.
    Q_PROPERTY(bool animating READ isAnimating NOTIFY frameChanged FINAL)

public:
    enum class Phase { charging, launching, bursting, resting, exiting };
    enum class ExitReason { tossed, action, dismissed, idle };

    static constexpr QSizeF kCardSize { 340, 200 };

    explicit CometChoreography(QObject* parent = nullptr);
    ~CometChoreography() override;

    [[nodiscard]] FocusCelebrationStage* stage() const { return m_stage; }
    // Starts the celebration; a model plays one stage only.
    void setStage(FocusCelebrationStage* stage);
    [[nodiscard]] const QColor& accent() const { return m_accent; }
    void setAccent(const QColor& accent);
    [[nodiscard]] const QList<QColor>& hues() const { return m_hues; }
    void setHues(const QList<QColor>& hues);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] int phaseValue() const { return int(m_phase); }
    [[nodiscard]] double chargeGlow() const { return m_chargeGlow.value(now()); }
    [[nodiscard]] double notchFlash() const { return m_notchFlash.value(now()); }
    [[nodiscard]] QPointF cometPosition() const { return m_cometPosition; }
    [[nodiscard]] double cometOpacity() const { return m_cometOpacity; }
    [[nodiscard]] bool showsComet() const { return m_showsComet; }
    // Where the card is drawn, and where it is headed: the card's place for
    // everything but drawing (its region, the ring, where an exit starts).
    [[nodiscard]] QPointF cardCenter() const;
    [[nodiscard]] QPointF cardTarget() const;
    [[nodiscard]] QPointF dragOffset() const { return m_dragOffset; }
    [[nodiscard]] double cardScale() const { return m_cardScale.value(now()); }
    [[nodiscard]] double cardOpacity() const { return m_cardOpacity.value(now()); }
    [[nodiscard]] double ringProgress() const { return m_ringProgress.value(now()); }
    [[nodiscard]] double contentReveal() const { return m_contentReveal.value(now()); }
    [[nodiscard]] bool showsCard() const { return m_phase >= Phase::bursting; }
    [[nodiscard]] bool isResting() const { return m_phase == Phase::resting; }
    [[nodiscard]] bool isDragging() const { return m_isDragging; }
    [[nodiscard]] bool cardRevealed() const { return m_cardRevealed; }
    [[nodiscard]] bool hasFinished() const { return m_hasFinished; }
    // The particle timeline runs.
    [[nodiscard]] bool isTicking() const { return m_isAnimating; }
    [[nodiscard]] bool isAnimating() const;
    [[nodiscard]] QRectF particleArea() const;
    [[nodiscard]] const CometEngine& engine() const { return m_engine; }
    // Seconds on the stage's clock.
    [[nodiscard]] double now() const;

    // The column around the card where sparks live, clipped to the canvas.
    [[nodiscard]] static QRectF particleArea(QSizeF canvas);
    // How bright a spark of `lifetime` is at `age`, and how large one of `radius`.
    [[nodiscard]] static double sparkAlpha(double age, double lifetime, double twinkle);
    [[nodiscard]] static double sparkRadius(double age, double lifetime, double radius);
    // The flight out of the notch at fraction `t` (0…1).
    [[nodiscard]] QPointF launchPoint(double t) const;

    // The frame clock: the choreography's step, then the sparks'.
    Q_INVOKABLE void frame();
    void tick(double now);
    // A click on the resting card's surroundings, canvas coordinates.
    Q_INVOKABLE void fireClickBurst(QPointF at);
    // A drag of the card by `translation` (points); each call is one event.
    Q_INVOKABLE void dragChanged(QPointF translation);
    Q_INVOKABLE void dragEnded();
    // A card button: hands it to the stage, then the card goes home.
    Q_INVOKABLE void perform(int action);
    void beginExit(ExitReason reason, QPointF tossedFrom = {});

signals:
    void stageChanged();
    void colorsChanged();
    void frameChanged();

private:
    [[nodiscard]] bool soundOn() const;
    [[nodiscard]] QPointF notchPoint() const;
    [[nodiscard]] QRectF cardRect() const;
    void after(double seconds, std::function<void()> step);
    void setPhase(Phase phase);
    void start();
    void startReduced();
    void launch();
    void burst(QPointF at, double now);
    void burstColors(QPointF at, double now, int count, double speed, double lifetime, CometParticle::Kind kind);
    [[nodiscard]] QColor sparkColor() const;
    void addTrail(double elapsed, double now, QPointF p, QPointF velocity, double lifetime, double minRadius, double maxRadius);
    void tickLaunching(double elapsed, double now);
    void tickBursting(double elapsed);
    void tickExiting(double elapsed, double now);
    void arriveAtRest();
    void updateInteractiveRegion(double expandedBy);
    void restartIdle();
    void finishIfNeeded();
    void watchPointer();
    void setCardCenter(QPointF at);

    QPointer<FocusCelebrationStage> m_stage;
    std::shared_ptr<FocusTimeline> m_timeline;
    QColor m_accent { 0x0a, 0x84, 0xff };
    QList<QColor> m_hues;

    Phase m_phase = Phase::charging;
    CometEngine m_engine;
    bool m_isAnimating = false;
    double m_phaseStart = 0;
    bool m_hasGathered = false;
    bool m_cardRevealed = false;
    bool m_secondFireworkFired = false;
    AnimatedValue m_chargeGlow, m_notchFlash;
    QPointF m_cometPosition;
    double m_cometOpacity = 0;
    bool m_showsComet = false;
    QPointF m_exitStart;
    AnimatedValue m_cardX, m_cardY;
    AnimatedValue m_cardScale { 0.001 };
    AnimatedValue m_cardOpacity, m_ringProgress, m_contentReveal;
    bool m_isDragging = false;
    QPointF m_dragOffset;
    QPointF m_dragLastTranslation;
    double m_dragLastTime = 0;
    QPointF m_dragVelocity;
    bool m_hasFinished = false;
    bool m_pointerOnCard = false;

    std::unique_ptr<FocusTimeline::Timer> m_idleTimer;
    // Delayed steps run to their end whatever happens meanwhile, unless the model goes.
    std::vector<std::unique_ptr<FocusTimeline::Timer>> m_steps;
};

} // namespace vantle
