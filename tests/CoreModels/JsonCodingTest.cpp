/*
 * Encodes C++ values to JSON, decodes literal JSON back, and pins both the results and the kind of
 * DecodingError that bad input raises. Most failures go through expectDecodingFails from the
 * support header, while tests that also look at the message, coding path or debug text catch the
 * error themselves. Dates are tried in two forms, chosen by the JsonCoding argument, with seconds
 * since 2001 as the default. The last two tests cover the TextRules helpers for trimming,
 * lower-casing, line splitting and searching.
 */
#include "CoreModels/JsonCoding.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/NoteParagraph.h"
#include "CoreModels/TextRules.h"
#include "CoreModels/Weekday.h"
#include "CoreModelsTestSupport.h"

#include <cmath>
#include <limits>

using namespace vantle;
using namespace vantle::test;
using Kind = DecodingError::Kind;

TEST(JsonCoding, DatesReadBackInBothForms)
{
    // The 750 ms part tells the two forms apart: one must keep it and the other must drop it.
    const QDateTime instant = utc(2025, 3, 4, 9, 30, 0, 750);
    // The reference-date form keeps the milliseconds.
    const auto seconds = encodeJson(instant);
    // From 2001-01-01 to 2025-03-04 is 8828 days, or 762739200 s; 09:30 adds 34200 s and the
    // milliseconds add 0.75. A fraction of .75 is exact in binary, so the value can be read back
    // without rounding.
    EXPECT_DOUBLE_EQ(seconds.get<double>(), 762773400.75);
    EXPECT_EQ(decodeJson<QDateTime>(seconds), instant);
    EXPECT_EQ(decodeJson<QDateTime>(json("0")), utc(2001, 1, 1));
    // The ISO-8601 form writes whole seconds in UTC.
    const auto text = encodeJson(instant, JsonCoding::iso8601());
    // The fraction is cut off, not rounded: 09:30:00.750 stays at second 00 instead of moving to
    // 01. This form therefore loses data, and the next check expects the instant without its
    // milliseconds.
    EXPECT_EQ(text, "2025-03-04T09:30:00Z");
    EXPECT_EQ(decodeJson<QDateTime>(text, JsonCoding::iso8601()), utc(2025, 3, 4, 9, 30));
    // Berlin is one hour ahead of UTC in January, so 10:30 local must be written as 09:30Z.
    // Writing the local clock time with a Z would name a different instant.
    const QDateTime berlin(QDate(2025, 1, 10), QTime(10, 30), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(encodeJson(berlin, JsonCoding::iso8601()), "2025-01-10T09:30:00Z");
}

TEST(JsonCoding, Iso8601Parser)
{
    struct Case {
        const char* text;
        // Empty means that the parser must refuse the text.
        std::optional<QDateTime> expected;
    };
    // An offset is subtracted to reach UTC: 10:30+01:00 is 09:30, and 09:30-02:30 is 12:00. The
    // refused rows each break one rule: no zone, a day that February lacks, hour 24, a space in
    // place of the T, trailing text, and a decimal point with no digits after it.
    const Case cases[] = {
        { "2025-03-04T09:30:00Z", utc(2025, 3, 4, 9, 30) },
        { "2025-03-04T09:30:00.250Z", utc(2025, 3, 4, 9, 30, 0, 250) },
        { "2025-03-04T10:30:00+01:00", utc(2025, 3, 4, 9, 30) },
        { "2025-03-04T09:30:00-02:30", utc(2025, 3, 4, 12, 0) },
        { "2025-03-04T09:30:00", std::nullopt },
        { "2025-02-30T09:30:00Z", std::nullopt },
        { "2025-03-04T24:00:00Z", std::nullopt },
        { "2025-03-04 09:30:00Z", std::nullopt },
        { "2025-03-04T09:30:00Zx", std::nullopt },
        { "2025-03-04T09:30:00.Z", std::nullopt },
        { "tomorrow", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseIso8601(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// A JSON value of the right type that the target cannot hold is dataCorrupted; a value of the
// wrong JSON type is typeMismatch. The two must stay distinct.
TEST(JsonCoding, NumbersThatDoNotFitAreDecodingErrors)
{
    EXPECT_EQ(decodeJson<qint64>(json("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(decodeJson<qint64>(json("-9223372036854775808")), std::numeric_limits<qint64>::min());
    // A number written with a point or an exponent is still accepted as an integer when its value
    // is whole.
    EXPECT_EQ(decodeJson<qint64>(json("2.0")), 2);
    EXPECT_EQ(decodeJson<qint64>(json("1e3")), 1000);
    // The first two are 2^63 and 2^64-1, which the JSON library keeps as unsigned integers and
    // which would turn negative if simply converted. The others are parsed as doubles, where
    // converting an out-of-range value to qint64 is undefined, so the range has to be checked
    // before the cast.
    for (const char* text : { "9223372036854775808", "18446744073709551615", "1e19", "-1e19", "2.5", "1e300" })
        expectDecodingFails<qint64>(json(text), Kind::dataCorrupted);
    expectDecodingFails<qint64>(json("true"), Kind::typeMismatch);
    expectDecodingFails<qint64>(json("\"1\""), Kind::typeMismatch);

    EXPECT_EQ(decodeJson<double>(json("-900")), -900.0);
    // JSON has no literal for infinity or NaN, so these values are built directly instead of being
    // parsed from text.
    expectDecodingFails<double>(nlohmann::json(std::numeric_limits<double>::infinity()), Kind::dataCorrupted);
    expectDecodingFails<double>(nlohmann::json(std::nan("")), Kind::dataCorrupted);
    // The JSON library would print a non-finite number as null, so encoding has to throw before it
    // gets that far.
    EXPECT_THROW((void)encodeJson(std::numeric_limits<double>::infinity()), EncodingError);
    // A date of seconds far outside any calendar is refused, not overflowed.
    expectDecodingFails<QDateTime>(json("1e300"), Kind::dataCorrupted, {}, JsonCoding {});
    // Weekday's range is checked after the number fits.
    expectDecodingFails<Weekday>(json("4294967298"), Kind::dataCorrupted);
}

TEST(JsonCoding, TextAndUrls)
{
    // Text entering from a stored form is NFC: "e" + combining acute becomes "é".
    EXPECT_EQ(decodeJson<QString>(json("\"e\\u0301\"")), QString(QChar(0x00E9)));
    // A null is not taken for an empty string, and a number is not turned into text.
    expectDecodingFails<QString>(json("null"), Kind::typeMismatch);
    expectDecodingFails<QString>(json("3"), Kind::typeMismatch);
    const QUrl url(QStringLiteral("https://example.com/a b?q=1"));
    // The space is percent-encoded on output, and decoding that text gives a URL equal to the
    // first one.
    EXPECT_EQ(encodeJson(url), "https://example.com/a%20b?q=1");
    EXPECT_EQ(decodeJson<QUrl>(encodeJson(url)), url);
    // An empty string has the right JSON type, so it is refused for its value, as is the unclosed
    // IPv6 bracket below.
    expectDecodingFails<QUrl>(json("\"\""), Kind::dataCorrupted);
    expectDecodingFails<QUrl>(json("\"http://[::1\""), Kind::dataCorrupted);
}

TEST(JsonCoding, ObjectReaderKeyRules)
{
    const auto object = json(R"({"a":1,"n":null})");
    const JsonObjectReader reader(object, {});
    EXPECT_EQ(reader.required<qint64>("a"), 1);
    // A null and an absent key are both read as no value, and optionalOr uses its fallback for the
    // null as well.
    EXPECT_EQ(reader.optional<qint64>("n"), std::nullopt);
    EXPECT_EQ(reader.optional<qint64>("missing"), std::nullopt);
    EXPECT_EQ(reader.optionalOr<qint64>("n", 7), 7);
    // Caught by hand because the user-facing description is checked along with the kind.
    try {
        (void)reader.required<qint64>("missing");
        ADD_FAILURE();
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), Kind::keyNotFound);
        EXPECT_EQ(error.errorDescription(), QStringLiteral("The data couldn't be read because it is missing."));
    }
    // A key that is present but null does not satisfy required().
    EXPECT_THROW((void)reader.required<qint64>("n"), DecodingError);
    expectDecodingFails<LocalDate>(json("[]"), Kind::typeMismatch);
    // A nested failure names where it happened.
    try {
        (void)decodeJson<QList<LocalDate>>(json(R"([{"year":1,"month":2,"day":3},{"year":1,"month":"x","day":3}])"));
        ADD_FAILURE();
    } catch (const DecodingError& error) {
        // The path runs from the outside in, and array positions count from zero. The first
        // element is valid, so the failure belongs to index 1 and, inside it, to the month key.
        EXPECT_EQ(error.codingPath(), (QStringList { QStringLiteral("Index 1"), QStringLiteral("month") }));
    }
}

TEST(JsonCoding, TaggedVariantNeedsExactlyOneCase)
{
    // The index is the position in the list of names passed in, so "b" gives 1. The unknown key
    // "zzz" is ignored and does not count as a second case.
    EXPECT_EQ(readJsonCase(json(R"({"b":{},"zzz":1})"), { "a", "b" }).index, 1u);
    for (const char* text : { "{}", R"({"a":{},"b":{}})", R"({"other":{}})" })
        EXPECT_THROW((void)readJsonCase(json(text), { "a", "b" }), DecodingError) << text;
    // The loop above has already asserted that this input throws; this block looks at which error
    // it is.
    try {
        (void)readJsonCase(json(R"({"a":{},"b":{}})"), { "a", "b" });
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), Kind::typeMismatch);
        EXPECT_EQ(error.debugDescription(), oneKey);
    }
    // Even a case that carries no values needs an object as its payload, so the number 3 is a type
    // mismatch.
    expectDecodingFails<NoteParagraph::Style>(json(R"({"body":3})"), Kind::typeMismatch);
}

TEST(JsonCoding, TextThatIsNotJson)
{
    // Empty text, a cut-off object, a trailing comma, a misspelled literal and a byte that is not
    // valid UTF-8.
    for (const char* text : { "", "{", "[1,]", "{\"a\":tru}", "\xff" }) {
        try {
            (void)decodeJsonText<LocalDate>(text);
            ADD_FAILURE() << text;
        } catch (const DecodingError& error) {
            // Syntax errors must arrive as DecodingError. An exception of the JSON library's own
            // type would pass this handler and fail the test.
            EXPECT_EQ(error.kind(), Kind::dataCorrupted);
        }
    }
}

TEST(TextRules, TrimLowerAndLines)
{
    // Trimming also removes the Unicode line separator U+2028 and the no-break space U+00A0, but
    // leaves the inner space alone.
    EXPECT_EQ(TextRules::trimmed(QStringLiteral(" \t\n\u2028 a b \u00A0\r\n")), QStringLiteral("a b"));
    EXPECT_EQ(TextRules::lowercased(QStringLiteral("ÄBC")), QStringLiteral("äbc"));
    // Full lower-casing: capital I with dot above becomes i and a combining dot.
    EXPECT_EQ(TextRules::lowercased(QString(QChar(0x0130))), QStringLiteral("i\u0307"));
    struct Case {
        QString text;
        QStringList lines;
    };
    // Only a lone "\n" splits; "\r\n" and "\r" stay inside their line. Text with n such breaks
    // gives n+1 lines, so empty text gives one empty line and "\n" gives two.
    const Case cases[] = {
        { QString(), { QString() } },
        { QStringLiteral("a\nb"), { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("a\n\nb\n"), { QStringLiteral("a"), QString(), QStringLiteral("b"), QString() } },
        { QStringLiteral("a\r\nb"), { QStringLiteral("a\r\nb") } },
        { QStringLiteral("\n"), { QString(), QString() } },
        { QStringLiteral("a\rb"), { QStringLiteral("a\rb") } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRules::splitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextRules, ContainsIgnoringCase)
{
    EXPECT_TRUE(TextRules::containsIgnoringCase(QStringLiteral("Calendar"), QStringLiteral("CAL")));
    // The needle is a decomposed capital É and the text holds a composed é, so both case and
    // Unicode form must be evened out before comparing.
    EXPECT_TRUE(TextRules::containsIgnoringCase(QStringLiteral("Café"), QStringLiteral("E\u0301")));
    // An empty needle is found in any text.
    EXPECT_TRUE(TextRules::containsIgnoringCase(QStringLiteral("Notes"), QString()));
    EXPECT_FALSE(TextRules::containsIgnoringCase(QStringLiteral("Go to Today"), QStringLiteral("jump")));
}
