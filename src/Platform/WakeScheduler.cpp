#include "Platform/WakeScheduler.h"

#include "Platform/BootClockTimer.h"
#include "Platform/Logging.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace vantle {

namespace {

// One wake on the boot-time timer. Deleted later, never inside its own
// notice, since the wake may cancel or replace the wake that fired.
class BoottimeWake final : public QObject
{
public:
    BoottimeWake(std::chrono::milliseconds delay, std::function<void()> wake)
        : m_wake(std::move(wake))
    {
        auto* timer = new BootClockTimer(std::chrono::milliseconds(1), this);
        if (!timer->isValid()) {
            // No timer descriptor at all: fall back to a timer that pauses with the machine.
            qCWarning(lcPlatform) << "timerfd unavailable; wake-ups may come late after suspend";
            QTimer::singleShot(std::max<std::chrono::milliseconds>(delay, std::chrono::milliseconds(0)), this, [this] { fire(); });
            return;
        }
        connect(timer, &BootClockTimer::timeout, this, [this] { fire(); });
        timer->startOnce(delay);
    }

    void cancel()
    {
        m_wake = nullptr;
        deleteLater();
    }

private:
    void fire()
    {
        if (auto wake = std::exchange(m_wake, nullptr))
            wake();
    }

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
