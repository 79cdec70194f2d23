/*
 * Pins down the two things derived from a person's name for an avatar: the initials and the
 * palette hue. Each has a table of named cases that one parameterised test runs row by row, so a
 * new rule or edge case is added as a row and not as a new test.
 */
#include "FeatureUI/Design/AvatarStack.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The name becomes the suffix of the generated test's name, so it must be unique in its table and
// hold only letters, digits and underscores.
struct InitialsCase {
    const char* name;
    QString text;
    QString expected;
};
class AvatarInitials : public ::testing::TestWithParam<InitialsCase>
{
};

struct AvatarHueCase {
    const char* name;
    QString text;
    PaletteHue expected;
};
class AvatarHue : public ::testing::TestWithParam<AvatarHueCase>
{
};

} // namespace

TEST_P(AvatarInitials, Table)
{
    const InitialsCase c = GetParam();
    EXPECT_EQ(AvatarStack::initials(c.text), c.expected) << c.text.toStdString();
}

// The first character of each of the first two non-empty parts is taken and upper-cased, so "  bo
// .. @ kim " gives "BK" despite its run of separators. With no part left, as for "..." or "@", the
// answer is a question mark and never an empty string.
INSTANTIATE_TEST_SUITE_P(Names, AvatarInitials,
    ::testing::Values(InitialsCase { "twoWords", QStringLiteral("Ada Lovelace"), QStringLiteral("AL") },
        InitialsCase { "oneWord", QStringLiteral("Cher"), QStringLiteral("C") },
        InitialsCase { "fullStop", QStringLiteral("jane.doe"), QStringLiteral("JD") },
        InitialsCase { "address", QStringLiteral("jane@example.com"), QStringLiteral("JE") },
        InitialsCase { "firstTwoNotLast", QStringLiteral("Mary Ann Smith"), QStringLiteral("MA") },
        InitialsCase { "runOfSeparators", QStringLiteral("  bo .. @ kim "), QStringLiteral("BK") },
        InitialsCase { "empty", QString(), QStringLiteral("?") }, InitialsCase { "loneAt", QStringLiteral("@"), QStringLiteral("?") },
        InitialsCase { "dots", QStringLiteral("..."), QStringLiteral("?") },
        InitialsCase { "twoSpaces", QStringLiteral("  "), QStringLiteral("?") },
        // Upper-casing may lengthen the result.
        InitialsCase { "sharpS", QStringLiteral("\u00DFara lee"), QStringLiteral("SSL") },
        // A letter keeps its combining marks.
        InitialsCase { "combiningMark", QStringLiteral("e\u0301mile zola"), QStringLiteral("E\u0301Z") },
        // Only space, full stop and at-sign separate.
        InitialsCase { "tabDoesNotSplit", QStringLiteral("ada\tlovelace"), QStringLiteral("A") },
        InitialsCase { "noBreakSpaceDoesNotSplit", QStringLiteral("ada\u00A0lovelace"), QStringLiteral("A") },
        // A character outside the basic plane is one character, not half of one.
        InitialsCase { "surrogatePair", QStringLiteral("\U0001D4D0nn bo"), QStringLiteral("\U0001D4D0B") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AvatarHue, Table)
{
    const AvatarHueCase c = GetParam();
    EXPECT_EQ(AvatarStack::hue(c.text), c.expected);
}

// The expected hues follow the sum of the text's Unicode scalars modulo 7. "Ann" is 65 + 110 + 110
// = 285, remainder 5, Purple; "Bob" is 66 + 111 + 98 = 275, remainder 2, Orange, the same as "A"
// with 65. Empty text sums to 0, Indigo. Reordering the hues behind these remainders would
// recolour existing avatars and fail here.
INSTANTIATE_TEST_SUITE_P(Names, AvatarHue,
    ::testing::Values(AvatarHueCase { "ann", QStringLiteral("Ann"), PaletteHue::Purple },
        AvatarHueCase { "bob", QStringLiteral("Bob"), PaletteHue::Orange }, AvatarHueCase { "a", QStringLiteral("A"), PaletteHue::Orange },
        AvatarHueCase { "b", QStringLiteral("B"), PaletteHue::Pink }, AvatarHueCase { "empty", QString(), PaletteHue::Indigo },
        // Scalars, not characters: 246 against 111 + 776.
        AvatarHueCase { "precomposed", QStringLiteral("\u00F6"), PaletteHue::Teal },
        AvatarHueCase { "decomposed", QStringLiteral("o\u0308"), PaletteHue::Purple },
        // A scalar outside the basic plane counts once (0x1F600 % 7 = 6).
        AvatarHueCase { "astral", QStringLiteral("\U0001F600"), PaletteHue::Green }),
    [](const auto& info) { return std::string(info.param.name); });
