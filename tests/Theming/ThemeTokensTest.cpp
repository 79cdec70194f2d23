/*
 * Runs the theme resolver on the light theme decoded from the source tree and compares the tokens
 * it returns with the document or with hand-worked numbers. A test overwrites the document fields
 * its result depends on, so edits to the JSON leave those expectations standing. Preferences go in
 * as the second argument of resolve and accessibility flags as the third, and empty braces mean
 * defaults for either. The flags are positional: reduce motion, increase contrast, reduce
 * transparency. A few tests skip the document and call the spring, typography, palette or artwork
 * helpers directly.
 */
#include "Theming/ThemeTokens.h"
#include "Theming/AppearanceMode.h"

#include <QFile>
#include <QFontDatabase>

#include <cmath>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The resource macro must expand to a string literal, since it is joined to the path at compile
// time. A file that fails to open marks the test failed but does not stop it, because gtest's
// fatal assertions cannot be used in a function that returns a value; decode then receives empty
// bytes.
ThemeDocument lightDocument()
{
    QFile file(QStringLiteral(VANTLE_THEME_SOURCE_RESOURCES "/Themes/light.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ThemeDocument::decode(file.readAll());
}

} // namespace

TEST(ThemeTokens, IncreaseContrastBoostsOnlyItsColours)
{
    ThemeDocument d = lightDocument();
    d.colors.background = { 1, 1, 1, 1 };
    d.colors.cardBorder = { 1, 1, 1, 1 }; // invisible
    d.colors.separator = { 0.9, 0.9, 0.9, 1 };
    d.colors.surface = { 0.5, 0.5, 0.5, 0.5 };
    d.colors.textSecondary = { 0.8, 0.8, 0.8, 1 };
    const auto plain = ThemeTokens::resolve(d, {}, {});
    const auto boosted = ThemeTokens::resolve(d, {}, { false, true, false });
    EXPECT_EQ(plain.colors.cardBorder, d.colors.cardBorder);
    // The boosted border starts from the separator, not from the document's own border, which here
    // equals the background. Separator and border therefore end up the same colour.
    EXPECT_EQ(boosted.colors.cardBorder, d.colors.separator.boostedForContrast(d.colors.background, 3.0));
    EXPECT_EQ(boosted.colors.separator, boosted.colors.cardBorder);
    // The half-transparent surface is flattened onto the white background: 0.5 * 0.5 + 1 * 0.5 =
    // 0.75 per channel, with alpha raised to 1.
    EXPECT_EQ(boosted.colors.surface, (ThemeColor { 0.75, 0.75, 0.75, 1 }));
    EXPECT_GE(boosted.colors.textSecondary.contrastRatio(d.colors.background), 4.5);
    EXPECT_EQ(boosted.colors.textPrimary, plain.colors.textPrimary);
    // Default preferences select indigo, so the focus ring is expected from that accent. The
    // selection keeps its soft accent unboosted.
    EXPECT_EQ(boosted.colors.focusRing, d.accents.indigo.accent.boostedForContrast(d.colors.background, 3.0));
    EXPECT_EQ(boosted.colors.selection, d.accents.indigo.accentSoft);
}

TEST(ThemeTokens, AccentChoicePicksThePalette)
{
    const ThemeDocument d = lightDocument();
    AppearancePreferences p;
    p.accent = AccentPaletteID::Teal;
    const auto t = ThemeTokens::resolve(d, p, {});
    EXPECT_EQ(t.accentID, AccentPaletteID::Teal);
    EXPECT_EQ(t.colors.accent, d.accents.teal.accent);
    EXPECT_EQ(t.colors.accentText, d.accents.teal.accentText);
}

TEST(ThemeTokens, ReduceTransparencyMakesPanelsSolidButKeepsShadows)
{
    ThemeDocument d = lightDocument();
    // Glass is set first so that the solid result can only come from the flag, not from the file.
    d.materials.panelMaterial = ThemeDocument::PanelMaterial::Glass;
    d.materials.shadow = ThemeDocument::ShadowStyle::Medium;
    const auto t = ThemeTokens::resolve(d, {}, { false, false, true });
    EXPECT_EQ(t.materials.panelMaterial, ThemeDocument::PanelMaterial::Solid);
    EXPECT_EQ(t.materials.blurRadius, 0);
    EXPECT_EQ(t.materials.opacity, 1);
    EXPECT_EQ(t.materials.shadowRadius(), 24);
    EXPECT_EQ(t.materials.shadowYOffset(), 10);
    EXPECT_EQ(t.materials.shadowColor, d.colors.shadow);
}

TEST(ThemeTokens, ReduceMotionUsesShortCurvesAndKeepsHoverDelay)
{
    ThemeDocument d = lightDocument();
    d.motion.springResponse = 0.5;
    d.motion.enableMicroAnimations = true;
    const auto normal = ThemeTokens::resolve(d, {}, {});
    EXPECT_EQ(normal.motion.expand.kind, ResolvedAnimation::Kind::Spring);
    // The quick curve answers faster than the document's spring: 0.35 against 0.5.
    EXPECT_DOUBLE_EQ(normal.motion.quick.response, 0.35);
    // Document durations are in seconds. Rounding matters because a product just under a whole
    // number would lose a millisecond if truncated.
    EXPECT_EQ(normal.motion.collapse.durationMilliseconds(), static_cast<int>(std::lround(d.motion.collapseDuration * 1000)));
    EXPECT_TRUE(normal.motion.enableMicroAnimations);

    const auto reduced = ThemeTokens::resolve(d, {}, { true, false, false });
    // Reduced motion replaces all three curves, springs included, with one 120 ms ease, which is
    // the 0.12 s checked below. The hover delay is a wait rather than a movement, so it keeps the
    // document's value.
    for (const auto* a : { &reduced.motion.expand, &reduced.motion.collapse, &reduced.motion.quick }) {
        EXPECT_EQ(a->kind, ResolvedAnimation::Kind::EaseInOut);
        EXPECT_EQ(a->durationMilliseconds(), 120);
    }
    EXPECT_EQ(reduced.motion.expandDuration, 0.12);
    EXPECT_FALSE(reduced.motion.enableMicroAnimations);
    EXPECT_TRUE(reduced.motion.reduceMotion);
    EXPECT_EQ(reduced.motion.hoverDelay, d.motion.hoverDelay);
}

TEST(ThemeTokens, SpringsBecomeEasingCurves)
{
    const auto bouncy = ResolvedAnimation::spring(0.5, 0.6);
    EXPECT_EQ(bouncy.easing, QEasingCurve::OutBack);
    // OutBack's peak with this parameter equals the spring's overshoot.
    const double s = bouncy.overshoot;
    // The field named overshoot is the curve's shape parameter s, not the height of the peak.
    // OutBack rises above 1 by 4s³ / 27(s + 1)². A spring with damping 0.6 overshoots by exp(-0.6π
    // / 0.8), about 0.095, which needs s near 1.65.
    const double peak = 4 * s * s * s / (27 * (s + 1) * (s + 1));
    EXPECT_NEAR(peak, std::exp(-0.6 * M_PI / std::sqrt(1 - 0.36)), 1e-6);
    EXPECT_GT(bouncy.durationMilliseconds(), 0);
    // At damping 1 a spring no longer overshoots and the formula above would divide by zero, so a
    // plain easing curve is expected. A zero response gives a zero duration.
    EXPECT_EQ(ResolvedAnimation::spring(0.5, 1.0).easing, QEasingCurve::OutCubic);
    EXPECT_EQ(ResolvedAnimation::spring(0, 0.8).durationMilliseconds(), 0);
}

TEST(ThemeTokens, TextSizeScalesTypography)
{
    ThemeDocument d = lightDocument();
    d.typography.baseSize = 13;
    d.typography.fontFamily = QStringLiteral("System");
    const struct {
        TextSizePreference size;
        double base;
    } rows[] = { { TextSizePreference::Small, 11.7 }, { TextSizePreference::Standard, 13 }, { TextSizePreference::Large, 14.56 },
        { TextSizePreference::ExtraLarge, 16.25 } };
    // The bases are 13 times 0.9, 1, 1.12 and 1.25. Pixel sizes are rounded once, after the role's
    // scale and the text size are both applied; rounding the base first could shift a size by a
    // pixel.
    for (const auto& row : rows) {
        AppearancePreferences p;
        p.textSize = row.size;
        const auto t = ThemeTokens::resolve(d, p, {});
        EXPECT_NEAR(t.typography.baseSize, row.base, 1e-9);
        EXPECT_EQ(t.typography.body.pixelSize(), std::lround(d.typography.scale.body * row.base));
        EXPECT_EQ(t.typography.mono.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        // "System" with a capital S is a font family name, not the system font.
        EXPECT_EQ(t.typography.title.family(), QStringLiteral("System"));
    }
    ResolvedTypography typography;
    typography.baseSize = 14;
    typography.handwritingFamily = QStringLiteral("Caveat");
    // The handwriting size is the base times the given scale: 14 * 1.5 = 21.
    EXPECT_EQ(typography.handwriting(1.5).pixelSize(), 21);
    EXPECT_EQ(multiplier(TextSizePreference::ExtraLarge), 1.25);
    EXPECT_EQ(rawValue(TextSizePreference::ExtraLarge), QStringLiteral("extraLarge"));
    EXPECT_EQ(displayName(TextSizePreference::ExtraLarge), QStringLiteral("Extra Large"));
    // Raw values are matched by case, so the capitalised spelling finds no mode.
    EXPECT_FALSE(fromRawValue<AppearanceMode>(QStringLiteral("Dark")));
}

TEST(ThemeTokens, DensityScalesMetricsOnly)
{
    const ThemeDocument d = lightDocument();
    AppearancePreferences p;
    p.density = DensityPreference::Compact;
    const auto t = ThemeTokens::resolve(d, p, {});
    // The expected metrics come from the same scaling method, so this checks that the preference
    // reaches it, not the scaled numbers themselves. Layout must come through untouched.
    EXPECT_EQ(t.metrics, d.metrics.scaled(DensityPreference::Compact));
    EXPECT_EQ(t.layout, d.layout);
}

TEST(ThemeTokens, PaletteForegroundsByContrast)
{
    ThemeDocument::Palette palette;
    palette.purple = { 1, 1, 1, 1 };
    palette.indigo = { 0, 0, 0, 1 };
    // Two close greys bracket the point where the foreground flips: 0.5 still takes dark ink, 0.4
    // already takes white.
    palette.blue = { 0.5, 0.5, 0.5, 1 };
    palette.teal = { 0.4, 0.4, 0.4, 1 };
    const auto r = ResolvedPalette::resolve(palette, 0.2);
    EXPECT_EQ(r.foreground(PaletteHue::Purple), ResolvedPalette::darkInk);
    EXPECT_EQ(r.foreground(PaletteHue::Indigo), ResolvedPalette::white);
    EXPECT_EQ(r.foreground(PaletteHue::Blue), ResolvedPalette::darkInk);
    EXPECT_EQ(r.foreground(PaletteHue::Teal), ResolvedPalette::white);
    EXPECT_DOUBLE_EQ(r.fill(PaletteHue::Purple).alpha, 0.2);
}

TEST(ThemeTokens, ArtworkFollowsTheIllustrationsSwitch)
{
    const ThemeDocument d = lightDocument();
    AppearancePreferences p;
    p.showsIllustrations = false;
    const auto off = ThemeTokens::resolve(d, p, {});
    EXPECT_FALSE(off.artwork.name(ArtworkSlot::Sidebar));
    EXPECT_FALSE(off.artwork.name(ArtworkSlot::Hero));
    EXPECT_FALSE(off.artwork.name(ArtworkSlot::Scenery));
    // The brand mark is not an illustration, so the switch leaves it in place.
    EXPECT_EQ(off.artwork.name(ArtworkSlot::BrandMark), d.artwork.brandMark);
    ThemeDocument::Artwork empty;
    EXPECT_EQ(ResolvedArtwork::resolve(empty, true, 0.7).name(ArtworkSlot::Hero), QString());
    EXPECT_EQ(allCases<ArtworkSlot>().back(), ArtworkSlot::BrandMark);
}
