#pragma once

#include <QObject>

#include <chrono>

class QSocketNotifier;

namespace vantle {

// A timer on CLOCK_BOOTTIME (a timerfd watched by the event loop):
// unlike QTimer it counts the time the machine slept, so "once a day" stays
// a day of wall time across suspends. Falls back to CLOCK_MONOTONIC where
// the kernel lacks the boot clock. Main thread only.
class BootClockTimer : public QObject
{
    Q_OBJECT

public:
    explicit BootClockTimer(std::chrono::milliseconds interval, QObject* parent = nullptr);
    ~BootClockTimer() override;

    // Whether the timer could be set up at all.
    [[nodiscard]] bool isValid() const { return m_fd >= 0; }
    // Fires every interval until stopped.
    void start();
    // Fires once, `delay` from now (0 or less: as soon as the loop turns).
    void startOnce(std::chrono::milliseconds delay);
    void stop();

signals:
    // Once per elapsed interval; intervals missed while the loop was busy fire once.
    void timeout();

private:
    std::chrono::milliseconds m_interval;
    bool m_once = false;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vantle
