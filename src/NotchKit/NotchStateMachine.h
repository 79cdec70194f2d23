#pragma once

#include "NotchKit/NotchMetrics.h"
#include "NotchKit/NotchState.h"

#include <QList>

namespace vantle {

// The fixed table from (state, event) to the next state and the timer work
// to do. It owns no timers: the controller runs them and feeds back
// DwellElapsed / ExitGraceElapsed. Settings (hover opening, exit collapsing)
// are applied by the controller before an event arrives here.
class NotchStateMachine
{
public:
    explicit NotchStateMachine(NotchMetrics metrics = {}, NotchState state = NotchState::Collapsed)
        : m_metrics(metrics)
        , m_state(state)
    { }

    [[nodiscard]] const NotchMetrics& metrics() const { return m_metrics; }
    void setMetrics(const NotchMetrics& metrics) { m_metrics = metrics; }
    [[nodiscard]] NotchState state() const { return m_state; }

    // Changes the state and returns zero or one effect. Schedule delays are
    // read from the metrics now, so a later metrics change never touches a
    // running timer.
    QList<NotchEffect> send(NotchEvent event);

    bool operator==(const NotchStateMachine&) const = default;

private:
    NotchMetrics m_metrics;
    NotchState m_state;
};

} // namespace vantle
