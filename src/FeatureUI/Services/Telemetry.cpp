/*
 * Keeps the reporting client's two collection switches in step with the preferences and forwards
 * usage events while sharing is on. start() stores the client, applies both preferences, then
 * listens for changes in the defaults. Each change runs applyPreferences() again, which acts on a
 * choice only if it differs from the one last applied; log() checks that same cached choice.
 */
#include "FeatureUI/Services/Telemetry.h"

#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/UsageEvent.h"
#include "Platform/Logging.h"
#include "Platform/Reporting/ReportingClient.h"
#include "Platform/UserDefaults.h"

namespace vantle {

VANTLE_DEFINE_LOG(lcTelemetry, "Telemetry")

Telemetry::Telemetry(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{ }

void Telemetry::start(ReportingClient& client)
{
    if (m_client)
        return;
    // Set before applyPreferences(), which uses the pointer unchecked.
    m_client = &client;
    emit isCollectingChanged();
    applyPreferences(true);
    connect(&m_defaults, &UserDefaults::changed, this, [this] { applyPreferences(false); });
}

void Telemetry::applyPreferences(bool force)
{
    const bool crashReports = readDefault(m_defaults, PreferenceKey::sendsCrashReports);
    const bool usageStatistics = readDefault(m_defaults, PreferenceKey::sharesUsageStatistics);
    // Without force, a stored value equal to the member's initial one, such as crash reports on,
    // would never reach the client at start().
    if (force || crashReports != m_sendsCrashReports) {
        m_sendsCrashReports = crashReports;
        m_client->setCrashCollectionEnabled(crashReports);
        if (!force && !crashReports)
            m_client->deleteUnsentCrashReports();
        qCInfo(lcTelemetry, "Crash reports %s", crashReports ? "on" : "off");
    }
    if (force || usageStatistics != m_sharesUsageStatistics) {
        m_sharesUsageStatistics = usageStatistics;
        m_client->setAnalyticsCollectionEnabled(usageStatistics);
        if (!force && !usageStatistics)
            m_client->resetAnalyticsData();
        qCInfo(lcTelemetry, "Usage statistics %s", usageStatistics ? "on" : "off");
    }
}

void Telemetry::log(const UsageEvent& event) const
{
    if (!m_client || !m_sharesUsageStatistics)
        return;
    const QMap<QString, QString> parameters = event.parameters();
    QHash<QString, QString> values;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        values.insert(it.key(), it.value());
    m_client->logEvent(event.name(), values);
}

} // namespace vantle

#include "moc_Telemetry.cpp"
