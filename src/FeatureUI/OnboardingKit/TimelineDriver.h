#pragma once

#include "FeatureUI/OnboardingKit/OnboardingSchedules.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

class Clock;

// Redraws a view at the dates of a schedule and at no others: `time` (timeline
// seconds, from the clock) changes at each date, and between dates nothing
// runs. A schedule that yields no further date stops the driver; it never
// spins. The clock is the process's (setClock), so scenes pin it and stand
// still. Main thread only.
class TimelineDriver : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY scheduleChanged FINAL)
    Q_PROPERTY(double period READ period WRITE setPeriod NOTIFY scheduleChanged FINAL)
    Q_PROPERTY(double activeFraction READ activeFraction WRITE setActiveFraction NOTIFY scheduleChanged FINAL)
    Q_PROPERTY(double frameRate READ frameRate WRITE setFrameRate NOTIFY scheduleChanged FINAL)
    Q_PROPERTY(QList<double> marks READ marks WRITE setMarks NOTIFY scheduleChanged FINAL)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged FINAL)
    Q_PROPERTY(double time READ time NOTIFY timeChanged FINAL)
    // A next date is waited for.
    Q_PROPERTY(bool scheduled READ isScheduled NOTIFY timeChanged FINAL)

public:
    enum class Kind { Burst, CycleMarks };
    Q_ENUM(Kind)

    explicit TimelineDriver(QObject* parent = nullptr);
    ~TimelineDriver() override;

    // The clock of every driver made after the call; none: the system's.
    static void setClock(std::shared_ptr<const Clock> clock);
    [[nodiscard]] static double now();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] double period() const { return m_burst.period; }
    [[nodiscard]] double activeFraction() const { return m_burst.activeFraction; }
    [[nodiscard]] double frameRate() const { return m_burst.frameRate; }
    [[nodiscard]] QList<double> marks() const { return m_marks.marks; }
    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] double time() const { return m_time; }
    [[nodiscard]] bool isScheduled() const { return m_timer.isActive(); }
    // The date waited for (tests).
    [[nodiscard]] std::optional<double> nextDate() const { return m_next; }

    void setKind(Kind kind);
    void setPeriod(double period);
    void setActiveFraction(double fraction);
    void setFrameRate(double rate);
    void setMarks(const QList<double>& marks);
    void setRunning(bool running);

    // The date after `t` by the current schedule.
    [[nodiscard]] std::optional<double> dateAfter(double t) const;

signals:
    void scheduleChanged();
    void runningChanged();
    void timeChanged();

private:
    void restart();
    void fire();
    void arm(double now);

    std::shared_ptr<const Clock> m_clock;
    Kind m_kind = Kind::Burst;
    BurstSchedule m_burst;
    CycleMarksSchedule m_marks;
    bool m_running = true;
    double m_time = 0;
    std::optional<double> m_next;
    QTimer m_timer;
};

} // namespace vantle
