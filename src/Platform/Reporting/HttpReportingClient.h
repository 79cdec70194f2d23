#pragma once

#include "Platform/Reporting/ReportingClient.h"
#include "Platform/Reporting/ReportingConfig.h"

#include <QJsonArray>
#include <QObject>
#include <QSet>

class QNetworkAccessManager;
class QNetworkReply;

namespace vantle {

// The reporting service over HTTPS: crash reports left by earlier runs are
// uploaded (POST <endpoint>/crashes) once crash collection is on and deleted
// when the service took them; usage events are batched and posted to
// <endpoint>/events with the installation's random analytics id. Requests
// carry the public ingest key as "X-Ingest-Key". Certificates are checked as
// Qt checks them by default. Main thread only.
class HttpReportingClient : public QObject, public ReportingClient
{
    Q_OBJECT

public:
    HttpReportingClient(ReportingConfig config, QString crashFolder, QString installIdFile, QObject* parent = nullptr);
    ~HttpReportingClient() override;

    void setCrashCollectionEnabled(bool enabled) override;
    void deleteUnsentCrashReports() override;
    void setAnalyticsCollectionEnabled(bool enabled) override;
    void resetAnalyticsData() override;
    void logEvent(const QString& name, const QHash<QString, QString>& parameters) override;

    [[nodiscard]] qsizetype queuedEvents() const { return m_queue.size(); }
    // How long events gather before a batch goes out (2 s).
    void setFlushDelay(int milliseconds) { m_flushDelayMs = milliseconds; }

signals:
    // A crash report upload or an event batch finished (for tests and logs).
    void crashReportSent(const QString& path, bool ok);
    void eventsSent(bool ok);

private:
    void uploadPendingCrashReports();
    void flushEvents();
    [[nodiscard]] QString installId();
    [[nodiscard]] QNetworkReply* post(const QString& path, const QByteArray& body, const QByteArray& contentType);

    ReportingConfig m_config;
    QString m_crashFolder;
    QString m_installIdFile;
    QNetworkAccessManager* m_network;
    int m_flushDelayMs = 2000;
    bool m_analytics = false;
    bool m_flushScheduled = false;
    bool m_uploadedThisRun = false;
    QJsonArray m_queue;
    QSet<QString> m_uploading;
};

} // namespace vantle
