/*
 * Checks that the updates model passes on the state of its updater backend and runs a hook ahead
 * of each check. A scripted backend takes the place of a real updater: the model owns it, while
 * the test keeps a raw pointer to change its state and count its checks. Setters go from the model
 * to the backend, and changes in the backend come back to the model through a signal.
 */
#include "FeatureUI/Services/UpdatesModel.h"

#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantle {
namespace {

// An updater whose state the test sets.
class ScriptedUpdater : public UpdaterBackend
{
public:
    [[nodiscard]] bool canCheckForUpdates() const override { return can; }
    [[nodiscard]] bool automaticallyChecks() const override { return checks; }
    void setAutomaticallyChecks(bool on) override { checks = on; }
    [[nodiscard]] bool automaticallyDownloads() const override { return downloads; }
    void setAutomaticallyDownloads(bool on) override { downloads = on; }
    [[nodiscard]] bool canInstallAutomatically() const override { return false; }
    void checkForUpdates() override
    {
        // The announcement comes before the count goes up, so a hook that reads checksRun sees the
        // number of checks finished before this one.
        aboutToCheck();
        ++checksRun;
    }
    // A check the updater starts by itself, without going through the model. It has to reach the
    // hook just the same.
    void scheduledCheck()
    {
        aboutToCheck();
        ++checksRun;
    }
    void report(bool now)
    {
        can = now;
        emit canCheckForUpdatesChanged();
    }

    bool can = true;
    bool checks = true;
    bool downloads = false;
    int checksRun = 0;
};

TEST(UpdatesModelState, MirrorsTheUpdaterAndRunsTheHookBeforeEveryCheck)
{
    auto owned = std::make_unique<ScriptedUpdater>();
    // The pointer is taken before the move; it stays usable only as long as the model, which then
    // owns the updater, is alive.
    ScriptedUpdater* updater = owned.get();
    UpdatesModel model(std::move(owned));
    EXPECT_TRUE(model.canCheckForUpdates());
    EXPECT_TRUE(model.automaticallyChecks());
    EXPECT_FALSE(model.automaticallyDownloads());

    // Without a hook checks still run.
    model.checkForUpdates();
    EXPECT_EQ(updater->checksRun, 1);
    QStringList order;
    model.setOnUpdateCheck([&] { order << QStringLiteral("hook %1").arg(updater->checksRun); });
    model.checkForUpdates();
    updater->scheduledCheck();
    // One check ran before the hook was set, so the hook sees 1, then 2 for the scheduled check,
    // which leaves the count at 3.
    EXPECT_EQ(order, (QStringList { "hook 1", "hook 2" }));

    QSignalSpy can(&model, &UpdatesModel::canCheckForUpdatesChanged);
    updater->report(false);
    EXPECT_TRUE(model.canCheckForUpdates()); // lands after the current work
    ASSERT_TRUE(can.wait());
    EXPECT_FALSE(model.canCheckForUpdates());
    model.checkForUpdates();
    // Still 3: the model does not pass a check on while it reports that none can run.
    EXPECT_EQ(updater->checksRun, 3);

    QSignalSpy checks(&model, &UpdatesModel::automaticallyChecksChanged);
    model.setAutomaticallyChecks(false);
    model.setAutomaticallyChecks(false);
    // The second call sets the value already held, so it emits no signal.
    EXPECT_EQ(checks.count(), 1);
    EXPECT_FALSE(updater->checks);
    EXPECT_FALSE(updater->downloads);
}

TEST(UpdatesModelState, WithoutAFeedNothingCanBeChecked)
{
    UpdatesModel model;
    EXPECT_FALSE(model.canCheckForUpdates());
    EXPECT_FALSE(model.canInstallAutomatically());
}

} // namespace
} // namespace vantle
