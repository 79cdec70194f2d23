/*
 * Checks the command line twice: as a pure parse of argument lists, and as behaviour of the real
 * binary. The first two tests feed tables of options to CommandLine::parse() and compare its
 * fields or its error text. The process tests go through the fixture's run(), which starts the
 * binary without a display or session bus and captures exit code, stdout and stderr. After each of
 * them TearDown() looks at the temporary root, where the XDG variables point, for anything left
 * behind.
 */
#include "App/CommandLine.h"
#include "VantleVersion.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Puts a program path in front, as in a real argument list, so line({ "--help" }) has two entries.
// An empty list stands for a plain start.
QStringList line(std::initializer_list<const char*> options)
{
    QStringList arguments { QStringLiteral("/usr/bin/vantle") };
    for (const char* option : options)
        arguments.append(QString::fromUtf8(option));
    return arguments;
}

} // namespace

TEST(CommandLineTest, OptionsAndWhatTheyAsk)
{
    using Action = CommandLine::Action;
    struct Case {
        std::initializer_list<const char*> options;
        Action action;
        bool autostart;
        bool toggleNotch;
    };
    // The flags are expected to be independent of order and of the action: with "--toggle-notch
    // --version --help" the action is help, yet toggleNotch is still true. In the row of Qt
    // options, "xcb" and ":3" must be taken as values of the options before them, not as stray
    // arguments.
    const Case cases[] = {
        { {}, Action::run, false, false },
        { { "--autostart" }, Action::run, true, false },
        { { "--toggle-notch" }, Action::run, false, true },
        { { "--toggle-notch", "--autostart" }, Action::run, true, true },
        // Qt's own options are the application object's.
        { { "-platform", "xcb", "--style=Fusion", "-reverse", "--display", ":3", "--autostart" }, Action::run, true, false },
        { { "--help" }, Action::help, false, false },
        { { "-h" }, Action::help, false, false },
        { { "--version" }, Action::version, false, false },
        // Asking what the program is wins.
        { { "--toggle-notch", "--version", "--help" }, Action::help, false, true },
        { { "--focus-notify", "1767225600000" }, Action::focusNotify, false, false },
    };
    for (const Case& c : cases) {
        const QStringList arguments = line(c.options);
        const CommandLine parsed = CommandLine::parse(arguments);
        // Printed with a failed expectation, to tell which row of the table it was.
        const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.autostart, c.autostart) << shown;
        EXPECT_EQ(parsed.toggleNotch, c.toggleNotch) << shown;
        EXPECT_TRUE(parsed.error.isEmpty()) << shown;
    }
    // The end of the run is kept as the text that was given, not as a number.
    EXPECT_EQ(CommandLine::parse(line({ "--focus-notify", "1767225600000" })).focusEnd, QStringLiteral("1767225600000"));
}

TEST(CommandLineTest, WhatIsNotAnOptionIsAnError)
{
    struct Case {
        std::initializer_list<const char*> options;
        const char* message;
    };
    // The error names the offending argument in full, value included: "--help=yes" is not read as
    // --help. A valid option in front does not hide a bad one, as "--autostart -x" shows, and an
    // option that needs a value is an error when it comes last.
    const Case cases[] = {
        { { "--bogus" }, "unknown option --bogus" },
        { { "--autostart", "-x" }, "unknown option -x" },
        { { "--help=yes" }, "unknown option --help=yes" },
        { { "--reverse=1" }, "unknown option --reverse=1" },
        { { "notes.txt" }, "unexpected argument notes.txt" },
        { { "-platform" }, "-platform needs a value" },
        { { "--focus-notify" }, "--focus-notify needs the end of the focus run" },
    };
    for (const Case& c : cases) {
        const CommandLine parsed = CommandLine::parse(line(c.options));
        EXPECT_EQ(parsed.action, CommandLine::Action::error) << c.message;
        // Compared as a whole, so a change of wording in the parser has to be made here too.
        EXPECT_EQ(parsed.error, QString::fromUtf8(c.message));
    }
}

// The real binary, with no display of any kind: --help and --version answer
// and exit; an unknown option says so with the usage and exits non-zero.
// None of them makes a window, a database or a preference.
class CommandLineProcessTest : public ::testing::Test
{
protected:
    // The -1 stays when the process does not end in time, so such a run cannot pass for an exit
    // code of 0.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Run run(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS" })
            env.remove(QString::fromLatin1(name));
        // The folders are named but not created here. That is what lets TearDown() demand an empty
        // root: whatever appears in it was made by the binary.
        for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" })
            env.insert(QString::fromLatin1(name), root.filePath(QString::fromLatin1(name)));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VANTLE_APP_BINARY), arguments);
        Run result;
        // A binary that went on to run as an application would not exit by itself. After 20
        // seconds it is killed and reaped, and the result is returned with its defaults.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished(2000);
            return result;
        }
        // A crash counts as -1 as well, because exitCode() means something only after a normal
        // exit.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Runs after each test of the fixture, while root still exists. Even an empty XDG folder would
    // fail it.
    void TearDown() override
    {
        // Nothing of the application's own came to be.
        EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // GoogleTest builds a new fixture for each test, so every one begins with an empty folder,
    // removed again with the fixture.
    QTemporaryDir root;
};

TEST_F(CommandLineProcessTest, HelpPrintsTheUsageAndExits)
{
    const Run help = run({ QStringLiteral("--help") });
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: vantle"))) << help.out.toStdString();
    for (const char* option : { "--autostart", "--toggle-notch", "--help", "--version" })
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;
    // Help that was asked for goes to stdout alone; a warning on stderr, such as one about the
    // absent display, fails the test.
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
}

TEST_F(CommandLineProcessTest, VersionPrintsTheVersionAndExits)
{
    const Run version = run({ QStringLiteral("--version") });
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    // Compares all of stdout, so nothing may come before or after that single line.
    EXPECT_EQ(version.out, QStringLiteral("Vantle %1\n").arg(QStringLiteral(VANTLE_VERSION)));
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

TEST_F(CommandLineProcessTest, AnUnknownOptionIsRefusedWithTheUsage)
{
    // The valid --autostart comes first to show that it does not start the app when a later option
    // is wrong.
    const Run refused = run({ QStringLiteral("--autostart"), QStringLiteral("--bogus") });
    EXPECT_EQ(refused.exitCode, CommandLine::kUsageExitCode);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("vantle: unknown option --bogus\n"))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Usage: vantle"))) << refused.err.toStdString();
    // A refusal speaks on stderr only, leaving stdout empty for a caller that reads it.
    EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
}
