#include "AppProcess.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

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
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Start-up step: retention"))) << app.output().toStdString();
    QTest::qWait(1500);
    // Away from the notch first, then Return on the tour's card.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Tour: Step: notch"), 10000)) << app.output().toStdString();
    EXPECT_FALSE(app.output().contains(QStringLiteral("Notch checks")));

    // The first opening is waited for (a loaded machine can take a while to
    // answer the hover); the second is the one that must tick nothing more.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("1") }));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Notch checks: opened 1, swiped 0"), 15000)) << app.output().toStdString();
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    QTest::qWait(1500);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("1") }));
    QTest::qWait(1500);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("700") }));
    QTest::qWait(1500);
    EXPECT_EQ(app.output().count(QStringLiteral("Tour: Celebration")), 1) << app.output().toStdString();
    EXPECT_EQ(app.output().count(QStringLiteral("Notch checks:")), 1);
    app.terminate();
    app.waitForExit();
}
