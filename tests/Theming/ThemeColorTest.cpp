/*
 * Checks ThemeColor from hex text to channels and back, and the contrast, boosting and compositing
 * built on those channels. Channels are doubles with 1.0 as full strength; they are stored as
 * given and clamped only when written as hex.
 */
#include "Theming/ThemeColor.h"
#include "Theming/ThemeColorError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantle;

TEST(ThemeColor, ParsesSixAndEightDigitsInEitherCase)
{
    const ThemeColor red = ThemeColor::fromHex(QStringLiteral("#FF000080"));
    EXPECT_EQ(red.red, 1.0);
    EXPECT_EQ(red.green, 0.0);
    // Hex 80 is 128, so alpha is exactly 128 / 255, about 0.502.
    EXPECT_EQ(red.alpha, 128.0 / 255.0);
    EXPECT_EQ(red.hexString(), QStringLiteral("#FF000080"));

    const ThemeColor orange = ThemeColor::fromHex(QStringLiteral("#ff8800"));
    EXPECT_EQ(orange.alpha, 1.0);
    EXPECT_EQ(orange.hexString(), QStringLiteral("#FF8800"));
}

TEST(ThemeColor, RejectsMalformedTextCarryingTheInput)
{
    // Covers wrong lengths, a missing "#", and signs, spaces and a line end that a lenient number
    // parser might let through. The error must carry the text unchanged, even when it is empty.
    for (const char* input : { "FF8800", "#FFF", "#FF88001", "#GG0000", "", " #FF8800", "#+F8800", "#FF 800", "#FF8800\n" }) {
        const QString text = QString::fromLatin1(input);
        try {
            (void)ThemeColor::fromHex(text);
            ADD_FAILURE() << "accepted " << input;
        } catch (const ThemeColorError& e) {
            EXPECT_EQ(e.input(), text);
        }
    }
}

TEST(ThemeColor, FormatsClampedAndNeverNaN)
{
    // 0.999 * 255 rounds to 255, yet the FF is written: alpha is left out only when the value
    // itself is full, not when its byte is.
    EXPECT_EQ((ThemeColor { 1, 0, 0, 0.999 }).hexString(), QStringLiteral("#FF0000FF"));
    EXPECT_EQ((ThemeColor { 1, 0, 0, 1 }).hexString(), QStringLiteral("#FF0000"));
    ThemeColor outside { 1.2, -0.1, 0.5, 1 };
    EXPECT_EQ(outside.hexString(), QStringLiteral("#FF0080"));
    EXPECT_EQ(outside.red, 1.2); // stored unchanged

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN becomes 00, positive infinity FF and negative infinity 00.
    EXPECT_EQ((ThemeColor { nan, inf, -inf, nan }).hexString(), QStringLiteral("#00FF0000"));
    EXPECT_EQ((ThemeColor { 0, 0, 0, 1 }).withAlpha(nan).alpha, 0.0);
    EXPECT_FALSE(std::isnan(ThemeColor { nan, 0, 0, 1 }.relativeLuminance()));
}

TEST(ThemeColor, ContrastRatio)
{
    const ThemeColor black { 0, 0, 0, 1 }, white { 1, 1, 1, 1 };
    // (1 + 0.05) / (0 + 0.05) is 21, the highest ratio possible. The lighter colour goes on top,
    // so the order of the two doesn't matter.
    EXPECT_DOUBLE_EQ(black.contrastRatio(white), 21.0);
    EXPECT_DOUBLE_EQ(white.contrastRatio(black), 21.0);
    EXPECT_DOUBLE_EQ(white.contrastRatio(white), 1.0);
}

TEST(ThemeColor, BoostDarkensOnBrightBackgroundsAndLightensOnDarkOnes)
{
    const ThemeColor white { 1, 1, 1, 0.8 };
    const ThemeColor boosted = white.boostedForContrast(ThemeColor { 1, 1, 1, 1 }, 4.5);
    EXPECT_GE(boosted.contrastRatio(ThemeColor { 1, 1, 1, 1 }), 4.5);
    EXPECT_LT(boosted.red, 1.0);
    EXPECT_EQ(boosted.alpha, 0.8);
    // The first step that reaches the ratio: one step less does not.
    const double t = 1.0 - boosted.red;
    // White blended towards black by t leaves 1 - t in each channel. Reaching 4.5 on white takes a
    // grey of about 0.465 or darker, so steps of 0.02 stop at 0.46, and 0.48 must still fall
    // short.
    const ThemeColor previous { 1 - (t - 0.02), 1 - (t - 0.02), 1 - (t - 0.02), 1 };
    EXPECT_LT(previous.contrastRatio(ThemeColor { 1, 1, 1, 1 }), 4.5);

    // A background of luminance 0.5 or less lightens.
    const double c = std::pow(0.5, 1 / 2.4) * 1.055 - 0.055; // linearises to 0.5
    // In a grey the luminance equals the linearised channel, so c, about 0.735, sets it directly.
    const ThemeColor mid { c, c, c, 1 };
    EXPECT_NEAR(mid.relativeLuminance(), 0.5, 1e-12);
    const ThemeColor grey { 0.45, 0.45, 0.45, 1 };
    EXPECT_GE(grey.boostedForContrast(mid, 1.5).red, 0.45);

    // Unreachable ratios end at pure black or white with the colour's alpha.
    EXPECT_EQ(white.boostedForContrast(ThemeColor { 1, 1, 1, 1 }, 22), (ThemeColor { 0, 0, 0, 0.8 }));
    EXPECT_EQ((ThemeColor { 0, 0, 0, 0.5 }).boostedForContrast(ThemeColor { 0, 0, 0, 1 }, 22), (ThemeColor { 1, 1, 1, 0.5 }));
    // A colour that already reaches the ratio is returned unchanged.
    const ThemeColor black { 0, 0, 0, 0.3 };
    // Alpha 0.3 doesn't lower the ratio: black counts as 21 on white without being blended first.
    EXPECT_EQ(black.boostedForContrast(ThemeColor { 1, 1, 1, 1 }, 4.5), black);
}

TEST(ThemeColor, CompositingIsOpaque)
{
    const ThemeColor background { 0.2, 0.4, 0.6, 0.1 };
    // The background's alpha of 0.1 is ignored and the result is opaque.
    EXPECT_EQ((ThemeColor { 1, 1, 1, 0 }).composited(background), (ThemeColor { 0.2, 0.4, 0.6, 1 }));
    const ThemeColor half = ThemeColor { 1, 0, 0, 0.5 }.composited(ThemeColor { 0, 0, 1, 1 });
    // Channels mix as stored, without linearising: red is 1 * 0.5 + 0 * 0.5 = 0.5.
    EXPECT_EQ(half, (ThemeColor { 0.5, 0, 0.5, 1 }));
}
