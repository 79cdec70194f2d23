/*
 * Carries remote Boolean values into the live FeatureSwitches set and keeps a stored copy as a
 * JSON array of names. restoreLastKnown reads that copy back without needing a client. start
 * registers defaults on the client, then lets three events lead to apply: finished initialization,
 * a successful fetch and an update notice. apply rebuilds the whole switched-off set each time, so
 * a feature turned on again simply drops out of it.
 */
#include "App/RemoteFeatureSwitches.h"

#include "Platform/Logging.h"
#include "Platform/Reporting/RemoteConfigClient.h"
#include "Platform/UserDefaults.h"
#include "Providers/FeatureSwitch.h"
#include "Providers/FeatureSwitches.h"

#include <QPointer>

#include <algorithm>

namespace vantle {

VANTLE_DEFINE_LOG(lcRemoteConfig, "RemoteConfig")

RemoteFeatureSwitches::RemoteFeatureSwitches(FeatureSwitches& switches, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_switches(switches)
    , m_defaults(defaults)
{ }

// Accepts the stored array only as a whole: a list holding one string and one number fails the
// check and counts as nothing switched off. A string that names no known feature is skipped alone,
// so the other names still take effect.
void RemoteFeatureSwitches::restoreLastKnown(FeatureSwitches& switches, const UserDefaults& defaults)
{
    QSet<FeatureSwitch> switchedOff;
    const DefaultsValue<nlohmann::json> stored = defaults.arrayValue(kStorageKey);
    const bool allStrings
        = stored.found() && std::all_of(stored.value->begin(), stored.value->end(), [](const nlohmann::json& v) { return v.is_string(); });
    if (allStrings) {
        for (const nlohmann::json& value : *stored.value)
            if (const auto feature = featureSwitchFromRawValue(QString::fromStdString(value.get<std::string>())))
                switchedOff.insert(*feature);
    }
    // Runs even when nothing usable was stored, in which case it passes an empty set.
    switches.setSwitchedOff(switchedOff);
}

void RemoteFeatureSwitches::start(RemoteConfigClient& client)
{
    // A second call is ignored, so the callbacks and the update listener are registered at most
    // once.
    if (m_client)
        return;
    // Set before any callback is registered, since the callbacks and apply() reach the client
    // through this member.
    m_client = &client;
    client.setMinimumFetchInterval(std::chrono::seconds(kMinimumFetchIntervalSeconds));
    // Each feature defaults to true, so only an explicit false can put one in the switched-off
    // set.
    QHash<QString, bool> defaults;
    for (const FeatureSwitch feature : allFeatureSwitches())
        defaults.insert(toRawValue(feature), true);
    client.setDefaults(defaults);

    // The callbacks may run after this object is gone; the QPointer then reads null and they
    // return before touching it.
    QPointer<RemoteFeatureSwitches> self(this);
    client.ensureInitialized([self](std::optional<QString> error) {
        if (!self)
            return;
        if (error) {
            qCCritical(lcRemoteConfig, "Remote Config fetch failed; keeping the last known switches: %s", qUtf8Printable(*error));
            return;
        }
        // Applies what the client holds after initialization, without waiting for the fetch. If
        // the fetch then fails, this result stays in force.
        self->apply();
        self->m_client->fetchAndActivate([self](std::optional<QString> fetchError) {
            if (!self)
                return;
            if (fetchError) {
                qCCritical(lcRemoteConfig, "Remote Config fetch failed; keeping the last known switches: %s", qUtf8Printable(*fetchError));
                return;
            }
            self->apply();
        });
    });

    client.addUpdateListener([self](std::optional<QString> error) {
        if (!self)
            return;
        if (error) {
            qCCritical(lcRemoteConfig, "Remote Config update stream failed: %s", qUtf8Printable(*error));
            return;
        }
        // An update notice only leads to activation here. A failed activation is logged, yet
        // apply() still runs and reads whatever values the client currently holds.
        self->m_client->activate([self](std::optional<QString> activateError) {
            if (activateError)
                qCCritical(lcRemoteConfig, "Remote Config activate failed: %s", qUtf8Printable(*activateError));
            if (self)
                self->apply();
        });
    });
}

void RemoteFeatureSwitches::apply()
{
    QSet<FeatureSwitch> switchedOff;
    QStringList names;
    for (const FeatureSwitch feature : allFeatureSwitches()) {
        if (!m_client->boolValue(toRawValue(feature))) {
            switchedOff.insert(feature);
            names << toRawValue(feature);
        }
    }
    // A false result ends the call, so neither the stored list nor the log is touched.
    if (!m_switches.setSwitchedOff(switchedOff))
        return;
    // Sorting makes the stored array and the log line independent of the order in which the
    // features are enumerated.
    names.sort();
    nlohmann::json stored = nlohmann::json::array();
    for (const QString& name : std::as_const(names))
        stored.push_back(name.toStdString());
    m_defaults.setValue(kStorageKey, stored);
    const QString listed = names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
    qCInfo(lcRemoteConfig, "Remote feature switches updated; off: %s", qUtf8Printable(listed));
}

} // namespace vantle

#include "moc_RemoteFeatureSwitches.cpp"
