/*
 * Checks which calls reach the reporting client, and in what order, when telemetry starts and when
 * preferences change. The recording client turns each call into one line of text, and the tests
 * compare whole lists, so an extra call fails as surely as a missing one. Telemetry has to be
 * started with a client before it passes anything on; after that a changed preference takes effect
 * at once.
 */
#include "FeatureUI/Services/Telemetry.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/UsageEvent.h"
#include "Platform/Reporting/ReportingClient.h"
#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace vantle {
namespace {

// Records every call as one line.
class RecordingReportingClient : public ReportingClient
{
public:
    void setCrashCollectionEnabled(bool enabled) override { calls << QStringLiteral("crash %1").arg(enabled ? "on" : "off"); }
    void deleteUnsentCrashReports() override { calls << QStringLiteral("delete reports"); }
    void setAnalyticsCollectionEnabled(bool enabled) override { calls << QStringLiteral("analytics %1").arg(enabled ? "on" : "off"); }
    void resetAnalyticsData() override { calls << QStringLiteral("reset analytics"); }
    void logEvent(const QString& name, const QHash<QString, QString>& parameters) override
    {
        // Only the page parameter is recorded, so a difference in any other would not show up in a
        // comparison.
        calls << QStringLiteral("event %1 %2").arg(name, parameters.value(QStringLiteral("page")));
    }
    QStringList calls;
};

class TelemetryTest : public ::testing::Test
{
protected:
    // Hands over the recorded lines and leaves the list empty, so a check sees just the calls made
    // since the previous one.
    QStringList takeCalls() { return std::exchange(client.calls, {}); }

    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    RecordingReportingClient client;
    // Declared last and so destroyed first, while the defaults and the client it was given still
    // exist.
    Telemetry telemetry { defaults };
};

TEST_F(TelemetryTest, FirstStartSendsCrashReportsOnlyAndTheForcedApplyDeletesNothing)
{
    EXPECT_FALSE(telemetry.isCollecting());
    telemetry.start(client);
    EXPECT_TRUE(telemetry.isCollecting());
    // The first apply states both settings, though no preference has been written.
    EXPECT_EQ(takeCalls(), (QStringList { "crash on", "analytics off" }));

    // Both off at start: switched off, but nothing deleted or reset.
    RecordingReportingClient other;
    writeDefault(defaults, PreferenceKey::sendsCrashReports, false);
    // The first instance still follows the same defaults and reports to its own client, so the
    // second needs a separate one to keep the calls apart.
    Telemetry second(defaults);
    second.start(other);
    EXPECT_EQ(other.calls, (QStringList { "crash off", "analytics off" }));
}

TEST_F(TelemetryTest, FollowsThePreferencesWhileRunning)
{
    telemetry.start(client);
    takeCalls();

    telemetry.log(UsageEvent::pageViewed(SidebarSection::home));
    writeDefault(defaults, PreferenceKey::sharesUsageStatistics, true);
    EXPECT_EQ(takeCalls(), (QStringList { "analytics on" }));
    telemetry.log(UsageEvent::pageViewed(SidebarSection::calendar));
    // The event logged while off is gone for good.
    EXPECT_EQ(takeCalls(), (QStringList { "event page_viewed calendar" }));

    writeDefault(defaults, PreferenceKey::sharesUsageStatistics, false);
    // Switching off while running also discards what was gathered, unlike being off at start.
    // Crash reports below follow the same pattern.
    EXPECT_EQ(takeCalls(), (QStringList { "analytics off", "reset analytics" }));
    telemetry.log(UsageEvent::notchExpanded());
    EXPECT_TRUE(takeCalls().isEmpty());

    writeDefault(defaults, PreferenceKey::sendsCrashReports, false);
    EXPECT_EQ(takeCalls(), (QStringList { "crash off", "delete reports" }));
    writeDefault(defaults, PreferenceKey::sendsCrashReports, true);
    EXPECT_EQ(takeCalls(), (QStringList { "crash on" }));

    defaults.setString(QStringLiteral("general.unrelated"), QStringLiteral("x"));
    EXPECT_TRUE(takeCalls().isEmpty());
    // A value of another type reads as the default: crash reports on, so nothing changes.
    defaults.setString(PreferenceKey::sendsCrashReports.name, QStringLiteral("no"));
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(TelemetryTest, NeverStartedItIgnoresPreferencesAndDropsEvents)
{
    writeDefault(defaults, PreferenceKey::sharesUsageStatistics, true);
    writeDefault(defaults, PreferenceKey::sendsCrashReports, false);
    telemetry.log(UsageEvent::notchExpanded());
    EXPECT_TRUE(client.calls.isEmpty());
    // Turning a preference on does not begin collecting; that takes a call to start.
    EXPECT_FALSE(telemetry.isCollecting());
}

} // namespace
} // namespace vantle
