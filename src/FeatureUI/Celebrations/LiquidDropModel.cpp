/*
 * Choreographs the drop's entrance, rest, drag and exit on the stage's timeline. Each sequence is
 * a chain of after() steps that set or animate values, and the getters sample those values at
 * now(), so frameChanged means "read again". While liquid shapes merge, a metaball canvas stands
 * in for the drop, and the steps swap the two where their shapes meet. setStage() starts
 * everything; runExit() can cut in at any phase, raises the generation so that older guarded steps
 * do nothing, and leads to the stage's finish().
 */
#include "FeatureUI/Celebrations/LiquidDropModel.h"

#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/LiquidDropCelebrationSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

namespace {

AnimationCurve liquidSpring(double response, double damping)
{
    return AnimationCurve::spring(response, damping);
}

} // namespace

LiquidDropModel::LiquidDropModel(QObject* parent)
    : MetaballSource(parent)
{ }

LiquidDropModel::~LiquidDropModel() = default;

// The timeline counts milliseconds, while everything in this class works in seconds. Without a
// stage the clock stands at 0.
double LiquidDropModel::now() const
{
    return m_timeline ? double(m_timeline->now()) / 1000.0 : 0;
}

// The middle of the notch's lower edge, from which the neck grows and to which the drop returns.
QPointF LiquidDropModel::notchPoint() const
{
    const QRectF notch = m_stage ? m_stage->notch() : QRectF();
    return { notch.center().x(), notch.bottom() };
}

QRectF LiquidDropModel::cardRect(QPointF center)
{
    return { center.x() - kCardSize.width() / 2, center.y() - kCardSize.height() / 2, kCardSize.width(), kCardSize.height() };
}

// Takes the first stage it is given and ignores later ones. The timeline must be stored before an
// entrance starts, because now() and after() both rely on it.
void LiquidDropModel::setStage(FocusCelebrationStage* stage)
{
    if (m_stage || !stage)
        return;
    m_stage = stage;
    m_timeline = stage->timeline();
    connect(stage, &FocusCelebrationStage::dismissRequestedChanged, this, [this] {
        // Connected before the entrance starts, so a dismissal can interrupt it at any step.
        if (m_stage && m_stage->dismissRequested())
            runExit();
    });
    connect(stage, &FocusCelebrationStage::pointerChanged, this, &LiquidDropModel::pointerMoved);
    emit stageChanged();
    // Started ahead of the entrance to give the worker time before the first cue is due.
    if (stage->playsSound())
        LiquidDropCelebrationSound::prepare();
    if (stage->reduceMotion())
        runReducedEntrance();
    else
        runEntrance();
    emit frameChanged();
}

QPointF LiquidDropModel::dropCenter() const
{
    const double t = now();
    return { m_dropX.value(t), m_dropY.value(t) };
}

QSizeF LiquidDropModel::dropScale() const
{
    const double t = now();
    return { m_dropScaleX.value(t), m_dropScaleY.value(t) };
}

QVariantList LiquidDropModel::droplets() const
{
    // One time for the whole list, so all droplets belong to the same instant.
    const double t = now();
    QVariantList out;
    for (const Droplet& d : m_droplets)
        out.append(QVariantMap { { QStringLiteral("x"), d.origin.x() + d.offsetX.value(t) },
            { QStringLiteral("y"), d.origin.y() + d.offsetY.value(t) }, { QStringLiteral("scale"), d.scale.value(t) },
            { QStringLiteral("opacity"), d.opacity.value(t) } });
    return out;
}

QPointF LiquidDropModel::cardCenter() const
{
    const double t = now();
    return { m_cardX.value(t), m_cardY.value(t) };
}

QSizeF LiquidDropModel::cardScale() const
{
    const double t = now();
    return { m_cardScaleX.value(t), m_cardScaleY.value(t) };
}

// Kept apart from sheenCenter(), whose (0, 0) for "no sheen" could also be a real point.
bool LiquidDropModel::hasSheen() const
{
    return m_stage && hoverSheenCenter(m_stage->pointer(), cardCenter(), kCardSize).has_value();
}

QPointF LiquidDropModel::sheenCenter() const
{
    return m_stage ? hoverSheenCenter(m_stage->pointer(), cardCenter(), kCardSize).value_or(QPointF()) : QPointF();
}

// The canvas and the droplets count as motion for as long as they exist. A new animated value has
// to join the list below, or its motion alone will not make this true.
bool LiquidDropModel::isAnimating() const
{
    const double t = now();
    if (m_canvas || !m_droplets.empty())
        return true;
    for (const AnimatedValue* v : { &m_dropX, &m_dropY, &m_dropScaleX, &m_dropScaleY, &m_rippleScale, &m_rippleOpacity, &m_cardX, &m_cardY,
             &m_cardScaleX, &m_cardScaleY, &m_cardTilt, &m_cardOpacity, &m_ringProgress, &m_contentReveal })
        if (!v->isSettled(t))
            return true;
    return false;
}

void LiquidDropModel::tick()
{
    emit frameChanged();
}

// Runs `step` after a delay and then has the view read again. The timer lives in `slot`, so
// resetting the slot is how callers cancel it. Without a timeline the step never runs.
void LiquidDropModel::after(double seconds, Timer& slot, std::function<void()> step, bool guarded)
{
    if (!m_timeline)
        return;
    // Captured at scheduling time: a step scheduled at generation 3 finds 4 once an exit has begun
    // and returns. Exit steps are scheduled after the increment, so they pass.
    const int generation = m_generation;
    slot = m_timeline->schedule(m_timeline->now() + qint64(std::llround(seconds * 1000)), [this, generation, guarded, step] {
        // An exit begun meanwhile owns the view: the older sequence ends here.
        if (guarded && generation != m_generation)
            return;
        step();
        emit frameChanged();
    });
}

// Replaces any flow in progress and starts the new one at the current time. The blob function is
// called later with the progress, so it must hold copies of the points it needs.
void LiquidDropModel::setCanvas(QRectF region, double duration, std::function<std::vector<MetaballBlob>(double)> blobs)
{
    m_canvas = MetaballFlow { region, now(), duration, std::move(blobs) };
    emit flowChanged();
}

void LiquidDropModel::clearCanvas()
{
    // Callers clear without checking first, so flowChanged is kept for a real change.
    if (!m_canvas)
        return;
    m_canvas.reset();
    emit flowChanged();
}

// Position and scale share one curve and one start time, which keeps the stretch in step with the
// travel. The immediate curve is used to place the drop without motion.
void LiquidDropModel::moveDrop(QPointF center, double scaleX, double scaleY, const AnimationCurve& curve)
{
    const double t = now();
    m_dropX.animate(center.x(), curve, t);
    m_dropY.animate(center.y(), curve, t);
    m_dropScaleX.animate(scaleX, curve, t);
    m_dropScaleY.animate(scaleY, curve, t);
}

// The gain sets a cue relative to the stage's volume: 0.8 with a gain of 0.6 asks for 0.48.
void LiquidDropModel::playCue(void (*cue)(double), double gain)
{
    if (m_stage && m_stage->playsSound())
        cue(m_stage->volume() * gain);
}

// Each step schedules the next from inside itself, all in m_entranceTimer, so at most one is
// pending and runExit() stops the chain by resetting that one slot.
void LiquidDropModel::runEntrance()
{
    const QPointF n = notchPoint();
    const QPointF r = m_stage->restingCenter();
    // 90 to each side of the notch point, from 30 above it but never above the stage: a notch
    // bottom at 32 gives a top of 2, one at 20 gives 0.
    const QRectF neckRegion(n.x() - 90, std::max(n.y() - 30, 0.0), 180, 120);

    // 1: the neck swells out of the notch, the drop sitting on it.
    moveDrop(n, 1, 1, AnimationCurve::immediate());
    m_dropOpacity = 1;
    setCanvas(neckRegion, kNeckDuration, [n](double p) {
        const auto blobs = liquidNeckBlobs(p, n);
        return std::vector<MetaballBlob>(blobs.begin(), blobs.end());
    });
    // 0.72 here and 0.28 below add up to the whole neck duration, so the canvas is cleared just as
    // its flow ends.
    after(kNeckDuration * 0.72, m_entranceTimer, [this, n, r] {
        // 2: it pinches off.
        playCue(LiquidDropCelebrationSound::pinchOff);
        after(kNeckDuration * 0.28, m_entranceTimer, [this, n, r] {
            // 3: the separated drop recoils.
            clearCanvas();
            // The second blob at progress 1 is the separated drop. Starting from its centre lets
            // the real drop take over where the canvas last drew it.
            const MetaballBlob d = liquidNeckBlobs(1, n)[1];
            const double y0 = d.center.y();
            moveDrop(d.center, 1, 1, AnimationCurve::immediate());
            // The glide is rendered after this call, so it is asked for at the recoil, before the
            // fall itself.
            if (m_stage->playsSound())
                LiquidDropCelebrationSound::fall(kFallDuration, m_stage->volume());
            // A short hop of 8 upwards, wider and flatter, before the drop falls.
            moveDrop({ d.center.x(), y0 - 8 }, 1.18, 0.82, AnimationCurve::easeOut(0.09));
            after(0.09, m_entranceTimer, [this, r, y0] {
                // 4: an accelerating, stretching fall over most of the height.
                const double t4 = kFallDuration * 0.62;
                // Covers 72% of the height: from 100 to a resting 300 it ends at 244. The scales
                // 1/1.4 and 1.4 multiply to 1, so the drop narrows as it lengthens and keeps its
                // area.
                moveDrop({ r.x(), y0 + (r.y() - y0) * 0.72 }, 1 / 1.4, 1.4, AnimationCurve::bezier(t4, 0.4, 0, 1, 0.7));
                after(t4, m_entranceTimer, [this, r] {
                    // 5
                    const double t5 = kFallDuration * 0.24;
                    // The last stretch ends 6 above the resting point with less stretch, leaving
                    // the splat to close the gap.
                    moveDrop({ r.x(), r.y() - 6 }, 1 / 1.12, 1.12, AnimationCurve::easeIn(t5));
                    after(t5, m_entranceTimer, [this, r] {
                        // 6: the splat.
                        moveDrop(r, 1.9, 0.42, AnimationCurve::easeOut(0.06));
                        after(0.06, m_entranceTimer, [this, r] {
                            // 7: the splash.
                            m_dropOpacity = 0;
                            setCanvas(QRectF(r.x() - 90, r.y() - 50, 180, 100), kSplashCanvasDuration, [r](double p) {
                                // One blob that narrows from 46 to 40 and thickens from 14 to 18
                                // as p goes from 0 to 1, drawing the puddle together before the
                                // card appears.
                                return std::vector<MetaballBlob> { { r, 46 - 6 * p, 14 + 4 * p } };
                            });
                            const double t = now();
                            m_showRipple = true;
                            // Start values are set before animating, so the ripple grows from 0.2
                            // to 2.8 and fades from 0.55 to 0 whatever was left in the values.
                            m_rippleScale.set(0.2, t);
                            m_rippleOpacity.set(0.55, t);
                            m_rippleScale.animate(2.8, AnimationCurve::easeOut(0.5), t);
                            m_rippleOpacity.animate(0, AnimationCurve::easeOut(0.5), t);
                            spawnDroplets(r);
                            playCue(LiquidDropCelebrationSound::splash);
                            after(kSplashCanvasDuration, m_entranceTimer, [this, r] {
                                // 8: the card springs up flat and wide where the puddle was.
                                clearCanvas();
                                const double t = now();
                                // Everything about the card is placed before m_showCard turns
                                // true, so its first frame is already flat, wide and empty.
                                m_cardX.set(r.x(), t);
                                m_cardY.set(r.y(), t);
                                m_cardScaleX.set(1.9, t);
                                m_cardScaleY.set(0.35, t);
                                m_cardOpacity.set(1, t);
                                m_contentReveal.set(0, t);
                                m_ringProgress.set(0, t);
                                m_showCard = true;
                                m_cardScaleX.animate(1, liquidSpring(0.42, 0.6), t);
                                m_cardScaleY.animate(1, liquidSpring(0.42, 0.6), t);
                                after(0.18, m_entranceTimer, [this] {
                                    // 9
                                    m_ringProgress.animate(1, AnimationCurve::easeOut(0.4), now());
                                    after(0.22, m_entranceTimer, [this] {
                                        // 10
                                        m_contentReveal.animate(1, AnimationCurve::easeOut(0.3), now());
                                        // The content needs 0.3 s to appear; the rest of the 0.7 s
                                        // lets the motion die down. The card comes to rest 1.1 s
                                        // after it was first shown.
                                        after(0.7, m_entranceTimer, [this] {
                                            // 11
                                            m_showRipple = false;
                                            arriveAtRest();
                                        });
                                    });
                                });
                            });
                        });
                    });
                });
            });
        });
    });
}

// A calmer entrance without drop or canvas: the card slides from 40 under the notch to its resting
// place in 0.35 s. Ring and content start at 0.2 s and end at 0.5 s, and the card is at rest at
// 0.6 s.
void LiquidDropModel::runReducedEntrance()
{
    const QPointF n = notchPoint();
    const QPointF r = m_stage->restingCenter();
    const double t = now();
    m_cardX.set(r.x(), t);
    m_cardY.set(n.y() + 40, t);
    m_cardScaleX.set(0.96, t);
    m_cardScaleY.set(0.96, t);
    m_cardOpacity.set(1, t);
    m_contentReveal.set(0, t);
    m_ringProgress.set(0, t);
    m_showCard = true;
    playCue(LiquidDropCelebrationSound::pinchOff, 0.6);
    const AnimationCurve slide = AnimationCurve::easeOut(0.35);
    m_cardY.animate(r.y(), slide, t);
    m_cardScaleX.animate(1, slide, t);
    m_cardScaleY.animate(1, slide, t);
    after(0.2, m_entranceTimer, [this] {
        playCue(LiquidDropCelebrationSound::splash, 0.7);
        const double t = now();
        m_ringProgress.animate(1, AnimationCurve::easeOut(0.3), t);
        m_contentReveal.animate(1, AnimationCurve::easeOut(0.3), t);
        after(0.4, m_entranceTimer, [this] { arriveAtRest(); });
    });
}

// Both entrances end here. The card's rectangle becomes interactive now and the idle countdown
// begins.
void LiquidDropModel::arriveAtRest()
{
    m_phase = Phase::resting;
    m_stage->setInteractiveRegions({ cardRect(cardCenter()) });
    scheduleIdleTimeout();
}

void LiquidDropModel::spawnDroplets(QPointF at)
{
    QRandomGenerator& random = m_random ? *m_random : *QRandomGenerator::global();
    // The upper bound is excluded, so there are 6 to 10 droplets.
    const int count = int(random.bounded(6, 11));
    const double t = now();
    m_droplets.clear();
    for (int i = 0; i < count; ++i) {
        const double a = random.bounded(2 * std::numbers::pi);
        const double d = 24 + random.bounded(28.0);
        Droplet drop;
        drop.origin = at;
        // The landing spots form a flat ellipse, as if seen from the side: straight down at a
        // distance of 40 gives a y of 12 instead of 40.
        drop.target = { std::cos(a) * d, std::sin(a) * d * 0.3 };
        drop.offsetX.animate(0.4 * drop.target.x(), AnimationCurve::easeOut(0.16), t);
        // The rise covers 40% of the sideways way. For a target y of 12 the droplet climbs to -30,
        // then the second step drops it to 46, which is 34 below its target.
        drop.offsetY.animate(-18 - std::abs(drop.target.y()), AnimationCurve::easeOut(0.16), t);
        m_droplets.push_back(std::move(drop));
    }
    // The spray always completes, whatever else happens meanwhile.
    after(
        0.16, m_dropletTimer,
        [this] {
            const double t = now();
            const AnimationCurve fall = AnimationCurve::easeIn(0.34);
            for (Droplet& d : m_droplets) {
                d.offsetX.animate(d.target.x(), fall, t);
                d.offsetY.animate(d.target.y() + 34, fall, t);
                d.opacity.animate(0, fall, t);
                d.scale.animate(0.4, fall, t);
            }
            after(
                0.34, m_dropletTimer, [this] { m_droplets.clear(); }, false);
        },
        false);
}

void LiquidDropModel::scheduleIdleTimeout()
{
    // Dropping the old timer first means each call starts the full timeout again.
    m_idleTimer.reset();
    after(FocusCelebrationStage::kIdleTimeout, m_idleTimer, [this] {
        if (m_phase == Phase::resting)
            runExit();
    });
}

// A pointer over the card suspends the idle countdown. Once it is outside, each move restarts the
// countdown in full while the card rests.
void LiquidDropModel::pointerMoved()
{
    if (!m_stage)
        return;
    if (hoverProbeContains(m_stage->pointer(), cardRect(cardCenter())))
        m_idleTimer.reset();
    else if (m_phase == Phase::resting)
        scheduleIdleTimeout();
    emit frameChanged();
}

// `translation` is the total since the drag began, so the card's target is always the remembered
// base plus this value, not a sum of small steps.
void LiquidDropModel::dragChanged(QPointF translation)
{
    if (!m_stage || !isDraggable())
        return;
    const double t = now();
    if (m_phase == Phase::resting) {
        m_phase = Phase::dragging;
        m_dragBase = cardCenter();
        m_dragTranslation = QPointF();
        m_dragVelocity = QPointF();
        m_dragTime = t;
        m_idleTimer.reset();
    }
    // The floor of 1/120 s avoids dividing by zero on the first call, where no time has passed,
    // and tames bursts of events. A first translation of (5, 0) therefore reads as 600 per second.
    const double dt = std::max(t - m_dragTime, 1.0 / 120);
    m_dragVelocity = (translation - m_dragTranslation) / dt;
    m_dragTranslation = translation;
    m_dragTime = t;

    const QPointF c = m_dragBase + translation;
    const AnimationCurve follow = liquidSpring(0.16, 0.55);
    m_cardX.animate(c.x(), follow, t);
    m_cardY.animate(c.y(), follow, t);
    const QPointF w = m_dragVelocity;
    // Speed becomes stretch, capped at 0.35 from 1400 per second on. At 600 to the right s is
    // 0.15, so the card goes to 1.15 wide and 0.94 high with a tilt of 3.6.
    const double s = std::min(std::hypot(w.x(), w.y()) / 4000, 0.35);
    const double theta = std::atan2(w.y(), w.x());
    const AnimationCurve stretch = liquidSpring(0.2, 0.5);
    m_cardScaleX.animate(1 + s * std::abs(std::cos(theta)) - 0.4 * s * std::abs(std::sin(theta)), stretch, t);
    m_cardScaleY.animate(1 + s * std::abs(std::sin(theta)) - 0.4 * s * std::abs(std::cos(theta)), stretch, t);
    m_cardTilt.animate(std::clamp(w.x() * 0.006, -8.0, 8.0), stretch, t);
    // The card trails its target on the spring, so the region is 40 larger on each side to keep
    // the pointer inside it.
    m_stage->setInteractiveRegions({ cardRect(c).adjusted(-40, -40, 40, 40) });
    emit frameChanged();
}

// Decides between leaving and springing back. An upward flick faster than 900 per second leaves
// from anywhere, and so does letting go within 180 of the notch point: 60 across and 148 below is
// about 160 away.
void LiquidDropModel::dragEnded()
{
    if (!m_stage || m_phase != Phase::dragging)
        return;
    // Measured from where the drag pointed, not from cardCenter(), which may still be catching up.
    const QPointF e = m_dragBase + m_dragTranslation;
    const QPointF n = notchPoint();
    const double d = std::hypot(e.x() - n.x(), e.y() - n.y());
    if (m_dragVelocity.y() < -900 || d < 180) {
        runExit();
        return;
    }
    m_phase = Phase::resting;
    const QPointF r = m_stage->restingCenter();
    const double t = now();
    const AnimationCurve back = liquidSpring(0.45, 0.62);
    m_cardX.animate(r.x(), back, t);
    m_cardY.animate(r.y(), back, t);
    m_cardScaleX.animate(1, back, t);
    m_cardScaleY.animate(1, back, t);
    m_cardTilt.animate(0, back, t);
    // The region goes straight to the resting place, while the card is still springing back to it.
    m_stage->setInteractiveRegions({ cardRect(r) });
    scheduleIdleTimeout();
    emit frameChanged();
}

// The action goes to the stage before the exit starts. If it has already set off an exit, the call
// below returns at once.
void LiquidDropModel::perform(int action)
{
    if (!m_stage)
        return;
    m_stage->perform(action);
    runExit();
}

// The one way out, for dismissal, idle timeout, drag and action alike; the phase check lets it run
// once. It first silences the entrance and the idle timer and gives up the interactive regions,
// then picks an ending by what is on screen.
void LiquidDropModel::runExit()
{
    if (!m_stage || m_phase == Phase::exiting)
        return;
    // Must come before any exit step is scheduled, or those steps would carry the old generation
    // and be dropped too.
    ++m_generation;
    m_idleTimer.reset();
    m_entranceTimer.reset();
    m_phase = Phase::exiting;
    m_stage->setInteractiveRegions({});
    clearCanvas();
    m_showRipple = false;
    const double t = now();
    if (m_stage->reduceMotion()) {
        const AnimationCurve fade = AnimationCurve::easeIn(0.25);
        m_cardOpacity.animate(0, fade, t);
        m_cardScaleX.animate(0.94, fade, t);
        m_cardScaleY.animate(0.94, fade, t);
        after(0.25, m_exitTimer, [this] {
            playCue(LiquidDropCelebrationSound::gulp, 0.6);
            m_stage->finish();
        });
    } else if (m_showCard) {
        // The card squashes into a puddle where it is, then becomes a flattened drop.
        const AnimationCurve squash = liquidSpring(0.22, 0.62);
        m_contentReveal.animate(0, squash, t);
        m_ringProgress.animate(0, squash, t);
        m_cardScaleX.animate(1.7, squash, t);
        m_cardScaleY.animate(0.35, squash, t);
        // The card is swapped at 0.16 s, while still squashing, for a drop at the same centre with
        // a similar wide, flat shape.
        after(0.16, m_exitTimer, [this] {
            m_showCard = false;
            moveDrop(cardCenter(), 1.4, 0.6, AnimationCurve::immediate());
            m_dropOpacity = 1;
            pullUp();
        });
    } else {
        // With neither card nor drop on screen, as during the splash puddle, the drop starts
        // afresh at the notch. A visible drop is left alone, so pullUp() carries it on from where
        // it is.
        if (m_dropOpacity == 0) {
            moveDrop(notchPoint(), 1, 1, AnimationCurve::immediate());
            m_dropOpacity = 1;
        }
        pullUp();
    }
    emit frameChanged();
}

// Shared ending of both full-motion exits. The drop flies to the separated blob's centre, the very
// place where the reversed neck begins, so the canvas can take over there.
void LiquidDropModel::pullUp()
{
    const QPointF n = notchPoint();
    moveDrop(liquidNeckBlobs(1, n)[1].center, 0.6, 1.8, AnimationCurve::bezier(0.3, 0.3, 0, 0.6, 1));
    // Comes 0.08 s before the drop's curve of 0.3 s ends, so the swallow begins without a pause.
    after(0.22, m_exitTimer, [this, n] {
        // The swallow: the neck backwards draws the drop up into the bulb.
        setCanvas(QRectF(n.x() - 90, std::max(n.y() - 30, 0.0), 180, 120), 0.3, [n](double p) {
            // Progress runs backwards, from the separated drop at 1 to the start of the neck at 0.
            const auto blobs = liquidNeckBlobs(1 - p, n);
            return std::vector<MetaballBlob>(blobs.begin(), blobs.end());
        });
        m_dropOpacity = 0;
        playCue(LiquidDropCelebrationSound::gulp);
        after(0.3, m_exitTimer, [this] {
            clearCanvas();
            // The last step of the exit, 0.52 s after pullUp() began, or 0.68 s after runExit()
            // when a card had to squash first.
            m_stage->finish();
        });
    });
}

} // namespace vantle

#include "moc_LiquidDropModel.cpp"
