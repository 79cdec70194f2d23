#pragma once

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/Notch/NotchTabModelLifecycle.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

namespace vantle {

class Clock;

// What both data-backed notch tabs share: a watch task that loads once and
// then reloads for each signal of the provider's change stream, one signal at
// a time; a reload when the day changes, so spans and marks follow midnight;
// and a guard that drops the result of a load a newer one overtook (after an
// access request or a stopped task's late fetch). The watch task is the
// model's follower: stop() ends it at once, and so does destroying the
// model. Main thread only.
class NotchWatchedModel : public QObject, public NotchTabModelLifecycle
{
    Q_OBJECT

public:
    ~NotchWatchedModel() override;

    // Starts the watch task unless one is recorded (running, or ended with
    // its stream); returns at once.
    Q_INVOKABLE void start() override;
    // Ends the watch task and forgets it; the loaded data stays.
    Q_INVOKABLE void stop() override;
    // One full refresh; never fails.
    QCoro::Task<void> load();
    [[nodiscard]] bool hasWatchTask() const { return m_follower.isStarted(); }

    // Reloads when the clock's day differs from the last load's while the
    // watch task runs. A timer calls it at midnight; tests call it after
    // moving the clock.
    void checkDay();

    [[nodiscard]] const CalendarHelper& calendar() const { return m_calendar; }
    [[nodiscard]] const std::shared_ptr<Clock>& clock() const { return m_clock; }

protected:
    NotchWatchedModel(CalendarHelper calendar, std::shared_ptr<Clock> clock, QObject* parent);

    // Fetches and assigns; `isCurrent` tells whether a newer load began (or
    // the model went away) since this one started: the result is dropped then.
    virtual QCoro::Task<void> fetch(ReloadGeneration::Ticket ticket) = 0;
    [[nodiscard]] virtual ChangeStream changes() = 0;
    [[nodiscard]] bool isCurrent(const ReloadGeneration::Ticket& ticket) const { return m_generation.isCurrent(ticket); }
    // Logs a failed fetch once until a fetch succeeds again.
    void noteFetch(bool succeeded, const char* what, const QString& error = {});
    // The day a load was made for (the day check compares with it).
    void markLoaded(const QDateTime& now);

private:
    void armDayTimer();

    CalendarHelper m_calendar;
    std::shared_ptr<Clock> m_clock;
    ReloadGeneration m_generation;
    bool m_failureLogged = false;
    std::optional<QDate> m_loadedDay;
    QTimer m_dayTimer;
    ChangeFollower m_follower;
};

} // namespace vantle
