/*
 * Runs one drag of a row from press to landing. The first change() creates the drag model and
 * picks the row up, later ones move the model and sway the row; end() commits a changed slot,
 * while cancel() puts the row down without one. The shared state is m_drag: while it is set,
 * events for other keys are ignored, and without it gestures are still passed on as signals. New
 * animations are stored before the signal that announces them, so a reader woken by that signal
 * gets the matching curve.
 */
#include "FeatureUI/Reminders/ReminderRowReorder.h"

#include "FeatureUI/Design/DragFrameRegistry.h"
#include "FeatureUI/Design/Motion.h"
#include "Platform/UserDefaults.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vantle {

namespace {

// Zero would count as negative, so swing() calls this only with values it has found to be
// non-zero.
double sign(double v)
{
    return v > 0 ? 1 : -1;
}

} // namespace

ReminderRowReorder::ReminderRowReorder(std::shared_ptr<FocusTimeline> timeline, QObject* parent)
    : QObject(parent)
    , m_timeline(std::move(timeline))
{ }

ReminderRowReorder::~ReminderRowReorder() = default;

DragFrameRegistry* ReminderRowReorder::frames() const
{
    return m_frames;
}

void ReminderRowReorder::setFrames(DragFrameRegistry* frames)
{
    if (frames == m_frames)
        return;
    m_frames = frames;
    emit framesChanged();
}

// An equal value returns before the signal, so writing the same setting again wakes no bindings.
#define VANTLE_SETTER(name, member, type)                                                                                                  \
    void ReminderRowReorder::name(type value)                                                                                              \
    {                                                                                                                                      \
        if (value == member)                                                                                                               \
            return;                                                                                                                        \
        member = value;                                                                                                                    \
        emit configurationChanged();                                                                                                       \
    }
VANTLE_SETTER(setSpacing, m_spacing, double)
VANTLE_SETTER(setLiftInset, m_liftInset, double)
VANTLE_SETTER(setSideStretch, m_sideStretch, double)
VANTLE_SETTER(setReduceMotion, m_reduceMotion, bool)
VANTLE_SETTER(setVolume, m_volume, double)
VANTLE_SETTER(setAccepting, m_accepting, bool)
#undef VANTLE_SETTER

QVariantMap ReminderRowReorder::ease() const
{
    return Motion::easeOut(0.16);
}

QVariantMap ReminderRowReorder::slotAnimation() const
{
    return m_reduceMotion ? ease() : Motion::spring(0.3, 0.82);
}

// Zero counts as a set limit and leaves swing() without drift; with the default of -1, a liftInset
// of 8 gives 2.
double ReminderRowReorder::stretchLimit() const
{
    return m_sideStretch >= 0 ? m_sideStretch : m_liftInset * 0.25;
}

QRectF ReminderRowReorder::slotRect() const
{
    if (!m_drag || !m_frames)
        return {};
    const QRectF row = m_frames->frame(m_drag->id.calendarItemIdentifier);
    if (row.isEmpty())
        return {};
    // The span covers the whole group, carried subtasks included, so the slot can be taller than
    // the grabbed row, which supplies only x and width.
    const ReminderReorderDrag::Span& span = m_drag->spans[m_drag->origin];
    return { row.x(), span.lower + m_drag->gapOffset(), row.width(), span.height() };
}

// NaN stands for an unknown row because 0 is a valid drawn y. Test for it with isnan, since NaN is
// unequal even to itself.
double ReminderRowReorder::settleFrom(const QString& key) const
{
    return m_settleFrom.value(key, std::numeric_limits<double>::quiet_NaN());
}

bool ReminderRowReorder::isLifted(const QString& key) const
{
    return m_drag && m_drag->isInDraggedGroup(ReminderID { key, std::nullopt });
}

double ReminderRowReorder::offsetFor(const QString& key) const
{
    return m_drag ? m_drag->offset(ReminderID { key, std::nullopt }) : 0;
}

void ReminderRowReorder::prepare() const
{
    DragPianoSound::prepare();
}

void ReminderRowReorder::play(DragPianoSound::Cue cue) const
{
    if (m_cue)
        m_cue(cue, m_volume);
    else
        DragPianoSound::play(cue, m_volume, m_defaults ? *m_defaults : UserDefaults::standard());
}

// Without a registry the hash is empty, so the default begin finds no frame for the row and no
// drag starts.
std::optional<ReminderReorderDrag> ReminderRowReorder::beginDrag(const ReminderID& id) const
{
    if (m_begin)
        return m_begin(id);
    return ReminderReorderDrag::begin(id, m_entries, m_frames ? m_frames->frames() : QHash<QString, QRectF>(), m_spacing);
}

// Limits the angle so that the edge farther from the grab point rises about 12 points, and never
// tilts beyond 3 degrees. A row 400 wide held at its left edge has an arm of 400 and gets about
// 1.7 degrees; held in the middle, the arm of 200 would give 3.4 and is capped at 3. The floor of
// 1 avoids dividing by zero.
double ReminderRowReorder::maxTiltFor(double width, double anchorX)
{
    const double arm = width * std::max(anchorX, 1 - anchorX);
    return std::min(3.0, std::atan(12 / std::max(1.0, arm)) * 180 / std::numbers::pi);
}

void ReminderRowReorder::change(const QString& key, QPointF press, QPointF translation, QPointF velocity, QPointF scene)
{
    // The tear-off follows the gesture whether or not a reorder runs: it may
    // have ended the reorder, or none may be allowed while reminders are carried.
    if (!m_drag) {
        std::optional<ReminderReorderDrag> begun
            = m_accepting ? beginDrag(ReminderID { key, std::nullopt }) : std::optional<ReminderReorderDrag>();
        if (!begun) {
            emit gestureChanged(key, scene, translation, velocity);
            return;
        }
        m_drag = std::move(begun);
        m_liftAnimation = m_reduceMotion ? ease() : Motion::spring(0.26, 0.68);
        pickUp(press);
    }
    if (m_drag->id.calendarItemIdentifier != key)
        return;
    // Comparing the slot before and after the move sounds the cue once per slot change instead of
    // on every pointer event.
    const int before = m_drag->targetSlot();
    m_drag->pull = translation.y();
    m_drag->move(translation.y());
    m_offsetAnimation = m_reduceMotion ? ease() : Motion::spring(0.3, 0.82);
    emit dragChanged();
    if (m_drag->targetSlot() != before)
        play(DragPianoSound::Cue::moveDay);
    swing(translation, velocity);
    emit gestureChanged(key, scene, translation, velocity);
}

void ReminderRowReorder::pickUp(QPointF press)
{
    Sway sway;
    const QRectF frame = m_frames ? m_frames->frame(m_drag->id.calendarItemIdentifier) : QRectF();
    // Without a usable frame the anchor stays at the centre and maxTilt at 0, so swing() produces
    // no tilt.
    if (frame.width() > 0 && frame.height() > 0) {
        sway.anchor = QPointF(std::clamp(press.x() / frame.width(), 0.0, 1.0), std::clamp(press.y() / frame.height(), 0.0, 1.0));
        sway.maxTilt = maxTiltFor(frame.width(), sway.anchor.x());
    }
    // Only a group of a single row swings: a reminder carrying two subtasks has three rows with
    // the origin's index and stays level.
    sway.swings = !m_reduceMotion && std::count(m_drag->owners.cbegin(), m_drag->owners.cend(), m_drag->origin) == 1;
    m_sway = sway;
    m_swayAnimation = {};
    emit swayChanged();
    // Ends a pulse still showing from the previous drop. A landing step that is still pending
    // returns early while m_drag is set.
    setLanding(false, {});
    play(DragPianoSound::Cue::pickUp);
}

void ReminderRowReorder::swing(QPointF translation, QPointF velocity)
{
    if (!m_sway.swings)
        return;
    const double v = velocity.y();
    // At 40 points per second or less the last direction holds, so a nearly still pointer does not
    // flip the tilt. Direction starts at 0, which keeps the row level until the first clear
    // vertical movement.
    if (std::abs(v) > 40)
        m_sway.direction = sign(v);
    // The strength runs from 0.6 at rest to 1 at 900 points per second: a speed of 450 gives 0.8,
    // or 2.4 degrees of a maximum of 3.
    const double intensity = 0.6 + 0.4 * std::min(1.0, std::abs(v) / 900);
    m_sway.tilt = intensity * m_sway.maxTilt * m_sway.direction;
    const double s = stretchLimit();
    const double tx = translation.x();
    // Drift approaches the limit without reaching it: with s at 4, a pull of 8 gives 2 and a pull
    // of 24 gives 3. The test on s also guards the division.
    m_sway.drift = s > 0 && tx != 0 ? sign(tx) * s * (1 - 1 / (1 + std::abs(tx) / (2 * s))) : 0;
    m_swayAnimation = Motion::spring(0.28, 0.62);
    emit swayChanged();
    // Each event replaces the pending timer, so the sway settles only after a pause of 90 ms; the
    // serial marks callbacks of older events as stale.
    const qint64 serial = ++m_swayEvent;
    const QString key = m_drag->id.calendarItemIdentifier;
    m_settleTimer = m_timeline->schedule(m_timeline->now() + qint64(kSettleDelayMs), [this, serial, key] { settleSway(serial, key); });
}

void ReminderRowReorder::settleSway(qint64 serial, const QString& key)
{
    if (serial != m_swayEvent || !m_drag || m_drag->id.calendarItemIdentifier != key)
        return;
    // The row keeps leaning while held still, at the same 0.6 that swing() uses for zero speed,
    // until putDown() levels it.
    m_sway.tilt = m_sway.direction * m_sway.maxTilt * 0.6;
    m_swayAnimation = Motion::spring(0.42, 0.55);
    emit swayChanged();
}

QVariantMap ReminderRowReorder::dropAnimation(const ReminderReorderDrag& drag, double velocity, bool reduceMotion)
{
    if (reduceMotion)
        return Motion::easeOut(0.16);
    // Dividing by the signed distance makes a throw toward the gap positive in either direction.
    // With 40 points to go, a velocity of 200 gives 5, rounded to 6, and -100 gives -2.5, clamped
    // to -2. Within 1 point the spring starts at 0, as the quotient would blow up.
    const double distance = drag.gapOffset() - drag.drawnTranslation();
    double initial = 0;
    if (std::abs(distance) > 1)
        initial = std::clamp(velocity / distance, -2.0, 12.0);
    // Each distinct spring takes one of the app's few easing slots, so the
    // throw is kept to steps of 2.
    initial = std::round(initial / 2) * 2;
    return Motion::physicalSpring(1, 300, 25, initial);
}

void ReminderRowReorder::putDown(const QVariantMap& animation)
{
    // Every row keeps the place it was drawn at; the rows glide from there
    // into their places in whatever order the host now shows.
    m_settleFrom.clear();
    if (m_frames)
        for (auto it = m_drag->owners.cbegin(); it != m_drag->owners.cend(); ++it) {
            // Rows without a frame are left out, so settleFrom() answers NaN for them.
            const QRectF frame = m_frames->frame(it.key().calendarItemIdentifier);
            if (!frame.isEmpty())
                m_settleFrom.insert(it.key().calendarItemIdentifier, frame.y() + m_drag->offset(it.key()));
        }
    ++m_settleSerial;
    m_settleAnimation = animation;
    emit settling();

    // The drag is cleared only after the drawn places are stored and settling() is sent, because
    // offsetFor() returns 0 for every row from here on.
    m_drag.reset();
    m_offsetAnimation = animation;
    m_liftAnimation = m_reduceMotion ? ease() : Motion::spring(0.38, 0.8);
    emit dragChanged();
    if (m_sway.tilt != 0 || m_sway.drift != 0) {
        m_sway.tilt = 0;
        m_sway.drift = 0;
        m_swayAnimation = animation;
        emit swayChanged();
    }
}

void ReminderRowReorder::end(const QString& key, QPointF velocity, QPointF scene, QPointF translation)
{
    if (!m_drag) {
        emit gestureEnded(key, scene, translation, velocity);
        return;
    }
    if (m_drag->id.calendarItemIdentifier != key)
        return;
    const ReminderReorderDrag released = *m_drag;
    const QVariantMap animation = dropAnimation(released, velocity.y(), m_reduceMotion);
    // A release in the group's own slot commits nothing, yet it still settles, plays the drop cue
    // and schedules the landing pulse.
    if (released.targetSlot() != released.origin) {
        if (m_commit)
            m_commit(released);
        QStringList siblings;
        for (const ReminderID& id : released.siblings)
            siblings.append(id.calendarItemIdentifier);
        emit committed(key, released.targetSlot(), siblings);
    }
    putDown(animation);
    play(DragPianoSound::Cue::drop);
    land(key);
    emit gestureEnded(key, scene, translation, velocity);
}

void ReminderRowReorder::cancel(const QString& key)
{
    if (!m_drag) {
        emit gestureCanceled(key);
        return;
    }
    if (m_drag->id.calendarItemIdentifier != key)
        return;
    // Sent before the drag is cleared, so handlers still see it as running; end() sends its
    // gesture signal after putDown(). No cue or landing pulse follows a cancel.
    emit gestureCanceled(key);
    putDown(m_reduceMotion ? ease() : Motion::spring(0.38, 0.8));
}

void ReminderRowReorder::setLanding(bool landing, QVariantMap animation)
{
    if (landing == m_isLanding)
        return;
    m_isLanding = landing;
    m_landingAnimation = std::move(animation);
    emit landingChanged();
}

// The pulse switches on 140 ms after the release and off 90 ms later. A drag begun before the
// first step suppresses it.
void ReminderRowReorder::land(const QString& key)
{
    if (m_reduceMotion)
        return;
    m_landingTimer = m_timeline->schedule(m_timeline->now() + qint64(kLandingDelayMs), [this, key] {
        if (m_drag)
            return;
        // The key changes before the flag is raised, so the pulse does not start on the row that
        // landed previously.
        if (m_landingKey != key) {
            m_landingKey = key;
            emit landingChanged();
        }
        setLanding(true, Motion::spring(0.14, 0.6));
        m_landingTimer
            = m_timeline->schedule(m_timeline->now() + qint64(kLandingDipMs), [this] { setLanding(false, Motion::spring(0.3, 0.55)); });
    });
}

} // namespace vantle

#include "moc_ReminderRowReorder.cpp"
