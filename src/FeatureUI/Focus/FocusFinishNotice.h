#pragma once

#include "FeatureUI/Focus/FocusTimerState.h"
#include "Platform/Notifications/UserTimerUnit.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace vantle {

class Clock;
class UserDefaults;

// Announces "Focus timer finished" for a run that ends after we quit. While
// the application runs, the timer's own finish announces the end, so a
// request only waits here; at quit a request still pending becomes a timer
// of the user's service manager that runs `<program> --focus-notify <end>`,
// and that command shows the notice only if the stored state is still that
// very run (a paused, reset or replaced run stays silent). Each new request
// and each removal withdraws a timer left from before. Main thread only.
class FocusFinishNotice final : public QObject, public FocusTimerNotifier
{
    Q_OBJECT

public:
    static const QString kTitle; // "Focus timer finished"
    static const QString kUnitName; // the service manager's unit, without suffix
    static const QString kNotifyOption; // "--focus-notify"

    // `program` is the executable the service manager runs.
    FocusFinishNotice(QDBusConnection bus, QString program, std::shared_ptr<Clock> clock, QObject* parent = nullptr);

    void schedule(const QDateTime& end) override;
    void remove() override;
    [[nodiscard]] const std::optional<QDateTime>& pending() const { return m_pending; }

    // Leaves a pending request with the service manager (run at quit).
    void handOver();

    // The command-line side: shows the notice when `defaults` still hold a
    // run ending at `endMSecs` (ms since 1970). Returns the process exit code.
    static int deliver(const UserDefaults& defaults, const QDBusConnection& bus, const QString& endMSecs);

private:
    UserTimerUnit m_unit;
    QString m_program;
    std::shared_ptr<Clock> m_clock;
    std::optional<QDateTime> m_pending;
};

} // namespace vantle
