/*
 * Turns one wheel event into steps along one of two paths: an event with a phase is mapped
 * directly, while one without gets its phase from the time since the same device's last event. The
 * second path keeps timestamps and scroll settings per device, so one instance has to see the
 * events of a device in order.
 */
#include "FeatureUI/Notch/NotchWheelNormalizer.h"

#include "Platform/X11Desktop/X11Desktop.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QWheelEvent>

namespace vantle {

namespace {

bool isTouchPad(const QWheelEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchPad;
}

qint64 deviceId(const QWheelEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    // Events without a device share the key -1, and with it one timestamp and one cached setting.
    return device ? device->systemId() : -1;
}

} // namespace

NotchWheelNormalizer::NotchWheelNormalizer(NaturalScrolling naturalScrolling)
    : m_naturalScrolling(std::move(naturalScrolling))
{
    if (!m_naturalScrolling && QGuiApplication::platformName() == QLatin1String("xcb"))
        m_naturalScrolling = [](qint64 id) { return X11Desktop::instance().naturalScrolling(id); };
}

bool NotchWheelNormalizer::natural(qint64 id)
{
    if (!m_naturalScrolling)
        return false;
    const auto known = m_natural.constFind(id);
    // The first answer for a device is kept as long as this object lives.
    if (known != m_natural.constEnd())
        return *known;
    const bool value = m_naturalScrolling(id);
    m_natural.insert(id, value);
    return value;
}

QList<NotchWheelStep> NotchWheelNormalizer::normalize(const QWheelEvent& event)
{
    NotchWheelStep step;
    step.position = event.position();
    const QPoint pixels = event.pixelDelta();
    // Qt gives the angle in eighths of a degree, so a delta of 120 becomes 15.
    step.delta = pixels.isNull() ? QPointF(event.angleDelta()) / 8.0 : QPointF(pixels);

    if (event.phase() != Qt::NoScrollPhase) {
        // The platform knows the gesture: a mouse without pixel deltas is
        // still a wheel, anything else is precise.
        step.precise = !pixels.isNull() || isTouchPad(event)
            || (event.pointingDevice() && event.pointingDevice()->type() != QInputDevice::DeviceType::Mouse);
        step.inverted = event.inverted();
        switch (event.phase()) {
        case Qt::ScrollBegin:
            step.phase = NotchWheelStep::Phase::began;
            break;
        case Qt::ScrollUpdate:
            step.phase = NotchWheelStep::Phase::changed;
            break;
        case Qt::ScrollMomentum:
            step.phase = NotchWheelStep::Phase::other;
            step.momentum = true;
            break;
        default:
            step.phase = NotchWheelStep::Phase::other;
            break;
        }
        return { step };
    }

    // No phases (X11): a touchpad, or a device that sends pixel deltas, is
    // precise and its gestures are told apart by the quiet between them.
    step.precise = !pixels.isNull() || isTouchPad(event);
    // The phase stays none, which the swipe controller drops. No timestamp is stored either, so a
    // mouse wheel does not shift the gaps between gestures.
    if (!step.precise)
        return { step };
    const qint64 id = deviceId(event);
    step.inverted = event.inverted() || natural(id);
    const auto last = m_lastTimestamp.constFind(id);
    // After an event at 1000, one at 1199 continues the gesture and one at 1200 begins a new one.
    // A timestamp that runs backwards also begins one; testing it first keeps the unsigned
    // difference from wrapping.
    const bool begins
        = last == m_lastTimestamp.constEnd() || event.timestamp() < *last || event.timestamp() - *last >= quint64(gestureGapMs);
    // Stored only after the comparison, since this replaces the value that last points to.
    m_lastTimestamp.insert(id, event.timestamp());
    step.phase = NotchWheelStep::Phase::changed;
    if (!begins)
        return { step };
    NotchWheelStep begin = step;
    begin.phase = NotchWheelStep::Phase::began;
    // The movement stays in the change step, so the event's delta is not given out twice.
    begin.delta = {};
    return { begin, step };
}

} // namespace vantle
