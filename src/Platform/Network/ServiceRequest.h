#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <utility>

namespace vantle {

class UserDefaults;

// What one request to a service of ours came back with.
struct ServiceReply {
    enum class Outcome {
        // The service answered: `status` and the whole `body` (any status,
        // 404 and 500 included; the caller maps them).
        Answered,
        // The transfer failed before an answer was complete: an address we
        // refuse to talk to (no request is made), no connection, host not
        // found, the transfer time-out, TLS, a proxy. Also when a status had
        // already arrived.
        Offline,
        // The answer's body was larger than the request's cap; it was
        // dropped unread. `status` is the answer's.
        TooLarge,
        // Anything else: a reply that is not HTTP, a redirect refused, a
        // protocol failure. `status` is 0 when none arrived.
        Failed,
    };

    Outcome outcome = Outcome::Failed;
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;

    [[nodiscard]] bool isSuccess() const { return outcome == Outcome::Answered && status >= 200 && status <= 299; }
};

// One request to a service of ours, built up and then sent. Every request of
// the process goes through one network manager on the GUI thread (send()
// must be called there); redirects are followed only within the same origin,
// and the body is received whole up to a cap, never streamed.
class ServiceRequest
{
public:
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout { 30000 };
    static constexpr qint64 kDefaultMaxBodySize = qint64(1) << 20;

    explicit ServiceRequest(QUrl url);

    ServiceRequest& setMethod(QByteArray method);
    // Adds a header; a second one of the same name replaces the first.
    ServiceRequest& setHeader(const QByteArray& name, QByteArray value);
    ServiceRequest& setBody(QByteArray body);
    // The longest the transfer may go without receiving data (0: none).
    ServiceRequest& setTransferTimeout(std::chrono::milliseconds timeout);
    ServiceRequest& setMaxBodySize(qint64 bytes);

    [[nodiscard]] const QUrl& url() const { return m_url; }
    [[nodiscard]] const QByteArray& method() const { return m_method; }
    [[nodiscard]] std::chrono::milliseconds transferTimeout() const { return m_timeout; }
    [[nodiscard]] qint64 maxBodySize() const { return m_maxBodySize; }

    // Sends the request and waits for the whole answer. Never throws: every
    // failure is an outcome of the reply.
    [[nodiscard]] QCoro::Task<ServiceReply> send() const;

    // This build's service host (the VANTLE_SERVICE_HOST build setting);
    // empty when the build names none.
    [[nodiscard]] static QString serviceHost();
    // "https://" + the service host + `path`; none without a host.
    [[nodiscard]] static std::optional<QUrl> serviceUrl(const QString& path);
    // Where a feature talks to: the user default `key` when it holds a text
    // (a test or self-hosted service; the address check still applies when
    // sending), otherwise serviceUrl(path).
    [[nodiscard]] static std::optional<QUrl> endpoint(const UserDefaults& defaults, const QString& key, const QString& path);

private:
    QUrl m_url;
    QByteArray m_method = QByteArrayLiteral("GET");
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    std::chrono::milliseconds m_timeout = kDefaultTransferTimeout;
    qint64 m_maxBodySize = kDefaultMaxBodySize;
};

} // namespace vantle
