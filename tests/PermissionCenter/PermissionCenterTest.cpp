/*
 * Checks a permission center that keeps six states, fills them from a probe, announces changes,
 * and hands folders, programs and restarts to the desktop. A fake probe answers from tables and a
 * fake desktop records calls, so a test sets the answers, drives the center and compares states,
 * signal counts and logs. The probe has separate functions for checking and for requesting, which
 * lets the tests tell a refresh from a request. The last test uses the real start function and a
 * real process instead.
 */
#include "PermissionCenter/PermissionCenter.h"
#include "PermissionCenter/PermissionProbing.h"
#include "support/TestSupport.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vantle;
using S = PermissionState;

namespace {

// Answers from a table the test fills; counts what it was asked.
class FakeProbe final : public PermissionProbing
{
public:
    // Both arrays are indexed by the integer value of the permission, so they need an entry for
    // each of the six and must grow with the enum.
    S answers[6] = { S::unknown, S::unknown, S::unknown, S::unknown, S::unknown, S::unknown };
    S requestAnswers[6] = { S::granted, S::granted, S::granted, S::granted, S::granted, S::granted };
    bool notesRunning = true; // when false, the automation check keeps what it is given
    bool revokeAnswer = true;
    int refreshes = 0; // counted on the first of the six checks
    QList<Permission> requests;
    QList<Permission> revocations;

    S& answer(Permission p) { return answers[static_cast<int>(p)]; }

    S calendarsStatus() override
    {
        ++refreshes;
        return answer(Permission::calendars);
    }
    S remindersStatus() override { return answer(Permission::reminders); }
    S contactsStatus() override { return answer(Permission::contacts); }
    S microphoneStatus() override { return answer(Permission::microphone); }
    S fullDiskAccessStatus() override { return answer(Permission::fullDiskAccess); }
    // Handing back previous makes visible what the center passes in, which is the state it holds
    // at that moment.
    S notesAutomationStatus(S previous) override { return notesRunning ? answer(Permission::notesAutomation) : previous; }

    QCoro::Task<S> requestCalendars() override { co_return requested(Permission::calendars); }
    QCoro::Task<S> requestReminders() override { co_return requested(Permission::reminders); }
    QCoro::Task<S> requestContacts() override { co_return requested(Permission::contacts); }
    QCoro::Task<S> requestMicrophone() override { co_return requested(Permission::microphone); }
    QCoro::Task<S> requestNotesAutomation() override { co_return requested(Permission::notesAutomation); }
    QCoro::Task<bool> revoke(Permission permission) override
    {
        revocations.append(permission);
        co_return revokeAnswer;
    }

private:
    S requested(Permission p)
    {
        requests.append(p);
        return requestAnswers[static_cast<int>(p)];
    }
};

// Records what the center asked of the desktop.
struct FakeDesktop {
    QList<QUrl> opened;
    QList<QStringList> started; // program first, then its arguments
    QStringList installed;
    bool startSucceeds = true;
    int quits = 0;

    PermissionCenter::Desktop desktop()
    {
        PermissionCenter::Desktop d;
        // The functions capture this, so a FakeDesktop must outlive the center that uses them. In
        // the fixture it is declared before the center and therefore destroyed after it.
        d.openUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        d.findExecutable
            = [this](const QString& program) { return installed.contains(program) ? QStringLiteral("/usr/bin/") + program : QString(); };
        d.startDetached = [this](const QString& program, const QStringList& arguments) {
            started.append(QStringList { program } + arguments);
            return startSucceeds;
        };
        d.quit = [this] { ++quits; };
        d.applicationPath = QStringLiteral("/opt/Vantle/bin/vantle");
        d.processId = 4242;
        return d;
    }
};

struct Spies {
    explicit Spies(PermissionCenter& center)
        : calendars(&center, &PermissionCenter::calendarsChanged)
        , reminders(&center, &PermissionCenter::remindersChanged)
        , contacts(&center, &PermissionCenter::contactsChanged)
        , notesAutomation(&center, &PermissionCenter::notesAutomationChanged)
        , fullDiskAccess(&center, &PermissionCenter::fullDiskAccessChanged)
        , microphone(&center, &PermissionCenter::microphoneChanged)
        , any(&center, &PermissionCenter::statusChanged)
    { }
    // The six specific signals come first and statusChanged last. { 1, 1, 1, 1, 1, 0, 5 } thus
    // reads as five states changed once, the microphone silent, and five general notices.
    [[nodiscard]] QList<int> counts() const
    {
        return { int(calendars.count()), int(reminders.count()), int(contacts.count()), int(notesAutomation.count()),
            int(fullDiskAccess.count()), int(microphone.count()), int(any.count()) };
    }
    QSignalSpy calendars, reminders, contacts, notesAutomation, fullDiskAccess, microphone, any;
};

class PermissionCenterTest : public ::testing::Test
{
protected:
    std::shared_ptr<FakeProbe> probe = std::make_shared<FakeProbe>();
    FakeDesktop desktop;
    PermissionCenter center { probe, desktop.desktop() };
};

} // namespace

TEST_F(PermissionCenterTest, RefreshReadsEveryStateAndNotifiesOnlyChanges)
{
    for (Permission p : allCases<Permission>())
        EXPECT_EQ(center.status(p), S::unknown) << rawValue(p).toStdString();
    EXPECT_EQ(probe->refreshes, 0);

    probe->answer(Permission::calendars) = S::granted;
    probe->answer(Permission::reminders) = S::denied;
    probe->answer(Permission::contacts) = S::notDetermined;
    probe->answer(Permission::notesAutomation) = S::granted;
    probe->answer(Permission::fullDiskAccess) = S::restricted;
    probe->answer(Permission::microphone) = S::unknown; // same as before: no notice
    Spies spies(center);
    center.refresh();
    EXPECT_EQ(spies.counts(), (QList<int> { 1, 1, 1, 1, 1, 0, 5 }));
    EXPECT_EQ(center.calendars(), S::granted);
    EXPECT_EQ(center.reminders(), S::denied);
    EXPECT_EQ(center.contacts(), S::notDetermined);
    EXPECT_EQ(center.notesAutomation(), S::granted);
    EXPECT_EQ(center.fullDiskAccess(), S::restricted);
    EXPECT_EQ(center.status(Permission::fullDiskAccess), S::restricted);

    center.refresh();
    EXPECT_EQ(spies.counts(), (QList<int> { 1, 1, 1, 1, 1, 0, 5 }));

    probe->answer(Permission::microphone) = S::granted;
    center.refresh();
    EXPECT_EQ(spies.counts(), (QList<int> { 1, 1, 1, 1, 1, 1, 6 }));
    EXPECT_EQ(spies.any.last().at(0).value<Permission>(), Permission::microphone);

    // While Notes cannot be asked, the automation state stays what it was.
    probe->notesRunning = false;
    probe->answer(Permission::notesAutomation) = S::denied;
    center.refresh();
    EXPECT_EQ(center.notesAutomation(), S::granted);
}

TEST_F(PermissionCenterTest, RequestStoresOnlyThatPermission)
{
    probe->requestAnswers[static_cast<int>(Permission::contacts)] = S::denied;
    for (Permission p :
        { Permission::calendars, Permission::reminders, Permission::contacts, Permission::notesAutomation, Permission::microphone }) {
        SCOPED_TRACE(rawValue(p).toStdString());
        // Spies count from their construction on, so a fresh set per round makes the expected
        // count 1 each time. A denied answer is a change too, since the state before it was
        // unknown.
        Spies spies(center);
        test::await(center.request(p));
        EXPECT_EQ(center.status(p), probe->requestAnswers[static_cast<int>(p)]);
        EXPECT_EQ(spies.any.count(), 1);
        EXPECT_EQ(probe->requests.last(), p);
    }
    // Storing the answer to a request must not start a pass over the other states; that would have
    // checked calendars and raised this counter.
    EXPECT_EQ(probe->refreshes, 0);
    EXPECT_EQ(center.fullDiskAccess(), S::unknown);

    // Full Disk Access is re-checked on the spot: the task is done before it
    // is awaited, and nothing is requested of the probe.
    probe->answer(Permission::fullDiskAccess) = S::granted;
    const qsizetype requestsBefore = probe->requests.size();
    auto task = center.request(Permission::fullDiskAccess);
    EXPECT_TRUE(task.isReady());
    EXPECT_EQ(center.fullDiskAccess(), S::granted);
    EXPECT_EQ(probe->requests.size(), requestsBefore);
}

TEST_F(PermissionCenterTest, RevokeRefreshesWhateverTheProbeAnswered)
{
    probe->answer(Permission::notesAutomation) = S::granted;
    center.refresh();
    ASSERT_EQ(center.notesAutomation(), S::granted);

    // Notes cannot be asked now, so the refresh would keep "granted": the
    // successful reset makes it start from "not asked".
    probe->notesRunning = false;
    EXPECT_TRUE(test::await(center.revoke(Permission::notesAutomation)));
    EXPECT_EQ(center.notesAutomation(), S::notDetermined);
    // One pass comes from the refresh above and one from the revoke. The next revoke fails and
    // still adds a third, which is how calendars picks up its denied answer.
    EXPECT_EQ(probe->refreshes, 2);

    probe->revokeAnswer = false;
    probe->answer(Permission::calendars) = S::denied;
    EXPECT_FALSE(test::await(center.revoke(Permission::calendars)));
    EXPECT_EQ(center.calendars(), S::denied);
    EXPECT_EQ(probe->refreshes, 3);
    EXPECT_EQ(probe->revocations, (QList<Permission> { Permission::notesAutomation, Permission::calendars }));

    // A failed reset of Notes automation leaves the kept state alone.
    probe->notesRunning = true;
    probe->answer(Permission::notesAutomation) = S::granted;
    center.refresh();
    // Granted is stored first and Notes then becomes unreachable, so the pass after the failed
    // revoke gives back what the center held. If a failure also reset the state, it would read
    // notDetermined below.
    probe->notesRunning = false;
    EXPECT_FALSE(test::await(center.revoke(Permission::notesAutomation)));
    EXPECT_EQ(center.notesAutomation(), S::granted);
}

TEST_F(PermissionCenterTest, MonitoringRefreshesAtOnceAndRepeatsWithTheLatestInterval)
{
    center.stopMonitoring(); // nothing to stop
    EXPECT_FALSE(center.isMonitoring());

    // Each start refreshes at once, so two starts give two passes before a timer is needed. An
    // interval of an hour could not bring the count to 5 in the wait below; that takes the 10 ms
    // interval having replaced it.
    center.startMonitoring(1h);
    EXPECT_EQ(probe->refreshes, 1);
    center.startMonitoring(10ms);
    EXPECT_EQ(probe->refreshes, 2);
    EXPECT_EQ(center.monitoringInterval(), std::optional(std::chrono::milliseconds(10)));
    EXPECT_TRUE(test::spinUntil([&] { return probe->refreshes >= 5; }));

    center.stopMonitoring();
    EXPECT_FALSE(center.isMonitoring());
    EXPECT_EQ(center.monitoringInterval(), std::nullopt);
}

TEST_F(PermissionCenterTest, SettingsOpenTheFoldersTheDataComesFrom)
{
    // This has to exist before the table, because the paths are worked out as the rows are built
    // and must land in the temporary directory.
    test::TemporaryXdg xdg;
    const struct {
        Permission permission;
        QString folder;
    } cases[] = {
        { Permission::calendars, Paths::calendarsRoot() },
        { Permission::reminders, Paths::calendarsRoot() },
        { Permission::contacts, Paths::contactsRoot() },
        { Permission::notesAutomation, Paths::notesLibraryDir() },
        { Permission::fullDiskAccess, Paths::notesLibraryDir() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.permission).toStdString());
        center.openSystemSettings(c.permission);
        // takeLast removes the entry in each round, so this fails if the current permission opened
        // nothing. A second open would be left over and caught by the empty check at the end.
        ASSERT_FALSE(desktop.opened.isEmpty());
        EXPECT_EQ(desktop.opened.takeLast(), QUrl::fromLocalFile(c.folder));
        EXPECT_TRUE(QDir(c.folder).exists());
        EXPECT_TRUE(Paths::isInside(xdg.root(), c.folder));
    }

    // The microphone goes to the desktop's sound settings, when there are any.
    center.openSystemSettings(Permission::microphone);
    EXPECT_TRUE(desktop.started.isEmpty());
    // Both programs are present and systemsettings is started although it is listed second. With
    // neither installed, the call before this started nothing.
    desktop.installed = { QStringLiteral("pavucontrol"), QStringLiteral("systemsettings") };
    center.openSystemSettings(Permission::microphone);
    EXPECT_EQ(desktop.started, (QList<QStringList> { { QStringLiteral("/usr/bin/systemsettings"), QStringLiteral("kcm_pulseaudio") } }));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(PermissionCenterTest, RelaunchPassesPathAndProcessAsArguments)
{
    center.relaunchApp();
    ASSERT_EQ(desktop.started.size(), 1);
    const QStringList& command = desktop.started.first();
    // With sh -c, the argument after the script becomes $0 and the next one $1. Path and process
    // id reach the script this way and are not parsed as part of its text, so quotes or spaces in
    // a path cannot change the command.
    ASSERT_EQ(command.size(), 5);
    EXPECT_EQ(command[0], QStringLiteral("/bin/sh"));
    EXPECT_EQ(command[1], QStringLiteral("-c"));
    EXPECT_FALSE(command[2].contains(QStringLiteral("vantle"))); // nothing spliced into the script
    EXPECT_EQ(command[3], QStringLiteral("/opt/Vantle/bin/vantle"));
    EXPECT_EQ(command[4], QStringLiteral("4242"));
    EXPECT_EQ(desktop.quits, 1);

    // When the helper cannot be started the app has to stay open, so the count remains at the 1
    // from the first call.
    desktop.startSucceeds = false;
    center.relaunchApp();
    EXPECT_EQ(desktop.quits, 1);
}

TEST(PermissionCenterRelaunch, TheHelperStartsTheAppOnlyAfterTheOldProcessHasGone)
{
    test::TemporaryXdg xdg;
    // A stand-in "application" with a path that would break a command string.
    const QString app = xdg.path(QStringLiteral("it's \"the\" app; $(true)"));
    const QString marker = xdg.path(QStringLiteral("started"));
    {
        // The inner scope closes the file before it is run. That writes out the buffered text, and
        // Linux refuses to execute a file that is still open for writing.
        QFile script(app);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QProcess running;
    running.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    ASSERT_TRUE(running.waitForStarted());

    PermissionCenter::Desktop desktop = PermissionCenter::Desktop::system();
    desktop.applicationPath = app;
    desktop.processId = running.processId();
    int quits = 0;
    desktop.quit = [&] { ++quits; };
    PermissionCenter center(std::make_shared<FakeProbe>(), desktop);
    center.relaunchApp();
    // quit follows the start of the helper without waiting for the old process to end. In real use
    // the app is that old process, so such a wait would never finish.
    EXPECT_EQ(quits, 1);

    // This gives a helper that does not wait the time to betray itself by creating the marker.
    test::spinFor(300);
    EXPECT_FALSE(QFile::exists(marker));
    running.kill();
    // Waiting also reaps the child. Until then a killed process keeps its id as a zombie and could
    // still look alive to the helper.
    running.waitForFinished();
    EXPECT_TRUE(test::spinUntil([&] { return QFile::exists(marker); }, 10000));
}
