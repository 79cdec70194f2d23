#pragma once

// What the benches of the main window's shell share, in a real window (run
// them under scripts/with-x11; QT_SCALE_FACTOR=2 unless set, as the 2×
// screens the shell was slow on): the tests' services harness and a
// navigation model, installed as the singletons the shell reads, made once
// per run; the shell's window at the size of a 2× screen's usual window;
// and their main. Needs the tests' include path and vantle_test_services:
// a bench's binary is made with vantle_add_shell_bench (bench/CMakeLists.txt).

#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FrameWindow.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)

namespace vantle::bench {

struct ShellServices {
    test::ServicesHarness harness;
    NavigationModel navigation;
    ShellServices()
    {
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
    }
};

// The services of the run, made on first use.
inline ShellServices& shellServices()
{
    static ShellServices services;
    return services;
}

inline constexpr QSize kShellWindowSize(1440, 900);

// A shell bench's window: `qml` (named `url`) made over the run's services,
// shown at kShellWindowSize and drawn, then until `ready(view)` holds (when
// given). `view` is null when the bench was skipped: no X server.
struct ShellScreen {
    ShellServices& services = shellServices();
    FrameWindow screen;
    QQuickItem* view = nullptr;

    ShellScreen(benchmark::State& state, const char* qml, const QString& url, const std::function<bool(QQuickItem*)>& ready = {})
    {
        if (!needsX11(state))
            return;
        view = screen.load(qml, url, QSizeF(kShellWindowSize));
        screen.show(kShellWindowSize, ready ? std::function<bool()>([this, ready] { return ready(view); }) : std::function<bool()>());
    }
};

// The shell benches' main: 2× unless QT_SCALE_FACTOR says otherwise, every
// XDG folder a fresh one of the run's own, then the frame benches' main.
inline int runShellBenches(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    const test::TemporaryXdg xdg;
    return runFrameBenches(argc, argv);
}

} // namespace vantle::bench
