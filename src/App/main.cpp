#include "App/Application.h"
#include "FeatureUI/Focus/FocusFinishNotice.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QStringList>

#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The QML modules are linked in statically; only the executable imports them.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ContactsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_HomePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ClipboardPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FeedbackPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReleaseNotesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CelebrationsPlugin)

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // glibc gives each thread that allocates an arena of its own, up to
    // eight per core, and keeps what each has held: the render thread, the
    // type loader and the software rasteriser's workers each leave one
    // behind. Two arenas serve a UI whose work runs on two threads, and hold
    // about 4 MiB less at rest.
    mallopt(M_ARENA_MAX, 2);
#endif
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    // Read before any application object: --help needs no display.
    const vantle::CommandLine line = vantle::CommandLine::parse(arguments);
    switch (line.action) {
    case vantle::CommandLine::Action::help:
        std::fputs(qUtf8Printable(vantle::CommandLine::usage(arguments.value(0))), stdout);
        return 0;
    case vantle::CommandLine::Action::version:
        std::fputs(qUtf8Printable(vantle::CommandLine::versionText()), stdout);
        return 0;
    case vantle::CommandLine::Action::error:
        std::fprintf(stderr, "%s: %s\n\n%s", qUtf8Printable(QFileInfo(arguments.value(0)).fileName()), qUtf8Printable(line.error),
            qUtf8Printable(vantle::CommandLine::usage(arguments.value(0))));
        return vantle::CommandLine::kUsageExitCode;
    case vantle::CommandLine::Action::focusNotify: {
        // The service manager runs us so after a focus run ended while we were closed.
        const QCoreApplication app(argc, argv);
        return vantle::FocusFinishNotice::deliver(vantle::UserDefaults::standard(), QDBusConnection::sessionBus(), line.focusEnd);
    }
    case vantle::CommandLine::Action::run:
        break;
    }
    return vantle::Application::run(argc, argv, line);
}
