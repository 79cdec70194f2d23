/*
 * Starts a private D-Bus daemon and the application binary for tests, each as a child process, and
 * drives the app's window through xdotool. The AppProcess constructor lays out folders and an
 * environment under one root, setEnvironment() and addLoggingRule() edit that environment, and
 * start() hands it to the child, so edits belong before start(). Whatever the child writes to
 * stderr gathers in m_output through output(), which the waits and the destructor's QML check
 * read.
 */
#include "AppProcess.h"

#include "Platform/UserDefaults.h"

#include "support/QmlProblems.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <algorithm>

#include <gtest/gtest.h>

namespace vantle::test {

namespace {

// Blocks for up to 10 seconds. A tool that cannot be started yields an empty string, which callers
// read as no window found.
QString xdotoolOutput(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    // --nofork keeps the daemon as this object's own child, so that terminate() reaches it.
    // --print-address=1 writes the bus address as a line on stdout, read below; it stays empty if
    // the daemon does not answer in time.
    m_daemon.start(
        QStringLiteral("dbus-daemon"), { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
    if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    // Drops the named connection hasOwner() may have opened. Qt keeps connections by name for the
    // whole process, so a later bus would otherwise be handed the old connection, not one to its
    // own address.
    QDBusConnection::disconnectFromBus(QStringLiteral("vantle-test-bus"));
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

bool PrivateSessionBus::hasOwner(const QString& name) const
{
    // Repeated calls reuse the connection registered under this name. isConnected() is tested
    // first because interface() is null on a connection that failed.
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("vantle-test-bus"));
    return bus.isConnected() && bus.interface()->isServiceRegistered(name).value();
}

AppProcess::AppProcess(const QString& root, const QString& busAddress, const QString& platform, Tour tour)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root);
    for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" }) {
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(name);
        QDir().mkpath(folder);
        // Owner-only access (0700) is what the XDG specification demands of the runtime folder;
        // the other folders get the same.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QString::fromLatin1(name), folder);
    }
    // Written before the app starts, so that its first read of the preferences finds the tour
    // completed. A root used by an earlier run keeps its value, and nothing is written when it is
    // already true.
    if (tour == Tour::seen) {
        const QString configDir = root + QStringLiteral("/XDG_CONFIG_HOME/Vantle");
        QDir().mkpath(configDir);
        UserDefaults preferences(configDir + QStringLiteral("/preferences.json"));
        if (!preferences.boolValue(QStringLiteral("onboarding.completed")).value)
            preferences.setBool(QStringLiteral("onboarding.completed"), true);
    }
    // The test runner's own bus address came along with the system environment. Overwriting it
    // with a path that has no socket keeps the app off the desktop's session bus.
    env.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress.isEmpty() ? QStringLiteral("unix:path=/nonexistent/bus") : busAddress);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("com.vantle.app.*.debug=true"));
    // Warnings marked, so the run's QML faults can be told from its other lines.
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QString::fromLatin1(kMarkedMessagePattern));
    m_process.setProcessEnvironment(env);
    // Keeps stdout apart, so output() holds stderr alone.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

AppProcess::~AppProcess()
{
    // Asks with SIGTERM first and kills after 10 seconds. The process must have ended before
    // output() is read below, or its last lines would be missing from the check.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // A TypeError or a binding loop in the running app is a fault of its
    // views, whatever the test looked at, as it is in the tests' own windows.
    if (m_started) {
        if (const QStringList problems = qmlProblemLines(output()); !problems.isEmpty())
            ADD_FAILURE() << "The app's QML logged " << problems.size() << (problems.size() == 1 ? " fault" : " faults") << ":\n"
                          << qPrintable(problems.join(u'\n'));
    }
}

void AppProcess::setEnvironment(const QString& name, const QString& value)
{
    QProcessEnvironment env = m_process.processEnvironment();
    env.insert(name, value);
    m_process.setProcessEnvironment(env);
}

void AppProcess::addLoggingRule(const QString& rule)
{
    QProcessEnvironment env = m_process.processEnvironment();
    // Appends rather than replaces: the constructor's rule stays in front, as in
    // "com.vantle.app.*.debug=true;vantle.window.rest.debug=true". Qt applies rules in order, so a
    // later one wins where both match.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), env.value(QStringLiteral("QT_LOGGING_RULES")) + QLatin1Char(';') + rule);
    m_process.setProcessEnvironment(env);
}

void AppProcess::start(const QStringList& arguments)
{
    m_process.start(QStringLiteral(VANTLE_APP_BINARY), arguments);
    m_started = true;
    m_process.waitForStarted(5000);
}

int AppProcess::waitForExit(int timeoutMs)
{
    if (!m_process.waitForFinished(timeoutMs))
        return -1;
    // Keep what it wrote before it ended, for the assertions that follow.
    static_cast<void>(output());
    // A crash also gives -1, not just a timeout.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool AppProcess::waitForOutput(const QString& text, int timeoutMs)
{
    // Searches everything collected since the start, so text that was logged before this call
    // counts at once.
    return spinUntil([&] { return output().contains(text); }, timeoutMs);
}

QString AppProcess::output()
{
    // Reading empties the process's buffer, so each chunk is added to m_output and the whole is
    // returned.
    m_output += QString::fromUtf8(m_process.readAllStandardError());
    return m_output;
}

QString AppProcess::mainWindow(int timeoutMs, int* width, int* height)
{
    QString window;
    QHash<QString, int> size;
    spinUntil(
        [&] {
            const QStringList candidates
                = xdotoolOutput({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(processId()), QStringLiteral("--name"), QStringLiteral("^Vantle$") })
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& candidate : candidates) {
                QHash<QString, int> shape;
                // --shell prints KEY=value lines such as WIDTH=1200, which the loop below splits
                // at the equals sign. Values that are not numbers become 0.
                const QString shell = xdotoolOutput({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), candidate });
                for (const QString& line : shell.split(QLatin1Char('\n')))
                    shape.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
                // Keeps the widest candidate above 600 pixels. With widths 380, 900 and 1200, the
                // first is passed over, 900 is taken, then 1200 replaces it. A window of exactly
                // 600 does not count, and the polling goes on until one does.
                if (shape.value(QStringLiteral("WIDTH")) > std::max(600, size.value(QStringLiteral("WIDTH")))) {
                    window = candidate;
                    size = shape;
                }
            }
            return !window.isEmpty();
        },
        timeoutMs);
    // Without a window the size map is empty, so both results are set to 0.
    if (width)
        *width = size.value(QStringLiteral("WIDTH"));
    if (height)
        *height = size.value(QStringLiteral("HEIGHT"));
    return window;
}

bool AppProcess::clickInMainWindow(double x, double y, int timeoutMs)
{
    int width = 0;
    int height = 0;
    const QString window = mainWindow(timeoutMs, &width, &height);
    if (window.isEmpty())
        return false;
    xdotoolOutput({ QStringLiteral("windowactivate"), window });
    // Coordinates are relative to the window: x = 0.25 in a window 1200 wide clicks at 300.
    xdotoolOutput({ QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(qRound(width * x)),
        QString::number(qRound(height * y)), QStringLiteral("click"), QStringLiteral("1") });
    return true;
}

} // namespace vantle::test
