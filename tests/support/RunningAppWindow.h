#pragma once

#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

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

// The main window's own lines, where the process writes them (see
// AppProcess::logWindowRests): "Window focus: " and the object names from the
// window down to the focused item, each time the keyboard focus moves, and
// "Window at rest" each time what the window shows has come to rest after a
// change (two frames in a row over the same items, focus and frame). A test
// acts once the window rests, so input lands where the screen shows its target.

// Where the process's output ends now: a test that is about to act on a
// window at rest (nothing else under way) waits for what follows this place.
template<class App> qsizetype outputEnd(App& app)
{
    return app.output().size();
}

// Waits until the window has come to rest after place `from` of the output.
template<class App> bool restsAfter(App& app, qsizetype from, int timeoutMs = 20000)
{
    return spinUntil([&] { return app.output().indexOf(QStringLiteral("Window at rest\n"), from) >= 0; }, timeoutMs);
}

// Waits for `line` after place `from`, then until the window has come to rest after it.
template<class App> bool restsAfterLine(App& app, const QString& line, qsizetype from = 0, int timeoutMs = 20000)
{
    qsizetype at = -1;
    return spinUntil(
               [&] {
                   at = app.output().indexOf(line, from);
                   return at >= 0;
               },
               timeoutMs)
        && restsAfter(app, at + line.size(), timeoutMs);
}

// Waits until the window has taken `count` more buttons or keys let go
// ("Window input") after place `from`, then until it has come to rest after
// the last of them.
template<class App> bool takesInputAndRests(App& app, qsizetype from, int count = 1, int timeoutMs = 20000)
{
    static const QString line = QStringLiteral("Window input\n");
    qsizetype after = from;
    for (int taken = 0; taken < count; ++taken) {
        qsizetype at = -1;
        if (!spinUntil(
                [&] {
                    at = app.output().indexOf(line, after);
                    return at >= 0;
                },
                timeoutMs))
            return false;
        after = at + line.size();
    }
    return restsAfter(app, after, timeoutMs);
}

// Clicks at a screen point and waits until the window has taken the click and come to rest.
template<class App> bool clickAndRest(App& app, QPoint at)
{
    const qsizetype from = outputEnd(app);
    return clickOnScreen(at) && takesInputAndRests(app, from);
}

// Presses a key combination ("ctrl+comma") and waits until the window has
// taken each of its keys let go and come to rest.
template<class App> bool keysAndRest(App& app, const QString& keys)
{
    const qsizetype from = outputEnd(app);
    return pressKeys(keys) && takesInputAndRests(app, from, int(keys.count(QLatin1Char('+'))) + 1);
}

// The object names down to the item the keyboard focus last moved to, and
// the place in the output where that line ends (-1 before any).
template<class App> std::pair<QStringList, qsizetype> lastFocus(App& app)
{
    static const QString prefix = QStringLiteral("Window focus: ");
    const QString output = app.output();
    const qsizetype at = output.lastIndexOf(prefix);
    if (at < 0)
        return { {}, -1 };
    const qsizetype start = at + prefix.size();
    const qsizetype end = output.indexOf(QLatin1Char('\n'), start);
    return { output.mid(start, end - start).split(QLatin1Char('/')), end };
}

// Waits until the keyboard focus, last moved after place `from`, is in an
// item named `name` (the item itself or one it lies in), and the window has
// come to rest after that.
template<class App> bool focusRestsIn(App& app, const QString& name, qsizetype from, int timeoutMs = 20000)
{
    qsizetype end = -1;
    return spinUntil(
               [&] {
                   const auto [path, after] = lastFocus(app);
                   end = after;
                   return after > from && path.contains(name);
               },
               timeoutMs)
        && restsAfter(app, end, timeoutMs);
}

// Waits until the keyboard focus has left every item named `name`, and the
// window has come to rest after that.
template<class App> bool focusRestsOutside(App& app, const QString& name, int timeoutMs = 20000)
{
    qsizetype end = -1;
    return spinUntil(
               [&] {
                   const auto [path, after] = lastFocus(app);
                   end = after;
                   return after >= 0 && !path.contains(name);
               },
               timeoutMs)
        && restsAfter(app, end, timeoutMs);
}

// Waits until the tour has reached `step` `times` times, its card has taken
// the keyboard focus (it opens a while after the first step is logged) and
// the window has come to rest after both.
template<class App> bool tourRestsOn(App& app, const QString& step, int times = 1)
{
    if (!tourReaches(app, step, times))
        return false;
    const QString line = QStringLiteral("Onboarding step: %1\n").arg(step);
    qsizetype after = 0;
    {
        const QString output = app.output();
        for (int seen = 0; seen < times; ++seen)
            after = output.indexOf(line, after) + line.size();
    }
    // The end of the first focus line into the card.
    qsizetype opened = -1;
    if (!spinUntil(
            [&] {
                static const QString prefix = QStringLiteral("Window focus: ");
                const QString output = app.output();
                for (qsizetype at = output.indexOf(prefix); at >= 0; at = output.indexOf(prefix, at + 1)) {
                    const qsizetype end = output.indexOf(QLatin1Char('\n'), at);
                    if (output.mid(at, end - at).contains(QStringLiteral("sheetHolder"))) {
                        opened = end;
                        return true;
                    }
                }
                return false;
            },
            20000))
        return false;
    return restsAfter(app, std::max(after, opened));
}

} // namespace vantle::test
