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

// Waits for a frame of the real notch (see vantle.notch.frames) after place
// `from` of the output that shows it open or closed, and returns the place
// after that frame's line, or -1.
qsizetype notchFrameAfter(test::AppProcess& app, qsizetype from, bool expanded)
{
    static const QString prefix = QStringLiteral("notch frame at=");
    const QString state = expanded ? QStringLiteral(" expanded=1 ") : QStringLiteral(" expanded=0 ");
    qsizetype after = -1;
    test::spinUntil(
        [&] {
            const QString output = app.output();
            for (qsizetype at = output.indexOf(prefix, from); at >= 0; at = output.indexOf(prefix, at + 1)) {
                const qsizetype end = output.indexOf(QLatin1Char('\n'), at);
                if (end < 0)
                    return false;
                if (output.mid(at, end - at).contains(state)) {
                    after = end;
                    return true;
                }
            }
            return false;
        },
        15000);
    return after;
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
    app.logWindowRests();
    app.addLoggingRule(QStringLiteral("vantle.notch.frames.debug=true"));
    app.start({});
    // Return goes to the active window, and to the tour's card once it has
    // opened and the window has come to rest on it.
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("First frame"))) << app.output().toStdString();
    ASSERT_TRUE(test::spinUntil([] { return test::activeWindowName() == QLatin1String("Vantle"); }, 10000));
    ASSERT_TRUE(test::tourRestsOn(app, QStringLiteral("welcome"))) << app.output().toStdString();
    // Away from the notch first, then Return on the tour's card.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Tour: Step: notch"), 10000)) << app.output().toStdString();
    EXPECT_FALSE(app.output().contains(QStringLiteral("Notch checks")));

    // The first opening ticks the check and celebrates (a loaded machine can
    // take a while to answer the hover). The notch closes, opens again and
    // closes, each seen in its frames: that second opening must tick nothing
    // more.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("1") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Notch checks: opened 1, swiped 0"), 15000)) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Tour: Celebration"), 15000)) << app.output().toStdString();
    qsizetype at = test::outputEnd(app);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    ASSERT_GE(at = notchFrameAfter(app, at, false), 0) << "the notch did not close\n" << app.output().toStdString();
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("1") }));
    ASSERT_GE(at = notchFrameAfter(app, at, true), 0) << "the notch did not open again\n" << app.output().toStdString();
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    ASSERT_GE(notchFrameAfter(app, at, false), 0) << "the notch did not close again\n" << app.output().toStdString();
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
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Start-up step: retention"))) << app.output().toStdString();
    QTest::qWait(1500);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Tour: Step: notch"), 10000)) << app.output().toStdString();
    const QRect window = mainWindowGeometry();
    ASSERT_EQ(window.size(), kFirstLaunchWindow) << "the offsets were measured at this size";
    QTest::qWait(800);

    ASSERT_TRUE(pointerAt(window, kDemoNotch));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Demo taken over"), 5000)) << app.output().toStdString();
    ASSERT_TRUE(test::spinUntil([&] { return lastState(app.output(), QStringLiteral("Demo notch:")) == QLatin1String("open"); }, 5000))
        << app.output().toStdString();
    // The panel grows to its open size first; under load its tabs may take a
    // moment longer to take clicks, so a missed click is tried again.
    QTest::qWait(1000);
    ASSERT_TRUE(pointerAt(window, kDemoNotesTab));
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
        QTest::qWait(300);
        ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
        shown = app.waitForOutput(QStringLiteral("Demo tab: Notes"), 2000);
    }
    ASSERT_TRUE(shown) << app.output().toStdString();
    // Over the panel inside the notch it stays open past the close delay.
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
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Onboarding step: privacy"))) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Start-up step: whatsNew"))) << app.output().toStdString();
    const QRect window = mainWindowGeometry();
    ASSERT_EQ(window.size(), kFirstLaunchWindow) << "the offsets were measured at this size";
    // The card's entrance has ended.
    QTest::qWait(2500);
    const QString key = QStringLiteral("privacy.sharesUsageStatistics");
    EXPECT_FALSE(UserDefaults(preferences).contains(key));

    ASSERT_TRUE(pointerAt(window, kUsageStatisticsSwitch));
    QTest::qWait(300);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    EXPECT_TRUE(test::spinUntil([&] { return UserDefaults(preferences).boolValue(key).value.value_or(false); }, 20000))
        << app.output().toStdString();
    EXPECT_FALSE(UserDefaults(preferences).contains(QStringLiteral("privacy.sendsCrashReports")));
    app.terminate();
    app.waitForExit();
}
