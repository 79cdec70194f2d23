/*
 * Pins the greeting line, its symbol and the way a first name is taken from the account's comment
 * field. Dates are built in Berlin time, while the calendar passed along decides which hour the
 * greeting goes by.
 */
#include "FeatureUI/Home/Greeting.h"
#include "HomeTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(Greeting, TextAndSymbolByHour)
{
    const CalendarHelper calendar = berlinCalendar();
    struct Case {
        int hour;
        int minute;
        const char* text;
        const char* symbol;
    };
    // Rows sit on both sides of the changes at 5, 12, 17 and 20 o'clock. Text and symbol don't
    // change together: 19:59 and 20:00 both say good evening, but the symbol goes from horizon to
    // moon.
    const Case cases[] = {
        { 4, 59, "Good evening", "moon.stars.fill" },
        { 5, 0, "Good morning", "sun.max.fill" },
        { 11, 59, "Good morning", "sun.max.fill" },
        { 12, 0, "Good afternoon", "sun.max.fill" },
        { 16, 59, "Good afternoon", "sun.max.fill" },
        { 17, 0, "Good evening", "sun.horizon.fill" },
        { 19, 59, "Good evening", "sun.horizon.fill" },
        { 20, 0, "Good evening", "moon.stars.fill" },
        { 0, 0, "Good evening", "moon.stars.fill" },
    };
    for (const Case& c : cases) {
        const QDateTime date = berlin(2026, 12, 18, c.hour, c.minute);
        EXPECT_EQ(Greeting::text(date, std::nullopt, calendar), QString::fromLatin1(c.text)) << c.hour << ":" << c.minute;
        EXPECT_EQ(Greeting::symbol(date, calendar), QString::fromLatin1(c.symbol)) << c.hour << ":" << c.minute;
    }
}

TEST(Greeting, NameAndZone)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime morning = berlin(2026, 12, 18, 9);
    // An empty name counts as no name and leaves out the comma, while a single space is a name and
    // gives the comma plus two spaces.
    EXPECT_EQ(Greeting::text(morning, QString(), calendar), "Good morning");
    EXPECT_EQ(Greeting::text(morning, QStringLiteral("Ann"), calendar), "Good morning, Ann");
    EXPECT_EQ(Greeting::text(morning, QStringLiteral(" "), calendar), "Good morning,  ");
    // 09:00 in Berlin is 17:00 in Tokyo.
    const CalendarHelper tokyo { QTimeZone("Asia/Tokyo"), QLocale(QStringLiteral("en_US")), Weekday::monday };
    EXPECT_EQ(Greeting::text(morning, std::nullopt, tokyo), "Good evening");
    EXPECT_EQ(Greeting::symbol(morning, tokyo), "sun.horizon.fill");
}

TEST(Greeting, FirstNameFromTheAccountComment)
{
    struct Case {
        std::optional<QByteArray> comment;
        std::optional<QString> first;
    };
    // The name is the first space-separated word before the first comma: "Ann Smith,,," is cut to
    // "Ann Smith", then to "Ann". Leading spaces are skipped, a tab does not split, and nothing
    // left before the comma gives nullopt. Bytes are read as UTF-8, so C3 B6 becomes one letter,
    // U+00F6.
    const Case cases[] = {
        { QByteArray("Ann Smith,,,"), QStringLiteral("Ann") },
        { QByteArray("  Ann"), QStringLiteral("Ann") },
        { QByteArray("   "), std::nullopt },
        { QByteArray("Ann\tSmith"), QStringLiteral("Ann\tSmith") },
        { QByteArray(""), std::nullopt },
        { QByteArray(",Room 12"), std::nullopt },
        { QByteArray("J\xC3\xB6rg M\xC3\xBCller,2,,"), QStringLiteral("J\u00F6rg") },
        { std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Greeting::userFirstName([&] { return c.comment; }), c.first) << c.comment.value_or("<no entry>").constData();
    }
}

TEST(Greeting, SystemAccountIsReadable)
{
    // Whatever the test account's comment says, reading it must not fail or hang.
    const std::optional<QByteArray> comment = Greeting::systemAccountComment();
    EXPECT_EQ(Greeting::userFirstName(), Greeting::firstName(comment));
}
