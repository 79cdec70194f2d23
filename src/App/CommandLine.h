#pragma once

#include <QString>
#include <QStringList>

namespace vantle {

// The program's command line, read before anything needs a display: what
// the start is asked to do, its launch options, and the texts of --help and
// --version. Qt's own options (-platform, -display, -style, ...) are left
// for the application object, which takes them off. Pure: reads nothing.
struct CommandLine {
    enum class Action {
        run, // start (or hand over to the running instance)
        help, // print the usage on stdout, exit 0
        version, // print the version on stdout, exit 0
        focusNotify, // the service manager's focus-end notice
        error, // print `error` and the usage on stderr, exit 2
    };

    Action action = Action::run;
    // Started by the session at login ("--autostart"): no window unless onboarding shows.
    bool autostart = false;
    // "--toggle-notch": toggles the running instance's notch panel (starting
    // one without its window when none runs); for desktop shortcut settings.
    bool toggleNotch = false;
    // The end of the focus run that "--focus-notify <end>" announces.
    QString focusEnd;
    QString error;

    static constexpr int kUsageExitCode = 2;

    // `arguments` as the program got them, its name first.
    [[nodiscard]] static CommandLine parse(const QStringList& arguments);
    [[nodiscard]] static QString usage(const QString& program);
    [[nodiscard]] static QString versionText();
};

} // namespace vantle
