/*
 * Sends two kinds of data through post(), each with its own life. Crash reports are files: the
 * first time collection is switched on, each readable one is uploaded, and it is deleted only
 * after a 2xx answer. Usage events live only in memory: logEvent() queues them and arms one timer,
 * and flushEvents() sends the whole queue as one batch under the id from installId(). Replies are
 * handled asynchronously, and each handler releases its own reply.
 */
#include "Platform/Reporting/HttpReportingClient.h"

#include "Platform/Clock.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/RegularFile.h"
#include "Platform/Reporting/CrashHandler.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

namespace vantle {

VANTLE_DEFINE_LOG(lcReporting, "Reporting")

namespace {
constexpr int kReportingTimeoutMs = 30000;
// Reports are small text files; a bigger file is not one of ours.
constexpr qint64 kMaxCrashReportSize = 1024 * 1024;
constexpr qsizetype kMaxQueuedEvents = 500;
} // namespace

HttpReportingClient::HttpReportingClient(ReportingConfig config, QString crashFolder, QString installIdFile, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_crashFolder(std::move(crashFolder))
    , m_installIdFile(std::move(installIdFile))
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpReportingClient::~HttpReportingClient() = default;

QNetworkReply* HttpReportingClient::post(const QString& path, const QByteArray& body, const QByteArray& contentType)
{
    QUrl url = m_config.endpoint;
    QString base = url.path();
    // Trailing slashes go because `path` brings its own: a base of "/v1/" and "/events" give
    // "/v1/events".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(kReportingTimeoutMs);
    if (!m_config.ingestKey.isEmpty())
        request.setRawHeader("X-Ingest-Key", m_config.ingestKey.toUtf8());
    return m_network->post(request, body);
}

void HttpReportingClient::setCrashCollectionEnabled(bool enabled)
{
    CrashHandler::setEnabled(enabled);
    // One upload round per run: switching collection off and on again starts no second one, so a
    // failed report waits for the next start.
    if (enabled && !m_uploadedThisRun) {
        m_uploadedThisRun = true;
        uploadPendingCrashReports();
    }
}

void HttpReportingClient::uploadPendingCrashReports()
{
    for (const QString& report : CrashHandler::pendingReports(m_crashFolder)) {
        if (m_uploading.contains(report))
            continue;
        const RegularFileRead read = readRegularFile(report, kMaxCrashReportSize);
        // This also covers a report deleted since the listing. A skipped file stays in the folder;
        // read.error is worded to follow its name in the message.
        if (!read.ok()) {
            qCWarning(lcReporting, "The crash report %s %s; it is skipped", qUtf8Printable(QFileInfo(report).fileName()),
                qUtf8Printable(read.error));
            continue;
        }
        m_uploading.insert(report);
        QNetworkReply* reply = post(QStringLiteral("/crashes"), read.bytes, "text/plain; charset=utf-8");
        connect(reply, &QNetworkReply::finished, this, [this, reply, report] {
            reply->deleteLater();
            m_uploading.remove(report);
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Both tests are needed: a reply can finish without a network error and still carry a
            // status outside 200 to 299, and the report must then be kept.
            const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
            if (ok)
                QFile::remove(report);
            else
                qCWarning(lcReporting, "Crash report upload failed; kept for the next start: %s", qUtf8Printable(reply->errorString()));
            // Sent after the removal, so a receiver told of success no longer counts on the file.
            emit crashReportSent(report, ok);
        });
    }
}

void HttpReportingClient::deleteUnsentCrashReports()
{
    CrashHandler::deleteUnsent(m_crashFolder);
}

void HttpReportingClient::setAnalyticsCollectionEnabled(bool enabled)
{
    m_analytics = enabled;
    // A flush timer already armed still fires, but flushEvents() then finds analytics off and
    // sends nothing.
    if (!enabled)
        m_queue = QJsonArray();
}

void HttpReportingClient::resetAnalyticsData()
{
    m_queue = QJsonArray();
    // Without the file, the next installId() call makes a new random id, so later events are not
    // tied to earlier ones.
    QFile::remove(m_installIdFile);
}

QString HttpReportingClient::installId()
{
    // An id without braces has 36 characters, so 64 bytes leave room for stray white space. A
    // missing, longer or malformed file leads to a new id.
    if (const RegularFileRead read = readRegularFile(m_installIdFile, 64); read.ok()) {
        const QString stored = QString::fromLatin1(read.bytes).trimmed();
        if (!QUuid::fromString(stored).isNull())
            return stored;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Paths::ensureDirectory(QFileInfo(m_installIdFile).absolutePath(), 0700);
    QSaveFile save(m_installIdFile);
    // When the file cannot be written, the new id is still returned, but it serves this call only.
    if (save.open(QIODevice::WriteOnly)) {
        save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        save.write(id.toLatin1());
        save.commit();
    }
    return id;
}

void HttpReportingClient::logEvent(const QString& name, const QHash<QString, QString>& parameters)
{
    if (!m_analytics)
        return;
    // At 500 queued events the oldest makes room, so the queue never grows past the limit.
    if (m_queue.size() >= kMaxQueuedEvents)
        m_queue.removeFirst();
    QJsonObject values;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        values.insert(it.key(), it.value());
    QJsonObject event;
    event.insert(QStringLiteral("name"), name);
    event.insert(QStringLiteral("parameters"), values);
    event.insert(QStringLiteral("time"), Clock::system()->now().toString(Qt::ISODate));
    m_queue.append(event);
    // Only the first event of a batch arms the timer; later ones join without delaying it. With
    // 2000 ms, events at 0 and 1500 ms both leave at about 2000 ms.
    if (!m_flushScheduled) {
        m_flushScheduled = true;
        QTimer::singleShot(m_flushDelayMs, this, &HttpReportingClient::flushEvents);
    }
}

void HttpReportingClient::flushEvents()
{
    // Cleared before the early return; otherwise a flush with nothing to send would keep
    // logEvent() from ever arming the timer again.
    m_flushScheduled = false;
    if (!m_analytics || m_queue.isEmpty())
        return;
    QJsonObject body;
    body.insert(QStringLiteral("installId"), installId());
    body.insert(QStringLiteral("events"), m_queue);
    // The queue is emptied before the answer is known, so a failed batch is not sent again, and
    // events logged meanwhile form the next one.
    m_queue = QJsonArray();
    QNetworkReply* reply = post(QStringLiteral("/events"), QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json");
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (!ok)
            qCWarning(lcReporting, "Usage events were not sent: %s", qUtf8Printable(reply->errorString()));
        emit eventsSent(ok);
    });
}

} // namespace vantle

#include "moc_HttpReportingClient.cpp"
