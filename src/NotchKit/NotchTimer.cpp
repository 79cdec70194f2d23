/*
 * Wraps a single-shot QTimer and one stored callback: starting replaces both, cancelling drops
 * both, and a timeout takes the callback out before running it.
 */
#include "NotchKit/NotchPanelSurface.h"

#include <QTimer>

#include <chrono>

namespace vantle {

namespace {

class PreciseNotchTimer final : public NotchTimer
{
public:
    PreciseNotchTimer()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Move the callback out first: it may restart this timer.
            std::function<void()> fire = std::move(m_fire);
            // A moved-from std::function has unspecified content, so it is emptied here, before
            // the callback can store a new one.
            m_fire = {};
            if (fire)
                fire();
        });
    }

    void start(NotchDuration delay, std::function<void()> fire) override
    {
        m_fire = std::move(fire);
        // Negative delays become zero, and the cast drops fractions: 1.9 ms waits 1 ms.
        m_timer.start(std::chrono::duration_cast<std::chrono::milliseconds>(std::max(delay, NotchDuration::zero())));
    }
    void cancel() override
    {
        m_timer.stop();
        m_fire = {};
    }
    [[nodiscard]] bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};

} // namespace

std::unique_ptr<NotchTimer> makePreciseNotchTimer()
{
    return std::make_unique<PreciseNotchTimer>();
}

} // namespace vantle
