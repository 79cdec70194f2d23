#pragma once

#include "FeatureUI/Services/UsageEvent.h"
#include <QWindow>

#include <QObject>
#include <QPointer>

namespace vantle {

class NavigationSceneStorage;
class UserDefaults;

// What the main window scene reads and writes of the application delegate.
class MainWindowSceneHost
{
public:
    virtual ~MainWindowSceneHost() = default;
    [[nodiscard]] virtual bool didRestoreNavigation() const = 0;
    virtual void setDidRestoreNavigation(bool restored) = 0;
    [[nodiscard]] virtual qint64 mainWindowOpenCount() const = 0;
    virtual void setMainWindowOpenCount(qint64 count) = 0;
    virtual void updateActivationPolicy() = 0;
    // Through the usage gate: dropped unless collecting and shared.
    virtual void logUsage(const UsageEvent& event) = 0;
};

// The main window scene's logic: the first time a main window comes on
// screen in a run it restores the stored navigation; every appearance and
// disappearance moves the open count (never below 0) and re-applies the
// taskbar rule; navigation changes are stored and page views and the
// opening of focus mode are reported. Main thread only.
class MainWindowSceneModel : public QObject
{
    Q_OBJECT

public:
    MainWindowSceneModel(NavigationModel& navigation, UserDefaults& defaults, MainWindowSceneHost& host, QObject* parent = nullptr);
    ~MainWindowSceneModel() override;

    // Follows the window's visibility from now on, and its maximized state,
    // which it gives a window not yet shown as the user left it.
    void attach(QWindow* window);
    // Where the maximized state is kept between runs.
    [[nodiscard]] static QString maximizedKey() { return QStringLiteral("mainWindow.maximized"); }

    void windowAppeared();
    void windowDisappeared();

private:
    NavigationModel& m_navigation;
    UserDefaults& m_defaults;
    MainWindowSceneHost& m_host;
    NavigationSceneStorage* m_storage;
    QPointer<QWindow> m_window;
};

} // namespace vantle
