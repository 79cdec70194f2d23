#pragma once

#include "Platform/Clock.h"
#include "Platform/Updates/UpdateFeed.h"
#include "Platform/Updates/UpdaterBackend.h"

#include <QTimer>

#include <memory>

class QNetworkAccessManager;

namespace vantle {

class UserDefaults;

// Checks the packager's update feed: daily while automatic checks are on,
// and at start when the last check (kept in "updates.lastCheck") is over a
// day old; one check at a time. A newer release is only reported, unless
// automatic downloads are on and this installation can replace itself (an
// AppImage the user may write): then the download replaces it with an
// atomic rename, and only when its Ed25519 signature verifies against the
// build's public key. Main thread only.
class FeedUpdater : public UpdaterBackend
{
    Q_OBJECT

public:
    static inline const QString kAutomaticallyChecksKey = QStringLiteral("updates.automaticallyChecks");
    static inline const QString kAutomaticallyDownloadsKey = QStringLiteral("updates.automaticallyDownloads");
    static inline const QString kLastCheckKey = QStringLiteral("updates.lastCheck");
    static constexpr qint64 kCheckIntervalSeconds = 86400;

    struct Config {
        QUrl feed;
        QByteArray publicKey; // 32 bytes; empty: nothing is ever installed
        QString currentVersion;
        // The running AppImage ($APPIMAGE); empty when not one.
        QString appImage;
    };

    // The packager's "updates.json" ({"feed": "https://…"}) in `folders`.
    [[nodiscard]] static std::optional<QUrl> findFeed(const QStringList& folders);
    // The build's public key for updates (empty when the build has none).
    [[nodiscard]] static QByteArray buildPublicKey();

    FeedUpdater(Config config, UserDefaults& defaults, std::shared_ptr<Clock> clock = nullptr, QObject* parent = nullptr);
    ~FeedUpdater() override;

    // Starts the schedule (the check due at start runs on the next turn).
    void start();

    [[nodiscard]] bool canCheckForUpdates() const override { return !m_checking; }
    [[nodiscard]] bool automaticallyChecks() const override;
    void setAutomaticallyChecks(bool on) override;
    [[nodiscard]] bool automaticallyDownloads() const override;
    void setAutomaticallyDownloads(bool on) override;
    [[nodiscard]] bool canInstallAutomatically() const override;
    void checkForUpdates() override { check(true); }

    // A scheduled check (the timer's work), for tests.
    void checkNow() { check(false); }

private:
    void check(bool userInitiated);
    void finish(UpdateCheckResult result);
    void install(const UpdateFeedEntry& entry, UpdateCheckResult result);
    void scheduleNext();

    Config m_config;
    UserDefaults& m_defaults;
    std::shared_ptr<Clock> m_clock;
    QNetworkAccessManager* m_network;
    QTimer m_timer;
    bool m_checking = false;
};

} // namespace vantle
