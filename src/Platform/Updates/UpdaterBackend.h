#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace vantle {

// How an update check ended.
struct UpdateCheckResult {
    enum class Status { upToDate, available, failed };

    bool userInitiated = false;
    Status status = Status::failed;
    QString version; // the newer version when available
    QUrl releasePage;
    QString error; // when failed
    bool installed = false; // the new version replaced this one (restart to use it)
};

// The updater behind the update model: its schedule, its two automatic
// settings and whether a user-initiated check can start now.
class UpdaterBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool canCheckForUpdates() const = 0;
    [[nodiscard]] virtual bool automaticallyChecks() const = 0;
    virtual void setAutomaticallyChecks(bool on) = 0;
    [[nodiscard]] virtual bool automaticallyDownloads() const = 0;
    virtual void setAutomaticallyDownloads(bool on) = 0;
    // Whether a found update can replace this installation by itself.
    [[nodiscard]] virtual bool canInstallAutomatically() const = 0;
    // A user-initiated check.
    virtual void checkForUpdates() = 0;
    // Whether this build has an update feed at all (without one every
    // setting is dropped and no check can start).
    [[nodiscard]] virtual bool hasFeed() const { return true; }

    // Asked before every check, scheduled or user-initiated; never refuses.
    void setMayPerformCheck(std::function<void()> hook) { m_mayPerformCheck = std::move(hook); }

signals:
    void canCheckForUpdatesChanged();
    void checkFinished(const vantle::UpdateCheckResult& result);

protected:
    void aboutToCheck() const
    {
        if (m_mayPerformCheck)
            m_mayPerformCheck();
    }

private:
    std::function<void()> m_mayPerformCheck;
};

// A build without an update feed: nothing can be checked.
class NullUpdater : public UpdaterBackend
{
    Q_OBJECT

public:
    using UpdaterBackend::UpdaterBackend;
    [[nodiscard]] bool canCheckForUpdates() const override { return false; }
    [[nodiscard]] bool automaticallyChecks() const override { return false; }
    void setAutomaticallyChecks(bool) override { }
    [[nodiscard]] bool automaticallyDownloads() const override { return false; }
    void setAutomaticallyDownloads(bool) override { }
    [[nodiscard]] bool canInstallAutomatically() const override { return false; }
    void checkForUpdates() override { }
    [[nodiscard]] bool hasFeed() const override { return false; }
};

} // namespace vantle
