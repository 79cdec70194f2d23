/*
 * Runs the onboarding tour: decides at launch whether to show it, builds a model and its actions
 * for each run, and ends the run. A run lasts as long as m_model is set: present() fills it, and
 * dismiss() moves it to a list that keeps it alive a little longer. Window and notch events are
 * passed to the model and ignored between runs. The functions given through the setters are looked
 * up at each call by the action handlers. One presenter can be installed globally, and create()
 * hands it to the QML engine.
 */
#include "App/OnboardingPresenter.h"

#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/DefaultsKey.h"
#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"

#include <QJSEngine>
#include <QPointer>
#include <QTimer>

namespace {
VANTLE_DEFINE_LOG(lcOnboarding, "App.Onboarding")
} // namespace

namespace vantle {

namespace {

VANTLE_DEFINE_LOG(lcTour, "App.Tour")

OnboardingPresenter* g_presenter = nullptr;

} // namespace

OnboardingPresenter::OnboardingPresenter(PermissionCenter& permissions, UserDefaults& defaults, Environment environment, QObject* parent)
    : QObject(parent)
    , m_permissions(permissions)
    , m_defaults(defaults)
    , m_environment(std::move(environment))
{ }

OnboardingPresenter::~OnboardingPresenter()
{
    // Destroying a presenter that is not the installed one must leave the global pointer alone.
    if (g_presenter == this)
        g_presenter = nullptr;
}

void OnboardingPresenter::install(OnboardingPresenter* presenter)
{
    // Only the pointer is kept; ownership stays with the caller, and null uninstalls.
    g_presenter = presenter;
}

OnboardingPresenter* OnboardingPresenter::instance()
{
    return g_presenter;
}

OnboardingPresenter* OnboardingPresenter::create(QQmlEngine* qmlEngine, QJSEngine* jsEngine)
{
    Q_UNUSED(qmlEngine);
    Q_UNUSED(jsEngine);
    // Null when no presenter is installed. Otherwise ownership is pinned to C++, as the engine
    // could delete the object as its own.
    OnboardingPresenter* presenter = g_presenter;
    if (presenter)
        QJSEngine::setObjectOwnership(presenter, QJSEngine::CppOwnership);
    return presenter;
}

bool OnboardingPresenter::presentOnLaunchIfNeeded()
{
    // Read first because it decides two things: whether the tour shows without a stored step, and
    // whether a resumed tour counts as a replay. With a valid step stored the tour opens there
    // even if it was completed before.
    const bool completed = readDefault(m_defaults, PreferenceKey::onboardingCompleted);
    if (const std::optional<QString> stored = readDefault(m_defaults, PreferenceKey::onboardingResumeStep)) {
        // Read once: a value that names no step would otherwise stay and be
        // looked at on every start.
        m_defaults.remove(PreferenceKey::onboardingResumeStep.name);
        // An id that names no step falls through to the ordinary rule: the welcome step for a new
        // user, nothing for one who has finished.
        if (const auto step = onboarding::stepFromId(*stored)) {
            present(*step, completed);
            return true;
        }
    }
    if (completed)
        return false;
    present(OnboardingStep::welcome, false);
    return true;
}

void OnboardingPresenter::setOpenNotch(std::function<void()> openNotch)
{
    // The handlers of a running tour read this member when they are called, so a function set
    // after the tour began still takes effect, and canOpenNotch turns true with it.
    m_environment.openNotch = std::move(openNotch);
}

void OnboardingPresenter::setAssignedHotkeyCount(std::function<int()> count)
{
    m_environment.assignedHotkeyCount = std::move(count);
}

void OnboardingPresenter::setHotkeyText(std::function<QString()> text)
{
    m_environment.hotkeyText = std::move(text);
}

void OnboardingPresenter::setShortcutText(std::function<QString(const QString&)> shortcutText)
{
    m_environment.shortcutText = std::move(shortcutText);
}

void OnboardingPresenter::replay()
{
    // A tour already on screen is left at its step instead of being restarted.
    if (!m_model)
        present(OnboardingStep::welcome, true);
}

void OnboardingPresenter::present(OnboardingStep start, bool isReplay)
{
    OnboardingModel::Environment environment = m_environment.modelEnvironment();
    m_model = std::make_unique<OnboardingModel>(&m_permissions, start, isReplay, &m_defaults, std::move(environment));
    // Where the tour is, one line a step: what a report of a stuck tour shows.
    const auto logStep = [model = m_model.get()] { qCInfo(lcOnboarding, "Onboarding step: %s", qPrintable(model->stepId())); };
    // Called once by hand, since the starting step is not announced as a change.
    logStep();
    connect(m_model.get(), &OnboardingModel::stepChanged, this, logStep);
    // The handlers capture this guarded pointer, so one called after the presenter is gone returns
    // an empty answer or does nothing.
    const QPointer<OnboardingPresenter> self(this);
    const auto end = [self] {
        if (self)
            self->dismiss();
    };
    OnboardingActions::Handlers handlers;
    handlers.openNotch = [self] {
        if (self && self->m_environment.openNotch)
            self->m_environment.openNotch();
    };
    // Finishing and skipping end the same way, so a skipped tour is also recorded as completed.
    handlers.finish = end;
    handlers.skip = end;
    handlers.assignedHotkeyCount
        = [self] { return self && self->m_environment.assignedHotkeyCount ? self->m_environment.assignedHotkeyCount() : 0; };
    handlers.hotkeyText = [self] { return self && self->m_environment.hotkeyText ? self->m_environment.hotkeyText() : QString(); };
    // Without a notch window (no X11) nothing can open it.
    handlers.canOpenNotch = [self] { return self && self->m_environment.openNotch; };
    // Without a callback the tray counts as unavailable.
    handlers.trayAvailable = [self] { return self && self->m_environment.trayAvailable && self->m_environment.trayAvailable(); };
    handlers.shortcutText
        = [self](const QString& id) { return self && self->m_environment.shortcutText ? self->m_environment.shortcutText(id) : QString(); };
    m_actions = std::make_unique<OnboardingActions>(std::move(handlers));
    // What a user sees change, for the record of a run: the step, the live
    // notch checks and each celebration.
    OnboardingModel* model = m_model.get();
    // The model is both sender and context, so these connections, and the raw pointer they
    // capture, end with it.
    QObject::connect(
        model, &OnboardingModel::stepChanged, model, [model] { qCDebug(lcTour, "Step: %s", qUtf8Printable(model->stepId())); });
    QObject::connect(model, &OnboardingModel::notchChecksChanged, model,
        [model] { qCDebug(lcTour, "Notch checks: opened %d, swiped %d", int(model->hasOpenedNotch()), int(model->hasSwipedNotchTabs())); });
    QObject::connect(model, &OnboardingModel::celebrationIDChanged, model, [] { qCDebug(lcTour, "Celebration"); });
    // Sent only once the model and the actions are both in place, so listeners reading them get
    // the new pair.
    emit presentedChanged();
    if (m_onVisibilityChange)
        m_onVisibilityChange(true);
}

void OnboardingPresenter::dismiss()
{
    // Makes a second call harmless: after the first, m_model is empty, and neither the stored
    // values nor the retired list are touched again.
    if (!m_model)
        return;
    writeDefault(m_defaults, PreferenceKey::onboardingCompleted, true);
    // A restart that never came back would otherwise reopen the tour at
    // every later start.
    m_defaults.remove(PreferenceKey::onboardingResumeStep.name);
    m_model->didDisappear();
    qCInfo(lcOnboarding, "Onboarding ended");
    // The card fades with the dismissed state still in it; the finish or
    // skip that got here is still on the stack, so nothing is deleted now.
    m_retired.emplace_back(std::move(m_model), std::move(m_actions));
    // Each dismissal adds one entry at the back and starts one timer of the same length, so the
    // front is the entry whose time is up. With two tours dismissed 100 ms apart, the first timer
    // removes the first. The timer is bound to this object and does not fire after its
    // destruction.
    QTimer::singleShot(kRetireMs, this, [this] { m_retired.pop_front(); });
    // Moving the model out has already emptied m_model, so listeners see no tour and replay() can
    // start a new one at once.
    emit presentedChanged();
    if (m_onVisibilityChange)
        m_onVisibilityChange(false);
}

void OnboardingPresenter::notchDidOpen()
{
    if (m_model)
        m_model->notchDidOpen();
}

void OnboardingPresenter::notchDidSwipeTabs()
{
    if (m_model)
        m_model->notchDidSwipeTabs();
}

void OnboardingPresenter::windowDidHide()
{
    // Hiding the window does not end the tour: the model stays and windowDidAppear() reaches the
    // same one.
    if (m_model)
        m_model->didHide();
}

void OnboardingPresenter::windowDidAppear()
{
    if (m_model)
        m_model->didAppear();
}

} // namespace vantle

#include "moc_OnboardingPresenter.cpp"
