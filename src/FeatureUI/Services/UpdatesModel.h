#pragma once

#include "Platform/Updates/UpdaterBackend.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vantle {

// The application's one contact with the updater: mirrors whether a check
// can start now and the two automatic settings for the interface, starts
// user-initiated checks and runs the owner's hook before every check.
// Main thread only.
class UpdatesModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged FINAL)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY automaticallyChecksChanged FINAL)
    Q_PROPERTY(
        bool automaticallyDownloads READ automaticallyDownloads WRITE setAutomaticallyDownloads NOTIFY automaticallyDownloadsChanged FINAL)
    Q_PROPERTY(bool canInstallAutomatically READ canInstallAutomatically CONSTANT FINAL)
    Q_PROPERTY(bool hasFeed READ hasFeed CONSTANT FINAL)

public:
    // No updater: the one that can check nothing.
    explicit UpdatesModel(std::unique_ptr<UpdaterBackend> updater = nullptr, QObject* parent = nullptr);
    ~UpdatesModel() override;

    [[nodiscard]] bool canCheckForUpdates() const { return m_canCheckForUpdates; }
    [[nodiscard]] bool automaticallyChecks() const { return m_automaticallyChecks; }
    void setAutomaticallyChecks(bool on);
    [[nodiscard]] bool automaticallyDownloads() const { return m_automaticallyDownloads; }
    void setAutomaticallyDownloads(bool on);
    // False where the General page disables the automatic-download switch.
    [[nodiscard]] bool canInstallAutomatically() const { return m_updater->canInstallAutomatically(); }
    // False for a build without an update feed: its settings cannot be made.
    [[nodiscard]] bool hasFeed() const { return m_updater->hasFeed(); }

    Q_INVOKABLE void checkForUpdates();
    // Runs before every check, scheduled or user-initiated.
    void setOnUpdateCheck(std::function<void()> hook);

    [[nodiscard]] UpdaterBackend& updater() const { return *m_updater; }

signals:
    void canCheckForUpdatesChanged();
    void automaticallyChecksChanged();
    void automaticallyDownloadsChanged();
    void checkFinished(const vantle::UpdateCheckResult& result);

private:
    std::unique_ptr<UpdaterBackend> m_updater;
    bool m_canCheckForUpdates = false;
    bool m_automaticallyChecks = false;
    bool m_automaticallyDownloads = false;
};

} // namespace vantle
