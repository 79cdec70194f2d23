#include "AppProcess.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

QString toolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window's _NET_WM_STATE as the window manager set it.
QString netWmState(const QString& window)
{
    return toolOutput(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE") }).trimmed();
}

bool isMaximized(const QString& window)
{
    const QString state = netWmState(window);
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) && state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// The window's place on screen (its contents, below the title bar) and
// the height of the title bar above it, as xwininfo reads them.
struct Placed {
    QRect contents;
    int titleBar = 0;
};

Placed placed(const QString& window)
{
    Placed at;
    const QString info = toolOutput(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window });
    int x = 0;
    int y = 0;
    for (const QString& raw : info.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (line.startsWith(QLatin1String("Absolute upper-left X:")))
            x = value;
        else if (line.startsWith(QLatin1String("Absolute upper-left Y:")))
            y = value;
        else if (line.startsWith(QLatin1String("Relative upper-left Y:")))
            at.titleBar = value;
        else if (line.startsWith(QLatin1String("Width:")))
            at.contents.setWidth(value);
        else if (line.startsWith(QLatin1String("Height:")))
            at.contents.setHeight(value);
    }
    at.contents.moveTopLeft({ x, y });
    return at;
}

QRect geometry(const QString& window)
{
    return placed(window).contents;
}

// A double click on the window's title bar, which the window manager takes
// as "maximize" or "restore", as a person does it. A quarter of the way
// along: a maximized window's title bar runs under the notch at the top
// centre, which would take the click.
bool doubleClickTitleBar(const QString& window)
{
    const Placed at = placed(window);
    return at.contents.isValid() && at.titleBar > 0
        && test::xdotool(
            { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.contents.left() + at.contents.width() / 4),
                QString::number(at.contents.top() - at.titleBar / 2), QStringLiteral("click"), QStringLiteral("--repeat"),
                QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1") });
}

struct AppRun {
    std::unique_ptr<test::AppProcess> app;
    QString window;
};

AppRun startApp(const test::PrivateSessionBus& bus, const QTemporaryDir& root)
{
    AppRun run { std::make_unique<test::AppProcess>(root.path(), bus.address(), QStringLiteral("xcb")), {} };
    run.app->start({});
    if (run.app->waitForOutput(QStringLiteral("First frame")))
        run.window = run.app->mainWindow(15000);
    return run;
}

bool quit(AppRun& run)
{
    run.app->terminate();
    return run.app->waitForExit() == 0;
}

} // namespace

// The window left maximized opens maximized at the next start, over the
// whole screen; restored again, the start after opens it at its own size.
TEST(MaximizedRestartX11, TheWindowOpensAsItWasLeft)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;

    AppRun first = startApp(bus, root);
    ASSERT_FALSE(first.window.isEmpty()) << first.app->output().toStdString();
    ASSERT_FALSE(isMaximized(first.window)) << netWmState(first.window).toStdString();
    const QRect normal = geometry(first.window);
    ASSERT_LT(normal.width(), 1900) << "a first start opens at the window's own size";
    ASSERT_TRUE(doubleClickTitleBar(first.window));
    ASSERT_TRUE(test::spinUntil([&] { return isMaximized(first.window); }, 10000)) << netWmState(first.window).toStdString();
    ASSERT_TRUE(quit(first)) << first.app->output().toStdString();

    AppRun second = startApp(bus, root);
    ASSERT_FALSE(second.window.isEmpty()) << second.app->output().toStdString();
    EXPECT_TRUE(test::spinUntil([&] { return isMaximized(second.window); }, 10000))
        << "the window did not open maximized: " << netWmState(second.window).toStdString();
    EXPECT_TRUE(test::spinUntil([&] { return geometry(second.window).width() >= 1900; }, 10000))
        << "width " << geometry(second.window).width();

    ASSERT_TRUE(doubleClickTitleBar(second.window));
    ASSERT_TRUE(test::spinUntil([&] { return !isMaximized(second.window); }, 10000)) << netWmState(second.window).toStdString();
    ASSERT_TRUE(quit(second)) << second.app->output().toStdString();

    AppRun third = startApp(bus, root);
    ASSERT_FALSE(third.window.isEmpty()) << third.app->output().toStdString();
    ASSERT_TRUE(test::spinUntil([&] { return geometry(third.window).isValid(); }));
    EXPECT_FALSE(isMaximized(third.window)) << netWmState(third.window).toStdString();
    EXPECT_LT(geometry(third.window).width(), 1900);
}
