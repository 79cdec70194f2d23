/*
 * Runs the bloom as a chain of timed steps that retarget animated values, which the views sample
 * against the stage's clock on each frameChanged. setStage() places the values at a first frame
 * and calls start(), whose steps lead to land(); that opens the card to the pointer, releases the
 * bubbles and begins the idle countdown. Hovering and dragging hold that countdown back.
 * Dismissal, a card button, a toss or the countdown leads to exit(), which runs once and ends in
 * the stage's finish(). The flags m_landed and m_exiting decide which input and which pending
 * steps still count.
 */
#include "FeatureUI/Celebrations/IslandBloomModel.h"

#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/IslandBloomCelebrationSound.h"
#include "FeatureUI/Celebrations/MetaballCanvas.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

// The entrance uses kS1, kS2 and kS3 in that order and the exit uses them in reverse, so a change
// to one alters both directions.
const AnimationCurve kS1 = AnimationCurve::spring(1, 200, 30);
const AnimationCurve kS2 = AnimationCurve::spring(1, 140, 25);
const AnimationCurve kS3 = AnimationCurve::spring(1.1, 55, 16);
const AnimationCurve kLandingSquash = AnimationCurve::spring(0.7, 420, 14);
const AnimationCurve kSquashRelease = AnimationCurve::spring(0.8, 260, 22);
const AnimationCurve kDragFollow = AnimationCurve::spring(0.5, 320, 24);
const AnimationCurve kSpringBack = AnimationCurve::spring(0.8, 210, 20);

} // namespace

IslandBloomModel::IslandBloomModel(QObject* parent)
    : QObject(parent)
{
    m_bubbleClock.setInterval(33);
    connect(&m_bubbleClock, &QTimer::timeout, this, &IslandBloomModel::tick);
}

IslandBloomModel::~IslandBloomModel() = default;

double IslandBloomModel::now() const
{
    // The timeline counts in milliseconds, the animated values in seconds. Without a timeline the
    // time is 0, so the getters can be read before a stage is set.
    return m_timeline ? double(m_timeline->now()) / 1000.0 : 0;
}

IslandBloomModel::Keyframe IslandBloomModel::notchFrame() const
{
    const QRectF n = m_stage->notch();
    return { n.width(), 0, n.center(), n.size(), n.height() * 0.45 };
}

IslandBloomModel::Keyframe IslandBloomModel::stretchFrame() const
{
    const QRectF n = m_stage->notch();
    // The centre is at half the height, which keeps the top edge at y 0 while the body grows: a
    // notch 32 high gives a height of 96 and a centre at 48.
    const double grow = n.height() + 64;
    return { n.width(), 0, { n.center().x(), grow / 2 }, { n.width(), grow }, grow * 0.45 };
}

IslandBloomModel::Keyframe IslandBloomModel::pillFrame() const
{
    return { kPillSize.width(), 9, { m_stage->notch().center().x(), kPillSize.height() / 2 }, kPillSize, kPillSize.height() / 2 };
}

IslandBloomModel::Keyframe IslandBloomModel::cardFrame() const
{
    // An attach width and shoulder of 0 leave the card with no link to the top edge.
    return { 0, 0, m_restingCenter, kCardSize, kCardRadius };
}

void IslandBloomModel::setStage(FocusCelebrationStage* stage)
{
    if (m_stage || !stage)
        return;
    m_stage = stage;
    // Has to come before the first now(), which would otherwise return 0 and date the starting
    // values wrongly.
    m_timeline = stage->timeline() ? stage->timeline() : FocusTimeline::system();
    m_reduced = stage->reduceMotion();
    m_restingCenter = stage->restingCenter();
    m_lastDragTime = now();
    const double t = now();
    // Reduced motion begins at the card's final place and size, so only opacity and scale have to
    // animate.
    const Keyframe k = m_reduced ? cardFrame() : notchFrame();
    m_attach.set(k.attach, t);
    m_shoulder.set(k.shoulder, t);
    m_cx.set(k.center.x(), t);
    m_cy.set(k.center.y(), t);
    m_w.set(k.size.width(), t);
    m_h.set(k.size.height(), t);
    m_corner.set(k.corner, t);
    connect(stage, &FocusCelebrationStage::dismissRequestedChanged, this, [this] {
        if (m_stage && m_stage->dismissRequested())
            exit();
    });
    connect(stage, &FocusCelebrationStage::pointerChanged, this, [this] {
        // The probe reports every move, not only when the answer flips.
        if (m_stage && m_landed && !m_reduced)
            setHovering(hoverProbeContains(m_stage->pointer(), cardRect()));
    });
    emit stageChanged();
    start();
    emit frameChanged();
}

QPointF IslandBloomModel::bodyCenter() const
{
    const double t = now();
    return { m_cx.value(t), m_cy.value(t) };
}

QSizeF IslandBloomModel::squash() const
{
    const double t = now();
    return { m_squashX.value(t), m_squashY.value(t) };
}

IslandBloomGeometry IslandBloomModel::geometry() const
{
    const double t = now();
    const double midX = m_stage ? m_stage->notch().center().x() : 0;
    return { midX, m_attach.value(t), m_shoulder.value(t), m_cx.value(t), m_cy.value(t), m_w.value(t), m_h.value(t), m_corner.value(t) };
}

QRectF IslandBloomModel::cardRect() const
{
    // Targets are used instead of current values, so hit testing doesn't wobble with the spring;
    // the rectangle runs ahead of the drawn card while it catches up.
    const QPointF c(m_cx.target(), m_cy.target());
    return { c.x() - kCardSize.width() / 2, c.y() - kCardSize.height() / 2, kCardSize.width(), kCardSize.height() };
}

QVariantList IslandBloomModel::bubbleTargets() const
{
    QVariantList out;
    if (!m_field)
        return out;
    const double t = now();
    for (const FloatingBubble& b : m_field->bubbles()) {
        const QPointF p = b.position(t);
        // The hit radius is 1.3 times the drawn one, so a bubble of radius 10 can be tapped within
        // 13.
        out.append(QVariantMap { { QStringLiteral("id"), b.id }, { QStringLiteral("x"), p.x() }, { QStringLiteral("y"), p.y() },
            { QStringLiteral("radius"), 1.3 * b.radius } });
    }
    return out;
}

bool IslandBloomModel::isAnimating() const
{
    const double t = now();
    // Live bubbles count as animation by themselves, since they drift even when every value below
    // has settled.
    if (m_field && !m_field->bubbles().empty())
        return true;
    for (const AnimatedValue* v : { &m_attach, &m_shoulder, &m_cx, &m_cy, &m_w, &m_h, &m_corner, &m_squashX, &m_squashY, &m_ring, &m_reveal,
             &m_glow, &m_rmOpacity, &m_rmScale })
        if (!v->isSettled(t))
            return true;
    return false;
}

void IslandBloomModel::tick()
{
    if (m_field) {
        m_field->tick(now());
        // The clock stops with the last bubble, but the signal below still goes out so that the
        // view draws the field empty.
        if (m_field->bubbles().empty())
            m_bubbleClock.stop();
    }
    emit frameChanged();
}

// Runs a step on the timeline and then announces a frame, so steps needn't emit themselves. The
// handles stay in m_steps for the model's lifetime; a step may call after() again, since growing
// the vector moves the pointers and not the timers. m_timeline must be set.
void IslandBloomModel::after(double seconds, std::function<void()> step)
{
    m_steps.push_back(m_timeline->schedule(m_timeline->now() + qint64(std::llround(seconds * 1000)), [this, step] {
        step();
        emit frameChanged();
    }));
}

// `columns` is a set of Columns bits; values outside it keep whatever animation they have.
void IslandBloomModel::animateTo(const Keyframe& k, int columns, const AnimationCurve& curve)
{
    const double t = now();
    if (columns & kAttach)
        m_attach.animate(k.attach, curve, t);
    if (columns & kShoulder)
        m_shoulder.animate(k.shoulder, curve, t);
    if (columns & kBody) {
        m_cx.animate(k.center.x(), curve, t);
        m_cy.animate(k.center.y(), curve, t);
        m_w.animate(k.size.width(), curve, t);
        m_h.animate(k.size.height(), curve, t);
        m_corner.animate(k.corner, curve, t);
    }
}

void IslandBloomModel::start()
{
    IslandBloomCelebrationSound::prepare();
    const double t = now();
    if (m_reduced) {
        m_rmOpacity.animate(1, AnimationCurve::easeOut(0.35), t);
        m_rmScale.animate(1, AnimationCurve::easeOut(0.35), t);
        // The arrival sounds even after an early dismissal: this step looks at nothing.
        after(0.12, [this] { IslandBloomCelebrationSound::playArrival(*m_stage, 0.65); });
        after(0.35, [this] {
            if (m_exiting)
                return;
            m_landed = true;
            m_ring.animate(1, AnimationCurve::easeOut(0.25), now());
            m_reveal.animate(1, AnimationCurve::easeOut(0.25), now());
            updateInteractiveRegions();
            scheduleIdle();
        });
        return;
    }
    // The shoulder is left out because it is 0 in both the notch and the stretch frame.
    animateTo(stretchFrame(), kAttach | kBody, kS1);
    // Delays count from the step before: pill at 0.28 s, card at 0.62 s, landing at 1.24 s. exit()
    // doesn't cancel queued steps, so each one checks m_exiting, or it would pull the island back
    // into the entrance.
    after(0.28, [this] {
        if (m_exiting)
            return;
        animateTo(pillFrame(), kAttach | kShoulder | kBody, kS2);
        after(0.34, [this] {
            if (m_exiting)
                return;
            IslandBloomCelebrationSound::playDetach(*m_stage, 1.0);
            animateTo(cardFrame(), kAttach | kShoulder | kBody, kS3);
            after(0.62, [this] {
                if (!m_exiting)
                    land();
            });
        });
    });
}

void IslandBloomModel::land()
{
    // Set first, because updateInteractiveRegions() and scheduleIdle() below do nothing useful
    // until the card counts as landed.
    m_landed = true;
    const double t = now();
    IslandBloomCelebrationSound::playArrival(*m_stage, 1.0);
    // Aims for a wider, flatter card, 340 by 200 becoming 357 by 184, until the step 0.10 s later
    // sends both factors back to 1.
    m_squashX.animate(1.05, kLandingSquash, t);
    m_squashY.animate(0.92, kLandingSquash, t);
    after(0.10, [this] {
        if (m_exiting)
            return;
        m_squashX.animate(1, kSquashRelease, now());
        m_squashY.animate(1, kSquashRelease, now());
    });
    m_ring.animate(1, AnimationCurve::easeOut(0.45), t);
    after(0.18, [this] {
        if (!m_exiting)
            m_reveal.animate(1, AnimationCurve::easeOut(0.3), now());
    });
    // The glow is a single pulse: up within 0.22 s, then from 0.26 s down again over 0.4 s.
    m_glow.animate(1, AnimationCurve::easeIn(0.22), t);
    after(0.26, [this] {
        if (!m_exiting)
            m_glow.animate(0, AnimationCurve::easeOut(0.4), now());
    });
    // The bubbles come into being with the landed layers and rise from the card's top edge.
    m_field = std::make_unique<BubbleField>(BubbleField::Setup {
        .origin = QPointF(m_cx.target(), m_cy.target() - kCardSize.height() / 2),
        .spread = kCardSize.width() * 0.7,
        .now = [this] { return now(); },
        .random = m_random,
        .onPop = [this](int index) { IslandBloomCelebrationSound::playPop(index, *m_stage); },
        .onRegionsChange =
            [this](const QList<QRectF>& regions) {
                // Stored before the update, which reads m_bubbleRegions to build the full list.
                m_bubbleRegions = regions;
                updateInteractiveRegions();
            },
    });
    m_field->spawn();
    if (!m_field->bubbles().empty())
        m_bubbleClock.start();
    updateInteractiveRegions();
    scheduleIdle();
}

void IslandBloomModel::scheduleIdle()
{
    // Dropping the old timer first means at most one countdown exists, and each call begins the
    // wait afresh.
    m_idle.reset();
    if (!m_landed || m_exiting || m_dragging || m_hovering)
        return;
    m_idle = m_timeline->schedule(m_timeline->now() + qint64(FocusCelebrationStage::kIdleTimeout * 1000), [this] {
        exit();
        emit frameChanged();
    });
}

// Called for every pointer move after landing, so moves outside the card restart the idle
// countdown even when the answer stays false. Only a flip is worth a new frame.
void IslandBloomModel::setHovering(bool hovering)
{
    const bool changed = hovering != m_hovering;
    m_hovering = hovering;
    if (hovering)
        m_idle.reset();
    else if (!m_dragging)
        scheduleIdle();
    if (changed)
        emit frameChanged();
}

void IslandBloomModel::updateInteractiveRegions()
{
    if (!m_stage)
        return;
    if (!m_landed || m_exiting) {
        m_stage->setInteractiveRegions({});
        return;
    }
    // The margin of 40 makes the region 420 by 280 during a drag, so a pointer that gets ahead of
    // the card stays inside it.
    QList<QRectF> regions { m_dragging ? cardRect().adjusted(-40, -40, 40, 40) : cardRect() };
    regions.append(m_bubbleRegions);
    m_stage->setInteractiveRegions(regions);
}

void IslandBloomModel::dragChanged(QPointF translation)
{
    if (!m_landed || m_exiting || m_reduced)
        return;
    const double t = now();
    if (!m_dragging) {
        // No velocity until the second change: a one-change drag neither
        // squashes nor tosses on the previous drag's speed.
        m_dragging = true;
        m_idle.reset();
        m_lastDragTime = t;
        m_lastDragPoint.reset();
        m_dragVelocity = {};
    }
    const QPointF target = m_restingCenter + translation;
    if (m_lastDragPoint) {
        // The floor of 1/120 s keeps two changes in the same millisecond from dividing by zero: 6
        // points with no time between them count as 720 points per second.
        const double dt = std::max(1.0 / 120, t - m_lastDragTime);
        m_dragVelocity = (target - *m_lastDragPoint) / dt;
    }
    m_lastDragPoint = target;
    m_cx.animate(target.x(), kDragFollow, t);
    m_cy.animate(target.y(), kDragFollow, t);
    // Each axis stretches with its own speed, whatever the direction, and reaches the 8 percent
    // cap at 480 points per second.
    m_squashX.animate(1 + std::min(0.08, std::abs(m_dragVelocity.x()) / 6000), kDragFollow, t);
    m_squashY.animate(1 + std::min(0.08, std::abs(m_dragVelocity.y()) / 6000), kDragFollow, t);
    // Comes after the retargeting above, since cardRect() reads the new targets.
    updateInteractiveRegions();
    m_lastDragTime = t;
    emit frameChanged();
}

void IslandBloomModel::dragEnded()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    const double t = now();
    const double v = m_dragVelocity.y();
    const double y = m_cy.target();
    m_squashX.animate(1, kSquashRelease, t);
    m_squashY.animate(1, kSquashRelease, t);
    // Negative y is upwards, so the first test is a fast upward toss. The second asks where the
    // card was heading: with the notch's bottom at 32, a centre above y 232 sends it away even at
    // rest.
    if (v < -900 || m_stage->notch().bottom() + 200 > y) {
        exit();
    } else {
        m_cx.animate(m_restingCenter.x(), kSpringBack, t);
        m_cy.animate(m_restingCenter.y(), kSpringBack, t);
        updateInteractiveRegions();
        scheduleIdle();
    }
    emit frameChanged();
}

void IslandBloomModel::popBubble(quint64 id)
{
    // There is no field before the landing or under reduced motion, so the call then only
    // announces a frame.
    if (m_field)
        m_field->pop(id);
    emit frameChanged();
}

void IslandBloomModel::perform(int action)
{
    if (!m_stage)
        return;
    m_stage->perform(action);
    exit();
    emit frameChanged();
}

void IslandBloomModel::exit()
{
    if (m_exiting || !m_stage)
        return;
    // Set before anything is scheduled: it turns later calls away and makes the entrance steps
    // still queued return without acting.
    m_exiting = true;
    m_idle.reset();
    m_stage->setInteractiveRegions({});
    const double t = now();
    if (m_reduced) {
        m_rmOpacity.animate(0, AnimationCurve::easeIn(0.25), t);
        after(0.25, [this] { m_stage->finish(); });
        return;
    }
    // The content starts fading at once and the body moves only after 0.12 s, so the card is
    // nearly bare when it shrinks.
    m_reveal.animate(0, AnimationCurve::easeOut(0.15), t);
    m_glow.animate(0, AnimationCurve::easeOut(0.15), t);
    if (m_field) {
        m_field->exit();
        m_bubbleClock.stop();
    }
    // Once begun the exit always ends with finish(), from wherever the island is.
    after(0.12, [this] {
        IslandBloomCelebrationSound::playDetach(*m_stage, 0.6);
        // From the start of the exit the pill begins at 0.12 s, the stretch at 0.74 s, the notch
        // at 1.08 s and finish() comes at 1.36 s.
        animateTo(pillFrame(), kAttach | kShoulder | kBody, kS3);
        after(0.62, [this] {
            animateTo(stretchFrame(), kAttach | kShoulder | kBody, kS2);
            after(0.34, [this] {
                // The body alone is enough, because the stretch frame already has the notch's
                // attach width and shoulder.
                animateTo(notchFrame(), kBody, kS1);
                after(0.28, [this] { m_stage->finish(); });
            });
        });
    });
    emit frameChanged();
}

} // namespace vantle

#include "moc_IslandBloomModel.cpp"
