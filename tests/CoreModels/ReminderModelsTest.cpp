/*
 * Pins the reminder types: tag clean-up, priority mapping, identity, JSON form, and the date logic
 * that moves a start along with its due date or turns the pair into a time span. The helpers at
 * the top build dates in 2025 from Berlin wall-clock times, so the tables read as local times
 * while the stored instants are in UTC. One sample reminder feeds the JSON, identity and draft
 * tests, and the rest build their own values.
 */
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderQuery.h"
#include "CoreModels/ReminderTags.h"
#include "CoreModelsTestSupport.h"

#include <QSet>

using namespace vantle;
using namespace vantle::test;
using Kind = DecodingError::Kind;

namespace {

// A real zone with clock changes is needed here, because the moves below cross the March and
// October changes of 2025.
CalendarHelper berlin()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QLocale::German, QLocale::Germany), Weekday::monday);
}

// Reads the arguments as Berlin wall-clock time and converts to UTC: 8:00 on 10 May becomes 06:00
// UTC, since summer time is two hours ahead.
QDateTime berlinTime(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// A due value without a time; it names a day and belongs to no zone until a calendar is applied.
ReminderDue day(int month, int dayOfMonth)
{
    return ReminderDue::date(LocalDate { 2025, month, dayOfMonth });
}

ReminderDue at(int month, int dayOfMonth, int hour, int minute = 0)
{
    return ReminderDue::dateTime(berlinTime(2025, month, dayOfMonth, hour, minute));
}

// The golden JSON below spells out these values, so a change here needs the same change there. The
// due is a plain day and the start has a time, which covers both forms at once. Notes and the
// parent's external identifier stay unset to show that empty optionals leave no key.
Reminder sampleReminder()
{
    Reminder reminder;
    reminder.id = ReminderID { QStringLiteral("R1"), QStringLiteral("ext") };
    reminder.title = QStringLiteral("Pay rent");
    reminder.listID = QStringLiteral("L1");
    reminder.due = ReminderDue::date(LocalDate { 2025, 5, 10 });
    reminder.start = ReminderDue::dateTime(utc(2025, 5, 9, 15));
    reminder.priority = ReminderPriority::high;
    reminder.alarms = { Alarm::relative(0) };
    reminder.isFlagged = true;
    reminder.tags = { QStringLiteral("home") };
    reminder.parentID = ReminderID { QStringLiteral("P"), std::nullopt };
    return reminder;
}

} // namespace

TEST(ReminderTags, Normalization)
{
    // Blanks and leading hashes go, and the first spelling wins: "  #Work " gives "Work", so
    // "work" is a duplicate, and "home" beats "Home". "#" and " " end up empty and are dropped,
    // while the hash inside "a#b" stays.
    const QStringList input { QStringLiteral("  #Work "), QStringLiteral("work"), QStringLiteral("##home"), QStringLiteral("#"),
        QStringLiteral(" "), QStringLiteral("Home"), QStringLiteral("a#b") };
    EXPECT_EQ(ReminderTags::normalized(input), (QStringList { QStringLiteral("Work"), QStringLiteral("home"), QStringLiteral("a#b") }));
    EXPECT_EQ(ReminderTags::normalized({}), QStringList());
    // Stripping the hash exposes another blank, so trimming has to cover the text after it as
    // well.
    EXPECT_EQ(ReminderTags::normalized({ QStringLiteral("# urgent") }), QStringList { QStringLiteral("urgent") });
    // Duplicates are found by full lower-casing: "STRASSE" and "strasse" collapse, "İ" keys as "i̇".
    EXPECT_EQ(ReminderTags::normalized(
                  { QStringLiteral("STRASSE"), QStringLiteral("strasse"), QString(QChar(0x0130)), QStringLiteral("i\u0307") }),
        (QStringList { QStringLiteral("STRASSE"), QString(QChar(0x0130)) }));
}

TEST(ReminderPriority, EventKitNumbers)
{
    // The cases sit on the edges of each band: 1 to 4 is high, 5 medium, 6 to 9 low, and 0 or a
    // number out of range is none.
    const std::pair<int, ReminderPriority> cases[] = {
        { 0, ReminderPriority::none },
        { 1, ReminderPriority::high },
        { 4, ReminderPriority::high },
        { 5, ReminderPriority::medium },
        { 6, ReminderPriority::low },
        { 9, ReminderPriority::low },
        { 10, ReminderPriority::none },
        { -1, ReminderPriority::none },
    };
    for (const auto& [number, priority] : cases)
        EXPECT_EQ(reminderPriorityFromEventKit(number), priority) << number;
    // Writing back gives one number per level, so the detail is lost: 4 is read as high and
    // written as 1, and 6 comes back as 9.
    EXPECT_EQ(eventKitPriority(ReminderPriority::high), 1);
    EXPECT_EQ(eventKitPriority(ReminderPriority::low), 9);
    EXPECT_TRUE(ReminderPriority::none < ReminderPriority::low && ReminderPriority::medium < ReminderPriority::high);
    // The raw value is a separate scale that rises with urgency. High is 3 in the JSON, so 4 is no
    // raw value, although 4 from EventKit means high.
    EXPECT_EQ(fromRawValue<ReminderPriority>(4), std::nullopt);
    expectDecodingFails<ReminderPriority>(json("4"), Kind::dataCorrupted);
}

TEST(ReminderID, IdentityIgnoresExternalIdentifier)
{
    const ReminderID a { QStringLiteral("R"), QStringLiteral("x") };
    const ReminderID b { QStringLiteral("R"), std::nullopt };
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    Reminder first = sampleReminder();
    Reminder second = first;
    // The reminder compares its identifier by the same rule, so a changed external identifier
    // alone doesn't make it a different reminder.
    second.id.externalIdentifier = QStringLiteral("other");
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
}

TEST(ReminderDue, GoldenJsonAndCases)
{
    EXPECT_EQ(encodeJson(ReminderDue::date(LocalDate { 2025, 5, 10 })), json(R"({"date":{"_0":{"year":2025,"month":5,"day":10}}})"));
    EXPECT_EQ(encodeJson(ReminderDue::dateTime(utc(2025, 5, 10, 9)), JsonCoding::iso8601()),
        json(R"({"dateTime":{"_0":"2025-05-10T09:00:00Z"}})"));
    // Unknown keys don't count towards the one case key, so "extra" is ignored.
    EXPECT_EQ(decodeJson<ReminderDue>(json(R"({"date":{"_0":{"year":2025,"month":5,"day":10}},"extra":1})")),
        ReminderDue::date(LocalDate { 2025, 5, 10 }));
    expectDecodingFails<ReminderDue>(json("{}"), Kind::typeMismatch, oneKey);
    expectDecodingFails<ReminderDue>(
        json(R"({"date":{"_0":{"year":2025,"month":5,"day":10}},"dateTime":{"_0":"2025-05-10T09:00:00Z"}})"), Kind::typeMismatch, oneKey);
    // The case is recognized but its "_0" payload is missing, hence a missing key and not the
    // mismatch reported for no case or two.
    expectDecodingFails<ReminderDue>(json(R"({"date":{}})"), Kind::keyNotFound);
    // Midnight is still a time: the kind of value decides, not the clock reading, so a plain day
    // never equals an instant and this one reports a time.
    EXPECT_NE(ReminderDue::date(LocalDate { 2025, 5, 10 }), ReminderDue::dateTime(utc(2025, 5, 10)));
    EXPECT_TRUE(ReminderDue::dateTime(utc(2025, 5, 10)).hasTime());
}

TEST(Reminder, GoldenJson)
{
    const auto golden = json(R"({"id":{"calendarItemIdentifier":"R1","externalIdentifier":"ext"},"title":"Pay rent","listID":"L1",
        "due":{"date":{"_0":{"year":2025,"month":5,"day":10}}},"start":{"dateTime":{"_0":"2025-05-09T15:00:00Z"}},
        "priority":3,"isCompleted":false,"alarms":[{"relative":{"_0":0.0}}],"isFlagged":true,"tags":["home"],
        "parentID":{"calendarItemIdentifier":"P"}})");
    EXPECT_EQ(encodeJson(sampleReminder(), JsonCoding::iso8601()), golden);
    EXPECT_EQ(decodeJson<Reminder>(golden, JsonCoding::iso8601()), sampleReminder());
    expectRoundTrip(sampleReminder());
    EXPECT_TRUE(sampleReminder().isSubtask());

    // "isFlagged" and "tags" default when missing or null; "alarms" does not.
    auto lenient = golden;
    lenient.erase("isFlagged");
    lenient["tags"] = nullptr;
    const Reminder decoded = decodeJson<Reminder>(lenient, JsonCoding::iso8601());
    EXPECT_FALSE(decoded.isFlagged);
    EXPECT_TRUE(decoded.tags.isEmpty());
    auto noAlarms = golden;
    noAlarms.erase("alarms");
    expectDecodingFails<Reminder>(noAlarms, Kind::keyNotFound);
    auto badPriority = golden;
    // An unknown raw value is an error here and isn't turned into none, unlike an unknown EventKit
    // number.
    badPriority["priority"] = 7;
    expectDecodingFails<Reminder>(badPriority, Kind::dataCorrupted);

    Reminder bare;
    bare.id.calendarItemIdentifier = QStringLiteral("B");
    const auto encoded = encodeJson(bare);
    EXPECT_FALSE(encoded.contains("notes"));
    // Empty lists are written as [] and not left out; without the "alarms" key the result couldn't
    // be decoded again.
    EXPECT_EQ(encoded["alarms"], nlohmann::json::array());
    EXPECT_EQ(encoded["tags"], nlohmann::json::array());
}

TEST(ReminderDraft, FromReminderAndJson)
{
    const ReminderDraft draft = ReminderDraft::from(sampleReminder());
    EXPECT_EQ(draft.listID, QStringLiteral("L1"));
    EXPECT_EQ(draft.tags, sampleReminder().tags);
    EXPECT_EQ(draft.parentID, sampleReminder().parentID);
    expectRoundTrip(draft);
    auto encoded = encodeJson(draft);
    // Drafts default these two keys just as reminders do.
    encoded.erase("tags");
    encoded.erase("isFlagged");
    const auto decoded = decodeJson<ReminderDraft>(encoded);
    EXPECT_TRUE(decoded.tags.isEmpty());
    EXPECT_FALSE(decoded.isFlagged);
}

// The start moves by as many calendar days as the due and keeps its own wall-clock time. A timed
// start that would no longer lie before the new due is dropped. Without an old due there is no
// distance to apply, so the start stays.
TEST(ReminderDraft, MoveDue)
{
    struct Case {
        const char* name;
        std::optional<ReminderDue> due;
        std::optional<ReminderDue> start;
        std::optional<ReminderDue> newDue;
        std::optional<ReminderDue> expectedStart;
    };
    // In the second case the due goes from 10 May 9:00 to 11 May 14:00, which counts as one day
    // and not 29 hours, so the start lands on 11 May 8:00. In the third the new due is 7:00,
    // before that start, so the start goes. Against a plain day, a timed start on that same day
    // counts as too late.
    const Case cases[] = {
        { "day start moves with a day due", day(5, 10), day(5, 8), day(5, 12), day(5, 10) },
        { "timed start keeps its time", at(5, 10, 9), at(5, 10, 8), at(5, 11, 14), at(5, 11, 8) },
        { "timed start after the new due is dropped", at(5, 10, 9), at(5, 10, 8), at(5, 11, 7), std::nullopt },
        { "timed start before a day due keeps its day", day(5, 10), at(5, 9, 15), day(5, 12), day(5, 11) },
        { "timed start on the day of a day due is dropped", day(5, 10), at(5, 10, 15), day(5, 11), std::nullopt },
        { "no start: only the due changes", day(5, 10), std::nullopt, day(5, 3), std::nullopt },
        { "no due: the start stays even after the new due", std::nullopt, day(5, 20), day(5, 3), day(5, 20) },
        { "moving earlier", day(5, 10), day(5, 8), day(5, 5), day(5, 3) },
        // Across the spring clock change (30 March): the wall-clock time stays.
        { "spring forward", at(3, 28, 9), at(3, 28, 8), at(3, 31, 14), at(3, 31, 8) },
        { "fall back", at(10, 24, 9), at(10, 24, 8, 30), at(10, 27, 9), at(10, 27, 8, 30) },
        { "day start across the change", day(3, 29), day(3, 28), day(4, 2), day(4, 1) },
        // 02:30 does not exist on 30 March; the start moves forward by the gap.
        { "start into the gap", at(3, 29, 9), at(3, 29, 2, 30), at(3, 30, 9), at(3, 30, 3, 30) },
    };
    for (const auto& c : cases) {
        ReminderDraft draft;
        // The old due must be in place before the call, as the move is measured from it to the new
        // one.
        draft.due = c.due;
        draft.start = c.start;
        draft.moveDue(c.newDue, berlin());
        EXPECT_EQ(draft.due, c.newDue) << c.name;
        EXPECT_EQ(draft.start, c.expectedStart) << c.name;
    }

    // Clearing the due also clears the start, although a start without a due is otherwise allowed.
    ReminderDraft cleared;
    cleared.due = day(5, 10);
    cleared.start = day(5, 8);
    cleared.moveDue(std::nullopt, berlin());
    EXPECT_FALSE(cleared.due || cleared.start);
}

// A span needs a start and a due that both have times, with the start strictly earlier and both on
// the same day of the given calendar. Each step below breaks one of these conditions.
TEST(Reminder, TimeSpan)
{
    Reminder reminder;
    reminder.start = at(5, 10, 8);
    reminder.due = at(5, 10, 9);
    const auto span = reminder.timeSpan(berlin());
    ASSERT_TRUE(span);
    EXPECT_EQ(span->start, berlinTime(2025, 5, 10, 8));
    EXPECT_EQ(span->end, berlinTime(2025, 5, 10, 9));
    // Equal times would make an empty span, so there is none.
    reminder.start = reminder.due;
    EXPECT_FALSE(reminder.timeSpan(berlin()));
    // 9 May 8:00 to 10 May 9:00 is in order but spans two days.
    reminder.start = at(5, 9, 8);
    EXPECT_FALSE(reminder.timeSpan(berlin()));
    // A start without a time can't open a span, even on the due's own day.
    reminder.start = day(5, 10);
    EXPECT_FALSE(reminder.timeSpan(berlin()));
    // 21:30 and 22:30 UTC on 9 May are 23:30 and 00:30 in Berlin: two days there, one in UTC.
    reminder.start = ReminderDue::dateTime(utc(2025, 5, 9, 21, 30));
    reminder.due = ReminderDue::dateTime(utc(2025, 5, 9, 22, 30));
    EXPECT_FALSE(reminder.timeSpan(berlin()));
    // The same two instants share 9 May in UTC, so the calendar passed in decides the result.
    EXPECT_TRUE(reminder.timeSpan(CalendarHelper(QTimeZone::utc(), QLocale::c(), Weekday::sunday)));
}

TEST(ReminderQuery, EqualityAndHash)
{
    EXPECT_NE(ReminderQuery::incomplete(std::nullopt, std::nullopt, std::nullopt), ReminderQuery::all(std::nullopt));
    // Both sets hold the same three identifiers, inserted in different orders. A set has no fixed
    // iteration order, so the query's hash must not depend on it, or equal queries could hash
    // differently.
    QSet<QString> first;
    first.insert(QStringLiteral("a"));
    first.insert(QStringLiteral("b"));
    first.insert(QStringLiteral("c"));
    QSet<QString> second;
    second.insert(QStringLiteral("c"));
    second.insert(QStringLiteral("a"));
    second.insert(QStringLiteral("b"));
    const auto a = ReminderQuery::completed(utc(2025, 1, 1), std::nullopt, first);
    const auto b = ReminderQuery::completed(utc(2025, 1, 1), std::nullopt, second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // No set and an empty set are different filters and must stay distinguishable.
    EXPECT_NE(ReminderQuery::all(std::nullopt), ReminderQuery::all(QSet<QString>()));
    EXPECT_EQ(a.listIDs(), first);
}
