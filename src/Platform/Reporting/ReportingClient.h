#pragma once

#include <QHash>
#include <QString>

namespace vantle {

// The reporting service as the application uses it: crash collection and
// usage analytics, each switched on and off, with the deletion of unsent
// crash reports and the reset of the analytics data.
class ReportingClient
{
public:
    virtual ~ReportingClient() = default;

    virtual void setCrashCollectionEnabled(bool enabled) = 0;
    virtual void deleteUnsentCrashReports() = 0;
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
    // Drops queued events and forgets the installation's analytics id.
    virtual void resetAnalyticsData() = 0;
    virtual void logEvent(const QString& name, const QHash<QString, QString>& parameters) = 0;
};

// The client of a build without a reporting configuration: nothing leaves
// the machine. Crash reports are still written and deleted locally.
class NullReportingClient : public ReportingClient
{
public:
    explicit NullReportingClient(QString crashFolder);

    void setCrashCollectionEnabled(bool enabled) override;
    void deleteUnsentCrashReports() override;
    void setAnalyticsCollectionEnabled(bool) override { }
    void resetAnalyticsData() override { }
    void logEvent(const QString&, const QHash<QString, QString>&) override { }

private:
    QString m_crashFolder;
};

} // namespace vantle
