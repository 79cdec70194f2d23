/*
 * Plays one dealt card as a set of animated values read at the stage's clock. setStage seeds them
 * at the notch and starts an entrance, whose steps lead to arriveAtRest. From rest, a drag ends in
 * release, while a button, a dismissal or the idle timeout goes through retreatIntoNotch; the
 * exits end by calling finish on the stage. m_phase decides which of these calls act, so a step
 * changes the phase before doing anything that depends on it.
 */
#include "FeatureUI/Celebrations/DealtCardModel.h"

#include "FeatureUI/Celebrations/DealtCardCelebrationSound.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantle {

namespace {

constexpr double kDegrees = std::numbers::pi / 180;
constexpr double kConfettiLife = 1.02; // the puff's teardown

// The entrance's steps, each after the one before.
constexpr double kDealAfter = 0.2;
constexpr double kFlipAfter = 0.42;
constexpr double kRevealAfter = 0.3;
constexpr double kRestAfter = 0.35;
// Counted from the start, the steps fall at 0.2, 0.62, 0.92, 1.27 and 2.17 s. The clearing step
// comes 0.3 + 0.35 + 0.9 = 1.55 s after the burst, so the puff has already passed its 1.02 s life.
constexpr double kClearAfter = 0.9;

AnimationCurve spring(double response, double damping)
{
    return AnimationCurve::spring(response, damping);
}

} // namespace

DealtCardModel::DealtCardModel(QObject* parent)
    : QObject(parent)
{ }

DealtCardModel::~DealtCardModel() = default;

// Seconds on the stage's clock, which counts milliseconds; 0 before a stage is set, so the getters
// work on an idle model.
double DealtCardModel::now() const
{
    return m_timeline ? double(m_timeline->now()) / 1000.0 : 0;
}

void DealtCardModel::setStage(FocusCelebrationStage* stage)
{
    if (m_stage || !stage)
        return;
    m_stage = stage;
    // The clock has to be in place before now() is read, or the starting values would be stamped
    // with time 0.
    m_timeline = stage->timeline();
    const double t = now();
    const QRectF notch = stage->notch();
    m_centerX.set(notch.center().x(), t);
    m_centerY.set(notch.center().y(), t);
    m_width.set(notch.width(), t);
    m_height.set(notch.height(), t);
    // A request during the entrance does nothing here, because retreatIntoNotch refuses the
    // dealing phase; arriveAtRest looks at the flag again.
    connect(stage, &FocusCelebrationStage::dismissRequestedChanged, this, [this] {
        if (m_stage && m_stage->dismissRequested())
            retreatIntoNotch();
    });
    connect(stage, &FocusCelebrationStage::pointerChanged, this, &DealtCardModel::updateTilt);
    emit stageChanged();
    if (stage->reduceMotion())
        runReducedEntrance();
    else
        runEntrance();
    emit frameChanged();
}

QPointF DealtCardModel::center() const
{
    const double t = now();
    return { m_centerX.value(t), m_centerY.value(t) };
}

// A spring can swing past its target, so a card shrinking to a small notch is kept from getting a
// negative size.
QSizeF DealtCardModel::size() const
{
    const double t = now();
    return { std::max(0.0, m_width.value(t)), std::max(0.0, m_height.value(t)) };
}

// Follows the shorter of notch and card: with a notch 32 high and a card 200 high it is 0.45 * 32
// = 14.4.
double DealtCardModel::backRadius() const
{
    const double notchHeight = m_stage ? m_stage->notch().height() : 0;
    return 0.45 * std::min(notchHeight, size().height());
}

bool DealtCardModel::tiltEnabled() const
{
    return m_phase == Phase::resting && m_stage && !m_stage->reduceMotion();
}

// The card's current size around the resting centre, not around where the card is now: release
// uses it while the card is still springing back.
QRectF DealtCardModel::restingRect() const
{
    const QPointF c = m_stage ? m_stage->restingCenter() : QPointF();
    const QSizeF s = size();
    return { c.x() - s.width() / 2, c.y() - s.height() / 2, s.width(), s.height() };
}

double DealtCardModel::confettiTime() const
{
    if (!m_confettiStart)
        return -1;
    const double t = now() - *m_confettiStart;
    return t < kConfettiLife ? t : -1;
}

bool DealtCardModel::isAnimating() const
{
    const double t = now();
    for (const AnimatedValue* v : { &m_centerX, &m_centerY, &m_width, &m_height, &m_rotationZ, &m_flip, &m_shadowRadius, &m_shadowY,
             &m_ringProgress, &m_contentReveal, &m_appear, &m_tiltX, &m_tiltY })
        if (!v->isSettled(t))
            return true;
    // The puff is no animated value, so it is asked for separately; otherwise the frame clock
    // could stop with confetti in the air.
    return confettiTime() >= 0;
}

void DealtCardModel::tick()
{
    emit frameChanged();
}

// Filling a slot drops the timer it held, so each slot has at most one step waiting. Times are
// rounded to whole milliseconds; without a clock the step is never scheduled.
void DealtCardModel::after(double seconds, std::unique_ptr<FocusTimeline::Timer>& slot, std::function<void()> step)
{
    if (!m_timeline)
        return;
    slot = m_timeline->schedule(m_timeline->now() + qint64(std::llround(seconds * 1000)), std::move(step));
}

void DealtCardModel::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    // Resting turns the tilt on, any other phase off.
    updateTilt();
    emit frameChanged();
}

// Position and size share one curve, start and delay, so the card travels and resizes as one
// piece.
void DealtCardModel::moveCardTo(QPointF center, QSizeF size, const AnimationCurve& curve, double delay)
{
    const double t = now();
    m_centerX.animate(center.x(), curve, t, delay);
    m_centerY.animate(center.y(), curve, t, delay);
    m_width.animate(size.width(), curve, t, delay);
    m_height.animate(size.height(), curve, t, delay);
}

// Each step schedules the next into m_entranceTimer, so dropping that one timer stops the rest of
// the chain. Sound turned off is passed on as volume 0, which is why playEntrance is called either
// way.
void DealtCardModel::runEntrance()
{
    FocusCelebrationStage& stage = *m_stage;
    DealtCardCelebrationSound::prepare(stage.playsSound() ? stage.volume() : 0);
    DealtCardCelebrationSound::playEntrance();

    // Bulge.
    const double t = now();
    const QRectF notch = stage.notch();
    m_width.animate(1.18 * notch.width(), AnimationCurve::easeOut(0.2), t);
    m_shadowRadius.animate(10, AnimationCurve::easeOut(0.2), t);

    after(kDealAfter, m_entranceTimer, [this] {
        // Every step reads the clock afresh; the time of the step before would start its
        // animations in the past.
        const double t = now();
        const QPointF rest = m_stage->restingCenter();
        m_width.animate(kCardSize.width(), spring(0.8, 0.78), t);
        m_height.animate(kCardSize.height(), spring(0.8, 0.78), t);
        // Across and down use different springs: the less damped one downward lets the card drop
        // past its place and bounce back.
        m_centerX.animate(rest.x(), spring(0.72, 0.84), t);
        m_centerY.animate(rest.y(), spring(0.95, 0.62), t);
        m_shadowRadius.animate(30, spring(0.95, 0.62), t);
        m_shadowY.animate(20, spring(0.95, 0.62), t);
        m_rotationZ.animate(360, AnimationCurve::easeOut(1.05), t);
        emit frameChanged();

        after(kFlipAfter, m_entranceTimer, [this] {
            const double t = now();
            m_confettiStart = t;
            // Bounded by 2^30, so the seed fits an int and is never negative.
            m_confettiSeed = int(QRandomGenerator::global()->bounded(1 << 30));
            m_flip.animate(180, spring(0.48, 0.74), t);
            m_shadowRadius.animate(16, spring(0.48, 0.74), t);
            m_shadowY.animate(8, spring(0.48, 0.74), t);
            emit frameChanged();

            after(kRevealAfter, m_entranceTimer, [this] {
                const double t = now();
                m_ringProgress.animate(1, spring(0.42, 0.82), t);
                m_contentReveal.animate(1, spring(0.42, 0.82), t, 0.1);
                emit frameChanged();

                after(kRestAfter, m_entranceTimer, [this] {
                    // The spin lasts 1.05 s and this step comes 0.42 + 0.3 + 0.35 = 1.07 s after
                    // it began, so it stands at 360. Replacing that by 0 looks the same and keeps
                    // a later animation to 0 from unwinding a whole turn.
                    m_rotationZ.set(0, now());
                    arriveAtRest(kCardSize);
                    after(kClearAfter, m_entranceTimer, [this] {
                        m_confettiStart.reset();
                        emit frameChanged();
                    });
                });
            });
        });
    });
}

// Size, flip, ring and shadow jump to their final values, so the card is face up from its first
// frame. Only the fade, the content and a slide down to the resting centre are animated.
void DealtCardModel::runReducedEntrance()
{
    FocusCelebrationStage& stage = *m_stage;
    const double t = now();
    const QPointF rest = stage.restingCenter();
    m_width.set(kCardSize.width(), t);
    m_height.set(kCardSize.height(), t);
    m_centerX.set(rest.x(), t);
    m_centerY.set(stage.notch().bottom() + 112, t);
    m_flip.set(180, t);
    m_ringProgress.set(1, t);
    m_shadowRadius.set(14, t);
    m_shadowY.set(8, t);
    if (stage.playsSound())
        DealtCardCelebrationSound::playReduced(stage.volume());
    const AnimationCurve ease = AnimationCurve::easeOut(0.35);
    m_appear.animate(1, ease, t);
    m_contentReveal.animate(1, ease, t);
    m_centerY.animate(rest.y(), ease, t);
    after(0.35, m_entranceTimer, [this] { arriveAtRest(size()); });
}

// The phase comes first because retreatIntoNotch acts only on a resting or dragged card. The
// dismissal check comes last: a retreat clears the regions and the idle timer, which would be set
// again if it ran earlier.
void DealtCardModel::arriveAtRest(QSizeF region)
{
    setPhase(Phase::resting);
    const QPointF c = m_stage->restingCenter();
    m_stage->setInteractiveRegions({ QRectF(c.x() - region.width() / 2, c.y() - region.height() / 2, region.width(), region.height()) });
    scheduleIdleTimeout();
    emit frameChanged();
    // An Escape during the entrance was kept: the card leaves as soon as it can.
    if (m_stage->dismissRequested())
        retreatIntoNotch();
}

void DealtCardModel::dragChanged(QPointF grab, QPointF translation)
{
    if (!m_stage || m_stage->reduceMotion())
        return;
    if (m_phase != Phase::resting && m_phase != Phase::dragging)
        return;
    const double t = now();
    if (m_phase == Phase::resting) {
        setPhase(Phase::dragging);
        // The translation counts from the start of the drag, so each event adds it to this fixed
        // centre and no error builds up.
        m_dragStartCenter = center();
        const QSizeF s = size();
        const double hw = s.width() * 0.5;
        const double hh = s.height() * 0.5;
        const double diagonal = std::hypot(hw, hh);
        // 0 at the card's centre, 1 at a corner or beyond: on a 340 by 200 card, the middle of the
        // right edge gives 170 / 197.2, about 0.86.
        m_dragGrabBias = diagonal > 0 ? std::min(std::hypot(grab.x() - hw, grab.y() - hh) / diagonal, 1.0) : 0;
        m_dragLastTranslation = QPointF();
        m_dragLastTime = t;
        m_idleTimer.reset();
    }
    // The first event has no time behind it, and two may share a millisecond. The floor avoids
    // dividing by zero: a first move of 5 points counts as 600 points a second.
    const double dt = std::max(t - m_dragLastTime, 1.0 / 120);
    m_dragVelocity = (translation - m_dragLastTranslation) / dt;
    m_dragLastTranslation = translation;
    m_dragLastTime = t;
    const QPointF moved = m_dragStartCenter + translation;
    m_centerX.set(moved.x(), t);
    m_centerY.set(moved.y(), t);
    // A sideways speed of 500 leans the card 9 degrees; from about 889 on, the limit of 16 holds.
    m_rotationZ.animate(std::clamp(0.018 * m_dragVelocity.x(), -kLeanLimit, kLeanLimit), spring(0.2, 0.6), t);
    const QSizeF s = size();
    m_stage->setInteractiveRegions(
        { QRectF(moved.x() - s.width() / 2, moved.y() - s.height() / 2, s.width(), s.height()).adjusted(-40, -40, 40, 40) });
    emit frameChanged();
}

void DealtCardModel::dragEnded()
{
    if (m_phase == Phase::dragging)
        release();
}

// Chooses the ending from the velocity of the last drag event. The upward flick is tested first,
// since it is also fast enough for a toss: (300, -1000) goes back to the notch, (1400, -1000) is
// too slanted and flies off, and (100, -100) springs back to rest.
void DealtCardModel::release()
{
    FocusCelebrationStage& stage = *m_stage;
    const double t = now();
    const QPointF v = m_dragVelocity;
    const double speed = std::hypot(v.x(), v.y());
    stage.setInteractiveRegions({});
    if (v.y() < -900 && std::abs(v.x()) < 1.3 * std::abs(v.y())) {
        // Flicked up: back into the notch.
        setPhase(Phase::exiting);
        if (stage.playsSound())
            DealtCardCelebrationSound::playRetreat(stage.volume());
        for (AnimatedValue* face : { &m_flip, &m_ringProgress, &m_contentReveal })
            face->animate(0, spring(0.36, 0.8), t);
        moveCardTo(stage.notch().center(), stage.notch().size(), spring(0.4, 0.78), 0.08);
        m_rotationZ.animate(0, spring(0.4, 0.78), t, 0.08);
        scheduleExitFinish(0.6);
    } else if (speed > 700) {
        // Tossed off the screen, spinning more the nearer the corner it was held.
        setPhase(Phase::exiting);
        const QPointF direction = v / speed;
        const QSizeF canvas = stage.canvasSize();
        const double distance = 1.3 * std::max(canvas.width(), canvas.height());
        // On a 1440 by 900 canvas the distance is 1872: a speed of 2600 takes 0.72 s, 1000 is cut
        // to 0.9 s and 6000 raised to 0.35 s.
        const double duration = std::clamp(distance / speed, 0.35, 0.9);
        if (stage.playsSound())
            DealtCardCelebrationSound::playSwish(stage.volume(), duration);
        // Held at the centre at speed 800 the card makes 1.25 turns; held at a corner at 3200 it
        // makes 4.4. They are added to the current lean, so the spin starts without a jump.
        const double turns = m_dragGrabBias * 2.4 + 1 + speed / 3200;
        const double sign = v.x() >= 0 ? 1 : -1;
        const QPointF target = center() + direction * distance;
        const AnimationCurve ease = AnimationCurve::easeOut(duration);
        m_centerX.animate(target.x(), ease, t);
        m_centerY.animate(target.y(), ease, t);
        m_rotationZ.animate(m_rotationZ.value(t) + turns * 360 * sign, ease, t);
        scheduleExitFinish(duration);
    } else {
        setPhase(Phase::resting);
        const QPointF rest = stage.restingCenter();
        m_centerX.animate(rest.x(), spring(0.5, 0.72), t);
        m_centerY.animate(rest.y(), spring(0.5, 0.72), t);
        m_rotationZ.animate(0, spring(0.5, 0.72), t);
        stage.setInteractiveRegions({ restingRect() });
        scheduleIdleTimeout();
    }
    emit frameChanged();
}

// The action is passed on in any phase, even when the card cannot retreat yet or is already
// leaving.
void DealtCardModel::perform(int action)
{
    if (!m_stage)
        return;
    m_stage->perform(action);
    retreatIntoNotch();
}

void DealtCardModel::retreatIntoNotch()
{
    // Refusing an exiting card keeps a second request from replaying the sound or restarting the
    // exit timer.
    if (!m_stage || (m_phase != Phase::resting && m_phase != Phase::dragging))
        return;
    FocusCelebrationStage& stage = *m_stage;
    setPhase(Phase::exiting);
    m_idleTimer.reset();
    stage.setInteractiveRegions({});
    const double t = now();
    if (stage.reduceMotion()) {
        if (stage.playsSound())
            DealtCardCelebrationSound::playRetreat(0.6 * stage.volume());
        m_appear.animate(0, AnimationCurve::easeInOut(0.25), t);
        scheduleExitFinish(0.25);
    } else {
        if (stage.playsSound())
            DealtCardCelebrationSound::playRetreat(stage.volume());
        for (AnimatedValue* face : { &m_flip, &m_ringProgress, &m_contentReveal })
            face->animate(0, spring(0.35, 0.82), t);
        moveCardTo(stage.notch().center(), stage.notch().size(), spring(0.46, 0.8), 0.12);
        m_rotationZ.animate(0, spring(0.46, 0.8), t, 0.12);
        scheduleExitFinish(0.62);
    }
    emit frameChanged();
}

// The pointer is looked at only when the time is up. A pointer on the card or a held button buys
// another full wait, but one that left after 8.5 s does not: the card goes at 9.
void DealtCardModel::scheduleIdleTimeout()
{
    m_idleTimer.reset();
    after(FocusCelebrationStage::kIdleTimeout, m_idleTimer, [this] {
        if (!m_stage || m_phase != Phase::resting)
            return;
        const std::optional<QPointF>& pointer = m_stage->pointer();
        if ((pointer && m_stage->isInteractive(*pointer)) || m_stage->isPointerDown())
            scheduleIdleTimeout();
        else
            retreatIntoNotch();
    });
}

void DealtCardModel::scheduleExitFinish(double seconds)
{
    m_exitTimer.reset();
    after(seconds, m_exitTimer, [this] {
        if (m_stage)
            m_stage->finish();
    });
}

// The offset is measured in half card sizes: on a 340 by 200 card, a pointer 85 right of and 100
// below the centre gives 4 and 8 degrees. The floor of 1 covers a card with no size.
QSizeF DealtCardModel::tiltToward(QPointF pointer, QPointF center, QSizeF size)
{
    const double nx = std::clamp((pointer.x() - center.x()) / std::max(1.0, size.width() * 0.5), -1.0, 1.0);
    const double ny = std::clamp((pointer.y() - center.y()) / std::max(1.0, size.height() * 0.5), -1.0, 1.0);
    return { nx * kTiltLimit, ny * kTiltLimit };
}

void DealtCardModel::updateTilt()
{
    if (!m_stage)
        return;
    const std::optional<QPointF> watched = tiltEnabled() ? m_stage->pointer() : std::nullopt;
    // An unchanged pointer must not restart the springs. With tilt off the watched pointer is
    // empty, so the first call after leaving rest eases the tilt to 0.
    if (watched == m_watchedPointer)
        return;
    m_watchedPointer = watched;
    const QSizeF angle = watched ? tiltToward(*watched, center(), size()) : QSizeF(0, 0);
    const double t = now();
    m_tiltX.animate(angle.width(), spring(0.32, 0.72), t);
    m_tiltY.animate(angle.height(), spring(0.32, 0.72), t);
    emit frameChanged();
}

QMatrix4x4 DealtCardModel::projectedTurn(double aroundY, double aroundX, double perspective, QSizeF size)
{
    const double a = aroundY * kDegrees;
    const double b = aroundX * kDegrees;
    // A half turn is an exact mirror, no turn exactly flat: no stray
    // perspective for the renderer to draw text through.
    const auto exact = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
    // Dividing by the longer side makes the depth effect look alike at any size; the 1.0 keeps an
    // empty item from dividing by zero.
    const double k = perspective / std::max({ size.width(), size.height(), 1.0 });
    // About the horizontal axis first, then the vertical one; the depth a
    // point gets (toward the viewer positive) scales it through w, and is
    // then dropped so nothing is clipped against the depth range.
    const double sa = exact(std::sin(a));
    const double ca = exact(std::cos(a));
    const double sb = exact(std::sin(b));
    const double cb = exact(std::cos(b));
    const QMatrix4x4 turn(float(ca), float(sa * sb), 0, 0, //
        0, float(cb), 0, 0, //
        0, 0, 0, 0, //
        float(-k * sa), float(k * sb * ca), 0, 1);
    QMatrix4x4 m;
    // The item's origin is its top left corner, so it is shifted to turn about its centre and then
    // shifted back.
    m.translate(float(size.width() / 2), float(size.height() / 2));
    m *= turn;
    m.translate(float(-size.width() / 2), float(-size.height() / 2));
    return m;
}

QMatrix4x4 DealtCardModel::cardTransform() const
{
    const QSizeF s = size();
    const double reducedScale = m_stage && m_stage->reduceMotion() ? 0.96 + 0.04 * appear() : 1;
    QMatrix4x4 plane;
    plane.translate(float(s.width() / 2), float(s.height() / 2));
    plane.rotate(float(rotationZ()), 0, 0, 1);
    plane.scale(float(reducedScale));
    plane.translate(float(-s.width() / 2), float(-s.height() / 2));
    const QSizeF angle = tilt();
    // The rightmost matrix applies first: flip, then spin and scale in the plane, then tilt. The
    // flip axis thus spins with the card, while the tilt stays aligned with the screen.
    return projectedTurn(-angle.width(), angle.height(), 0.35, s) * plane * projectedTurn(flip(), 0, 0.5, s);
}

// Mirrors x across the full card width, undoing the mirror of a finished flip: 40 becomes 300
// here, and the flip brings it back to 40.
QMatrix4x4 DealtCardModel::frontTransform() const
{
    QMatrix4x4 m;
    m.translate(float(kCardSize.width() / 2), 0);
    m.scale(-1, 1);
    m.translate(float(-kCardSize.width() / 2), 0);
    return m;
}

} // namespace vantle

#include "moc_DealtCardModel.cpp"
