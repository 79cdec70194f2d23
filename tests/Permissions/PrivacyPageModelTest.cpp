/*
 * Exercises the privacy page over a harness that supplies preferences, a clock, an activity log
 * and the shared services. Preference choices go directly to the defaults, while clearing the log
 * and rebuilding the search index run asynchronously and are followed by spinning the event loop.
 * The rebuild state is held by the services and not by a page, so separate models see the same
 * run. Failures are read from the toast center.
 */
#include "FeatureUI/Permissions/PrivacyPageModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabasePool.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTimer>

#include <QCoroTimer>

#include <gtest/gtest.h>

namespace vantle {

namespace {

TEST(PrivacyPageModel, ChoicesReadTheirDefaultsWithoutWritingAndWriteAtOnce)
{
    test::ServicesHarness harness;
    PrivacyPageModel model;
    model.setDefaults(harness.defaults.get());
    EXPECT_TRUE(model.sendsCrashReports());
    EXPECT_FALSE(model.sharesUsageStatistics());
    // Reading must not store the default. Crash reports read as true and statistics as false while
    // neither key exists, so a missing key still means that no choice was made.
    EXPECT_FALSE(harness.defaults->contains(PreferenceKey::sendsCrashReports.name));
    EXPECT_FALSE(harness.defaults->contains(PreferenceKey::sharesUsageStatistics.name));

    QSignalSpy changed(&model, &PrivacyPageModel::preferencesChanged);
    model.setSharesUsageStatistics(true);
    model.setSendsCrashReports(false);
    EXPECT_EQ(harness.defaults->boolValue(PreferenceKey::sharesUsageStatistics.name).value, true);
    EXPECT_EQ(harness.defaults->boolValue(PreferenceKey::sendsCrashReports.name).value, false);
    // One signal for each setter, both of which changed the effective value.
    EXPECT_EQ(changed.count(), 2);
    // Another writer of the key (the telemetry's own store) shows at once.
    harness.defaults->setBool(PreferenceKey::sendsCrashReports.name, true);
    // No event loop turn lies between the foreign write and this read, so the model cannot rely on
    // a value it kept earlier.
    EXPECT_TRUE(model.sendsCrashReports());
}

TEST(PrivacyPageModel, FooterNamesTheReportingHostOrSaysNothingIsSent)
{
    PrivacyPageModel model;
    model.setReportingHost(QStringLiteral("reports.example.org"));
    EXPECT_EQ(model.reportingFooter(),
        QStringLiteral("Both go to reports.example.org and never include your events, reminders, notes or anything you type. A change "
                       "to crash reports applies the next time Vantle starts."));
    model.setReportingHost(QString());
    EXPECT_EQ(model.reportingFooter(), QStringLiteral("This build has no reporting service, so nothing is sent; your choices are kept."));
}

// Counts through recent(), so the result stops at 100; the tests here hold one entry at most.
int logCount(ActivityLogStore& log)
{
    return int(test::await(log.recent(100)).size());
}

TEST(PrivacyPageModel, ClearEmptiesTheLogOnlyWhenConfirmed)
{
    test::ServicesHarness harness;
    ActivityEntry entry;
    entry.timestamp = harness.clock->now();
    entry.actionType = QStringLiteral("updateNote");
    entry.item = { ItemKind::note, QStringLiteral("n1") };
    entry.summary = QStringLiteral("Changed a note");
    test::await(harness.log->append(entry));
    PrivacyPageModel model;
    model.setServices(harness.services.get());

    model.askClear();
    EXPECT_TRUE(model.showClearConfirmation());
    model.cancelClear();
    EXPECT_FALSE(model.showClearConfirmation());
    // Gives a clear that was started by mistake the time to finish; counting at once could miss
    // it.
    test::spinFor(20);
    EXPECT_EQ(logCount(*harness.log), 1);

    model.askClear();
    model.confirmClear();
    EXPECT_FALSE(model.showClearConfirmation());
    ASSERT_TRUE(test::spinUntil([&] { return logCount(*harness.log) == 0; }));
    // Success is silent: the page raises a toast only when the clear fails, as the next test
    // shows.
    EXPECT_FALSE(harness.services->toasts().current());
}

TEST(PrivacyPageModel, AFailedClearSaysSo)
{
    test::ServicesHarness harness;
    // With its table gone, the clear fails in the database itself, so the error takes the real
    // path up to the toast.
    harness.database->writer()->write([](DatabaseConnection& db) { db.execute(QStringLiteral("DROP TABLE activity_log")); });
    PrivacyPageModel model;
    model.setServices(harness.services.get());
    model.askClear();
    model.confirmClear();
    ASSERT_TRUE(test::spinUntil([&] { return harness.services->toasts().current().has_value(); }));
    EXPECT_EQ(harness.services->toasts().current()->message, QStringLiteral("Couldn't clear the activity log."));
    EXPECT_TRUE(harness.services->toasts().current()->isError);
}

TEST(PrivacyPageModel, OneRebuildAtATimeWhicheverPageAsks)
{
    test::ServicesHarness harness;
    auto gate = std::make_shared<QTimer>();
    gate->setSingleShot(true);
    int started = 0;
    // The hook counts its starts and then waits on the one shared timer, which each run arms again
    // for an hour. A lambda coroutine reads its captures from the closure, so the stored hook must
    // stay in place while a run is waiting.
    harness.services->setRebuildSearchIndex([&started, gate]() -> QCoro::Task<void> {
        ++started;
        gate->start(std::chrono::hours(1));
        co_await *gate;
    });
    auto first = std::make_unique<PrivacyPageModel>();
    first->setServices(harness.services.get());
    EXPECT_FALSE(first->isRebuilding());
    first->rebuild();
    EXPECT_TRUE(first->isRebuilding());
    // This second request must be dropped; the count of 1 further down covers it together with the
    // request from the other page.
    first->rebuild();
    // The page left and opened afresh during the rebuild offers none.
    first.reset();
    PrivacyPageModel second;
    second.setServices(harness.services.get());
    EXPECT_TRUE(second.isRebuilding());
    second.rebuild();
    EXPECT_EQ(started, 1);

    QSignalSpy done(&second, &PrivacyPageModel::isRebuildingChanged);
    gate->start(0);
    ASSERT_TRUE(test::spinUntil([&] { return !second.isRebuilding(); }));
    // The second page did not start this run, yet it is told once when the run ends.
    EXPECT_EQ(done.count(), 1);
    second.rebuild();
    EXPECT_EQ(started, 2);
    // Lets the second run end too, so that none is still waiting when the harness is torn down.
    gate->start(0);
    ASSERT_TRUE(test::spinUntil([&] { return !second.isRebuilding(); }));
}

TEST(PrivacyPageModel, RebuildWithoutAHookStartsNothing)
{
    test::ServicesHarness harness;
    PrivacyPageModel model;
    model.setServices(harness.services.get());
    // An empty function removes the hook. The state must then stay false, since no run would exist
    // to reset it.
    harness.services->setRebuildSearchIndex({});
    model.rebuild();
    EXPECT_FALSE(model.isRebuilding());
}

} // namespace

} // namespace vantle
