/*
 * Ties one window's visibility to the host's open count, and the navigation model to the usage
 * log. attach() applies the stored maximized state first, then listens for state and visibility
 * changes. The restore flag and the count live in the host, not here, so they do not depend on the
 * life of this model.
 */
#include "App/MainWindowSceneModel.h"

#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSceneStorage.h"

#include <QWindow>

#include <algorithm>

namespace vantle {

MainWindowSceneModel::MainWindowSceneModel(NavigationModel& navigation, UserDefaults& defaults, MainWindowSceneHost& host, QObject* parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_defaults(defaults)
    , m_host(host)
    , m_storage(new NavigationSceneStorage(navigation, defaults, this))
{
    connect(
        &navigation, &NavigationModel::sectionChanged, this, [this] { m_host.logUsage(UsageEvent::pageViewed(m_navigation.section())); });
    // The signal fires both ways; leaving focus mode is not reported.
    connect(&navigation, &NavigationModel::isFocusModeActiveChanged, this, [this] {
        if (m_navigation.isFocusModeActive())
            m_host.logUsage(UsageEvent::focusModeOpened());
    });
}

MainWindowSceneModel::~MainWindowSceneModel() = default;

void MainWindowSceneModel::attach(QWindow* window)
{
    // Drops the connections to the previous window, whose later changes must no longer be stored
    // or counted.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window)
        return;
    // The window opens maximized when it was left so: on this desktop the
    // window manager keeps no window's state from one run to the next.
    if (m_defaults.boolValue(maximizedKey()).valueOr(false) && !window->isVisible())
        window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
    connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        // Minimizing a maximized window leaves it maximized underneath.
        if (state == Qt::WindowMinimized || !m_window)
            return;
        // Reads the full set of flags, since the signal carries a single state. Going from
        // maximized to normal stores false.
        const bool maximized = m_window->windowStates().testFlag(Qt::WindowMaximized);
        // Writes only when the value differs; a missing one reads as false.
        if (m_defaults.boolValue(maximizedKey()).valueOr(false) != maximized)
            m_defaults.setBool(maximizedKey(), maximized);
    });
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            windowAppeared();
        else
            windowDisappeared();
    });
    // A window already on screen sends no visibility change, so its appearance is counted here.
    if (window->isVisible())
        windowAppeared();
}

void MainWindowSceneModel::windowAppeared()
{
    if (!m_host.didRestoreNavigation()) {
        // Set before restoring, so the restore cannot start a second time.
        m_host.setDidRestoreNavigation(true);
        NavigationSceneStorage::restore(m_navigation, m_defaults);
    }
    m_host.setMainWindowOpenCount(m_host.mainWindowOpenCount() + 1);
    m_host.updateActivationPolicy();
}

void MainWindowSceneModel::windowDisappeared()
{
    // Clamped: a disappearance at count 0 would give -1 and stays 0. The count is stored first so
    // that the host has it when the policy is updated.
    m_host.setMainWindowOpenCount(std::max<qint64>(0, m_host.mainWindowOpenCount() - 1));
    m_host.updateActivationPolicy();
}

} // namespace vantle

#include "moc_MainWindowSceneModel.cpp"
