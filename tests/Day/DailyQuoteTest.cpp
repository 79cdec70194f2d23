#include "FeatureUI/Day/DailyQuote.h"

#include "../QuickAdd/QuickAddTestSupport.h"
#include "support/TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(DailyQuoteTest, TableHoldsThirtyDistinctShortSentences)
{
    const QStringList& quotes = DailyQuote::quotes();
    ASSERT_EQ(quotes.size(), DailyQuote::kQuoteCount);
    EXPECT_EQ(QSet<QString>(quotes.begin(), quotes.end()).size(), quotes.size());
    for (const QString& quote : quotes) {
        EXPECT_GE(quote.size(), 17) << quote.toStdString();
        EXPECT_LE(quote.size(), 45) << quote.toStdString();
        EXPECT_TRUE(quote.endsWith(QLatin1Char('.'))) << quote.toStdString();
        EXPECT_FALSE(quote.contains(QLatin1Char('"')) || quote.contains(QChar(0x201C))) << quote.toStdString();
    }
}

TEST(DailyQuoteTest, PicksByTheDayOrdinalInTheCalendarsZone)
{
    const CalendarHelper calendar = berlinCalendar("en_US", Weekday::monday);
    // 2026-12-16 is day 739966 of the era: 739966 mod 30 = 16.
    EXPECT_EQ(DailyQuote::quote(utc(2026, 12, 16, 9), calendar), DailyQuote::quotes().at(16));
    // 1 January of year 1 is day 1.
    EXPECT_EQ(DailyQuote::quote(QDateTime(QDate(1, 1, 1), QTime(12, 0), Qt::UTC), calendar), DailyQuote::quotes().at(1));
    // The same Berlin day, morning and late evening, gives the same quote.
    EXPECT_EQ(DailyQuote::quote(utc(2026, 12, 15, 23, 30), calendar), DailyQuote::quote(utc(2026, 12, 16, 22, 30), calendar));
    // The next day moves one entry forward, wrapping; 30 days later it repeats.
    EXPECT_EQ(DailyQuote::quote(utc(2026, 12, 17, 9), calendar), DailyQuote::quotes().at(17));
    EXPECT_EQ(DailyQuote::quote(utc(2027, 1, 15, 9), calendar), DailyQuote::quote(utc(2026, 12, 16, 9), calendar));
    // 23:30 UTC is already the next day in Berlin, not in UTC.
    const CalendarHelper utcCalendar(QTimeZone::utc(), QLocale::c(), Weekday::monday);
    EXPECT_NE(DailyQuote::quote(utc(2026, 12, 16, 23, 30), calendar), DailyQuote::quote(utc(2026, 12, 16, 23, 30), utcCalendar));
    EXPECT_EQ(DailyQuote::quote(QDateTime(), calendar), DailyQuote::quotes().first());
}
