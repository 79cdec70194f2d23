/*
 * Checks how calendar events become search index entries. The first tests call the month
 * splitting, document and signature functions directly, without a provider or a store. The
 * EventIndexerTest cases run whole passes: a mock calendar, wrapped so that reads can be made to
 * fail, feeds an indexer that writes to a test index, and a write to the mock sends the notice
 * that triggers the next pass. Results are judged by the rows in the index, by the indexer's own
 * memory of what it indexed, and by counts of provider queries and store statements.
 */
#include "SearchIndexing/EventIndexer.h"

#include "ProviderMocks/FailingCalendarProvider.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "SearchIndexing/IndexingTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vantle;
using namespace vantle::test;

namespace {

// The calendar is writable because tests below edit and delete events in it.
CalendarSummary calendarNamed(const QString& id, const QString& title)
{
    CalendarSummary calendar;
    calendar.id = id;
    calendar.title = title;
    calendar.allowsContentModifications = true;
    return calendar;
}

// Leaves occurrenceStart unset, which makes the storage key the bare identifier, as with
// "overnight". The calendar is "work", the one the fixture's mock offers.
CalendarEvent eventAt(const QString& id, const QDateTime& start, const QDateTime& end, const QString& title = QStringLiteral("Event"))
{
    CalendarEvent event;
    event.id.calendarItemIdentifier = id;
    event.title = title;
    event.calendarID = QStringLiteral("work");
    event.start = start;
    event.end = end;
    // A fixed modification date becomes the entry's updated_at, so it does not depend on when a
    // pass runs. Tests of the fallback reset it.
    event.lastModifiedDate = utc(2026, 1, 1);
    return event;
}

// Mid-June 2026, noon UTC: the window runs from June 2024 to June 2028.

class EventIndexerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Two occurrences of one series share the item identifier and differ in occurrenceStart,
        // so they must end up as two entries.
        CalendarEvent repeating = eventAt(QStringLiteral("series"), utc(2026, 6, 1, 9), utc(2026, 6, 1, 10), QStringLiteral("Standup"));
        repeating.id.occurrenceStart = repeating.start;
        CalendarEvent second = repeating;
        second.id.occurrenceStart = second.start = utc(2026, 6, 2, 9);
        second.end = utc(2026, 6, 2, 10);
        // Runs from 22:00 on 30 June to 02:00 on 1 July, so the queries for both months return it
        // and a pass has to recognise the duplicate.
        CalendarEvent overnight
            = eventAt(QStringLiteral("overnight"), utc(2026, 6, 30, 22), utc(2026, 7, 1, 2), QStringLiteral("Night shift"));
        overnight.location = QStringLiteral("Depot");
        overnight.notes = QStringLiteral("Bring keys");
        // Starts in 2030, after the window ends in June 2028, so it must not appear in the index.
        CalendarEvent farAway = eventAt(QStringLiteral("far"), utc(2030, 1, 1, 9), utc(2030, 1, 1, 10));
        mock = std::make_shared<MockCalendarProvider>(ProviderAuthorization::fullAccess,
            QList<CalendarSummary> { calendarNamed(QStringLiteral("work"), QStringLiteral("Work")) },
            QList<CalendarEvent> { repeating, second, overnight, farAway }, std::nullopt, clock);
        // The indexer reads through this wrapper while tests write to the mock directly, so a
        // planned failure strikes the indexer's read and not the test's own edit.
        provider = std::make_shared<FailingCalendarProvider>(mock, failures);
        indexer = std::make_shared<EventIndexer>(provider, index.store, 2, 2, clock, utcCalendar());
    }

    // Counts by the label the mock records for an event query. A complete pass adds 49, one for
    // each month chunk.
    int eventQueries() const { return int(mock->recordedCalls().count(QStringLiteral("events(in:calendarIDs:)"))); }

    // A write that signals without touching any event.
    void unrelatedNotice() { await(mock->createCalendar(QStringLiteral("Other"))); }

    IndexFixture index;
    // Shared by the mock and the indexer, so advancing it moves time for both.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kNow);
    std::shared_ptr<CallFailures> failures = std::make_shared<CallFailures>();
    std::shared_ptr<MockCalendarProvider> mock;
    std::shared_ptr<FailingCalendarProvider> provider;
    std::shared_ptr<EventIndexer> indexer;
};

TEST(EventIndexerChunks, twoYearsEachSideOfMidMonthGiveFortyNineContiguousMonths)
{
    // Null provider and store are enough because the indexer is not started; window() only works
    // out dates.
    auto indexer = std::make_shared<EventIndexer>(nullptr, nullptr, 2, 2, std::make_shared<FixedClock>(kNow), utcCalendar());
    const EventIndexer::Interval window = indexer->window(kNow);
    // Whole days, the same at any time of the day.
    EXPECT_EQ(window.start, utc(2024, 6, 15));
    // The end is exclusive: midnight on 16 June takes in the whole of 15 June.
    EXPECT_EQ(window.end, utc(2028, 6, 16));
    EXPECT_EQ(indexer->window(utc(2026, 6, 15, 23, 59, 59)), window);
    const QList<EventIndexer::Interval> chunks = EventIndexer::monthChunks(window, utcCalendar());
    // 47 full months from July 2024 to May 2028, plus the part of June 2024 from the 15th and the
    // part of June 2028 up to the 16th.
    ASSERT_EQ(chunks.size(), 49);
    EXPECT_EQ(chunks.first(), (EventIndexer::Interval { utc(2024, 6, 15), utc(2024, 7, 1) }));
    EXPECT_EQ(chunks[1], (EventIndexer::Interval { utc(2024, 7, 1), utc(2024, 8, 1) }));
    EXPECT_EQ(chunks.last(), (EventIndexer::Interval { utc(2028, 6, 1), utc(2028, 6, 16) }));
    // Each chunk ends where the next begins. A gap would lose events between two queries.
    for (qsizetype i = 1; i < chunks.size(); ++i)
        EXPECT_EQ(chunks[i - 1].end, chunks[i].start);
}

TEST(EventIndexerChunks, monthsFollowTheCalendarsTimeZone)
{
    // Berlin is one hour ahead of UTC in winter, so its months begin at 23:00 UTC on the day
    // before. Splitting at UTC midnight would give different borders.
    const CalendarHelper berlin(QTimeZone("Europe/Berlin"), QLocale(QLocale::German), Weekday::monday);
    const auto chunks = EventIndexer::monthChunks({ utc(2026, 1, 10), utc(2026, 3, 10) }, berlin);
    // 10 January to 1 February, all of February, and 1 to 10 March.
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].end, utc(2026, 1, 31, 23)); // local midnight of 1 February
    EXPECT_EQ(chunks[1].end, utc(2026, 2, 28, 23));
}

TEST(EventIndexerChunks, emptyOrReversedIntervalsGiveNoChunks)
{
    EXPECT_TRUE(EventIndexer::monthChunks({ kNow, kNow }, utcCalendar()).isEmpty());
    EXPECT_TRUE(EventIndexer::monthChunks({ kNow, kNow.addDays(-1) }, utcCalendar()).isEmpty());
    // With zero years on both sides the window must come out empty; rounding to whole days must
    // not leave a chunk for the current day.
    auto zero = std::make_shared<EventIndexer>(nullptr, nullptr, 0, 0, std::make_shared<FixedClock>(kNow), utcCalendar());
    EXPECT_TRUE(EventIndexer::monthChunks(zero->window(kNow), utcCalendar()).isEmpty());
}

TEST(EventIndexerDocument, bodyJoinsLocationAndNotesThatArePresent)
{
    // The fields are optional because absent and empty differ: an empty location still adds its
    // line break and gives "\nAgenda", while an absent one gives "Agenda".
    struct Case {
        std::optional<QString> location;
        std::optional<QString> notes;
        QString body;
    };
    const QList<Case> cases {
        { QStringLiteral("Room 4"), QStringLiteral("Agenda"), QStringLiteral("Room 4\nAgenda") },
        { QString(), QStringLiteral("Agenda"), QStringLiteral("\nAgenda") },
        { std::nullopt, QStringLiteral("Agenda"), QStringLiteral("Agenda") },
        { QStringLiteral("Room 4"), std::nullopt, QStringLiteral("Room 4") },
        { std::nullopt, std::nullopt, QString() },
    };
    for (const Case& c : cases) {
        CalendarEvent event = eventAt(QStringLiteral("e"), kNow, kNow.addSecs(3600));
        event.location = c.location;
        event.notes = c.notes;
        EXPECT_EQ(EventIndexer::document(event, std::nullopt, kNow).body, c.body);
    }
}

// The signature is a hash of the fields an entry is made of: an edit of any
// one of them is seen, even one that only moves text between the optional
// fields; what the entry does not show is not.
TEST(EventIndexerSignature, anEditOfEachFieldTheEntryShowsIsSeen)
{
    // Location and notes both start filled, so the edits below can change, empty or remove either
    // one.
    CalendarEvent base = eventAt(QStringLiteral("e"), kNow, kNow.addSecs(3600), QStringLiteral("Review"));
    base.location = QStringLiteral("Room 4");
    base.notes = QStringLiteral("Agenda");
    const EventIndexer::Signature before = EventIndexer::signature(base);
    // The flag says whether the signature must change, and the name is printed when a case fails.
    struct Edit {
        const char* name;
        std::function<void(CalendarEvent&)> apply;
        bool seen;
    };
    const QList<Edit> edits {
        { "title", [](CalendarEvent& e) { e.title = QStringLiteral("Review!"); }, true },
        { "start", [](CalendarEvent& e) { e.start = e.start.addSecs(60); }, true },
        { "end", [](CalendarEvent& e) { e.end = e.end.addSecs(-60); }, true },
        { "location", [](CalendarEvent& e) { e.location = QStringLiteral("Room 5"); }, true },
        { "location gone", [](CalendarEvent& e) { e.location.reset(); }, true },
        { "location emptied", [](CalendarEvent& e) { e.location = QString(); }, true },
        { "notes", [](CalendarEvent& e) { e.notes = QStringLiteral("Agenda 2"); }, true },
        { "notes gone", [](CalendarEvent& e) { e.notes.reset(); }, true },
        { "location moved into the notes",
            [](CalendarEvent& e) {
                // Copied before the reset; in the other order the notes would receive an absent
                // value.
                e.notes = e.location;
                e.location.reset();
            },
            true },
        { "modification date", [](CalendarEvent& e) { e.lastModifiedDate = e.lastModifiedDate->addSecs(1); }, true },
        { "modification date gone", [](CalendarEvent& e) { e.lastModifiedDate.reset(); }, true },
        { "another calendar", [](CalendarEvent& e) { e.calendarID = QStringLiteral("home"); }, false },
        { "the same instants in another zone",
            [](CalendarEvent& e) {
                // toTimeZone keeps the instant and changes only how it is written: noon UTC reads
                // 21:00 in Tokyo. The signature must therefore rest on the instant, or a change of
                // zone would rewrite every entry.
                e.start = e.start.toTimeZone(QTimeZone("Asia/Tokyo"));
                e.end = e.end.toTimeZone(QTimeZone("Asia/Tokyo"));
            },
            false },
    };
    for (const Edit& edit : edits) {
        // Every case edits a new copy, so one edit cannot hide or cause the result of the next.
        CalendarEvent edited = base;
        edit.apply(edited);
        EXPECT_EQ(EventIndexer::signature(edited) != before, edit.seen) << edit.name;
    }
    // Hashing the untouched event again gives the same value, without which unchanged events would
    // look edited on each pass.
    EXPECT_EQ(EventIndexer::signature(base), before);
}

TEST(EventIndexerDocument, fieldsAndTheUpdatedAtFallback)
{
    CalendarEvent event = eventAt(QStringLiteral("e"), kNow, kNow.addSecs(3600), QStringLiteral("Review"));
    // With an occurrence start the storage key gains a part after "e|".
    event.id.occurrenceStart = kNow;
    event.lastModifiedDate.reset();
    // The time passed in is five seconds after the event's start, so the updatedAt check below
    // cannot pass by picking up the start date. It is used only because the event has no
    // modification date.
    const SearchDocument doc = EventIndexer::document(event, QStringLiteral("Work"), kNow.addSecs(5));
    EXPECT_EQ(doc.item, (ItemRef { ItemKind::event, event.id.storageKey() }));
    EXPECT_TRUE(doc.item.id.startsWith(QStringLiteral("e|")));
    EXPECT_EQ(doc.title, QStringLiteral("Review"));
    EXPECT_EQ(doc.container, QStringLiteral("Work"));
    EXPECT_EQ(doc.dateStart, kNow);
    EXPECT_EQ(doc.dateEnd, kNow.addSecs(3600));
    EXPECT_EQ(doc.updatedAt, kNow.addSecs(5));
}

TEST_F(EventIndexerTest, fullPassIndexesTheWindowOncePerOccurrenceAndPrunesLeftovers)
{
    // Stands for an entry left by an earlier run: it is in the store, but the provider has no such
    // event, so the first pass must remove it.
    await(index.store->upsert(
        { SearchDocument { { ItemKind::event, QStringLiteral("gone") }, QStringLiteral("Old"), {}, {}, {}, {}, kNow } }));
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));

    EXPECT_EQ(eventQueries(), 49);
    const auto rows = index.rows(ItemKind::event);
    QStringList keys = rows.keys();
    keys.sort();
    // Two standups and the night shift; the 2030 event lies outside the window and "gone" has been
    // pruned.
    ASSERT_EQ(keys.size(), 3) << keys.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(keys[0], QStringLiteral("overnight")); // returned for June and July, indexed once
    EXPECT_TRUE(keys[1].startsWith(QStringLiteral("series|2026-06-01")));
    EXPECT_TRUE(keys[2].startsWith(QStringLiteral("series|2026-06-02")));
    const auto& overnight = rows[QStringLiteral("overnight")];
    EXPECT_EQ(overnight.title, QStringLiteral("Night shift"));
    EXPECT_EQ(overnight.body, QStringLiteral("Depot\nBring keys"));
    EXPECT_EQ(overnight.container, QStringLiteral("Work"));
    // The indexer's memory must agree with the table, since later passes compare against it.
    EXPECT_EQ(indexer->indexed().size(), 3);
}

TEST_F(EventIndexerTest, incrementalPassRewritesAnEditedEventAndRemovesADeletedOne)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    const auto before = index.rows(ItemKind::event);
    // Three-part identifier with no occurrence, matching how the fixture built this event. The
    // result is an optional and is dereferenced because the event is known to exist.
    CalendarEvent overnight = *await(mock->event(EventID { QStringLiteral("overnight"), std::nullopt, std::nullopt }));
    EventDraft draft = EventDraft::from(overnight);
    draft.title = QStringLiteral("Late shift");
    clock->advance(60'000);
    // Reset after the first pass so that only the statements of the next one are counted.
    index.statements->store(0);
    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->updateEvent(overnight.id, draft, EventSpan::thisEvent)); }));
    EXPECT_GT(index.statements->load(), 0);
    auto after = index.rows(ItemKind::event);
    EXPECT_EQ(after[QStringLiteral("overnight")].title, QStringLiteral("Late shift"));
    for (const QString& key : before.keys()) {
        if (key != QStringLiteral("overnight")) {
            EXPECT_EQ(after[key], before[key]) << key.toStdString(); // untouched entries keep their updated_at
        }
    }

    // The keys are in sorted order, so "overnight" comes before "series|..." and the second key is
    // the standup of 1 June. The other branch covers a map that starts with the standup.
    const QString firstStandup = before.firstKey() == QStringLiteral("overnight") ? before.keys()[1] : before.firstKey();
    // The row's key is turned back into an event identifier, so this also relies on storage keys
    // surviving the round trip. The span limits the deletion to one occurrence.
    ASSERT_TRUE(passAfter(*indexer, [&] { await(mock->deleteEvent(*EventID::fromStorageKey(firstStandup), EventSpan::thisEvent)); }));
    after = index.rows(ItemKind::event);
    EXPECT_FALSE(after.contains(firstStandup));
    // The night shift and the standup of 2 June remain.
    EXPECT_EQ(after.size(), 2);
    EXPECT_FALSE(indexer->indexed().contains(firstStandup));
}

TEST_F(EventIndexerTest, passWithNothingChangedMakesNoStoreCall)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    index.statements->store(0);
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    // Twice 49: the second pass reads all months again, because a notice does not say what
    // changed.
    EXPECT_EQ(eventQueries(), 98);
    // Not even a read of the store: unchanged events are recognised from the signatures held in
    // memory.
    EXPECT_EQ(index.statements->load(), 0);
}

TEST_F(EventIndexerTest, failingProviderReadLeavesTheIndexIntact)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    const auto before = index.rows(ItemKind::event);
    const auto indexedBefore = indexer->indexed();

    // Fails one event query of the next pass only; the pass after it reads normally.
    failures->failNext(QStringLiteral("events(in:calendarIDs:)"), ProviderError::underlying(QStringLiteral("store unreadable")));
    index.statements->store(0);
    ASSERT_TRUE(passAfter(*indexer, [&] {
        await(mock->deleteEvent(EventID { QStringLiteral("overnight"), std::nullopt, std::nullopt }, EventSpan::thisEvent));
    }));
    // The night shift is already gone from the mock, but a pass with an incomplete read cannot
    // tell a deleted event from one it failed to fetch, so it touches nothing.
    EXPECT_EQ(index.statements->load(), 0);
    EXPECT_EQ(index.rows(ItemKind::event), before);
    // The memory has to stay as well. It still lists the night shift, which is how the following
    // pass knows there is a row to remove.
    EXPECT_EQ(indexer->indexed(), indexedBefore);

    // The next notice reads again and catches up.
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    EXPECT_FALSE(index.rows(ItemKind::event).contains(QStringLiteral("overnight")));
}

TEST_F(EventIndexerTest, failedFirstPassKeepsOldEntriesAndTheNextNoticeStillPrunes)
{
    await(index.store->upsert(
        { SearchDocument { { ItemKind::event, QStringLiteral("gone") }, QStringLiteral("Old"), {}, {}, {}, {}, kNow } }));
    // This time the list of calendars fails, so the first pass ends before it has any events.
    failures->failNext(QStringLiteral("calendars()"), ProviderError::underlying(QStringLiteral("no calendars")));
    // Succeeds although the read failed: a failed pass still counts as finished.
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    EXPECT_EQ(index.rows(ItemKind::event).keys(), QStringList { QStringLiteral("gone") });

    // The clean-up of leftovers must not be used up by the failed pass; the first one that reads
    // everything still does it.
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    const auto rows = index.rows(ItemKind::event);
    EXPECT_FALSE(rows.contains(QStringLiteral("gone")));
    EXPECT_EQ(rows.size(), 3);
}

TEST_F(EventIndexerTest, accessLossClearsTheKindAndRegainingItRefillsIt)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    // The notice that follows is what makes the indexer look at the new status.
    mock->setAuthorizationStatus(ProviderAuthorization::denied);
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    EXPECT_EQ(index.rowCount(ItemKind::event), 0);
    // If the signatures stayed in memory after the rows were cleared, the events would look
    // unchanged once access returned and would not be written again.
    EXPECT_TRUE(indexer->indexed().isEmpty());

    // Any change from denied that lets the pass read is enough; here writeOnly brings back all
    // three rows.
    mock->setAuthorizationStatus(ProviderAuthorization::writeOnly);
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    EXPECT_EQ(index.rowCount(ItemKind::event), 3);
}

TEST_F(EventIndexerTest, secondStartLaunchesNoSecondWatcherAndNoticesRunInOrder)
{
    // The helper below starts the same indexer again, so this makes two starts in all.
    indexer->start();
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    ASSERT_TRUE(passAfter(*indexer, [&] { unrelatedNotice(); }));
    // Gives a surplus pass time to run before the counts are checked; without the wait it could
    // finish unnoticed after the test.
    spinFor(50);
    // The first pass and the one for the notice. A second watcher would have answered the same
    // notice again.
    EXPECT_EQ(indexer->finishedPasses(), 2u);
    EXPECT_EQ(eventQueries(), 98);
}

TEST_F(EventIndexerTest, rebuildRefillsFromScratchAndAFailedReadRemovesNothing)
{
    ASSERT_TRUE(startAndWaitForFirstPass(*indexer));
    // Written behind the indexer's back, so its memory does not know the row; only a rebuild that
    // starts from the table's real contents removes it.
    await(index.store->upsert(
        { SearchDocument { { ItemKind::event, QStringLiteral("stray") }, QStringLiteral("Stray"), {}, {}, {}, {}, kNow } }));
    await(indexer->rebuild());
    EXPECT_EQ(index.rowCount(ItemKind::event), 3);

    failures->failNext(QStringLiteral("events(in:calendarIDs:)"), ProviderError::underlying(QStringLiteral("busy")));
    index.statements->store(0);
    await(indexer->rebuild());
    // No statement at all means the old rows are not cleared until the provider has been read
    // successfully. Clearing first would leave search empty after a failure.
    EXPECT_EQ(index.statements->load(), 0);
    EXPECT_EQ(index.rowCount(ItemKind::event), 3);
}

} // namespace
