#pragma once

#include <QObject>

#include <memory>

namespace vantle {

class FeatureSwitches;
class RemoteConfigClient;
class RemoteFeatureSwitches;
class ReportingClient;
class Telemetry;
class UpdatesModel;
struct UpdateCheckResult;
class UserDefaults;

// The shell's outward-facing services, owned by the delegate for the whole
// run: the update model (over the packager's feed, when there is one), the
// telemetry gate and the remote feature switches with their clients. The
// constructor builds them and restores the last known switches; the launch
// starts reporting and the update schedule.
class ShellServices : public QObject
{
    Q_OBJECT

public:
    ShellServices(UserDefaults& defaults, FeatureSwitches& switches, QObject* parent = nullptr);
    ~ShellServices() override;

    // Configures reporting and, only when that succeeded, starts telemetry
    // and the remote switches. Returns whether it did.
    bool startReporting();
    void startUpdates();

    [[nodiscard]] UpdatesModel& updates() const { return *m_updates; }
    [[nodiscard]] Telemetry& telemetry() const { return *m_telemetry; }

    // A finished check as the user sees it: a desktop notification for a
    // scheduled check that found a release, a dialog for a user's check.
    static void present(const UpdateCheckResult& result);

private:
    UserDefaults& m_defaults;
    std::unique_ptr<UpdatesModel> m_updates;
    std::unique_ptr<Telemetry> m_telemetry;
    std::unique_ptr<RemoteFeatureSwitches> m_remoteSwitches;
    std::unique_ptr<ReportingClient> m_client;
    std::unique_ptr<RemoteConfigClient> m_remoteConfig;
    bool m_reportingStarted = false;
};

} // namespace vantle
