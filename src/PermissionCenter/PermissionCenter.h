#pragma once

#include "PermissionCenter/Permission.h"
#include "PermissionCenter/PermissionState.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QUrl;

namespace vantle {

class PermissionProbing;

// The one application-wide, observable record of the six privacy
// permissions. It asks its probe for the states and writes them to its
// properties; a property notifies only when its value really changes. Every
// member runs on the GUI thread. Nothing is probed until refresh().
class PermissionCenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::PermissionState calendars READ calendars NOTIFY calendarsChanged FINAL)
    Q_PROPERTY(vantle::PermissionState reminders READ reminders NOTIFY remindersChanged FINAL)
    Q_PROPERTY(vantle::PermissionState contacts READ contacts NOTIFY contactsChanged FINAL)
    Q_PROPERTY(vantle::PermissionState notesAutomation READ notesAutomation NOTIFY notesAutomationChanged FINAL)
    Q_PROPERTY(vantle::PermissionState fullDiskAccess READ fullDiskAccess NOTIFY fullDiskAccessChanged FINAL)
    Q_PROPERTY(vantle::PermissionState microphone READ microphone NOTIFY microphoneChanged FINAL)

public:
    // How the center reaches the desktop; tests replace every part.
    struct Desktop {
        std::function<bool(const QUrl&)> openUrl;
        // The full path of an installed program, or empty.
        std::function<QString(const QString& program)> findExecutable;
        // Starts a program that outlives this process.
        std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
        // Asks the application to quit through its normal path.
        std::function<void()> quit;
        QString applicationPath;
        qint64 processId = 0;

        static Desktop system();
    };

    explicit PermissionCenter(std::shared_ptr<PermissionProbing> probe, QObject* parent = nullptr);
    PermissionCenter(std::shared_ptr<PermissionProbing> probe, Desktop desktop, QObject* parent = nullptr);
    ~PermissionCenter() override;

    [[nodiscard]] PermissionState calendars() const { return m_states[0]; }
    [[nodiscard]] PermissionState reminders() const { return m_states[1]; }
    [[nodiscard]] PermissionState contacts() const { return m_states[2]; }
    [[nodiscard]] PermissionState notesAutomation() const { return m_states[3]; }
    [[nodiscard]] PermissionState fullDiskAccess() const { return m_states[4]; }
    [[nodiscard]] PermissionState microphone() const { return m_states[5]; }
    [[nodiscard]] PermissionState status(Permission permission) const;

    // Re-reads all six states from the probe.
    void refresh();
    // Asks the probe for one permission and stores its answer; the other
    // states are not re-read. Full Disk Access is only re-checked, at once.
    QCoro::Task<> request(Permission permission);
    // Asks the probe to reset the permission, then refreshes whatever it
    // answered; returns the probe's answer.
    QCoro::Task<bool> revoke(Permission permission);

    // Linux has no privacy panes: calendars, reminders and contacts open the
    // folders they are read from, Notes automation and Full Disk Access the
    // notes library folder, and the microphone the desktop's sound settings
    // when a known settings tool is installed (otherwise nothing opens).
    void openSystemSettings(Permission permission);
    // Starts the application again once this process has exited, then quits.
    // When the helper cannot start, the application keeps running.
    void relaunchApp();

    // Refreshes at once and then every `interval` until stopped; a second
    // call replaces the first.
    void startMonitoring(std::chrono::milliseconds interval);
    void stopMonitoring();
    [[nodiscard]] bool isMonitoring() const { return m_monitor.isActive(); }
    [[nodiscard]] std::optional<std::chrono::milliseconds> monitoringInterval() const;

signals:
    void calendarsChanged();
    void remindersChanged();
    void contactsChanged();
    void notesAutomationChanged();
    void fullDiskAccessChanged();
    void microphoneChanged();
    // Any one of the six changed, for readers that go through status().
    void statusChanged(vantle::Permission permission);

private:
    void store(Permission permission, PermissionState state);

    std::shared_ptr<PermissionProbing> m_probe;
    Desktop m_desktop;
    PermissionState m_states[6];
    QTimer m_monitor;
};

} // namespace vantle
