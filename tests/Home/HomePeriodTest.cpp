#include "FeatureUI/Home/HomePeriod.h"
#include "CoreModels/EnumTraits.h"
#include "HomeTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(HomePeriod, Intervals)
{
    struct Case {
        const char* name;
        HomeRange range;
        QDateTime date;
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
        EXPECT_LE(interval.start, date);
    }
}

TEST(HomePeriod, CompletedQueryStartsOneMonthBefore)
{
    const CalendarHelper calendar = berlinCalendar();
    const HomePeriod::Interval january = HomePeriod::interval(HomeRange::month, berlin(2027, 1, 10), calendar);
    EXPECT_EQ(HomePeriod::completedFrom(january, calendar), berlin(2026, 12, 1));
    const HomePeriod::Interval day = HomePeriod::interval(HomeRange::day, berlin(2026, 3, 31, 9), calendar);
    EXPECT_EQ(HomePeriod::completedFrom(day, calendar), berlin(2026, 2, 28));
}
