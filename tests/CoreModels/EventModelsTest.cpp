/*
 * Pins down how events, drafts, calendar summaries and item references compare, hash and turn into
 * JSON or storage keys. One richly filled sample event feeds the equality, golden JSON, failure
 * and draft tests, so a change to it must be matched in the golden text. Fixed JSON texts guard
 * the key names and shapes, since a round trip alone would not notice both directions changing
 * together. The event failure tests start from valid JSON, damage one key and expect a particular
 * kind of DecodingError.
 */
#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventSpan.h"
#include "CoreModels/ItemRef.h"
#include "CoreModelsTestSupport.h"

#include <QSet>

using namespace vantle;
using namespace vantle::test;
using Kind = DecodingError::Kind;

namespace {

// The organizer has no name while the attendee has one, so one event shows an optional both
// written and left out.
CalendarEvent sampleEvent()
{
    CalendarEvent event;
    event.id = EventID { QStringLiteral("A1B2"), utc(2025, 3, 4, 9, 30), QStringLiteral("ext-1") };
    event.title = QStringLiteral("Standup");
    event.calendarID = QStringLiteral("cal-1");
    event.start = utc(2025, 3, 4, 9, 30);
    event.end = utc(2025, 3, 4, 9, 45);
    event.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
    event.location = QStringLiteral("Room 4");
    event.url = QUrl(QStringLiteral("https://meet.example.com/x"));
    event.notes = QStringLiteral("Bring notes");
    event.alarms = { Alarm::relative(-900), Alarm::absolute(utc(2025, 3, 4, 9, 0)) };
    event.recurrence
        = RecurrenceRule(RecurrenceRule::Frequency::weekly, 2, { Weekday::monday, Weekday::friday }, RecurrenceRule::End::count(10), false);
    event.availability = EventAvailability::busy;
    event.status = EventStatus::confirmed;
    event.attendees = { Participant {
        QStringLiteral("Ann"), QStringLiteral("ann@example.com"), Participant::Role::required, Participant::Status::inProcess, true } };
    event.organizer
        = Participant { std::nullopt, QStringLiteral("bob@example.com"), Participant::Role::chair, Participant::Status::accepted, false };
    event.creationDate = utc(2025, 1, 1);
    event.lastModifiedDate = utc(2025, 2, 1, 12);
    return event;
}

} // namespace

// A key is the item identifier, optionally followed by a bar and the occurrence start. Leading
// bars are skipped, the cut falls at the next bar, and what follows must be empty or a date:
// "A1B2|" has an empty rest and parses, while the rest of "A1B2||" is another bar and fails.
TEST(EventID, StorageKeys)
{
    struct Case {
        const char* key;
        std::optional<EventID> expected;
    };
    const Case cases[] = {
        { "A1B2", EventID { QStringLiteral("A1B2"), std::nullopt, std::nullopt } },
        { "A1B2|2025-03-04T09:30:00Z", EventID { QStringLiteral("A1B2"), utc(2025, 3, 4, 9, 30), std::nullopt } },
        { "A1B2|", EventID { QStringLiteral("A1B2"), std::nullopt, std::nullopt } },
        { "||A1B2", EventID { QStringLiteral("A1B2"), std::nullopt, std::nullopt } },
        { "|A1B2|2025-03-04T09:30:00Z", EventID { QStringLiteral("A1B2"), utc(2025, 3, 4, 9, 30), std::nullopt } },
        { "A1B2|tomorrow", std::nullopt },
        { "A1B2||", std::nullopt },
        // An identifier holding "|" cuts at its first "|"; the rest is no date.
        { "A|B|2025-03-04T09:30:00Z", std::nullopt },
        { "", std::nullopt },
        { "|", std::nullopt },
        { "|||", std::nullopt },
    };
    for (const auto& c : cases) {
        // The key does not hold the external identifier, so the caller passes it in. It is checked
        // on its own below because EventID equality ignores it.
        const auto parsed = EventID::fromStorageKey(QString::fromLatin1(c.key), QStringLiteral("ext"));
        EXPECT_EQ(parsed.has_value(), c.expected.has_value()) << c.key;
        if (parsed && c.expected) {
            EXPECT_EQ(*parsed, *c.expected) << c.key;
            EXPECT_EQ(parsed->externalIdentifier, QStringLiteral("ext"));
        }
    }

    // Written in UTC to whole seconds, whatever the zone of the start.
    EventID id { QStringLiteral("A1B2"), utc(2025, 3, 4, 9, 30, 0, 750), std::nullopt };
    EXPECT_EQ(id.storageKey(), QStringLiteral("A1B2|2025-03-04T09:30:00Z"));
    // The 750 milliseconds are lost in the key, so the id read back has a different start and is
    // not equal. An occurrence needs a whole-second start to survive the trip.
    EXPECT_FALSE(*EventID::fromStorageKey(id.storageKey()) == id);
    // 10:30 in Berlin in January is 09:30 UTC. The id read back is equal because QDateTime
    // compares instants, not zones.
    id.occurrenceStart = QDateTime(QDate(2025, 1, 10), QTime(10, 30), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(id.storageKey(), QStringLiteral("A1B2|2025-01-10T09:30:00Z"));
    EXPECT_EQ(*EventID::fromStorageKey(id.storageKey()), id);
    const EventID single { QStringLiteral("X"), std::nullopt, std::nullopt };
    EXPECT_EQ(single.storageKey(), QStringLiteral("X"));
    EXPECT_EQ(*EventID::fromStorageKey(single.storageKey()), single);
}

TEST(EventID, IdentityIgnoresExternalIdentifier)
{
    const EventID a { QStringLiteral("A"), utc(2025, 1, 1), QStringLiteral("x") };
    const EventID b { QStringLiteral("A"), utc(2025, 1, 1), QStringLiteral("y") };
    EXPECT_EQ(a, b);
    // Equal ids must hash alike, or the QSet below could keep both.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ((QSet<EventID> { a, b }).size(), 1);
    EXPECT_NE(a, (EventID { QStringLiteral("A"), std::nullopt, QStringLiteral("x") }));

    CalendarEvent first = sampleEvent();
    CalendarEvent second = first;
    // Event equality compares its id by the same rule, so this change makes no difference, while
    // an attendee's isCurrentUser flag does count.
    second.id.externalIdentifier = QStringLiteral("other");
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
    second.attendees.first().isCurrentUser = false;
    EXPECT_NE(first, second);
}

TEST(CalendarEvent, GoldenJson)
{
    const auto encoded = encodeJson(sampleEvent(), JsonCoding::iso8601());
    // The comparison ignores key order in objects but not the order of array items. Cases that
    // carry a value are written as an object under the case name, with the value under "_0", as in
    // {"count":{"_0":10}}; Monday and Friday are written as 2 and 6.
    const auto golden = json(R"({
        "id":{"calendarItemIdentifier":"A1B2","occurrenceStart":"2025-03-04T09:30:00Z","externalIdentifier":"ext-1"},
        "title":"Standup","calendarID":"cal-1","start":"2025-03-04T09:30:00Z","end":"2025-03-04T09:45:00Z",
        "isAllDay":false,"timeZoneIdentifier":"Europe/Berlin","location":"Room 4","url":"https://meet.example.com/x",
        "notes":"Bring notes","alarms":[{"relative":{"_0":-900.0}},{"absolute":{"_0":"2025-03-04T09:00:00Z"}}],
        "recurrence":{"frequency":"weekly","interval":2,"daysOfWeek":[2,6],"end":{"count":{"_0":10}},"hasUnsupportedFields":false},
        "isDetached":false,"availability":"busy","status":"confirmed",
        "attendees":[{"name":"Ann","email":"ann@example.com","role":"required","status":"inProcess","isCurrentUser":true}],
        "organizer":{"email":"bob@example.com","role":"chair","status":"accepted","isCurrentUser":false},
        "creationDate":"2025-01-01T00:00:00Z","lastModifiedDate":"2025-02-01T12:00:00Z"})");
    EXPECT_EQ(encoded, golden) << encoded.dump();
    EXPECT_EQ(decodeJson<CalendarEvent>(golden, JsonCoding::iso8601()), sampleEvent());
    expectRoundTrip(sampleEvent());
}

TEST(CalendarEvent, MinimalEventLeavesOptionalsOut)
{
    CalendarEvent event;
    event.id.calendarItemIdentifier = QStringLiteral("E");
    event.start = utc(2025, 5, 1, 8);
    event.end = utc(2025, 5, 1, 9);
    event.isDetached = true;
    // isDetached is set, yet without a recurrence rule the event does not count as recurring.
    EXPECT_FALSE(event.isRecurring());
    const auto encoded = encodeJson(event, JsonCoding::iso8601());
    // Empty strings and empty arrays are written out, while unset optionals such as location and
    // recurrence have no key. Decoding relies on this: a missing alarms or attendees key is an
    // error, not an empty list.
    EXPECT_EQ(encoded, json(R"({"id":{"calendarItemIdentifier":"E"},"title":"","calendarID":"","start":"2025-05-01T08:00:00Z",
        "end":"2025-05-01T09:00:00Z","isAllDay":false,"alarms":[],"isDetached":true,"availability":"busy","status":"none","attendees":[]})"))
        << encoded.dump();
    expectRoundTrip(event);

    // Null optionals read as absent; unknown keys are ignored.
    auto withNulls = encoded;
    withNulls["organizer"] = nullptr;
    withNulls["location"] = nullptr;
    withNulls["somethingNew"] = 1;
    EXPECT_EQ(decodeJson<CalendarEvent>(withNulls, JsonCoding::iso8601()), event);
}

TEST(CalendarEvent, DecodingFailures)
{
    const auto good = encodeJson(sampleEvent(), JsonCoding::iso8601());
    struct Case {
        const char* key;
        nlohmann::json value; // null with erase=true means the key is removed
        bool erase;
        Kind kind;
    };
    // A removed required key gives keyNotFound, while a null in its place gives valueNotFound. A
    // wrong JSON type is a typeMismatch, so 0 does not pass for false; a string that cannot be
    // read as the enum, date or URL is dataCorrupted. An alarm naming two cases at once is a
    // typeMismatch, and one with an empty payload lacks "_0".
    const Case cases[] = {
        { "attendees", nullptr, true, Kind::keyNotFound },
        { "alarms", nullptr, true, Kind::keyNotFound },
        { "isDetached", nullptr, true, Kind::keyNotFound },
        { "status", nullptr, true, Kind::keyNotFound },
        { "title", nullptr, false, Kind::valueNotFound },
        { "availability", "Busy", false, Kind::dataCorrupted },
        { "status", "cancelled", false, Kind::dataCorrupted },
        { "isAllDay", 0, false, Kind::typeMismatch },
        { "start", "2025-03-04", false, Kind::dataCorrupted },
        { "url", "", false, Kind::dataCorrupted },
        { "alarms", json(R"([{"relative":{}}])"), false, Kind::keyNotFound },
        { "alarms", json(R"([{"relative":{"_0":1},"absolute":{"_0":"2025-03-04T09:00:00Z"}}])"), false, Kind::typeMismatch },
    };
    for (const auto& c : cases) {
        // Every row damages a fresh copy, so earlier damage cannot decide the error.
        auto broken = good;
        if (c.erase)
            broken.erase(c.key);
        else
            broken[c.key] = c.value;
        expectDecodingFails<CalendarEvent>(broken, c.kind);
    }
    // A missing organizer is simply absent.
    auto noOrganizer = good;
    noOrganizer.erase("organizer");
    EXPECT_FALSE(decodeJson<CalendarEvent>(noOrganizer, JsonCoding::iso8601()).organizer.has_value());
}

TEST(EventDraft, FromEventAndJson)
{
    const CalendarEvent event = sampleEvent();
    const EventDraft draft = EventDraft::from(event);
    EXPECT_EQ(draft.calendarID, QStringLiteral("cal-1"));
    EXPECT_EQ(draft.recurrence, event.recurrence);
    EXPECT_EQ(draft.alarms, event.alarms);
    EXPECT_EQ(draft.title, event.title);
    expectRoundTrip(draft);
    EventDraft bare;
    bare.start = utc(2025, 1, 1);
    bare.end = utc(2025, 1, 1, 1);
    // A draft may lack a calendar; the key is then left out rather than written as null.
    EXPECT_FALSE(encodeJson(bare).contains("calendarID"));
    expectRoundTrip(bare);
}

TEST(EventEnums, RawValues)
{
    EXPECT_EQ(rawValue(EventSpan::futureEvents), QStringLiteral("futureEvents"));
    EXPECT_EQ(fromRawValue<EventSpan>(u"thisEvent"), EventSpan::thisEvent);
    // Unknown or differently cased text gives nullopt, with no fallback case.
    EXPECT_EQ(fromRawValue<EventStatus>(u"cancelled"), std::nullopt);
    EXPECT_EQ(fromRawValue<EventAvailability>(u"notSupported"), EventAvailability::notSupported);
    EXPECT_EQ(fromRawValue<Participant::Status>(u"InProcess"), std::nullopt);
    EXPECT_EQ(allCases<Participant::Role>().size(), 5u);
    // A plain enum encodes as a bare string, not as an object.
    EXPECT_EQ(encodeJson(EventSpan::futureEvents), "futureEvents");
}

TEST(CalendarSummary, EqualityAndJson)
{
    const CalendarSummary list { QStringLiteral("L1"), QStringLiteral("Groceries"), QStringLiteral("#000000"),
        CalendarSourceSummary { QStringLiteral("S"), QStringLiteral("iCloud") }, CalendarEntity::reminder, true };
    EXPECT_EQ(encodeJson(list), json(R"({"id":"L1","title":"Groceries","colorHex":"#000000",
        "source":{"id":"S","title":"iCloud"},"entity":"reminder","allowsContentModifications":true})"));
    expectRoundTrip(list);
    auto readOnly = list;
    readOnly.allowsContentModifications = false;
    EXPECT_NE(list, readOnly);
    // Unequal values are not in general required to hash apart; this line asks that the flag take
    // part in the hash.
    EXPECT_NE(qHash(list), qHash(readOnly));
    auto renamedSource = list;
    renamedSource.source.title = QStringLiteral("Other");
    EXPECT_NE(list, renamedSource);

    auto encoded = encodeJson(list);
    for (const char* entity : { "Reminder", "list" }) {
        encoded["entity"] = entity;
        expectDecodingFails<CalendarSummary>(encoded, Kind::dataCorrupted);
    }
    // Encoded again because the loop left an unknown entity behind, which could raise
    // dataCorrupted instead of keyNotFound.
    encoded = encodeJson(list);
    encoded.erase("allowsContentModifications");
    expectDecodingFails<CalendarSummary>(encoded, Kind::keyNotFound);
}

TEST(ItemRef, KindsAndJson)
{
    EXPECT_EQ(fromRawValue<ItemKind>(u"reminderList"), ItemKind::reminderList);
    EXPECT_EQ(fromRawValue<ItemKind>(u"ReminderList"), std::nullopt);
    EXPECT_EQ(fromRawValue<ItemKind>(u"list"), std::nullopt);
    const ItemRef ref { ItemKind::reminderList, QStringLiteral("X") };
    EXPECT_EQ(encodeJson(ref), json(R"({"kind":"reminderList","id":"X"})"));
    expectRoundTrip(ref);
    // Both the kind and the exact letter case of the identifier count towards equality, so an
    // event and a reminder may share an identifier.
    EXPECT_NE(ref, (ItemRef { ItemKind::reminderList, QStringLiteral("x") }));
    EXPECT_NE((ItemRef { ItemKind::event, QStringLiteral("X") }), (ItemRef { ItemKind::reminder, QStringLiteral("X") }));
    expectDecodingFails<ItemRef>(json(R"({"kind":"list","id":"X"})"), Kind::dataCorrupted);
}
