/*
 * Checks calendar arithmetic and localized date text against fixed instants. Expected instants are
 * written in UTC while the rules under test work in a zone's wall-clock time, so a result across a
 * clock change shifts by an hour in UTC. The text tests hand DateText a CalendarHelper, which
 * carries both zone and locale; two shared helpers cover New York in English and Berlin in German.
 * Expected strings with special spaces go through icu(), since plain spaces would not compare
 * equal.
 */
#include "CoreModels/DateText.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModelsTestSupport.h"

#include <QRegularExpression>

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
    // An expected text therefore cannot hold a literal underscore or tilde. Reading as UTF-8 keeps
    // the en dash in the range strings whole.
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x202F)).replace(QLatin1Char('~'), QChar(0x2009));
}

} // namespace

// Month steps keep the wall-clock time and pull the day back when the target month is shorter: 31
// January plus one month gives 28 February in 2025 and 29 February in 2024.
TEST(CalendarHelperMonths, AddingMonthsClampsToTheMonthsEnd)
{
    const CalendarHelper& calendar = newYork();
    struct Case {
        QDateTime from;
        qint64 months;
        QDateTime expected;
    };
    // Minus 13 months from January 2025 passes January 2024 and lands in December 2023, so the
    // year must carry.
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
    // A month count too large for the calendar gives no date instead of a wrapped one.
    EXPECT_EQ(calendar.addingMonths(std::numeric_limits<qint64>::max(), utc(2025, 1, 1)), std::nullopt);
}

TEST(CalendarHelperMonths, MonthAndWeekIntervalsAndSameMonth)
{
    const CalendarHelper berlin(QTimeZone("Europe/Berlin"), QLocale::c(), Weekday::monday);
    const auto march = berlin.monthInterval(utc(2025, 3, 15, 12));
    ASSERT_TRUE(march);
    // Midnight in Berlin is 23:00 UTC on 1 March but 22:00 UTC on 1 April. The end is the start of
    // the next month, so this March lasts 743 hours, not 744.
    EXPECT_EQ(march->start, utc(2025, 2, 28, 23));
    EXPECT_EQ(march->end, utc(2025, 3, 31, 22)); // April begins in summer time
    // Month membership follows the zone's date: 23:30 UTC on 28 February is already 00:30 on 1
    // March in Berlin, while 22:30 UTC is still February. The year counts too.
    EXPECT_TRUE(berlin.isSameMonth(utc(2025, 2, 28, 23, 30), utc(2025, 3, 31, 21)));
    EXPECT_FALSE(berlin.isSameMonth(utc(2025, 2, 28, 22, 30), utc(2025, 3, 1, 12)));
    EXPECT_FALSE(berlin.isSameMonth(utc(2024, 3, 10), utc(2025, 3, 10)));

    const auto week = berlin.weekInterval(utc(2025, 3, 27, 12));
    ASSERT_TRUE(week);
    // The week of Thursday 27 March runs from Monday the 24th to Monday the 31st at local
    // midnight. Clocks change on the 30th, so adding 168 hours to the start would end an hour
    // late.
    EXPECT_EQ(week->start, utc(2025, 3, 23, 23));
    EXPECT_EQ(week->end, utc(2025, 3, 30, 22));
    // withFirstWeekday returns a changed copy; the helper it is called on keeps Monday. With
    // Sunday first, the same Thursday belongs to the week starting on the 23rd.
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
    // A skeleton names the fields; the locale picks their order, punctuation and clock, so one
    // instant reads quite differently in the two columns.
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
    // Both ends fall before noon, so AM is written once, after the second time.
    EXPECT_EQ(DateText::interval(start, end, DateText::Skeleton::hourMinute, newYork()), icu("9:00~–~10:30_AM"));
    EXPECT_EQ(DateText::interval(start, end, DateText::Skeleton::monthDayHourMinute, newYork()), icu("Jan 6, 9:00~–~10:30_AM"));
    // 14:00 and 18:00 UTC are 9:00 and 13:00 in New York; the range crosses noon, so both ends
    // carry their own marker.
    EXPECT_EQ(DateText::interval(start, utc(2025, 1, 6, 18), DateText::Skeleton::hourMinute, newYork()), icu("9:00_AM~–~1:00_PM"));
    EXPECT_EQ(DateText::interval(start, end, DateText::Skeleton::hourMinute, berlinGerman()), icu("15:00–16:30 Uhr"));
    // An end before its start shows the start alone; equal ends show one time.
    EXPECT_EQ(DateText::interval(end, start, DateText::Skeleton::hourMinute, newYork()), icu("10:30_AM"));
    EXPECT_EQ(DateText::interval(start, start, DateText::Skeleton::hourMinute, newYork()), icu("9:00_AM"));
}

TEST(DateText, RelativeTextsNameNearbyMomentsAndCountTheRest)
{
    const QDateTime now = utc(2025, 3, 12, 15); // Wednesday 11:00 New York
    struct Case {
        QDateTime instant;
        const char* full;
        const char* abbreviated;
    };
    // Distances are cut down to whole units, not rounded: 5 minutes 59 seconds reads as 5 minutes,
    // 13 days as one week. A single day, week or month gets a name such as "yesterday", while a
    // single minute stays a number.
    const Case cases[] = {
        { now, "now", "now" },
        // A stamp from a clock a little behind or ahead is still now, never "in 0 seconds".
        { now.addMSecs(-400), "now", "now" },
        { now.addMSecs(400), "now", "now" },
        { now.addSecs(-30), "30 seconds ago", "30 sec. ago" },
        { now.addSecs(-60), "1 minute ago", "1 min. ago" },
        { now.addSecs(-5 * 60), "5 minutes ago", "5 min. ago" },
        { now.addSecs(5 * 60 + 59), "in 5 minutes", "in 5 min." },
        { now.addSecs(3 * 3600 + 120), "in 3 hours", "in 3 hr." },
        { now.addSecs(14 * 3600), "in 14 hours", "in 14 hr." }, // the unit goes by the distance, not the date
        { now.addSecs(-26 * 3600), "yesterday", "yesterday" },
        { now.addSecs(30 * 3600), "tomorrow", "tomorrow" },
        { now.addDays(-3), "3 days ago", "3 days ago" },
        { now.addDays(-7), "last week", "last wk." },
        { now.addDays(13), "next week", "next wk." },
        { now.addDays(-40), "last month", "last mo." },
        { now.addDays(800), "in 2 years", "in 2 yr." },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::relative(c.instant, now, newYork()), QString::fromUtf8(c.full)) << c.full;
        EXPECT_EQ(DateText::relative(c.instant, now, newYork(), DateText::RelativeStyle::abbreviated), QString::fromUtf8(c.abbreviated))
            << c.abbreviated;
    }
    EXPECT_EQ(DateText::relative(now.addSecs(-120), now, berlinGerman()), QStringLiteral("vor 2 Minuten"));
    EXPECT_EQ(DateText::relative(now.addDays(-1), now, berlinGerman()), QStringLiteral("gestern"));
    EXPECT_EQ(DateText::relative(now.addMSecs(300), now, berlinGerman()), QStringLiteral("jetzt"));
    // Just before midnight, a stamp just after it is now, not tomorrow.
    const QDateTime lateEvening = utc(2025, 3, 13, 3, 59, 59).addMSecs(800); // 23:59:59.8 New York
    // The two instants are 0.4 seconds apart but lie on different dates, at 23:59:59.8 and
    // 00:00:00.2, so a comparison by date alone would say tomorrow.
    EXPECT_EQ(DateText::relative(lateEvening.addMSecs(400), lateEvening, newYork()), QStringLiteral("now"));
    // LANG=C: English with its plurals.
    const CalendarHelper posix(QTimeZone("America/New_York"), QLocale::c(), Weekday::sunday);
    EXPECT_EQ(DateText::relative(now.addSecs(-3600), now, posix), QStringLiteral("1 hour ago"));
    EXPECT_EQ(DateText::relative(now.addSecs(-7200), now, posix), QStringLiteral("2 hours ago"));
}

// Every short time the views show, in each locale and clock: hours and
// minutes, never seconds. LANG=C reads as the POSIX English clock.
TEST(DateText, ShortTimesNeverHoldSeconds)
{
    const QRegularExpression seconds(QStringLiteral("\\d:\\d\\d:\\d\\d"));
    const QDateTime instant = utc(2025, 1, 6, 11, 30, 45); // 12:30:45 in Berlin, 11:30:45 in London, 6:30:45 in New York
    struct Locale {
        const char* zone;
        QLocale locale;
        const char* time; // the short time
    };
    const Locale locales[] = {
        { "America/New_York", QLocale(QStringLiteral("en_US")), "6:30_AM" }, // 12-hour
        { "Europe/London", QLocale(QStringLiteral("en_GB")), "11:30" }, // 24-hour
        { "Europe/Berlin", QLocale(QStringLiteral("de_DE")), "12:30" }, // 24-hour
        { "Europe/Berlin", QLocale::c(), "12:30_PM" },
    };
    for (const Locale& l : locales) {
        const CalendarHelper calendar(QTimeZone(l.zone), l.locale, Weekday::monday);
        const std::string name = l.locale.name().toStdString();
        EXPECT_EQ(DateText::shortTime(instant, calendar), icu(l.time)) << name;
        EXPECT_EQ(DateText::format(instant, DateText::Skeleton::hourMinute, calendar), icu(l.time)) << name;
        // In the raw skeletons, j asks ICU for the locale's preferred hour form, so one skeleton
        // serves both 12-hour and 24-hour locales.
        const QString texts[] = {
            DateText::format(instant, DateText::Skeleton::monthDayHourMinute, calendar),
            DateText::format(instant, DateText::Skeleton::yearMonthDayHourMinute, calendar),
            DateText::format(instant, u"yMMMMdjm", calendar),
            DateText::format(instant, u"EEEMMMdjm", calendar),
            DateText::interval(instant, instant.addSecs(5400), DateText::Skeleton::hourMinute, calendar),
            DateText::interval(instant, instant.addSecs(5400), DateText::Skeleton::monthDayHourMinute, calendar),
        };
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(seconds)) << name << ": " << text.toStdString();
            // Without this check, a text that left the time out altogether would pass the one
            // above.
            EXPECT_TRUE(text.contains(QLatin1Char(':'))) << name << ": " << text.toStdString();
        }
    }
}

// Berlin skips from 02:00 to 03:00 on 29 March 2026, at 01:00 UTC, so 02:00, 02:30 and 03:00 all
// give that one instant. On 25 October 02:30 comes twice, at 00:30 and 01:30 UTC, and the earlier
// is chosen. The day argument supplies a date read in the helper's zone: 23:30 UTC on 16 December
// is already the 17th.
TEST(CalendarHelperTimes, SettingTimeTakesTheFirstInstantAfterAGapAndTheFirstOfARepeat)
{
    const CalendarHelper& calendar = berlinGerman();
    struct Case {
        const char* name;
        QDateTime day;
        int hour, minute, second;
        std::optional<QDateTime> expected;
    };
    const Case cases[] = {
        { "plain winter day", utc(2026, 12, 16, 9), 15, 45, 20, utc(2026, 12, 16, 14, 45, 20) },
        { "skipped 02:30 becomes the change itself", utc(2026, 3, 29, 12), 2, 30, 0, utc(2026, 3, 29, 1) },
        { "skipped 02:00 too", utc(2026, 3, 29, 12), 2, 0, 0, utc(2026, 3, 29, 1) },
        { "03:00 after the gap", utc(2026, 3, 29, 12), 3, 0, 0, utc(2026, 3, 29, 1) },
        { "repeated 02:30, first in summer time", utc(2026, 10, 25, 12), 2, 30, 0, utc(2026, 10, 25, 0, 30) },
        { "the day is the wall-clock day of the zone", utc(2026, 12, 16, 23, 30), 8, 0, 0, utc(2026, 12, 17, 7) },
        { "hour out of range", utc(2026, 12, 16), 24, 0, 0, std::nullopt },
        { "negative minute", utc(2026, 12, 16), 10, -1, 0, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(calendar.settingTime(c.day, c.hour, c.minute, c.second), c.expected) << c.name;
    // An invalid day gives no result, like the hour of 24 and the minute of -1 above, which do not
    // roll over.
    EXPECT_EQ(calendar.settingTime(QDateTime(), 10, 0, 0), std::nullopt);
}

TEST(DateText, FullDatesWeekdaySymbolsAndTheClock)
{
    EXPECT_EQ(DateText::fullDate(utc(2026, 12, 14, 15), newYork()), QStringLiteral("Monday, December 14, 2026"));
    EXPECT_EQ(DateText::fullDate(utc(2026, 12, 14, 12), berlinGerman()), QStringLiteral("Montag, 14. Dezember 2026"));
    // The day is the zone's: 02:00 UTC is still the 13th in New York.
    EXPECT_EQ(DateText::fullDate(utc(2026, 12, 14, 2), newYork()), QStringLiteral("Sunday, December 13, 2026"));

    // Index 0 is Sunday in both lists, even though the German helper starts its week on Monday.
    // Letters repeat, so a weekday is known by its position and not by its symbol.
    EXPECT_EQ(DateText::narrowWeekdaySymbols(newYork()), (QStringList { "S", "M", "T", "W", "T", "F", "S" }));
    EXPECT_EQ(DateText::narrowWeekdaySymbols(berlinGerman()), (QStringList { "S", "M", "D", "M", "D", "F", "S" }));

    EXPECT_TRUE(DateText::uses12HourClock(newYork()));
    EXPECT_FALSE(DateText::uses12HourClock(berlinGerman()));
    const CalendarHelper taiwan(QTimeZone("Asia/Taipei"), QLocale(QStringLiteral("zh_TW")), Weekday::sunday);
    EXPECT_TRUE(DateText::uses12HourClock(taiwan)) << "ah時";
    const CalendarHelper british(QTimeZone("Europe/London"), QLocale(QStringLiteral("en_GB")), Weekday::monday);
    EXPECT_FALSE(DateText::uses12HourClock(british));

    // Hours with named periods of the day ("B h") have no AM or PM to choose.
    EXPECT_FALSE(DateText::hasAmPmField(u"B h"));
    // Text between single quotes in an ICU pattern is literal, so the a in 'Uhr a' is no field,
    // while the a after 'Uhr' is one. A doubled quote is a literal apostrophe and opens no quoted
    // part.
    EXPECT_FALSE(DateText::hasAmPmField(u"HH 'Uhr a'"));
    EXPECT_FALSE(DateText::hasAmPmField(u"HH''"));
    EXPECT_TRUE(DateText::hasAmPmField(u"h 'Uhr' a"));
    EXPECT_TRUE(DateText::hasAmPmField(u"ah時"));
}
