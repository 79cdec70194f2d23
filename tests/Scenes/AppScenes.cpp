/*
 * Installs a command table for the main window scenes, bound to the services and navigation in
 * place when the hook runs.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"

namespace vantle {

namespace {

// The menu bar reads the command table; the scene's table works on the
// scene's services and navigation.
struct AppSceneObjects {
    // Declared before the commands, which are given a reference to it, so it is destroyed after
    // them.
    MainWindowOpener opener;
    std::unique_ptr<AppCommands> commands;
    // The body runs before the members are destroyed, so the global table is cleared while the
    // commands still exist.
    ~AppSceneObjects() { AppCommands::install(nullptr); }
};

const SceneHookRegistration appScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("main-window")))
        return;
    AppServices* services = ServicesSingleton::instance()->services();
    NavigationModel* navigation = NavigationSingleton::instance()->model();
    if (!services || !navigation)
        return;
    auto objects = std::make_shared<AppSceneObjects>();
    objects->commands = std::make_unique<AppCommands>(*services, *navigation, objects->opener, AppCommands::Actions {});
    AppCommands::install(objects->commands.get());
    fixture.keep(objects);
});

} // namespace

} // namespace vantle
