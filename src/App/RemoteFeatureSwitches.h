#pragma once

#include <QObject>

namespace vantle {

class FeatureSwitches;
class RemoteConfigClient;
class UserDefaults;

// Lets the reporting service's remote configuration switch off provider
// features for every installation: one Boolean parameter per feature (true,
// the default, leaves it on). The switched-off set goes to FeatureSwitches
// and is kept under "remoteConfig.switchedOff", so the next start begins
// with it even without network. Main thread only.
class RemoteFeatureSwitches : public QObject
{
    Q_OBJECT

public:
    static inline const QString kStorageKey = QStringLiteral("remoteConfig.switchedOff");
    static constexpr int kMinimumFetchIntervalSeconds = 3600;

    RemoteFeatureSwitches(FeatureSwitches& switches, UserDefaults& defaults, QObject* parent = nullptr);

    // Puts the stored set into `switches`; writes and logs nothing.
    static void restoreLastKnown(FeatureSwitches& switches, const UserDefaults& defaults);

    // Once, when reporting was configured: loads, fetches and follows
    // updates through `client`, which outlives this object.
    void start(RemoteConfigClient& client);

private:
    void apply();

    FeatureSwitches& m_switches;
    UserDefaults& m_defaults;
    RemoteConfigClient* m_client = nullptr;
};

} // namespace vantle
