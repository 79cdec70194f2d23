/*
 * Pins down how the in-memory calendar provider answers reads, checks writes, records calls and
 * signals changes. Tests take the ready-made sample or build a provider from a few literal
 * calendars and events, then compare its answers, its list of recorded calls and the pending count
 * of a change stream. A stream is opened before the writes it is meant to count. Event times are
 * offsets from the fixed mockNow(), while the fixture's clock is handed to the provider and can be
 * moved on to tell edit times from start times.
 */
#include "ProviderMocks/MockCalendarProvider.h"

#include "MockTestSupport.h"

using namespace vantle;
using namespace vantle::test;

namespace {

// The fields are filled by position. `writable` lands in the last one, the flag that makes the
// provider refuse writes. The title is read as UTF-8 because one test needs a non-ASCII title.
CalendarSummary calendar(const char* id, const char* title, bool writable = true)
{
    return { QString::fromLatin1(id), QString::fromUtf8(title), QStringLiteral("#000000"), { QStringLiteral("s"), QStringLiteral("S") },
        CalendarEntity::event, writable };
}

// Start and end are minutes from mockNow() and may be negative: -60 is an hour before, 1440 is a
// day later. The title repeats the identifier, so a list of titles shows which events came back.
// `occurrence` becomes part of the event's key.
CalendarEvent event(
    const char* id, const char* calendarID, qint64 startMinutes, qint64 endMinutes, std::optional<QDateTime> occurrence = std::nullopt)
{
    CalendarEvent value;
    value.id = { QString::fromLatin1(id), std::move(occurrence), std::nullopt };
    value.title = QString::fromLatin1(id);
    value.calendarID = QString::fromLatin1(calendarID);
    value.start = mockNow().addSecs(startMinutes * 60);
    value.end = mockNow().addSecs(endMinutes * 60);
    return value;
}

// Without a calendarID the provider picks its default calendar. The draft starts at mockNow() and
// lasts one hour unless a test changes it.
EventDraft eventDraft(const char* title, std::optional<QString> calendarID = std::nullopt)
{
    EventDraft value;
    value.title = QString::fromUtf8(title);
    value.calendarID = std::move(calendarID);
    value.start = mockNow();
    value.end = mockNow().addSecs(3600);
    return value;
}

// Keeps the provider's order, so comparing the result checks sorting as well as membership.
QStringList titles(const QList<CalendarEvent>& events)
{
    QStringList result;
    for (const CalendarEvent& e : events)
        result.append(e.title);
    return result;
}

class MockCalendarProviderTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so every test asks for its clock anew.
    // Advancing it does not move mockNow().
    std::shared_ptr<FixedClock> clock = mockClock();
};

} // namespace

TEST_F(MockCalendarProviderTest, SampleServesOverlappingEventsByStart)
{
    auto provider = MockCalendarProvider::sample(clock);
    EXPECT_EQ(await(provider->authorizationStatus()), ProviderAuthorization::fullAccess);
    EXPECT_EQ(await(provider->defaultCalendarID()), QStringLiteral("mock-personal"));
    const QList<CalendarSummary> calendars = await(provider->calendars());
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(calendars.first().title, QStringLiteral("Personal"));
    EXPECT_EQ(calendars.first().colorHex, QStringLiteral("#3478F6"));

    const QDateTime now = mockNow();
    // The standup starts one hour in, inside this two-hour window; the dentist appointment shows
    // up only in the two-day one.
    EXPECT_EQ(titles(await(provider->events(now, now.addSecs(2 * 3600), std::nullopt))), QStringList { QStringLiteral("Team Standup") });
    const QList<CalendarEvent> twoDays = await(provider->events(now, now.addDays(2), std::nullopt));
    EXPECT_EQ(titles(twoDays), (QStringList { QStringLiteral("Team Standup"), QStringLiteral("Dentist Appointment") }));
    EXPECT_EQ(twoDays.last().location, QStringLiteral("123 Main St"));
    EXPECT_EQ(twoDays.first().start, now.addSecs(3600));

    // authorizationStatus() was called first yet is missing here: reading the access state is not
    // recorded.
    EXPECT_EQ(provider->recordedCalls(),
        (QStringList { "defaultCalendarID()", "calendars()", "events(in:calendarIDs:)", "events(in:calendarIDs:)" }));
}

TEST_F(MockCalendarProviderTest, OverlapIsStrictAndCalendarSetsFilter)
{
    // The window queried below runs from minute 60 to minute 120. The first two events only touch
    // its edges, ending at 60 and starting at 120, so neither counts as overlapping. "spans"
    // covers the whole window and comes first, as it starts earlier than "inside".
    MockCalendarProvider provider(ProviderAuthorization::denied, { calendar("A", "A"), calendar("B", "B") },
        {
            event("endsAtStart", "A", 0, 60),
            event("startsAtEnd", "A", 120, 180),
            event("spans", "B", -60, 240),
            event("inside", "A", 70, 80),
        },
        std::nullopt, clock);
    const QDateTime from = mockNow().addSecs(3600);
    const QDateTime to = mockNow().addSecs(7200);
    EXPECT_EQ(titles(await(provider.events(from, to, std::nullopt))), (QStringList { "spans", "inside" }));
    EXPECT_EQ(titles(await(provider.events(from, to, QSet<QString> { "A" }))), QStringList { "inside" });
    // An empty set selects no calendar, whereas std::nullopt selects them all.
    EXPECT_TRUE(await(provider.events(from, to, QSet<QString> {})).isEmpty());
    EXPECT_TRUE(await(provider.events(from, to, QSet<QString> { "missing" })).isEmpty());
    EXPECT_EQ(provider.recordedCalls().size(), 4);
    // The access state is reported, never enforced.
    EXPECT_EQ(await(provider.authorizationStatus()), ProviderAuthorization::denied);
}

TEST_F(MockCalendarProviderTest, DefaultCalendarAndRequestAccess)
{
    MockCalendarProvider none(ProviderAuthorization::notDetermined, {}, {}, std::nullopt, clock);
    EXPECT_EQ(await(none.defaultCalendarID()), std::nullopt);
    EXPECT_EQ(descriptionOf(errorOf(none.createEvent(eventDraft("Lunch")))), QStringLiteral("No calendar available"));

    MockCalendarProvider firstGiven(
        ProviderAuthorization::denied, { calendar("Z", "Zebra"), calendar("A", "Apple") }, {}, std::nullopt, clock);
    // With no default configured, the first calendar in the order given is used, not the first by
    // title, which would be Apple.
    EXPECT_EQ(await(firstGiven.defaultCalendarID()), QStringLiteral("Z"));

    // A configured default is reported even if no calendar has that id. Creating an event does
    // look the calendar up, and fails.
    MockCalendarProvider dangling(ProviderAuthorization::restricted, {}, {}, QStringLiteral("gone"), clock);
    EXPECT_EQ(await(dangling.defaultCalendarID()), QStringLiteral("gone"));
    EXPECT_EQ(await(dangling.defaultCalendarID()), QStringLiteral("gone")); // reading leaves it in place
    EXPECT_EQ(descriptionOf(errorOf(dangling.createEvent(eventDraft("Lunch")))), QStringLiteral("No calendar available"));

    ChangeStream stream = firstGiven.changes();
    // Granting access changes the status and is recorded, but puts nothing on the change stream.
    EXPECT_TRUE(await(firstGiven.requestAccess()));
    EXPECT_EQ(await(firstGiven.authorizationStatus()), ProviderAuthorization::fullAccess);
    EXPECT_EQ(firstGiven.recordedCalls().last(), QStringLiteral("requestAccess()"));
    EXPECT_EQ(stream.pendingCount(), 0);
}

TEST_F(MockCalendarProviderTest, CalendarsSortByCodePointAndEmptyTitlesComeFirst)
{
    MockCalendarProvider provider(ProviderAuthorization::fullAccess,
        { calendar("1", "apple"), calendar("2", "Zebra"), calendar("3", "Äpfel") }, {}, std::nullopt, clock);
    // An empty title is accepted here, unlike in createEvent. The new id has the length of a UUID
    // without braces, 32 hex digits and 4 hyphens, in upper case.
    const CalendarSummary created = await(provider.createCalendar(QString()));
    EXPECT_EQ(created.id.size(), 36);
    EXPECT_EQ(created.id, created.id.toUpper());
    EXPECT_EQ(created.colorHex, QStringLiteral("#8E8E93"));
    EXPECT_EQ(created.source.id, QStringLiteral("mock-icloud"));
    EXPECT_TRUE(created.allowsContentModifications);
    QStringList order;
    for (const CalendarSummary& c : await(provider.calendars()))
        order.append(c.title);
    // By code point Z is 90, a is 97 and Ä is 196, so capitals precede small letters and Äpfel
    // comes last; a locale-aware sort would order these differently.
    EXPECT_EQ(order, (QStringList { "", "Zebra", "apple", "Äpfel" }));
    // The new calendar heads the sorted list, but the default still follows the order of
    // insertion.
    EXPECT_EQ(await(provider.defaultCalendarID()), QStringLiteral("1"));
}

TEST_F(MockCalendarProviderTest, CreateValidatesInOrderAndSignalsOnlyOnSuccess)
{
    MockCalendarProvider provider(
        ProviderAuthorization::fullAccess, { calendar("W", "Work"), calendar("R", "Holidays", false) }, {}, QStringLiteral("W"), clock);
    ChangeStream stream = provider.changes();
    struct Case {
        EventDraft draft;
        const char* expected;
    };
    // The second row breaks two rules at once, a blank title and a read-only calendar. The title
    // error must win, which fixes the order of the checks.
    const Case failures[] = {
        { eventDraft("   "), "Title must not be empty" },
        { eventDraft(" \n", QStringLiteral("R")), "Title must not be empty" },
        { eventDraft("Lunch", QStringLiteral("missing")), "No calendar available" },
        { eventDraft("Lunch", QStringLiteral("R")), "That calendar or list is read-only." },
    };
    for (const Case& c : failures)
        EXPECT_EQ(descriptionOf(errorOf(provider.createEvent(c.draft))), QString::fromLatin1(c.expected)) << c.expected;
    EXPECT_EQ(stream.pendingCount(), 0);
    // Refused calls are recorded too. The events() query after this becomes the fifth entry, which
    // is why the last check skips four.
    EXPECT_EQ(provider.recordedCalls().size(), 4);
    EXPECT_TRUE(await(provider.events(mockNow().addDays(-1), mockNow().addDays(1), std::nullopt)).isEmpty());

    // Two oddities are stored as given: the end lies 60 seconds before the start, and the title
    // keeps its outer spaces, since trimming serves only the blank check.
    EventDraft backwards = eventDraft(" Lunch ");
    backwards.end = backwards.start.addSecs(-60);
    const CalendarEvent created = await(provider.createEvent(backwards));
    EXPECT_EQ(stream.pendingCount(), 1);
    EXPECT_EQ(created.title, QStringLiteral(" Lunch "));
    EXPECT_EQ(created.calendarID, QStringLiteral("W"));
    EXPECT_EQ(created.id.calendarItemIdentifier.size(), 36);
    EXPECT_EQ(created.id.occurrenceStart, std::nullopt);
    EXPECT_EQ(created.creationDate, mockNow());
    EXPECT_EQ(created.lastModifiedDate, mockNow());
    EXPECT_EQ(created.end, created.start.addSecs(-60));
    EXPECT_EQ(await(provider.event(created.id)), created);
    EXPECT_EQ(provider.recordedCalls().mid(4), (QStringList { "events(in:calendarIDs:)", "createEvent(_:)", "event(_:)" }));
}

TEST_F(MockCalendarProviderTest, UpdateKeepsKeyAndIdAndMayMoveAnywhere)
{
    MockCalendarProvider provider(ProviderAuthorization::fullAccess, { calendar("W", "Work"), calendar("R", "Holidays", false) },
        { event("E", "W", 0, 30) }, std::nullopt, clock);
    ChangeStream stream = provider.changes();
    const EventID id { QStringLiteral("E"), std::nullopt, std::nullopt };

    // The clock counts in milliseconds, so this is one minute. It shows up below in
    // lastModifiedDate.
    clock->advance(60'000);
    // createEvent would refuse this draft for both its blank title and its read-only calendar. An
    // update checks only the calendar the event is in at the time, here the writable W.
    EventDraft moved = eventDraft("", QStringLiteral("R"));
    moved.start = mockNow().addDays(3);
    moved.end = moved.start.addSecs(600);
    const CalendarEvent updated = await(provider.updateEvent(id, moved, EventSpan::thisEvent));
    EXPECT_EQ(stream.pendingCount(), 1);
    // The key survives although the start moved by three days, so callers can go on using the id
    // they hold.
    EXPECT_EQ(updated.id, id);
    EXPECT_EQ(updated.title, QString()); // not validated on update
    EXPECT_EQ(updated.calendarID, QStringLiteral("R")); // moved into a read-only calendar
    EXPECT_EQ(updated.lastModifiedDate, mockNow().addSecs(60));
    EXPECT_EQ(await(provider.event(id)), updated);

    // Now its calendar is read-only: further writes are refused and change nothing.
    EXPECT_EQ(descriptionOf(errorOf(provider.updateEvent(id, eventDraft("x"), EventSpan::thisEvent))),
        QStringLiteral("That calendar or list is read-only."));
    EXPECT_EQ(
        descriptionOf(errorOf(provider.deleteEvent(id, EventSpan::thisEvent))), QStringLiteral("That calendar or list is read-only."));
    EXPECT_EQ(descriptionOf(errorOf(provider.updateEvent(
                  EventID { QStringLiteral("nope"), std::nullopt, std::nullopt }, eventDraft("x"), EventSpan::thisEvent))),
        QStringLiteral("The item no longer exists."));
    // Still the one signal from the successful move: the three refused writes added none.
    EXPECT_EQ(stream.pendingCount(), 1);
    EXPECT_EQ(await(provider.event(id)), updated);

    // A key with an occurrence start differs from the bare identifier.
    EXPECT_EQ(await(provider.event(EventID { QStringLiteral("E"), mockNow(), std::nullopt })), std::nullopt);
}

TEST_F(MockCalendarProviderTest, FutureEventsSpanTouchesLaterOccurrencesOfTheSeries)
{
    const QDateTime day1 = mockNow();
    const QDateTime day2 = mockNow().addDays(1);
    const QDateTime day3 = mockNow().addDays(2);
    // Builds the same five events each time, because the deletions below use up a provider.
    // Minutes 1440 and 2880 put the later occurrences on day2 and day3, matching their keys.
    auto makeProvider = [&] {
        return std::make_unique<MockCalendarProvider>(ProviderAuthorization::fullAccess, QList { calendar("W", "Work") },
            QList {
                event("S", "W", 0, 30, day1),
                event("S", "W", 1440, 1470, day2),
                event("S", "W", 2880, 2910, day3),
                event("S", "W", 0, 30), // the series' master, without occurrence start
                event("other", "W", 1440, 1470, day2),
            },
            std::nullopt, clock);
    };

    auto provider = makeProvider();
    ChangeStream stream = provider->changes();
    // The draft's start is day1, so an edit that wrongly copied times onto the later occurrence
    // would show in the check of its start.
    EventDraft edit = eventDraft("Renamed");
    edit.location = QStringLiteral("Room 1");
    const EventID second { QStringLiteral("S"), day2, std::nullopt };
    await(provider->updateEvent(second, edit, EventSpan::futureEvents));
    // Two occurrences were changed, yet the call signals once.
    EXPECT_EQ(stream.pendingCount(), 1);
    // Captures `provider` by reference, so after the swap further down it reads from the fresh
    // provider.
    auto titleAt = [&](const char* id, std::optional<QDateTime> occurrence) {
        const auto found = await(provider->event(EventID { QString::fromLatin1(id), std::move(occurrence), std::nullopt }));
        return found ? found->title : QStringLiteral("<none>");
    };
    EXPECT_EQ(titleAt("S", day1), QStringLiteral("S"));
    EXPECT_EQ(titleAt("S", day2), QStringLiteral("Renamed"));
    EXPECT_EQ(titleAt("S", day3), QStringLiteral("Renamed"));
    // The master has no occurrence start, so it does not count as later than day2 and keeps its
    // title.
    EXPECT_EQ(titleAt("S", std::nullopt), QStringLiteral("S"));
    EXPECT_EQ(titleAt("other", day2), QStringLiteral("other"));
    const auto third = await(provider->event(EventID { QStringLiteral("S"), day3, std::nullopt }));
    EXPECT_EQ(third->location, QStringLiteral("Room 1"));
    EXPECT_EQ(third->start, day3); // only title, location and notes follow

    await(provider->deleteEvent(second, EventSpan::futureEvents));
    EXPECT_EQ(stream.pendingCount(), 2);
    EXPECT_EQ(titleAt("S", day1), QStringLiteral("S"));
    EXPECT_EQ(titleAt("S", day2), QStringLiteral("<none>"));
    EXPECT_EQ(titleAt("S", day3), QStringLiteral("<none>"));
    EXPECT_EQ(titleAt("S", std::nullopt), QStringLiteral("S"));

    auto fresh = makeProvider();
    // A key without an occurrence start reaches the whole series: day1 goes as well as the master,
    // while "other", with a different identifier, stays.
    await(fresh->deleteEvent(EventID { QStringLiteral("S"), std::nullopt, std::nullopt }, EventSpan::futureEvents));
    provider = std::move(fresh);
    EXPECT_EQ(titleAt("S", day1), QStringLiteral("<none>"));
    EXPECT_EQ(titleAt("S", std::nullopt), QStringLiteral("<none>"));
    EXPECT_EQ(titleAt("other", day2), QStringLiteral("other"));
}

TEST_F(MockCalendarProviderTest, DeletingAnEventOfAMissingCalendarIsRefused)
{
    // The event points at a calendar that is not in the list. With no calendar to grant writing,
    // the provider answers as for a read-only one and keeps the event.
    MockCalendarProvider provider(ProviderAuthorization::fullAccess, {}, { event("E", "gone", 0, 30) }, std::nullopt, clock);
    const EventID id { QStringLiteral("E"), std::nullopt, std::nullopt };
    EXPECT_EQ(
        descriptionOf(errorOf(provider.deleteEvent(id, EventSpan::thisEvent))), QStringLiteral("That calendar or list is read-only."));
    EXPECT_TRUE(await(provider.event(id)).has_value());
}
