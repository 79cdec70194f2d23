#include "FeatureUI/Clipboard/LinkPreviewFetcher.h"

#include "FeatureUI/Clipboard/ClipboardImages.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent>

#include <QCoroFuture>

#include <atomic>
#include <coroutine>
#include <mutex>
#include <thread>

namespace vantle {
namespace {

bool inRange(const QHostAddress& address, const char* network)
{
    return address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(network)));
}

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The URL with its host replaced by the checked address, so the network
// stack makes no lookup of its own.
QUrl connectionURL(const QUrl& url, const QHostAddress& address)
{
    QUrl direct = url;
    direct.setHost(address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                                                                       : address.toString());
    return direct;
}

// The Host header the URL's name would have sent.
QByteArray hostHeader(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int port = url.port();
    const int standard = url.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    if (port >= 0 && port != standard)
        host += ':' + QByteArray::number(port);
    return host;
}

// One transfer, driven by the reply's signals; the coroutine waits on it.
struct Transfer {
    qint64 limit = 0;
    bool isPage = true;
    bool done = false;
    bool stoppedByUs = false;
    bool refused = false; // limit passed (image) or declared too long
    bool transportError = false;
    int status = 0;
    bool isHttp = false;
    QByteArray data;
    QUrl redirect;
    std::coroutine_handle<> waiter;

    void finish()
    {
        if (done)
            return;
        done = true;
        // Resumed from the event loop, not from inside the reply's signal.
        if (auto handle = std::exchange(waiter, {}))
            QTimer::singleShot(0, [handle] { handle.resume(); });
    }
};

// A host lookup on a worker, answered once, to the main thread.
class Lookup
{
public:
    void deliver(QList<QHostAddress> addresses)
    {
        std::lock_guard lock(m_mutex);
        m_addresses = std::move(addresses);
        m_answered = true;
        if (m_wake)
            m_wake();
    }
    [[nodiscard]] bool answered()
    {
        std::lock_guard lock(m_mutex);
        return m_answered;
    }
    [[nodiscard]] QList<QHostAddress> addresses()
    {
        std::lock_guard lock(m_mutex);
        return m_addresses;
    }
    // Called once, on the worker or at once when answered already.
    void onAnswer(std::function<void()> wake)
    {
        std::unique_lock lock(m_mutex);
        if (m_answered) {
            lock.unlock();
            wake();
            return;
        }
        m_wake = std::move(wake);
    }
    // Nobody waits any more (the time ran out): an answer that comes later,
    // perhaps after the application is gone, wakes nothing.
    void abandon()
    {
        std::lock_guard lock(m_mutex);
        m_wake = nullptr;
    }

private:
    std::mutex m_mutex;
    bool m_answered = false;
    QList<QHostAddress> m_addresses;
    std::function<void()> m_wake;
};

// Resumes on the main thread when the lookup answers or the time is up,
// whichever comes first.
struct LookupDone {
    std::shared_ptr<Lookup> lookup;
    int timeoutMs;
    // False once the fetcher is gone: a lookup answering after that posts
    // nothing to a main thread that may be ending.
    std::shared_ptr<std::atomic_bool> fetcherAlive;

    bool await_ready() { return lookup->answered(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        auto once = std::make_shared<std::atomic_bool>(false);
        auto resume = [handle, once] {
            if (!once->exchange(true))
                handle.resume();
        };
        QObject* mainThread = QCoreApplication::instance();
        QTimer::singleShot(timeoutMs, mainThread, [resume, lookup = lookup] {
            lookup->abandon();
            resume();
        });
        lookup->onAnswer([mainThread, resume, alive = fetcherAlive] {
            if (*alive)
                QMetaObject::invokeMethod(mainThread, resume, Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept { }
};

struct TransferDone {
    std::shared_ptr<Transfer> transfer;
    bool await_ready() const noexcept { return transfer->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { transfer->waiter = handle; }
    void await_resume() const noexcept { }
};

bool endsWithHeadClose(const QByteArray& data)
{
    static const char marker[] = "</head>";
    if (data.size() < 7)
        return false;
    const char* tail = data.constData() + data.size() - 7;
    for (int i = 0; i < 7; ++i) {
        if ((tail[i] | 0x20) != marker[i])
            return false;
    }
    return true;
}

void consume(Transfer& transfer, QNetworkReply* reply)
{
    const QByteArray chunk = reply->readAll();
    for (const char byte : chunk) {
        transfer.data.append(byte);
        if (transfer.data.size() >= transfer.limit) {
            if (!transfer.isPage) {
                transfer.refused = true;
                transfer.data.clear();
            }
            transfer.stoppedByUs = true;
            return;
        }
        if (transfer.isPage && byte == '>' && endsWithHeadClose(transfer.data)) {
            transfer.stoppedByUs = true;
            return;
        }
    }
}

} // namespace

PreviewAddressPolicy::PreviewAddressPolicy()
    : m_admits(&PreviewAddressPolicy::isPublic)
{ }

PreviewAddressPolicy::PreviewAddressPolicy(Admits admits)
    : m_admits(std::move(admits))
{ }

bool PreviewAddressPolicy::isPublic(const QHostAddress& given)
{
    QHostAddress address = given;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(v4);
    if (address.isNull() || address.isLoopback() || address.isMulticast() || address.isBroadcast())
        return false;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        for (const char* network : { "0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "127.0.0.0/8", "169.254.0.0/16", "172.16.0.0/12",
                 "192.0.0.0/24", "192.168.0.0/16", "198.18.0.0/15", "224.0.0.0/4", "240.0.0.0/4" }) {
            if (inRange(address, network))
                return false;
        }
        return true;
    }
    for (const char* network : { "::/128", "::1/128", "fe80::/10", "fc00::/7", "ff00::/8", "64:ff9b::/96", "64:ff9b:1::/48", "::/96" }) {
        if (inRange(address, network))
            return false;
    }
    return true;
}

LinkPreviewFetcher::LinkPreviewFetcher(PreviewAddressPolicy policy, HostResolver resolver, Timeouts timeouts)
    : m_policy(std::move(policy))
    , m_resolver(resolver ? std::move(resolver) : HostResolver([](const QString& host) {
        const QHostInfo info = QHostInfo::fromName(host);
        return info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress> {};
    }))
    , m_timeouts(timeouts)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setCookieJar(nullptr);
    m_network->setCache(nullptr);
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Waits for no lookup: one still hanging in the system's resolver ends on
// its own thread in its own time, answering nobody.
LinkPreviewFetcher::~LinkPreviewFetcher()
{
    *m_alive = false;
}

QString LinkPreviewFetcher::userAgent()
{
    return QStringLiteral("facebookexternalhit/1.1 (compatible; Vantle link preview)");
}

const QStringList& LinkPreviewFetcher::imageKeys()
{
    static const QStringList keys { QStringLiteral("og:image:secure_url"), QStringLiteral("og:image"), QStringLiteral("og:image:url"),
        QStringLiteral("twitter:image"), QStringLiteral("twitter:image:src") };
    return keys;
}

QCoro::Task<LinkPreviewOutcome> LinkPreviewFetcher::preview(QUrl url)
{
    if (url.scheme().isEmpty() || !isWebScheme(url))
        co_return LinkPreviewOutcome {};
    QCoro::Task<std::optional<Body>> pageDownload = download(url, kPageLimit, true);
    const std::optional<Body> page = co_await std::move(pageDownload);
    if (!page)
        co_return LinkPreviewOutcome {};
    if (page->mimeType.startsWith(QLatin1String("image/")))
        co_return LinkPreviewOutcome { thumbnail(page->data) };
    const QString html = QString::fromUtf8(page->data);
    QList<QUrl> candidates = previewImageURLs(html, page->url);
    if (candidates.size() > kCandidates)
        candidates.resize(kCandidates);
    for (const QUrl& candidate : std::as_const(candidates)) {
        QCoro::Task<std::optional<Body>> imageDownload = download(candidate, kImageLimit, false);
        const std::optional<Body> image = co_await std::move(imageDownload);
        if (!image)
            continue;
        if (std::optional<QByteArray> made = thumbnail(image->data))
            co_return LinkPreviewOutcome { std::move(made) };
    }
    co_return LinkPreviewOutcome {};
}

QCoro::Task<std::optional<QHostAddress>> LinkPreviewFetcher::admittedAddress(QUrl url, QDeadlineTimer deadline)
{
    if (!isWebScheme(url) || !url.userInfo().isEmpty() || url.host().isEmpty())
        co_return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded);
    auto answer = std::make_shared<Lookup>();
    // Each lookup on a thread of its own, let go: a host whose lookup hangs
    // in the system's resolver holds that thread only, never one another
    // link's lookup waits for, and nothing waits for it to end.
    std::thread([resolver = m_resolver, host, answer] { answer->deliver(resolver(host)); }).detach();
    // A resolver that does not answer in time ends the download.
    LookupDone waiting { answer, int(qMax<qint64>(0, deadline.remainingTime())), m_alive };
    co_await waiting;
    if (!answer->answered())
        throw LinkPreviewError("the address could not be looked up in time");
    const QList<QHostAddress> addresses = answer->addresses();
    if (addresses.isEmpty())
        co_return std::nullopt;
    for (const QHostAddress& address : addresses) {
        if (!m_policy.admits(address))
            co_return std::nullopt;
    }
    co_return addresses.first();
}

QCoro::Task<std::optional<LinkPreviewFetcher::Body>> LinkPreviewFetcher::download(QUrl url, qint64 limit, bool isPage)
{
    QUrl current = url;
    // One time for the whole download: lookups, connections, redirects.
    const QDeadlineTimer deadline(m_timeouts.totalMs);
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        QCoro::Task<std::optional<QHostAddress>> checking = admittedAddress(current, deadline);
        const std::optional<QHostAddress> address = co_await std::move(checking);
        if (!address)
            co_return std::nullopt;

        QNetworkRequest request(connectionURL(current, *address));
        request.setRawHeader("Host", hostHeader(current));
        if (current.scheme().toLower() == QLatin1String("https"))
            request.setPeerVerifyName(current.host(QUrl::FullyEncoded));
        request.setRawHeader("User-Agent", userAgent().toUtf8());
        request.setRawHeader("Accept", isPage ? "text/html,application/xhtml+xml,image/*;q=0.8,*/*;q=0.5" : "image/*");
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setTransferTimeout(m_timeouts.idleMs);

        auto transfer = std::make_shared<Transfer>();
        transfer->limit = limit;
        transfer->isPage = isPage;
        QPointer<QNetworkReply> reply = m_network->get(request);
        QTimer overall;
        overall.setSingleShot(true);
        QObject::connect(&overall, &QTimer::timeout, reply, [reply] { reply->abort(); });
        overall.start(int(qMax<qint64>(1, deadline.remainingTime())));
        auto onHeaders = [transfer, reply, limit, isPage] {
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (!status.isValid() || transfer->isHttp)
                return;
            transfer->isHttp = true;
            transfer->status = status.toInt();
            if (transfer->status >= 300 && transfer->status < 400)
                return; // the redirect is taken when the reply ends
            if (transfer->status < 200 || transfer->status > 299) {
                transfer->stoppedByUs = true;
                reply->abort();
                return;
            }
            const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).isValid()
                ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()
                : -1;
            if (!isPage && declared > limit) {
                transfer->refused = true;
                transfer->stoppedByUs = true;
                reply->abort();
                return;
            }
            if (declared > 0)
                transfer->data.reserve(qsizetype(std::min(limit, declared)));
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, onHeaders);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [transfer, reply, onHeaders] {
            onHeaders();
            if (transfer->stoppedByUs)
                return;
            if (transfer->status >= 300 && transfer->status < 400) {
                reply->readAll();
                return;
            }
            consume(*transfer, reply);
            if (transfer->stoppedByUs)
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [transfer, reply, onHeaders, current] {
            onHeaders();
            if (!transfer->stoppedByUs && transfer->status >= 200 && transfer->status < 300)
                consume(*transfer, reply);
            if (!transfer->stoppedByUs && !transfer->isHttp && reply->error() != QNetworkReply::NoError)
                transfer->transportError = true;
            if (transfer->status >= 300 && transfer->status < 400) {
                const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
                // Against the name, not the address connected to: the next hop is resolved and checked afresh.
                if (target.isValid())
                    transfer->redirect = current.resolved(target.toUrl());
            }
            transfer->finish();
        });
        TransferDone waiting { transfer };
        co_await waiting;
        const QString mimeType = reply
            ? reply->header(QNetworkRequest::ContentTypeHeader).toString().section(QLatin1Char(';'), 0, 0).trimmed().toLower()
            : QString();
        if (reply)
            reply->deleteLater();

        if (transfer->transportError)
            throw LinkPreviewError("the preview could not be loaded");
        const int status = transfer->status;
        if (status >= 300 && status < 400) {
            if (!transfer->redirect.isValid())
                co_return std::nullopt;
            current = transfer->redirect;
            continue;
        }
        if (!transfer->isHttp)
            co_return std::nullopt;
        if (status < 200 || status > 299) {
            if (status == 408 || status == 429 || status >= 500)
                throw LinkPreviewError("the server is busy or failing");
            co_return std::nullopt;
        }
        if (transfer->refused)
            co_return std::nullopt;
        // Redirects are taken by hand, so the page's own address is the one asked for.
        co_return Body { transfer->data, current, mimeType };
    }
    co_return std::nullopt;
}

std::optional<QByteArray> LinkPreviewFetcher::thumbnail(const QByteArray& bytes)
{
    const std::optional<QImage> image = ClipboardImages::thumbnailImage(bytes, kThumbnailPixels);
    if (!image)
        return std::nullopt;
    if (image->hasAlphaChannel())
        return ClipboardImages::encode(*image, "png");
    return ClipboardImages::encode(*image, "jpeg", 0.8);
}

QList<QUrl> LinkPreviewFetcher::previewImageURLs(const QString& html, const QUrl& baseURL)
{
    static const QRegularExpression metaTag(QStringLiteral("<meta\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QStringList> byKey;
    QRegularExpressionMatchIterator tags = metaTag.globalMatch(html);
    while (tags.hasNext()) {
        const QHash<QString, QString> attrs = attributes(tags.next().captured(0));
        const QString content = attrs.value(QStringLiteral("content")).trimmed();
        if (content.isEmpty())
            continue;
        for (const char* name : { "property", "name", "itemprop" }) {
            const auto found = attrs.constFind(QString::fromLatin1(name));
            if (found == attrs.constEnd())
                continue;
            const QString key = found->toLower();
            if (imageKeys().contains(key))
                byKey[key].append(content);
        }
    }
    QList<QUrl> result;
    for (const QString& key : imageKeys()) {
        for (const QString& candidate : byKey.value(key)) {
            const QUrl relative(decodingEntities(candidate));
            if (!relative.isValid())
                continue;
            const QUrl absolute = baseURL.resolved(relative);
            if (!absolute.isValid() || absolute.scheme().isEmpty() || !isWebScheme(absolute))
                continue;
            if (!result.contains(absolute))
                result.append(absolute);
        }
    }
    return result;
}

QHash<QString, QString> LinkPreviewFetcher::attributes(const QString& tag)
{
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z_:][A-Za-z0-9\\-_:.]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'=>`]+))"));
    QHash<QString, QString> result;
    QRegularExpressionMatchIterator matches = attribute.globalMatch(tag);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1).toLower();
        if (result.contains(name))
            continue;
        QString value;
        if (match.capturedStart(2) >= 0)
            value = match.captured(2);
        else if (match.capturedStart(3) >= 0)
            value = match.captured(3);
        else
            value = match.captured(4);
        result.insert(name, value);
    }
    return result;
}

QString LinkPreviewFetcher::decodingEntities(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'), index);
        if (amp < 0) {
            result += QStringView(text).mid(index);
            break;
        }
        result += QStringView(text).mid(index, amp - index);
        const QStringView window = QStringView(text).mid(amp + 1, 10);
        const qsizetype semicolon = window.indexOf(QLatin1Char(';'));
        if (semicolon >= 0) {
            if (const std::optional<QString> character = characterForEntity(window.left(semicolon).toString())) {
                result += *character;
                index = amp + 1 + semicolon + 1;
                continue;
            }
        }
        result += QLatin1Char('&');
        index = amp + 1;
    }
    return result;
}

std::optional<QString> LinkPreviewFetcher::characterForEntity(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("amp"))
        return QStringLiteral("&");
    if (lower == QLatin1String("quot"))
        return QStringLiteral("\"");
    if (lower == QLatin1String("apos"))
        return QStringLiteral("'");
    if (lower == QLatin1String("lt"))
        return QStringLiteral("<");
    if (lower == QLatin1String("gt"))
        return QStringLiteral(">");
    if (!lower.startsWith(QLatin1Char('#')))
        return std::nullopt;
    QStringView digits = QStringView(lower).mid(1);
    int base = 10;
    if (digits.startsWith(QLatin1Char('x'))) {
        base = 16;
        digits = digits.mid(1);
    }
    if (digits.startsWith(QLatin1Char('+')))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit
            = c.isDigit() ? c.digitValue() : (base == 16 && c >= QLatin1Char('a') && c <= QLatin1Char('f') ? c.unicode() - 'a' + 10 : -1);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
        if (value > 0xffffffffULL)
            return std::nullopt;
    }
    if ((value >= 0xd800 && value <= 0xdfff) || value >= 0x110000)
        return std::nullopt;
    const char32_t codePoint = char32_t(value);
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace vantle
