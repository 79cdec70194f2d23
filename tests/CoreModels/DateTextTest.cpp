#include "CoreModels/DateText.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModelsTestSupport.h"

using namespace vantle;
using namespace vantle::test;

namespace {

const CalendarHelper& newYork()
{
    static const CalendarHelper calendar(QTimeZone("America/New_York"), QLocale(QStringLiteral("en_US")), Weekday::sunday);
    return calendar;
}

const CalendarHelper& berlinGerman()
{
    static const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE")), Weekday::monday);
    return calendar;
}

// ICU 72's narrow no-break space before AM/PM and thin spaces around the range dash.
QString icu(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x202F)).replace(QLatin1Char('~'), QChar(0x2009));
}

} // namespace

TEST(CalendarHelperMonths, AddingMonthsClampsToTheMonthsEnd)
{
    const CalendarHelper& calendar = newYork();
    struct Case {
        QDateTime from;
        qint64 months;
        QDateTime expected;
    };
    const Case cases[] = {
        { utc(2025, 1, 31, 15), 1, utc(2025, 2, 28, 15) }, // 10:00 local both times
        { utc(2024, 1, 31, 15), 1, utc(2024, 2, 29, 15) },
        { utc(2025, 3, 31, 14), -1, utc(2025, 2, 28, 15) }, // across the spring change, still 10:00 local
        { utc(2025, 12, 15, 15), 1, utc(2026, 1, 15, 15) },
        { utc(2025, 1, 15, 15), -13, utc(2023, 12, 15, 15) },
        { utc(2025, 5, 31, 14), 0, utc(2025, 5, 31, 14) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(calendar.addingMonths(c.months, c.from), c.expected) << c.from.toString(Qt::ISODate).toStdString() << " " << c.months;
    EXPECT_EQ(calendar.addingMonths(std::numeric_limits<qint64>::max(), utc(2025, 1, 1)), std::nullopt);
}

TEST(CalendarHelperMonths, MonthAndWeekIntervalsAndSameMonth)
{
    const CalendarHelper berlin(QTimeZone("Europe/Berlin"), QLocale::c(), Weekday::monday);
    const auto march = berlin.monthInterval(utc(2025, 3, 15, 12));
    ASSERT_TRUE(march);
    EXPECT_EQ(march->start, utc(2025, 2, 28, 23));
    EXPECT_EQ(march->end, utc(2025, 3, 31, 22)); // April begins in summer time
    EXPECT_TRUE(berlin.isSameMonth(utc(2025, 2, 28, 23, 30), utc(2025, 3, 31, 21)));
    EXPECT_FALSE(berlin.isSameMonth(utc(2025, 2, 28, 22, 30), utc(2025, 3, 1, 12)));
    EXPECT_FALSE(berlin.isSameMonth(utc(2024, 3, 10), utc(2025, 3, 10)));

    const auto week = berlin.weekInterval(utc(2025, 3, 27, 12));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->start, utc(2025, 3, 23, 23));
    EXPECT_EQ(week->end, utc(2025, 3, 30, 22));
    const CalendarHelper sundays = berlin.withFirstWeekday(Weekday::sunday);
    EXPECT_EQ(sundays.firstWeekday(), Weekday::sunday);
    EXPECT_EQ(berlin.firstWeekday(), Weekday::monday);
    EXPECT_EQ(sundays.weekInterval(utc(2025, 3, 27, 12))->start, utc(2025, 3, 22, 23));
}

TEST(DateText, SkeletonsFollowTheLocale)
{
    const QDateTime instant = utc(2025, 1, 6, 20, 30); // 15:30 in New York, 21:30 in Berlin
    struct Case {
        DateText::Skeleton skeleton;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        { DateText::Skeleton::hourMinute, "3:30_PM", "21:30" },
        { DateText::Skeleton::monthDayHourMinute, "Jan 6, 3:30_PM", "6. Jan., 21:30" },
        { DateText::Skeleton::weekdayMonthDay, "Monday, Jan 6", "Montag, 6. Jan." },
        { DateText::Skeleton::monthYear, "January 2025", "Januar 2025" },
        { DateText::Skeleton::monthDay, "Jan 6", "6. Jan." },
        { DateText::Skeleton::year, "2025", "2025" },
        { DateText::Skeleton::yearMonthDay, "Jan 6, 2025", "6. Jan. 2025" },
        { DateText::Skeleton::yearMonthDayHourMinute, "Jan 6, 2025, 3:30_PM", "6. Jan. 2025, 21:30" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::format(instant, c.skeleton, newYork()), icu(c.english)) << c.english;
        EXPECT_EQ(DateText::format(instant, c.skeleton, berlinGerman()), icu(c.german)) << c.german;
    }
    EXPECT_EQ(DateText::shortTime(instant, newYork()), icu("3:30_PM"));
    EXPECT_EQ(DateText::shortTime(instant, berlinGerman()), icu("21:30"));
    // A zone ICU has no name for still gives its wall-clock time.
    const CalendarHelper offset(QTimeZone(3600), QLocale(QStringLiteral("en_US")), Weekday::sunday);
    EXPECT_EQ(DateText::shortTime(instant, offset), icu("9:30_PM"));
    EXPECT_EQ(DateText::format(QDateTime(), DateText::Skeleton::monthDay, newYork()), QString());
}

TEST(DateText, IntervalsShareTheirCommonParts)
{
    const QDateTime start = utc(2025, 1, 6, 14); // 9:00 New York
    const QDateTime end = utc(2025, 1, 6, 15, 30);
    EXPECT_EQ(DateText::interval(start, end, DateText::Skeleton::hourMinute, newYork()), icu("9:00~–~10:30_AM"));
    EXPECT_EQ(DateText::interval(start, end, DateText::Skeleton::monthDayHourMinute, newYork()), icu("Jan 6, 9:00~–~10:30_AM"));
    EXPECT_EQ(DateText::interval(start, utc(2025, 1, 6, 18), DateText::Skeleton::hourMinute, newYork()), icu("9:00_AM~–~1:00_PM"));
    EXPECT_EQ(DateText::interval(start, end, DateText::Skeleton::hourMinute, berlinGerman()), icu("15:00–16:30 Uhr"));
    // An end before its start shows the start alone; equal ends show one time.
    EXPECT_EQ(DateText::interval(end, start, DateText::Skeleton::hourMinute, newYork()), icu("10:30_AM"));
    EXPECT_EQ(DateText::interval(start, start, DateText::Skeleton::hourMinute, newYork()), icu("9:00_AM"));
}

TEST(DateText, RelativeTextsPickTheLargestWholeUnit)
{
    const QDateTime now = utc(2025, 3, 12, 15); // Wednesday 11:00 New York
    struct Case {
        QDateTime instant;
        const char* full;
        const char* abbreviated;
    };
    const Case cases[] = {
        { now.addSecs(-5 * 60), "5 minutes ago", "5 min. ago" },
        { now.addSecs(5 * 60 + 59), "in 5 minutes", "in 5 min." },
        { now.addSecs(-30), "30 seconds ago", "30 sec. ago" },
        { now, "in 0 seconds", "in 0 sec." },
        { now.addSecs(3 * 3600 + 120), "in 3 hours", "in 3 hr." },
        { now.addSecs(-26 * 3600), "1 day ago", "1 day ago" },
        { now.addDays(13), "in 1 week", "in 1 wk." },
        { now.addDays(-40), "1 month ago", "1 mo. ago" },
        { now.addDays(800), "in 2 years", "in 2 yr." },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::relative(c.instant, now, newYork()), QString::fromUtf8(c.full)) << c.full;
        EXPECT_EQ(DateText::relative(c.instant, now, newYork(), DateText::RelativeStyle::abbreviated), QString::fromUtf8(c.abbreviated))
            << c.abbreviated;
    }
    EXPECT_EQ(DateText::relative(now.addSecs(-120), now, berlinGerman()), QStringLiteral("vor 2 Minuten"));
    // LANG=C: English with its plurals.
    const CalendarHelper posix(QTimeZone("America/New_York"), QLocale::c(), Weekday::sunday);
    EXPECT_EQ(DateText::relative(now.addSecs(-3600), now, posix), QStringLiteral("1 hour ago"));
    EXPECT_EQ(DateText::relative(now.addSecs(-7200), now, posix), QStringLiteral("2 hours ago"));
}

TEST(DateText, NamedRelativeTextsNameTheNearbyDays)
{
    const QDateTime now = utc(2025, 3, 12, 15); // Wednesday 11:00 New York
    struct Case {
        QDateTime instant;
        const char* named;
    };
    const Case cases[] = {
        { now, "now" },
        { now.addSecs(-5 * 60), "5 minutes ago" },
        { now.addSecs(-26 * 3600), "yesterday" },
        { now.addSecs(30 * 3600), "tomorrow" },
        { now.addSecs(14 * 3600), "in 14 hours" }, // the unit goes by the distance, not the date
        { now.addDays(-3), "3 days ago" },
        { now.addDays(-7), "last week" },
        { now.addDays(13), "next week" },
        { now.addDays(-40), "last month" },
        { now.addDays(-800), "2 years ago" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::relative(c.instant, now, newYork(), DateText::RelativeStyle::full, DateText::RelativePresentation::named),
            QString::fromUtf8(c.named))
            << c.named;
    }
    EXPECT_EQ(
        DateText::relative(now.addDays(-1), now, berlinGerman(), DateText::RelativeStyle::full, DateText::RelativePresentation::named),
        QStringLiteral("gestern"));
}
