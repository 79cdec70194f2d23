#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

class Clock;

// A once-a-second schedule that starts at `anchor`: while `active`, `date`
// is the latest tick at anchor + k seconds not after now, and moves on at
// each following tick. Countdown views compute the time left for `date`, so
// their whole seconds change exactly as the time left crosses them.
class CountdownTicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime anchor READ anchor WRITE setAnchor NOTIFY anchorChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(QDateTime date READ date NOTIFY dateChanged FINAL)

public:
    explicit CountdownTicker(QObject* parent = nullptr);
    // A ticker on another clock (tests).
    CountdownTicker(std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    ~CountdownTicker() override;

    [[nodiscard]] QDateTime anchor() const { return m_anchor; }
    void setAnchor(const QDateTime& anchor);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] QDateTime date() const { return m_date; }

    // The clock of tickers made without one (the system's, unless a scene
    // pins it: see PinnedClockOf<CountdownTicker>).
    static void setDefaultClock(std::shared_ptr<Clock> clock);
    [[nodiscard]] static std::shared_ptr<Clock> defaultClock();

    // Milliseconds until the next tick (-1 while inactive).
    [[nodiscard]] qint64 nextTickIn() const;
    // Moves `date` to the tick due now and waits for the next (what the timer does).
    void tick();

    // Milliseconds from `now` to the next whole second of the countdown that
    // ticks now (the first made of those active with an anchor), else of the
    // wall clock, in 1…1000. Other once-a-second texts (the home page's
    // clock) change on it, so a window with both draws one frame a second,
    // not two.
    [[nodiscard]] static qint64 millisecondsToNextSecond(const QDateTime& now);

signals:
    void anchorChanged();
    void activeChanged();
    void dateChanged();

private:
    void reschedule();
    [[nodiscard]] bool paces() const;

    std::shared_ptr<Clock> m_clock;
    QDateTime m_anchor;
    bool m_active = true;
    QDateTime m_date;
    QTimer m_timer;
};

} // namespace vantle
