#include "Platform/WakeScheduler.h"

#include "Platform/Logging.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

namespace vantle {

namespace {

// Owns one timer descriptor and its notifier. Deleted later, never inside its
// own notice, since the wake may cancel or replace the wake that fired.
class BoottimeWake final : public QObject
{
public:
    BoottimeWake(std::chrono::milliseconds delay, std::function<void()> wake)
        : m_wake(std::move(wake))
    {
        m_fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0) {
            // No boot-time clock: fall back to a timer that pauses with the machine.
            qCWarning(lcPlatform) << "timerfd unavailable; wake-ups may come late after suspend";
            QTimer::singleShot(std::max<std::chrono::milliseconds>(delay, std::chrono::milliseconds(0)), this, [this] { fire(); });
            return;
        }
        const auto total = std::max<long long>(delay.count(), 0);
        itimerspec spec {};
        spec.it_value.tv_sec = static_cast<time_t>(total / 1000);
        spec.it_value.tv_nsec = static_cast<long>((total % 1000) * 1000000);
        if (total == 0)
            spec.it_value.tv_nsec = 1; // an all-zero value would disarm the timer
        ::timerfd_settime(m_fd, 0, &spec, nullptr);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            [[maybe_unused]] const auto ignored = ::read(m_fd, &expirations, sizeof expirations);
            m_notifier->setEnabled(false);
            fire();
        });
    }

    ~BoottimeWake() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    void cancel()
    {
        m_wake = nullptr;
        if (m_notifier)
            m_notifier->setEnabled(false);
        deleteLater();
    }

private:
    void fire()
    {
        if (auto wake = std::exchange(m_wake, nullptr))
            wake();
    }

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_wake;
};

class BoottimePending final : public WakeScheduler::Pending
{
public:
    explicit BoottimePending(BoottimeWake* wake)
        : m_wake(wake)
    { }
    ~BoottimePending() override
    {
        if (m_wake)
            m_wake->cancel();
    }

private:
    QPointer<BoottimeWake> m_wake;
};

class BoottimeScheduler final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds delay, std::function<void()> wake) override
    {
        return std::make_unique<BoottimePending>(new BoottimeWake(delay, std::move(wake)));
    }
};

} // namespace

std::shared_ptr<WakeScheduler> WakeScheduler::boottime()
{
    static const auto scheduler = std::make_shared<BoottimeScheduler>();
    return scheduler;
}

} // namespace vantle
