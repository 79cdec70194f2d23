#pragma once

#include "FeatureUI/Focus/FocusTimerState.h"
#include "Platform/WakeScheduler.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vantle {

class Clock;
class UserDefaults;

// The one countdown of focus mode. Its operations are the only writers of
// its state; each persists what it changed, so a run survives quitting. A
// run counts down to an absolute end on a clock that keeps counting through
// suspend; at the end the timer finishes and calls `onFinish`. Every wake
// checks that the run it was armed for is still the current one, so stale
// wakes are harmless. Main thread only.
class FocusTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The focus session owns the timer")

    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged FINAL)
    Q_PROPERTY(QDateTime endsAt READ endsAt NOTIFY stateChanged FINAL)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged FINAL)
    Q_PROPERTY(QDateTime tickAnchor READ tickAnchor NOTIFY stateChanged FINAL)

public:
    enum class Phase { Running, Paused, Idle, Finished };
    Q_ENUM(Phase)

    static constexpr double kDefaultDuration = 1500;
    static const QList<int> presetMinutes;

    // The timer's own stored keys; nothing else writes them.
    [[nodiscard]] static QString durationKey() { return QStringLiteral("focus.timer.duration"); }
    [[nodiscard]] static QString stateKey() { return QStringLiteral("focus.timer.state"); }
    [[nodiscard]] static QString endsAtKey() { return QStringLiteral("focus.timer.endsAt"); }
    [[nodiscard]] static QString remainingKey() { return QStringLiteral("focus.timer.remaining"); }

    // Restores the stored state before returning.
    FocusTimer(UserDefaults& defaults, std::shared_ptr<Clock> clock, std::shared_ptr<WakeScheduler> wakes,
        std::shared_ptr<FocusTimerNotifier> notifier, QObject* parent = nullptr);
    ~FocusTimer() override;

    [[nodiscard]] const FocusTimerState& state() const { return m_state; }
    [[nodiscard]] Phase phase() const;
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] QDateTime endsAt() const; // invalid unless running
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] QDateTime tickAnchor() const;

    std::function<void()> onFinish;

    Q_INVOKABLE void setMinutes(int minutes);
    Q_INVOKABLE void start();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void reset();
    Q_INVOKABLE [[nodiscard]] double remaining(const QDateTime& at) const;
    Q_INVOKABLE [[nodiscard]] double remainingNow() const;

    // Whether the stored state is a run ending at `end` (within a
    // millisecond): how a notice sent after quitting tells a live run from a
    // paused, reset or replaced one.
    [[nodiscard]] static bool storedRunEndsAt(const UserDefaults& defaults, const QDateTime& end);
    // The latest instant a restored or started run may end at.
    [[nodiscard]] static QDateTime latestEnd();

signals:
    void stateChanged();
    void durationChanged();
    // A run reached its end while the application ran.
    void finished();

private:
    void setState(FocusTimerState state);
    void setDuration(double duration);
    void run(const QDateTime& end);
    void persist();
    void restore();
    void wake(const QDateTime& end);

    UserDefaults& m_defaults;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<WakeScheduler> m_wakes;
    std::shared_ptr<FocusTimerNotifier> m_notifier;
    FocusTimerState m_state = focusstate::Idle {};
    double m_duration = kDefaultDuration;
    std::unique_ptr<WakeScheduler::Pending> m_finishTask;
};

} // namespace vantle
