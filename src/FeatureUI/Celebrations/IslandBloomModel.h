#pragma once

#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/IslandBloomShape.h"
#include "FeatureUI/Design/AnimatedValue.h"
#include "FeatureUI/Design/FocusTimeline.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class QRandomGenerator;

namespace vantle {

// The island bloom: the notch, drawn as a black island, stretches down,
// narrows into a pill hanging from the top edge, pinches off and blooms into
// the card, which lands with a squash and sends bubbles up that can be
// popped. The landed card lifts under the pointer, can be dragged (the island
// stretching with speed) and leaves on a fast upward toss, near the notch or
// after nine idle seconds, playing the entrance backwards. Under reduced
// motion a plain card fades and scales in and fades out. Every value is
// worked out on the stage's clock; each later step is a timer owned by the
// model, so the steps and cues of a model gone never run.
class IslandBloomModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::FocusCelebrationStage* stage READ stage WRITE setStage NOTIFY stageChanged FINAL)
    Q_PROPERTY(bool reduced READ isReduced NOTIFY stageChanged FINAL)
    Q_PROPERTY(bool landed READ isLanded NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool hovering READ isHovering NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool exiting READ isExiting NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY frameChanged FINAL)
    Q_PROPERTY(QPointF bodyCenter READ bodyCenter NOTIFY frameChanged FINAL)
    Q_PROPERTY(QSizeF squash READ squash NOTIFY frameChanged FINAL)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY frameChanged FINAL)
    Q_PROPERTY(double contentReveal READ contentReveal NOTIFY frameChanged FINAL)
    Q_PROPERTY(double glowPulse READ glowPulse NOTIFY frameChanged FINAL)
    Q_PROPERTY(double cardScale READ cardScale NOTIFY frameChanged FINAL)
    Q_PROPERTY(double rmOpacity READ rmOpacity NOTIFY frameChanged FINAL)
    Q_PROPERTY(double rmScale READ rmScale NOTIFY frameChanged FINAL)
    // The island's shadow: opacity, blur radius and vertical offset.
    Q_PROPERTY(double shadowOpacity READ shadowOpacity NOTIFY frameChanged FINAL)
    Q_PROPERTY(double shadowRadius READ shadowRadius NOTIFY frameChanged FINAL)
    Q_PROPERTY(double shadowOffset READ shadowOffset NOTIFY frameChanged FINAL)
    // Each live bubble's tap target: id, x, y (its centre) and hit radius.
    Q_PROPERTY(QVariantList bubbleTargets READ bubbleTargets NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool animating READ isAnimating NOTIFY frameChanged FINAL)

public:
    static constexpr QSizeF kCardSize { 340, 200 };
    static constexpr double kCardRadius = 30;
    static constexpr QSizeF kPillSize { 190, 128 };

    explicit IslandBloomModel(QObject* parent = nullptr);
    ~IslandBloomModel() override;

    [[nodiscard]] FocusCelebrationStage* stage() const { return m_stage; }
    // Starts the entrance; a model plays one stage only.
    void setStage(FocusCelebrationStage* stage);

    [[nodiscard]] bool isReduced() const { return m_reduced; }
    [[nodiscard]] bool isLanded() const { return m_landed; }
    [[nodiscard]] bool isHovering() const { return m_hovering; }
    [[nodiscard]] bool isExiting() const { return m_exiting; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    [[nodiscard]] QPointF bodyCenter() const;
    [[nodiscard]] QSizeF squash() const;
    [[nodiscard]] double ringProgress() const { return m_ring.value(now()); }
    [[nodiscard]] double contentReveal() const { return m_reveal.value(now()); }
    [[nodiscard]] double glowPulse() const { return m_glow.value(now()); }
    [[nodiscard]] double cardScale() const { return m_hovering ? 1.01 : 1.0; }
    [[nodiscard]] double rmOpacity() const { return m_rmOpacity.value(now()); }
    [[nodiscard]] double rmScale() const { return m_rmScale.value(now()); }
    [[nodiscard]] double shadowOpacity() const { return !m_landed ? 0.2 : m_hovering ? 0.36 : 0.28; }
    [[nodiscard]] double shadowRadius() const { return !m_landed ? 8 : m_hovering ? 30 : 20; }
    [[nodiscard]] double shadowOffset() const { return !m_landed ? 4 : m_hovering ? 16 : 10; }
    [[nodiscard]] QVariantList bubbleTargets() const;
    [[nodiscard]] bool isAnimating() const;
    // The island's inputs now, in stage coordinates.
    [[nodiscard]] IslandBloomGeometry geometry() const;
    // The card's rectangle around the latest target of the body's centre.
    [[nodiscard]] QRectF cardRect() const;
    [[nodiscard]] const BubbleField* bubbleField() const { return m_field.get(); }
    [[nodiscard]] double clockSeconds() const { return now(); }
    [[nodiscard]] QPointF dragVelocity() const { return m_dragVelocity; }
    // The bubbles' source: the system's by default.
    void setRandomSource(QRandomGenerator* random) { m_random = random; }

    // The next frame: moves the bubbles on and tells the view.
    Q_INVOKABLE void tick();
    // A drag of the card by `translation` points from where it began; each call is one change.
    Q_INVOKABLE void dragChanged(QPointF translation);
    Q_INVOKABLE void dragEnded();
    Q_INVOKABLE void popBubble(quint64 id);
    // A card button: hands it to the stage, then leaves.
    Q_INVOKABLE void perform(int action);

signals:
    void stageChanged();
    void frameChanged();

private:
    using Timer = std::unique_ptr<FocusTimeline::Timer>;
    struct Keyframe {
        double attach, shoulder;
        QPointF center;
        QSizeF size;
        double corner;
    };
    enum Columns { kAttach = 1, kShoulder = 2, kBody = 4 };

    [[nodiscard]] double now() const;
    void after(double seconds, std::function<void()> step);
    void animateTo(const Keyframe& k, int columns, const AnimationCurve& curve);
    [[nodiscard]] Keyframe notchFrame() const;
    [[nodiscard]] Keyframe stretchFrame() const;
    [[nodiscard]] Keyframe pillFrame() const;
    [[nodiscard]] Keyframe cardFrame() const;

    void start();
    void land();
    void scheduleIdle();
    void setHovering(bool hovering);
    void updateInteractiveRegions();
    void exit();

    QPointer<FocusCelebrationStage> m_stage;
    std::shared_ptr<FocusTimeline> m_timeline;
    bool m_reduced = false;
    bool m_landed = false;
    bool m_hovering = false;
    bool m_exiting = false;
    bool m_dragging = false;
    QPointF m_restingCenter;

    AnimatedValue m_attach, m_shoulder, m_cx, m_cy, m_w, m_h, m_corner;
    AnimatedValue m_squashX { 1 };
    AnimatedValue m_squashY { 1 };
    AnimatedValue m_ring, m_reveal, m_glow;
    AnimatedValue m_rmOpacity { 0 };
    AnimatedValue m_rmScale { 0.96 };

    QPointF m_dragVelocity;
    std::optional<QPointF> m_lastDragPoint;
    double m_lastDragTime = 0;
    QList<QRectF> m_bubbleRegions;
    std::unique_ptr<BubbleField> m_field;
    QTimer m_bubbleClock; // 30 Hz while bubbles exist

    std::vector<Timer> m_steps;
    Timer m_idle;
    QRandomGenerator* m_random = nullptr;
};

} // namespace vantle
