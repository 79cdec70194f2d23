#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vantle {

class Clock;

// "Now", refreshed at the start of every minute of the injected clock: one
// precise single-shot timer re-armed to the next minute boundary each time
// it fires (a repeating timer would drift off the boundary). A timer that
// fires before the clock reaches the boundary is re-armed for the rest.
class MinuteClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged FINAL)

public:
    explicit MinuteClock(QObject* parent = nullptr);
    explicit MinuteClock(std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    ~MinuteClock() override;

    // The clock of the clocks QML creates (the system clock unless a test or
    // scene pins one: see PinnedDefaultClock).
    static void setDefaultClock(std::shared_ptr<Clock> clock);
    // The views' "now": the system clock unless a scene or test pinned another.
    [[nodiscard]] static std::shared_ptr<Clock> defaultClock();
    // A clock that reads `now`, for a model whose seam is a function.
    [[nodiscard]] static std::shared_ptr<Clock> reading(std::function<QDateTime()> now);

    // The clock's reading at the start of the current minute (or when the
    // clock was set).
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setClock(std::shared_ptr<Clock> clock);
    // Milliseconds until the armed timer fires.
    [[nodiscard]] int remainingMilliseconds() const { return m_timer.remainingTime(); }

signals:
    void nowChanged();

private:
    void arm(const QDateTime& from);
    void fire();

    std::shared_ptr<Clock> m_clock;
    QDateTime m_now;
    QTimer m_timer;
};

// Pins the clock of the clocks QML creates for as long as it lives, then
// gives back the one it found. The default clock is process-wide: a fixture
// or scene that set it by hand and left it set would hand its "now" to every
// view made after it. `Owner` is a type with a static default clock
// (MinuteClock, CountdownTicker).
template<class Owner> class PinnedClockOf
{
public:
    explicit PinnedClockOf(std::shared_ptr<Clock> clock)
        : m_previous(Owner::defaultClock())
    {
        Owner::setDefaultClock(std::move(clock));
    }
    ~PinnedClockOf() { Owner::setDefaultClock(std::move(m_previous)); }
    PinnedClockOf(const PinnedClockOf&) = delete;
    PinnedClockOf& operator=(const PinnedClockOf&) = delete;

private:
    std::shared_ptr<Clock> m_previous;
};

using PinnedDefaultClock = PinnedClockOf<MinuteClock>;

} // namespace vantle
