#pragma once

#include "FeatureUI/Onboarding/OnboardingSoundtrack.h"
#include "FeatureUI/Onboarding/OnboardingStep.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/WakeScheduler.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class Clock;
class UserDefaults;

// The state of one running tour: the step, the direction of the last move,
// the furthest step reached, the notch step's two checks, the permission
// request in flight, the current celebration, the disk access poll and the
// sound preference. Every sound of the tour goes through its one gate.
// Once dismissed it does nothing more: a late grant or a step's late task
// neither celebrates nor sounds.
class OnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding presenter")

    Q_PROPERTY(QString step READ stepId NOTIFY stepChanged FINAL)
    Q_PROPERTY(int stepPosition READ stepPosition NOTIFY stepChanged FINAL)
    Q_PROPERTY(int chapter READ chapterIndex NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString hue READ hue NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString chapterTitle READ chapterTitle NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString furthestStep READ furthestStepId NOTIFY furthestStepChanged FINAL)
    Q_PROPERTY(int furthestPosition READ furthestPosition NOTIFY furthestStepChanged FINAL)
    Q_PROPERTY(bool isMovingForward READ isMovingForward NOTIFY isMovingForwardChanged FINAL)
    Q_PROPERTY(bool hasOpenedNotch READ hasOpenedNotch NOTIFY notchChecksChanged FINAL)
    Q_PROPERTY(bool hasSwipedNotchTabs READ hasSwipedNotchTabs NOTIFY notchChecksChanged FINAL)
    Q_PROPERTY(QString requesting READ requestingName NOTIFY requestingChanged FINAL)
    Q_PROPERTY(QString celebrationID READ celebrationID WRITE setCelebrationID NOTIFY celebrationIDChanged FINAL)
    Q_PROPERTY(bool isPollingDiskAccess READ isPollingDiskAccess NOTIFY diskAccessPollChanged FINAL)
    // When the running disk access poll began; invalid while none runs.
    Q_PROPERTY(QDateTime diskAccessPollStart READ diskAccessPollStart NOTIFY diskAccessPollChanged FINAL)
    Q_PROPERTY(bool diskAccessTimedOut READ diskAccessTimedOut NOTIFY diskAccessTimedOutChanged FINAL)
    Q_PROPERTY(bool returnedWithoutDiskAccess READ returnedWithoutDiskAccess NOTIFY returnedWithoutDiskAccessChanged FINAL)
    Q_PROPERTY(bool playsSound READ playsSound WRITE setPlaysSound NOTIFY playsSoundChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(double soundVolume READ soundVolume WRITE setSoundVolume NOTIFY soundVolumeChanged FINAL)
    Q_PROPERTY(vantle::PermissionCenter* permissions READ permissions CONSTANT FINAL)
    Q_PROPERTY(QVariantMap stepAnimation READ stepAnimation NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(bool isDismissed READ isDismissed NOTIFY dismissed FINAL)
    // True for a moment after the tour moved on by itself: the new step's
    // buttons sit where the old step's were, so a click meant for those
    // must not press these.
    Q_PROPERTY(bool isInputGuarded READ isInputGuarded NOTIFY inputGuardChanged FINAL)

public:
    static constexpr std::chrono::milliseconds kDirectionLead { 20 };
    static constexpr std::chrono::milliseconds kAdvanceDelay { 1700 };
    // How long a step reached by the automatic advance takes no press,
    // unless the pointer moves further than kGuardSlop first.
    static constexpr std::chrono::milliseconds kAdvanceGuard { 600 };
    static constexpr double kGuardSlop = 6;
    static constexpr std::chrono::milliseconds kPollInterval { 2000 };
    static constexpr std::chrono::milliseconds kReturnCheckDelay { 4000 };
    static constexpr qint64 kPollWindowSeconds = 300;
    static constexpr double kMusicOffFade = 0.8;

    struct Environment {
        std::shared_ptr<WakeScheduler> wakes;
        std::shared_ptr<Clock> clock;
        // Null: a soundtrack that plays nothing.
        OnboardingSoundtrack* soundtrack = nullptr;
    };

    OnboardingModel(PermissionCenter* permissions, OnboardingStep start, bool isReplay, UserDefaults* defaults, Environment environment,
        QObject* parent = nullptr);
    ~OnboardingModel() override;

    [[nodiscard]] OnboardingStep step() const { return m_step; }
    [[nodiscard]] OnboardingStep furthest() const { return m_furthest; }
    [[nodiscard]] QString stepId() const { return onboarding::id(m_step); }
    [[nodiscard]] int stepPosition() const { return onboarding::position(m_step); }
    [[nodiscard]] int chapterIndex() const { return static_cast<int>(onboarding::chapter(m_step)); }
    [[nodiscard]] QString hue() const { return onboarding::hue(m_step); }
    [[nodiscard]] QString chapterTitle() const { return onboarding::title(onboarding::chapter(m_step)); }
    [[nodiscard]] QString furthestStepId() const { return onboarding::id(m_furthest); }
    [[nodiscard]] int furthestPosition() const { return onboarding::position(m_furthest); }
    [[nodiscard]] bool isMovingForward() const { return m_movingForward; }
    [[nodiscard]] bool hasOpenedNotch() const { return m_openedNotch; }
    [[nodiscard]] bool hasSwipedNotchTabs() const { return m_swipedNotchTabs; }
    [[nodiscard]] std::optional<Permission> requesting() const { return m_requesting; }
    [[nodiscard]] QString requestingName() const;
    [[nodiscard]] QString celebrationID() const { return m_celebrationID; }
    void setCelebrationID(const QString& id);
    [[nodiscard]] std::optional<QDateTime> diskAccessPollStartedAt() const { return m_pollStartedAt; }
    [[nodiscard]] bool isPollingDiskAccess() const { return m_pollStartedAt.has_value(); }
    [[nodiscard]] QDateTime diskAccessPollStart() const { return m_pollStartedAt.value_or(QDateTime()); }
    [[nodiscard]] bool diskAccessTimedOut() const { return m_timedOut; }
    [[nodiscard]] bool returnedWithoutDiskAccess() const { return m_returnedWithout; }
    [[nodiscard]] bool playsSound() const { return m_playsSound; }
    void setPlaysSound(bool plays);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    [[nodiscard]] double soundVolume() const { return m_soundVolume; }
    void setSoundVolume(double volume);
    [[nodiscard]] PermissionCenter* permissions() const { return m_permissions; }
    [[nodiscard]] OnboardingSoundtrack* soundtrack() const { return m_soundtrack; }
    // The wakes the tour runs on; a step's own timers use them too.
    [[nodiscard]] const std::shared_ptr<WakeScheduler>& wakes() const { return m_wakes; }
    [[nodiscard]] const std::shared_ptr<Clock>& clock() const { return m_clock; }
    [[nodiscard]] QVariantMap stepAnimation() const;
    [[nodiscard]] bool isDismissed() const { return m_dismissed; }
    [[nodiscard]] bool isInputGuarded() const { return m_inputGuarded; }
    // Counts the steps shown: a press that began under an earlier count was
    // meant for another step.
    [[nodiscard]] int stepSerial() const { return m_stepSerial; }
    // Whether a press (begun under `serial`; none for a key) may act now.
    [[nodiscard]] bool takesPress(std::optional<int> serial) const;
    // Where the pointer is over the tour (any coordinates the view keeps
    // fixed); moving away from where it was at an automatic advance ends
    // that advance's guard.
    Q_INVOKABLE void pointerMoved(double x, double y);

    // Moves to a step with direction, animation and sound. When the
    // direction flips the step follows a moment later, so views see the
    // new direction first; the newest move always wins.
    void go(OnboardingStep target);
    // By step id; false for an unknown id.
    Q_INVOKABLE bool go(const QString& stepId);
    Q_INVOKABLE void goNext();
    Q_INVOKABLE void goBack();

    // Asks for the step's permission: the consent for calendars and
    // reminders, the notes folder and a poll for disk access.
    void grant(Permission permission);
    Q_INVOKABLE void grant(const QString& permissionName);
    Q_INVOKABLE void startDiskAccessPolling();
    // Remembers the current step for the next launch, then restarts the
    // application through the permission center (which quits this process
    // once the helper that reopens it has started).
    Q_INVOKABLE void restartHere();

    Q_INVOKABLE void notchDidOpen();
    Q_INVOKABLE void notchDidSwipeTabs();
    Q_INVOKABLE void didAppear();
    Q_INVOKABLE void didHide();
    // The presenter dismisses the tour for good.
    void didDisappear();

    // The sound gate the step pages use: nothing sounds while sound is off,
    // at volume 0, or once dismissed.
    Q_INVOKABLE void playPick(int pitch);
    Q_INVOKABLE void playSuccess();
    // One confetti burst and the success sound.
    Q_INVOKABLE void celebrate();

public slots:
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void stepChanged();
    void furthestStepChanged();
    void isMovingForwardChanged();
    void notchChecksChanged();
    void requestingChanged();
    void celebrationIDChanged();
    void diskAccessPollChanged();
    void diskAccessTimedOutChanged();
    void returnedWithoutDiskAccessChanged();
    void playsSoundChanged();
    void reduceMotionChanged();
    void soundVolumeChanged();
    void dismissed();
    void inputGuardChanged();

private:
    void setInputGuarded(bool guarded);
    void commit(OnboardingStep target);
    void play(OnboardingSoundtrack::Effect effect);
    void freshCelebration();
    void didGrant(Permission permission);
    void pollOnce();
    void setPollStartedAt(std::optional<QDateTime> at);
    void setTimedOut(bool timedOut);
    void setReturnedWithout(bool returned);
    void setRequesting(std::optional<Permission> permission);
    void appDidBecomeActive();
    static QCoro::Task<void> request(QPointer<OnboardingModel> model, PermissionCenter* permissions, Permission permission);

    QPointer<PermissionCenter> m_permissions;
    UserDefaults* m_defaults;
    std::shared_ptr<WakeScheduler> m_wakes;
    std::shared_ptr<Clock> m_clock;
    OnboardingSoundtrack* m_soundtrack;

    OnboardingStep m_step;
    OnboardingStep m_furthest;
    bool m_movingForward = true;
    bool m_openedNotch = false;
    bool m_swipedNotchTabs = false;
    std::optional<Permission> m_requesting;
    QString m_celebrationID;
    std::optional<QDateTime> m_pollStartedAt;
    QDateTime m_pollDeadline;
    bool m_timedOut = false;
    bool m_returnedWithout = false;
    bool m_playsSound = true;
    bool m_reduceMotion = false;
    double m_soundVolume = 0.6;
    bool m_dismissed = false;
    bool m_inputGuarded = false;
    int m_stepSerial = 0;
    std::optional<QPointF> m_pointer;
    std::optional<QPointF> m_guardOrigin;

    std::unique_ptr<WakeScheduler::Pending> m_pendingCommit;
    std::optional<OnboardingStep> m_pendingTarget;
    std::unique_ptr<WakeScheduler::Pending> m_diskAccessTask;
    std::unique_ptr<WakeScheduler::Pending> m_advanceTask;
    std::unique_ptr<WakeScheduler::Pending> m_returnCheckTask;
    std::unique_ptr<WakeScheduler::Pending> m_guardTask;
};

} // namespace vantle
