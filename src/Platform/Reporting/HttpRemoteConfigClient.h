#pragma once

#include "Platform/Clock.h"
#include "Platform/Reporting/RemoteConfigClient.h"

#include <QDateTime>
#include <QList>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace vantle {

// Remote configuration over HTTPS: GET <endpoint>/config. The activated
// values and the time of the last fetch are kept in a cache file, so a start
// without network begins where the last one ended. Fetches closer together
// than the minimum interval (by the injected clock) are skipped. Updates are
// found by polling every hour; each successful poll tells the listeners.
class HttpRemoteConfigClient : public RemoteConfigClient
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPollInterval { 3600 * 1000 };

    HttpRemoteConfigClient(QUrl endpoint, QString cacheFile, std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    ~HttpRemoteConfigClient() override;

    void setMinimumFetchInterval(std::chrono::seconds interval) override { m_minimumInterval = interval; }
    void setDefaults(const QHash<QString, bool>& defaults) override { m_defaults = defaults; }
    void ensureInitialized(Done done) override;
    void fetchAndActivate(Done done) override;
    void activate(Done done) override;
    [[nodiscard]] bool boolValue(const QString& name) const override;
    void addUpdateListener(Listener listener) override;

    // Runs one poll now (the timer's work), for tests.
    void poll();
    [[nodiscard]] int requestCount() const { return m_requests; }

private:
    // Fetches into m_fetched; `done` gets the error, or nothing (also when
    // the fetch was skipped as too soon, with `fetched` false).
    void fetch(std::function<void(std::optional<QString> error, bool fetched)> done);
    [[nodiscard]] bool isThrottled() const;
    void save() const;

    QUrl m_endpoint;
    QString m_cacheFile;
    std::shared_ptr<Clock> m_clock;
    QNetworkAccessManager* m_network;
    QTimer m_pollTimer;
    std::chrono::seconds m_minimumInterval { 3600 };
    QHash<QString, bool> m_defaults;
    QHash<QString, bool> m_active;
    std::optional<QHash<QString, bool>> m_fetched;
    QDateTime m_lastFetch;
    QList<Listener> m_listeners;
    int m_requests = 0;
};

} // namespace vantle
