/*
 * Checks the pure functions behind release notes: decoding the JSON document, parsing and ordering
 * versions, and writing a release's date for display. Decoding is strict about version, date and
 * level, where one bad release fails the whole document, and forgiving about the other fields,
 * which fall back to defaults. Version parsing gives no value for text it cannot read, while the
 * display date gives back the text as written. The tests are mostly tables of input and expected
 * result and share no state.
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include "CoreModels/CalendarHelper.h"

#include "support/TestSupport.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace vantle {
namespace {

struct DocumentCase {
    const char* name;
    const char* json;
    int releases; // -1: the document fails
};

TEST(ReleaseNotesDocument, DecodesStrictlyWhatIdentifiesAReleaseAndLenientlyTheRest)
{
    // The date only has to be a string here: "d" decodes, while the number 20250305 fails. Whether
    // it names a real day matters only to displayDate.
    const DocumentCase cases[] = {
        { "empty list", R"({"releases": []})", 0 },
        { "no releases key", "{}", -1 },
        { "releases not an array", R"({"releases": {}})", -1 },
        { "not json", "release notes", -1 },
        { "top level array", "[]", -1 },
        { "minimal", R"({"releases": [{"version":"2.4.1","date":"2025-03-05","level":"patch"}]})", 1 },
        { "capital level fails all",
            R"({"releases": [{"version":"1.0.0","date":"d","level":"minor"},{"version":"2.0.0","date":"d","level":"Major"}]})", -1 },
        { "missing version", R"({"releases": [{"date":"d","level":"minor"}]})", -1 },
        { "date not a string", R"({"releases": [{"version":"1.0.0","date":20250305,"level":"minor"}]})", -1 },
        { "release not an object", R"({"releases": [1]})", -1 },
        { "extra keys ignored", R"({"releases": [{"version":"1.0.0","date":"d","level":"major","x":1}], "y": [1]})", 1 },
    };
    for (const DocumentCase& c : cases) {
        const auto decoded = decodeReleaseNotes(QByteArray(c.json));
        // Zero and -1 are different outcomes: an empty list is a valid document with no releases.
        if (c.releases < 0)
            EXPECT_FALSE(decoded) << c.name;
        else
            EXPECT_TRUE(decoded && decoded->releases.size() == c.releases) << c.name;
    }
}

TEST(ReleaseNotesDocument, OptionalFieldsFallBackAndChangesDropOnlyUnknownTypes)
{
    // Each release tries different fallbacks: a null headline, a text for updatedAt and an unknown
    // change type; then a change without text; then a numeric headline and changes that are not an
    // array.
    const QByteArray json = R"({"generatedAt": 1500.5, "releases": [
        {"version":"3.0.0","date":"2025-03-05","level":"major","headline":null,"updatedAt":"yesterday",
         "changes":[{"type":"fixed","text":"F1"},{"type":"security","text":"S"},{"type":"new","text":"N"},{"type":"fixed","text":"F2"}]},
        {"version":"2.9.0","date":"x","level":"minor","headline":"Two nine","updatedAt":500,
         "changes":[{"type":"new","text":"kept?"},{"type":"new"}]},
        {"version":"2.8.0","date":"x","level":"patch","headline":7,"changes":"none"}
    ]})";
    const auto decoded = decodeReleaseNotes(json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->generatedAt, 1500.5);
    const Release& first = decoded->releases[0];
    EXPECT_EQ(first.headline, QString());
    // "yesterday" is not a number, so updatedAt falls back to 0, the start of 1970.
    EXPECT_EQ(first.updatedAtDate(), test::utc(1970, 1, 1));
    const QList<ReleaseChange> expected { { ReleaseChangeType::Fixed, "F1" }, { ReleaseChangeType::New, "N" },
        { ReleaseChangeType::Fixed, "F2" } };
    // Only the "security" change is gone; the others keep the document's order.
    EXPECT_EQ(first.changes, expected);
    const QList<ReleaseChangeGroup> groups = first.groupedChanges();
    ASSERT_EQ(groups.size(), 2);
    // New comes first although the document begins with a fixed change, so groups do not follow
    // first appearance. Within a group the order is kept, F1 before F2.
    EXPECT_EQ(groups[0].type, ReleaseChangeType::New);
    EXPECT_EQ(groups[1].type, ReleaseChangeType::Fixed);
    EXPECT_EQ(groups[1].changes.size(), 2);
    EXPECT_EQ(groups[1].changes[1].text, QStringLiteral("F2"));

    const Release& second = decoded->releases[1];
    EXPECT_TRUE(second.changes.isEmpty()); // one malformed change empties the list
    // The number counts milliseconds: 500 is half a second after the start of 1970.
    EXPECT_EQ(second.updatedAtDate(), test::utc(1970, 1, 1, 0, 0, 0, 500));
    EXPECT_EQ(second.headline, QStringLiteral("Two nine"));
    EXPECT_EQ(decoded->releases[2].headline, QString());
    EXPECT_TRUE(decoded->releases[2].changes.isEmpty());

    EXPECT_EQ(ReleaseChange({ ReleaseChangeType::Fixed, "same" }).id(), ReleaseChange({ ReleaseChangeType::Fixed, "same" }).id());
    // The id is built from the type's word, a line break and the text alone, so two equal changes
    // in one list share an id.
    EXPECT_EQ(ReleaseChange({ ReleaseChangeType::Fixed, "same" }).id(), QStringLiteral("fixed\nsame"));
}

TEST(SemanticVersion, ParsesOnlyThreeNonNegativeIntegerPieces)
{
    // A sign is accepted as long as the value is not negative, so "-0" counts as 0 but "-1" fails.
    // The largest 64-bit number still parses, and one more gives no value instead of wrapping
    // round.
    const std::pair<const char*, std::optional<SemanticVersion>> cases[] = {
        { "2.4.1", SemanticVersion { 2, 4, 1 } },
        { "+2.4.1", SemanticVersion { 2, 4, 1 } },
        { "-0.1.0", SemanticVersion { 0, 1, 0 } },
        { "01.002.3", SemanticVersion { 1, 2, 3 } },
        { "9223372036854775807.0.0", SemanticVersion { std::numeric_limits<qint64>::max(), 0, 0 } },
        { "2.4", std::nullopt },
        { "2.4.1.0", std::nullopt },
        { "-1.0.0", std::nullopt },
        { "2..1", std::nullopt },
        { "2.4.1.", std::nullopt },
        { "v2.4.1", std::nullopt },
        { "2.4.1 ", std::nullopt },
        { " 2.4.1", std::nullopt },
        { "2.4.1-beta", std::nullopt },
        { "99999999999999999999.0.0", std::nullopt },
        { "9223372036854775808.0.0", std::nullopt },
        { "+.1.1", std::nullopt },
        { "١.٢.٣", std::nullopt }, // digits, but not ASCII
        { "", std::nullopt },
    };
    // The texts are read as UTF-8 because one row holds digits outside ASCII, which must reach the
    // parser intact.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SemanticVersion::parse(QString::fromUtf8(text)), expected) << text;
    // A single piece may be negative, down to the smallest 64-bit value; refusing negative numbers
    // is left to SemanticVersion::parse.
    EXPECT_EQ(parseIntegerPiece(u"-9223372036854775808"), std::numeric_limits<qint64>::min());
    // The description is written from the parsed numbers, so leading zeros do not come back.
    EXPECT_EQ(SemanticVersion::parse(u"01.002.3")->description(), QStringLiteral("1.2.3"));
}

TEST(SemanticVersion, OrdersNumericallyByMajorMinorPatch)
{
    // Dereferences the result unchecked, so it may be given only texts that parse.
    const auto v = [](const char* text) { return *SemanticVersion::parse(QString::fromLatin1(text)); };
    // As plain text "1.10.0" would sort before "1.9.0"; the pieces have to be compared as numbers.
    EXPECT_GT(v("1.10.0"), v("1.9.0"));
    EXPECT_GT(v("2.0.0"), v("1.99.99"));
    EXPECT_EQ(v("1.2.3"), v("01.2.3"));
    // Versions that compare equal must also hash equal, or a QHash lookup could miss one written
    // with a leading zero.
    EXPECT_EQ(qHash(v("1.2.3")), qHash(v("01.2.3")));
    EXPECT_LT(v("1.2.3"), v("1.2.4"));
    EXPECT_LT(ReleaseLevel::Patch, ReleaseLevel::Minor);
    EXPECT_LT(ReleaseLevel::Minor, ReleaseLevel::Major);
}

TEST(ReleaseDisplayDate, LongFormOfRealDaysElseAsWritten)
{
    // New York is behind UTC, where midnight on 5 March is still the evening of 4 March. Expecting
    // March 5 therefore shows that the written day is not shifted between zones.
    const CalendarHelper us(QTimeZone("America/New_York"), QLocale(QStringLiteral("en_US")), Weekday::sunday);
    const CalendarHelper de(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("de_DE")), Weekday::monday);
    // The rows fit a split at hyphens in which pieces that are not integers are passed over and
    // exactly three must remain. "release-2025-03-05" keeps three, "2025-03-05T10:00:00Z" only two
    // because its last piece is no number, and "2025-03-05-01" has four.
    const std::pair<const char*, const char*> cases[] = {
        { "2025-03-05", "March 5, 2025" },
        { "2025-3-5", "March 5, 2025" },
        { "2025--03--05", "March 5, 2025" },
        { "release-2025-03-05", "March 5, 2025" },
        { "2025-03-05T10:00:00Z", "2025-03-05T10:00:00Z" },
        { "March 2025", "March 2025" },
        { "2025-02-30", "2025-02-30" }, // no such day: not rolled into March
        { "2025-13-01", "2025-13-01" },
        { "2025-03", "2025-03" },
        { "2025-03-05-01", "2025-03-05-01" },
        { "99999999999-01-01", "99999999999-01-01" },
        // Years no date of this form can mean stay as written.
        { "299222293-2-3", "299222293-2-3" },
        { "10000-01-01", "10000-01-01" },
        { "0-01-01", "0-01-01" },
    };
    for (const auto& [date, expected] : cases)
        EXPECT_EQ(displayDate(QString::fromLatin1(date), us), QString::fromUtf8(expected)) << date;
    // The order of the parts and the month's name come from the helper's locale, not from the
    // text.
    EXPECT_EQ(displayDate(QStringLiteral("2025-03-05"), de), QStringLiteral("5. März 2025"));
    // 29 February is a real day in the leap year 2024, so it gets the long form, unlike 30
    // February above.
    EXPECT_EQ(displayDate(QStringLiteral("2024-02-29"), de), QStringLiteral("29. Februar 2024"));
}

} // namespace
} // namespace vantle
