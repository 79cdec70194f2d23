/*
 * Ties a notch panel controller to the theme, the notch settings, the stored defaults and the
 * panel model. Changes of theme, tab or settings raise flags and queue a single apply(), which
 * hands fresh metrics to the controller and stores the tab if it changed. The constructor restores
 * the last tab and builds the controller before any settings are known; setSettings() then copies
 * them in at once and follows later changes. Callbacks handed to other objects guard against the
 * coordinator being gone. An optional frame log reports what each swapped frame showed.
 */
#include "App/NotchWindowCoordinator.h"

#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/NotchTab.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "NotchKit/ActiveScreenTracker.h"
#include "NotchKit/NotchPanel.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeTokens.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>

namespace vantle {

// A line for every frame the panel puts on screen, for measuring openings
// from outside the process: off unless "vantle.notch.frames" debug is on.
Q_LOGGING_CATEGORY(lcNotchFrames, "vantle.notch.frames", QtWarningMsg)

namespace {

// Caps both delays, and so also keeps the value far inside the range of the integer cast in
// milliseconds().
constexpr double longestDelay = 10'000; // ms

// Drops the fraction, so 149.9 becomes 149. The argument must be finite and within the integer's
// range, as the cast is undefined otherwise; hoverDelay() and collapseDuration() check this before
// they call.
NotchDuration milliseconds(double ms)
{
    return std::chrono::duration_cast<NotchDuration>(std::chrono::milliseconds(static_cast<qint64>(std::trunc(ms))));
}

double tabHeight(const ThemeDocument::Notch::ExpandedHeight& heights, NotchTab tab)
{
    switch (tab) {
    case NotchTab::Calendar:
        return heights.calendar;
    case NotchTab::Reminders:
        return heights.reminders;
    case NotchTab::Notes:
    case NotchTab::Clipboard:
        return heights.notes;
    case NotchTab::Focus:
        return heights.focus;
    }
    // Reached only with a value outside the enumerators; the calendar's height stands in for it.
    return heights.calendar;
}

// The returned factory keeps a reference to the engine, which therefore has to be alive whenever
// the factory is called.
NotchWindowCoordinator::ControllerFactory panelFactory(QQmlEngine& engine, bool forceVirtual)
{
    // The panel actions are looked up as a direct child of the model, so they must have been
    // created before the factory runs. Otherwise the QML side gets a null pointer.
    return [&engine, forceVirtual](const NotchMetrics& metrics, NotchPanelModel& model) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantle/App/Notch/NotchRootView.qml")));
        NotchPanelController::Parts parts;
        auto panel = std::make_unique<NotchPanel>(&component,
            QVariantMap { { QStringLiteral("panelModel"), QVariant::fromValue(&model) },
                { QStringLiteral("panelActions"),
                    QVariant::fromValue(model.findChild<NotchPanelActions*>(QString(), Qt::FindDirectChildrenOnly)) } });
        // Hidden (under a full-screen window, or switched off), the panel
        // gives back its scene graph, GL context and render thread.
        panel->setPersistentSceneGraph(false);
        panel->setPersistentGraphics(false);
        // Ownership moves to the parts and from there to the controller; the pointer `panel` is
        // empty from here on.
        parts.surface = std::move(panel);
        parts.screens = std::make_unique<ActiveScreenTracker>();
        parts.preparesContent = true;
        return std::make_unique<NotchPanelController>(metrics, forceVirtual, std::move(parts));
    };
}

// Writes the frame lines of `panel` (see lcNotchFrames): the monotonic time
// the frame was swapped, in milliseconds, whether it showed the panel
// expanded, its content complete, the content fading in or shown, and the
// window's size.
void logFrames(NotchPanel& panel, const NotchPanelController& controller)
{
    // Holds what was sampled at synchronising until the matching swap reports it. Both connections
    // share it, so it lives as long as either of them. The fields are atomic because these
    // handlers run directly on whichever thread emits the signal, which can be the render thread.
    struct Shown {
        std::atomic<bool> expanded { false };
        std::atomic<bool> complete { false };
        std::atomic<bool> revealed { false };
        std::atomic<int> width { 0 };
        std::atomic<int> height { 0 };
    };
    auto shown = std::make_shared<Shown>();
    // The GUI thread waits while the render thread synchronises: what the
    // frame will show can be read then.
    QObject::connect(
        &panel, &QQuickWindow::beforeSynchronizing, &panel,
        [&panel, &controller, shown] {
            shown->expanded = controller.state() == NotchState::Expanded;
            const bool complete = NotchWindowCoordinator::contentComplete(panel);
            shown->complete = complete;
            QQuickItem* root = panel.contentRoot();
            auto* loader = root ? root->findChild<QQuickItem*>(QStringLiteral("notchContent")) : nullptr;
            // A small threshold instead of zero, so the first barely visible step of a fade does
            // not count: 0.005 is not revealed, 0.02 is.
            shown->revealed = complete && loader && loader->opacity() > 0.01;
            shown->width = panel.width();
            shown->height = panel.height();
        },
        Qt::DirectConnection);
    QObject::connect(
        &panel, &QQuickWindow::frameSwapped, &panel,
        [shown] {
            // The steady clock is not moved by changes of the system time, so differences between
            // lines are true durations. The direct connection takes the time at the swap itself,
            // not when an event loop gets round to it.
            const auto at = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
            qCDebug(lcNotchFrames, "notch frame at=%.3f expanded=%d complete=%d revealed=%d size=%dx%d", at, int(shown->expanded.load()),
                int(shown->complete.load()), int(shown->revealed.load()), shown->width.load(), shown->height.load());
        },
        Qt::DirectConnection);
}

} // namespace

NotchDuration NotchWindowCoordinator::hoverDelay(double ms)
{
    // The finite test is needed beside the comparison, because NaN is not less than zero and would
    // slip through. Infinity also ends up here and gives 150 ms, not the cap. Zero is valid and
    // stays zero, while 12000 is cut to 10000 below.
    if (!std::isfinite(ms) || ms < 0)
        return milliseconds(150);
    return milliseconds(std::min(ms, longestDelay));
}

NotchDuration NotchWindowCoordinator::collapseDuration(double ms)
{
    // Here an unusable value means no collapse time at all, unlike the 150 ms that a bad hover
    // delay gets.
    if (!std::isfinite(ms) || ms < 0)
        return NotchDuration::zero();
    return milliseconds(std::min(ms, longestDelay));
}

NotchMetrics NotchWindowCoordinator::metrics(const ThemeTokens& tokens, NotchTab tab, NotchPanelSize panelSize, TextSizePreference textSize)
{
    const ThemeDocument::Notch& notch = tokens.notch;
    // Panel size and text size multiply: factors of 1.2 and 1.5 would give 1.8, turning a width of
    // 400 into 720. Only the expanded width and height are scaled; the corner radii and the
    // virtual notch keep the theme's values.
    const double f = panelSizeScale(panelSize) * multiplier(textSize);
    NotchMetrics m;
    m.expandedWidth = f * notch.expandedWidth;
    m.expandedHeight = f * tabHeight(notch.expandedHeight, tab);
    m.collapsedCornerRadius = notch.collapsedCornerRadius;
    m.expandedCornerRadius = notch.expandedCornerRadius;
    m.virtualNotchSize = QSizeF(notch.virtualNotchWidth, notch.virtualNotchHeight);
    // The theme gives its motion times in seconds, so 0.25 becomes 250 ms before the limits apply.
    m.hoverDelay = hoverDelay(tokens.motion.hoverDelay * 1000);
    // Fixed: neither the theme nor the settings change the exit delay.
    m.exitDelay = std::chrono::milliseconds(400);
    m.collapseDuration = collapseDuration(tokens.motion.collapseDuration * 1000);
    m.reduceMotion = tokens.motion.reduceMotion;
    return m;
}

NotchWindowCoordinator::NotchWindowCoordinator(
    ThemeEngine& theme, UserDefaults& defaults, QQmlEngine& engine, bool forceVirtual, QObject* parent)
    : NotchWindowCoordinator(theme, defaults, panelFactory(engine, forceVirtual), parent)
{ }

// The order matters: model, then its actions, then the stored tab, then the controller, whose
// factory needs all of them. The controller is declared after the model, so it is destroyed first,
// while the model it was given still exists.
NotchWindowCoordinator::NotchWindowCoordinator(
    ThemeEngine& theme, UserDefaults& defaults, ControllerFactory makeController, QObject* parent)
    : QObject(parent)
    , m_theme(theme)
    , m_defaults(defaults)
    , m_model(std::make_unique<NotchPanelModel>(NotchTab::Calendar))
{
    // The actions live with the model, where the panel's factory finds them.
    m_actions = new NotchPanelActions(m_model.get());
    // Restored before the tab is watched, so restoring writes nothing back.
    if (const std::optional<QString> stored = defaults.stringValue(QString::fromLatin1(lastTabKey)).value) {
        // A stored text that names no tab is ignored and the calendar tab stays selected.
        if (const std::optional<NotchTab> tab = fromRawValue<NotchTab>(*stored))
            m_model->selectTab(*tab);
    }
    // No settings are known yet, so the first placement uses the standard size and the theme's
    // hover delay.
    m_controller = makeController(metrics(theme.tokens(), m_model->selectedTab(), NotchPanelSize::Standard, theme.textSize()), *m_model);
    // The log is attached only when the surface really is a NotchPanel; a factory may supply
    // another kind. Whether the category is enabled is read just once, here.
    if (auto* panel = dynamic_cast<NotchPanel*>(&m_controller->surface()); panel && lcNotchFrames().isDebugEnabled())
        logFrames(*panel, *m_controller);

    QPointer<NotchWindowCoordinator> self(this);
    connect(m_controller.get(), &NotchPanelController::stateChanged, this, [this](NotchState state) {
        if (state != NotchState::Expanded)
            return;
        emit expanded();
        // Directly connected listeners of expanded() have run by now. The current time comes from
        // the model's own clock.
        m_model->resetDayToToday(m_model->clock()->now());
    });
    // This is a plain function without a receiver object, so unlike the connections around it, it
    // does not end with the coordinator and needs the guarded pointer.
    m_controller->setContentConsumesEscape([self] { return self && self->m_model->contentConsumesEscape(); });

    connect(&theme, &ThemeEngine::tokensChanged, this, &NotchWindowCoordinator::scheduleApply);
    connect(m_model.get(), &NotchPanelModel::selectedTabChanged, this, [this] {
        // Only noted here and written in apply(), so stepping through three tabs in one turn
        // stores just the last. The new tab can also change the panel's height, hence the
        // scheduling.
        m_storeTab = true;
        scheduleApply();
    });
    connect(m_model.get(), &NotchPanelModel::tabSwipeCountChanged, this, &NotchWindowCoordinator::tabSwiped);
}

NotchWindowCoordinator::~NotchWindowCoordinator() = default;

void NotchWindowCoordinator::setPanelActions(NotchPanelActions::Functions functions)
{
    // Settings open in the main window, so the panel collapses first.
    QPointer<NotchWindowCoordinator> self(this);
    // Each wrapped function is set even if the caller's was empty, so the button still collapses
    // the panel. If the coordinator is gone, the collapse is skipped but the caller's function
    // still runs.
    const auto collapsingFirst = [self](std::function<void()> open) {
        return [self, open = std::move(open)] {
            if (self)
                self->collapse();
            if (open)
                open();
        };
    };
    functions.openSettings = collapsingFirst(std::move(functions.openSettings));
    functions.openPermissionSettings = collapsingFirst(std::move(functions.openPermissionSettings));
    m_actions->setFunctions(std::move(functions));
}

void NotchWindowCoordinator::expand()
{
    m_controller->expand();
}

void NotchWindowCoordinator::collapse()
{
    m_controller->collapse();
}

void NotchWindowCoordinator::toggle()
{
    m_controller->toggle();
}

void NotchWindowCoordinator::setContentInputs(QObject* agenda, QObject* focusTimer)
{
    // The values go straight into properties of the QML root. With another kind of surface, or no
    // root, the call has no effect and nothing is kept for later.
    auto* panel = dynamic_cast<NotchPanel*>(&m_controller->surface());
    QQuickItem* root = panel ? panel->contentRoot() : nullptr;
    if (!root)
        return;
    root->setProperty("agenda", QVariant::fromValue(agenda));
    root->setProperty("focusTimer", QVariant::fromValue(focusTimer));
}

void NotchWindowCoordinator::setFocusTimerActive(bool active)
{
    // Passing 0 takes the extra width away again.
    m_controller->setCollapsedAccessoryWidth(active ? focusAccessoryWidth : 0);
}

void NotchWindowCoordinator::scheduleApply()
{
    // Several changes in one turn of the event loop lead to one placement.
    if (std::exchange(m_applyPending, true))
        return;
    // Queued even though the caller is usually on the same thread, so that further changes can
    // gather first. The call is dropped if the coordinator is destroyed before it runs.
    QMetaObject::invokeMethod(this, &NotchWindowCoordinator::apply, Qt::QueuedConnection);
}

void NotchWindowCoordinator::apply()
{
    // Cleared before any work, so a change raised while applying queues another round instead of
    // being lost.
    m_applyPending = false;
    // applySettings() ends by setting the metrics itself, which is why the other branch is an
    // alternative and not a second step.
    if (std::exchange(m_settingsChanged, false))
        applySettings();
    else
        m_controller->setMetrics(currentMetrics());
    // Comes last, so a tab selection that moved while the settings were applied is stored in its
    // final state.
    if (std::exchange(m_storeTab, false))
        m_defaults.setString(QString::fromLatin1(lastTabKey), rawValue(m_model->selectedTab()));
}

NotchMetrics NotchWindowCoordinator::currentMetrics() const
{
    NotchPanelSize size = NotchPanelSize::Standard;
    if (m_settings) {
        // A stored size that matches no known value leaves the standard size in place.
        if (const std::optional<NotchPanelSize> stored = fromRawValue<NotchPanelSize>(m_settings->panelSize()))
            size = *stored;
    }
    NotchMetrics m = metrics(m_theme.tokens(), m_model->selectedTab(), size, m_theme.textSize());
    // Replaces the theme's hover delay. The setting is already in milliseconds, so it is not
    // multiplied, but it passes the same limits.
    if (m_settings)
        m.hoverDelay = hoverDelay(m_settings->hoverDelayMilliseconds());
    return m;
}

void NotchWindowCoordinator::setSettings(NotchSettingsStore* settings)
{
    // Without this a former store would go on triggering changes, and setting the same store twice
    // would connect it twice.
    for (const auto& connection : std::as_const(m_settingsConnections))
        disconnect(connection);
    m_settingsConnections.clear();
    m_settings = settings;
    if (!settings) {
        // With no store, currentMetrics() falls back to the standard size and the theme's hover
        // delay.
        scheduleApply();
        return;
    }
    // One handler serves all the listed signals and marks the settings as a whole, so several
    // changes in one turn are copied over once.
    const auto changed = [this] {
        m_settingsChanged = true;
        scheduleApply();
    };
    for (auto signal : { &NotchSettingsStore::isEnabledChanged, &NotchSettingsStore::hoverDelayMillisecondsChanged,
             &NotchSettingsStore::virtualNotchOnExternalDisplaysChanged, &NotchSettingsStore::virtualNotchOnNonNotchedMacChanged,
             &NotchSettingsStore::showInFullScreenChanged, &NotchSettingsStore::opensOnHoverChanged,
             &NotchSettingsStore::visibleTabsChanged, &NotchSettingsStore::panelSizeChanged, &NotchSettingsStore::showsQuoteChanged,
             &NotchSettingsStore::collapsesOnMouseExitChanged, &NotchSettingsStore::hidesFromScreenCaptureChanged })
        m_settingsConnections << connect(settings, signal, this, changed);
    // A store that is destroyed first leads to the same path as passing null, which also clears
    // the connection list.
    m_settingsConnections << connect(settings, &QObject::destroyed, this, [this] { setSettings(nullptr); });
    applySettings();
}

void NotchWindowCoordinator::applySettings()
{
    if (!m_settings)
        return;
    // The display and full-screen choices go in before setEnabled(), so enabling the panel finds
    // them already set.
    m_controller->setVirtualNotchOnExternalDisplays(m_settings->virtualNotchOnExternalDisplays());
    m_controller->setVirtualNotchOnBuiltInDisplays(m_settings->virtualNotchOnNonNotchedMac());
    m_controller->setShowInFullScreen(m_settings->showInFullScreen());
    m_controller->setEnabled(m_settings->isEnabled());
    m_controller->setOpensOnHover(m_settings->opensOnHover());
    m_controller->setCollapsesOnMouseExit(m_settings->collapsesOnMouseExit());
    m_controller->setHidesFromScreenCapture(m_settings->hidesFromScreenCapture());
    QList<NotchTab> tabs;
    for (const QString& name : m_settings->visibleTabs()) {
        // Unknown names are skipped: a list of one known and one unknown name yields one tab.
        if (const std::optional<NotchTab> tab = fromRawValue<NotchTab>(name))
            tabs << *tab;
    }
    // An empty list, or one with only unknown names, leaves the model's tabs as they were, so the
    // panel is never given an empty set.
    if (!tabs.isEmpty())
        m_model->setVisibleTabs(tabs);
    m_model->setShowsQuote(m_settings->showsQuote());
    // Worked out after the visible tabs went in, because the height depends on the tab selected by
    // then.
    m_controller->setMetrics(currentMetrics());
}

bool NotchWindowCoordinator::contentComplete(const NotchPanel& panel)
{
    QQuickItem* root = panel.contentRoot();
    auto* loader = root ? root->findChild<QQuickItem*>(QStringLiteral("notchContent")) : nullptr;
    // The test covers effective visibility as well as loading. An item without a status property
    // reads as 0 and so counts as not ready.
    if (!loader || !loader->isVisible() || loader->property("status").toInt() != 1) // Loader.Ready
        return false;
    auto* header = loader->findChild<QQuickItem*>(QStringLiteral("notchHeaderSlot"));
    if (!header || header->property("status").toInt() != 1)
        return false;
    // One visible view is enough. A view that exists but is hidden does not count, since the three
    // may be present side by side.
    for (const char* name : { "calendarList", "calendarEmpty", "calendarAccess" }) {
        if (auto* view = loader->findChild<QQuickItem*>(QString::fromLatin1(name)); view && view->isVisible())
            return true;
    }
    return false;
}

} // namespace vantle

#include "moc_NotchWindowCoordinator.cpp"
