/*
 * Watches one window through an event filter, passes its wheel events to the normalizer and sums
 * the steps of a gesture until a horizontal swipe can be reported. A begin step clears the sums
 * and settles whether the gesture counts at all; the change steps after it add up until the first
 * hit. The filter is on the window only between start() and stop(), and moves along when the
 * window changes.
 */
#include "FeatureUI/Notch/NotchTabSwipeController.h"

#include "FeatureUI/Design/DragFrameRegistry.h"

#include <QWheelEvent>

#include <cmath>

namespace vantle {

NotchTabSwipeController::NotchTabSwipeController(NotchWheelNormalizer normalizer, QObject* parent)
    : QObject(parent)
    , m_normalizer(std::move(normalizer))
{ }

NotchTabSwipeController::~NotchTabSwipeController()
{
    uninstall();
}

void NotchTabSwipeController::setWindow(QWindow* window)
{
    if (window == m_window)
        return;
    uninstall();
    m_window = window;
    if (m_started)
        install();
}

void NotchTabSwipeController::start()
{
    if (m_started)
        return;
    m_started = true;
    install();
}

void NotchTabSwipeController::stop()
{
    if (!m_started)
        return;
    m_started = false;
    uninstall();
}

void NotchTabSwipeController::install()
{
    if (!m_window || m_filtered == m_window)
        return;
    m_window->installEventFilter(this);
    m_filtered = m_window;
}

void NotchTabSwipeController::uninstall()
{
    // A window destroyed while it was watched has already cleared this QPointer, so there is no
    // filter left to remove.
    if (m_filtered)
        m_filtered->removeEventFilter(this);
    m_filtered = nullptr;
}

bool NotchTabSwipeController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && watched == m_window) {
        for (const NotchWheelStep& step : m_normalizer.normalize(*static_cast<QWheelEvent*>(event)))
            handle(step);
    }
    return false;
}

void NotchTabSwipeController::handle(const NotchWheelStep& step)
{
    if (!m_window || !step.precise || step.phase == NotchWheelStep::Phase::none || step.momentum)
        return;
    if (step.phase == NotchWheelStep::Phase::began) {
        m_fired = false;
        m_x = 0;
        m_y = 0;
        m_excluded = false;
        if (m_exclusions) {
            for (const QRectF& frame : m_exclusions()) {
                if (frameContains(frame, step.position)) {
                    m_excluded = true;
                    break;
                }
            }
        }
        if (!m_excluded && m_inclusion) {
            const std::optional<QRectF> inclusion = m_inclusion();
            m_excluded = inclusion && !frameContains(*inclusion, step.position);
        }
        return;
    }
    // m_fired holds until the next begin step, so a long swipe still moves by one tab.
    if (step.phase != NotchWheelStep::Phase::changed || m_excluded || m_fired)
        return;
    m_x += step.delta.x();
    m_y += step.delta.y();
    // 60 across with 29 down fires. With 30 down it does not, as 60 is not more than 60, but the
    // sums stay and a later change can still fire.
    if (!(std::abs(m_x) >= threshold && std::abs(m_x) > 2 * std::abs(m_y)))
        return;
    m_fired = true;
    // The sum in the device's own sense: fingers to the left give +1 with
    // natural scrolling on or off.
    const double v = step.inverted ? -m_x : m_x;
    // A sum of -64 from an inverted device gives v = 64 and reports +1.
    if (onSwipe)
        onSwipe(v > 0 ? 1 : -1);
}

} // namespace vantle

#include "moc_NotchTabSwipeController.cpp"
