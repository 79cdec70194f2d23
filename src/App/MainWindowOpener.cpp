/*
 * Each request takes the same three steps: run the window action, change the navigation model if
 * there is one, then front the window. Fronting searches the application's top-level windows
 * afresh, so it does not depend on which window the action showed.
 */
#include "App/MainWindowOpener.h"

#include "FeatureUI/Services/NavigationModel.h"

#include <QGuiApplication>
#include <QWindow>

namespace vantle {

MainWindowOpener::MainWindowOpener(QObject* parent)
    : QObject(parent)
{ }

void MainWindowOpener::open(std::optional<SidebarSection> section, std::optional<ItemSelection> selection)
{
    openWindow();
    if (m_navigation) {
        if (section)
            m_navigation->setSection(*section);
        // Comes after the section, so when both are given the section belonging to the selection
        // wins.
        if (selection)
            m_navigation->reveal(*selection);
        else
            m_navigation->setSelection(std::nullopt);
    }
    bringWindowToFront();
}

void MainWindowOpener::openFocusMode()
{
    openWindow();
    if (m_navigation)
        m_navigation->setFocusModeActive(true);
    bringWindowToFront();
}

void MainWindowOpener::openSettingsSection(const QString& section)
{
    openWindow();
    if (m_navigation) {
        m_navigation->setFocusModeActive(false);
        m_navigation->setPendingSettingsSection(section);
        m_navigation->setSection(SidebarSection::settings);
    }
    bringWindowToFront();
}

QWindow* MainWindowOpener::mainWindowIn(const QWindowList& windows)
{
    for (QWindow* window : windows) {
        // Both tests run on each window in turn: an earlier window with the right title wins over
        // a later one with the right name.
        if (window && (window->objectName() == kSceneID || window->title() == kWindowTitle))
            return window;
    }
    return nullptr;
}

void MainWindowOpener::showAsLeft(QWindow* window)
{
    if (!window)
        return;
    // Clears only the minimized flag: minimized and maximized together become maximized.
    if (window->windowStates().testFlag(Qt::WindowMinimized))
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    if (!window->isVisible())
        window->setVisible(true);
}

MainWindowOpener::OpenWindowAction MainWindowOpener::showing(QWindow* window)
{
    // The tracked pointer turns null with the window, and showAsLeft() then does nothing. The
    // scene id is ignored.
    return [target = QPointer<QWindow>(window)](const QString&) { showAsLeft(target); };
}

void MainWindowOpener::openWindow()
{
    // A desktop has no application to activate as a whole: fronting the
    // window below asks the window manager for focus.
    if (m_openWindowAction)
        m_openWindowAction(kSceneID);
}

void MainWindowOpener::bringWindowToFront()
{
    // Looked up after the window action has run, so a window created by it is found too.
    QWindow* window = mainWindowIn(QGuiApplication::topLevelWindows());
    if (!window)
        return;
    window->raise();
    window->requestActivate();
}

} // namespace vantle

#include "moc_MainWindowOpener.cpp"
