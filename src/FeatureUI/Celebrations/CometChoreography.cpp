/*
 * Runs the comet from the notch to the resting card and back, through five phases: charging,
 * launching, bursting, resting and exiting. Setting the stage starts it; from there frame() moves
 * the comet and the particles and makes the transitions that hang on elapsed time or on the
 * particles, while steps scheduled on the stage's timeline handle the rest. Times are seconds on
 * that timeline, and m_phaseStart is the origin of a phase's elapsed time. Clicks and drags count
 * in the resting phase alone, and an exit ends by finishing the stage, once. With reduced motion
 * short fades replace the flight.
 */
#include "FeatureUI/Celebrations/CometChoreography.h"

#include "FeatureUI/Celebrations/CometCelebrationSound.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kLaunchAfter = 0.3;
constexpr double kFlight = 1.05;
constexpr double kFlightHome = 0.6;
constexpr double kHalfCard = 170;
constexpr double kRegionMargin = 120;

double uniform(double a, double b)
{
    return a + (b - a) * QRandomGenerator::global()->generateDouble();
}

QPointF bezier(double s, QPointF p0, QPointF p1, QPointF p2, QPointF p3)
{
    const double r = 1 - s;
    return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
}

} // namespace

CometChoreography::CometChoreography(QObject* parent)
    : QObject(parent)
{ }

CometChoreography::~CometChoreography() = default;

double CometChoreography::now() const
{
    // The timeline counts milliseconds; before a stage is set the time is 0.
    return m_timeline ? double(m_timeline->now()) / 1000.0 : 0;
}

// The first stage is kept; null and later calls are ignored, so the signals are connected once and
// the show starts once.
void CometChoreography::setStage(FocusCelebrationStage* stage)
{
    if (m_stage || !stage)
        return;
    m_stage = stage;
    m_timeline = stage->timeline();
    // Only a change of the flag counts; one that came before rest is met on arriving there.
    connect(stage, &FocusCelebrationStage::dismissRequestedChanged, this, [this] {
        if (m_stage && m_stage->dismissRequested())
            beginExit(ExitReason::dismissed);
    });
    connect(stage, &FocusCelebrationStage::pointerChanged, this, &CometChoreography::watchPointer);
    emit stageChanged();
    if (stage->reduceMotion())
        startReduced();
    else
        start();
    emit frameChanged();
}

void CometChoreography::setAccent(const QColor& accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    emit colorsChanged();
}

void CometChoreography::setHues(const QList<QColor>& hues)
{
    if (hues == m_hues)
        return;
    m_hues = hues;
    emit colorsChanged();
}

QPointF CometChoreography::cardCenter() const
{
    const double t = now();
    return { m_cardX.value(t), m_cardY.value(t) };
}

QPointF CometChoreography::cardTarget() const
{
    return { m_cardX.target(), m_cardY.target() };
}

bool CometChoreography::isAnimating() const
{
    // The flag covers the comet and the particles, the loop the eased values. Both are needed, as
    // a released card's spring or a reduced-motion fade can run without the flag.
    if (m_isAnimating)
        return true;
    const double t = now();
    for (const AnimatedValue* v :
        { &m_chargeGlow, &m_notchFlash, &m_cardX, &m_cardY, &m_cardScale, &m_cardOpacity, &m_ringProgress, &m_contentReveal })
        if (!v->isSettled(t))
            return true;
    return false;
}

QRectF CometChoreography::particleArea() const
{
    return m_stage ? particleArea(m_stage->canvasSize()) : QRectF();
}

// A band around the canvas's middle, 42 % of the width to each side but at least 390, cut at the
// edges. A canvas 800 wide gives x from 10 to 790, one 1000 wide from 80 to 920.
QRectF CometChoreography::particleArea(QSizeF canvas)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const double f = std::max(0.42 * w, 390.0);
    const double x = std::max(0.5 * w - f, 0.0);
    return { x, 0, std::min(0.5 * w + f, w) - x, std::min(FocusCelebrationStage::kRestingY * h + 200 + 260, h) };
}

double CometChoreography::sparkAlpha(double age, double lifetime, double twinkle)
{
    const double life = std::max(1 - age / lifetime, 0.0);
    return (0.65 + 0.35 * std::sin(14 * age + twinkle)) * life;
}

double CometChoreography::sparkRadius(double age, double lifetime, double radius)
{
    const double life = std::max(1 - age / lifetime, 0.0);
    // A spark shrinks to 60 % of its radius, not to nothing; its alpha does the vanishing.
    return radius * (0.6 + 0.4 * life);
}

bool CometChoreography::soundOn() const
{
    return m_stage && m_stage->playsSound() && m_stage->volume() > 0;
}

QPointF CometChoreography::notchPoint() const
{
    const QRectF notch = m_stage->notch();
    return { notch.center().x(), notch.bottom() };
}

QRectF CometChoreography::cardRect() const
{
    const QPointF c = cardCenter() + m_dragOffset;
    const double s = cardScale();
    const QSizeF size = kCardSize * s;
    return { c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height() };
}

// A phase change withdraws no step, so a step that must not act late has to check m_hasFinished or
// the phase itself. Without a timeline the step is dropped.
void CometChoreography::after(double seconds, std::function<void()> step)
{
    if (!m_timeline)
        return;
    m_steps.push_back(m_timeline->schedule(m_timeline->now() + qint64(std::llround(seconds * 1000)), std::move(step)));
}

void CometChoreography::setPhase(Phase phase)
{
    m_phase = phase;
    emit frameChanged();
}

void CometChoreography::setCardCenter(QPointF at)
{
    const double t = now();
    m_cardX.set(at.x(), t);
    m_cardY.set(at.y(), t);
}

void CometChoreography::start()
{
    FocusCelebrationStage& stage = *m_stage;
    setCardCenter(stage.restingCenter());
    m_engine.reset();
    m_cometPosition = notchPoint();
    if (soundOn()) {
        CometCelebrationSound::prepare(stage.volume());
        CometCelebrationSound::playEntrance(stage.volume(), false);
    }
    const double t = now();
    m_phaseStart = t;
    m_chargeGlow.animate(1, AnimationCurve::easeInOut(0.3), t);
    // beginExit() refuses while charging or launching, so a dismissal in this stretch waits for
    // arriveAtRest().
    after(kLaunchAfter, [this] {
        if (m_hasFinished)
            return;
        m_chargeGlow.animate(0, AnimationCurve::easeOut(0.2), now());
        launch();
    });
}

void CometChoreography::startReduced()
{
    FocusCelebrationStage& stage = *m_stage;
    const QPointF rest = stage.restingCenter();
    m_engine.reset();
    if (soundOn())
        CometCelebrationSound::playEntrance(stage.volume(), true);
    const double t = now();
    setCardCenter({ rest.x(), rest.y() - 40 });
    m_cardScale.set(0.96, t);
    m_cardOpacity.set(0, t);
    m_ringProgress.set(1, t);
    // Being in the bursting phase lets beginExit() act during the fade-in. This path doesn't set
    // m_isAnimating, which frame() needs to tick, so the step below is what brings the card to
    // rest.
    m_phase = Phase::bursting;
    const AnimationCurve ease = AnimationCurve::easeOut(0.35);
    m_cardY.animate(rest.y(), ease, t);
    m_cardScale.animate(1, ease, t);
    m_cardOpacity.animate(1, ease, t);
    m_contentReveal.animate(1, ease, t);
    after(0.35, [this] {
        if (!m_hasFinished)
            arriveAtRest();
    });
}

void CometChoreography::launch()
{
    setPhase(Phase::launching);
    const double t = now();
    m_phaseStart = t;
    m_showsComet = true;
    m_cometOpacity = 1;
    m_isAnimating = true;
    m_notchFlash.animate(1, AnimationCurve::easeOut(0.1), t);
    after(0.12, [this] { m_notchFlash.animate(0, AnimationCurve::easeOut(0.25), now()); });
}

QPointF CometChoreography::launchPoint(double t) const
{
    const QPointF n = notchPoint();
    const QPointF r = m_stage->restingCenter();
    // Smoothstep eases both ends: a quarter of the time gives s ≈ 0.16, half the time 0.5. At t =
    // 1 the curve ends on the resting centre.
    const double s = t * t * (3 - 2 * t);
    const double dy = r.y() - n.y();
    return bezier(s, n, { n.x() + 160, n.y() + 0.35 * dy }, { r.x() + 40, r.y() - 0.25 * dy }, r);
}

QColor CometChoreography::sparkColor() const
{
    // Half the draws take the accent; the rest pick a hue evenly. With four hues each is picked
    // one time in eight.
    if (m_hues.isEmpty() || QRandomGenerator::global()->bounded(2) == 0)
        return m_accent;
    return m_hues.at(int(QRandomGenerator::global()->bounded(int(m_hues.size()))));
}

// Adds the particles but doesn't wake the animation: m_isAnimating must be set, or frame() won't
// step them.
void CometChoreography::burstColors(QPointF at, double now, int count, double speed, double lifetime, CometParticle::Kind kind)
{
    Q_ASSERT(count >= 0);
    for (int i = 0; i < count; ++i) {
        const double theta = uniform(0, kTwoPi);
        const double v = speed * uniform(0.35, 1);
        CometParticle p;
        p.position = at;
        p.velocity = { v * std::cos(theta), v * std::sin(theta) - 0.15 * v };
        p.birth = now;
        p.lifetime = lifetime * uniform(0.7, 1.15);
        p.color = sparkColor();
        p.radius = uniform(2.5, 5);
        p.twinkle = uniform(0, kTwoPi);
        p.kind = kind;
        m_engine.particles.append(p);
    }
}

void CometChoreography::burst(QPointF at, double now)
{
    setPhase(Phase::bursting);
    m_phaseStart = now;
    m_hasGathered = m_secondFireworkFired = m_cardRevealed = false;
    m_showsComet = false;
    burstColors(at, now, 160, 340, 0.9, CometParticle::Kind::burst);
    setCardCenter(at);
    m_cardScale.set(0.001, now);
    m_cardOpacity.set(1, now);
    const AnimationCurve spring = AnimationCurve::spring(0.9, 140, 15);
    const QPointF rest = m_stage->restingCenter();
    m_cardX.animate(rest.x(), spring, now);
    m_cardY.animate(rest.y(), spring, now);
    m_cardScale.animate(1, spring, now);
    m_ringProgress.animate(1, AnimationCurve::easeIn(0.9), now);
    // The content starts to show 0.85 s in and counts as revealed 0.4 s later, at 1.25 s;
    // tickBursting() holds the arrival back until then.
    after(0.85, [this] {
        if (m_hasFinished || m_phase != Phase::bursting)
            return;
        m_contentReveal.animate(1, AnimationCurve::easeOut(0.4), this->now());
        after(0.4, [this] { m_cardRevealed = true; });
    });
}

void CometChoreography::frame()
{
    if (m_isAnimating && m_stage) {
        const double t = now();
        // Ticking first lets sparks born in this frame be stepped with it, at the same time t.
        tick(t);
        m_engine.step(t, m_stage->pointer());
    }
    emit frameChanged();
}

void CometChoreography::tick(double now)
{
    if (m_hasFinished || !m_stage)
        return;
    const double elapsed = now - m_phaseStart;
    switch (m_phase) {
    case Phase::charging:
    case Phase::resting:
        break;
    case Phase::launching:
        tickLaunching(elapsed, now);
        break;
    case Phase::bursting:
        tickBursting(elapsed);
        break;
    case Phase::exiting:
        tickExiting(elapsed, now);
        break;
    }
    // Sparks of a click keep the flag up after arrival; once the last has gone, frames stop
    // ticking.
    if (m_isAnimating && m_phase == Phase::resting && m_engine.particles.isEmpty())
        m_isAnimating = false;
}

void CometChoreography::addTrail(
    double elapsed, double now, QPointF p, QPointF velocity, double lifetime, double minRadius, double maxRadius)
{
    // Every other ninetieth of a second of the phase.
    if (int(elapsed * 90) % 2 != 0)
        return;
    // Reached at 0.05 s (int(4.5) is 4) but not at 0.06 s (int(5.4) is 5). Two frames in the same
    // even slot add a spark each.
    CometParticle spark;
    spark.position = p;
    spark.velocity = velocity;
    spark.birth = now;
    spark.lifetime = lifetime;
    spark.color = sparkColor();
    spark.radius = uniform(minRadius, maxRadius);
    spark.twinkle = uniform(0, kTwoPi);
    spark.kind = CometParticle::Kind::trail;
    m_engine.particles.append(spark);
}

void CometChoreography::tickLaunching(double elapsed, double now)
{
    const double t = std::min(elapsed / kFlight, 1.0);
    const QPointF p = launchPoint(t);
    // The movement since the last tick, which sends the sparks back along the path; it must be
    // taken before m_cometPosition is overwritten.
    const QPointF d = p - m_cometPosition;
    m_cometPosition = p;
    addTrail(elapsed, now, p, { -6 * d.x(), -6 * d.y() + 40 }, 0.5, 2.5, 4.5);
    if (t >= 1)
        burst(p, now);
}

void CometChoreography::tickBursting(double elapsed)
{
    const double t = m_phaseStart + elapsed;
    const QPointF rest = m_stage->restingCenter();
    if (!m_secondFireworkFired && elapsed > 0.5) {
        m_secondFireworkFired = true;
        burstColors({ rest.x() + 130, rest.y() - 70 }, t, 55, 220, 0.7, CometParticle::Kind::burst);
    }
    if (elapsed > 0.95 && !m_hasGathered) {
        m_hasGathered = true;
        // The target, not the moving centre, since the spring may still be swinging. The ring's
        // centre lies 62 right of the card's left edge, which is 170 - 62 = 108 left of the card's
        // centre.
        const QPointF card = cardTarget();
        m_engine.gatherIntoRing({ card.x() - kHalfCard + 62, card.y() }, 46, 34);
    }
    if (elapsed > 1.5 && m_cardRevealed && m_engine.particles.isEmpty()) {
        m_showsComet = false;
        arriveAtRest();
    }
}

void CometChoreography::tickExiting(double elapsed, double now)
{
    const double u = std::min(elapsed / kFlightHome, 1.0);
    const double e = u * u;
    const QPointF n = notchPoint();
    const QPointF s = m_exitStart;
    const QPointF p = bezier(e, s, { s.x() - 30, (n.y() + s.y()) / 2 }, { n.x() + 20, n.y() + 30 }, n);
    const QPointF d = p - m_cometPosition;
    m_cometPosition = p;
    // Opaque until u = 0.85, then fading evenly to 0 at landing; u = 0.925 gives 0.5.
    m_cometOpacity = 1 - std::max(u - 0.85, 0.0) / 0.15;
    addTrail(elapsed, now, p, { -5 * d.x(), -5 * d.y() }, 0.35, 2, 4);
    if (u >= 1) {
        // Landed: every tick until the end starts a finishing step; the first one ends it.
        m_showsComet = false;
        m_notchFlash.animate(1, AnimationCurve::easeOut(0.12), now);
        after(0.16, [this] {
            m_notchFlash.animate(0, AnimationCurve::easeOut(0.2), this->now());
            after(0.1, [this] { finishIfNeeded(); });
        });
    }
}

void CometChoreography::arriveAtRest()
{
    // The phase must come first: in the bursting phase updateInteractiveRegion() would clear the
    // region.
    setPhase(Phase::resting);
    updateInteractiveRegion(0);
    restartIdle();
    // An Escape while the comet was on its way was kept: the card leaves as soon as it can.
    if (m_stage->dismissRequested())
        beginExit(ExitReason::dismissed);
}

void CometChoreography::updateInteractiveRegion(double expandedBy)
{
    if (!m_stage)
        return;
    if (m_phase != Phase::resting && !m_isDragging) {
        m_stage->setInteractiveRegions({});
        return;
    }
    // Built around the target, so it follows neither the spring nor the drag offset. At rest the
    // margin is 120 per side; a drag asks for 40 more, 160.
    const QPointF c = cardTarget();
    const double margin = kRegionMargin + expandedBy;
    m_stage->setInteractiveRegions({ QRectF(c.x() - kHalfCard - margin, c.y() - kCardSize.height() / 2 - margin,
        kCardSize.width() + 2 * margin, kCardSize.height() + 2 * margin) });
}

void CometChoreography::restartIdle()
{
    if (!m_timeline || !m_stage)
        return;
    const qint64 at = m_timeline->now() + qint64(std::llround(FocusCelebrationStage::kIdleTimeout * 1000));
    // Checks the phase again when due, as the card may be on its way out.
    m_idleTimer = m_timeline->schedule(at, [this] {
        if (m_phase == Phase::resting)
            beginExit(ExitReason::idle);
    });
}

void CometChoreography::watchPointer()
{
    if (!m_stage)
        return;
    const std::optional<QPointF>& pointer = m_stage->pointer();
    // The pointer's entry restarts the idle time; moving about on the card doesn't. The flag
    // follows the pointer in the other phases too.
    const bool onCard = showsCard() && pointer && cardRect().contains(*pointer);
    if (onCard && !m_pointerOnCard && m_phase == Phase::resting)
        restartIdle();
    m_pointerOnCard = onCard;
}

void CometChoreography::fireClickBurst(QPointF at)
{
    if (m_phase != Phase::resting || !m_stage)
        return;
    restartIdle();
    // tick() clears this at rest, so the new sparks need it raised again.
    m_isAnimating = true;
    burstColors(at, now(), 55, 260, 0.6, CometParticle::Kind::click);
    // The position picks the pop's pitch: a click at (100, 52) gives seed 152 and 260 + 38 · 2 =
    // 336 Hz.
    if (soundOn())
        CometCelebrationSound::playClickPop(m_stage->volume(), int(at.x() + at.y()));
    emit frameChanged();
}

void CometChoreography::dragChanged(QPointF translation)
{
    if (m_phase != Phase::resting)
        return;
    const double t = now();
    if (!m_isDragging) {
        m_isDragging = true;
        m_dragLastTranslation = QPointF();
        m_dragLastTime = t;
        m_dragVelocity = QPointF();
    }
    // The floor keeps two events in the same millisecond from dividing by zero: 6 points moved
    // then count as 720 per second.
    const double dt = std::max(t - m_dragLastTime, 1.0 / 120);
    m_dragVelocity = (translation - m_dragLastTranslation) / dt;
    m_dragLastTranslation = translation;
    m_dragLastTime = t;
    m_dragOffset = translation;
    restartIdle();
    updateInteractiveRegion(40);
    emit frameChanged();
}

void CometChoreography::dragEnded()
{
    if (m_phase != Phase::resting || !m_isDragging)
        return;
    m_isDragging = false;
    const QPointF translation = m_dragOffset;
    const QPointF released = cardTarget() + translation;
    // Where the card would come to rest if it kept its speed for a quarter second.
    const QPointF predicted = translation + 0.25 * m_dragVelocity;
    // The offset moves into the centre; left in place, cardRect() would count the drag twice.
    m_dragOffset = QPointF();
    setCardCenter(released);
    // A vertical drag of -100 let go at -800 per second predicts -300 and leaves; at -400 it
    // predicts -200 and stays, gliding on by 0.4 · -100 = -40.
    if (predicted.y() < -260 && std::abs(predicted.x()) < 320) {
        beginExit(ExitReason::tossed, released);
        return;
    }
    const QSizeF canvas = m_stage->canvasSize();
    QPointF target = released + 0.4 * (predicted - translation);
    // Keeps the centre 178 from the sides and, below, 108 from top and bottom. The outer min wins
    // on a small canvas: 300 wide puts x at 122.
    target.setX(std::min(canvas.width() - 178, std::max(178.0, target.x())));
    target.setY(std::min(canvas.height() - 108, std::max(108.0, target.y())));
    const AnimationCurve spring = AnimationCurve::spring(1, 160, 18);
    const double t = now();
    m_cardX.animate(target.x(), spring, t);
    m_cardY.animate(target.y(), spring, t);
    updateInteractiveRegion(0);
    restartIdle();
    emit frameChanged();
}

void CometChoreography::perform(int action)
{
    if (!m_stage)
        return;
    // The stage gets the action in any phase, while the exit starts from bursting or resting
    // alone.
    m_stage->perform(action);
    beginExit(ExitReason::action);
}

// The reason decides just the start point: a tossed card leaves from where it was released, the
// others from the card's target. A second call finds the exiting phase and returns.
void CometChoreography::beginExit(ExitReason reason, QPointF tossedFrom)
{
    if ((m_phase != Phase::bursting && m_phase != Phase::resting) || m_hasFinished || !m_stage)
        return;
    FocusCelebrationStage& stage = *m_stage;
    m_idleTimer.reset();
    m_isDragging = false;
    stage.setInteractiveRegions({});
    m_engine.reset();
    const QPointF start = reason == ExitReason::tossed ? tossedFrom : cardTarget();
    const double t = now();
    setPhase(Phase::exiting);
    if (stage.reduceMotion()) {
        const AnimationCurve ease = AnimationCurve::easeIn(0.25);
        m_cardOpacity.animate(0, ease, t);
        m_cardScale.animate(0.96, ease, t);
        if (soundOn())
            CometCelebrationSound::playExit(stage.volume(), true);
        after(0.25, [this] { finishIfNeeded(); });
        return;
    }
    m_exitStart = start;
    m_cometPosition = start;
    m_showsComet = true;
    m_cometOpacity = 1;
    m_isAnimating = true;
    // Without a new origin tickExiting() would measure from an earlier phase and could land the
    // comet at once.
    m_phaseStart = t;
    const AnimationCurve collapse = AnimationCurve::easeIn(0.16);
    m_cardOpacity.animate(0, collapse, t);
    m_cardScale.animate(0.2, collapse, t);
    if (soundOn())
        CometCelebrationSound::playExit(stage.volume(), false);
    emit frameChanged();
}

void CometChoreography::finishIfNeeded()
{
    if (m_hasFinished)
        return;
    // Set before finish() is called, so landing steps that fire later, or a call back from the
    // stage, return at the check above.
    m_hasFinished = true;
    m_isAnimating = false;
    m_idleTimer.reset();
    if (m_stage)
        m_stage->finish();
    emit frameChanged();
}

} // namespace vantle

#include "moc_CometChoreography.cpp"
