/*
 * Talks to the feedback service: lists entries, submits a new one and fetches a screenshot. Each
 * of these calls hands its method, body, timeout and size limit to exchange, which reads the
 * token, sends the request and returns the body of a success. Failures leave as a thrown
 * FeedbackError, with failureOf mapping the transport outcome and status, so callers must be ready
 * to catch when they await. JSON answers are decoded after exchange returns, and one that cannot
 * be decoded is an error too.
 */
#include "FeatureUI/Feedback/FeedbackClient.h"

#include "FeatureUI/Feedback/FeedbackIdentity.h"
#include "Platform/Network/ServiceRequest.h"
#include "Platform/UserDefaults.h"

#include <QCoroFuture>
#include <QSysInfo>
#include <QThreadPool>
#include <QtConcurrent>

namespace vantle {

namespace {

const QString kEndpointKey = QStringLiteral("feedback.endpoint");

// The error of a reply that is no success, or nothing for a success.
std::optional<FeedbackError> failureOf(const ServiceReply& reply)
{
    using Outcome = ServiceReply::Outcome;
    // A null result is the only sign of success; exchange throws whatever else comes back.
    switch (reply.outcome) {
    case Outcome::Answered:
        if (reply.isSuccess())
            return std::nullopt;
        return FeedbackProtocol::refusalError(reply.status, reply.body);
    case Outcome::Offline:
        return FeedbackError(FeedbackError::Case::offline);
    case Outcome::TooLarge:
        // A success too large to read is an unreadable success; a refusal
        // too large to read still has its status.
        if (reply.status >= 200 && reply.status <= 299)
            return FeedbackError::server(200);
        return FeedbackProtocol::refusalError(reply.status, {});
    case Outcome::Failed:
        // A positive status means the service had answered before the failure, so it is judged as
        // a refusal; without one the error carries 0.
        return reply.status > 0 ? FeedbackProtocol::refusalError(reply.status, reply.body) : FeedbackError::server(0);
    }
    // Reached only by a value outside the listed cases, and reported like a failure without a
    // status.
    return FeedbackError::server(0);
}

// Builds the request with the token (taken off the GUI thread: the first
// read may wait on the keyring), sends it and returns the success body.
QCoro::Task<QByteArray> exchange(std::optional<QUrl> url, std::shared_ptr<FeedbackIdentity> identity, QByteArray method, QByteArray body,
    std::chrono::milliseconds timeout, qint64 maxBody)
{
    // Without an endpoint the call ends as offline before the token is read or anything is sent.
    if (!url)
        throw FeedbackError(FeedbackError::Case::offline);
    // The lambda holds its own shared pointer, which keeps the identity alive while the pool
    // thread reads. Awaiting the future suspends this coroutine instead of blocking its thread.
    QFuture<QString> reading = QtConcurrent::run(QThreadPool::globalInstance(), [identity] { return identity->token(); });
    const QString token = co_await reading;
    ServiceRequest request(*url);
    request.setMethod(std::move(method))
        .setHeader("X-Feedback-Key", token.toLatin1())
        .setHeader("Accept", "application/json")
        .setTransferTimeout(timeout)
        .setMaxBodySize(maxBody);
    // The GET calls pass an empty body and so send no content type.
    if (!body.isEmpty())
        request.setHeader("Content-Type", "application/json").setBody(std::move(body));
    QCoro::Task<ServiceReply> sending = request.send();
    ServiceReply reply = co_await std::move(sending);
    if (std::optional<FeedbackError> failure = failureOf(reply))
        throw *failure;
    co_return std::move(reply.body);
}

} // namespace

FeedbackClient::FeedbackClient(std::optional<QUrl> endpoint, std::shared_ptr<FeedbackIdentity> identity, std::optional<QString> appVersion,
    QString osVersion, Timeouts timeouts)
    : m_endpoint(std::move(endpoint))
    , m_identity(std::move(identity))
    , m_appVersion(std::move(appVersion))
    , m_osVersion(std::move(osVersion))
    , m_timeouts(timeouts)
{ }

FeedbackClient FeedbackClient::live()
{
    // No app version is known here; submissions carry none until setAppVersion supplies it.
    return FeedbackClient(liveEndpoint(UserDefaults::standard()), FeedbackIdentity::live(), std::nullopt, systemVersion());
}

std::optional<QUrl> FeedbackClient::liveEndpoint(const UserDefaults& defaults)
{
    return ServiceRequest::endpoint(defaults, kEndpointKey, QStringLiteral("/feedback"));
}

QString FeedbackClient::systemVersion()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() + QStringLiteral(")");
}

void FeedbackClient::setAppVersion(std::optional<QString> version)
{
    // An empty string is stored as no version, so an absent and a blank version are encoded alike.
    m_appVersion = version && !version->isEmpty() ? std::move(version) : std::nullopt;
}

QCoro::Task<FeedbackProtocol::ListResult> FeedbackClient::list() const
{
    // The endpoint and identity are passed by value, so exchange works on its own copies across
    // its suspensions and does not reach back into the client.
    QCoro::Task<QByteArray> fetching
        = exchange(m_endpoint, m_identity, QByteArrayLiteral("GET"), {}, m_timeouts.request, FeedbackProtocol::kJsonBodyLimit);
    const QByteArray body = co_await std::move(fetching);
    std::optional<FeedbackProtocol::ListResult> list = FeedbackProtocol::decodeList(body);
    // A success whose body does not decode gets the same error, server(200), as a success too
    // large to read.
    if (!list)
        throw FeedbackError::server(200);
    co_return std::move(*list);
}

QCoro::Task<FeedbackProtocol::SubmitResult> FeedbackClient::submit(
    FeedbackKind kind, QString title, QString description, std::optional<QByteArray> screenshot) const
{
    // Encoded before anything is awaited, so a later setAppVersion does not alter a submission
    // already under way.
    const QByteArray body
        = FeedbackProtocol::encode({ kind, std::move(title), std::move(description), std::move(screenshot), m_appVersion, m_osVersion });
    // Submitting has its own timeout, apart from the one the two fetches share, and its body may
    // include a screenshot.
    QCoro::Task<QByteArray> sending
        = exchange(m_endpoint, m_identity, QByteArrayLiteral("POST"), body, m_timeouts.submit, FeedbackProtocol::kJsonBodyLimit);
    const QByteArray answer = co_await std::move(sending);
    std::optional<FeedbackProtocol::SubmitResult> submitted = FeedbackProtocol::decodeSubmit(answer);
    if (!submitted)
        throw FeedbackError::server(200);
    co_return std::move(*submitted);
}

QCoro::Task<QByteArray> FeedbackClient::screenshot(QString id) const
{
    // Works on a copy, leaving the stored endpoint without the query for later calls. An absent
    // endpoint is passed on for exchange to report as offline. An id of "a&b" becomes
    // screenshot=a%26b, so it cannot split into a second query item.
    std::optional<QUrl> url = m_endpoint;
    if (url) {
        // One query item, replacing any the endpoint had; every character
        // but the unreserved ones is percent-encoded.
        url->setQuery(QStringLiteral("screenshot=") + QString::fromLatin1(QUrl::toPercentEncoding(id)), QUrl::StrictMode);
    }
    // The bytes are returned as received, without decoding, and under a size limit separate from
    // the JSON one.
    QCoro::Task<QByteArray> fetching
        = exchange(std::move(url), m_identity, QByteArrayLiteral("GET"), {}, m_timeouts.request, FeedbackProtocol::kScreenshotBodyLimit);
    co_return co_await std::move(fetching);
}

} // namespace vantle
