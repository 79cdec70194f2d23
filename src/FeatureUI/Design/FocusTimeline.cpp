/*
 * Backs the timeline with real time: one process-wide clock whose absolute deadlines become
 * single-shot Qt timers, run by the calling thread's event loop and cancelled when their handle is
 * destroyed.
 */
#include "FeatureUI/Design/FocusTimeline.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace vantle {
namespace {

class SystemTimer final : public FocusTimeline::Timer
{
public:
    SystemTimer(qint64 delay, std::function<void()> action)
        : m_timer(new QTimer)
    {
        m_timer->setSingleShot(true);
        // Coarse timers may fire a few percent early, before now() has reached the deadline.
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(action));
        // A deadline already past, say 500 when now() is 800, gives -300 and becomes 0: the action
        // still waits for the event loop, never running inside schedule().
        m_timer->start(int(std::clamp<qint64>(delay, 0, std::numeric_limits<int>::max())));
    }
    // The action may destroy its own timer (a sleeping coroutine ends in it),
    // so the timer object goes once its signal has returned.
    ~SystemTimer() override
    {
        m_timer->stop();
        m_timer->disconnect();
        m_timer->deleteLater();
    }

private:
    QTimer* m_timer;
};

class SystemTimeline final : public FocusTimeline
{
public:
    SystemTimeline() { m_clock.start(); }
    [[nodiscard]] qint64 now() const override { return m_clock.elapsed(); }
    [[nodiscard]] std::unique_ptr<Timer> schedule(qint64 at, std::function<void()> action) override
    {
        return std::make_unique<SystemTimer>(at - now(), std::move(action));
    }

private:
    QElapsedTimer m_clock;
};

} // namespace

std::shared_ptr<FocusTimeline> FocusTimeline::system()
{
    static const std::shared_ptr<FocusTimeline> timeline = std::make_shared<SystemTimeline>();
    return timeline;
}

} // namespace vantle
