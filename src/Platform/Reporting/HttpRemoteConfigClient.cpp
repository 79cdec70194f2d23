/*
 * Keeps Boolean switches in three layers: fetched values waiting in m_fetched, activated ones in
 * m_active, and registered defaults. ensureInitialized() restores the activated layer and the last
 * fetch time from the cache file. fetch() is the one way to the network, shared by
 * fetchAndActivate() and the timer's poll(); it fills m_fetched, and activation moves that into
 * m_active and saves it. A poll only tells the listeners, so new values stay without effect until
 * someone activates them.
 */
#include "Platform/Reporting/HttpRemoteConfigClient.h"

#include "Platform/Paths.h"
#include "Platform/RegularFile.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace vantle {

namespace {
constexpr int kRemoteConfigTimeoutMs = 30000;
// The answer is a handful of switches; a bigger one is refused unread.
constexpr qint64 kMaxAnswerSize = 64 * 1024;
constexpr qint64 kMaxRemoteCacheSize = 64 * 1024;

// Runs `work` on a later turn of the event loop, never inside the caller.
template<class F> void afterThisTurn(QObject* context, F work)
{
    // Work still queued when `context` is destroyed is dropped, so a callback may never come if
    // the client goes first.
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}
} // namespace

std::optional<QHash<QString, bool>> RemoteConfigClient::parseValues(const QByteArray& text)
{
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object. An empty object is valid and gives an empty hash, not nothing.
    const nlohmann::json object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    QHash<QString, bool> values;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().is_boolean())
            values.insert(QString::fromStdString(it.key()), it.value().get<bool>());
    return values;
}

HttpRemoteConfigClient::HttpRemoteConfigClient(QUrl endpoint, QString cacheFile, std::shared_ptr<Clock> clock, QObject* parent)
    : RemoteConfigClient(parent)
    , m_endpoint(std::move(endpoint))
    , m_cacheFile(std::move(cacheFile))
    , m_clock(clock ? std::move(clock) : Clock::system())
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_pollTimer.setInterval(kPollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, &HttpRemoteConfigClient::poll);
}

HttpRemoteConfigClient::~HttpRemoteConfigClient() = default;

void HttpRemoteConfigClient::ensureInitialized(Done done)
{
    std::optional<QString> error;
    const RegularFileRead read = readRegularFile(m_cacheFile, kMaxRemoteCacheSize);
    // A missing file is a normal first start and no error. Text without an "activated" object
    // reports an error and leaves m_active as it was, so the client still answers, from its
    // defaults on a fresh start.
    if (!read.missing()) {
        const QByteArray& text = read.bytes;
        const nlohmann::json stored = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        const auto activated = stored.is_object() ? stored.find("activated") : stored.end();
        if (!stored.is_object() || activated == stored.end() || !activated->is_object()) {
            error = QStringLiteral("The stored remote configuration cannot be read.");
        } else {
            const std::optional<QHash<QString, bool>> values = parseValues(QByteArray::fromStdString(activated->dump()));
            m_active = values.value_or(QHash<QString, bool>());
            // Restoring the time makes the minimum interval hold across restarts. A text that is
            // no date gives an invalid time, which isThrottled() takes as never fetched.
            const auto fetchedAt = stored.find("fetchedAt");
            if (fetchedAt != stored.end() && fetchedAt->is_string())
                m_lastFetch = QDateTime::fromString(QString::fromStdString(fetchedAt->get<std::string>()), Qt::ISODateWithMs);
        }
    }
    afterThisTurn(this, [done = std::move(done), error] { done(error); });
}

bool HttpRemoteConfigClient::isThrottled() const
{
    if (!m_lastFetch.isValid())
        return false;
    // With an interval of 3600 s and a fetch at 12:00:00, 12:59:59 gives 3599 and is throttled,
    // while 13:00:00 gives 3600 and is not.
    const qint64 since = m_lastFetch.secsTo(m_clock->now());
    // A clock set back counts as "just fetched" no longer than one interval.
    return since >= 0 && since < qint64(m_minimumInterval.count());
}

void HttpRemoteConfigClient::fetch(std::function<void(std::optional<QString>, bool)> done)
{
    if (isThrottled()) {
        afterThisTurn(this, [done = std::move(done)] { done(std::nullopt, false); });
        return;
    }
    QUrl url = m_endpoint;
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + QStringLiteral("/config"));
    QNetworkRequest request(url);
    request.setTransferTimeout(kRemoteConfigTimeoutMs);
    ++m_requests;
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // abort() makes the reply finish with an error, so an oversized answer reaches `done`
        // through the error branch below.
        if (received > kMaxAnswerSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError) {
            done(reply->errorString(), false);
            return;
        }
        // A reply without an HTTP status reads as 0 and is turned down here too.
        if (status < 200 || status >= 300) {
            done(QStringLiteral("The service answered with status %1.").arg(status), false);
            return;
        }
        const std::optional<QHash<QString, bool>> values = parseValues(reply->readAll());
        // Failures return before m_lastFetch is set, so only a usable answer starts the minimum
        // interval and a failed fetch may be retried at once.
        if (!values) {
            done(QStringLiteral("The service's answer is not a configuration."), false);
            return;
        }
        m_fetched = *values;
        m_lastFetch = m_clock->now();
        // This stores the new fetch time beside the values still active; m_fetched itself is not
        // written until it is activated.
        save();
        done(std::nullopt, true);
    });
}

void HttpRemoteConfigClient::fetchAndActivate(Done done)
{
    QPointer<HttpRemoteConfigClient> self(this);
    fetch([self, done = std::move(done)](std::optional<QString> error, bool) {
        if (error || !self) {
            done(error);
            return;
        }
        // After a skipped fetch this can still hold values from an earlier poll, which are
        // activated now. The exchange empties m_fetched, so no set is activated twice.
        if (self->m_fetched) {
            self->m_active = *std::exchange(self->m_fetched, std::nullopt);
            self->save();
        }
        done(std::nullopt);
    });
    m_pollTimer.start();
}

void HttpRemoteConfigClient::activate(Done done)
{
    // The values change before the call returns; only `done` waits for a later turn. With nothing
    // fetched it still reports success.
    if (m_fetched) {
        m_active = *std::exchange(m_fetched, std::nullopt);
        save();
    }
    afterThisTurn(this, [done = std::move(done)] { done(std::nullopt); });
}

bool HttpRemoteConfigClient::boolValue(const QString& name) const
{
    const auto active = m_active.constFind(name);
    if (active != m_active.cend())
        return *active;
    // A name with neither an activated value nor a default answers true.
    return m_defaults.value(name, true);
}

void HttpRemoteConfigClient::addUpdateListener(Listener listener)
{
    if (listener)
        m_listeners << std::move(listener);
    m_pollTimer.start();
}

void HttpRemoteConfigClient::poll()
{
    QPointer<HttpRemoteConfigClient> self(this);
    fetch([self](std::optional<QString> error, bool fetched) {
        // No error with `fetched` false means the fetch was skipped as too soon, which is no news
        // for listeners.
        if (!self || (!error && !fetched))
            return;
        // The loop runs over a copy, so a listener may add another one or destroy the client
        // during its call.
        const QList<Listener> listeners = self->m_listeners;
        for (const Listener& listener : listeners)
            listener(error);
    });
}

void HttpRemoteConfigClient::save() const
{
    nlohmann::json activated = nlohmann::json::object();
    for (auto it = m_active.cbegin(); it != m_active.cend(); ++it)
        activated[it.key().toStdString()] = it.value();
    nlohmann::json stored = nlohmann::json::object();
    stored["activated"] = activated;
    // UTC keeps the stored time independent of the time zone the next run starts in.
    if (m_lastFetch.isValid())
        stored["fetchedAt"] = m_lastFetch.toUTC().toString(Qt::ISODateWithMs).toStdString();
    Paths::ensureDirectory(QFileInfo(m_cacheFile).absolutePath(), 0700);
    // QSaveFile replaces the cache only at commit(), so an interrupted save leaves the earlier
    // file whole.
    QSaveFile file(m_cacheFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QByteArray::fromStdString(stored.dump()));
    file.commit();
}

} // namespace vantle

#include "moc_HttpRemoteConfigClient.cpp"
#include "moc_RemoteConfigClient.cpp"
