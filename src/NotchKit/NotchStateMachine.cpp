/*
 * Decides from the state before the event whether the notch opens or closes and which timer work
 * the caller gets back. Hovering only asks for a delay; the state changes when that delay returns
 * as an elapsed event.
 */
#include "NotchKit/NotchStateMachine.h"

namespace vantle {

QList<NotchEffect> NotchStateMachine::send(NotchEvent event)
{
    const bool expanded = m_state == NotchState::Expanded;
    switch (event) {
    case NotchEvent::MouseEntered:
        if (expanded)
            return { NotchEffect::cancelTimers() };
        return { NotchEffect::scheduleDwell(m_metrics.hoverDelay) };
    case NotchEvent::MouseExited:
        if (expanded)
            return { NotchEffect::scheduleExitGrace(m_metrics.exitDelay) };
        return { NotchEffect::cancelTimers() };
    // Elapsed events set their state without looking at the present one, so a repeated event
    // changes nothing.
    case NotchEvent::DwellElapsed:
        m_state = NotchState::Expanded;
        return {};
    case NotchEvent::ExitGraceElapsed:
        m_state = NotchState::Collapsed;
        return {};
    case NotchEvent::Clicked:
    case NotchEvent::SwipedDown:
        // An expanded notch ignores these and returns no effect, so a pending exit grace is not
        // cancelled.
        if (expanded)
            return {};
        m_state = NotchState::Expanded;
        return { NotchEffect::cancelTimers() };
    case NotchEvent::Escape:
        // A collapsed Escape leaves a pending dwell running on purpose.
        if (!expanded)
            return {};
        m_state = NotchState::Collapsed;
        return { NotchEffect::cancelTimers() };
    case NotchEvent::Toggle:
        m_state = expanded ? NotchState::Collapsed : NotchState::Expanded;
        return { NotchEffect::cancelTimers() };
    }
    return {};
}

} // namespace vantle
