#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vantle {

// One transient timer of the systemd user manager that runs a command at a
// wall time, also when we no longer run: the only facility of the desktop
// that acts at a set time on our behalf. `name` is the unit's name without
// suffix ("<name>.timer" starts "<name>.service").
class UserTimerUnit
{
public:
    UserTimerUnit(QDBusConnection bus, QString name);

    // Replaces any earlier timer of this name by one that runs `command`
    // (program first) at `at`, rounded up to a whole second. Waits for the
    // manager's answer; false (and one log line) when there is none.
    bool start(const QDateTime& at, const QStringList& command);
    // Withdraws the timer, without waiting; a timer that is gone is fine.
    void stop();

    [[nodiscard]] QString timerUnit() const { return m_name + QStringLiteral(".timer"); }
    [[nodiscard]] QString serviceUnit() const { return m_name + QStringLiteral(".service"); }

    // The manager's calendar form of `at` in UTC, rounded up to a whole second.
    [[nodiscard]] static QString calendarSpec(const QDateTime& at);

private:
    QDBusConnection m_bus;
    QString m_name;
};

} // namespace vantle
