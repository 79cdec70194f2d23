#pragma once

#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

namespace vantle::test {

// The running application's main window ("Vantle") and the tour over it,
// seen and driven from outside as a person does: through the window
// manager's geometry, the pointer and the keys.

// The main window's place on screen, as the window manager reports it; an
// empty rectangle while no such window is mapped.
inline QRect appMainWindow()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Vantle$"),
            QStringLiteral("getwindowgeometry"), QStringLiteral("--shell") });
    if (!xdotool.waitForFinished(5000))
        return {};
    QRect rect;
    for (const QString& line : QString::fromUtf8(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            rect.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            rect.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            rect.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            rect.setHeight(value.toInt());
    }
    return rect;
}

// The tour's 1040 × 700 card, centred over the window's content below its
// menu bar.
inline QPoint tourCardOrigin(const QRect& window)
{
    return window.topLeft() + QPoint((window.width() - 1040) / 2, (window.height() - 700) / 2 - 20);
}

// Moves the pointer to a screen point and clicks there.
inline bool clickOnScreen(QPoint at)
{
    return xdotool(
        { QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1") });
}

inline bool pressKeys(const QString& keys)
{
    return xdotool({ QStringLiteral("key"), keys });
}

// How many times the process has logged that the tour reached `step`.
template<class App> int tourStepsReached(App& app, const QString& step)
{
    return int(app.output().count(QStringLiteral("Onboarding step: %1\n").arg(step)));
}

// Waits until the tour has reached `step` `times` times.
template<class App> bool tourReaches(App& app, const QString& step, int times = 1)
{
    return spinUntil([&] { return tourStepsReached(app, step) >= times; }, 10000);
}

} // namespace vantle::test
