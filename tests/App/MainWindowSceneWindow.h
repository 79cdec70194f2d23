#pragma once

#include <QQuickView>

#include <memory>

namespace vantle {
class NavigationModel;
}

namespace vantle::test {

class ServicesHarness;

// The harness's theme, services and navigation, installed as the views'
// singletons for this object's lifetime.
class InstalledServices
{
public:
    InstalledServices(ServicesHarness& harness, NavigationModel& navigation);
    ~InstalledServices();
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;
};

// The App's main window scene (MainWindowScene.qml) in a window of its own,
// 1200 × 800, over the harness's services. The window goes before the
// singletons it reads.
class MainWindowSceneWindow
{
public:
    struct Options {
        // The theme's artwork images, as the app's engine serves them.
        bool artwork = false;
        // Waits until the window also has the keyboard.
        bool activate = true;
    };

    MainWindowSceneWindow(ServicesHarness& harness, NavigationModel& navigation);
    ~MainWindowSceneWindow();

    // Loads and shows the scene; a failure fails the running test (call it
    // inside ASSERT_NO_FATAL_FAILURE).
    void open(Options options);
    [[nodiscard]] QQuickView* view() const { return m_view.get(); }
    [[nodiscard]] QQuickItem* root() const { return m_view ? m_view->rootObject() : nullptr; }

private:
    InstalledServices m_services;
    std::unique_ptr<QQuickView> m_view;
};

} // namespace vantle::test
