#include "AppProcess.h"
#include "Platform/UserDefaults.h"
#include "support/RunningAppWindow.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Places on the tour's card this walk presses.
const QPoint kLeading(76, 656); // "Skip intro" on the welcome step
const QPoint kPrimary(940, 658); // "Allow Access", "Continue", "Open Vantle"
const QPoint kSkipForNow(780, 658); // beside "Open Notes Folder"
const QPoint kRecordShortcut(840, 387);
const QPoint kDarkCard(841, 288);

} // namespace

// Past "Skip intro": "Allow Access" records the calendars consent and the
// tour moves on by itself; the notes library step is passed over; a
// shortcut is recorded (Left while recording is part of it, not Back);
// the Dark card stores the mode; "Open Vantle" ends the tour for good.
TEST(OnboardingSetupX11, TheClosingStepsInTheRunningApp)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"), test::AppProcess::Tour::firstLaunch);
    app.start({});
    ASSERT_TRUE(test::tourReaches(app, QStringLiteral("welcome"))) << app.output().toStdString();
    QRect window;
    test::spinUntil(
        [&] {
            window = test::appMainWindow();
            return window.width() > 1040 && window.height() > 700;
        },
        15000);
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("First frame"))) << app.output().toStdString();
    test::spinFor(800);
    const QPoint card = test::tourCardOrigin(window);
    const auto preferences = [&] { return UserDefaults(root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle/preferences.json"))); };

    ASSERT_TRUE(test::clickOnScreen(card + kLeading));
    ASSERT_TRUE(test::tourReaches(app, QStringLiteral("calendars"))) << app.output().toStdString();
    test::spinFor(900);
    ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    ASSERT_TRUE(test::tourReaches(app, QStringLiteral("reminders"))) << "the tour did not move on\n" << app.output().toStdString();
    EXPECT_EQ(preferences().stringValue(QStringLiteral("privacy.access.events")).value, std::optional<QString>("granted"));
    // A step the tour moved on to by itself waits a moment before the
    // pointer, still where it pressed, presses again.
    test::spinFor(1500);
    ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    ASSERT_TRUE(test::tourReaches(app, QStringLiteral("fullDiskAccess"))) << app.output().toStdString();
    test::spinFor(1500);
    // Past it with "Skip for now", or "Continue" where the library opens
    // (the footer then holds no skip).
    ASSERT_TRUE(test::clickOnScreen(card + kSkipForNow));
    if (!test::spinUntil([&] { return test::tourStepsReached(app, QStringLiteral("hotkeys")) >= 1; }, 1500)) {
        ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    }
    ASSERT_TRUE(test::tourReaches(app, QStringLiteral("hotkeys"))) << app.output().toStdString();
    test::spinFor(900);

    ASSERT_TRUE(test::clickOnScreen(card + kRecordShortcut));
    test::spinFor(400);
    ASSERT_TRUE(test::pressKeys(QStringLiteral("Left")));
    test::spinFor(600);
    EXPECT_EQ(test::tourStepsReached(app, QStringLiteral("fullDiskAccess")), 1) << "Left while recording went Back\n"
                                                                                << app.output().toStdString();
    ASSERT_TRUE(test::pressKeys(QStringLiteral("ctrl+alt+k")));
    ASSERT_TRUE(test::spinUntil([&] { return preferences().contains(QStringLiteral("hotkeys.toggleNotch")); }, 5000))
        << app.output().toStdString();
    EXPECT_NE(
        QString::fromStdString(preferences().value(QStringLiteral("hotkeys.toggleNotch")).dump()).toLower().indexOf(QLatin1Char('k')), -1);
    test::spinFor(400);
    ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    ASSERT_TRUE(test::tourReaches(app, QStringLiteral("appearance"))) << app.output().toStdString();
    test::spinFor(900);

    ASSERT_TRUE(test::clickOnScreen(card + kDarkCard));
    EXPECT_TRUE(test::spinUntil([&] { return preferences().stringValue(QStringLiteral("appearance.mode")).value == "dark"; }, 5000));
    test::spinFor(600);
    ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    ASSERT_TRUE(test::tourReaches(app, QStringLiteral("finish"))) << app.output().toStdString();
    test::spinFor(1200);
    ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Onboarding ended"))) << app.output().toStdString();
    EXPECT_EQ(preferences().boolValue(QStringLiteral("onboarding.completed")).value, std::optional<bool>(true));
    app.terminate();
    EXPECT_EQ(app.waitForExit(), 0);
}
