/*
 * Fetches the release notes over the network, decodes them on a worker thread and stores the raw
 * body for later. fetchReleases() checks the endpoint, sends the request, then hands the body to
 * decodeAndKeep(); the failures it detects on the way come back in Fetched::error.
 * cachedReleases() runs the same decoder over the stored body, without the network.
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesClient.h"

#include "Persistence/ApplicationSupportStore.h"
#include "Platform/Network/ServiceRequest.h"
#include "Platform/UserDefaults.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

namespace vantle {

QString ReleaseNotesError::errorDescription() const
{
    return kind == Kind::Offline ? QStringLiteral("Vantle couldn't reach the internet.")
                                 : QStringLiteral("Vantle couldn't load release notes right now.");
}

std::optional<QUrl> ReleaseNotesConfig::endpoint(const UserDefaults& defaults)
{
    return ServiceRequest::endpoint(defaults, kEndpointKey, kPath);
}

// Both the endpoint and the cache may be absent: without a cache nothing is stored and
// cachedReleases() is empty.
ReleaseNotesClient::ReleaseNotesClient(
    std::optional<QUrl> endpoint, std::shared_ptr<SecureKeyValueStore> cache, std::chrono::milliseconds transferTimeout)
    : m_endpoint(std::move(endpoint))
    , m_cache(std::move(cache))
    , m_transferTimeout(transferTimeout)
{ }

ReleaseNotesClient ReleaseNotesClient::live()
{
    // One store for the run: every copy of the live client shares it.
    static const std::shared_ptr<SecureKeyValueStore> cache
        = std::make_shared<ApplicationSupportStore>(QStringLiteral("Vantle/ReleaseNotes"), ApplicationSupportStore::Base::Cache);
    // The endpoint is read at each call, unlike the cache, so a changed setting reaches only
    // clients made afterwards.
    return ReleaseNotesClient(ReleaseNotesConfig::endpoint(UserDefaults::standard()), cache);
}

namespace {

ServiceRequest documentRequest(const QUrl& endpoint, std::chrono::milliseconds timeout)
{
    ServiceRequest request(endpoint);
    request.setHeader("Accept", "application/json").setTransferTimeout(timeout).setMaxBodySize(ReleaseNotesConfig::kMaxDocumentSize);
    return request;
}

// Decodes and keeps the body on a worker; the cache is only ever replaced
// by a body that decoded.
QFuture<std::optional<ReleaseNotesResponse>> decodeAndKeep(std::shared_ptr<SecureKeyValueStore> cache, QByteArray body)
{
    // The lambda owns the cache pointer and the body, so the worker does not depend on the client
    // staying alive.
    return QtConcurrent::run([cache = std::move(cache), body = std::move(body)] {
        std::optional<ReleaseNotesResponse> decoded = decodeReleaseNotes(body);
        if (decoded && cache)
            cache->write(ReleaseNotesClient::kCacheKey, body);
        return decoded;
    });
}

} // namespace

QCoro::Task<ReleaseNotesClient::Fetched> ReleaseNotesClient::fetchReleases() const
{
    Fetched result;
    if (!m_endpoint) {
        // Shares the error of a lost connection; a caller that must tell the two apart looks at
        // endpoint(), as ReleaseNotesModel::refresh() does.
        result.error = ReleaseNotesError::offline();
        co_return result;
    }
    const ServiceRequest request = documentRequest(*m_endpoint, m_transferTimeout);
    const ServiceReply reply = co_await request.send();
    if (reply.outcome == ServiceReply::Outcome::Offline) {
        result.error = ReleaseNotesError::offline();
        co_return result;
    }
    // Not HTTP, too large, or a status outside 2xx: the service gave no
    // usable document.
    if (!reply.isSuccess()) {
        result.error = ReleaseNotesError::server(reply.status);
        co_return result;
    }
    QFuture<std::optional<ReleaseNotesResponse>> work = decodeAndKeep(m_cache, reply.body);
    std::optional<ReleaseNotesResponse> document = co_await work;
    // A successful reply can still fail here: status 200 with a body that does not decode becomes
    // a server error carrying 200.
    if (!document)
        result.error = ReleaseNotesError::server(reply.status);
    else
        result.releases = std::move(document->releases);
    co_return result;
}

// Reads and decodes on the calling thread. An absent entry and an undecodable one both give an
// empty list, so callers cannot tell them apart.
QList<Release> ReleaseNotesClient::cachedReleases() const
{
    if (!m_cache)
        return {};
    const std::optional<QByteArray> stored = m_cache->read(kCacheKey);
    if (!stored)
        return {};
    std::optional<ReleaseNotesResponse> document = decodeReleaseNotes(*stored);
    return document ? std::move(document->releases) : QList<Release> {};
}

} // namespace vantle
