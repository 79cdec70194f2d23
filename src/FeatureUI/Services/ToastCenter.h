#pragma once

#include "FeatureUI/Services/Toast.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

// A one-shot timer the toast center schedules a dismissal on. Destroying it
// or calling cancel() means `fire` is never called.
class ToastTimer
{
public:
    virtual ~ToastTimer() = default;
    virtual void start(std::chrono::milliseconds duration, std::function<void()> fire) = 0;
    virtual void cancel() = 0;
};

// At most one toast at a time: showing one replaces the current one at once,
// and each shown toast gets its own dismissal timer, which removes only that
// toast (compared by id), whatever replaced it meanwhile. Main thread only.
class ToastCenter : public QObject
{
    Q_OBJECT

public:
    using TimerFactory = std::function<std::unique_ptr<ToastTimer>()>;

    // Dismissals on a precise main-thread QTimer.
    explicit ToastCenter(QObject* parent = nullptr);
    explicit ToastCenter(TimerFactory timers, QObject* parent = nullptr);
    ~ToastCenter() override;

    [[nodiscard]] const std::optional<Toast>& current() const { return m_current; }

    void show(Toast toast, std::chrono::milliseconds duration);
    // Removes the current toast now; its pending dismissal never fires.
    void dismiss();

    [[nodiscard]] static TimerFactory qtTimers();

signals:
    // Only when the shown toast changes by id (or appears or goes).
    void currentChanged();

private:
    void setCurrent(std::optional<Toast> toast);

    TimerFactory m_timers;
    std::optional<Toast> m_current;
    std::unique_ptr<ToastTimer> m_dismissTimer;
};

} // namespace vantle
