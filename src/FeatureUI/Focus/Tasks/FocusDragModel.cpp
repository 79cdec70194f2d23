/*
 * Runs one card through lift, update and release, holding it in an optional flight that is
 * replaced whole with each step. A lift starts a new generation number; the delayed steps that end
 * a flight carry the number they were started with and do nothing to a later card. Frames are
 * pulled from the registry just before they are needed, and the last good ones stay in place when
 * it has no answer. Whether the pointer is over the zone is decided in update and consumed by
 * release, so a release acts on the last movement seen.
 */
#include "FeatureUI/Focus/Tasks/FocusDragModel.h"

#include "FeatureUI/Design/DragFrameRegistry.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Focus/FocusSession.h"

#include <QEasingCurve>

#include <algorithm>

namespace vantle {
const QString FocusDragModel::kDropZoneKey = QStringLiteral("dropZone");
const QString FocusDragModel::kSlotKey = QStringLiteral("slot");

// The timeline must not be null, since its time is read at once; m_timeline is declared before
// m_lastTime and so is ready by then.
FocusDragModel::FocusDragModel(std::shared_ptr<FocusTimeline> timeline, QObject* parent)
    : QObject(parent)
    , m_timeline(std::move(timeline))
    , m_lastTime(m_timeline->now())
{ }

FocusDragModel::~FocusDragModel() = default;

void FocusDragModel::setDropZoneFrame(const QRectF& frame)
{
    if (frame == m_dropZoneFrame)
        return;
    m_dropZoneFrame = frame;
    emit dropZoneFrameChanged();
}

void FocusDragModel::setSlotFrame(const QRectF& frame)
{
    if (frame == m_slotFrame)
        return;
    m_slotFrame = frame;
    emit slotFrameChanged();
}

void FocusDragModel::setRowFrame(const ReminderID& id, const QRectF& frame)
{
    // Only the calendar item identifier is the key, and no signal goes out: rowFrame looks the
    // value up when a card is lifted or sent back.
    m_rowFrames.insert(id.calendarItemIdentifier, frame);
}

QRectF FocusDragModel::rowFrame(const ReminderID& id) const
{
    // m_frames is a QPointer, so a destroyed registry reads as null here and the reported frame
    // takes over.
    if (m_frames) {
        if (const QRectF frame = m_frames->frame(rowFrameKey(id.calendarItemIdentifier)); !frame.isEmpty())
            return frame;
    }
    return m_rowFrames.value(id.calendarItemIdentifier);
}

DragFrameRegistry* FocusDragModel::frames() const
{
    return m_frames;
}

void FocusDragModel::setFrames(DragFrameRegistry* frames)
{
    if (m_frames == frames)
        return;
    m_frames = frames;
    emit framesChanged();
}

void FocusDragModel::readFrames()
{
    if (!m_frames)
        return;
    // An empty answer must not overwrite the stored frame, or the zone would vanish under a card
    // being carried.
    if (const QRectF zone = m_frames->frame(kDropZoneKey); !zone.isEmpty())
        setDropZoneFrame(zone);
    if (const QRectF slot = m_frames->frame(kSlotKey); !slot.isEmpty())
        setSlotFrame(slot);
}

void FocusDragModel::write(Flight flight, QVariantMap animation)
{
    // Flight and animation are both in place before the single signal, so a view that reacts to it
    // reads the new values with the animation meant for them.
    m_flight = std::move(flight);
    m_animation = std::move(animation);
    emit flightChanged();
}

void FocusDragModel::clearFlight()
{
    m_flight.reset();
    m_animation.clear();
    emit flightChanged();
}

void FocusDragModel::setOverDropZone(bool over)
{
    if (over == m_isOverDropZone)
        return;
    m_isOverDropZone = over;
    emit isOverDropZoneChanged();
}

void FocusDragModel::lift(const Reminder& reminder, std::optional<QString> listColorHex, std::optional<QString> subtitle, QSizeF size,
    QPointF point, bool reduceMotion)
{
    Q_UNUSED(reduceMotion); // no haptics on this desktop
    // A card that is still landing or returning also blocks a new lift, until its ending clears
    // the flight.
    if (m_flight)
        return;
    readFrames();
    ++m_generation;
    m_released = false;
    m_endings.clear(); // the endings of earlier lifts would find another generation anyway
    // The empty animation makes the card appear at the pointer without a transition.
    write({ reminder.id, reminder, std::move(listColorHex), std::move(subtitle), size, point, 0, 1 }, {});
    m_lastPointer = point;
    m_lastTime = m_timeline->now();
}

void FocusDragModel::update(QPointF point, bool reduceMotion)
{
    if (!m_flight)
        return;
    const qint64 now = m_timeline->now();
    // The timeline counts in milliseconds; dt is in seconds.
    const double dt = double(now - m_lastTime) / 1000.0;
    const double x0 = m_lastPointer.x();
    m_lastPointer = point;
    m_lastTime = now;
    readFrames();
    const bool inside = frameContains(m_dropZoneFrame, point);
    setOverDropZone(inside);
    Flight flight = *m_flight;
    flight.position = point;
    if (reduceMotion) {
        flight.tilt = 0;
        flight.scale = inside ? 0.94 : 1.0;
        write(std::move(flight), {});
        return;
    }
    // The floor of 1/120 s keeps two events at the same instant from dividing by zero. Moving 10
    // points in 16 ms gives 625 points per second.
    const double speed = (point.x() - x0) / std::max(dt, 1.0 / 120.0);
    const double target = std::clamp(speed * kTiltPerSpeed, -kMaxTilt, kMaxTilt);
    // Covers 60% of the way to the target per update, which smooths uneven pointer events. With a
    // target of 7.5 degrees the tilt goes 0, 4.5, 6.3.
    flight.tilt = flight.tilt + (target - flight.tilt) * 0.6;
    flight.scale = inside ? 0.94 : 1.04;
    // The position follows the pointer at once; tilt and scale spring.
    write(std::move(flight), Motion::spring(0.22, 0.55));
}

void FocusDragModel::release(FocusSession& session, bool reduceMotion)
{
    if (!m_flight)
        return;
    const qint64 generation = m_generation;
    // Must be read before setOverDropZone(false) below, which would turn a drop in the zone into a
    // return.
    const bool over = m_isOverDropZone;
    readFrames();
    setOverDropZone(false);
    m_released = true;
    Flight flight = *m_flight;
    // A task already in focus flies back to its row, so a drop does not add it twice.
    const bool alreadyInFocus = session.focusedTaskIDs().contains(flight.id);
    if (over && !alreadyInFocus) {
        // Until a slot frame is known, the card lands in the middle of the whole zone.
        const QRectF target = m_slotFrame.isNull() ? m_dropZoneFrame : m_slotFrame;
        flight.position = target.center();
        flight.scale = 1;
        flight.tilt = 0;
        // The flight is copied, not moved, because its id is still needed for the session's list.
        write(flight, reduceMotion ? Motion::easeOut(0.16) : Motion::spring(0.45, 0.72));
        QList<ReminderID> ids = session.focusedTaskIDs();
        ids.append(flight.id);
        session.setFocusedTaskIDs(std::move(ids));
        const bool bounce = !reduceMotion;
        // The ending waits about as long as the landing animation: 450 ms before the bounce, or
        // 160 ms with reduced motion, where settle removes the card directly.
        m_endings.push_back(
            m_timeline->schedule(m_timeline->now() + (bounce ? 450 : 160), [this, bounce, generation] { settle(bounce, generation); }));
        return;
    }
    // Without a frame of its row the card goes back to where it is.
    const QRectF row = rowFrame(flight.id);
    flight.position = !row.isEmpty() ? row.center() : flight.position;
    flight.scale = 1;
    flight.tilt = 0;
    write(flight, reduceMotion ? Motion::easeOut(0.16) : Motion::spring(0.4, 0.8));
    m_endings.push_back(m_timeline->schedule(m_timeline->now() + 220, [this, generation] { fade(generation); }));
}

void FocusDragModel::releaseElsewhere(FocusSession& session, bool reduceMotion)
{
    // Clearing the flag first is what makes release take the path back to the row.
    setOverDropZone(false);
    release(session, reduceMotion);
}

void FocusDragModel::settle(bool bounce, qint64 generation)
{
    if (generation != m_generation || !m_flight)
        return;
    if (!bounce) {
        clearFlight();
        return;
    }
    // The bounce swells the card to 1.08, then bounceBack shrinks it 110 ms later and removes it
    // after another 120 ms: 680 ms from release to gone.
    Flight flight = *m_flight;
    flight.scale = 1.08;
    write(std::move(flight), Motion::spring(0.22, 0.45));
    m_endings.push_back(m_timeline->schedule(m_timeline->now() + 110, [this, generation] { bounceBack(generation); }));
}

void FocusDragModel::bounceBack(qint64 generation)
{
    if (generation != m_generation || !m_flight)
        return;
    Flight flight = *m_flight;
    flight.scale = 1;
    write(std::move(flight), Motion::spring(0.22, 0.6));
    m_endings.push_back(m_timeline->schedule(m_timeline->now() + 120, [this, generation] {
        if (generation == m_generation)
            clearFlight();
    }));
}

void FocusDragModel::fade(qint64 generation)
{
    if (generation == m_generation)
        clearFlight();
}

void FocusDragModel::cancel()
{
    // The generation stays as it is; an ending still pending finds no flight in settle or
    // bounceBack, and in fade merely clears again.
    clearFlight();
    setOverDropZone(false);
}

} // namespace vantle

#include "moc_FocusDragModel.cpp"
