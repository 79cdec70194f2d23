#include "Platform/Network/ServiceRequest.h"

#include "Platform/Reporting/ReportingConfig.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#ifndef VANTLE_SERVICE_HOST
#define VANTLE_SERVICE_HOST ""
#endif

namespace vantle {

namespace {

// The one network manager of our services, made on first use on the GUI
// thread and owned by the application object.
QNetworkAccessManager* serviceNetwork()
{
    static QPointer<QNetworkAccessManager> network;
    Q_ASSERT(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread());
    if (!network) {
        network = new QNetworkAccessManager(QCoreApplication::instance());
        network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return network;
}

// co_await ReplyEnd(reply): resumes once the reply has finished, or once it
// is destroyed unfinished (its manager went with the application). QCoro's
// own awaiter waits for finished() alone, which a destroyed reply never
// sends: the waiting frames would never end. Owns nothing, so a temporary of
// it may be destroyed twice (docs/STYLE.md, "GCC 12 and coroutines").
class ReplyEnd
{
public:
    explicit ReplyEnd(QNetworkReply* reply)
        : m_reply(reply)
    { }

    [[nodiscard]] bool await_ready() const noexcept { return !m_reply || m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        // Whichever comes first ends the wait; the other is cut before resuming.
        auto connections = std::make_shared<std::pair<QMetaObject::Connection, QMetaObject::Connection>>();
        const auto resume = [connections, waiting] {
            QObject::disconnect(connections->first);
            QObject::disconnect(connections->second);
            waiting.resume();
        };
        connections->first = QObject::connect(m_reply, &QNetworkReply::finished, resume);
        connections->second = QObject::connect(m_reply, &QObject::destroyed, resume);
    }
    void await_resume() const noexcept { }

private:
    QNetworkReply* m_reply;
};

static_assert(std::is_trivially_destructible_v<ReplyEnd>);

// Errors of the transfer itself (connection, time-out, TLS, proxy), as
// opposed to what the service answered or how it spoke.
bool isTransferError(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

ServiceRequest::ServiceRequest(QUrl url)
    : m_url(std::move(url))
{ }

ServiceRequest& ServiceRequest::setMethod(QByteArray method)
{
    m_method = std::move(method);
    return *this;
}

ServiceRequest& ServiceRequest::setHeader(const QByteArray& name, QByteArray value)
{
    for (auto& header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = std::move(value);
            return *this;
        }
    }
    m_headers.append({ name, std::move(value) });
    return *this;
}

ServiceRequest& ServiceRequest::setBody(QByteArray body)
{
    m_body = std::move(body);
    return *this;
}

ServiceRequest& ServiceRequest::setTransferTimeout(std::chrono::milliseconds timeout)
{
    m_timeout = timeout;
    return *this;
}

ServiceRequest& ServiceRequest::setMaxBodySize(qint64 bytes)
{
    m_maxBodySize = bytes;
    return *this;
}

QCoro::Task<ServiceReply> ServiceRequest::send() const
{
    ServiceReply result;
    if (!ReportingConfig::isAllowedUrl(m_url)) {
        // Only HTTPS leaves this machine: anything else is refused unsent.
        result.outcome = ServiceReply::Outcome::Offline;
        result.error = QNetworkReply::ProtocolUnknownError;
        co_return result;
    }
    QNetworkRequest request(m_url);
    request.setTransferTimeout(int(m_timeout.count()));
    for (const auto& [name, value] : m_headers)
        request.setRawHeader(name, value);

    QNetworkAccessManager* network = serviceNetwork();
    QPointer<QNetworkReply> reply
        = m_body.isEmpty() && m_method == "GET" ? network->get(request) : network->sendCustomRequest(request, m_method, m_body);
    // The answer is read whole, so one without end (or a stated length past
    // the cap) is cut off before it fills memory.
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 cap = m_maxBodySize;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge, cap] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) {
            *tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge, cap](qint64 received, qint64) {
        if (received > cap && !*tooLarge) {
            *tooLarge = true;
            reply->abort();
        }
    });

    co_await ReplyEnd(reply.data());
    if (!reply) { // the application went away under the request
        result.outcome = ServiceReply::Outcome::Offline;
        result.error = QNetworkReply::OperationCanceledError;
        co_return result;
    }
    reply->deleteLater();
    result.error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.status = status.isValid() ? status.toInt() : 0;
    if (*tooLarge) {
        result.outcome = ServiceReply::Outcome::TooLarge;
    } else if (isTransferError(result.error)) {
        result.outcome = ServiceReply::Outcome::Offline;
    } else if (status.isValid()) {
        result.outcome = ServiceReply::Outcome::Answered;
        result.body = reply->readAll();
    } else {
        result.outcome = ServiceReply::Outcome::Failed;
    }
    co_return result;
}

QString ServiceRequest::serviceHost()
{
    return QStringLiteral(VANTLE_SERVICE_HOST);
}

std::optional<QUrl> ServiceRequest::serviceUrl(const QString& path)
{
    const QString host = serviceHost();
    if (host.isEmpty())
        return std::nullopt;
    QUrl url(QStringLiteral("https://") + host + path, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> ServiceRequest::endpoint(const UserDefaults& defaults, const QString& key, const QString& path)
{
    const DefaultsValue<QString> stored = defaults.stringValue(key);
    if (stored.value && !stored.value->trimmed().isEmpty())
        return QUrl(stored.value->trimmed(), QUrl::StrictMode);
    return serviceUrl(path);
}

} // namespace vantle
