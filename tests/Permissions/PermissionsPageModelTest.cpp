/*
 * Checks the permissions page from the single row up to the stored consent. The row table is a
 * pure mapping from permission, state and a revoking flag. Most model tests then put a
 * PermissionCenter over GatedProbe, whose states the test sets and whose revokes wait until
 * released, so that the moments during a revoke can be examined. The last two tests use the live
 * probe over AccessConsent and a preferences file, to show that a grant or revoke reaches the
 * calendar store and that a failed save is reported.
 */
#include "FeatureUI/Permissions/PermissionsPageModel.h"
#include "FeatureUI/Permissions/PermissionRow.h"
#include "PermissionCenter/LivePermissionProbe.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoroTimer>

#include <gtest/gtest.h>

#include <deque>

namespace vantle {

namespace {

using RowAction = PermissionRow::Action;

// Every state as the test sets it; each revoke waits until the test
// releases it, then answers what the test chose.
class GatedProbe final : public PermissionProbing
{
public:
    // The index is this probe's own order: 0 calendars, 1 reminders, 2 contacts, 3 notes
    // automation, 4 full disk access, 5 microphone. Nothing in the probe changes an entry, so a
    // test that wants a revoke to have an effect must set the new state itself.
    PermissionState states[6] {};
    bool revokeSucceeds = true;
    std::deque<std::shared_ptr<QTimer>> gates;
    int refreshes = 0;

    PermissionState calendarsStatus() override
    {
        // Only the calendars query counts, so that one refresh asking about several permissions
        // adds one and not one for each of them.
        ++refreshes;
        return states[0];
    }
    PermissionState remindersStatus() override { return states[1]; }
    PermissionState contactsStatus() override { return states[2]; }
    PermissionState microphoneStatus() override { return states[5]; }
    PermissionState fullDiskAccessStatus() override { return states[4]; }
    PermissionState notesAutomationStatus(PermissionState) override { return states[3]; }
    // The requests answer at once and leave the states array alone; a later status query still
    // returns what the test stored.
    QCoro::Task<PermissionState> requestCalendars() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestReminders() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestContacts() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestMicrophone() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestNotesAutomation() override { co_return PermissionState::granted; }
    QCoro::Task<bool> revoke(Permission) override
    {
        // An idle timer would not be waited for: it runs until released.
        auto gate = std::make_shared<QTimer>();
        gate->setSingleShot(true);
        gate->start(std::chrono::hours(1));
        // Each call gets its own gate, queued in call order. The permission is not recorded, so a
        // test has to know which revoke it started first. Both the queue and the waiting coroutine
        // share the timer, which therefore outlives its removal from the queue.
        gates.push_back(gate);
        co_await *gate;
        // The answer is read after the wait, not when the revoke starts, so a test can still
        // choose success or failure while the revoke hangs.
        co_return revokeSucceeds;
    }
    // Lets the oldest waiting revoke answer.
    void releaseOne()
    {
        // Needs a waiting revoke, since front() on an empty deque is undefined. The tests call
        // this straight after confirmRevoke(), which relies on the confirmation reaching the probe
        // without a turn of the event loop.
        std::shared_ptr<QTimer> gate = gates.front();
        gates.pop_front();
        // Restarting the timer with zero replaces the hour; it fires only when the event loop
        // runs, hence the spin that follows.
        gate->start(0);
        test::spinFor(20);
    }
};

// Stands in for the real desktop: nothing is opened, launched or quit. When a list is given, the
// local path of each opened URL is appended to it; the callback keeps the raw pointer, so the list
// must outlive the center that uses this desktop.
PermissionCenter::Desktop quietDesktop(QStringList* opened = nullptr)
{
    PermissionCenter::Desktop desktop;
    desktop.openUrl = [opened](const QUrl& url) {
        if (opened)
            opened->append(url.toLocalFile());
        return true;
    };
    desktop.findExecutable = [](const QString&) { return QString(); };
    desktop.startDetached = [](const QString&, const QStringList&) { return false; };
    desktop.quit = [] {};
    return desktop;
}

// One input of the row mapping with the chip and action expected from it. The revoking flag
// concerns the action alone: a granted calendars row turns from revoke to progress while its chip
// stays green and reads Granted.
struct RowCase {
    Permission permission;
    PermissionState state;
    bool revoking;
    QString chip;
    QString hue;
    RowAction action;
};

class PermissionRowTable : public testing::TestWithParam<RowCase>
{
};

TEST_P(PermissionRowTable, ChipAndActionFollowTheState)
{
    const RowCase c = GetParam();
    const PermissionRow row = PermissionRow::of(c.permission, c.state, c.revoking);
    EXPECT_EQ(row.chipText, c.chip);
    EXPECT_EQ(row.chipHue, c.hue);
    EXPECT_EQ(row.action, c.action) << PermissionRow::actionName(row.action).toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, PermissionRowTable,
    testing::Values(
        // A consent given is taken back; one not given or refused is given.
        RowCase { Permission::calendars, PermissionState::granted, false, "Granted", "green", RowAction::revoke },
        RowCase { Permission::calendars, PermissionState::granted, true, "Granted", "green", RowAction::progress },
        RowCase { Permission::reminders, PermissionState::notDetermined, false, "Not requested", "yellow", RowAction::grant },
        RowCase { Permission::contacts, PermissionState::denied, false, "Denied", "red", RowAction::grant },
        RowCase { Permission::contacts, PermissionState::restricted, false, "Restricted", "red", RowAction::none },
        RowCase { Permission::reminders, PermissionState::unknown, false, "Unknown", "yellow", RowAction::none },
        // The notes library cannot be revoked; when it does not open, its
        // folder is the way forward.
        RowCase { Permission::fullDiskAccess, PermissionState::granted, false, "Granted", "green", RowAction::none },
        RowCase { Permission::fullDiskAccess, PermissionState::denied, false, "Denied", "red", RowAction::showFolder },
        RowCase { Permission::fullDiskAccess, PermissionState::unknown, false, "Unknown", "yellow", RowAction::showFolder },
        RowCase { Permission::fullDiskAccess, PermissionState::notDetermined, false, "Not requested", "yellow", RowAction::none }));

TEST(PermissionsPageModel, ListsFourRowsWhateverTheOthersRead)
{
    auto probe = std::make_shared<GatedProbe>();
    // Six states are denied, microphone and notes automation included, yet the page must still
    // show just its four rows.
    std::fill(std::begin(probe->states), std::end(probe->states), PermissionState::denied);
    PermissionCenter center(probe, quietDesktop());
    center.refresh();
    PermissionsPageModel model;
    model.setCenter(&center);
    const QVariantList rows = model.rows();
    ASSERT_EQ(rows.size(), 4);
    QStringList titles;
    for (const QVariant& row : rows)
        titles << row.toMap().value(QStringLiteral("title")).toString();
    // The order matters beyond this test: others index rowValues() with 0 for calendars and 1 for
    // reminders.
    EXPECT_EQ(titles, (QStringList { "Calendars", "Reminders", "Contacts", "Notes Library" }));
}

TEST(PermissionsPageModel, RevokeRunsInOneSlotAndReportsAFailure)
{
    auto probe = std::make_shared<GatedProbe>();
    probe->states[0] = PermissionState::granted;
    probe->states[2] = PermissionState::granted;
    PermissionCenter center(probe, quietDesktop());
    center.refresh();
    PermissionsPageModel model;
    model.setCenter(&center);

    // Cancel changes nothing.
    model.askRevoke(Permission::calendars);
    EXPECT_EQ(model.confirmationTitle(), QStringLiteral("Revoke Calendars access?"));
    model.cancelRevoke();
    EXPECT_FALSE(model.pendingRevoke());
    // An empty queue shows that the probe was not even asked, which a look at the model alone
    // would not prove.
    EXPECT_TRUE(probe->gates.empty());

    // Two revokes share the running slot; the first to return empties it.
    model.askRevoke(Permission::calendars);
    model.confirmRevoke();
    EXPECT_FALSE(model.pendingRevoke());
    EXPECT_EQ(model.revoking(), Permission::calendars);
    EXPECT_EQ(model.rowValues()[0].action, RowAction::progress);
    model.askRevoke(Permission::contacts);
    model.confirmRevoke();
    EXPECT_EQ(model.revoking(), Permission::contacts);
    // The calendars revoke is still waiting at its gate, but the slot now names contacts, so the
    // first row offers revoke again instead of progress.
    EXPECT_EQ(model.rowValues()[0].action, RowAction::revoke);
    probe->revokeSucceeds = false;
    probe->releaseOne();
    // Gates open in call order, so this is the calendars answer. It empties the slot although
    // contacts, which the slot named, has yet to answer.
    EXPECT_FALSE(model.revoking());
    EXPECT_EQ(model.failedRevoke(), Permission::calendars);
    EXPECT_EQ(model.failureTitle(), QStringLiteral("Couldn't revoke Calendars access"));
    EXPECT_EQ(model.failureMessage(), QStringLiteral("Vantle couldn't update its preferences file."));
    // A later failure replaces the earlier one.
    probe->releaseOne();
    EXPECT_EQ(model.failedRevoke(), Permission::contacts);
    model.dismissFailure();
    EXPECT_FALSE(model.failedRevoke());
}

TEST(PermissionsPageModel, RevokeThatSucceedsShowsNothingFurther)
{
    auto probe = std::make_shared<GatedProbe>();
    probe->states[1] = PermissionState::granted;
    PermissionCenter center(probe, quietDesktop());
    center.refresh();
    PermissionsPageModel model;
    model.setCenter(&center);
    QSignalSpy failed(&model, &PermissionsPageModel::failedRevokeChanged);
    model.askRevoke(Permission::reminders);
    model.confirmRevoke();
    // The new state is stored before the release because the page reads it when the revoke
    // returns; the test itself does not call refresh() again.
    probe->states[1] = PermissionState::notDetermined;
    probe->releaseOne();
    // The spy was attached before the question was asked, so it would also catch a failure that
    // was set and cleared in between.
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(model.rowValues()[1].chipText, QStringLiteral("Not requested"));
    EXPECT_EQ(model.rowValues()[1].action, RowAction::grant);
}

TEST(PermissionsPageModel, MonitorsWhileActiveAndStopsWhenHiddenOrDestroyed)
{
    auto probe = std::make_shared<GatedProbe>();
    PermissionCenter center(probe, quietDesktop());
    {
        PermissionsPageModel model;
        model.setCenter(&center);
        EXPECT_FALSE(center.isMonitoring());
        model.setActive(true);
        EXPECT_TRUE(center.isMonitoring());
        EXPECT_EQ(center.monitoringInterval(), std::chrono::milliseconds(2000));
        // No event loop runs between activation and this check, so the count comes from a direct
        // refresh and not from the two-second timer.
        EXPECT_EQ(probe->refreshes, 1); // at once
        model.setActive(false);
        EXPECT_FALSE(center.isMonitoring());
        model.setActive(true);
        // Hiding added no read and showing again added one: 1 becomes 2.
        EXPECT_EQ(probe->refreshes, 2);
    }
    // Destroyed while shown: the center stops polling all the same.
    EXPECT_FALSE(center.isMonitoring());
}

TEST(PermissionsPageModel, ShowFolderOpensTheNotesLibraryFolder)
{
    auto probe = std::make_shared<GatedProbe>();
    QStringList opened;
    PermissionCenter center(probe, quietDesktop(&opened));
    PermissionsPageModel model;
    model.setCenter(&center);
    // The page passes the permission by name; the path that reaches the desktop must be exactly
    // the notes library folder.
    model.showFolder(QStringLiteral("fullDiskAccess"));
    EXPECT_EQ(opened, QStringList { Paths::notesLibraryDir() });
}

// Grant and revoke over the real consent records: the calendar store reads
// the calendars folder only while access is granted, and revoking touches
// no file.
TEST(PermissionsPageModel, GrantLetsTheStoreReadAndRevokeStopsIt)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    // Starts from a recorded refusal, so the test also covers granting after a denial and not only
    // a first request.
    defaults.setString(AccessConsent::key(ConsentEntity::events), QStringLiteral("denied"));
    AccessConsent consent(defaults);
    const QString calendar = QDir(Paths::calendarsRoot()).filePath(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(calendar));
    // The file's content supplies the collection title, which lets the check below tell "Work"
    // from the folder name "work".
    QFile name(QDir(calendar).filePath(QStringLiteral("displayname")));
    ASSERT_TRUE(name.open(QIODevice::WriteOnly));
    name.write("Work");
    name.close();
    QFile item(QDir(calendar).filePath(QStringLiteral("standup.ics")));
    ASSERT_TRUE(item.open(QIODevice::WriteOnly));
    item.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:standup\r\n"
               "DTSTAMP:20261216T090000Z\r\nDTSTART:20261216T090000Z\r\nDTEND:20261216T093000Z\r\nSUMMARY:Standup\r\n"
               "END:VEVENT\r\nEND:VCALENDAR\r\n");
    item.close();

    CalendarStore::Options options;
    options.watchMode = DirectoryWatcher::Mode::polling;
    CalendarStore store(defaults, consent, options);
    // The probe and the store share one AccessConsent, which is how a grant made through the page
    // becomes visible to the store.
    PermissionCenter center(std::make_shared<LivePermissionProbe>(LivePermissionProbe::Environment::system(consent)), quietDesktop());
    center.refresh();
    PermissionsPageModel model;
    model.setCenter(&center);
    EXPECT_EQ(model.rowValues()[0].chipText, QStringLiteral("Denied"));
    EXPECT_EQ(model.rowValues()[0].action, RowAction::grant);
    // The calendar is already on disk, so an empty list here comes from the refused consent and
    // not from missing data.
    EXPECT_TRUE(test::await(store.collections(StoreEntity::events)).isEmpty());

    model.grant(Permission::calendars);
    // The grant finishes asynchronously; its result is awaited through the center before the row
    // and the store are examined.
    ASSERT_TRUE(test::spinUntil([&] { return center.calendars() == PermissionState::granted; }));
    EXPECT_EQ(model.rowValues()[0].action, RowAction::revoke);
    QStringList titles;
    for (const CalendarCollection& collection : test::await(store.collections(StoreEntity::events)))
        titles << collection.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Work"))) << titles.join(", ").toStdString();

    model.askRevoke(Permission::calendars);
    model.confirmRevoke();
    // Taking consent back returns the entry to notDetermined and not to denied, so it can be
    // requested afresh.
    ASSERT_TRUE(test::spinUntil([&] { return center.calendars() == PermissionState::notDetermined; }));
    EXPECT_FALSE(model.failedRevoke());
    EXPECT_TRUE(test::await(store.collections(StoreEntity::events)).isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(calendar).filePath(QStringLiteral("displayname"))));
}

// A revoke whose preferences file cannot be written fails.
TEST(PermissionsPageModel, RevokeFailsWhenThePreferencesCannotBeSaved)
{
    QTemporaryDir folder;
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    UserDefaults defaults(QDir(blocked).filePath(QStringLiteral("preferences.json")));
    defaults.setString(AccessConsent::key(ConsentEntity::contacts), QStringLiteral("granted"));
    // A file where the folder should be: no later write can succeed.
    QDir(blocked).removeRecursively();
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    AccessConsent consent(defaults);
    PermissionCenter center(std::make_shared<LivePermissionProbe>(LivePermissionProbe::Environment::system(consent)), quietDesktop());
    center.refresh();
    PermissionsPageModel model;
    model.setCenter(&center);
    model.askRevoke(Permission::contacts);
    model.confirmRevoke();
    // The slot empties on success as well as on failure, so this wait only marks the end; the
    // check after it tells the two apart.
    ASSERT_TRUE(test::spinUntil([&] { return !model.revoking(); }));
    EXPECT_EQ(model.failedRevoke(), Permission::contacts);
}

} // namespace

} // namespace vantle
