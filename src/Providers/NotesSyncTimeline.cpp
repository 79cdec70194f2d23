/*
 * Turns a moment on the boot clock into a one-shot callback run by the Qt event loop of the
 * scheduling thread. Each timer arms a kernel descriptor with an absolute time, and a socket
 * notifier runs the stored action once that descriptor becomes readable. The caller must hold on
 * to the returned timer, since destroying it closes the descriptor and drops the action.
 */
#include "Providers/NotesSyncTimeline.h"

#include "Platform/Clock.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace vantle {

namespace {

class BootTimer final : public NotesSyncTimeline::Timer
{
public:
    BootTimer(NotesSyncTimeline::Instant at, std::function<void()> action)
        : m_action(std::move(action))
    {
        m_fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            return;
        itimerspec spec {};
        // An all-zero it_value would disarm the timer, so a moment of 0 or less becomes 1 ns,
        // which is already past and fires at once. A count of 2'500'000'000 splits into 2 s and
        // 500'000'000 ns.
        const auto count = std::max<qint64>(at.count(), 1);
        spec.it_value.tv_sec = time_t(count / 1'000'000'000);
        spec.it_value.tv_nsec = long(count % 1'000'000'000);
        ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &spec, nullptr);
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { fire(); });
    }

    ~BootTimer() override
    {
        // The timer may be dropped from inside its own notice: let the
        // notifier go once that notice has returned.
        if (m_notifier) {
            // Disabled first, so the event loop stops watching the descriptor before it is closed
            // below.
            m_notifier->setEnabled(false);
            m_notifier.release()->deleteLater();
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    void fire()
    {
        quint64 expirations = 0;
        [[maybe_unused]] const auto n = ::read(m_fd, &expirations, sizeof expirations);
        m_notifier->setEnabled(false);
        // The action may destroy this timer; nothing here is touched after it.
        auto action = std::move(m_action);
        if (action)
            action();
    }

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_action;
};

class BootTimeline final : public NotesSyncTimeline
{
public:
    Instant now() const override
    {
        timespec ts {};
        ::clock_gettime(CLOCK_BOOTTIME, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
    QDateTime wallNow() const override { return Clock::system()->now(); }
    std::unique_ptr<Timer> schedule(Instant at, std::function<void()> action) override
    {
        return std::make_unique<BootTimer>(at, std::move(action));
    }
};

} // namespace

std::shared_ptr<NotesSyncTimeline> NotesSyncTimeline::system()
{
    // The timeline holds no state, so all callers can share one instance.
    static const auto timeline = std::make_shared<BootTimeline>();
    return timeline;
}

} // namespace vantle
