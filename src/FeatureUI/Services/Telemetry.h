#pragma once

#include <QObject>

namespace vantle {

class ReportingClient;
struct UsageEvent;
class UserDefaults;

// Follows the two privacy preferences ("privacy.sendsCrashReports", on
// unless refused; "privacy.sharesUsageStatistics", off unless granted) and
// switches the reporting client's crash and analytics collection to match,
// from start() to the end of the run. Switching a choice off while running
// also deletes the unsent crash reports or resets the analytics data; the
// forced first application at start() deletes nothing. The one gate every
// usage event passes. Main thread only.
class Telemetry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCollecting READ isCollecting NOTIFY isCollectingChanged FINAL)

public:
    explicit Telemetry(UserDefaults& defaults, QObject* parent = nullptr);

    // Once, only when reporting was configured; `client` outlives this object.
    void start(ReportingClient& client);

    [[nodiscard]] bool isCollecting() const { return m_client != nullptr; }
    // The choices last applied to the client.
    [[nodiscard]] bool sendsCrashReports() const { return m_sendsCrashReports; }
    [[nodiscard]] bool sharesUsageStatistics() const { return m_sharesUsageStatistics; }

    // Sends `event` now when collecting and the user shares usage
    // statistics; otherwise drops it for good.
    void log(const UsageEvent& event) const;

signals:
    void isCollectingChanged();

private:
    void applyPreferences(bool force);

    UserDefaults& m_defaults;
    ReportingClient* m_client = nullptr;
    bool m_sendsCrashReports = true;
    bool m_sharesUsageStatistics = false;
};

} // namespace vantle
