/*
 * Pins recurrence rules, alarms, calendar-free dates and the calendar arithmetic that turns such
 * dates into UTC instants. JSON checks compare against literal documents and then decode them
 * again, so both directions stay in step. The calendar checks use fixed offsets for simple cases
 * and real zones for clock changes, first with hand-worked instants and then by stepping through
 * months and comparing with Qt's own conversions. Results that can't be represented are expected
 * as empty optionals.
 */
#include "CoreModels/Alarm.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/RecurrenceRule.h"
#include "CoreModelsTestSupport.h"

#include <tuple>

using namespace vantle;
using namespace vantle::test;
using Kind = DecodingError::Kind;
using Frequency = RecurrenceRule::Frequency;
using End = RecurrenceRule::End;

TEST(RecurrenceRule, ConstructorMinimumInterval)
{
    // The constructor raises an interval below 1 to 1, so -3 is stored as 1 while 5 stays 5.
    const std::pair<qint64, qint64> cases[] = { { 0, 1 }, { -3, 1 }, { 1, 1 }, { 5, 5 } };
    for (const auto& [given, stored] : cases)
        EXPECT_EQ(RecurrenceRule(Frequency::daily, given, {}, End::never(), false).interval, stored) << given;
    // Decoding keeps the 0 it reads and skips the constructor's minimum, so code that divides or
    // steps by the interval can't rely on it being at least 1.
    const auto decoded = decodeJson<RecurrenceRule>(
        json(R"({"frequency":"daily","interval":0,"daysOfWeek":[],"end":{"never":{}},"hasUnsupportedFields":false})"));
    EXPECT_EQ(decoded.interval, 0);
}

TEST(RecurrenceRule, GoldenJsonForEachEnd)
{
    struct Case {
        End end;
        const char* json;
    };
    // Each end is an object with one key naming the case; a payload sits under "_0", and never has
    // an empty object.
    const Case cases[] = {
        { End::never(), R"({"never":{}})" },
        { End::until(utc(2025, 12, 31, 23)), R"({"until":{"_0":"2025-12-31T23:00:00Z"}})" },
        { End::count(10), R"({"count":{"_0":10}})" },
    };
    for (const auto& c : cases) {
        const RecurrenceRule rule(Frequency::weekly, 2, { Weekday::monday, Weekday::friday }, c.end, false);
        // Weekdays are numbered from Sunday as 1, so Monday and Friday become 2 and 6, in the
        // order given.
        auto expected = json(R"({"frequency":"weekly","interval":2,"daysOfWeek":[2,6],"hasUnsupportedFields":false})");
        expected["end"] = json(c.json);
        EXPECT_EQ(encodeJson(rule, JsonCoding::iso8601()), expected);
        EXPECT_EQ(decodeJson<RecurrenceRule>(expected, JsonCoding::iso8601()), rule);
        expectRoundTrip(rule);
    }
}

TEST(RecurrenceRule, DecodingAndEquality)
{
    // Exactly one known case key is required: none and two both fail. Unknown keys aren't counted,
    // which is why "note" beside "never" decodes below.
    expectDecodingFails<End>(json("{}"), Kind::typeMismatch, oneKey);
    expectDecodingFails<End>(json(R"({"never":{},"count":{"_0":3}})"), Kind::typeMismatch, oneKey);
    EXPECT_EQ(decodeJson<End>(json(R"({"never":{},"note":1})")), End::never());
    // A number inside a string isn't converted.
    expectDecodingFails<End>(json(R"({"count":{"_0":"3"}})"), Kind::typeMismatch);
    // A missing hasUnsupportedFields is an error; it isn't read as false.
    expectDecodingFails<RecurrenceRule>(
        json(R"({"frequency":"daily","interval":1,"daysOfWeek":[],"end":{"never":{}}})"), Kind::keyNotFound);
    expectDecodingFails<RecurrenceRule>(
        json(R"({"frequency":"Weekly","interval":1,"daysOfWeek":[],"end":{"never":{}},"hasUnsupportedFields":false})"),
        Kind::dataCorrupted);
    // Weekday numbers run from 1 to 7, and a single bad entry fails the whole rule.
    expectDecodingFails<RecurrenceRule>(
        json(R"({"frequency":"daily","interval":1,"daysOfWeek":[8],"end":{"never":{}},"hasUnsupportedFields":false})"),
        Kind::dataCorrupted);

    // Days compare as a list, not as a set: the same two days in another order make an unequal
    // rule.
    const RecurrenceRule a(Frequency::weekly, 1, { Weekday::monday, Weekday::friday }, End::never(), false);
    RecurrenceRule reordered = a;
    reordered.daysOfWeek = { Weekday::friday, Weekday::monday };
    RecurrenceRule flagged = a;
    flagged.hasUnsupportedFields = true;
    EXPECT_NE(a, reordered);
    EXPECT_NE(a, flagged);
    EXPECT_EQ(fromRawValue<Frequency>(u"Weekly"), std::nullopt);
    EXPECT_EQ(fromRawValue<Weekday>(0), std::nullopt);
    EXPECT_EQ(fromRawValue<Weekday>(8), std::nullopt);
    EXPECT_EQ(fromRawValue<Weekday>(1), Weekday::sunday);
    EXPECT_EQ(fromRawValue<Weekday>(7), Weekday::saturday);
    EXPECT_EQ(allCases<Weekday>().front(), Weekday::sunday);
    // This order is fixed from Sunday and doesn't follow a calendar's first weekday.
    EXPECT_TRUE(Weekday::sunday < Weekday::saturday);
}

TEST(Alarm, EqualityAndJson)
{
    // 0 and -0.0 compare equal but differ in their bits, so a hash over the raw bits would break
    // the rule that equal values hash alike.
    EXPECT_EQ(Alarm::relative(0), Alarm::relative(-0.0));
    EXPECT_EQ(qHash(Alarm::relative(0)), qHash(Alarm::relative(-0.0)));
    EXPECT_NE(Alarm::relative(-300), Alarm::relative(300));
    // NaN never equals itself, so an alarm holding it isn't equal to an identical one.
    EXPECT_NE(Alarm::relative(std::nan("")), Alarm::relative(std::nan("")));
    EXPECT_EQ(encodeJson(Alarm::relative(-900)), json(R"({"relative":{"_0":-900}})"));
    expectRoundTrip(Alarm::absolute(utc(2025, 1, 2, 3, 4, 5)));
    expectRoundTrip(Alarm::relative(-90.5));
    // JSON has no NaN, so encoding throws instead of writing a null that couldn't be read back as
    // an offset.
    EXPECT_THROW((void)encodeJson(Alarm::relative(std::nan(""))), EncodingError);
    expectDecodingFails<Alarm>(json(R"({"relative":{"_0":1},"absolute":{"_0":"2025-01-01T00:00:00Z"}})"), Kind::typeMismatch, oneKey);
}

TEST(LocalDate, OrderingAndJson)
{
    // Year decides before month and month before day: 31 December 2024 comes first although its
    // month and day are larger.
    EXPECT_LT((LocalDate { 2024, 12, 31 }), (LocalDate { 2025, 1, 1 }));
    EXPECT_GT((LocalDate { 2025, 3, 2 }), (LocalDate { 2025, 2, 28 }));
    EXPECT_FALSE((LocalDate { 2025, 3, 2 }) < (LocalDate { 2025, 3, 2 }));
    // The type holds any numbers and doesn't validate them; month 13 passes through JSON unchanged
    // and gets its meaning in startDate.
    EXPECT_EQ(encodeJson(LocalDate { 2025, 13, 40 }), json(R"({"year":2025,"month":13,"day":40})"));
    EXPECT_EQ(decodeJson<LocalDate>(json(R"({"year":2025,"month":13,"day":40})")), (LocalDate { 2025, 13, 40 }));
    expectDecodingFails<LocalDate>(json(R"({"year":2025,"month":3})"), Kind::keyNotFound);
    expectDecodingFails<LocalDate>(json(R"({"year":2025,"month":"3","day":1})"), Kind::typeMismatch);
}

TEST(CalendarHelper, DaysInTheCalendarsZone)
{
    const CalendarHelper utcCalendar(QTimeZone::utc(), QLocale::c(), Weekday::sunday);
    const CalendarHelper plusOne(QTimeZone(3600), QLocale::c(), Weekday::monday);
    // 23:30 UTC is already 00:30 on the 15th one hour further east, so the same instant has two
    // local days.
    const QDateTime lateEvening = utc(2025, 3, 14, 23, 30);
    EXPECT_EQ(LocalDate::from(lateEvening, utcCalendar), (LocalDate { 2025, 3, 14 }));
    EXPECT_EQ(LocalDate::from(lateEvening, plusOne), (LocalDate { 2025, 3, 15 }));

    // Midnight on the 14th at +1 is 23:00 UTC on the 13th. The optional is asserted because it is
    // dereferenced next.
    const auto start = (LocalDate { 2025, 3, 14 }).startDate(plusOne);
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, utc(2025, 3, 13, 23));
    EXPECT_EQ(LocalDate::from(*start, plusOne), (LocalDate { 2025, 3, 14 }));
    // The system calendar's leniency: month 13 is January of the next year.
    EXPECT_EQ((LocalDate { 2025, 13, 40 }).startDate(utcCalendar), utc(2026, 2, 9));
    // Days roll over too: day 40 of January 2026 above is 31 + 9, so 9 February, and day 0 of
    // March is the last day of February.
    EXPECT_EQ((LocalDate { 2025, 3, 0 }).startDate(utcCalendar), utc(2025, 2, 28));
    // A year too large for the calculation gives no date instead of wrapping round.
    EXPECT_EQ((LocalDate { std::numeric_limits<qint64>::max(), 1, 1 }).startDate(utcCalendar), std::nullopt);

    // Weeks start on the calendar's first weekday.
    const QDateTime wednesday = utc(2025, 3, 12, 12);
    EXPECT_EQ(utcCalendar.weekday(wednesday), Weekday::wednesday);
    EXPECT_EQ(utcCalendar.startOfWeek(wednesday), utc(2025, 3, 9));
    // The Monday is 10 March, and its midnight at +1 is 23:00 UTC on the 9th.
    EXPECT_EQ(plusOne.startOfWeek(wednesday), utc(2025, 3, 9, 23));

    // A day across the spring change is 23 hours long but still one day.
    const CalendarHelper berlin(QTimeZone("Europe/Berlin"), QLocale::c(), Weekday::monday);
    // The two midnights are 28 March 23:00 and 30 March 22:00 UTC, 47 hours apart. Dividing by 24
    // hours would give one day, not two.
    const QDateTime before = berlin.startOfDay(utc(2025, 3, 29, 12));
    const QDateTime after = berlin.startOfDay(utc(2025, 3, 31, 12));
    EXPECT_EQ(berlin.daysBetween(before, after), 2);
    EXPECT_EQ(berlin.daysBetween(after, before), -2);
    // A day is complete when the same wall-clock time returns: 12:00 and 11:00 UTC are both 13:00
    // in Berlin, 23 hours apart. One minute less, below, is no full day.
    EXPECT_EQ(berlin.daysBetween(utc(2025, 3, 29, 12), utc(2025, 3, 30, 11)), 1);
    EXPECT_EQ(berlin.daysBetween(utc(2025, 3, 29, 12), utc(2025, 3, 30, 10, 59)), 0);
    // Adding a day keeps the wall-clock time: 11:00 UTC is noon before the change, and noon the
    // next day is 10:00 UTC.
    EXPECT_EQ(berlin.addingDays(1, utc(2025, 3, 29, 11)), utc(2025, 3, 30, 10));
    EXPECT_EQ(berlin.addingDays(std::numeric_limits<qint64>::max(), utc(2025, 3, 29, 11)), std::nullopt);
}

// A day QDate can hold but no instant can (a year in the hundreds of
// millions, as an outside document may write) is "no date", in every zone,
// and nothing on the way overflows (the last two are the first and last
// days QDate holds); the edges of the years the formats write still have days.
TEST(CalendarHelper, DaysBeyondTheInstantsHaveNoStart)
{
    for (const char* id : { "UTC", "Europe/Berlin", "America/New_York" }) {
        const CalendarHelper calendar(QTimeZone(id), QLocale::c(), Weekday::monday);
        for (const QDate& day :
            { QDate(299222293, 2, 3), QDate(-299222293, 2, 3), QDate::fromJulianDay(784354017364), QDate::fromJulianDay(-784350574879) }) {
            // Asserting validity first shows that the empty result comes from the range of
            // instants and not from an invalid QDate.
            ASSERT_TRUE(day.isValid());
            EXPECT_EQ(calendar.startOfDay(day), std::nullopt) << id << " " << day.year();
        }
        EXPECT_TRUE(calendar.startOfDay(QDate(9999, 12, 31)).has_value()) << id;
        EXPECT_TRUE(calendar.startOfDay(QDate(1, 1, 1)).has_value()) << id;
        // Building from year, month and day has to obey the same limit as startOfDay.
        EXPECT_EQ(calendar.date(299222293, 2, 3), std::nullopt) << id;
    }
}

// The calendar keeps a zone's offsets span by span for speed: its days, day
// starts and whole-day moves agree with the zone's own conversions at any
// instant, clock changes included (a half-hour change, midnight skipped, a
// whole day skipped).
TEST(CalendarHelper, DayArithmeticAgreesWithTheZoneAroundEveryChange)
{
    for (const char* id :
        { "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "America/Sao_Paulo", "Pacific/Apia", "Asia/Kolkata" }) {
        const QTimeZone zone(id);
        // Named zones come from the time zone data Qt finds; without it the comparisons below
        // would mean nothing.
        ASSERT_TRUE(zone.isValid()) << id;
        const CalendarHelper calendar(zone, QLocale::c(), Weekday::monday);
        // Coarse steps over Samoa's skipped day, fine ones (every repeated hour met) over a season.
        for (const auto& [from, to, step] : { std::tuple { utc(2011, 9, 1), utc(2012, 5, 1), 7 * 3600 + 13 * 60 },
                 std::tuple { utc(2018, 10, 1), utc(2019, 4, 10), 47 * 60 } }) {
            for (QDateTime instant = from; instant < to; instant = instant.addSecs(step)) {
                const QDateTime local = instant.toTimeZone(zone);
                // An assertion ends the test at the first disagreement, so one wrong offset
                // doesn't repeat for thousands of steps.
                ASSERT_EQ(calendar.localDay(instant), local.date()) << id << " " << qPrintable(instant.toString(Qt::ISODate));
                // Where a clock change skips midnight, Qt gives the first moment that exists, and
                // the calendar must do the same.
                ASSERT_EQ(calendar.startOfDay(local.date()), local.date().startOfDay(zone).toUTC())
                    << id << " " << qPrintable(local.date().toString(Qt::ISODate));
                const QDateTime tomorrow(local.date().addDays(1), local.time(), zone);
                // The same wall-clock time may not exist on the next date; the comparison runs
                // just where Qt yields a valid one.
                if (tomorrow.isValid()) {
                    ASSERT_EQ(calendar.addingDays(1, instant), tomorrow.toUTC()) << id << " " << qPrintable(instant.toString(Qt::ISODate));
                }
            }
        }
    }
}
