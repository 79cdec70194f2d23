/*
 * Turns the argument list into one CommandLine value and builds the usage and version texts.
 * parse() walks the arguments once from left to right, noting the program's own options and
 * stepping over Qt's after checking that they are well formed. The first argument it can't place
 * ends the walk with an error result from failed(). When the walk completes, a single action is
 * chosen from what was noted, so the order of --help, --version and the focus notice among the
 * arguments doesn't matter.
 */
#include "App/CommandLine.h"

#include "VantleVersion.h"

#include "FeatureUI/Focus/FocusFinishNotice.h"

#include <QFileInfo>

namespace vantle {
namespace {

// What QGuiApplication, QApplication and the xcb platform read off the
// command line themselves, named without their leading dashes (Qt takes one
// or two). Those in the first list take a value, as the next argument or
// after "=".
const QStringList& qtOptionsWithValue()
{
    static const QStringList names { QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("icon"), QStringLiteral("qwindowtitle"), QStringLiteral("title"), QStringLiteral("session"),
        QStringLiteral("display"), QStringLiteral("name"), QStringLiteral("visual"), QStringLiteral("style"), QStringLiteral("stylesheet"),
        QStringLiteral("qmljsdebugger") };
    return names;
}

// Options that stand alone. parse() refuses them when a value is attached, so "-sync" passes and
// "-sync=1" is an unknown option.
const QStringList& qtFlags()
{
    static const QStringList names { QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("testability") };
    return names;
}

// Starts from a fresh CommandLine, so options noted before the error, such as autostart, don't
// reach the caller.
CommandLine failed(QString message)
{
    CommandLine line;
    line.action = CommandLine::Action::error;
    line.error = std::move(message);
    return line;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    bool focusNotify = false;
    // Index 0 is the program's name. With nothing after it, or with an empty list, the loop is
    // skipped and the default Action::run stands.
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            help = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else if (argument == QLatin1String("--autostart")) {
            line.autostart = true;
        } else if (argument == QLatin1String("--toggle-notch")) {
            line.toggleNotch = true;
        } else if (argument == FocusFinishNotice::kNotifyOption) {
            if (index + 1 >= arguments.size())
                return failed(QStringLiteral("%1 needs the end of the focus run").arg(FocusFinishNotice::kNotifyOption));
            focusNotify = true;
            // Takes the next argument whatever it looks like, even one starting with a dash, and
            // moves past it. If the option is repeated, the last end wins.
            line.focusEnd = arguments[++index];
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // "-platform=xcb" and "--platform=xcb" both become "platform=xcb", which is then cut
            // at index 8 to "platform". A lone "-" doesn't get here and counts as an unexpected
            // argument.
            QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
            const qsizetype equals = name.indexOf(QLatin1Char('='));
            const bool hasValue = equals >= 0;
            if (hasValue)
                name.truncate(equals);
            if (qtOptionsWithValue().contains(name)) {
                // The index moves only when no "=" was given: "-platform xcb" skips "xcb", while
                // "-platform" in last place runs off the end and fails. An empty value, as in
                // "-platform=", is accepted.
                if (!hasValue && ++index >= arguments.size())
                    return failed(QStringLiteral("%1 needs a value").arg(argument));
            } else if (!qtFlags().contains(name) || hasValue) {
                return failed(QStringLiteral("unknown option %1").arg(argument));
            }
        } else {
            return failed(QStringLiteral("unexpected argument %1").arg(argument));
        }
    }
    // Asking what the program is wins over asking it to do something.
    if (help)
        line.action = Action::help;
    else if (version)
        line.action = Action::version;
    else if (focusNotify)
        line.action = Action::focusNotify;
    // Reached only if every argument was accepted, so "--help --bogus" gives an error and not the
    // help. autostart and toggleNotch stay set whichever action was chosen.
    return line;
}

QString CommandLine::usage(const QString& program)
{
    // Only the last path part is shown: "/usr/bin/vantle" becomes "vantle".
    const QString name = program.isEmpty() ? QStringLiteral("vantle") : QFileInfo(program).fileName();
    return QStringLiteral("Usage: %1 [option...]\n"
                          "\n"
                          "Starts Vantle, or brings the running one forward.\n"
                          "\n"
                          "Options:\n"
                          "  --autostart     start as at login: in the tray and the notch, without the window\n"
                          "  --toggle-notch  open or close the running notch panel (starting Vantle without\n"
                          "                  its window when none runs); bind it to a desktop shortcut\n"
                          "  -h, --help      show this help and exit\n"
                          "  --version       show the version and exit\n"
                          "\n"
                          "Qt's own options (-platform, -display, -style, ...) are passed on.\n")
        .arg(name);
}

QString CommandLine::versionText()
{
    return QStringLiteral("Vantle %1\n").arg(QStringLiteral(VANTLE_VERSION));
}

} // namespace vantle
