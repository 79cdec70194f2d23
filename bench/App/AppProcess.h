#pragma once

// Started processes of the start and idle benches: folders of their own, a
// user past the first-run tour, the data they start over, and what /proc
// says of them.
#include "../support/BenchProfile.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <unistd.h>

namespace vantle::bench {

// VANTLE_BENCH_APP names another build of the application to measure in
// its place (an earlier one, to compare in turns).
inline QString applicationBinary()
{
    const QString other = qEnvironmentVariable("VANTLE_BENCH_APP");
    return other.isEmpty() ? QStringLiteral(VANTLE_APP_BINARY) : other;
}

inline QProcessEnvironment isolatedEnvironment(const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root);
    for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" }) {
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(name);
        QDir().mkpath(folder);
        env.insert(QString::fromLatin1(name), folder);
    }
    // No session bus: each run is the only instance through its own lock.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    // Under an X server (scripts/with-x11) the windows draw through the GPU
    // path as a user's do, shaders included; offscreen, with no effects.
    env.insert(
        QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("com.vantle.app.*.debug=false"));
    return env;
}

// Resident memory in megabytes and processor ticks of a running process.
inline double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

inline double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble(); // utime, stime
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The preferences of a user past the first-run tour (which, shown, animates
// without pause), with a focus timer that runs for the next hour when asked,
// as the timer keeps it: the app then starts with it counting down in the top bar.
inline void storePreferences(const QString& root, bool focusTimer)
{
    const QString folder = root + QStringLiteral("/XDG_CONFIG_HOME/Vantle");
    QDir().mkpath(folder);
    QFile preferences(folder + QStringLiteral("/preferences.json"));
    if (!preferences.open(QIODevice::WriteOnly))
        return;
    const double endsAt = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 + 3600;
    const QString timer = QStringLiteral(R"(, "focus.timer.duration": 3600, "focus.timer.state": "running", "focus.timer.endsAt": %1)")
                              .arg(endsAt, 0, 'f', 3);
    preferences.write(QStringLiteral(R"({"onboarding.completed": true%1})").arg(focusTimer ? timer : QString()).toUtf8());
}

// The data an application bench starts over: the bench stores of
// support/BenchProfile.h, or the heavy everyday profile of the shared
// profile tools (about 1,970 events with series, exceptions and zones, 600
// to-dos, 300 cards), each `scale` times over.
enum class ProfileKind { stores, everyday };

struct AppProfile {
    ProfileKind kind = ProfileKind::everyday;
    int scale = 1;
};

inline QString nameOf(const AppProfile& profile)
{
    return QStringLiteral("%1-%2x")
        .arg(profile.kind == ProfileKind::everyday ? QStringLiteral("everyday") : QStringLiteral("stores"))
        .arg(profile.scale);
}

// Where the everyday profile's generators are: VANTLE_BENCH_PROFILE_TOOLS,
// or the folder the build was configured with.
inline QString profileTools()
{
    const QString other = qEnvironmentVariable("VANTLE_BENCH_PROFILE_TOOLS");
#ifdef VANTLE_PROFILE_TOOLS
    return other.isEmpty() ? QStringLiteral(VANTLE_PROFILE_TOOLS) : other;
#else
    return other;
#endif
}

namespace app_detail {

inline bool run(const QString& program, const QStringList& arguments, int ms = 600000)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(ms) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The data folder of `profile`, made once per run and copied into each
// start's folders (generating the 50× profile takes longer than a start).
inline QString madeProfile(const AppProfile& profile)
{
    static QMap<QString, std::shared_ptr<QTemporaryDir>> made;
    const QString name = nameOf(profile);
    if (const auto found = made.constFind(name); found != made.constEnd())
        return (*found)->path();
    auto folder = std::make_shared<QTemporaryDir>();
    const QString data = folder->filePath(QStringLiteral("data"));
    if (profile.kind == ProfileKind::stores) {
        writeProfileStores(data, QDate::currentDate(), scaledProfile(profile.scale));
    } else {
        const QString tools = profileTools();
        const QString home = folder->filePath(QStringLiteral("home"));
        const QString python = QStringLiteral("python3");
        if (tools.isEmpty() || !run(python, { tools + QStringLiteral("/make-profile.py"), home })
            || !run(python, { tools + QStringLiteral("/make-heavy-profile.py"), home })
            || (profile.scale > 1 && !run(python, { tools + QStringLiteral("/scale-profile.py"), home, QString::number(profile.scale) }))
            || !QDir().rename(home + QStringLiteral("/.local/share"), data))
            return {};
    }
    made.insert(name, folder);
    return folder->path();
}

} // namespace app_detail

// Writes `profile`'s stores into the isolated home at `root`
// (`<root>/XDG_DATA_HOME`); false when they could not be made.
inline bool writeAppProfile(const QString& root, const AppProfile& profile)
{
    const QString made = app_detail::madeProfile(profile);
    if (made.isEmpty())
        return false;
    const QString dataHome = root + QStringLiteral("/XDG_DATA_HOME");
    QDir().mkpath(dataHome);
    return app_detail::run(QStringLiteral("cp"), { QStringLiteral("-a"), made + QStringLiteral("/data/."), dataHome });
}

// The preferences of a user past the first-run tour with the three stores
// granted, and `entries` (without braces, may be empty) besides.
inline void storeProfilePreferences(const QString& root, const QString& entries = {})
{
    const QString folder = root + QStringLiteral("/XDG_CONFIG_HOME/Vantle");
    QDir().mkpath(folder);
    QFile preferences(folder + QStringLiteral("/preferences.json"));
    if (preferences.open(QIODevice::WriteOnly | QIODevice::Truncate))
        preferences.write(QStringLiteral(R"({"onboarding.completed": true, %1%2%3})")
                              .arg(profileGrants(), entries.isEmpty() ? QString() : QStringLiteral(", "), entries)
                              .toUtf8());
}

// The monotonic clock in milliseconds, as the application's frame logs write it.
inline double monotonicMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Polls `done` every 10 ms; false when it was not true within `ms`.
template<class Done> bool waitFor(Done&& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// -1 for no values.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace vantle::bench
