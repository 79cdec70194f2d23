#include "AppProcess.h"
#include "Platform/UserDefaults.h"
#include "support/RunningAppWindow.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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
// Another place on the same button. A step the tour moved on to by itself
// takes no press until the pointer has moved (the footer's buttons of the
// step before sat where this step's are): a user's next press comes from a
// moved pointer, and so does this walk's.
const QPoint kPrimaryMoved(928, 660);
const QPoint kSkipForNow(780, 658); // beside "Open Notes Folder"
const QPoint kRecordShortcut(840, 387);
const QPoint kDarkCard(841, 288);

// A first launch in fresh folders under `root`, shown and drawn; false
// (with the output) when it never got there.
::testing::AssertionResult firstLaunch(test::AppProcess& app, QPoint& card)
{
    app.logWindowRests();
    app.start({});
    if (!test::tourReaches(app, QStringLiteral("welcome")))
        return ::testing::AssertionFailure() << app.output().toStdString();
    QRect window;
    test::spinUntil(
        [&] {
            window = test::appMainWindow();
            return window.width() > 1040 && window.height() > 700;
        },
        15000);
    // Keys go to the active window: a slow start may not have it active yet
    // when the first frame is out.
    if (!app.waitForOutput(QStringLiteral("First frame"))
        || !test::spinUntil([] { return test::activeWindowName() == QLatin1String("Vantle"); }, 10000)
        || !test::tourRestsOn(app, QStringLiteral("welcome")))
        return ::testing::AssertionFailure() << app.output().toStdString();
    card = test::tourCardOrigin(window);
    return ::testing::AssertionSuccess();
}

// Clicks at a screen point and waits until the tour has reached `step` and
// the window has come to rest on it.
bool clickOnto(test::AppProcess& app, QPoint at, const QString& step)
{
    const int before = test::tourStepsReached(app, step);
    return test::clickOnScreen(at) && test::tourRestsOn(app, step, before + 1);
}

// Types `text` and waits until the window has taken each of its keys (a
// capital comes with a Shift of its own) and come to rest.
bool typeAndRest(test::AppProcess& app, const QString& text)
{
    const qsizetype from = test::outputEnd(app);
    int releases = int(text.size());
    for (const QChar c : text)
        releases += c.isUpper() ? 1 : 0;
    return test::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text })
        && test::takesInputAndRests(app, from, releases);
}

// Past "Skip intro", "Allow Access" on the calendars and the reminders
// steps, and past the notes library step, to the shortcut step.
::testing::AssertionResult throughTheAccessSteps(test::AppProcess& app, QPoint card)
{
    if (!clickOnto(app, card + kLeading, QStringLiteral("calendars")))
        return ::testing::AssertionFailure() << app.output().toStdString();
    if (!clickOnto(app, card + kPrimary, QStringLiteral("reminders")))
        return ::testing::AssertionFailure() << "the tour did not move on\n" << app.output().toStdString();
    if (!clickOnto(app, card + kPrimaryMoved, QStringLiteral("fullDiskAccess")))
        return ::testing::AssertionFailure() << app.output().toStdString();
    // Past it with "Skip for now", or "Continue" where the library opens
    // (the footer then holds no skip): a skip taken moves the tour on
    // before the window comes to rest.
    if (!test::clickAndRest(app, card + kSkipForNow))
        return ::testing::AssertionFailure() << app.output().toStdString();
    if (test::tourStepsReached(app, QStringLiteral("hotkeys")) == 0 && !test::clickOnScreen(card + kPrimary))
        return ::testing::AssertionFailure() << app.output().toStdString();
    if (!test::tourRestsOn(app, QStringLiteral("hotkeys")))
        return ::testing::AssertionFailure() << app.output().toStdString();
    return ::testing::AssertionSuccess();
}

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
    QPoint card;
    ASSERT_TRUE(firstLaunch(app, card));
    const auto preferences = [&] { return UserDefaults(root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle/preferences.json"))); };
    ASSERT_TRUE(throughTheAccessSteps(app, card));
    EXPECT_EQ(preferences().stringValue(QStringLiteral("privacy.access.events")).value, std::optional<QString>("granted"));

    ASSERT_TRUE(test::clickAndRest(app, card + kRecordShortcut)) << app.output().toStdString();
    // The recorder takes the keys before the window does: Left has been
    // handled once the combination after it is stored.
    const qsizetype recording = test::outputEnd(app);
    ASSERT_TRUE(test::pressKeys(QStringLiteral("Left")));
    ASSERT_TRUE(test::pressKeys(QStringLiteral("ctrl+alt+k")));
    ASSERT_TRUE(test::spinUntil([&] { return preferences().contains(QStringLiteral("hotkeys.toggleNotch")); }, 20000))
        << app.output().toStdString();
    EXPECT_EQ(test::tourStepsReached(app, QStringLiteral("fullDiskAccess")), 1) << "Left while recording went Back\n"
                                                                                << app.output().toStdString();
    ASSERT_TRUE(test::restsAfter(app, recording)) << app.output().toStdString();
    EXPECT_NE(
        QString::fromStdString(preferences().value(QStringLiteral("hotkeys.toggleNotch")).dump()).toLower().indexOf(QLatin1Char('k')), -1);
    ASSERT_TRUE(clickOnto(app, card + kPrimary, QStringLiteral("appearance"))) << app.output().toStdString();

    ASSERT_TRUE(test::clickAndRest(app, card + kDarkCard)) << app.output().toStdString();
    EXPECT_TRUE(test::spinUntil([&] { return preferences().stringValue(QStringLiteral("appearance.mode")).value == "dark"; }, 20000));
    ASSERT_TRUE(clickOnto(app, card + kPrimary, QStringLiteral("finish"))) << app.output().toStdString();
    ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Onboarding ended"))) << app.output().toStdString();
    EXPECT_EQ(preferences().boolValue(QStringLiteral("onboarding.completed")).value, std::optional<bool>(true));
    app.terminate();
    EXPECT_EQ(app.waitForExit(), 0);
}

namespace {

// The texts of every file named `name` under `folder`'s direct subfolders, by subfolder.
QHash<QString, QString> collectionFiles(const QString& folder, const QString& name)
{
    QHash<QString, QString> found;
    for (const QFileInfo& sub : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(QDir(sub.filePath()).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            found.insert(sub.filePath(), QString::fromUtf8(file.readAll()).trimmed());
    }
    return found;
}

// The calendar files in `folder` whose text holds `needle`.
QStringList filesHolding(const QString& folder, const QString& needle)
{
    QStringList found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({ QStringLiteral("*.ics") }, QDir::Files)) {
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(needle))
            found << entry.filePath();
    }
    return found;
}

// What a newcomer does once calendars and reminders are granted, however
// they were: the grants made one calendar and one list on disk, the first
// event typed into New Event lands in that calendar's folder as a file other
// calendar tools read, the palette's New Note takes its title from the keys
// into the notes library, and the next start makes nothing twice.
void expectTheFirstDay(test::AppProcess& app, const QTemporaryDir& root, const QString& busAddress)
{
    const QString calendars = root.filePath(QStringLiteral("XDG_DATA_HOME/calendars"));
    QHash<QString, QString> titles;
    ASSERT_TRUE(test::spinUntil(
        [&] {
            titles = collectionFiles(calendars, QStringLiteral("displayname"));
            return titles.size() == 2;
        },
        10000))
        << titles.size() << " collections";
    const QString calendar = titles.key(QStringLiteral("Calendar"));
    ASSERT_FALSE(calendar.isEmpty());
    ASSERT_FALSE(titles.key(QStringLiteral("Reminders")).isEmpty());

    // New Event (Ctrl+N): its title takes the typing, Ctrl+Return saves.
    qsizetype from = test::outputEnd(app);
    ASSERT_TRUE(test::pressKeys(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(test::focusRestsIn(app, QStringLiteral("titleField"), from)) << app.output().toStdString();
    ASSERT_TRUE(typeAndRest(app, QStringLiteral("Dentist"))) << app.output().toStdString();
    ASSERT_TRUE(test::pressKeys(QStringLiteral("ctrl+Return")));
    QStringList saved;
    ASSERT_TRUE(test::spinUntil(
        [&] {
            saved = filesHolding(calendar, QStringLiteral("SUMMARY:Dentist"));
            return !saved.isEmpty();
        },
        10000))
        << app.output().toStdString();
    QFile file(saved.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    for (const char* line : { "\r\nVERSION:2.0\r\n", "\r\nBEGIN:VEVENT\r\n", "\r\nUID:", "\r\nDTSTART", "\r\nEND:VCALENDAR" })
        EXPECT_TRUE(text.contains(line)) << line;

    // The palette's New Note: its title takes the typing, Ctrl+S writes it
    // into the notes library.
    ASSERT_TRUE(test::focusRestsOutside(app, QStringLiteral("titleField"))) << "the sheet closes\n" << app.output().toStdString();
    from = test::outputEnd(app);
    ASSERT_TRUE(test::pressKeys(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(test::focusRestsIn(app, QStringLiteral("paletteField"), from)) << app.output().toStdString();
    ASSERT_TRUE(typeAndRest(app, QStringLiteral("New Note"))) << app.output().toStdString();
    from = test::outputEnd(app);
    ASSERT_TRUE(test::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(test::focusRestsIn(app, QStringLiteral("paragraphList"), from)) << app.output().toStdString();
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("Groceries") }));
    ASSERT_TRUE(test::pressKeys(QStringLiteral("ctrl+s")));
    const QString library = root.filePath(QStringLiteral("XDG_DATA_HOME/Vantle/Notes/NoteStore.sqlite"));
    EXPECT_TRUE(test::spinUntil(
        [&] {
            for (const QString& path : { library, library + QStringLiteral("-wal") }) {
                QFile store(path);
                if (store.open(QIODevice::ReadOnly) && store.readAll().contains("Groceries"))
                    return true;
            }
            return false;
        },
        10000))
        << app.output().toStdString();
    app.terminate();
    EXPECT_EQ(app.waitForExit(), 0);

    test::AppProcess again(root.path(), busAddress, QStringLiteral("xcb"));
    again.start({});
    ASSERT_TRUE(again.waitForOutput(QStringLiteral("First frame"))) << again.output().toStdString();
    EXPECT_EQ(collectionFiles(calendars, QStringLiteral("displayname")), titles);
    EXPECT_EQ(filesHolding(calendar, QStringLiteral("SUMMARY:Dentist")), saved);
    again.terminate();
    EXPECT_EQ(again.waitForExit(), 0);
}

} // namespace

// From folders that hold nothing yet, calendars and reminders granted by the
// tour's own buttons.
TEST(OnboardingSetupX11, AFirstDayGrantedInTheTour)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"), test::AppProcess::Tour::firstLaunch);
    QPoint card;
    ASSERT_TRUE(firstLaunch(app, card));
    EXPECT_FALSE(QDir(root.filePath(QStringLiteral("XDG_DATA_HOME/calendars"))).exists());
    ASSERT_TRUE(throughTheAccessSteps(app, card));
    for (const char* step : { "appearance", "finish" })
        ASSERT_TRUE(clickOnto(app, card + kPrimary, QString::fromLatin1(step))) << app.output().toStdString();
    ASSERT_TRUE(test::clickOnScreen(card + kPrimary));
    ASSERT_TRUE(test::restsAfterLine(app, QStringLiteral("Onboarding ended\n"))) << app.output().toStdString();
    expectTheFirstDay(app, root, bus.address());
}

// The same first day with the tour seen and the access granted on
// Settings › Permissions instead (its Grant buttons, by their place in the
// window at its first-launch size).
TEST(OnboardingSetupX11, AFirstDayGrantedInSettings)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"));
    app.logWindowRests();
    app.start({});
    ASSERT_TRUE(test::restsAfterLine(app, QStringLiteral("First frame\n"), 0, 60000)) << app.output().toStdString();
    QRect window;
    ASSERT_TRUE(test::spinUntil(
        [&] {
            window = test::appMainWindow();
            return window.width() >= 1440 && window.height() >= 900;
        },
        15000));
    ASSERT_TRUE(test::spinUntil([] { return test::activeWindowName() == QLatin1String("Vantle"); }, 10000));
    ASSERT_TRUE(test::keysAndRest(app, QStringLiteral("ctrl+comma"))) << app.output().toStdString();
    ASSERT_TRUE(test::clickAndRest(app, window.topLeft() + QPoint(87, 503))) << app.output().toStdString(); // Permissions
    EXPECT_FALSE(QDir(root.filePath(QStringLiteral("XDG_DATA_HOME/calendars"))).exists());
    ASSERT_TRUE(test::clickAndRest(app, window.topLeft() + QPoint(1188, 206))) << app.output().toStdString(); // Calendars' Grant
    const qsizetype beforeReminders = test::outputEnd(app);
    ASSERT_TRUE(test::clickOnScreen(window.topLeft() + QPoint(1188, 253))); // Reminders' Grant
    const auto preferences = [&] { return UserDefaults(root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle/preferences.json"))); };
    ASSERT_TRUE(
        test::spinUntil([&] { return preferences().stringValue(QStringLiteral("privacy.access.reminders")).value == "granted"; }, 5000));
    EXPECT_EQ(preferences().stringValue(QStringLiteral("privacy.access.events")).value, std::optional<QString>("granted"));
    ASSERT_TRUE(test::takesInputAndRests(app, beforeReminders)) << app.output().toStdString();
    expectTheFirstDay(app, root, bus.address());
}
