/*
 * Drives a SearchIndexCoordinator over sample calendar, reminder and note mocks, and checks how it
 * starts, rebuilds, stops and is destroyed. A gate in front of the event queries holds an event
 * pass at a known point, so a test can look at the state while the pass is under way. Such tests
 * close the gate before they start work, wait until one query is held, act, and then open it,
 * since the held pass can't end before that. Finished passes and query counts tell whether work
 * ran once, twice or not at all.
 */
#include "SearchIndexing/SearchIndexCoordinator.h"

#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/IndexingTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// Holds every event query at a gate, counting the queries made.
class GatedCalendarProvider final : public CalendarProviding
{
public:
    explicit GatedCalendarProvider(std::shared_ptr<MockCalendarProvider> inner)
        : m_inner(std::move(inner))
    { }
    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> calendars() override { return m_inner->calendars(); }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { return m_inner->defaultCalendarID(); }
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override { return m_inner->event(std::move(id)); }
    ChangeStream changes() override { return m_inner->changes(); }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) override
    {
        // Counted before the gate, so a query held there already shows in the count.
        ++queries;
        co_await gate.pass();
        // The arguments are taken by value, so they live in the coroutine while it waits at the
        // gate and can still be moved on afterwards.
        auto events = co_await m_inner->events(std::move(start), std::move(end), std::move(calendarIDs));
        co_return events;
    }

    Gate gate;
    int queries = 0;

private:
    std::shared_ptr<MockCalendarProvider> m_inner;
};

// The flag lets a test see whether the rebuild has ended without awaiting it. Both arguments are
// references held across the wait, so the caller must keep them alive until the task is done.
QCoro::Task<void> rebuildAndMark(EventIndexer& indexer, bool& done)
{
    co_await indexer.rebuild();
    done = true;
}

QCoro::Task<void> stopAndMark(SearchIndexCoordinator& coordinator, bool& done)
{
    co_await coordinator.stop();
    done = true;
}

class SearchIndexCoordinatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        calendarMock = std::shared_ptr<MockCalendarProvider>(MockCalendarProvider::sample(clock));
        // The plain mock is kept beside the gated wrapper so that tests can change calendars
        // directly, without passing the gate.
        calendar = std::make_shared<GatedCalendarProvider>(calendarMock);
        reminders = std::shared_ptr<MockRemindersProvider>(MockRemindersProvider::sample(clock));
        notes = std::shared_ptr<MockNotesProvider>(MockNotesProvider::sample(clock));
        coordinator = std::make_unique<SearchIndexCoordinator>(calendar, reminders, notes, index.store, clock);
    }

    [[nodiscard]] bool everyKindIndexed() const
    {
        // These counts are what the sample mocks yield in the index: 2 events, 2 reminders and 1
        // note. Changing the samples means changing them here too.
        return index.rowCount(ItemKind::event) == 2 && index.rowCount(ItemKind::reminder) == 2 && index.rowCount(ItemKind::note) == 1;
    }

    [[nodiscard]] bool everyFirstPassFinished() const
    {
        return coordinator->eventIndexer().finishedPasses() >= 1 && coordinator->reminderIndexer().finishedPasses() >= 1
            && coordinator->noteIndexer().finishedPasses() >= 1;
    }

    // Declared first and so destroyed last: the coordinator, declared at the end, goes before the
    // store and the providers it works on.
    IndexFixture index;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 6, 15, 12));
    std::shared_ptr<MockCalendarProvider> calendarMock;
    std::shared_ptr<GatedCalendarProvider> calendar;
    std::shared_ptr<MockRemindersProvider> reminders;
    std::shared_ptr<MockNotesProvider> notes;
    std::unique_ptr<SearchIndexCoordinator> coordinator;
};

TEST_F(SearchIndexCoordinatorTest, startIndexesEveryKindAndASecondStartLaunchesNothing)
{
    await(coordinator->start());
    await(coordinator->start());
    ASSERT_TRUE(spinUntil([&] { return everyKindIndexed(); }));
    // The rows are in before each pass has removed what it no longer holds;
    // the passes end before the fixture takes the store away.
    ASSERT_TRUE(spinUntil([&] { return everyFirstPassFinished(); }));
    // One whole event pass takes 49 queries, and one reminder pass takes 2. Had the second start
    // launched another set of watchers, these counts would be higher.
    EXPECT_EQ(calendar->queries, 49);
    EXPECT_EQ(reminders->recordedCalls().count(QStringLiteral("reminders(matching:)")), 2);
}

TEST_F(SearchIndexCoordinatorTest, rebuildRunsTheKindsStrictlyOneAfterAnother)
{
    calendar->gate.close();
    // Kept and not awaited yet, because it can't finish while the gate is closed.
    auto rebuild = coordinator->rebuild();
    ASSERT_TRUE(spinUntil([&] { return calendar->gate.waiting() == 1; }));
    // Gives the other kinds time to start if they were going to. Checking at once would prove
    // nothing.
    spinFor(20);
    EXPECT_TRUE(reminders->recordedCalls().isEmpty());
    EXPECT_TRUE(notes->recordedCalls().isEmpty());

    calendar->gate.open();
    await(std::move(rebuild));
    EXPECT_TRUE(everyKindIndexed());

    // Not started: no notice is followed.
    await(calendarMock->createCalendar(QStringLiteral("Other")));
    spinFor(20);
    // The one finished pass is the rebuild's own, so the new calendar did not lead to a second.
    EXPECT_EQ(coordinator->eventIndexer().finishedPasses(), 1u);
}

TEST_F(SearchIndexCoordinatorTest, rebuildWaitsForTheRunningWatchPassOfTheSameIndexer)
{
    calendar->gate.close();
    await(coordinator->start());
    ASSERT_TRUE(spinUntil([&] { return calendar->gate.waiting() == 1; })); // the first full pass is under way
    // The provider knows no such event. The row is written while the first pass is held, and must
    // be gone once both passes are through.
    await(index.store->upsert(
        { SearchDocument { { ItemKind::event, QStringLiteral("stray") }, QStringLiteral("Stray"), {}, {}, {}, {}, clock->now() } }));

    bool rebuilt = false;
    auto rebuild = rebuildAndMark(coordinator->eventIndexer(), rebuilt);
    spinFor(20);
    // The one query belongs to the held watch pass. A rebuild running alongside it would have
    // added its own by now.
    EXPECT_EQ(calendar->queries, 1); // the rebuild has not begun reading
    EXPECT_FALSE(rebuilt);

    calendar->gate.open();
    ASSERT_TRUE(spinUntil([&] { return rebuilt; }));
    await(std::move(rebuild));
    // Twice the 49 queries of a single pass, so the rebuild read everything afresh and did not
    // settle for the result of the pass it waited for.
    EXPECT_EQ(calendar->queries, 98); // two whole passes, one after the other
    EXPECT_EQ(coordinator->eventIndexer().finishedPasses(), 2u);
    const auto rows = index.rows(ItemKind::event);
    EXPECT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows.contains(QStringLiteral("stray")));
    EXPECT_EQ(coordinator->eventIndexer().indexed().size(), 2);
}

TEST_F(SearchIndexCoordinatorTest, stopEndsThePassUnderWayAndEveryWatcher)
{
    calendar->gate.close();
    await(coordinator->start());
    ASSERT_TRUE(spinUntil([&] { return calendar->gate.waiting() == 1; }));
    // Reminders and notes are through their first pass and wait for notices.
    ASSERT_TRUE(spinUntil(
        [&] { return coordinator->reminderIndexer().finishedPasses() == 1 && coordinator->noteIndexer().finishedPasses() == 1; }));

    bool stopped = false;
    auto stopping = stopAndMark(*coordinator, stopped);
    spinFor(20);
    EXPECT_FALSE(stopped) << "the event pass still waits for its read";
    calendar->gate.open();
    ASSERT_TRUE(spinUntil([&] { return stopped; }));
    await(std::move(stopping));
    // The held read does get its answer once the gate opens, but the pass has to notice the stop
    // before it writes. The other two kinds keep the rows from their finished passes.
    EXPECT_EQ(index.rowCount(ItemKind::event), 0) << "the stopped pass wrote on";
    EXPECT_EQ(index.rowCount(ItemKind::reminder), 2);
    EXPECT_EQ(index.rowCount(ItemKind::note), 1);

    // Nothing watches or rebuilds any more.
    const int queries = calendar->queries;
    (void)await(reminders->createList(QStringLiteral("Later"), std::nullopt, std::nullopt));
    await(calendarMock->createCalendar(QStringLiteral("Other")));
    // After a stop, a rebuild must still return, but without reading anything.
    await(coordinator->rebuild());
    spinFor(20);
    EXPECT_EQ(coordinator->reminderIndexer().finishedPasses(), 1u);
    EXPECT_EQ(calendar->queries, queries);
}

TEST_F(SearchIndexCoordinatorTest, aPassUnderWayWhenTheCoordinatorGoesEndsWithoutWriting)
{
    calendar->gate.close();
    await(coordinator->start());
    ASSERT_TRUE(spinUntil([&] { return calendar->gate.waiting() == 1; }));
    // Destroyed without a stop, while a pass is held. That pass keeps its indexer and provider
    // alive until the gate lets it end.
    coordinator.reset();
    calendar->gate.open();
    // The indexers go once the pass that held one has ended.
    ASSERT_TRUE(spinUntil([&] { return calendar.use_count() == 1 && reminders.use_count() == 1 && notes.use_count() == 1; }));
    // A use count of 1 leaves just the fixture's own pointer, so by now no indexer remains that
    // could still write.
    EXPECT_EQ(index.rowCount(ItemKind::event), 0);
}

} // namespace
