/*
 * Fetches a JSON feed, compares the version it names with the running one and, when allowed, swaps
 * the AppImage for a verified download. The hourly timer and a user's request both lead to check,
 * which sets m_checking and sends the request. The reply then ends in finish, either directly or
 * by way of install. Only finish clears m_checking, so a path that skipped it would block later
 * checks. The UserDefaults are held by reference and must outlive the updater.
 */
#include "Platform/Updates/FeedUpdater.h"

#include "Platform/Logging.h"
#include "Platform/RegularFile.h"
#include "Platform/Reporting/ReportingConfig.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#ifndef VANTLE_UPDATE_PUBLIC_KEY
#define VANTLE_UPDATE_PUBLIC_KEY ""
#endif

namespace vantle {

VANTLE_DEFINE_LOG(lcUpdates, "Updates")

namespace {
constexpr int kUpdateTimeoutMs = 60000;
constexpr qint64 kMaxUpdateFeedSize = 64 * 1024;
constexpr qint64 kMaxDownloadSize = qint64(512) * 1024 * 1024;
// How often the schedule looks whether a day has passed since the last check.
constexpr int kScheduleTickMs = 3600 * 1000;

// Aborting makes the reply finish with an error, so an oversized body still reaches the caller's
// finished handler, where failure() turns it away. With the 64 KiB cap, 65536 bytes pass and a
// progress report of 65537 aborts.
QNetworkReply* getCapped(QNetworkAccessManager* network, const QUrl& url, qint64 cap)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(kUpdateTimeoutMs);
    QNetworkReply* reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64) {
        if (received > cap)
            reply->abort();
    });
    return reply;
}

// Gives the reason a finished reply is unusable, or nothing when its body may be read. Network
// errors come first because they carry their own text; a reply without a status code reads as 0
// and fails the range test too.
std::optional<QString> failure(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300)
        return QStringLiteral("The update server answered with status %1.").arg(status);
    return std::nullopt;
}

} // namespace

// The first folder that holds the file decides. A missing file moves the search on to the next
// folder, but one that is unreadable, malformed or names a refused URL ends it without a feed.
std::optional<QUrl> FeedUpdater::findFeed(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const RegularFileRead read = readRegularFile(QDir(folder).filePath(QStringLiteral("updates.json")), kMaxUpdateFeedSize);
        if (read.missing())
            continue;
        if (!read.ok())
            return std::nullopt;
        const QByteArray& text = read.bytes;
        const nlohmann::json object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (!object.is_object() || !object.contains("feed") || !object["feed"].is_string())
            return std::nullopt;
        const QUrl feed(QString::fromStdString(object["feed"].get<std::string>()), QUrl::StrictMode);
        if (!ReportingConfig::isAllowedUrl(feed))
            return std::nullopt;
        return feed;
    }
    return std::nullopt;
}

QByteArray FeedUpdater::buildPublicKey()
{
    const QByteArray key = QByteArray::fromHex(QByteArrayLiteral(VANTLE_UPDATE_PUBLIC_KEY));
    return key.size() == 32 ? key : QByteArray();
}

FeedUpdater::FeedUpdater(Config config, UserDefaults& defaults, std::shared_ptr<Clock> clock, QObject* parent)
    : UpdaterBackend(parent)
    , m_config(std::move(config))
    , m_defaults(defaults)
    , m_clock(clock ? std::move(clock) : Clock::system())
    , m_network(new QNetworkAccessManager(this))
{
    // Redirects from HTTPS to plain HTTP are not followed, so a request that began on HTTPS stays
    // on it.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_timer.setInterval(kScheduleTickMs);
    connect(&m_timer, &QTimer::timeout, this, &FeedUpdater::scheduleNext);
}

FeedUpdater::~FeedUpdater() = default;

void FeedUpdater::start()
{
    m_timer.start();
    // Waits for the event loop, so whoever calls start() can still connect to checkFinished before
    // the first check.
    QTimer::singleShot(0, this, &FeedUpdater::scheduleNext);
}

// Runs on each tick but checks only once the interval has passed. A last check 83000 seconds ago
// is left alone; at the tick an hour later it is 86600 seconds old, past 86400, and a check
// starts. Without a usable stored date it checks at once.
void FeedUpdater::scheduleNext()
{
    if (!automaticallyChecks())
        return;
    const DefaultsValue<QDateTime> last = m_defaults.dateValue(kLastCheckKey);
    const QDateTime now = m_clock->now();
    // A last check in the future (a clock set back) counts as over a day ago.
    if (last.found() && last.value->isValid()) {
        const qint64 since = last.value->secsTo(now);
        if (since >= 0 && since < kCheckIntervalSeconds)
            return;
    }
    checkNow();
}

bool FeedUpdater::automaticallyChecks() const
{
    return m_defaults.boolValue(kAutomaticallyChecksKey).valueOr(true);
}

void FeedUpdater::setAutomaticallyChecks(bool on)
{
    if (on != automaticallyChecks())
        m_defaults.setBool(kAutomaticallyChecksKey, on);
}

bool FeedUpdater::automaticallyDownloads() const
{
    return m_defaults.boolValue(kAutomaticallyDownloadsKey).valueOr(false);
}

void FeedUpdater::setAutomaticallyDownloads(bool on)
{
    if (on != automaticallyDownloads())
        m_defaults.setBool(kAutomaticallyDownloadsKey, on);
}

bool FeedUpdater::canInstallAutomatically() const
{
    if (m_config.publicKey.size() != 32 || m_config.appImage.isEmpty() || !QDir::isAbsolutePath(m_config.appImage))
        return false;
    const QFileInfo file(m_config.appImage);
    // The folder must be writable as well, because install writes a new file beside the AppImage
    // and renames it over the old one.
    const QFileInfo folder(file.absolutePath());
    return file.exists() && file.isFile() && !file.isSymLink() && file.isWritable() && folder.isWritable();
}

void FeedUpdater::check(bool userInitiated)
{
    if (m_checking)
        return;
    m_checking = true;
    emit canCheckForUpdatesChanged();
    aboutToCheck();
    QNetworkReply* reply = getCapped(m_network, m_config.feed, kMaxUpdateFeedSize);
    connect(reply, &QNetworkReply::finished, this, [this, reply, userInitiated] {
        reply->deleteLater();
        // Stored for failed and user-initiated checks alike, so either one puts off the next
        // scheduled check by a day.
        m_defaults.setDate(kLastCheckKey, m_clock->now());
        UpdateCheckResult result;
        result.userInitiated = userInitiated;
        if (const std::optional<QString> error = failure(reply)) {
            result.error = *error;
            finish(result);
            return;
        }
        const std::optional<UpdateFeedEntry> entry = UpdateFeedEntry::parse(reply->readAll());
        if (!entry) {
            result.error = QStringLiteral("The update feed cannot be read.");
            finish(result);
            return;
        }
        // compareVersions needs two valid versions, so an invalid current version ends here as up
        // to date and is not replaced.
        if (!UpdateFeedEntry::isValidVersion(m_config.currentVersion)
            || UpdateFeedEntry::compareVersions(entry->version, m_config.currentVersion) <= 0) {
            result.status = UpdateCheckResult::Status::upToDate;
            finish(result);
            return;
        }
        result.status = UpdateCheckResult::Status::available;
        result.version = entry->version;
        result.releasePage = entry->releasePage();
        if (automaticallyDownloads() && canInstallAutomatically()) {
            install(*entry, result);
            return;
        }
        finish(result);
    });
}

// The result arrives already marked available, and a failed download or signature leaves it so:
// listeners still hear of the release, with installed false.
void FeedUpdater::install(const UpdateFeedEntry& entry, UpdateCheckResult result)
{
    QNetworkReply* reply = getCapped(m_network, entry.url, kMaxDownloadSize);
    const QByteArray signature = entry.signature;
    connect(reply, &QNetworkReply::finished, this, [this, reply, signature, result]() mutable {
        reply->deleteLater();
        if (const std::optional<QString> error = failure(reply)) {
            qCWarning(lcUpdates, "Update download failed: %s", qUtf8Printable(*error));
            finish(result);
            return;
        }
        const QByteArray data = reply->readAll();
        if (!verifyUpdateSignature(data, signature, m_config.publicKey)) {
            // Never run or keep what we cannot prove is ours.
            qCCritical(lcUpdates, "The downloaded update's signature does not verify; it was discarded");
            finish(result);
            return;
        }
        // The new file takes over the old one's permissions plus the owner's execute bit, without
        // which it could not be started.
        const QFileDevice::Permissions permissions = QFileInfo(m_config.appImage).permissions();
        QSaveFile file(m_config.appImage);
        file.setDirectWriteFallback(false);
        // Each step runs only if the one before it succeeded. Without commit() the QSaveFile drops
        // its temporary file and the old AppImage stays as it was.
        const bool written = file.open(QIODevice::WriteOnly) && file.write(data) == data.size()
            && file.setPermissions(permissions | QFileDevice::ExeOwner) && file.commit();
        if (!written)
            qCWarning(
                lcUpdates, "The update could not replace %s: %s", qUtf8Printable(m_config.appImage), qUtf8Printable(file.errorString()));
        result.installed = written;
        finish(result);
    });
}

void FeedUpdater::finish(UpdateCheckResult result)
{
    m_checking = false;
    emit canCheckForUpdatesChanged();
    if (result.status == UpdateCheckResult::Status::failed)
        qCWarning(lcUpdates, "Update check failed: %s", qUtf8Printable(result.error));
    emit checkFinished(result);
}

} // namespace vantle

#include "moc_FeedUpdater.cpp"
