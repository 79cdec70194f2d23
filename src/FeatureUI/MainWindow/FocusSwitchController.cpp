#include "FeatureUI/MainWindow/FocusSwitchController.h"

#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <coroutine>
#include <utility>

namespace vantle {

namespace {

std::function<FocusSwitchController::Seams()>& defaultSeamsFactory()
{
    static std::function<FocusSwitchController::Seams()> make;
    return make;
}

FocusSwitchController::Seams completed(FocusSwitchController::Seams seams)
{
    if (!seams.stage)
        seams.stage = std::make_shared<EmptyFocusStageScheduler>();
    if (!seams.sound)
        seams.sound = std::make_shared<SilentFocusSwitchSound>();
    if (!seams.frames)
        seams.frames = std::make_shared<FixedFocusWindowFrames>();
    if (!seams.sleeper)
        seams.sleeper = std::make_shared<TimerFocusSwitchSleeper>();
    if (!seams.defaults)
        seams.defaults = &UserDefaults::standard();
    return seams;
}

// The notes in the order they sound.
QList<double> sortedDelays(const QHash<QString, double>& delays)
{
    QList<double> values = delays.values();
    std::sort(values.begin(), values.end());
    return values;
}

QVariantMap toVariantMap(const QHash<QString, double>& delays)
{
    QVariantMap map;
    for (auto it = delays.begin(); it != delays.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

std::chrono::milliseconds secondsToMilliseconds(double seconds)
{
    if (!(seconds > 0))
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(static_cast<qint64>(std::min(seconds, 60.0) * 1000.0 + 0.5));
}

} // namespace

// One pause: its timer, and the switch waiting for it to end.
struct TimerFocusSwitchSleeper::Pause {
    QTimer timer;
    std::coroutine_handle<> waiting;

    void end()
    {
        timer.stop();
        if (std::coroutine_handle<> resumed = std::exchange(waiting, {}))
            resumed.resume();
    }
};

namespace {

struct PauseEnd {
    TimerFocusSwitchSleeper::Pause& pause;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { pause.waiting = waiting; }
    void await_resume() const noexcept { }
};

} // namespace

QCoro::Task<void> TimerFocusSwitchSleeper::sleep(std::chrono::milliseconds duration)
{
    Pause pause;
    pause.timer.setSingleShot(true);
    pause.timer.setTimerType(Qt::PreciseTimer);
    // A lambda, not QCoro's signal awaiter: that would bind timeout()'s
    // private tag, which Qt passes as a null reference.
    QObject::connect(&pause.timer, &QTimer::timeout, &pause.timer, [&pause] { pause.end(); });
    m_pauses.append(&pause);
    pause.timer.start(duration);
    co_await PauseEnd { pause };
    m_pauses.removeOne(&pause);
}

void TimerFocusSwitchSleeper::wakeAll()
{
    // Each pause ended resumes its switch, which may start another pause.
    while (!m_pauses.isEmpty())
        m_pauses.takeFirst()->end();
}

void FocusSwitchController::setDefaultSeams(std::function<Seams()> make)
{
    defaultSeamsFactory() = std::move(make);
}

FocusSwitchController::FocusSwitchController(QObject* parent)
    : FocusSwitchController(defaultSeamsFactory() ? defaultSeamsFactory()() : Seams {}, parent)
{ }

FocusSwitchController::FocusSwitchController(Seams seams, QObject* parent)
    : QObject(parent)
    , m_seams(completed(std::move(seams)))
{
    connect(m_seams.defaults, &UserDefaults::changed, this, &FocusSwitchController::preferenceChanged);
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &FocusSwitchController::prepareForTermination);
    connect(this, &FocusSwitchController::showsFocusPageChanged, this, &FocusSwitchController::applyMinimumSize);
}

FocusSwitchController::~FocusSwitchController()
{
    // A switch still suspended finds itself cancelled when it resumes, and
    // resumes now: its timer may never fire again.
    ++m_generation;
    m_seams.sleeper->wakeAll();
}

QVariantMap FocusSwitchController::hideDelays() const
{
    return toVariantMap(m_schedule.hideDelays);
}

QVariantMap FocusSwitchController::revealDelays() const
{
    return toVariantMap(m_schedule.revealDelays);
}

bool FocusSwitchController::reduceMotion() const
{
    return m_seams.reduceMotion ? m_seams.reduceMotion() : Theme::instance()->tokens().motion.reduceMotion;
}

double FocusSwitchController::volume() const
{
    return m_seams.volume ? m_seams.volume() : Theme::instance()->tokens().sounds.volume;
}

void FocusSwitchController::switchFocus(bool target)
{
    const quint64 generation = ++m_generation;
    if (target != m_heading) {
        m_heading = target;
        emit headingChanged();
    }
    setSwitching(true);
    if (reduceMotion() || !readDefault(*m_seams.defaults, PreferenceKey::focusSwitchAnimates)) {
        setStageVisible(true);
        QCoro::Task<void> task = runPlain(target, generation);
        static_cast<void>(task);
    } else {
        QCoro::Task<void> task = runStaged(target, generation);
        static_cast<void>(task);
    }
}

QCoro::Task<void> FocusSwitchController::runPlain(bool target, quint64 generation)
{
    QPointer<FocusSwitchController> self(this);
    auto swap = swapPage(target, true, generation);
    co_await std::move(swap);
    if (!self || cancelled(generation))
        co_return;
    setSwitching(false);
}

QCoro::Task<void> FocusSwitchController::runStaged(bool target, quint64 generation)
{
    QPointer<FocusSwitchController> self(this);
    std::shared_ptr<FocusSwitchSleeper> sleeper = m_seams.sleeper;

    if (m_showsFocusPage == target) {
        // An earlier switch was cancelled before it swapped the content:
        // only the window still has to move, then the stage comes back.
        auto swap = swapPage(target, false, generation);
        co_await std::move(swap);
        if (!self || cancelled(generation))
            co_return;
        reveal();
        co_return;
    }

    // A cancelled switch may have left the stage hidden (during its window
    // move or its pause): its views are already gone or going, so there is
    // nothing to hide again and only the rest of that wave to wait out; a
    // fresh wave would keep the window empty for a whole hide time.
    std::chrono::milliseconds hideWait(0);
    if (m_stageVisible) {
        const FocusStageSchedule hiding = takeSchedule();
        setSchedule(hiding);
        setStageVisible(false);
        if (readDefault(*m_seams.defaults, PreferenceKey::focusSwitchPlaysSound))
            m_seams.sound->play(sortedDelays(hiding.hideDelays), FocusSwitchDirection::down, volume());
        hideWait = secondsToMilliseconds(hiding.hideTime);
        m_hiddenBy = now() + hideWait;
    } else {
        hideWait = std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(m_hiddenBy - now()));
    }

    if (hideWait.count() > 0) {
        try {
            auto hidden = sleeper->sleep(hideWait);
            co_await std::move(hidden);
        } catch (...) {
            // The cancellation check below decides.
        }
    }
    if (!self || cancelled(generation))
        co_return;

    auto swap = swapPage(target, false, generation);
    co_await std::move(swap);
    if (!self || cancelled(generation))
        co_return;

    try {
        // Time for the new content to lay out and register its staged views.
        auto settle = sleeper->sleep(std::chrono::milliseconds(150));
        co_await std::move(settle);
    } catch (...) { }
    if (!self || cancelled(generation))
        co_return;
    reveal();
}

void FocusSwitchController::reveal()
{
    const FocusStageSchedule revealing = takeSchedule();
    setSchedule(revealing);
    setStageVisible(true);
    if (readDefault(*m_seams.defaults, PreferenceKey::focusSwitchPlaysSound))
        m_seams.sound->play(sortedDelays(revealing.revealDelays), FocusSwitchDirection::up, volume());
    setSwitching(false);
}

QCoro::Task<void> FocusSwitchController::swapPage(bool target, bool animated, quint64 generation)
{
    QPointer<FocusSwitchController> self(this);
    std::shared_ptr<FocusWindowFramesSeam> frames = m_seams.frames;
    const bool animateWindow = !reduceMotion();
    if (target) {
        showFocusPage(true, animated);
        frames->setPinned(readDefault(*m_seams.defaults, PreferenceKey::focusWindowPinned));
        auto fit = frames->fit(true, animateWindow);
        co_await std::move(fit);
        co_return;
    }
    // Leaving the focus page always unpins, and the shell comes back only
    // once the window has its normal frame again.
    frames->setPinned(false);
    auto fit = frames->fit(false, animateWindow);
    co_await std::move(fit);
    if (!self || cancelled(generation))
        co_return;
    showFocusPage(false, animated);
}

void FocusSwitchController::showFocusPage(bool show, bool animated)
{
    if (show == m_showsFocusPage)
        return;
    m_showsFocusPage = show;
    m_swapAnimated = animated;
    emit showsFocusPageChanged();
}

std::chrono::steady_clock::time_point FocusSwitchController::now() const
{
    return m_seams.now ? m_seams.now() : std::chrono::steady_clock::now();
}

FocusStageSchedule FocusSwitchController::takeSchedule() const
{
    return m_stageHost ? m_stageHost->schedule() : m_seams.stage->schedule();
}

void FocusSwitchController::setStageHost(FocusStageHost* host)
{
    if (host == m_stageHost)
        return;
    m_stageHost = host;
    if (host) {
        host->setSchedule(m_schedule);
        host->setVisible(m_stageVisible);
    }
    emit stageHostChanged();
}

void FocusSwitchController::setStageVisible(bool visible)
{
    // The stage's schedule is in place before its views see the change.
    if (m_stageHost)
        m_stageHost->setVisible(visible);
    if (visible == m_stageVisible)
        return;
    m_stageVisible = visible;
    emit stageVisibleChanged();
}

void FocusSwitchController::setSchedule(FocusStageSchedule schedule)
{
    if (m_stageHost)
        m_stageHost->setSchedule(schedule);
    if (schedule == m_schedule)
        return;
    m_schedule = std::move(schedule);
    emit stageScheduleChanged();
}

void FocusSwitchController::setSwitching(bool switching)
{
    if (switching == m_switching)
        return;
    m_switching = switching;
    emit switchingChanged();
}

void FocusSwitchController::setWindow(QQuickWindow* window)
{
    m_seams.frames->setWindow(window);
    m_seams.frames->setHidesFromScreenCapture(readDefault(*m_seams.defaults, PreferenceKey::notchHidesFromScreenCapture));
}

void FocusSwitchController::setView(QQuickItem* view)
{
    if (view == m_view)
        return;
    if (m_view)
        disconnect(m_view, &QQuickItem::windowChanged, this, &FocusSwitchController::viewWindowChanged);
    m_view = view;
    if (view)
        connect(view, &QQuickItem::windowChanged, this, &FocusSwitchController::viewWindowChanged);
    emit viewChanged();
    if (view && view->window())
        viewWindowChanged(view->window());
}

void FocusSwitchController::viewWindowChanged(QQuickWindow* window)
{
    m_window = window;
    setWindow(window);
    applyMinimumSize();
}

// The window manager refuses smaller sizes.
void FocusSwitchController::applyMinimumSize()
{
    if (!m_window)
        return;
    m_window->setMinimumWidth(minimumWidth());
    m_window->setMinimumHeight(minimumHeight());
}

void FocusSwitchController::prepareForTermination()
{
    m_seams.frames->prepareForTermination();
}

void FocusSwitchController::preferenceChanged(const QString& key)
{
    if (key == PreferenceKey::focusWindowPinned.name) {
        // While the shell shows the preference waits for the next focus page.
        if (m_showsFocusPage)
            m_seams.frames->setPinned(readDefault(*m_seams.defaults, PreferenceKey::focusWindowPinned));
    } else if (key == PreferenceKey::notchHidesFromScreenCapture.name) {
        m_seams.frames->setHidesFromScreenCapture(readDefault(*m_seams.defaults, PreferenceKey::notchHidesFromScreenCapture));
    }
}

} // namespace vantle

#include "moc_FocusSwitchController.cpp"
