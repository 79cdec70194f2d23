/*
 * Drives the tour: it holds the current and furthest steps and turns clicks, grants, notch events
 * and app activation into moves, sounds and celebrations. Moves pass through go(), which may hold
 * one back briefly before commit() changes m_step. Delayed work comes from m_wakes and is kept in
 * task members, so clearing or replacing a member drops the wait. didDisappear() ends the tour for
 * good: it clears those waits and sets m_dismissed, which moves, grants and presses test before
 * acting.
 */
#include "FeatureUI/Onboarding/OnboardingModel.h"

#include "CoreModels/EnumTraits.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Design/Transaction.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <QGuiApplication>
#include <QUuid>

#include <cmath>

namespace vantle {

namespace {

QVariantMap notchSpring()
{
    return Motion::spring(0.5, 0.7);
}

bool asksForPermission(OnboardingStep step)
{
    return onboarding::permission(step).has_value();
}

} // namespace

// A replay starts with the finish step as the furthest one, so earlier chapters can be opened at
// once; a first run has reached no further than its start step.
OnboardingModel::OnboardingModel(
    PermissionCenter* permissions, OnboardingStep start, bool isReplay, UserDefaults* defaults, Environment environment, QObject* parent)
    : QObject(parent)
    , m_permissions(permissions)
    , m_defaults(defaults)
    , m_wakes(std::move(environment.wakes))
    , m_clock(std::move(environment.clock))
    , m_soundtrack(environment.soundtrack)
    , m_step(start)
    , m_furthest(isReplay ? OnboardingStep::finish : start)
{
    // Without a soundtrack from outside one is made here, with m_wakes because environment.wakes
    // has been moved from. One without a parent is adopted, while one with a parent stays with its
    // owner.
    if (!m_soundtrack)
        m_soundtrack = new OnboardingSoundtrack(nullptr, {}, m_wakes, this);
    else if (!m_soundtrack->parent())
        m_soundtrack->setParent(this);
    // A stored value that is not a Boolean counts as absent; nothing is
    // written back.
    if (m_defaults)
        m_playsSound = readDefault(*m_defaults, PreferenceKey::onboardingPlaysSound);
    if (m_permissions)
        m_permissions->refresh();
    // Without a QGuiApplication there is nothing to connect to, and the check made on returning to
    // the app is not triggered from here.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &OnboardingModel::applicationStateChanged);
}

OnboardingModel::~OnboardingModel() = default;

QString OnboardingModel::requestingName() const
{
    return m_requesting ? rawValue(*m_requesting) : QString();
}

void OnboardingModel::setCelebrationID(const QString& id)
{
    if (id == m_celebrationID)
        return;
    m_celebrationID = id;
    emit celebrationIDChanged();
}

void OnboardingModel::setPlaysSound(bool plays)
{
    if (plays == m_playsSound)
        return;
    m_playsSound = plays;
    emit playsSoundChanged();
    if (m_defaults)
        writeDefault(*m_defaults, PreferenceKey::onboardingPlaysSound, plays);
    // After dismissal the choice is still stored, but the music is left alone.
    if (m_dismissed)
        return;
    if (plays)
        m_soundtrack->startMusic(m_soundVolume);
    else
        m_soundtrack->stopMusic(kMusicOffFade);
}

void OnboardingModel::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    emit reduceMotionChanged();
}

void OnboardingModel::setSoundVolume(double volume)
{
    if (qFuzzyCompare(volume, m_soundVolume))
        return;
    m_soundVolume = volume;
    emit soundVolumeChanged();
}

QVariantMap OnboardingModel::stepAnimation() const
{
    return m_reduceMotion ? Motion::curve(QEasingCurve::InOutCubic, 0.2) : Motion::spring(0.62, 0.86);
}

// Moves to a step, in two stages when the direction turns. Going on in the same direction commits
// at once. Turning back first announces the new direction and commits after kDirectionLead, so
// that the view can take up the direction before the step changes. A second move the same way
// during that lead commits at once, since m_movingForward has already turned.
void OnboardingModel::go(OnboardingStep target)
{
    if (m_dismissed)
        return;
    // While a move is pending, asking for the current step is not a repeat: it falls through and
    // cancels that move. Otherwise it returns here and leaves an automatic advance running.
    if (target == m_step && !m_pendingTarget)
        return;
    m_advanceTask.reset();
    // A move of the user's own ends the wait the automatic advance set.
    setInputGuarded(false);
    // The newest move wins: a commit still waiting for its direction to
    // show would otherwise land after this one.
    m_pendingCommit.reset();
    m_pendingTarget.reset();
    if (target == m_step)
        return;
    const bool forward = onboarding::position(m_step) < onboarding::position(target);
    if (forward == m_movingForward) {
        commit(target);
        return;
    }
    m_movingForward = forward;
    emit isMovingForwardChanged();
    m_pendingTarget = target;
    m_pendingCommit = m_wakes->after(kDirectionLead, [self = QPointer(this), target] {
        if (!self)
            return;
        self->m_pendingTarget.reset();
        self->commit(target);
    });
}

// Returns whether the id names a step, not whether a move took place.
bool OnboardingModel::go(const QString& stepId)
{
    const auto target = onboarding::stepFromId(stepId);
    if (!target)
        return false;
    go(*target);
    return true;
}

// Counts from the committed step, so pressing again while a move is pending does not skip a step.
void OnboardingModel::goNext()
{
    if (const auto next = onboarding::next(m_step))
        go(*next);
}

void OnboardingModel::goBack()
{
    if (const auto previous = onboarding::previous(m_step))
        go(*previous);
}

void OnboardingModel::commit(OnboardingStep target)
{
    // Checked again because a delayed commit runs some time after go() made its own checks.
    if (target == m_step || m_dismissed)
        return;
    const int newPosition = onboarding::position(target);
    // Read before the change below, since the choice of sound needs the old position.
    const int oldPosition = onboarding::position(m_step);
    // Raised before stepChanged is emitted, so a press that began on the old step no longer
    // matches. With serial 4 at the press and 5 after the move, the click is dropped.
    ++m_stepSerial;
    Transaction::instance()->animate(stepAnimation(), [&] {
        m_step = target;
        emit stepChanged();
        // The furthest step only grows, so going back keeps later chapters reachable.
        if (onboarding::position(m_furthest) < newPosition) {
            m_furthest = target;
            emit furthestStepChanged();
        }
    });
    play(oldPosition >= newPosition ? OnboardingSoundtrack::Effect::back(newPosition) : OnboardingSoundtrack::Effect::step(newPosition));
    // The status may have changed since it was last read, so a permission step refreshes it on
    // arrival.
    if (asksForPermission(target) && m_permissions)
        m_permissions->refresh();
}

// The single gate for sound effects; music is started and stopped separately.
void OnboardingModel::play(OnboardingSoundtrack::Effect effect)
{
    if (!m_playsSound || m_dismissed || m_soundVolume <= 0)
        return;
    m_soundtrack->play(effect, m_soundVolume);
}

void OnboardingModel::playPick(int pitch)
{
    play(OnboardingSoundtrack::Effect::pick(pitch));
}

void OnboardingModel::playSuccess()
{
    play(OnboardingSoundtrack::Effect::success());
}

void OnboardingModel::freshCelebration()
{
    if (m_dismissed)
        return;
    // A new UUID differs from the last id, so the setter emits its signal even for two
    // celebrations in a row.
    setCelebrationID(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

void OnboardingModel::celebrate()
{
    freshCelebration();
    playSuccess();
}

void OnboardingModel::notchDidOpen()
{
    // Counts once per tour, whatever the step; the celebration is kept for the notch step.
    if (m_openedNotch || m_dismissed)
        return;
    Transaction::instance()->animate(notchSpring(), [this] {
        m_openedNotch = true;
        emit notchChecksChanged();
    });
    if (m_step == OnboardingStep::notch)
        celebrate();
}

void OnboardingModel::notchDidSwipeTabs()
{
    if (m_swipedNotchTabs || m_dismissed)
        return;
    Transaction::instance()->animate(notchSpring(), [this] {
        // A swipe implies an open notch, so both checks are set together. If the swipe is reported
        // first, a later notchDidOpen() returns early and does not celebrate again.
        m_openedNotch = true;
        m_swipedNotchTabs = true;
        emit notchChecksChanged();
    });
    if (m_step == OnboardingStep::notch)
        celebrate();
}

void OnboardingModel::didAppear()
{
    if (m_playsSound && !m_dismissed)
        m_soundtrack->startMusic(m_soundVolume);
}

void OnboardingModel::didHide()
{
    m_soundtrack->fadeOutAndStop();
}

// Drops the waits before announcing the dismissal, so none of them fires into a finished tour. It
// may be called more than once, but dismissed() is emitted once.
void OnboardingModel::didDisappear()
{
    m_diskAccessTask.reset();
    m_advanceTask.reset();
    m_returnCheckTask.reset();
    m_guardTask.reset();
    m_pendingCommit.reset();
    m_pendingTarget.reset();
    m_soundtrack->fadeOutAndStop();
    if (!m_dismissed) {
        // Set before the signal, so a slot that calls back into the model already finds it
        // dismissed.
        m_dismissed = true;
        emit dismissed();
    }
}

void OnboardingModel::setRequesting(std::optional<Permission> permission)
{
    if (permission == m_requesting)
        return;
    m_requesting = permission;
    emit requestingChanged();
}

// Disk access takes a path of its own: it opens the settings and polls, and does not set
// m_requesting, so asking again simply restarts the poll. Other permissions are requested one at a
// time.
void OnboardingModel::grant(Permission permission)
{
    if (m_dismissed || !m_permissions)
        return;
    if (permission == Permission::fullDiskAccess) {
        m_permissions->openSystemSettings(Permission::fullDiskAccess);
        startDiskAccessPolling();
        return;
    }
    if (m_requesting)
        return;
    // Set before the coroutine starts, because it runs at once and may finish without suspending;
    // set afterwards, the flag would stay on.
    setRequesting(permission);
    request(this, m_permissions, permission);
}

void OnboardingModel::grant(const QString& permissionName)
{
    if (const auto permission = fromRawValue<Permission>(permissionName))
        grant(*permission);
}

// Either object may be destroyed while the request is awaited, so both are held by QPointer and
// tested again afterwards.
QCoro::Task<void> OnboardingModel::request(QPointer<OnboardingModel> model, PermissionCenter* permissions, Permission permission)
{
    QPointer<PermissionCenter> center(permissions);
    QCoro::Task<> asking = permissions->request(permission);
    co_await std::move(asking);
    if (!model)
        co_return;
    // Cleared whether or not the permission was granted, so a refusal brings back the button, and
    // before didGrant() so the celebration does not run under a waiting row.
    model->setRequesting(std::nullopt);
    if (center && center->status(permission) == PermissionState::granted)
        model->didGrant(permission);
}

// Celebrates the grant wherever the user is, but moves on by itself only if the current step is
// the one that asked for it.
void OnboardingModel::didGrant(Permission permission)
{
    if (m_dismissed)
        return;
    celebrate();
    if (onboarding::permission(m_step) != permission)
        return;
    const OnboardingStep granted = m_step;
    m_advanceTask = m_wakes->after(kAdvanceDelay, [self = QPointer(this), granted] {
        // The user may have left the step during the delay, in which case the automatic move is
        // dropped.
        if (!self || self->m_step != granted)
            return;
        const auto next = onboarding::next(granted);
        if (!next)
            return;
        // Has to come before the guard is set, because go() lifts the guard as part of any move.
        self->go(*next);
        // Starts from the last known pointer position. If none has been seen, the origin stays
        // empty and pointerMoved() fills it in.
        self->m_guardOrigin = self->m_pointer;
        self->setInputGuarded(true);
        // Lifts the guard after a fixed time, so input returns even if the pointer stays still.
        self->m_guardTask = self->m_wakes->after(kAdvanceGuard, [self] {
            if (self)
                self->setInputGuarded(false);
        });
    });
}

void OnboardingModel::setInputGuarded(bool guarded)
{
    // Dropped even when the guard is already off, so an old timer cannot end a later guard early.
    if (!guarded)
        m_guardTask.reset();
    if (guarded == m_inputGuarded)
        return;
    m_inputGuarded = guarded;
    emit inputGuardChanged();
}

// Holds back clicks aimed at the step that has just moved on by itself. A press without a serial,
// such as a key, is refused only while guarded or after dismissal.
bool OnboardingModel::takesPress(std::optional<int> serial) const
{
    if (m_dismissed || m_inputGuarded)
        return false;
    return !serial || *serial == m_stepSerial;
}

void OnboardingModel::pointerMoved(double x, double y)
{
    const QPointF at(x, y);
    // Recorded even without a guard, because the next guard takes it as its origin.
    m_pointer = at;
    if (!m_inputGuarded)
        return;
    if (!m_guardOrigin) {
        m_guardOrigin = at;
        return;
    }
    const QPointF moved = at - *m_guardOrigin;
    // Measures the straight distance from the origin, not the path travelled, so small jitter
    // around one spot does not lift the guard.
    if (std::hypot(moved.x(), moved.y()) > kGuardSlop)
        setInputGuarded(false);
}

void OnboardingModel::setPollStartedAt(std::optional<QDateTime> at)
{
    if (at == m_pollStartedAt)
        return;
    m_pollStartedAt = std::move(at);
    emit diskAccessPollChanged();
}

void OnboardingModel::setTimedOut(bool timedOut)
{
    if (timedOut == m_timedOut)
        return;
    m_timedOut = timedOut;
    emit diskAccessTimedOutChanged();
}

void OnboardingModel::setReturnedWithout(bool returned)
{
    if (returned == m_returnedWithout)
        return;
    m_returnedWithout = returned;
    emit returnedWithoutDiskAccessChanged();
}

// Starts or restarts the watch for disk access: old results are cleared, the deadline is set
// afresh and the first check comes after one interval, not at once.
void OnboardingModel::startDiskAccessPolling()
{
    if (m_dismissed)
        return;
    setTimedOut(false);
    setReturnedWithout(false);
    const QDateTime now = m_clock->now();
    setPollStartedAt(now);
    m_pollDeadline = now.addSecs(kPollWindowSeconds);
    m_diskAccessTask = m_wakes->after(kPollInterval, [self = QPointer(this)] {
        if (self)
            self->pollOnce();
    });
}

void OnboardingModel::restartHere()
{
    // Stored first: should the relaunch fail, the next launch still
    // resumes here.
    if (m_defaults)
        writeDefault(*m_defaults, PreferenceKey::onboardingResumeStep, std::optional<QString>(stepId()));
    if (m_permissions)
        m_permissions->relaunchApp();
}

// One check of the poll, which then schedules the next. It ends in a grant or, past the deadline,
// in the timed-out state.
void OnboardingModel::pollOnce()
{
    if (!m_permissions)
        return;
    // Refreshed first, so the answer below reflects this moment.
    m_permissions->refresh();
    if (m_permissions->fullDiskAccess() == PermissionState::granted) {
        // Ends the poll before the grant is handled, so a return check still waiting finds no poll
        // and gives up.
        setPollStartedAt(std::nullopt);
        didGrant(Permission::fullDiskAccess);
        return;
    }
    // Tested after the status, so a grant found by the last check still counts even if the
    // deadline has passed.
    if (m_clock->now() < m_pollDeadline) {
        m_diskAccessTask = m_wakes->after(kPollInterval, [self = QPointer(this)] {
            if (self)
                self->pollOnce();
        });
        return;
    }
    setPollStartedAt(std::nullopt);
    setTimedOut(true);
}

void OnboardingModel::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        appDidBecomeActive();
}

// Coming back to the app during a poll suggests the user is done in the other window. After a
// short delay, which gives the poll time to notice a grant, the model notes that they returned
// without access.
void OnboardingModel::appDidBecomeActive()
{
    if (!m_pollStartedAt || m_dismissed)
        return;
    // Switching back and forth replaces the waiting check, so the delay counts from the latest
    // return.
    m_returnCheckTask = m_wakes->after(kReturnCheckDelay, [self = QPointer(this)] {
        // The poll may have ended by a grant or a timeout during the delay, and then there is
        // nothing to report.
        if (!self || !self->m_pollStartedAt || !self->m_permissions)
            return;
        if (self->m_permissions->fullDiskAccess() == PermissionState::granted)
            return;
        Transaction::instance()->animate(Motion::easeOut(0.3), [&self] { self->setReturnedWithout(true); });
    });
}

} // namespace vantle

#include "moc_OnboardingModel.cpp"
