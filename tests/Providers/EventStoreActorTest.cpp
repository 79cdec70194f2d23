/*
 * Tests the actor that stands between the calendar store and the model's events, reminders and
 * calendars. Static mapping functions are checked with hand-built store values, while the other
 * tests create, read, change and delete entries through the actor on a fixture store, after access
 * has been granted. Some tests place iCalendar files directly in the store to get repetition rules
 * the model cannot express, edit the entry through the actor and then look at the later
 * occurrences or the file's text. Store notices and access changes are followed by counting the
 * signals waiting in subscribed streams.
 */
#include "EventStoreFixture.h"

#include "CoreModels/Alarm.h"
#include "CoreModels/ProviderError.h"
#include "Platform/Calendars/CalendarCollection.h"
#include "Platform/Calendars/StoreEvent.h"
#include "Platform/Calendars/StoreReminder.h"
#include "Platform/Calendars/StoreReminderQuery.h"

#include <QDirIterator>
#include <QFile>

using namespace vantle;
using namespace vantle::test;

namespace {

class EventStoreActorTest : public EventStoreFixture
{
protected:
    // Makes a one-hour event and leaves its calendar unset, so creating it also exercises the
    // choice of the default calendar.
    EventDraft timedDraft(const QString& title, const QDateTime& start)
    {
        EventDraft draft;
        draft.title = title;
        draft.start = start;
        draft.end = start.addSecs(3600);
        return draft;
    }

    // Runs a call that has to throw a ProviderError, returns its kind and keeps its message for a
    // check right after. If nothing is thrown the test is marked as failed; the conflict returned
    // then is only a filler that no test here expects. Exceptions of other types pass through.
    template<class Call> ProviderError::Kind failure(Call call)
    {
        try {
            call();
        } catch (const ProviderError& error) {
            lastMessage = error.message();
            return error.kind();
        }
        ADD_FAILURE() << "no failure";
        return ProviderError::Kind::conflict;
    }

    // The series of the sharing test over its week: every occurrence as
    // mapped on its own, the changed one with its own values.
    void checkWeek(const CalendarEvent& first, const EventDraft& daily, const EventDraft& moved, qsizetype count);

    // Written only when failure() catches an error, so it has to be read directly after that call.
    QString lastMessage;
};

} // namespace

TEST_F(EventStoreActorTest, AccessStatesFollowTheStoreAndThisRunsGrants)
{
    EXPECT_EQ(actor->authorizationStatus(CalendarEntity::event), ProviderAuthorization::notDetermined);
    calendars.storeDenied(true);
    EXPECT_EQ(actor->authorizationStatus(CalendarEntity::reminder), ProviderAuthorization::denied);

    ChangeStream first = actor->changes();
    ChangeStream second = actor->changes();
    // The grant made in this run outweighs the store's denial, but only for events; the reminder
    // status below stays denied.
    ASSERT_TRUE(awaitTask(actor->requestFullAccessToEvents()));
    EXPECT_EQ(actor->authorizationStatus(CalendarEntity::event), ProviderAuthorization::fullAccess);
    // A grant for events says nothing about reminders.
    EXPECT_EQ(actor->authorizationStatus(CalendarEntity::reminder), ProviderAuthorization::denied);
    EXPECT_EQ(first.pendingCount(), 1);
    EXPECT_EQ(second.pendingCount(), 1);

    // After a revocation the status is notDetermined, not the store's denial, and each stream
    // hears of it once.
    actor->accessRevoked(CalendarEntity::event);
    EXPECT_EQ(actor->authorizationStatus(CalendarEntity::event), ProviderAuthorization::notDetermined);
    EXPECT_EQ(first.pendingCount(), 2);
    EXPECT_EQ(second.pendingCount(), 2);
}

// A decision recorded in the consent store itself (the tour and the
// permissions page ask it directly) reaches every stream once, as one made
// through the actor does, and the actor's own request is heard once too.
TEST_F(EventStoreActorTest, ADecisionRecordedElsewhereReachesEveryStreamOnce)
{
    ChangeStream stream = actor->changes();
    // This goes straight to the consent and not through the actor, so the streams can learn of it
    // only if the actor listens to the consent.
    ASSERT_TRUE(calendars.consent().request(ConsentEntity::events));
    ASSERT_TRUE(spinUntil([&] { return stream.pendingCount() == 1; }));
    EXPECT_EQ(actor->authorizationStatus(CalendarEntity::event), ProviderAuthorization::fullAccess);
    ASSERT_TRUE(calendars.consent().revoke(ConsentEntity::events));
    ASSERT_TRUE(spinUntil([&] { return stream.pendingCount() == 2; }));
    EXPECT_EQ(actor->authorizationStatus(CalendarEntity::event), ProviderAuthorization::notDetermined);

    ASSERT_TRUE(awaitTask(actor->requestFullAccessToReminders()));
    // The actor's own request is also recorded in the consent and could be heard twice. The wait
    // gives a second signal time to arrive; the total must stay at grant + revocation + request =
    // 3.
    spinFor(100);
    EXPECT_EQ(stream.pendingCount(), 3);
}

TEST_F(EventStoreActorTest, StoreNoticesArePacedAndAccessChangesAreNot)
{
    ChangeStream stream = actor->changes();
    {
        ChangeStream ended = actor->changes();
        EXPECT_EQ(actor->subscriberCount(), 2);
    }
    EXPECT_EQ(actor->subscriberCount(), 1);

    calendars.notice();
    calendars.notice();
    calendars.notice();
    // The first notice is passed on at once; the others wait out the pause.
    EXPECT_EQ(stream.pendingCount(), 1);
    // Two notices are still waiting when access is revoked. The revocation is signalled at once,
    // and the two follow later: 1 + 1 + 2 = 4.
    actor->accessRevoked(CalendarEntity::reminder);
    EXPECT_EQ(stream.pendingCount(), 2);
    EXPECT_TRUE(spinUntil([&] { return stream.pendingCount() == 4; }));
    // Nothing merged, nothing extra.
    EXPECT_FALSE(spinUntil([&] { return stream.pendingCount() > 4; }, 500));
}

TEST_F(EventStoreActorTest, CalendarMappingAndColourText)
{
    // The collection has no colour and is read-only, so the summary falls back to black and
    // disallows changes.
    CalendarCollection info;
    info.id = QStringLiteral("c1");
    info.title = QStringLiteral("Work");
    info.source.id = QStringLiteral("local");
    info.source.title = QStringLiteral("On My Computer");
    info.holdsEvents = true;
    info.readOnly = true;
    CalendarSummary summary = EventStoreActor::mapCalendar(info, CalendarEntity::event);
    EXPECT_EQ(summary.colorHex, QStringLiteral("#000000"));
    EXPECT_EQ(summary.source, (CalendarSourceSummary { QStringLiteral("local"), QStringLiteral("On My Computer") }));
    EXPECT_FALSE(summary.allowsContentModifications);

    // Accepted colours are brought to one form, upper-case digits behind a single "#", whether or
    // not the text had one.
    EXPECT_EQ(EventStoreActor::parsedColor(QStringLiteral("#1a2B3c")), QStringLiteral("#1A2B3C"));
    EXPECT_EQ(EventStoreActor::parsedColor(QStringLiteral("1A2B3C")), QStringLiteral("#1A2B3C"));
    // The last two have six characters where the digits belong, but include a sign or a "0x"
    // prefix. A length check followed by an ordinary number conversion could let them through, so
    // the digits themselves have to be checked.
    for (const char* bad : { "#1A2B3", "##1A2B3C", "#1A2B3G", "red", "+1A2B3", "#0x1A2B" })
        EXPECT_EQ(EventStoreActor::parsedColor(QString::fromLatin1(bad)), std::nullopt) << bad;

    grantBoth();
    // Unreadable colour text is ignored, not refused.
    const CalendarSummary made
        = awaitTask(actor->createCalendar(QStringLiteral("Trips"), CalendarEntity::event, QStringLiteral("red"), std::nullopt));
    EXPECT_EQ(made.entity, CalendarEntity::event);
    EXPECT_TRUE(made.allowsContentModifications);
    // It keeps the colour the store gave it: a palette colour, never black.
    EXPECT_NE(made.colorHex, QStringLiteral("#000000"));
    EXPECT_TRUE(EventStoreActor::parsedColor(made.colorHex)) << made.colorHex.toStdString();
    // The new calendar's colour also differs from that of the calendar already there, so the two
    // can be told apart.
    EXPECT_NE(made.colorHex, calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event).colorHex);
    // An unknown source is ignored just like an unreadable colour: the list is still created, and
    // its colour comes back in upper case.
    const CalendarSummary list = awaitTask(actor->createCalendar(
        QStringLiteral("Errands"), CalendarEntity::reminder, QStringLiteral("#ff0000"), QStringLiteral("no such source")));
    EXPECT_EQ(list.colorHex, QStringLiteral("#FF0000"));
    EXPECT_EQ(list.entity, CalendarEntity::reminder);
    // The lookup needs both the identifier and the entity to match, so an event calendar is not
    // found when asked for as a reminder list.
    EXPECT_EQ(awaitTask(actor->calendarSummary(made.id, CalendarEntity::reminder)), std::nullopt);
    EXPECT_EQ(awaitTask(actor->calendarSummary(list.id, CalendarEntity::reminder)), list);
    EXPECT_EQ(
        failure([&] { awaitTask(actor->renameCalendar(QStringLiteral("nope"), QStringLiteral("x"))); }), ProviderError::Kind::notFound);
    // The second argument does not switch the protection off: it is false for an event calendar
    // and true for a reminder list, as in the other fixture calls here.
    calendars.makeReadOnly(made.id, false);
    EXPECT_EQ(failure([&] { awaitTask(actor->deleteCalendar(made.id)); }), ProviderError::Kind::readOnlyCalendar);
}

TEST_F(EventStoreActorTest, EventFieldTables)
{
    struct Case {
        StoreAvailability stored;
        EventAvailability mapped;
    };
    for (const Case& c : { Case { StoreAvailability::busy, EventAvailability::busy },
             Case { StoreAvailability::free, EventAvailability::free }, Case { StoreAvailability::tentative, EventAvailability::tentative },
             Case { StoreAvailability::unavailable, EventAvailability::unavailable },
             Case { StoreAvailability::notSupported, EventAvailability::notSupported } }) {
        StoreEvent e;
        e.availability = c.stored;
        EXPECT_EQ(EventStoreActor::mapEvent(e).availability, c.mapped);
    }

    // One stored event is mapped twice, first as a single event and then as a recurring one, with
    // only the recurrence flag changed in between.
    StoreEvent e;
    e.identifier = QStringLiteral("uid-1");
    e.occurrenceDate = utc(2024, 6, 3, 9);
    e.status = StoreEventStatus::canceled;
    // The first attendee's address is taken out of its mailto: link. The second has an address of
    // another scheme, so no e-mail is given, yet role and status are still mapped.
    e.attendees = {
        StoreParticipant { QStringLiteral("Ana"), QStringLiteral("mailto:ana@example.com"), StoreParticipantRole::chair,
            StoreParticipantStatus::accepted },
        StoreParticipant {
            std::nullopt, QStringLiteral("urn:uuid:42"), StoreParticipantRole::nonParticipant, StoreParticipantStatus::inProcess },
    };
    // A stored alarm with a date becomes an absolute one; without a date its offset is used, and
    // -900 becomes a relative alarm of -900.
    e.alarms = { StoreAlarm { utc(2024, 6, 3, 8), 0 }, StoreAlarm { std::nullopt, -900 } };
    // A single event has no occurrence start, whatever the store says.
    CalendarEvent mapped = EventStoreActor::mapEvent(e);
    EXPECT_EQ(mapped.id.occurrenceStart, std::nullopt);
    EXPECT_EQ(mapped.status, EventStatus::canceled);
    EXPECT_EQ(mapped.timeZoneIdentifier, std::nullopt);
    ASSERT_EQ(mapped.attendees.size(), 2);
    EXPECT_EQ(mapped.attendees[0].email, QStringLiteral("ana@example.com"));
    EXPECT_EQ(mapped.attendees[0].role, Participant::Role::chair);
    EXPECT_EQ(mapped.attendees[0].status, Participant::Status::accepted);
    EXPECT_EQ(mapped.attendees[1].email, std::nullopt);
    EXPECT_EQ(mapped.attendees[1].role, Participant::Role::nonParticipant);
    EXPECT_EQ(mapped.attendees[1].status, Participant::Status::inProcess);
    EXPECT_EQ(mapped.alarms, (QList<Alarm> { Alarm::absolute(utc(2024, 6, 3, 8)), Alarm::relative(-900) }));
    e.isRecurring = true;
    // Now that the event repeats, its occurrence date becomes part of the identifier, which is
    // what tells one occurrence of the series from another.
    EXPECT_EQ(EventStoreActor::mapEvent(e).id.occurrenceStart, utc(2024, 6, 3, 9));
    EXPECT_EQ(EventStoreActor::mapAlarm(Alarm::relative(-600)), (StoreAlarm { std::nullopt, -600 }));
}

TEST_F(EventStoreActorTest, ParticipantEmailWhateverTheSchemeCase)
{
    struct Case {
        const char* uri;
        std::optional<QString> email;
    };
    for (const Case& c : { Case { "mailto:ana@example.com", QStringLiteral("ana@example.com") },
             Case { "MAILTO:ana@example.com", QStringLiteral("ana@example.com") },
             Case { "Mailto:Ana@Example.com", QStringLiteral("Ana@Example.com") }, Case { "urn:uuid:42", std::nullopt } }) {
        const StoreParticipant stored { std::nullopt, QString::fromLatin1(c.uri), StoreParticipantRole::required,
            StoreParticipantStatus::pending };
        EXPECT_EQ(EventStoreActor::mapParticipant(stored).email, c.email) << c.uri;
    }
}

TEST_F(EventStoreActorTest, RecurrenceBothWays)
{
    StoreRecurrence secondTuesday;
    secondTuesday.frequency = StoreFrequency::monthly;
    // Store weekdays count from Sunday as 1, so 3 is Tuesday, and the second number picks the
    // second one in the month. The model has no place for that number: the days stay empty and the
    // rule is flagged.
    secondTuesday.daysOfWeek = { StoreWeekday { 3, 2 } };
    RecurrenceRule rule = EventStoreActor::mapRecurrence(secondTuesday);
    EXPECT_EQ(rule.frequency, RecurrenceRule::Frequency::monthly);
    EXPECT_TRUE(rule.daysOfWeek.isEmpty());
    EXPECT_TRUE(rule.hasUnsupportedFields);

    StoreRecurrence weekly;
    weekly.frequency = StoreFrequency::weekly;
    // An interval of 0 cannot repeat anything and is read as 1.
    weekly.interval = 0;
    // The days arrive as 6, 2, 4 and 9. They come back sorted as Monday, Wednesday and Friday; 9
    // is no weekday and is dropped without flagging the rule.
    weekly.daysOfWeek = { StoreWeekday { 6, 0 }, StoreWeekday { 2, 0 }, StoreWeekday { 4, 0 }, StoreWeekday { 9, 0 } };
    weekly.count = 5;
    rule = EventStoreActor::mapRecurrence(weekly);
    EXPECT_EQ(rule.interval, 1);
    EXPECT_EQ(rule.daysOfWeek, (QList<Weekday> { Weekday::monday, Weekday::wednesday, Weekday::friday }));
    EXPECT_EQ(rule.end, RecurrenceRule::End::count(5));
    EXPECT_FALSE(rule.hasUnsupportedFields);

    // Weekdays of a rule that is not weekly: the model's days cannot say them.
    for (auto tweak : { +[](StoreRecurrence& r) { r.setPositions = { -1 }; }, +[](StoreRecurrence& r) { r.daysOfMonth = { 15 }; },
             +[](StoreRecurrence& r) { r.hasExtraRules = true; },
             +[](StoreRecurrence& r) {
                 r.daysOfWeek = { StoreWeekday { 2, 0 }, StoreWeekday { 3, 0 }, StoreWeekday { 4, 0 }, StoreWeekday { 5, 0 },
                     StoreWeekday { 6, 0 } };
             },
             +[](StoreRecurrence& r) {
                 r.frequency = StoreFrequency::monthly;
                 r.daysOfWeek = { StoreWeekday { 2, 0 } };
             },
             +[](StoreRecurrence& r) {
                 r.frequency = StoreFrequency::yearly;
                 r.daysOfWeek = { StoreWeekday { 6, 0 } };
             } }) {
        // Each tweak starts from a fresh default rule, so the flag can only come from what that
        // tweak set.
        StoreRecurrence r;
        tweak(r);
        EXPECT_TRUE(EventStoreActor::mapRecurrence(r).hasUnsupportedFields);
    }

    // The rule carries a weekday and the unsupported flag, but neither is written. Weekdays go out
    // for weekly rules only, and the flag describes something that was read, not something the
    // store could keep.
    RecurrenceRule monthly(RecurrenceRule::Frequency::monthly, 2, { Weekday::tuesday }, RecurrenceRule::End::until(utc(2025, 1, 1)), true);
    StoreRecurrence written = EventStoreActor::mapRecurrence(monthly);
    EXPECT_EQ(written.frequency, StoreFrequency::monthly);
    EXPECT_EQ(written.interval, 2);
    EXPECT_TRUE(written.daysOfWeek.isEmpty());
    EXPECT_EQ(written.until, utc(2025, 1, 1));
    EXPECT_FALSE(written.hasExtraRules);
    // Writing keeps the order of the days as given, Friday before Monday, whereas reading sorts
    // them. A rule can therefore come back in a different order than it was stored.
    RecurrenceRule weeklyRule(
        RecurrenceRule::Frequency::weekly, 1, { Weekday::friday, Weekday::monday }, RecurrenceRule::End::never(), false);
    EXPECT_EQ(
        EventStoreActor::mapRecurrence(weeklyRule).daysOfWeek, (QList<StoreWeekday> { StoreWeekday { 6, 0 }, StoreWeekday { 2, 0 } }));
}

TEST_F(EventStoreActorTest, ReminderFieldTables)
{
    struct Case {
        int stored;
        ReminderPriority mapped;
    };
    // Walks over the edges of the bands: 1 and 4 are high, 5 is medium, 7 is low. Both 0, which
    // means unset, and 10, which lies outside the iCalendar range, give none.
    for (const Case& c : { Case { 1, ReminderPriority::high }, Case { 4, ReminderPriority::high }, Case { 5, ReminderPriority::medium },
             Case { 7, ReminderPriority::low }, Case { 0, ReminderPriority::none }, Case { 10, ReminderPriority::none } }) {
        StoreReminder r;
        r.priority = c.stored;
        r.isFlagged = true;
        r.tags = { QStringLiteral("home") };
        r.parentId = QStringLiteral("P");
        const Reminder mapped = EventStoreActor::mapReminder(r, berlin());
        EXPECT_EQ(mapped.priority, c.mapped) << c.stored;
        // Extras are the provider's business.
        EXPECT_FALSE(mapped.isFlagged);
        EXPECT_TRUE(mapped.tags.isEmpty());
        EXPECT_EQ(mapped.parentID, std::nullopt);
    }

    // A due date without a time is the same day in both directions; the time zone must not shift
    // it.
    const StoreDateComponents day { QDate(2024, 6, 3), std::nullopt, std::nullopt };
    EXPECT_EQ(EventStoreActor::mapDue(day, berlin()), ReminderDue::date(LocalDate { 2024, 6, 3 }));
    EXPECT_EQ(EventStoreActor::mapDue(ReminderDue::date(LocalDate { 2024, 6, 3 }), berlin()), day);
    // A time without a fixed instant is read as local time in the given zone. Berlin is two hours
    // ahead of UTC in June, so 09:30 becomes 07:30 UTC.
    const StoreDateComponents floating { QDate(2024, 6, 3), QTime(9, 30), std::nullopt };
    EXPECT_EQ(EventStoreActor::mapDue(floating, berlin()), ReminderDue::dateTime(utc(2024, 6, 3, 7, 30)));
    // The way back gives local time again, keeps the seconds and leaves the instant empty, so the
    // written due time floats.
    EXPECT_EQ(EventStoreActor::mapDue(ReminderDue::dateTime(utc(2024, 6, 3, 7, 30, 15)), berlin()),
        (StoreDateComponents { QDate(2024, 6, 3), QTime(9, 30, 15), std::nullopt }));
    // When the instant is present it wins over the local fields: the result is 09:30 UTC, not the
    // 07:30 that reading the time in Berlin would give.
    const StoreDateComponents fixed { QDate(2024, 6, 3), QTime(9, 30), utc(2024, 6, 3, 9, 30) };
    EXPECT_EQ(EventStoreActor::mapDue(fixed, berlin()), ReminderDue::dateTime(utc(2024, 6, 3, 9, 30)));
    EXPECT_EQ(EventStoreActor::mapDue(StoreDateComponents {}, berlin()), std::nullopt);

    // An empty set of lists must stay an empty set and not turn into nullopt, the value other
    // queries here pass for no restriction. Open date bounds stay open.
    const StoreReminderQuery query = EventStoreActor::mapQuery(ReminderQuery::incomplete(std::nullopt, std::nullopt, QSet<QString> {}));
    EXPECT_EQ(query.kind, StoreReminderQuery::Kind::incomplete);
    EXPECT_EQ(query.from, std::nullopt);
    EXPECT_EQ(query.listIds, QSet<QString> {});
}

TEST_F(EventStoreActorTest, EventsSortStablyAndWritesMapStoreFailures)
{
    grantBoth();
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    // The later event is created first, so the expected order can come only from sorting by start
    // and not from the order of creation.
    awaitTask(actor->createEvent(timedDraft(QStringLiteral("Nine"), utc(2024, 6, 3, 9))));
    awaitTask(actor->createEvent(timedDraft(QStringLiteral("Eight"), utc(2024, 6, 3, 8))));
    const QList<CalendarEvent> day = awaitTask(actor->events(utc(2024, 6, 3), utc(2024, 6, 4), std::nullopt));
    ASSERT_EQ(day.size(), 2);
    EXPECT_EQ(day[0].title, QStringLiteral("Eight"));
    // The draft named no calendar, so the event went to the default one.
    EXPECT_EQ(day[0].calendarID, home.id);
    // A filter with an unknown calendar is no error and just matches nothing, unlike a draft that
    // names one, which is refused below.
    EXPECT_TRUE(awaitTask(actor->events(utc(2024, 6, 3), utc(2024, 6, 4), QSet<QString> { QStringLiteral("none") })).isEmpty());

    EventDraft unknown = timedDraft(QStringLiteral("X"), utc(2024, 6, 3, 9));
    unknown.calendarID = QStringLiteral("missing");
    EXPECT_EQ(failure([&] { awaitTask(actor->createEvent(unknown)); }), ProviderError::Kind::invalidDraft);
    EXPECT_EQ(lastMessage, QStringLiteral("Unknown calendar missing"));
    EXPECT_EQ(failure([&] {
        awaitTask(actor->deleteEvent(EventID { QStringLiteral("gone"), std::nullopt, std::nullopt }, EventSpan::thisEvent));
    }),
        ProviderError::Kind::notFound);
}

TEST_F(EventStoreActorTest, OccurrencesAreFoundWithinTheWindowAndSpansReachLaterOnes)
{
    grantBoth();
    EventDraft daily = timedDraft(QStringLiteral("Stand-up"), utc(2024, 6, 3, 7));
    // Ten daily occurrences from 3 June reach up to 12 June.
    daily.recurrence = RecurrenceRule(RecurrenceRule::Frequency::daily, 1, {}, RecurrenceRule::End::count(10), false);
    const CalendarEvent first = awaitTask(actor->createEvent(daily));
    ASSERT_TRUE(first.isRecurring());

    // The last field differs from what the store knows, yet the occurrence is found: item
    // identifier and occurrence start are enough.
    EventID third { first.id.calendarItemIdentifier, utc(2024, 6, 5, 7), QStringLiteral("ignored") };
    const auto found = awaitTask(actor->event(third));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->start, utc(2024, 6, 5, 7));
    // A hundred days after 5 June the series is long over. Looking the occurrence up gives
    // nullopt, while changing it throws notFound.
    EventID far { first.id.calendarItemIdentifier, utc(2024, 6, 5, 7).addDays(100), std::nullopt };
    EXPECT_EQ(awaitTask(actor->event(far)), std::nullopt);
    EXPECT_EQ(failure([&] { awaitTask(actor->updateEvent(far, daily, EventSpan::thisEvent)); }), ProviderError::Kind::notFound);

    // Deleting from the third occurrence on removes 5 to 12 June and leaves the 3rd and the 4th.
    awaitTask(actor->deleteEvent(third, EventSpan::futureEvents));
    const QList<CalendarEvent> left = awaitTask(actor->events(utc(2024, 6, 1), utc(2024, 7, 1), std::nullopt));
    EXPECT_EQ(left.size(), 2);
}

// Occurrences of one series share its mapped link, alarms and rule; an
// occurrence changed on its own keeps what it was changed to, even when it
// comes between two that share.
TEST_F(EventStoreActorTest, OccurrencesShareTheSeriesPartsAndAChangedOneKeepsItsOwn)
{
    grantBoth();
    EventDraft daily = timedDraft(QStringLiteral("Stand-up"), utc(2024, 6, 3, 7));
    daily.url = QUrl(QStringLiteral("https://meet.example.com/standup"));
    daily.alarms = { Alarm::relative(-600) };
    daily.recurrence = RecurrenceRule(RecurrenceRule::Frequency::daily, 1, {}, RecurrenceRule::End::count(5), false);
    const CalendarEvent first = awaitTask(actor->createEvent(daily));

    // The changed occurrence differs from the series in title, start, link and alarm, so a value
    // wrongly shared from a neighbour shows up whichever of them it is.
    EventDraft moved = daily;
    moved.title = QStringLiteral("Stand-up, moved room");
    moved.start = utc(2024, 6, 5, 8);
    moved.end = moved.start.addSecs(3600);
    moved.url = QUrl(QStringLiteral("https://meet.example.com/other"));
    moved.alarms = { Alarm::relative(-60) };
    // The identifier names the occurrence by its original start, 07:00, although the draft moves
    // it to 08:00.
    awaitTask(
        actor->updateEvent(EventID { first.id.calendarItemIdentifier, utc(2024, 6, 5, 7), std::nullopt }, moved, EventSpan::thisEvent));

    // Alone, the series comes as the store keeps it; beside another item the
    // store makes a new list, whose values the actor moves rather than copies.
    checkWeek(first, daily, moved, 5);
    awaitTask(actor->createEvent(timedDraft(QStringLiteral("Lunch"), utc(2024, 6, 4, 12))));
    // The same five occurrences are checked again; the lunch raises the expected size to 6 and is
    // passed over by the check because it does not repeat.
    checkWeek(first, daily, moved, 6);
}

// Reads a window that holds the whole series, 3 to 7 June, and compares each occurrence with the
// draft it came from. A failed ASSERT leaves only this helper, not the test that called it.
void EventStoreActorTest::checkWeek(const CalendarEvent& first, const EventDraft& daily, const EventDraft& moved, qsizetype count)
{
    const QList<CalendarEvent> week = awaitTask(actor->events(utc(2024, 6, 1), utc(2024, 6, 10), std::nullopt));
    ASSERT_EQ(week.size(), count);
    for (const CalendarEvent& event : week) {
        if (!event.isRecurring())
            continue;
        SCOPED_TRACE(event.start.toString(Qt::ISODate).toStdString());
        // Only the moved occurrence starts at 08:00 on the 5th; the others keep 07:00, so the
        // start alone tells which draft applies.
        const bool changed = event.start == utc(2024, 6, 5, 8);
        EXPECT_EQ(event.isDetached, changed);
        EXPECT_EQ(event.title, changed ? moved.title : daily.title);
        EXPECT_EQ(event.url, changed ? moved.url : daily.url);
        EXPECT_EQ(event.alarms, changed ? moved.alarms : daily.alarms);
        // The changed occurrence is detached but still belongs to the series, so it keeps the item
        // identifier and, as checked next, the rule.
        EXPECT_EQ(event.id.calendarItemIdentifier, first.id.calendarItemIdentifier);
        ASSERT_TRUE(event.recurrence.has_value());
        EXPECT_EQ(event.recurrence->frequency, RecurrenceRule::Frequency::daily);
        // Each is the occurrence mapped on its own.
        const auto alone = awaitTask(actor->event(event.id));
        ASSERT_TRUE(alone.has_value());
        // Compares all fields with a separate lookup, so parts shared while the list is built must
        // equal those of an event mapped alone.
        EXPECT_EQ(*alone, event);
    }
}

TEST_F(EventStoreActorTest, AnUnsupportedRepetitionSurvivesAnEditThatLeavesIt)
{
    grantBoth();
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    // The rule is placed as a file because a draft cannot express "the second Tuesday of the
    // month". The start, 11 June 2024, is such a Tuesday.
    calendars.writeIcs(home.id, false, QStringLiteral("tue.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:tue\nDTSTAMP:20240101T000000Z\nDTSTART:20240611T100000Z\nDTEND:20240611T110000Z\n"
                       "SUMMARY:Board\nRRULE:FREQ=MONTHLY;BYDAY=2TU\nEND:VEVENT\n"));
    const QList<CalendarEvent> june = awaitTask(actor->events(utc(2024, 6, 1), utc(2024, 7, 1), std::nullopt));
    ASSERT_EQ(june.size(), 1);
    const CalendarEvent board = june.first();
    ASSERT_TRUE(board.recurrence && board.recurrence->hasUnsupportedFields);

    // The draft takes over the rule together with its flag. Since the edit leaves both alone, the
    // actor has to keep the stored rule; writing out the model's version would lose the weekday.
    EventDraft retitled = EventDraft::from(board);
    retitled.title = QStringLiteral("Board meeting");
    awaitTask(actor->updateEvent(board.id, retitled, EventSpan::futureEvents));
    // Still the second Tuesday: July 9th, not July 11th.
    const QList<CalendarEvent> july = awaitTask(actor->events(utc(2024, 7, 1), utc(2024, 8, 1), std::nullopt));
    ASSERT_EQ(july.size(), 1);
    EXPECT_EQ(july.first().start, utc(2024, 7, 9, 10));
    EXPECT_EQ(july.first().title, QStringLiteral("Board meeting"));

    // Here the rule itself is changed and the flag cleared, so the draft's rule replaces the
    // stored one from the July occurrence on.
    EventDraft plain = retitled;
    plain.recurrence->interval = 2;
    plain.recurrence->hasUnsupportedFields = false;
    const CalendarEvent replaced = awaitTask(actor->updateEvent(july.first().id, plain, EventSpan::futureEvents));
    ASSERT_TRUE(replaced.recurrence.has_value());
    EXPECT_FALSE(replaced.recurrence->hasUnsupportedFields);
}

TEST_F(EventStoreActorTest, AnUnchangedRepetitionIsWrittenBackAsStored)
{
    grantBoth();
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    // The weekdays read back sorted (Sunday first); the file names Saturday first.
    calendars.writeIcs(home.id, false, QStringLiteral("weekend.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:weekend\nDTSTAMP:20240101T000000Z\nDTSTART:20240608T080000Z\nDTEND:20240608T090000Z\n"
                       "SUMMARY:Run\nRRULE:FREQ=WEEKLY;BYDAY=SA,SU\nEND:VEVENT\n"));
    const QList<CalendarEvent> week = awaitTask(actor->events(utc(2024, 6, 8), utc(2024, 6, 10), std::nullopt));
    ASSERT_EQ(week.size(), 2);

    // The second event is Sunday's occurrence. Its draft holds the days in sorted order, not in
    // the file's, and that difference alone must not count as a changed rule.
    EventDraft retitled = EventDraft::from(week.at(1));
    retitled.title = QStringLiteral("Long run");
    // One occurrence of a series whose rule the edit left alone: no refusal.
    const CalendarEvent changed = awaitTask(actor->updateEvent(week.at(1).id, retitled, EventSpan::thisEvent));
    EXPECT_EQ(changed.title, QStringLiteral("Long run"));
    // Only the Sunday occurrence has the new title; Saturday's keeps the series' own.
    const QList<CalendarEvent> after = awaitTask(actor->events(utc(2024, 6, 8), utc(2024, 6, 10), std::nullopt));
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.at(0).title, QStringLiteral("Run"));
    EXPECT_EQ(after.at(1).title, QStringLiteral("Long run"));

    QString text;
    // The test does not rely on where the store keeps its files, so it searches the whole tree for
    // the name it wrote.
    QDirIterator files(xdg.root(), { QStringLiteral("weekend.ics") }, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    text = QString::fromUtf8(file.readAll());
    // The rule is still there with Saturday first, so it was not rewritten from the sorted model.
    // The changed occurrence is an entry of its own in the same file, marked by its RECURRENCE-ID.
    EXPECT_TRUE(text.contains(QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=SA,SU"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("RECURRENCE-ID"))) << text.toStdString();
}

TEST_F(EventStoreActorTest, WeekdaysOfAnotherFrequencyReadFlaggedAndSurviveATitleEdit)
{
    grantBoth();
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    // With a daily rule BYDAY limits the days, here to Monday through Friday. With the monthly
    // rule of the next file it means every Monday of the month. The model reads weekdays for
    // weekly rules only, so both have to be flagged.
    calendars.writeIcs(home.id, false, QStringLiteral("standup.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:standup\nDTSTAMP:20240101T000000Z\nDTSTART:20240603T090000Z\nDTEND:20240603T091500Z\n"
                       "SUMMARY:Standup\nRRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR\nEND:VEVENT\n"));
    calendars.writeIcs(home.id, false, QStringLiteral("mondays.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:mondays\nDTSTAMP:20240101T000000Z\nDTSTART:20240603T120000Z\nDTEND:20240603T130000Z\n"
                       "SUMMARY:Lunch\nRRULE:FREQ=MONTHLY;BYDAY=MO\nEND:VEVENT\n"));
    // Weekdays only and Mondays only: nothing on the weekend of the 8th.
    EXPECT_TRUE(awaitTask(actor->events(utc(2024, 6, 8), utc(2024, 6, 10), std::nullopt)).isEmpty());
    // 3 June 2024 is a Monday, the one weekday that both rules share, so both events appear.
    const QList<CalendarEvent> monday = awaitTask(actor->events(utc(2024, 6, 3), utc(2024, 6, 4), std::nullopt));
    ASSERT_EQ(monday.size(), 2);
    for (const CalendarEvent& event : monday)
        EXPECT_TRUE(event.recurrence && event.recurrence->hasUnsupportedFields) << event.title.toStdString();
    // Events come sorted by start, so the one at 09:00 precedes the lunch at 12:00.
    const CalendarEvent standup = monday.at(0);
    ASSERT_EQ(standup.title, QStringLiteral("Standup"));

    EventDraft retitled = EventDraft::from(standup);
    retitled.title = QStringLiteral("Daily standup");
    awaitTask(actor->updateEvent(standup.id, retitled, EventSpan::futureEvents));
    QDirIterator files(xdg.root(), { QStringLiteral("standup.ics") }, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The new title and the untouched rule have to stand in the same file: the edit was written
    // and the rule survived it.
    EXPECT_TRUE(text.contains(QStringLiteral("RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY:Daily standup"))) << text.toStdString();
}

TEST_F(EventStoreActorTest, ARenamedReminderKeepsARuleTheModelCannotHold)
{
    grantBoth();
    const CalendarSummary list = calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder);
    // The true argument places the file in a reminder list. The rule means the last Friday of the
    // month, which 28 June 2024 is, and the model cannot hold a weekday counted from the end.
    calendars.writeIcs(list.id, true, QStringLiteral("rent.ics"),
        QStringLiteral("BEGIN:VTODO\nUID:rent\nDTSTAMP:20240101T000000Z\nDUE;VALUE=DATE:20240628\n"
                       "SUMMARY:Rent\nRRULE:FREQ=MONTHLY;BYDAY=-1FR\nEND:VTODO\n"));
    const QList<Reminder> found = awaitTask(actor->fetchReminders(ReminderQuery::all(std::nullopt)));
    ASSERT_EQ(found.size(), 1);
    const Reminder rent = found.first();
    ASSERT_TRUE(rent.recurrence && rent.recurrence->hasUnsupportedFields);

    ReminderDraft renamed = ReminderDraft::from(rent);
    renamed.title = QStringLiteral("Pay the rent");
    // The draft still carries the flagged rule it was made with, so only the title may change in
    // the store.
    const Reminder saved = awaitTask(actor->updateReminder(rent.id, renamed));
    EXPECT_EQ(saved.title, QStringLiteral("Pay the rent"));
    ASSERT_TRUE(saved.recurrence && saved.recurrence->hasUnsupportedFields);
    QDirIterator files(xdg.root(), { QStringLiteral("rent.ics") }, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("BYDAY=-1FR"))) << text.toStdString();

    // A changed rule is the draft's.
    renamed.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, RecurrenceRule::End::never(), false);
    // This time the draft has a weekly rule without the flag, so it replaces the stored one and
    // reads back unflagged.
    const Reminder weekly = awaitTask(actor->updateReminder(rent.id, renamed));
    ASSERT_TRUE(weekly.recurrence.has_value());
    EXPECT_EQ(weekly.recurrence->frequency, RecurrenceRule::Frequency::weekly);
    EXPECT_FALSE(weekly.recurrence->hasUnsupportedFields);
}

TEST_F(EventStoreActorTest, RemindersRoundTripAndListErrors)
{
    grantBoth();
    const CalendarSummary list = calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder);
    ReminderDraft draft;
    draft.title = QStringLiteral("Pay rent");
    draft.due = ReminderDue::date(LocalDate { 2024, 6, 3 });
    draft.priority = ReminderPriority::low;
    // The flag is set on purpose: the actor does not keep it, and the reminder comes back
    // unflagged below, while due date and priority survive.
    draft.isFlagged = true;
    const Reminder made = awaitTask(actor->createReminder(draft));
    // No list was named, so the reminder went to the default one.
    EXPECT_EQ(made.listID, list.id);
    EXPECT_EQ(made.due, draft.due);
    EXPECT_EQ(made.priority, ReminderPriority::low);
    EXPECT_FALSE(made.isFlagged);
    const Reminder done = awaitTask(actor->setCompleted(made.id, true));
    EXPECT_TRUE(done.isCompleted);
    // With both dates and the lists left open, the query returns the one reminder that was just
    // completed.
    EXPECT_EQ(awaitTask(actor->fetchReminders(ReminderQuery::completed(std::nullopt, std::nullopt, std::nullopt))).size(), 1);

    draft.listID = QStringLiteral("elsewhere");
    EXPECT_EQ(failure([&] { awaitTask(actor->createReminder(draft)); }), ProviderError::Kind::invalidDraft);
    EXPECT_EQ(lastMessage, QStringLiteral("Unknown list elsewhere"));
    calendars.makeReadOnly(list.id, true);
    // Puts a valid list back in the draft, so the refusal comes from the read-only list and not
    // from the unknown one tried before.
    draft.listID = list.id;
    EXPECT_EQ(failure([&] { awaitTask(actor->updateReminder(made.id, draft)); }), ProviderError::Kind::readOnlyCalendar);
    EXPECT_EQ(failure([&] {
        // An identifier that matches nothing is reported as notFound, even though the only list
        // used here is read-only by now.
        awaitTask(actor->deleteReminder(ReminderID { QStringLiteral("gone"), std::nullopt }));
    }),
        ProviderError::Kind::notFound);
}
