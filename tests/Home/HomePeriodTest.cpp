/*
 * Checks the home page's period arithmetic and wording in a Berlin calendar: which instants bound
 * a day, week or month, how a step moves a date, and which title, possessive and phrase a period
 * gets. The larger tests walk a table of cases and pass the case's name to the failure message, so
 * that a failing row can be found. Dates come from berlin(), which returns UTC, so the comparisons
 * are between instants and not wall-clock readings.
 */
#include "FeatureUI/Home/HomePeriod.h"
#include "CoreModels/EnumTraits.h"
#include "HomeTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

// An interval ends where the next unit begins, not at its own last instant: 18 December 2026 runs
// from its midnight to the midnight of the 19th. Across a clock change both ends must still be
// local midnights, which adding 24 hours would miss by one.
TEST(HomePeriod, Intervals)
{
    struct Case {
        const char* name;
        HomeRange range;
        QDateTime date;
        // Decides which week a Sunday belongs to: 20 December 2026 closes the week of the 14th
        // when Monday is first and opens its own week when Sunday is.
        Weekday first;
        QDateTime start;
        QDateTime end;
    };
    const Case cases[] = {
        { "plain day", HomeRange::day, berlin(2026, 12, 18, 15), Weekday::monday, berlin(2026, 12, 18), berlin(2026, 12, 19) },
        // 29 March 2026 loses an hour, 25 October 2026 gains one.
        { "23-hour day", HomeRange::day, berlin(2026, 3, 29, 12), Weekday::monday, berlin(2026, 3, 29), berlin(2026, 3, 30) },
        { "25-hour day", HomeRange::day, berlin(2026, 10, 25, 12), Weekday::monday, berlin(2026, 10, 25), berlin(2026, 10, 26) },
        // Sunday 20 December 2026.
        { "Sunday, Monday first", HomeRange::week, berlin(2026, 12, 20, 9), Weekday::monday, berlin(2026, 12, 14), berlin(2026, 12, 21) },
        { "Sunday, Sunday first", HomeRange::week, berlin(2026, 12, 20, 9), Weekday::sunday, berlin(2026, 12, 20), berlin(2026, 12, 27) },
        { "January", HomeRange::month, berlin(2027, 1, 15, 9), Weekday::monday, berlin(2027, 1, 1), berlin(2027, 2, 1) },
        { "March across the clock change", HomeRange::month, berlin(2026, 3, 31), Weekday::monday, berlin(2026, 3, 1), berlin(2026, 4, 1) },
    };
    for (const Case& c : cases) {
        const HomePeriod::Interval interval = HomePeriod::interval(c.range, c.date, berlinCalendar(c.first));
        EXPECT_EQ(interval.start, c.start) << c.name;
        EXPECT_EQ(interval.end, c.end) << c.name;
    }
    // Guards the table above: if the zone data had no clock change on these two dates, the 23-hour
    // and 25-hour rows would prove nothing.
    EXPECT_EQ(berlin(2026, 3, 29).secsTo(berlin(2026, 3, 30)), 23 * 3600);
    EXPECT_EQ(berlin(2026, 10, 25).secsTo(berlin(2026, 10, 26)), 25 * 3600);
}

TEST(HomePeriod, FallbackWhenTheCalendarFormsNoUnit)
{
    // A calendar without a usable zone forms no day: 86,400 s from the date.
    const CalendarHelper broken { QTimeZone(), QLocale(QStringLiteral("en_US")), Weekday::monday };
    const QDateTime date = berlin(2026, 12, 18, 15);
    for (const HomeRange range : { HomeRange::day, HomeRange::week, HomeRange::month }) {
        const HomePeriod::Interval interval = HomePeriod::interval(range, date, broken);
        EXPECT_EQ(interval.start.secsTo(interval.end), 86'400) << rawValue(range).toStdString();
        // A period that began after the date asked for would not hold that date.
        EXPECT_LE(interval.start, date);
    }
}

TEST(HomePeriod, CompletedQueryStartsOneMonthBefore)
{
    const CalendarHelper calendar = berlinCalendar();
    const HomePeriod::Interval january = HomePeriod::interval(HomeRange::month, berlin(2027, 1, 10), calendar);
    EXPECT_EQ(HomePeriod::completedFrom(january, calendar), berlin(2026, 12, 1));
    const HomePeriod::Interval day = HomePeriod::interval(HomeRange::day, berlin(2026, 3, 31, 9), calendar);
    // The month is taken from the period's start, so the 9 o'clock is gone. 31 March less one
    // month would be 31 February, which is cut to the 28th.
    EXPECT_EQ(HomePeriod::completedFrom(day, calendar), berlin(2026, 2, 28));
}

TEST(HomePeriod, Steps)
{
    struct Case {
        const char* name;
        HomeRange range;
        QDateTime date;
        // Counts periods of the range, not days; a negative number steps back.
        qint64 n;
        QDateTime expected;
    };
    // Steps move the local calendar and keep the time of day, so their length in hours varies:
    // noon on 28 March to noon on the 29th is 23 hours, and the October week is 169.
    const Case cases[] = {
        { "next day keeps the time", HomeRange::day, berlin(2026, 12, 18, 15), 1, berlin(2026, 12, 19, 15) },
        { "over the spring change", HomeRange::day, berlin(2026, 3, 28, 12), 1, berlin(2026, 3, 29, 12) },
        { "week back", HomeRange::week, berlin(2026, 12, 18, 15), -1, berlin(2026, 12, 11, 15) },
        { "week over the autumn change", HomeRange::week, berlin(2026, 10, 22, 9), 1, berlin(2026, 10, 29, 9) },
        { "31 January to February's last day", HomeRange::month, berlin(2025, 1, 31, 8), 1, berlin(2025, 2, 28, 8) },
        { "month back over the year", HomeRange::month, berlin(2027, 1, 15), -1, berlin(2026, 12, 15) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HomePeriod::step(c.range, c.date, c.n, berlinCalendar()), std::optional(c.expected)) << c.name;
    // So many weeks lie beyond the dates a QDateTime can hold, and the step then gives no value.
    // The shift needs qint64, as an int is too narrow for 50 places.
    EXPECT_FALSE(HomePeriod::step(HomeRange::week, berlin(2026, 1, 1), qint64(1) << 50, berlinCalendar()));
    EXPECT_FALSE(HomePeriod::step(HomeRange::day, QDateTime(), 1, berlinCalendar()));
}

TEST(HomePeriod, Texts)
{
    // Today is Friday 18 December 2026, in Berlin.
    const QDateTime now = berlin(2026, 12, 18, 15);
    struct Case {
        const char* name;
        HomeRange range;
        QDateTime date;
        Weekday first;
        const char* title;
        const char* possessive; // null: none
        const char* phrase;
    };
    // A week's title names its last day, not the end of its interval: the week from 3 March ends
    // at the midnight of the 10th but reads "Mar 9".
    const Case cases[] = {
        { "today", HomeRange::day, berlin(2026, 12, 18, 8), Weekday::monday, "Today", "Today's", "today" },
        { "yesterday", HomeRange::day, berlin(2026, 12, 17, 8), Weekday::monday, "Thu, Dec 17", nullptr, "on Thu, Dec 17" },
        { "this week", HomeRange::week, berlin(2026, 12, 14), Weekday::monday, "This Week", "This Week's", "this week" },
        { "another week from Monday", HomeRange::week, berlin(2025, 3, 5), Weekday::monday, "Mar 3 \u2013 Mar 9", nullptr,
            "in Mar 3 \u2013 Mar 9" },
        { "another week from Sunday", HomeRange::week, berlin(2025, 3, 5), Weekday::sunday, "Mar 2 \u2013 Mar 8", nullptr,
            "in Mar 2 \u2013 Mar 8" },
        { "this month", HomeRange::month, berlin(2026, 12, 1), Weekday::monday, "This Month", "This Month's", "this month" },
        { "another month", HomeRange::month, berlin(2025, 2, 28), Weekday::monday, "February 2025", nullptr, "in February 2025" },
    };
    for (const Case& c : cases) {
        const CalendarHelper calendar = berlinCalendar(c.first);
        EXPECT_EQ(HomePeriod::title(c.range, c.date, now, calendar), QString::fromUtf8(c.title)) << c.name;
        // A period that is not the current one has no possessive at all, which is different from
        // an empty text.
        EXPECT_EQ(HomePeriod::possessive(c.range, c.date, now, calendar),
            c.possessive ? std::optional(QString::fromUtf8(c.possessive)) : std::nullopt)
            << c.name;
        EXPECT_EQ(HomePeriod::phrase(c.range, c.date, now, calendar), QString::fromUtf8(c.phrase)) << c.name;
    }
    // The end instant of the shown period still counts as current.
    const HomePeriod::Interval yesterday = HomePeriod::interval(HomeRange::day, berlin(2026, 12, 17, 8), berlinCalendar());
    EXPECT_TRUE(HomePeriod::isCurrent(yesterday, berlin(2026, 12, 18)));
    // The inclusive end carries over to the title: at the stroke of midnight the 17th is still
    // called "Today", and one millisecond later it is no longer current.
    EXPECT_EQ(HomePeriod::title(HomeRange::day, berlin(2026, 12, 17, 8), berlin(2026, 12, 18), berlinCalendar()), u"Today");
    EXPECT_FALSE(HomePeriod::isCurrent(yesterday, berlin(2026, 12, 18).addMSecs(1)));
    EXPECT_EQ(HomePeriod::monthLabel(berlin(2025, 3, 4), berlinCalendar()), u"Mar 2025");
}
