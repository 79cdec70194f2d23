#pragma once

#include "FeatureUI/Focus/FocusCelebrationRequest.h"

#include <QObject>

#include <functional>
#include <optional>

namespace vantle {

class UserDefaults;

// Decides when a focus celebration is pending: at most one request at a time,
// from a finished run or a preview of the settings page, cleared when the
// celebration with its id ends. Remembers a break a card button started so
// that the run ending it is celebrated as the break being over.
class FocusCelebrationCenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBreakMinutes = 5;
    static constexpr int kPreviewMinutes = 25;
    static constexpr int kDefaultTimerMinutes = 25;
    [[nodiscard]] static QString timerMinutesKey() { return QStringLiteral("focus.timerMinutes"); }

    // `defaults` holds the timer's length for "again"; the process-wide store when none.
    explicit FocusCelebrationCenter(UserDefaults* defaults = nullptr, QObject* parent = nullptr);

    [[nodiscard]] const std::optional<FocusCelebrationRequest>& request() const { return m_request; }
    [[nodiscard]] bool isBreakRunning() const { return m_breakRunning; }

    // Starts a focus-timer run of the given minutes (the service container's run handler).
    std::function<void(int minutes)> startRun;

    // A run of `runMinutes` ended and is to be celebrated in `style`. Clears
    // the break flag for every style, "off" included (which shows nothing).
    void celebrate(int runMinutes, FocusCelebrationStyle style);
    void preview(FocusCelebrationStyle style);
    // The settings page's preview by raw value; false for a text naming no style.
    Q_INVOKABLE bool preview(const QString& rawValue);
    void perform(FocusCelebrationAction action);
    void finish(const QUuid& id);

signals:
    // Only when the pending request really changes.
    void requestChanged();

private:
    void setRequest(std::optional<FocusCelebrationRequest> request);
    [[nodiscard]] int timerMinutes() const;

    UserDefaults* m_defaults;
    std::optional<FocusCelebrationRequest> m_request;
    bool m_breakRunning = false;
};

} // namespace vantle
