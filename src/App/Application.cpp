#include "App/Application.h"

#include "App/NotchWindowCoordinator.h"
#include "App/ScriptBackends.h"
#include "App/SignalQuitter.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)

namespace vantle::Application {

VANTLE_DEFINE_LOG(lcApp, "App")

void applyPlatformRule()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool wayland
        = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

int run(int argc, char* argv[])
{
    applyPlatformRule();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantle"));
    QApplication::setOrganizationDomain(QStringLiteral("vantle.app"));
    QApplication::setDesktopFileName(QStringLiteral("com.vantle.app"));
    QApplication::setApplicationVersion(QStringLiteral(VANTLE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.vantle.app.svg")));
    // The app lives in the notch and the tray; closing the last window does not quit it.
    QApplication::setQuitOnLastWindowClosed(false);

    SignalQuitter quitter;

    // The theme comes first: every window reads it, and unusable built-in
    // themes stop the application with the loader's message.
    auto theme = ThemeEngine::createForApplication(&app);
    Theme::instance()->setEngine(theme.get());

    // Registered before anything can run a provider script.
    ScriptBackends backends;

    // Standard buttons keep the system look and show the pointing hand.
    QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    QObject::connect(&engine, &QQmlApplicationEngine::quit, &app, &QCoreApplication::quit);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Vantle/App/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcApp, "The main window could not be loaded");
        return 1;
    }
    // The notch panel needs X11 (override-redirect, input shapes, focus):
    // on a native Wayland session there is none.
    std::unique_ptr<NotchWindowCoordinator> notch;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        notch = std::make_unique<NotchWindowCoordinator>(*theme, UserDefaults::standard(), engine, false);
    // The main window has no notes page yet: showing a note brings the window forward.
    QObject::connect(&backends, &ScriptBackends::showNoteRequested, &app, [&engine](const QString& noteID) {
        qCInfo(lcApp, "Show note requested: %s", qUtf8Printable(noteID));
        if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    });
    return QApplication::exec();
}

} // namespace vantle::Application
