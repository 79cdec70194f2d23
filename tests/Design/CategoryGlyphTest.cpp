/*
 * Fixes how a title is turned into a symbol with a hue, and how a hex colour is turned into a
 * palette hue or a full colour. Titles are matched by keyword against ordered rows, with a
 * caller's fallback when none fits; lists go through the same keywords with a fallback of their
 * own. Colours are parsed strictly, and text that does not parse gives a fixed hue or the caller's
 * colour. The tables double as the record of matches that look odd but are expected.
 */
#include "FeatureUI/Design/CategoryGlyph.h"

#include <gtest/gtest.h>

using namespace vantle;
using Glyph = CategoryGlyph::Glyph;
using H = PaletteHue;

namespace {

// No keyword row expected below yields the calendar symbol, so getting it back shows that nothing
// matched.
const Glyph fallback { QStringLiteral("calendar"), H::Teal };

struct GlyphCase {
    const char* name;
    QString text;
    Glyph expected;
};
class CategoryGlyphRows : public ::testing::TestWithParam<GlyphCase>
{
};

struct HueCase {
    const char* name;
    // A missing value is a case apart from malformed text, though both are expected to give
    // Indigo.
    std::optional<QString> hex;
    PaletteHue expected;
};
class CategoryGlyphNearestHue : public ::testing::TestWithParam<HueCase>
{
};

Glyph g(const char* symbol, PaletteHue hue)
{
    return { QString::fromLatin1(symbol), hue };
}

} // namespace

TEST_P(CategoryGlyphRows, Table)
{
    const GlyphCase c = GetParam();
    EXPECT_EQ(CategoryGlyph::glyph(c.text, fallback), c.expected) << c.text.toStdString();
}

// Keywords match anywhere in the text and regardless of case, so "Bread" is a reading title
// through "read" and "Taxi" a money one through "tax". Because of that the order of the rows
// matters: "Workout", "Deep work", "Work on app" and "Homework" all contain "work" and land on
// four different symbols. Moving a row or shortening a keyword can change titles that seem
// unrelated.
INSTANTIATE_TEST_SUITE_P(Names, CategoryGlyphRows,
    ::testing::Values(GlyphCase { "upperCase", QStringLiteral("GYM"), g("dumbbell.fill", H::Yellow) },
        GlyphCase { "earlierRowWins", QStringLiteral("Team lunch"), g("fork.knife", H::Gray) },
        GlyphCase { "workout", QStringLiteral("Workout"), g("dumbbell.fill", H::Yellow) },
        GlyphCase { "deepWork", QStringLiteral("Deep work"), g("cup.and.saucer.fill", H::Purple) },
        GlyphCase { "workOn", QStringLiteral("Work on app"), g("laptopcomputer", H::Green) },
        GlyphCase { "insideWordRead", QStringLiteral("Bread baking"), g("book.fill", H::Purple) },
        GlyphCase { "insideWordArt", QStringLiteral("Startup"), g("paintpalette.fill", H::Purple) },
        GlyphCase { "insideWordApp", QStringLiteral("Happy hour"), g("laptopcomputer", H::Green) },
        GlyphCase { "insideWordTax", QStringLiteral("Taxi"), g("creditcard.fill", H::Teal) },
        GlyphCase { "insideWordShip", QStringLiteral("Relationship"), g("flag.fill", H::Green) },
        GlyphCase { "homework", QStringLiteral("Homework"), g("house.fill", H::Orange) },
        GlyphCase { "stemCelebrat", QStringLiteral("Celebration"), g("gift.fill", H::Pink) },
        GlyphCase { "stemGrocer", QStringLiteral("Groceries"), g("cart.fill", H::Orange) },
        GlyphCase { "stemMedic", QStringLiteral("Medical"), g("heart.fill", H::Red) },
        GlyphCase { "colon", QStringLiteral("1:1 with Sam"), g("person.2.fill", H::Blue) },
        GlyphCase { "hyphen", QStringLiteral("Stand-up"), g("person.2.fill", H::Blue) }, GlyphCase { "empty", QString(), fallback },
        GlyphCase { "noKeyword", QStringLiteral("Misc"), fallback },
        // A combining mark on the keyword's last letter makes another letter.
        GlyphCase { "combiningMark", QStringLiteral("tax\u0308"), fallback },
        GlyphCase { "precomposedEquivalent", QStringLiteral("ta\u1E8D"), fallback },
        // Canonically equivalent decomposed text of a keyword still matches.
        GlyphCase { "decomposedBeforeKeyword", QStringLiteral("Cafe\u0301 coffee"), g("cup.and.saucer.fill", H::Purple) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CategoryGlyph, ListGlyphFallsBackToTheListSymbol)
{
    // Both a title without a keyword and an empty one take the list's own fallback, while
    // "Groceries" still gets the cart it gets in the table above.
    EXPECT_EQ(CategoryGlyph::listGlyph(QStringLiteral("Misc")), g("list.bullet", H::Indigo));
    EXPECT_EQ(CategoryGlyph::listGlyph(QString()), g("list.bullet", H::Indigo));
    EXPECT_EQ(CategoryGlyph::listGlyph(QStringLiteral("Groceries")), g("cart.fill", H::Orange));
}

// Equal glyphs must hash equally, or lookups in a QHash would miss. Unequal glyphs are only
// compared, never required to differ in hash, since collisions are allowed.
TEST(CategoryGlyph, GlyphEqualityAndHash)
{
    EXPECT_EQ(qHash(g("a", H::Red)), qHash(g("a", H::Red)));
    EXPECT_NE(g("a", H::Red), g("a", H::Pink));
    EXPECT_NE(g("a", H::Red), g("b", H::Red));
}

TEST_P(CategoryGlyphNearestHue, Table)
{
    const HueCase c = GetParam();
    EXPECT_EQ(CategoryGlyph::nearestHue(c.hex), c.expected);
}

// Only a hash sign followed by six or eight hex digits is read; the three-digit and seven-digit
// forms give Indigo like no value at all. White giving Purple and black giving Green shows that
// the nearest palette colour wins, even for a colour without any hue.
INSTANTIATE_TEST_SUITE_P(Colours, CategoryGlyphNearestHue,
    ::testing::Values(HueCase { "nil", std::nullopt, H::Indigo }, HueCase { "noHash", QStringLiteral("FF0000"), H::Indigo },
        HueCase { "threeDigits", QStringLiteral("#F00"), H::Indigo }, HueCase { "sevenDigits", QStringLiteral("#FF00000"), H::Indigo },
        HueCase { "nonHex", QStringLiteral("#GG0000"), H::Indigo }, HueCase { "red", QStringLiteral("#FF0000"), H::Red },
        HueCase { "blue", QStringLiteral("#0000FF"), H::Blue }, HueCase { "grey", QStringLiteral("#7F7F7F"), H::Gray },
        HueCase { "white", QStringLiteral("#FFFFFF"), H::Purple }, HueCase { "black", QStringLiteral("#000000"), H::Green },
        HueCase { "appleOrange", QStringLiteral("#FF9500"), H::Yellow }, HueCase { "alphaIgnored", QStringLiteral("#FF000080"), H::Red },
        HueCase { "lowerCase", QStringLiteral("#ff0000"), H::Red },
        // Exactly as far from indigo as from blue: the earlier hue keeps it.
        HueCase { "tie", QStringLiteral("#0004D3"), H::Indigo }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CategoryGlyph, CalendarColorKeepsAlphaElseFallback)
{
    const QColor fallbackColour(Qt::darkCyan);
    // Alpha is the last pair here, so this is red 255 at alpha 128. QColor's own parser takes
    // alpha first and would read the same text as an opaque dark blue with red 0, which the next
    // check would catch.
    const QColor half = CategoryGlyph::calendarColor(QStringLiteral("#FF000080"), fallbackColour);
    EXPECT_EQ(half.red(), 255);
    EXPECT_NEAR(half.alphaF(), 128.0 / 255.0, 1e-6);
    // Six digits carry no alpha, and the colour must then be fully opaque.
    EXPECT_EQ(CategoryGlyph::calendarColor(QStringLiteral("#00FF00"), fallbackColour).alphaF(), 1.0);
    // In turn: no value, no hash sign, five digits, and six characters that are not hex. Each must
    // hand back the caller's colour unchanged.
    for (const std::optional<QString>& bad : { std::optional<QString>(), std::optional<QString>(QStringLiteral("FF0000")),
             std::optional<QString>(QStringLiteral("#12345")), std::optional<QString>(QStringLiteral("#XYZXYZ")) })
        EXPECT_EQ(CategoryGlyph::calendarColor(bad, fallbackColour), fallbackColour);
}
