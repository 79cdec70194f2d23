#pragma once

#include <QAnimationDriver>

namespace vantle {

// An animation clock that moves only when told: tests step it to exact
// times, and the scenes run every animation to its end before the grab.
// Installed for the current thread while it lives.
class SteppingAnimationDriver : public QAnimationDriver
{
public:
    explicit SteppingAnimationDriver(QObject* parent = nullptr);
    ~SteppingAnimationDriver() override;

    [[nodiscard]] qint64 elapsed() const override { return m_elapsed; }
    // Moves the clock by `milliseconds` and advances every running animation.
    void step(qint64 milliseconds);
    // Steps in frames of `frame` ms for `milliseconds` in all.
    void run(qint64 milliseconds, qint64 frame = 16);

protected:
    // Qt's animation timer adds the driver's elapsed time to the time at
    // which the driver started, so it counts from each start.
    void start() override;

private:
    qint64 m_elapsed = 0;
};

} // namespace vantle
