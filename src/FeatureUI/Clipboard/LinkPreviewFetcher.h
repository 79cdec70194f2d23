#pragma once

#include "FeatureUI/Clipboard/LinkPreviewSource.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace vantle {

// Which addresses a preview may reach. The default admits public addresses
// only: a copied link must not make the app probe the user's own machine or
// network (loopback, link-local, private, shared, unique-local, multicast and
// unspecified addresses are refused).
class PreviewAddressPolicy
{
public:
    using Admits = std::function<bool(const QHostAddress&)>;
    PreviewAddressPolicy();
    explicit PreviewAddressPolicy(Admits admits);

    [[nodiscard]] bool admits(const QHostAddress& address) const { return m_admits(address); }
    [[nodiscard]] static bool isPublic(const QHostAddress& address);

private:
    Admits m_admits;
};

// How long one preview download may wait for its next bytes, and take in
// all, the lookup of its host included.
struct LinkPreviewTimeouts {
    int idleMs = 10'000;
    int totalMs = 20'000;
};

// Turns a copied web address into a small preview thumbnail: reads the page
// up to the end of its head (1 MiB at most), takes the preview image its
// meta tags name (the first three candidates, 10 MiB each) and returns it at
// most 640 pixels on the longer side, as JPEG (opaque) or PNG. No cookies,
// no cache. Redirects are followed by hand (5 at most), each one checked.
//
// Each request's host is resolved once: every address must pass the policy,
// and the request goes to the first of them, the name kept in the Host
// header and as the name TLS verifies. A second lookup by the network stack
// could answer otherwise (DNS rebinding) and reach a local service.
// Main thread (the network manager's).
class LinkPreviewFetcher final : public LinkPreviewSource
{
public:
    // A host name's addresses, none when it does not resolve. Runs on a
    // worker thread.
    using HostResolver = std::function<QList<QHostAddress>(const QString& host)>;

    static constexpr qint64 kPageLimit = 1'048'576;
    static constexpr qint64 kImageLimit = 10'485'760;
    static constexpr int kCandidates = 3;
    static constexpr int kThumbnailPixels = 640;
    static constexpr int kMaxRedirects = 5;
    static constexpr int kIdleTimeoutMs = LinkPreviewTimeouts {}.idleMs;
    static constexpr int kTotalTimeoutMs = LinkPreviewTimeouts {}.totalMs;

    using Timeouts = LinkPreviewTimeouts;

    // No resolver: the system's.
    explicit LinkPreviewFetcher(PreviewAddressPolicy policy = {}, HostResolver resolver = {}, Timeouts timeouts = {});
    ~LinkPreviewFetcher() override;

    QCoro::Task<LinkPreviewOutcome> preview(QUrl url) override;

    [[nodiscard]] static QString userAgent();
    [[nodiscard]] static const QStringList& imageKeys();
    [[nodiscard]] static std::optional<QByteArray> thumbnail(const QByteArray& bytes);
    [[nodiscard]] static QList<QUrl> previewImageURLs(const QString& html, const QUrl& baseURL);
    [[nodiscard]] static QHash<QString, QString> attributes(const QString& tag);
    [[nodiscard]] static QString decodingEntities(const QString& text);
    [[nodiscard]] static std::optional<QString> characterForEntity(const QString& name);

    struct Body {
        QByteArray data;
        QUrl url;
        QString mimeType;
    };

private:
    QCoro::Task<std::optional<Body>> download(QUrl url, qint64 limit, bool isPage);
    // The checked address to connect to, none when the URL may not be fetched.
    QCoro::Task<std::optional<QHostAddress>> admittedAddress(QUrl url, QDeadlineTimer deadline);

    PreviewAddressPolicy m_policy;
    HostResolver m_resolver;
    Timeouts m_timeouts;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // Shared with the lookups under way, which may end after the fetcher.
    std::shared_ptr<std::atomic_bool> m_alive = std::make_shared<std::atomic_bool>(true);
};

} // namespace vantle
