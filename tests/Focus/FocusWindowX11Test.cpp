/*
 * Repeats the frame and pin checks with a real QWindow under a running X11 window manager, reached
 * through WindowFocusHost. The states are read back with xprop, because what counts is what the
 * manager granted, not what was asked for. Requests take effect some time later, so the checks
 * poll with spinUntil() and wait for one state before building on it. The tests need an X display,
 * the xprop program and a manager that sets _NET_WM_DESKTOP.
 */
#include "FeatureUI/Focus/FocusWindowFrames.h"
#include "FeatureUI/Focus/WindowFocusHost.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::spinUntil;

namespace {

// Showing the window does not mean that the manager has it yet; a test calls managed() before it
// asks for anything.
struct ShownWindow {
    QWindow window;
    ShownWindow()
    {
        window.setGeometry(100, 100, 500, 400);
        window.show();
    }
};

// Window managers may shift a frame by a few pixels. The position allows 4 pixels for both
// directions together, so 3 across and 2 down is already too far, while width and height may each
// differ by 4.
bool near(const QRect& a, const QRect& b)
{
    return (a.topLeft() - b.topLeft()).manhattanLength() <= 4 && std::abs(a.width() - b.width()) <= 4
        && std::abs(a.height() - b.height()) <= 4;
}

// The window's _NET_WM_STATE and _NET_WM_DESKTOP as another X client reads them.
QString netStates(const QWindow& window)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_DESKTOP") });
    // The text returned on failure contains no property name, so managed() goes on polling, and it
    // can be read in the failure message.
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return QStringLiteral("<xprop failed>");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Once the window manager has taken the window in (it gives it a desktop),
// state requests reach it; before that they are lost.
bool managed(QWindow& window)
{
    // Looks for the type and the equals sign because xprop also prints the bare name when the
    // property is not set.
    return QTest::qWaitForWindowExposed(&window)
        && spinUntil([&] { return netStates(window).contains(QLatin1String("_NET_WM_DESKTOP(CARDINAL) =")); }, 10000);
}

bool hasState(const QWindow& window, const char* state)
{
    const QString states = netStates(window);
    // A manager without the sticky state keeps the window on every desktop instead.
    if (qstrcmp(state, "_NET_WM_STATE_STICKY") == 0 && states.contains(QLatin1String("_NET_WM_DESKTOP(CARDINAL) = 4294967295")))
        return true;
    return states.contains(QLatin1String(state));
}

} // namespace

TEST(FocusWindowX11, FitMovesToTheSavedFrameAndBack)
{
    ShownWindow shown;
    ASSERT_TRUE(managed(shown.window)) << netStates(shown.window).toStdString();
    // The frame is the reference for the way back, so it is read once it is at least as wide as
    // the 500 pixels asked for.
    ASSERT_TRUE(spinUntil([&] { return shown.window.frameGeometry().width() >= 500; }));
    const QRect start = shown.window.frameGeometry();

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("preferences.json")));
    defaults.setString(FocusWindowFrames::frameKey(), QStringLiteral("{{300, 200}, {700, 520}}"));
    FocusWindowFrames frames(defaults);
    // The host works on a pointer to the window. The window is declared first, so it outlives both
    // the host and the frames.
    frames.setWindow(std::make_shared<WindowFocusHost>(&shown.window));
    frames.fit(true, false);
    EXPECT_TRUE(spinUntil([&] { return near(shown.window.frameGeometry(), QRect(300, 200, 700, 520)); }))
        << shown.window.frameGeometry().x() << "," << shown.window.frameGeometry().y() << " " << shown.window.frameGeometry().width() << "x"
        << shown.window.frameGeometry().height();
    frames.fit(false, false);
    EXPECT_TRUE(spinUntil([&] { return near(shown.window.frameGeometry(), start); }));
}

TEST(FocusWindowX11, PinSetsAboveAndStickyAndUnpinRestoresTheEarlierStates)
{
    ShownWindow shown;
    ASSERT_TRUE(managed(shown.window)) << netStates(shown.window).toStdString();
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("preferences.json")));
    FocusWindowFrames frames(defaults);
    // Kept in a variable so that the test can set states past FocusWindowFrames, as a user would
    // with the manager's own menu.
    auto host = std::make_shared<WindowFocusHost>(&shown.window);
    frames.setWindow(host);

    // The user had already put the window on every desktop, not above.
    host->setPinStates({ false, true });
    ASSERT_TRUE(spinUntil([&] { return hasState(shown.window, "_NET_WM_STATE_STICKY"); })) << netStates(shown.window).toStdString();
    ASSERT_FALSE(hasState(shown.window, "_NET_WM_STATE_ABOVE"));

    frames.setPinned(true);
    // Both states are checked in one poll, since the manager may set them one after the other.
    EXPECT_TRUE(spinUntil([&] { return hasState(shown.window, "_NET_WM_STATE_ABOVE") && hasState(shown.window, "_NET_WM_STATE_STICKY"); }))
        << netStates(shown.window).toStdString();
    // Pinning twice remembers the first earlier states, not the pinned ones.
    frames.setPinned(true);

    frames.setPinned(false);
    EXPECT_TRUE(spinUntil([&] { return !hasState(shown.window, "_NET_WM_STATE_ABOVE"); })) << netStates(shown.window).toStdString();
    // Needs no polling: sticky was set before the pin, and the wait for above to go has already
    // let the unpin through.
    EXPECT_TRUE(hasState(shown.window, "_NET_WM_STATE_STICKY")) << "sticky was the user's own";

    // From plain states, unpinning returns to plain.
    host->setPinStates({ false, false });
    // The plain states must have arrived before the next pin, which takes the states it finds as
    // the ones to return to.
    ASSERT_TRUE(spinUntil([&] { return !hasState(shown.window, "_NET_WM_STATE_STICKY"); }));
    frames.setPinned(true);
    ASSERT_TRUE(spinUntil([&] { return hasState(shown.window, "_NET_WM_STATE_ABOVE") && hasState(shown.window, "_NET_WM_STATE_STICKY"); }));
    frames.setPinned(false);
    EXPECT_TRUE(spinUntil([&] {
        return !hasState(shown.window, "_NET_WM_STATE_ABOVE") && !hasState(shown.window, "_NET_WM_STATE_STICKY");
    })) << netStates(shown.window).toStdString();
}
