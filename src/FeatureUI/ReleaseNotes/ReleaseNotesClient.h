#pragma once

#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace vantle {

class SecureKeyValueStore;
class UserDefaults;

// The two failures callers tell apart, with the texts the user sees.
struct ReleaseNotesError {
    enum class Kind { Server, Offline };
    Kind kind = Kind::Server;
    // The HTTP status of a server failure; 0 when the answer had none.
    int status = 0;

    [[nodiscard]] static ReleaseNotesError server(int status) { return { Kind::Server, status }; }
    [[nodiscard]] static ReleaseNotesError offline() { return { Kind::Offline, 0 }; }
    [[nodiscard]] QString errorDescription() const;
    bool operator==(const ReleaseNotesError&) const = default;
};

struct ReleaseNotesConfig {
    static inline const QString kPath = QStringLiteral("/changelog");
    // A user default that points the client at another service (tests, a
    // self-hosted copy).
    static inline const QString kEndpointKey = QStringLiteral("releaseNotes.endpoint");
    static constexpr std::chrono::milliseconds kTransferTimeout { 20000 };
    // The document is read whole; a bigger answer is refused unread.
    static constexpr qint64 kMaxDocumentSize = qint64(2) << 20;

    // The endpoint: the user default, else the build's service host with
    // the path; none when neither names one.
    [[nodiscard]] static std::optional<QUrl> endpoint(const UserDefaults& defaults);
};

// Fetches the release-notes document and keeps the last body that decoded,
// byte for byte, under "releases.json" in its cache. Copies share the cache.
class ReleaseNotesClient
{
public:
    static inline const QString kCacheKey = QStringLiteral("releases.json");

    struct Fetched {
        QList<Release> releases;
        std::optional<ReleaseNotesError> error;
    };

    ReleaseNotesClient(std::optional<QUrl> endpoint, std::shared_ptr<SecureKeyValueStore> cache,
        std::chrono::milliseconds transferTimeout = ReleaseNotesConfig::kTransferTimeout);

    // The application's client: the configured endpoint and the cache
    // folder "Vantle/ReleaseNotes" under $XDG_CACHE_HOME.
    [[nodiscard]] static ReleaseNotesClient live();

    [[nodiscard]] const std::optional<QUrl>& endpoint() const { return m_endpoint; }

    // The releases of a freshly fetched document, in document order, the
    // body cached before it returns; or the error. Without an endpoint:
    // offline, with no request. Call on the GUI thread; decoding and the
    // cache write run on a worker.
    [[nodiscard]] QCoro::Task<Fetched> fetchReleases() const;
    // The cached document's releases; empty when there is none or it does
    // not decode (the entry is left alone).
    [[nodiscard]] QList<Release> cachedReleases() const;

private:
    std::optional<QUrl> m_endpoint;
    std::shared_ptr<SecureKeyValueStore> m_cache;
    std::chrono::milliseconds m_transferTimeout;
};

} // namespace vantle
