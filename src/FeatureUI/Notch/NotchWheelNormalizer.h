#pragma once

#include <QHash>
#include <QPointF>

#include <functional>
#include <optional>

class QWheelEvent;

namespace vantle {

// One wheel event as the swipe detector reads it: precise deltas in points,
// the gesture phase, and whether the device scrolls "naturally".
struct NotchWheelStep {
    enum class Phase { none, began, changed, other };

    bool precise = false;
    Phase phase = Phase::none;
    bool momentum = false;
    QPointF delta;
    bool inverted = false;
    QPointF position; // in the window, origin top-left
};

// Turns wheel events into precise deltas and phases. Where the platform
// sends phases and pixel deltas they are used as given. X11 sends neither:
// there a touchpad's events are precise (points = angle delta / 8), the
// first event after 200 ms of quiet begins a gesture, and a mouse wheel
// never counts. The natural-scrolling setting of a device comes from the
// event, or on X11 from the device's own property, looked up once per
// device.
class NotchWheelNormalizer
{
public:
    using NaturalScrolling = std::function<bool(qint64 deviceId)>;

    static constexpr qint64 gestureGapMs = 200;

    // Without a lookup, the X11 desktop's device property on xcb, else false.
    explicit NotchWheelNormalizer(NaturalScrolling naturalScrolling = {});

    // Usually one step; a gesture begun by the quiet gap gives two (the
    // begin, then the event's own change).
    [[nodiscard]] QList<NotchWheelStep> normalize(const QWheelEvent& event);

private:
    [[nodiscard]] bool natural(qint64 deviceId);

    NaturalScrolling m_naturalScrolling;
    QHash<qint64, bool> m_natural;
    QHash<qint64, quint64> m_lastTimestamp;
};

} // namespace vantle
