#pragma once

// The desktop as the application benches drive it: xdotool for the
// pointer, the keys and the windows (run them under scripts/with-x11).
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

#include <benchmark/benchmark.h>

namespace vantle::bench {

inline QString xdotool(const QStringList& arguments, int ms = 10000)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(ms);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Where `window` is on the screen.
inline QRect geometryOf(const QString& window)
{
    const QString geometry = xdotool({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window });
    QHash<QString, int> values;
    for (const QString& line : geometry.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1).toInt());
    }
    return { values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), values.value(QStringLiteral("WIDTH")),
        values.value(QStringLiteral("HEIGHT")) };
}

// The largest visible window of `pid` titled exactly `title` (the notch
// panel has the main window's title; an empty title: any), within 30 s.
inline QString windowOf(qint64 pid, const QString& title)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        QStringList search { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid) };
        if (!title.isEmpty())
            search << QStringLiteral("--name") << QStringLiteral("^%1$").arg(title);
        const QString found = xdotool(search);
        QString largest;
        qint64 largestArea = 0;
        for (const QString& window : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRect frame = geometryOf(window);
            if (qint64(frame.width()) * frame.height() > largestArea) {
                largestArea = qint64(frame.width()) * frame.height();
                largest = window;
            }
        }
        if (!largest.isEmpty())
            return largest;
        QThread::msleep(200);
    }
    return {};
}

inline bool onX11(benchmark::State& state)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return true;
    state.SkipWithError("needs an X server and xdotool: run under scripts/with-x11");
    return false;
}

} // namespace vantle::bench
