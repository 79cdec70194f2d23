/*
 * Wraps a timerfd as a Qt object: the kernel counts the time, a QSocketNotifier reports the
 * descriptor as readable, and the handler reads it and emits timeout(). Starting and stopping only
 * set the descriptor and switch the notifier, and do nothing when no descriptor could be made.
 */
#include "Platform/BootClockTimer.h"

#include <QSocketNotifier>

#include <algorithm>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace vantle {

namespace {
// 1500 ms becomes 1 s and 500000000 ns; timerfd_settime rejects a nanosecond part of a full second
// or more.
timespec toTimespec(std::chrono::milliseconds interval)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(interval);
    timespec spec {};
    spec.tv_sec = static_cast<time_t>(seconds.count());
    spec.tv_nsec = static_cast<long>(std::chrono::nanoseconds(interval - seconds).count());
    return spec;
}
} // namespace

// An interval below 1 ms is raised to 1 ms, because a zero one would disarm the timer in start().
BootClockTimer::BootClockTimer(std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent)
    , m_interval(interval < std::chrono::milliseconds(1) ? std::chrono::milliseconds(1) : interval)
{
    m_fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        // Reading clears the descriptor's readiness; left unread, it would wake the notifier again
        // at once.
        if (::read(m_fd, &expirations, sizeof expirations) == static_cast<ssize_t>(sizeof expirations) && expirations > 0) {
            // Switched off before the signal, so a slot that starts the timer again is not undone
            // afterwards.
            if (m_once)
                m_notifier->setEnabled(false);
            emit timeout();
        }
    });
}

BootClockTimer::~BootClockTimer()
{
    // Goes before the descriptor is closed, so the notifier never watches a closed number; left to
    // QObject, it would be deleted only afterwards.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void BootClockTimer::start()
{
    if (m_fd < 0)
        return;
    itimerspec spec {};
    spec.it_interval = toTimespec(m_interval);
    // The first timeout comes after one full interval, not at once.
    spec.it_value = spec.it_interval;
    ::timerfd_settime(m_fd, 0, &spec, nullptr);
    m_once = false;
    m_notifier->setEnabled(true);
}

void BootClockTimer::startOnce(std::chrono::milliseconds delay)
{
    if (m_fd < 0)
        return;
    itimerspec spec {};
    spec.it_value = toTimespec(std::max(delay, std::chrono::milliseconds(0)));
    if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
        spec.it_value.tv_nsec = 1; // an all-zero value would disarm the timer
    ::timerfd_settime(m_fd, 0, &spec, nullptr);
    m_once = true;
    m_notifier->setEnabled(true);
}

void BootClockTimer::stop()
{
    if (m_fd < 0)
        return;
    // All zeros disarms the timer.
    itimerspec spec {};
    ::timerfd_settime(m_fd, 0, &spec, nullptr);
    m_notifier->setEnabled(false);
}

} // namespace vantle

#include "moc_BootClockTimer.cpp"
