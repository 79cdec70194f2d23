#include "AppProcess.h"
#include "Platform/UserDefaults.h"
#include "support/RunningAppWindow.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The main window's client area on the screen, as the window manager placed it.
QRect mainWindowGeometry()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Vantle$"),
            QStringLiteral("getwindowgeometry"), QStringLiteral("--shell") });
    if (!xdotool.waitForFinished(5000))
        return {};
    QHash<QString, int> values;
    for (const QString& line : QString::fromUtf8(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() == 2)
            values.insert(parts[0], parts[1].toInt());
    }
    return { values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), values.value(QStringLiteral("WIDTH")),
        values.value(QStringLiteral("HEIGHT")) };
}

// The tour's card sits centred in the main window at its first-launch size,
// so its parts are found by their place in the window (measured there).
constexpr QSize kFirstLaunchWindow { 1440, 900 };
constexpr QPoint kDemoNotch { 924, 263 };
constexpr QPoint kDemoNotesTab { 991, 288 };
constexpr QPoint kUsageStatisticsSwitch { 605, 547 };

bool pointerAt(const QRect& window, QPoint offset)
{
    const QPoint at = window.topLeft() + offset;
    return test::xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) });
}

// The text after the last line that starts with `prefix` ("Demo notch: open" → "open").
QString lastState(const QString& output, const QString& prefix)
{
    const qsizetype at = output.lastIndexOf(prefix);
    if (at < 0)
        return {};
    const qsizetype end = output.indexOf(QLatin1Char('\n'), at);
    return output.mid(at + prefix.size(), end < 0 ? -1 : end - at - prefix.size()).trimmed();
}

// A first launch in fresh folders, its window shown, active and at rest on
// the tour's welcome, with the main window's and the notch panel's frame lines on.
::testing::AssertionResult launched(test::AppProcess& app)
{
    app.logWindowRests();
    app.addLoggingRule(QStringLiteral("vantle.notch.frames.debug=true"));
    app.start({});
    // The keys go to the window once the window manager gave it the focus.
    if (!test::tourRestsOn(app, QStringLiteral("welcome"))
        || !test::spinUntil([] { return test::activeWindowName() == QLatin1String("Vantle"); }, 15000))
        return ::testing::AssertionFailure() << app.output().toStdString();
    return ::testing::AssertionSuccess();
}

// Waits for a frame of the notch panel, after place `from` of the output,
// that showed it expanded (or not).
bool notchShownAfter(test::AppProcess& app, qsizetype from, bool expanded)
{
    const QString shown = QStringLiteral(" expanded=%1 ").arg(int(expanded));
    return test::spinUntil([&] { return app.output().indexOf(shown, from) >= 0; }, 15000);
}

// Moves the pointer to a screen point and waits until the notch has shown
// itself open (or closed) after the move.
bool notchFollowsPointer(test::AppProcess& app, int x, int y, bool expanded)
{
    const qsizetype from = test::outputEnd(app);
    return test::xdotool({ QStringLiteral("mousemove"), QString::number(x), QString::number(y) }) && notchShownAfter(app, from, expanded);
}

} // namespace

// A first launch on X11: Return moves the tour from the welcome step to the
// notch step, and the pointer at the top centre of the screen opens the real
// notch, which ticks "Open the notch" with one celebration, however often it
// opens again.
TEST(OnboardingNotchX11, TheRealNotchTicksOpenTheNotchWithOneBurst)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"), test::AppProcess::Tour::firstLaunch);
    ASSERT_TRUE(launched(app));
    // Away from the notch first, then Return on the tour's card.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Tour: Step: notch"), 10000)) << app.output().toStdString();
    EXPECT_FALSE(app.output().contains(QStringLiteral("Notch checks")));

    // The first opening is waited for (a loaded machine can take a while to
    // answer the hover); the second is the one that must tick nothing more.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("1") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Notch checks: opened 1, swiped 0"), 15000)) << app.output().toStdString();
    // Closed, open again and closed, each shown: an opening's check and its
    // celebration are written before the frame that shows it.
    ASSERT_TRUE(notchFollowsPointer(app, 960, 700, false)) << app.output().toStdString();
    ASSERT_TRUE(notchFollowsPointer(app, 960, 1, true)) << app.output().toStdString();
    ASSERT_TRUE(notchFollowsPointer(app, 960, 700, false)) << app.output().toStdString();
    EXPECT_EQ(app.output().count(QStringLiteral("Tour: Celebration")), 1) << app.output().toStdString();
    EXPECT_EQ(app.output().count(QStringLiteral("Notch checks:")), 1);
    app.terminate();
    app.waitForExit();
}

// The notch step's demo in the real binary: the pointer on it takes over the
// self-running demonstration and keeps it open, a click on its Notes tab
// shows that tab, and moving away closes it. None of it counts as the real
// notch's checks.
TEST(OnboardingNotchX11, TheDemoNotchOpensUnderThePointerAndTakesATabClick)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"), test::AppProcess::Tour::firstLaunch);
    ASSERT_TRUE(launched(app));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Tour: Step: notch"), 10000)) << app.output().toStdString();
    const QRect window = mainWindowGeometry();
    ASSERT_EQ(window.size(), kFirstLaunchWindow) << "the offsets were measured at this size";

    // The demo runs by itself until the pointer takes it over, so the step
    // comes to rest only then.
    ASSERT_TRUE(pointerAt(window, kDemoNotch));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Demo taken over"), 5000)) << app.output().toStdString();
    ASSERT_TRUE(test::spinUntil([&] { return lastState(app.output(), QStringLiteral("Demo notch:")) == QLatin1String("open"); }, 5000))
        << app.output().toStdString();
    // The panel grown to its open size and at rest, its tabs where they are drawn.
    ASSERT_TRUE(test::restsAfter(app, app.output().lastIndexOf(QStringLiteral("Demo notch: open")))) << app.output().toStdString();
    ASSERT_TRUE(pointerAt(window, kDemoNotesTab));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Demo tab: Notes"), 10000)) << app.output().toStdString();
    // Over the panel inside the notch it stays open past the close delay
    // (0.7 s): what is proved is that nothing happens, so this one waits a time.
    QTest::qWait(900);
    EXPECT_EQ(lastState(app.output(), QStringLiteral("Demo notch:")), QStringLiteral("open"));

    ASSERT_TRUE(pointerAt(window, QPoint(80, 650)));
    EXPECT_TRUE(test::spinUntil([&] { return lastState(app.output(), QStringLiteral("Demo notch:")) == QLatin1String("closed"); }, 5000))
        << app.output().toStdString();
    EXPECT_FALSE(app.output().contains(QStringLiteral("Notch checks"))) << app.output().toStdString();
    app.terminate();
    app.waitForExit();
}

// The privacy step in the real binary: a click on "Share usage statistics"
// stores true in the preferences file, and the crash-report choice stays unset.
TEST(OnboardingNotchX11, AClickOnShareUsageStatisticsReachesThePreferencesFile)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    const QString preferences = root.path() + QStringLiteral("/XDG_CONFIG_HOME/Vantle/preferences.json");
    ASSERT_TRUE(QDir().mkpath(root.path() + QStringLiteral("/XDG_CONFIG_HOME/Vantle")));
    // A tour that stopped at the privacy step picks up there.
    UserDefaults(preferences).setString(QStringLiteral("onboarding.resumeStep"), QStringLiteral("privacy"));
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"), test::AppProcess::Tour::firstLaunch);
    app.logWindowRests();
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Onboarding step: privacy"))) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Start-up step: whatsNew"))) << app.output().toStdString();
    const QRect window = mainWindowGeometry();
    ASSERT_EQ(window.size(), kFirstLaunchWindow) << "the offsets were measured at this size";
    // The card's entrance has ended.
    ASSERT_TRUE(test::tourRestsOn(app, QStringLiteral("privacy"))) << app.output().toStdString();
    const QString key = QStringLiteral("privacy.sharesUsageStatistics");
    EXPECT_FALSE(UserDefaults(preferences).contains(key));

    // The panel under the pointer glides toward it by two points at most, so
    // the click lands on the switch however far the glide has got.
    ASSERT_TRUE(pointerAt(window, kUsageStatisticsSwitch));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    EXPECT_TRUE(test::spinUntil([&] { return UserDefaults(preferences).boolValue(key).value.value_or(false); }, 5000))
        << app.output().toStdString();
    EXPECT_FALSE(UserDefaults(preferences).contains(QStringLiteral("privacy.sendsCrashReports")));
    app.terminate();
    app.waitForExit();
}
