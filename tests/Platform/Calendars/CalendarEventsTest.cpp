/*
 * Writes iCalendar files into a real calendar folder and checks the events the store makes of
 * them, then edits through the store and checks both the new events and the bytes on disk. The
 * usual path is a file, a query over a time window, a draft made from one of the events found, and
 * an update or delete with a span. The lists returned are snapshots, so tests query again after a
 * change. Occurrences are addressed by identifier and original date, which stays valid when an
 * occurrence is moved. Expected instants are mostly in UTC, so that mistakes with zones show.
 */
#include "CalendarFixture.h"

#include "Platform/Calendars/CalendarStoreError.h"
#include "support/IcsLines.h"

#include <QDir>

#include <algorithm>

using namespace vantle;
using namespace vantle::test;

namespace {

// Starts each test with consent given and the default calendar at hand, so that the tests can
// place files straight into its folder.
class CalendarEvents : public CalendarFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: without consent the store lists no collections, and the lookup on the
        // next line would have nothing to find.
        grant();
        calendar = collectionTitled(QStringLiteral("Calendar"), StoreEntity::events);
    }

    // Takes the components only and wraps them into a calendar. The name is that of the file and
    // is independent of the UID inside.
    void writeEvent(const QString& name, const QString& components) { writeIcs(calendar.path, name, wrap(components)); }

    // Keeps the order of the events, so a comparison with its result also checks that the store
    // sorts by start.
    QList<QDateTime> starts(const QList<StoreEvent>& events)
    {
        QList<QDateTime> result;
        for (const auto& e : events)
            result << e.start;
        return result;
    }

    // A copy taken in SetUp. Its id and path stay usable during a test, but it does not follow
    // later changes to the calendar.
    CalendarCollection calendar;
};

// Four Mondays: 18 and 25 March, then 1 and 8 April 2024, each from 09:00 to 09:30 in Berlin.
// Summer time starts on 31 March, so the change falls in the middle, and tests that use this
// series rely on two occurrences lying on either side.
const QString kWeeklyAcrossDst = QStringLiteral("BEGIN:VEVENT\nUID:weekly-1\nDTSTAMP:20240101T000000Z\nSUMMARY:Standup\n"
                                                "DTSTART;TZID=Europe/Berlin:20240318T090000\nDTEND;TZID=Europe/Berlin:20240318T093000\n"
                                                "RRULE:FREQ=WEEKLY;COUNT=4\nEND:VEVENT\n");

} // namespace

TEST_F(CalendarEvents, WeeklyExpansionKeepsWallTimeAcrossDst)
{
    writeEvent(QStringLiteral("weekly.ics"), kWeeklyAcrossDst);
    const auto events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    // 09:00 in Berlin is 08:00 UTC before the change on 31 March and 07:00 after it.
    EXPECT_EQ(starts(events), (QList<QDateTime> { utc(2024, 3, 18, 8), utc(2024, 3, 25, 8), utc(2024, 4, 1, 7), utc(2024, 4, 8, 7) }));
    ASSERT_EQ(events.size(), 4);
    // 09:30 in Berlin's summer time is 07:30 UTC: the end shifts along with the start, and the
    // event stays half an hour long.
    EXPECT_EQ(events[2].end, utc(2024, 4, 1, 7, 30));
    // For an occurrence nobody has changed, the original date equals the start. The two differ
    // once it is moved.
    EXPECT_EQ(events[2].occurrenceDate, utc(2024, 4, 1, 7));
    EXPECT_EQ(events[2].timeZoneId, QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(events[2].title, QStringLiteral("Standup"));
    EXPECT_FALSE(events[2].identifier.contains(QLatin1Char('|')));
    EXPECT_EQ(events[2].calendarId, calendar.id);
    ASSERT_TRUE(events[2].recurrence);
    // The rule is that of the whole series, not what remains of it: the third occurrence still
    // reports 4.
    EXPECT_EQ(events[2].recurrence->count, 4);
}

// Wall times in a zone are read with a shortcut away from its offset
// changes; every instant must be the one QDateTime gives, near the changes
// (repeated hours, half-hour shifts) as well as far from them. A series runs
// on through the hour the spring change skips.
TEST_F(CalendarEvents, ZonedWallTimesMatchQDateTimeNearAndFarFromOffsetChanges)
{
    struct Case {
        const char* zone;
        QDate first;
        int days;
    };
    const Case cases[] = {
        { "Europe/Berlin", QDate(2024, 3, 20), 20 }, // 31 March: 02:00 -> 03:00
        { "Europe/Berlin", QDate(2024, 10, 20), 14 }, // 27 October: 03:00 -> 02:00
        { "Australia/Lord_Howe", QDate(2024, 3, 28), 12 }, // 7 April: half an hour back
        { "America/Sao_Paulo", QDate(2024, 1, 1), 3 }, // no changes at all
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        // One all-day-long hourly series per case, the half hours included.
        const QString uid = QStringLiteral("zoned-%1").arg(++file);
        // The first three values are filled in by one arg() call and the count by another. At 48
        // half hours a day, the first case asks for 20 * 48 = 960 occurrences.
        writeEvent(uid + QStringLiteral(".ics"),
            QStringLiteral("BEGIN:VEVENT\nUID:%1\nDTSTAMP:20240101T000000Z\nSUMMARY:Tick\nDTSTART;TZID=%2:%3T000000\nDURATION:PT1M\n"
                           "RRULE:FREQ=MINUTELY;INTERVAL=30;COUNT=%4\nEND:VEVENT\n")
                .arg(uid, QString::fromLatin1(c.zone), c.first.toString(QStringLiteral("yyyyMMdd")))
                .arg(c.days * 48));
        QList<QDateTime> expected;
        for (int day = 0; day < c.days; ++day) {
            for (int half = 0; half < 48; ++half) {
                // Turns the index into a clock time: half 5 gives hour 5 / 2 = 2 and minute 5 % 2
                // * 30 = 30, so 02:30.
                const QTime clock(half / 2, half % 2 * 30);
                const QDateTime wall(c.first.addDays(day), clock, zone);
                if (wall.isValid()) {
                    // Converted to UTC by way of seconds so that instants are compared. For a wall
                    // time that occurs twice in autumn, whichever instant QDateTime picks is the
                    // one expected of the store.
                    expected << QDateTime::fromSecsSinceEpoch(wall.toSecsSinceEpoch(), Qt::UTC);
                } else {
                    // Skipped by the change (Berlin's clocks jump an hour):
                    // read with the offset before it, an hour after the wall
                    // time an hour earlier.
                    const QDateTime earlier(c.first.addDays(day), clock.addSecs(-3600), zone);
                    // For 02:30 on 31 March in Berlin, the earlier wall time is 01:30, which is
                    // 00:30 UTC. One hour more gives 01:30 UTC, the same instant as 03:30 summer
                    // time.
                    expected << QDateTime::fromSecsSinceEpoch(earlier.toSecsSinceEpoch() + 3600, Qt::UTC);
                }
            }
        }
        QList<QDateTime> found;
        // A day is added on both sides so that surplus occurrences before the first or after the
        // last are found as well, not cut off by the window.
        for (const StoreEvent& e : eventsBetween(expected.first().addDays(-1), expected.last().addDays(1))) {
            // The files of earlier cases stay in the calendar, and their days overlap: the first
            // Berlin series runs to 8 April and Lord Howe's starts on 28 March.
            if (e.identifier == uid)
                found << e.start;
        }
        // A skipped wall time lands on the instant of a later one; the store
        // keeps each instant once.
        std::sort(expected.begin(), expected.end());
        // unique() removes only neighbours, so the list has to be sorted first. In the spring case
        // 02:00 and 02:30 coincide with 03:00 and 03:30, which takes the 960 entries down to 958.
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(found.size(), expected.size());
        // Runs up to the shorter length, so that when the sizes differ the report still says at
        // which instant the lists part.
        for (qsizetype i = 0; i < std::min(found.size(), expected.size()); ++i) {
            if (found[i] != expected[i]) {
                ADD_FAILURE() << "instant " << i << ": " << found[i].toString(Qt::ISODate).toStdString() << " instead of "
                              << expected[i].toString(Qt::ISODate).toStdString();
                // One occurrence too many or too few shifts all that follow, so the first
                // difference is the useful one.
                break;
            }
        }
    }
}

TEST_F(CalendarEvents, UntilCountAndWindowBounds)
{
    // UNTIL includes its own instant: the occurrence at 10:00 on 12 June falls exactly on it and
    // counts, which makes three.
    writeEvent(QStringLiteral("daily.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:daily-until\nDTSTART:20240610T100000Z\nDTEND:20240610T110000Z\n"
                       "RRULE:FREQ=DAILY;UNTIL=20240612T100000Z\nEND:VEVENT\n"));
    // Every second day, twice: 10 and 12 June. This event gives a DURATION instead of a DTEND, so
    // both ways of stating the length are covered.
    writeEvent(QStringLiteral("every-other.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:count-2\nDTSTART:20240610T120000Z\nDURATION:PT1H\n"
                       "RRULE:FREQ=DAILY;INTERVAL=2;COUNT=2\nEND:VEVENT\n"));
    const auto all = eventsBetween(utc(2024, 6, 1), utc(2024, 7, 1));
    // Occurrences of the two files come interleaved by start, not grouped by series.
    EXPECT_EQ(starts(all),
        (QList<QDateTime> {
            utc(2024, 6, 10, 10), utc(2024, 6, 10, 12), utc(2024, 6, 11, 10), utc(2024, 6, 12, 10), utc(2024, 6, 12, 12) }));
    // Overlap: an occurrence ending exactly at the window start is out, one
    // starting just before the end is in.
    EXPECT_EQ(starts(eventsBetween(utc(2024, 6, 11, 11), utc(2024, 6, 12, 10, 0, 1))), (QList<QDateTime> { utc(2024, 6, 12, 10) }));
}

TEST_F(CalendarEvents, OverridesMoveOccurrencesIntoAndOutOfTheWindowAndExdateRemovesOne)
{
    // Five days from 3 to 7 June at 10:00. EXDATE and RECURRENCE-ID name an occurrence by its
    // original start, so their times have to match the series and not the changed event.
    writeEvent(QStringLiteral("series.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:series\nDTSTART;TZID=Europe/Berlin:20240603T100000\n"
                       "DTEND;TZID=Europe/Berlin:20240603T110000\nRRULE:FREQ=DAILY;COUNT=5\n"
                       "EXDATE;TZID=Europe/Berlin:20240605T100000\nSUMMARY:Series\nEND:VEVENT\n"
                       // 4 June moved out to 20 June; 6 June moved earlier in its day.
                       "BEGIN:VEVENT\nUID:series\nRECURRENCE-ID;TZID=Europe/Berlin:20240604T100000\n"
                       "DTSTART;TZID=Europe/Berlin:20240620T150000\nDTEND;TZID=Europe/Berlin:20240620T160000\n"
                       "SUMMARY:Moved away\nEND:VEVENT\n"
                       "BEGIN:VEVENT\nUID:series\nRECURRENCE-ID;TZID=Europe/Berlin:20240606T100000\n"
                       "DTSTART;TZID=Europe/Berlin:20240606T080000\nDTEND;TZID=Europe/Berlin:20240606T090000\n"
                       "SUMMARY:Early\nEND:VEVENT\n"));
    const auto firstWeek = eventsBetween(local(2024, 6, 3), local(2024, 6, 8));
    // Of the five, 4 June has moved out of the week and 5 June is excluded. 6 June appears at its
    // new time of 08:00, which leaves three.
    EXPECT_EQ(starts(firstWeek), (QList<QDateTime> { local(2024, 6, 3, 10), local(2024, 6, 6, 8), local(2024, 6, 7, 10) }));
    ASSERT_EQ(firstWeek.size(), 3);
    EXPECT_TRUE(firstWeek[1].isDetached);
    // Still the 10:00 the rule would have given, although the occurrence now starts at 08:00. This
    // is the key by which the override stays tied to its place in the series.
    EXPECT_EQ(firstWeek[1].occurrenceDate, local(2024, 6, 6, 10));
    EXPECT_EQ(firstWeek[1].title, QStringLiteral("Early"));

    // The moved occurrence shows up in the window it moved into.
    const auto later = eventsBetween(local(2024, 6, 20), local(2024, 6, 21));
    ASSERT_EQ(later.size(), 1);
    EXPECT_EQ(later[0].title, QStringLiteral("Moved away"));
    EXPECT_EQ(later[0].occurrenceDate, local(2024, 6, 4, 10));

    // Found by its occurrence date and by its current start.
    const QString id = later[0].identifier;
    // Dereferences the optional without a check, so the title can only be compared if the lookup
    // succeeds.
    EXPECT_EQ(awaitTask(store->event({ id, local(2024, 6, 4, 10) }))->title, QStringLiteral("Moved away"));
    EXPECT_EQ(awaitTask(store->event({ id, local(2024, 6, 20, 15) }))->title, QStringLiteral("Moved away"));
    // An excluded date gives an empty result, not the series' event at that time.
    EXPECT_FALSE(awaitTask(store->event({ id, local(2024, 6, 5, 10) }))); // excluded
}

TEST_F(CalendarEvents, AllDayEventRoundTripUsesTheLastSecondOfTheLastDay)
{
    StoreEventDraft draft;
    draft.calendarId = calendar.id;
    draft.title = QStringLiteral("Trip");
    draft.isAllDay = true;
    draft.start = local(2024, 7, 1);
    // Drafts and events state an all-day end as the last second of the last day, here 3 July.
    draft.end = local(2024, 7, 3, 23, 59, 59);
    const StoreEvent created = awaitTask(store->createEvent(draft));
    EXPECT_TRUE(created.isAllDay);
    EXPECT_EQ(created.start, local(2024, 7, 1));
    EXPECT_EQ(created.end, local(2024, 7, 3, 23, 59, 59));
    // An all-day event is a matter of dates and belongs to no zone. The next line holds because it
    // does not repeat, so there is no occurrence to name.
    EXPECT_FALSE(created.timeZoneId);
    EXPECT_FALSE(created.occurrenceDate);

    // An event created by the store goes into a file named after its identifier.
    const QByteArray file = readAll(QDir(calendar.path).filePath(QStringLiteral("%1.ics").arg(created.identifier)));
    EXPECT_TRUE(file.contains("DTSTART;VALUE=DATE:20240701")) << file.constData();
    // In the file DTEND is exclusive, so three days from 1 to 3 July end with the date 4 July.
    // Writing the 3rd would lose a day for other readers.
    EXPECT_TRUE(file.contains("DTEND;VALUE=DATE:20240704")) << file.constData();

    // Midnight after the last day reads the same way.
    draft.end = local(2024, 7, 4);
    // An end at 00:00 on 4 July means the same last day as 23:59:59 on the 3rd. Counting it as a
    // fourth day would make the event grow on such an edit.
    const StoreEvent updated = awaitTask(store->updateEvent({ created.identifier, std::nullopt }, draft, StoreSpan::thisEvent));
    EXPECT_EQ(updated.end, local(2024, 7, 3, 23, 59, 59));
    // It overlaps every day it covers and no other.
    EXPECT_EQ(eventsBetween(local(2024, 7, 3, 12), local(2024, 7, 3, 13)).size(), 1);
    EXPECT_TRUE(eventsBetween(local(2024, 7, 4), local(2024, 7, 5)).isEmpty());
}

TEST_F(CalendarEvents, ThisEventWritesAnOverrideAndRefusesARecurrenceChange)
{
    writeEvent(QStringLiteral("weekly.ics"), kWeeklyAcrossDst);
    const auto events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    const StoreEvent second = events[1];
    // Starting from the event as it is leaves the fields not touched below at their present
    // values, the recurrence among them.
    StoreEventDraft draft = draftFrom(second);
    draft.title = QStringLiteral("Standup (moved)");
    draft.start = second.start.addSecs(3600);
    draft.end = second.end.addSecs(3600);
    // The occurrence date picks the one of 25 March. The rule in the draft is still the series'
    // own, which is why this save is allowed.
    const StoreEvent saved = awaitTask(store->updateEvent({ second.identifier, second.occurrenceDate }, draft, StoreSpan::thisEvent));
    EXPECT_TRUE(saved.isDetached);
    EXPECT_EQ(saved.start, utc(2024, 3, 25, 9));
    // The start has moved to 09:00 UTC while the original date stays at 08:00, the place this
    // override fills in the series.
    EXPECT_EQ(saved.occurrenceDate, utc(2024, 3, 25, 8));

    const auto after = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    // Still four: the override stands in for its occurrence and does not come on top of it.
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[1].title, QStringLiteral("Standup (moved)"));
    EXPECT_EQ(after[0].title, QStringLiteral("Standup"));
    EXPECT_EQ(after[2].title, QStringLiteral("Standup"));

    // A rule belongs to the series, so it cannot differ for a single occurrence. The draft is
    // otherwise the one just saved, so the interval alone causes the refusal.
    draft.recurrence->interval = 2;
    try {
        // Addressed by the original date again, although the occurrence has been moved by the save
        // before.
        awaitTask(store->updateEvent({ second.identifier, second.occurrenceDate }, draft, StoreSpan::thisEvent));
        FAIL() << "a recurrence change on one occurrence must fail";
    } catch (const CalendarStoreError& error) {
        EXPECT_EQ(error.kind(), CalendarStoreError::Kind::invalid);
        EXPECT_FALSE(error.errorDescription().isEmpty());
    }
}

TEST_F(CalendarEvents, FutureEventsEditsTheMasterAtTheFirstInstanceAndSplitsLater)
{
    writeEvent(QStringLiteral("weekly.ics"), kWeeklyAcrossDst);
    auto events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    const QString id = events[0].identifier;

    StoreEventDraft first = draftFrom(events[0]);
    first.location = QStringLiteral("Room 1");
    // From the first occurrence on, "this and later" covers the whole series. It can be edited in
    // place, and no second series is needed.
    awaitTask(store->updateEvent({ id, events[0].occurrenceDate }, first, StoreSpan::futureEvents));
    // The earlier list still shows the state before the edit, so the events have to be read again
    // before a further draft is made from them.
    events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    ASSERT_EQ(events.size(), 4);
    for (const auto& e : events)
        EXPECT_EQ(e.location, QStringLiteral("Room 1"));

    StoreEventDraft later = draftFrom(events[2]);
    later.title = QStringLiteral("Standup v2");
    // Asks for the new series to go on with the old rule, so the caller need not work out how many
    // occurrences are left.
    later.keepRecurrence = true;
    const StoreEvent split = awaitTask(store->updateEvent({ id, events[2].occurrenceDate }, later, StoreSpan::futureEvents));
    // The later part is an event in its own right, with its own identifier. The old one stays with
    // the two occurrences before the split.
    EXPECT_NE(split.identifier, id);
    EXPECT_EQ(split.start, utc(2024, 4, 1, 7));

    events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events[0].identifier, id);
    EXPECT_EQ(events[1].identifier, id);
    EXPECT_EQ(events[2].identifier, split.identifier);
    EXPECT_EQ(events[3].identifier, split.identifier);
    EXPECT_EQ(events[3].title, QStringLiteral("Standup v2"));
    // The old series now ends by date; the new one has the two instances left.
    EXPECT_TRUE(events[0].recurrence->until);
    // Four in all, less the two before the split. Taking over the count of 4 unchanged would add
    // two occurrences at the end.
    EXPECT_EQ(events[3].recurrence->count, 2);
}

// An edit of the whole series reaches the occurrences changed on their own:
// a field the edit changes is written into each of them that still had the
// series' old value there; what an occurrence changed itself, and its times,
// stay. The same holds for the new series a later edit splits off.
TEST_F(CalendarEvents, ASeriesEditReachesItsChangedOccurrencesButNotWhatTheyChanged)
{
    writeEvent(QStringLiteral("weekly.ics"), kWeeklyAcrossDst);
    auto events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    const QString id = events[0].identifier;
    // The second occurrence gets its own place and time but leaves the title alone, so a later
    // change of the series' title still applies to it.
    StoreEventDraft moved = draftFrom(events[1]);
    moved.location = QStringLiteral("Room 7");
    moved.start = events[1].start.addSecs(3600);
    moved.end = events[1].end.addSecs(3600);
    awaitTask(store->updateEvent({ id, events[1].occurrenceDate }, moved, StoreSpan::thisEvent));
    // The fourth does the opposite: it has its own title and nothing else, so only that field is
    // protected from the edit below.
    StoreEventDraft renamed = draftFrom(events[3]);
    renamed.title = QStringLiteral("Retro");
    awaitTask(store->updateEvent({ id, events[3].occurrenceDate }, renamed, StoreSpan::thisEvent));

    // Made from the first occurrence, which has no changes of its own, so the draft differs from
    // the series in exactly the title and the notes.
    StoreEventDraft series = draftFrom(events[0]);
    series.title = QStringLiteral("Daily sync");
    series.notes = QStringLiteral("Agenda first");
    awaitTask(store->updateEvent({ id, events[0].occurrenceDate }, series, StoreSpan::futureEvents));
    events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    ASSERT_EQ(events.size(), 4);
    // This override still had "Standup", the series' old title, so it takes the new one. The
    // fourth had "Retro" there and keeps it.
    EXPECT_EQ(events[1].title, QStringLiteral("Daily sync"));
    EXPECT_EQ(events[1].notes, QStringLiteral("Agenda first"));
    EXPECT_EQ(events[1].location, QStringLiteral("Room 7"));
    EXPECT_EQ(events[1].start, utc(2024, 3, 25, 9)) << "its own time stays";
    EXPECT_EQ(events[3].title, QStringLiteral("Retro")) << "its own title stays";
    EXPECT_EQ(events[3].notes, QStringLiteral("Agenda first"));

    // From the third on, as a new series: the fourth keeps its own title, takes the new notes.
    StoreEventDraft later = draftFrom(events[2]);
    later.notes = QStringLiteral("Agenda second");
    later.keepRecurrence = true;
    awaitTask(store->updateEvent({ id, events[2].occurrenceDate }, later, StoreSpan::futureEvents));
    events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    ASSERT_EQ(events.size(), 4);
    // The second occurrence lies before the split, stays with the old series and must not see the
    // newer notes.
    EXPECT_EQ(events[1].notes, QStringLiteral("Agenda first"));
    // The changed fourth occurrence has to move over to the new series along with its own title.
    // Otherwise it would fall back to the plain title of the series.
    EXPECT_EQ(events[3].title, QStringLiteral("Retro"));
    EXPECT_EQ(events[3].notes, QStringLiteral("Agenda second"));
}

TEST_F(CalendarEvents, DeleteWithEachSpan)
{
    writeEvent(QStringLiteral("weekly.ics"), kWeeklyAcrossDst);
    writeEvent(QStringLiteral("single.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:single\nDTSTART:20240320T100000Z\nDTEND:20240320T110000Z\nEND:VEVENT\n"));
    auto events = eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1));
    // Four weekly occurrences and the single event. The first is the weekly one of 18 March, as
    // the single event is on the 20th, so events[0] gives the right identifier.
    ASSERT_EQ(events.size(), 5);
    const QString weekly = events[0].identifier;

    // One occurrence: an EXDATE.
    awaitTask(store->deleteEvent({ weekly, utc(2024, 3, 25, 8) }, StoreSpan::thisEvent));
    EXPECT_EQ(starts(eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1))),
        (QList<QDateTime> { utc(2024, 3, 18, 8), utc(2024, 3, 20, 10), utc(2024, 4, 1, 7), utc(2024, 4, 8, 7) }));
    // The call names the occurrence in UTC, but the file gets it in the series' own zone: 08:00
    // UTC is 09:00 in Berlin on that day. The form thus matches the DTSTART it excludes from.
    EXPECT_TRUE(readAll(QDir(calendar.path).filePath(QStringLiteral("weekly.ics"))).contains("EXDATE;TZID=Europe/Berlin:20240325T090000"));

    // This and later: the series is cut short.
    awaitTask(store->deleteEvent({ weekly, utc(2024, 4, 1, 7) }, StoreSpan::futureEvents));
    // The occurrences of 1 and 8 April go, and the exclusion of 25 March still holds, so one
    // weekly occurrence is left beside the single event.
    EXPECT_EQ(starts(eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1))), (QList<QDateTime> { utc(2024, 3, 18, 8), utc(2024, 3, 20, 10) }));

    // From the first occurrence, and a single event: the file goes.
    awaitTask(store->deleteEvent({ weekly, utc(2024, 3, 18, 8) }, StoreSpan::futureEvents));
    awaitTask(store->deleteEvent({ QStringLiteral("single"), std::nullopt }, StoreSpan::thisEvent));
    EXPECT_TRUE(eventsBetween(utc(2024, 3, 1), utc(2024, 5, 1)).isEmpty());
    // No occurrence is left in either file, and the store removes them instead of keeping an empty
    // calendar behind.
    EXPECT_TRUE(QDir(calendar.path).entryList({ QStringLiteral("*.ics") }).isEmpty());

    try {
        // Tells a missing event from other failures by the kind, so that a caller can treat
        // "already gone" in its own way.
        awaitTask(store->deleteEvent({ weekly, std::nullopt }, StoreSpan::thisEvent));
        FAIL() << "deleting a missing event must fail";
    } catch (const CalendarStoreError& error) {
        EXPECT_EQ(error.kind(), CalendarStoreError::Kind::notFound);
    }
}

// An edit changes the properties it concerns and leaves the rest of the file as another program
// wrote it.
TEST_F(CalendarEvents, AnotherToolsFileKeepsWhatWeDoNotOwn)
{
    writeEvent(QStringLiteral("outside.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:outside|1\nDTSTAMP:20240101T000000Z\nSEQUENCE:3\n"
                       "DTSTART;TZID=W. Europe Standard Time:20240610T090000\nDTEND;TZID=W. Europe Standard Time:20240610T100000\n"
                       "SUMMARY:Review\nX-OTHER-TOOL-COLOR:teal\nCATEGORIES:Work\n"
                       "ATTENDEE;CN=Ana;ROLE=CHAIR;PARTSTAT=ACCEPTED:mailto:ana@example.com\n"
                       "ORGANIZER;CN=Bo:mailto:bo@example.com\nTRANSP:OPAQUE\nX-MICROSOFT-CDO-BUSYSTATUS:TENTATIVE\n"
                       "STATUS:CONFIRMED\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:x\nTRIGGER:-PT15M\nEND:VALARM\n"
                       "END:VEVENT\n"));
    const auto events = eventsBetween(utc(2024, 6, 10), utc(2024, 6, 11));
    ASSERT_EQ(events.size(), 1);
    const StoreEvent e = events[0];
    // The pipe is written as %7C in the identifier only. The file keeps its UID with the plain
    // pipe, as checked below, since other programs know the event by it.
    EXPECT_EQ(e.identifier, QStringLiteral("outside%7C1"));
    EXPECT_EQ(e.start, utc(2024, 6, 10, 7)); // Windows zone mapped to Berlin summer time
    EXPECT_EQ(e.timeZoneId, QStringLiteral("Europe/Berlin"));
    // The file says both OPAQUE and TENTATIVE. The Microsoft property is the finer statement, and
    // it decides here.
    EXPECT_EQ(e.availability, StoreAvailability::tentative);
    EXPECT_EQ(e.status, StoreEventStatus::confirmed);
    ASSERT_EQ(e.attendees.size(), 1);
    EXPECT_EQ(e.attendees[0].name, QStringLiteral("Ana"));
    EXPECT_EQ(e.attendees[0].uri, QStringLiteral("mailto:ana@example.com"));
    EXPECT_EQ(e.attendees[0].role, StoreParticipantRole::chair);
    EXPECT_EQ(e.attendees[0].status, StoreParticipantStatus::accepted);
    EXPECT_EQ(e.organizer->name, QStringLiteral("Bo"));
    ASSERT_EQ(e.alarms.size(), 1);
    // A trigger of -PT15M is 15 * 60 = 900 seconds before the start, hence the minus sign.
    EXPECT_EQ(e.alarms[0].relativeSeconds, -900);

    StoreEventDraft draft = draftFrom(e);
    draft.title = QStringLiteral("Review (edited)");
    draft.availability = StoreAvailability::free;
    const StoreEvent saved = awaitTask(store->updateEvent({ e.identifier, std::nullopt }, draft, StoreSpan::thisEvent));
    EXPECT_EQ(saved.title, QStringLiteral("Review (edited)"));
    EXPECT_EQ(saved.availability, StoreAvailability::free);
    // The time comes from the fixture's clock, so it can be compared exactly and does not depend
    // on when the test runs.
    EXPECT_EQ(saved.lastModified, clock->now());

    // Still under its old name: an existing file is edited where it is and not renamed after the
    // identifier.
    const QByteArray file = readAll(QDir(calendar.path).filePath(QStringLiteral("outside.ics")));
    // A new title and availability reschedule nothing, so SEQUENCE stays.
    for (const char* kept :
        { "X-OTHER-TOOL-COLOR:teal", "CATEGORIES:Work", "UID:outside|1", "mailto:ana@example.com", "SEQUENCE:3", "TRANSP:TRANSPARENT" })
        EXPECT_TRUE(file.contains(kept)) << kept << "\n" << file.constData();
    // The event is free now. If the property stayed at TENTATIVE it would win over TRANSP on the
    // next read, and the change would seem lost.
    EXPECT_FALSE(file.contains("X-MICROSOFT-CDO-BUSYSTATUS"));
}

TEST_F(CalendarEvents, RulesOneRuleCannotSayAreKeptOnEdit)
{
    // The weekly rule gives 3 and 10 June, and the RDATE adds 5 June, which no single rule of this
    // kind could express.
    writeEvent(QStringLiteral("rdate.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:rdate\nDTSTART:20240603T100000Z\nDTEND:20240603T110000Z\n"
                       "RRULE:FREQ=WEEKLY;COUNT=2\nRDATE:20240605T100000Z\nEND:VEVENT\n"));
    writeEvent(QStringLiteral("monthly.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:second-tuesday\nDTSTART:20240611T100000Z\nDTEND:20240611T110000Z\n"
                       "RRULE:FREQ=MONTHLY;BYDAY=2TU;COUNT=3\nEND:VEVENT\n"));
    auto events = eventsBetween(utc(2024, 6, 1), utc(2024, 9, 1));
    EXPECT_EQ(starts(events),
        (QList<QDateTime> { utc(2024, 6, 3, 10), utc(2024, 6, 5, 10), utc(2024, 6, 10, 10), utc(2024, 6, 11, 10), utc(2024, 7, 9, 10),
            utc(2024, 8, 13, 10) }));
    ASSERT_TRUE(events[0].recurrence);
    // Tells the caller that the recurrence shown is not the full story, as the extra date has no
    // place in its fields.
    EXPECT_TRUE(events[0].recurrence->hasExtraRules);
    // Weekdays count from Sunday as 1, so 3 is Tuesday, and the 2 means the second one in the
    // month: 11 June, 9 July and 13 August.
    EXPECT_EQ(events[3].recurrence->daysOfWeek, (QList<StoreWeekday> { { 3, 2 } }));

    StoreEventDraft draft = draftFrom(events[0]);
    draft.title = QStringLiteral("Renamed");
    // Only the title differs, so the rule must not be rebuilt from the draft; the draft cannot
    // hold the RDATE, and 5 June would be lost.
    awaitTask(store->updateEvent({ events[0].identifier, events[0].occurrenceDate }, draft, StoreSpan::futureEvents));
    const QByteArray file = readAll(QDir(calendar.path).filePath(QStringLiteral("rdate.ics")));
    EXPECT_TRUE(file.contains("RDATE:20240605T100000Z")) << file.constData();
    EXPECT_TRUE(file.contains("RRULE:FREQ=WEEKLY;COUNT=2")) << file.constData();
    // The window ends on 9 June, so the weekly occurrence of the 10th is outside it and two dates
    // are right.
    EXPECT_EQ(starts(eventsBetween(utc(2024, 6, 1), utc(2024, 6, 9))), (QList<QDateTime> { utc(2024, 6, 3, 10), utc(2024, 6, 5, 10) }));
}

TEST_F(CalendarEvents, CustomTimezoneAndTheIterationCap)
{
    // The zone's name is known nowhere but in this file, so its offset must come from the
    // VTIMEZONE: 09:00 at +03:00 is 06:00 UTC.
    writeEvent(QStringLiteral("custom.ics"),
        QStringLiteral("BEGIN:VTIMEZONE\nTZID:My Office\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                       "TZOFFSETFROM:+0300\nTZOFFSETTO:+0300\nTZNAME:OFF\nEND:STANDARD\nEND:VTIMEZONE\n"
                       "BEGIN:VEVENT\nUID:custom\nDTSTART;TZID=My Office:20240610T090000\n"
                       "DTEND;TZID=My Office:20240610T100000\nEND:VEVENT\n"));
    // Every second since 1970 would never end; the cap keeps the query finite.
    writeEvent(QStringLiteral("flood.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:flood\nDTSTART:20240609T000000Z\nDTEND:20240609T000001Z\n"
                       "RRULE:FREQ=SECONDLY;COUNT=1000000\nEND:VEVENT\n"));
    // The window opens 29 hours, or 104,400 seconds, after the flood series begins. Expansion has
    // to stop before it gets there, yet the limit must leave room for the 960 occurrences of the
    // zone test above.
    const auto events = eventsBetween(utc(2024, 6, 10, 5), utc(2024, 6, 10, 7));
    // A full expansion would put thousands of one-second events into these two hours. A result of
    // 1 shows that the cap holds and does not disturb the other event.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].start, utc(2024, 6, 10, 6));
}

TEST_F(CalendarEvents, CreateValidatesTheCalendarAndMovesBetweenCalendars)
{
    StoreEventDraft draft;
    draft.title = QStringLiteral("Lunch");
    draft.start = utc(2024, 6, 10, 11);
    draft.end = utc(2024, 6, 10, 12);
    draft.timeZoneId = QStringLiteral("Europe/Berlin");
    // One alarm of each kind: 600 seconds before the start, and one at a fixed time. Where the
    // first field is set, it gives the instant and the offset stays 0.
    draft.alarms = { StoreAlarm { std::nullopt, -600 }, StoreAlarm { utc(2024, 6, 10, 10), 0 } };
    draft.recurrence = StoreRecurrence {};
    draft.recurrence->frequency = StoreFrequency::weekly;
    // Monday is 2 and Wednesday 4, and a 0 in second place means every such day, not a certain one
    // of the month.
    draft.recurrence->daysOfWeek = { { 2, 0 }, { 4, 0 } };
    draft.recurrence->until = utc(2024, 6, 30);
    const StoreEvent created = awaitTask(store->createEvent(draft)); // the default calendar
    EXPECT_EQ(created.calendarId, calendar.id);
    EXPECT_EQ(created.alarms, draft.alarms);
    EXPECT_EQ(created.recurrence->daysOfWeek, draft.recurrence->daysOfWeek);
    // 10, 12, 17, 19, 24 and 26 June. The rule ends as 30 June begins, and no Monday or Wednesday
    // lies between the 26th and then.
    EXPECT_EQ(eventsBetween(utc(2024, 6, 1), utc(2024, 7, 1)).size(), 6); // Mondays and Wednesdays from 10 June

    draft.calendarId = QStringLiteral("local:nope");
    // An unknown calendar is an error. Falling back to the default would file the event where the
    // user did not ask for it.
    EXPECT_THROW(awaitTask(store->createEvent(draft)), CalendarStoreError);

    const CalendarCollection work
        = awaitTask(store->createCollection(QStringLiteral("Work"), StoreEntity::events, QStringLiteral("#00ff00"), std::nullopt));
    draft.calendarId = work.id;
    // A different calendar in the draft is what asks for the move. Starting from the first
    // occurrence with futureEvents takes the whole series along.
    const StoreEvent moved = awaitTask(store->updateEvent({ created.identifier, created.occurrenceDate }, draft, StoreSpan::futureEvents));
    EXPECT_EQ(moved.calendarId, work.id);
    // The series is in one place only: its file is in the new folder and gone from the old one, so
    // it cannot show up twice.
    EXPECT_EQ(QDir(work.path).entryList({ QStringLiteral("*.ics") }).size(), 1);
    EXPECT_TRUE(QDir(calendar.path).entryList({ QStringLiteral("*.ics") }).isEmpty());
}

TEST_F(CalendarEvents, ComponentsLibicalDoesNotKnowSurviveAnEdit)
{
    // The event has no SUMMARY, so giving it a title adds a line and need not replace one. Any
    // original line that is missing afterwards was lost by the edit.
    writeEvent(QStringLiteral("nested.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:nested\nDTSTART:20240610T090000Z\nDTEND:20240610T100000Z\n"
                       "BEGIN:VLOCATION\nNAME:Hall\nEND:VLOCATION\nEND:VEVENT\n"));
    const QString path = QDir(calendar.path).filePath(QStringLiteral("nested.ics"));
    const QByteArray before = readAll(path);
    const auto events = eventsBetween(utc(2024, 6, 10), utc(2024, 6, 11));
    ASSERT_EQ(events.size(), 1);
    StoreEventDraft draft = draftFrom(events[0]);
    draft.title = QStringLiteral("Edited");
    awaitTask(store->updateEvent({ events[0].identifier, std::nullopt }, draft, StoreSpan::thisEvent));
    const QByteArray after = readAll(path);
    EXPECT_TRUE(icsLinesGone(before, after).isEmpty()) << after.constData();
    // Checked as one piece, so the nested component must keep its order and stay in one block. The
    // line ends are CRLF, as iCalendar requires.
    EXPECT_TRUE(after.contains("BEGIN:VLOCATION\r\nNAME:Hall\r\nEND:VLOCATION\r\n")) << after.constData();
    // Deleting has to work on such a file too, after the store has written it once itself.
    awaitTask(store->deleteEvent({ events[0].identifier, std::nullopt }, StoreSpan::thisEvent));
    EXPECT_TRUE(eventsBetween(utc(2024, 6, 10), utc(2024, 6, 11)).isEmpty());
}
