#pragma once

#include "FeatureUI/ReleaseNotes/ReleaseNotesClient.h"
#include "FeatureUI/ReleaseNotes/WhatsNewEngine.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class BootClockTimer;
class Clock;
class WhatsNewCenter;

// Runs the What's New check at its three moments (after launch, when
// onboarding closes, when an update check begins) and turns the announcement
// into the popup's releases or the center's quiet notice. Main thread only.
class WhatsNewPresenter : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // The popup's releases, newest first, as view maps; empty: no popup.
    Q_PROPERTY(QVariantList candidates READ candidateMaps NOTIFY candidatesChanged FINAL)
    Q_PROPERTY(bool hasCandidates READ hasCandidates NOTIFY candidatesChanged FINAL)

public:
    static constexpr std::chrono::milliseconds kInitialDelay { 2000 };

    struct Actions {
        // Opens or fronts the main window, its section kept, selection cleared.
        std::function<void()> openMainWindow;
        // Opens the release-notes page of the settings.
        std::function<void()> openSettingsReleaseNotes;
        // Whether the onboarding flow is on screen.
        std::function<bool()> isOnboardingPresented;
    };

    // `installedVersion`: the application's version (none when it has none).
    WhatsNewPresenter(bool isFreshInstall, WhatsNewTracker tracker, ReleaseNotesClient client, WhatsNewCenter& center, Actions actions,
        std::optional<QString> installedVersion, std::shared_ptr<Clock> clock = nullptr, QObject* parent = nullptr);
    ~WhatsNewPresenter() override;

    // The wait of scheduleInitialCheck() (tests shorten it).
    void setInitialDelay(std::chrono::milliseconds delay) { m_initialDelay = delay; }

    // Each replaces the check scheduled before it. A check already past its
    // wait runs to its end but, once replaced, applies and writes nothing.
    void scheduleInitialCheck();
    void onboardingDidHide();
    void recheckOnUpdate();

    [[nodiscard]] const QList<Release>& candidates() const { return m_candidates; }
    [[nodiscard]] QVariantList candidateMaps() const;
    [[nodiscard]] bool hasCandidates() const { return !m_candidates.isEmpty(); }
    [[nodiscard]] int checksRun() const { return m_checksRun; }

    // The popup's and the quiet notice's dismissal: records the version seen.
    Q_INVOKABLE void dismiss();
    // "All Release Notes": dismiss(), then the release-notes page.
    Q_INVOKABLE void showAllReleaseNotes();

signals:
    void candidatesChanged();
    // A check ran to its end (applied or, when replaced, dropped).
    void checkFinished();

private:
    void schedule(std::chrono::milliseconds delay);
    void startCheck(quint64 generation);
    QCoro::Task<void> check(quint64 generation);
    void apply(const WhatsNewAnnouncement& announcement);
    void openPendingQuietNotice();
    void setCandidates(QList<Release> releases);

    WhatsNewTracker m_tracker;
    ReleaseNotesClient m_client;
    QPointer<WhatsNewCenter> m_center;
    Actions m_actions;
    std::optional<QString> m_installedVersion;
    std::shared_ptr<Clock> m_clock;
    QList<Release> m_candidates;
    QList<Release> m_quietReleases;
    bool m_isFreshInstallPending;
    std::chrono::milliseconds m_initialDelay = kInitialDelay;
    BootClockTimer* m_wait = nullptr;
    quint64 m_generation = 0;
    int m_checksRun = 0;
};

// Hands the run's presenter to QML (the main window's What's New popup).
class WhatsNew : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(vantle::WhatsNewPresenter* presenter READ presenter NOTIFY presenterChanged FINAL)

public:
    static WhatsNew* instance();
    static WhatsNew* create(class QQmlEngine*, class QJSEngine*);
    static void install(WhatsNewPresenter* presenter);

    [[nodiscard]] WhatsNewPresenter* presenter() const { return m_presenter; }

signals:
    void presenterChanged();

private:
    explicit WhatsNew(QObject* parent = nullptr)
        : QObject(parent)
    { }
    QPointer<WhatsNewPresenter> m_presenter;
};

} // namespace vantle
