#include "AppProcess.h"
#include "Platform/UserDefaults.h"
#include "support/RunningAppWindow.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Places on the card: the footer's leading button, the top bar's "Skip
// tour" and the five chapter segments.
const QPoint kLeading(76, 656);
const QPoint kSkipTour(897, 30);
QPoint segment(int chapter)
{
    return { 350 + 84 * chapter, 28 };
}

struct TourApp {
    test::PrivateSessionBus bus;
    QTemporaryDir root;

    std::unique_ptr<test::AppProcess> start(test::AppProcess::Tour tour)
    {
        auto app = std::make_unique<test::AppProcess>(root.path(), bus.address(), QStringLiteral("xcb"), tour);
        app->logWindowRests();
        app->start({});
        return app;
    }

    // The window shown, active and at rest after place `from` of the output
    // (the end of the line that showed what is looked at), so keys and clicks land.
    static QRect shown(test::AppProcess& app, qsizetype from)
    {
        QRect window;
        test::spinUntil(
            [&] {
                window = test::appMainWindow();
                return window.width() > 1040 && window.height() > 700;
            },
            15000);
        EXPECT_TRUE(app.waitForOutput(QStringLiteral("First frame"))) << app.output().toStdString();
        // Keys go to the active window: a slow start (the sanitizer runs)
        // may not have it active yet when the frame is out.
        EXPECT_TRUE(test::spinUntil([] { return test::activeWindowName() == QLatin1String("Vantle"); }, 10000))
            << "active window: " << test::activeWindowName().toStdString();
        EXPECT_TRUE(test::restsAfter(app, from)) << app.output().toStdString();
        return window;
    }

    // Where the first `line` of the output ends.
    static qsizetype endOf(test::AppProcess& app, const QString& line) { return app.output().indexOf(line) + line.size(); }

    [[nodiscard]] bool completed() const
    {
        UserDefaults preferences(root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle/preferences.json")));
        return preferences.boolValue(QStringLiteral("onboarding.completed")).value.value_or(false);
    }
};

} // namespace

// A first launch: the tour over Home; Return and Left move; "Skip intro"
// jumps to the access steps; closing the window and opening it again keeps
// the step; "Skip tour" ends it for good, so the next start shows none.
TEST(OnboardingX11, FirstLaunchTourMovesKeepsItsStepAndSkipsForGood)
{
    TourApp tour;
    ASSERT_FALSE(tour.bus.address().isEmpty()) << "dbus-daemon did not start";
    auto app = tour.start(test::AppProcess::Tour::firstLaunch);
    ASSERT_TRUE(test::tourReaches(*app, QStringLiteral("welcome"))) << app->output().toStdString();
    QRect window = TourApp::shown(*app, TourApp::endOf(*app, QStringLiteral("Onboarding step: welcome")));
    ASSERT_TRUE(window.isValid()) << app->output().toStdString();
    ASSERT_TRUE(test::tourRestsOn(*app, QStringLiteral("welcome"))) << app->output().toStdString();

    ASSERT_TRUE(test::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(test::tourRestsOn(*app, QStringLiteral("notch"))) << app->output().toStdString();
    ASSERT_TRUE(test::pressKeys(QStringLiteral("Left")));
    ASSERT_TRUE(test::tourRestsOn(*app, QStringLiteral("welcome"), 2)) << app->output().toStdString();
    ASSERT_TRUE(test::clickOnScreen(test::tourCardOrigin(window) + kLeading)); // "Skip intro"
    ASSERT_TRUE(test::tourReaches(*app, QStringLiteral("calendars"))) << app->output().toStdString();

    // Closed through the window manager, then opened by a second start.
    ASSERT_TRUE(test::pressKeys(QStringLiteral("alt+F4")));
    ASSERT_TRUE(test::spinUntil([] { return test::appMainWindow().isEmpty(); }, 10000));
    const qsizetype hidden = test::outputEnd(*app);
    test::AppProcess second(tour.root.path(), tour.bus.address(), QStringLiteral("xcb"), test::AppProcess::Tour::firstLaunch);
    second.start({});
    EXPECT_EQ(second.waitForExit(), 0) << second.output().toStdString();
    window = TourApp::shown(*app, hidden);
    ASSERT_TRUE(window.isValid());
    ASSERT_TRUE(test::pressKeys(QStringLiteral("Left")));
    ASSERT_TRUE(test::tourRestsOn(*app, QStringLiteral("privacy"))) << "the step was not kept\n" << app->output().toStdString();

    ASSERT_TRUE(test::clickOnScreen(test::tourCardOrigin(window) + kSkipTour));
    ASSERT_TRUE(app->waitForOutput(QStringLiteral("Onboarding ended"))) << app->output().toStdString();
    EXPECT_TRUE(tour.completed());
    app->terminate();
    EXPECT_EQ(app->waitForExit(), 0);

    auto again = tour.start(test::AppProcess::Tour::firstLaunch);
    ASSERT_TRUE(again->waitForOutput(QStringLiteral("Start-up step: onboarding"))) << again->output().toStdString();
    ASSERT_TRUE(again->waitForOutput(QStringLiteral("Start-up step: whatsNew"))) << again->output().toStdString();
    EXPECT_FALSE(again->output().contains(QStringLiteral("Onboarding step:"))) << again->output().toStdString();
}

// "Welcome Tour…" from the application menu replays the tour, and on a
// replay every chapter's segment takes the tour to that chapter.
TEST(OnboardingX11, WelcomeTourReplaysWithEverySegmentClickable)
{
    TourApp tour;
    ASSERT_FALSE(tour.bus.address().isEmpty()) << "dbus-daemon did not start";
    auto app = tour.start(test::AppProcess::Tour::seen);
    ASSERT_TRUE(app->waitForOutput(QStringLiteral("Start-up step: whatsNew"))) << app->output().toStdString();
    const QRect window = TourApp::shown(*app, TourApp::endOf(*app, QStringLiteral("Start-up step: whatsNew")));
    ASSERT_TRUE(window.isValid()) << app->output().toStdString();
    EXPECT_FALSE(app->output().contains(QStringLiteral("Onboarding step:")));

    ASSERT_TRUE(test::clickAndRest(*app, window.topLeft() + QPoint(29, -10))) << app->output().toStdString(); // the "Vantle" menu
    ASSERT_TRUE(test::clickOnScreen(window.topLeft() + QPoint(57, 82))); // "Welcome Tour…"
    ASSERT_TRUE(test::tourRestsOn(*app, QStringLiteral("welcome"))) << app->output().toStdString();

    const struct {
        int chapter;
        const char* first;
    } chapters[] = { { 4, "finish" }, { 1, "notch" }, { 2, "calendars" }, { 3, "hotkeys" }, { 0, "welcome" } };
    for (const auto& c : chapters) {
        const int before = test::tourStepsReached(*app, QString::fromLatin1(c.first));
        ASSERT_TRUE(test::clickOnScreen(test::tourCardOrigin(window) + segment(c.chapter)));
        ASSERT_TRUE(test::tourRestsOn(*app, QString::fromLatin1(c.first), before + 1)) << c.chapter << "\n" << app->output().toStdString();
    }
}

// The calendars step granted by Return moves on by itself, and the next
// step's "Allow Access" stands where "Continue" was: a click at that moment
// was meant for Continue and grants nothing, while one made after the
// pointer moved does. The grant made in the tour reaches the notch's day at
// once.
TEST(OnboardingX11, TheAutomaticAdvanceTakesNoClickMeantForTheStepBefore)
{
    TourApp tour;
    ASSERT_FALSE(tour.bus.address().isEmpty()) << "dbus-daemon did not start";
    const QString configDir = tour.root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle"));
    ASSERT_TRUE(QDir().mkpath(configDir));
    UserDefaults(configDir + QStringLiteral("/preferences.json"))
        .setString(QStringLiteral("onboarding.resumeStep"), QStringLiteral("calendars"));
    // One event at noon today in a calendar folder the store will read once allowed to.
    const QString calendar = tour.root.filePath(QStringLiteral("XDG_DATA_HOME/calendars/work"));
    ASSERT_TRUE(QDir().mkpath(calendar));
    QFile ics(calendar + QStringLiteral("/lunch.ics"));
    ASSERT_TRUE(ics.open(QIODevice::WriteOnly));
    // Every day at noon, so that whatever day the app's clock reads has one.
    ics.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Vantle tests//EN\r\nBEGIN:VEVENT\r\nUID:lunch-1\r\n"
              "DTSTAMP:20200101T000000Z\r\nDTSTART:20200101T120000\r\nDTEND:20200101T130000\r\nRRULE:FREQ=DAILY\r\n"
              "SUMMARY:Lunch\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ics.close();

    auto app = tour.start(test::AppProcess::Tour::firstLaunch);
    ASSERT_TRUE(test::tourReaches(*app, QStringLiteral("calendars"))) << app->output().toStdString();
    const QRect window = TourApp::shown(*app, TourApp::endOf(*app, QStringLiteral("Onboarding step: calendars")));
    ASSERT_TRUE(window.isValid()) << app->output().toStdString();
    ASSERT_TRUE(test::tourRestsOn(*app, QStringLiteral("calendars"))) << app->output().toStdString();
    const auto granted = [&](const char* entity) {
        return UserDefaults(configDir + QStringLiteral("/preferences.json"))
                   .stringValue(QStringLiteral("privacy.access.%1").arg(QLatin1String(entity)))
                   .value
            == QLatin1String("granted");
    };

    // The pointer rests on the footer's primary button ("Allow Access", then "Continue").
    const QPoint primary = test::tourCardOrigin(window) + QPoint(960, 656);
    // The window takes the move before the key that comes after it.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QString::number(primary.x()), QString::number(primary.y()) }));
    ASSERT_TRUE(test::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(test::spinUntil([&] { return granted("events"); }, 5000)) << app->output().toStdString();
    ASSERT_TRUE(app->waitForOutput(QStringLiteral("Agenda: calendar access fullAccess, 1 events today"), 10000))
        << "the notch's day did not follow the grant\n"
        << app->output().toStdString();

    ASSERT_TRUE(test::tourReaches(*app, QStringLiteral("reminders"))) << app->output().toStdString();
    // Taken and drawn: a grant it made would be on file by the time the
    // window rests (the request's wait shows a spinner until it answers).
    const qsizetype beforeClick = test::outputEnd(*app);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(test::takesInputAndRests(*app, beforeClick)) << app->output().toStdString();
    EXPECT_FALSE(granted("reminders")) << "the click meant for Continue granted Reminders";

    // Moved onto the button and pressed on purpose: that one counts.
    ASSERT_TRUE(test::xdotool({ QStringLiteral("mousemove"), QString::number(primary.x() - 12), QString::number(primary.y() + 2),
        QStringLiteral("click"), QStringLiteral("1") }));
    EXPECT_TRUE(test::spinUntil([&] { return granted("reminders"); }, 5000)) << app->output().toStdString();
    app->terminate();
    app->waitForExit();
}
