/*
 * Turns a theme document, the user's preferences and the accessibility flags into plain values
 * ready to draw with. ThemeTokens::resolve is the entry point: it hands colours, palette,
 * typography, motion and artwork to their own resolvers, fills in the materials itself and copies
 * the remaining sections through. The resolvers share no state, so their order does not matter.
 * Increased contrast, reduced transparency and reduced motion are applied here, so a view reads
 * finished values instead of testing those flags.
 */
#include "Theming/ThemeTokens.h"

#include <QFontDatabase>

#include <cmath>
#include <numbers>

namespace vantle {

// Each boost is measured against the document's background, also for colours that end up on a
// surface. Secondary and tertiary text ask for 4.5, the separator, card border and focus ring for
// 3.0; a colour assigned without a condition is the same with the flag on or off.
ResolvedColors ResolvedColors::resolve(const ThemeDocument::Colors& c, const ThemeDocument::AccentPalette& p, bool increaseContrast)
{
    const ThemeColor& b = c.background;
    ResolvedColors r;
    r.canvasTop = c.canvasTop;
    r.canvasBottom = c.canvasBottom;
    r.canvasGlow = c.canvasGlow;
    r.background = c.background;
    r.surface = increaseContrast ? c.surface.composited(b) : c.surface;
    r.surfaceElevated = c.surfaceElevated;
    r.surfaceMuted = c.surfaceMuted;
    // Increased contrast draws card borders with the boosted separator, not a boosted card border.
    r.cardBorder = increaseContrast ? c.separator.boostedForContrast(b, 3.0) : c.cardBorder;
    r.textPrimary = c.textPrimary;
    r.textSecondary = increaseContrast ? c.textSecondary.boostedForContrast(b, 4.5) : c.textSecondary;
    r.textTertiary = increaseContrast ? c.textTertiary.boostedForContrast(b, 4.5) : c.textTertiary;
    r.separator = increaseContrast ? c.separator.boostedForContrast(b, 3.0) : c.separator;
    r.success = c.success;
    r.warning = c.warning;
    r.danger = c.danger;
    r.nowIndicator = c.nowIndicator;
    r.sidebarTop = c.sidebarTop;
    r.sidebarBottom = c.sidebarBottom;
    r.sidebarText = c.sidebarText;
    r.sidebarTextSecondary = c.sidebarTextSecondary;
    r.sidebarSelection = c.sidebarSelection;
    r.accent = p.accent;
    r.accentText = p.accentText;
    r.accentSoft = p.accentSoft;
    // Selection takes the soft accent, so a change to accentSoft in a document shows in both.
    r.selection = p.accentSoft;
    r.focusRing = increaseContrast ? p.accent.boostedForContrast(b, 3.0) : p.accent;
    r.eventFillOpacity = c.eventFillOpacity;
    r.notchFill = c.notchFill;
    r.notchGlow = c.notchGlow;
    return r;
}

// Fills both hashes in the same loop, so a hue has a foreground exactly when it has a colour. The
// contrast is taken on the plain hue; fillOpacity plays no part in the choice between white and
// dark ink.
ResolvedPalette ResolvedPalette::resolve(const ThemeDocument::Palette& palette, double fillOpacity)
{
    ResolvedPalette r;
    for (const PaletteHue hue : allCases<PaletteHue>()) {
        const ThemeColor colour = palette[hue];
        r.colors.insert(hue, colour);
        // White wins ties, so the switch sits where both ratios are equal.
        const bool white = colour.contrastRatio(ResolvedPalette::white) >= colour.contrastRatio(darkInk);
        r.foregrounds.insert(hue, white ? ResolvedPalette::white : darkInk);
    }
    r.fillOpacity = fillOpacity;
    return r;
}

// The fallback matters for a default-constructed palette, whose hashes are empty: lookups then
// give an opaque mid gray.
ThemeColor ResolvedPalette::operator[](PaletteHue hue) const
{
    return colors.value(hue, ThemeColor { 0.5, 0.5, 0.5, 1.0 });
}

ThemeColor ResolvedPalette::fill(PaletteHue hue) const
{
    const ThemeColor colour = (*this)[hue];
    // Multiplies instead of replacing the alpha, so a translucent hue stays translucent: alpha 0.8
    // at fillOpacity 0.5 gives 0.4.
    return colour.withAlpha(colour.alpha * fillOpacity);
}

ThemeColor ResolvedPalette::foreground(PaletteHue hue) const
{
    return foregrounds.value(hue, darkInk);
}

// Maps by weight, not by name. The two lightest tokens cross over: Qt's Thin (100) is lighter than
// its ExtraLight (200), so Ultralight becomes Thin and Thin becomes ExtraLight.
QFont::Weight qtFontWeight(ThemeDocument::FontWeightToken weight)
{
    using W = ThemeDocument::FontWeightToken;
    switch (weight) {
    case W::Ultralight:
        return QFont::Thin;
    case W::Thin:
        return QFont::ExtraLight;
    case W::Light:
        return QFont::Light;
    case W::Regular:
        return QFont::Normal;
    case W::Medium:
        return QFont::Medium;
    case W::Semibold:
        return QFont::DemiBold;
    case W::Bold:
        return QFont::Bold;
    case W::Heavy:
        return QFont::ExtraBold;
    case W::Black:
        return QFont::Black;
    }
    // Reached only with a value outside the enumerators, for example from a cast integer.
    return QFont::Normal;
}

QFont ResolvedTypography::font(const QString& family, double size, ThemeDocument::FontWeightToken weight)
{
    QFont font;
    if (family == QLatin1String("system"))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    else if (family == QLatin1String("SF Mono"))
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    else
        font = QFont(family);
    // Sizes are in device-independent pixels, the unit every other token uses.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    // Has to follow the branches above, since each of them replaces the whole font and would drop
    // a weight set earlier.
    font.setWeight(qtFontWeight(weight));
    return font;
}

ResolvedTypography ResolvedTypography::resolve(const ThemeDocument::Typography& t, TextSizePreference textSize)
{
    // The shared factor stays fractional and rounding happens once per style in font(). With a
    // base size of 14, a multiplier of 1.1 and a scale of 1.5, s is 15.4 and the style 23.1, which
    // becomes 23 pixels.
    const double s = multiplier(textSize) * t.baseSize;
    const auto& w = t.weights;
    ResolvedTypography r;
    r.display = font(t.fontFamily, t.scale.display * s, w.display);
    r.largeTitle = font(t.fontFamily, t.scale.largeTitle * s, w.display);
    r.title = font(t.fontFamily, t.scale.title * s, w.title);
    r.headline = font(t.fontFamily, t.scale.headline * s, w.headline);
    r.body = font(t.bodyFontFamily, t.scale.body * s, w.body);
    // Same size and family as body, but with the headline weight, so emphasis does not change the
    // text size.
    r.bodyEmphasized = font(t.bodyFontFamily, t.scale.body * s, w.headline);
    r.callout = font(t.bodyFontFamily, t.scale.callout * s, w.body);
    r.caption = font(t.bodyFontFamily, t.scale.caption * s, w.body);
    // The fixed name selects the system monospaced font in font(), so neither of the document's
    // font families affects mono.
    r.mono = font(QStringLiteral("SF Mono"), t.scale.mono * s, w.body);
    r.baseSize = s;
    r.lineSpacing = t.lineSpacing;
    r.handwritingFamily = t.handwritingFontFamily;
    return r;
}

QFont ResolvedTypography::handwriting(double factor) const
{
    QFont font(handwritingFamily);
    // The factor scales the resolved base size, so handwriting follows the text-size preference
    // too. Rounding and the minimum of one pixel match font(), as Qt does not accept a pixel size
    // of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(factor * baseSize))));
    return font;
}

double ResolvedMaterials::shadowRadius() const
{
    using S = ThemeDocument::ShadowStyle;
    switch (shadow) {
    case S::None:
        return 0;
    case S::Soft:
        return 18;
    case S::Medium:
        return 24;
    case S::Strong:
        return 32;
    }
    return 0;
}

// Pairs with shadowRadius(): both switch on the same style, so a new style needs a case in each or
// it draws no shadow.
double ResolvedMaterials::shadowYOffset() const
{
    using S = ThemeDocument::ShadowStyle;
    switch (shadow) {
    case S::None:
        return 0;
    case S::Soft:
        return 6;
    case S::Medium:
        return 10;
    case S::Strong:
        return 14;
    }
    return 0;
}

namespace {

// OutBack's peak overshoot for parameter s is 4s³ / (27 (s + 1)²); find the s
// that gives the spring's overshoot by bisection (the function grows with s).
double outBackParameter(double overshootFraction)
{
    // The bracket covers what spring() can ask for: its damping floor of 0.05 caps the overshoot
    // near 0.85, while s = 20 already peaks at about 2.69. Sixty halvings narrow the bracket to
    // the precision of a double. An overshoot of 0.1 gives s of about 1.70.
    double lo = 0, hi = 20;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        const double peak = 4 * mid * mid * mid / (27 * (mid + 1) * (mid + 1));
        (peak < overshootFraction ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

// Keeps the response and damping as given and computes with guarded copies. Response 0.5 with
// damping 0.8 gives ω of about 12.57, a duration of about 0.46 s and an overshoot of about 1.5 %,
// so OutBack is chosen.
ResolvedAnimation ResolvedAnimation::spring(double response, double dampingFraction)
{
    ResolvedAnimation a;
    a.kind = Kind::Spring;
    a.response = response;
    a.dampingFraction = dampingFraction;
    const double safeResponse = std::isfinite(response) && response > 0 ? response : 0.0;
    // The floor keeps the duration finite, as it is divided by ζ below. NaN fails the comparison
    // and lands on the floor as well.
    const double zeta = std::isfinite(dampingFraction) && dampingFraction > 0.05 ? dampingFraction : 0.05;
    if (safeResponse <= 0) {
        a.duration = 0;
        a.easing = QEasingCurve::Linear;
        return a;
    }
    const double omega = 2 * std::numbers::pi / safeResponse;
    if (zeta < 1) {
        // Settles within 1 % after ln(100) / (ζ ω); overshoots by exp(−ζπ / √(1 − ζ²)).
        a.duration = std::log(100.0) / (zeta * omega);
        const double overshoot = std::exp(-zeta * std::numbers::pi / std::sqrt(1 - zeta * zeta));
        // Below half a percent the overshoot is dropped. The cut lies near a damping of 0.86, so a
        // spring of 0.9 uses OutCubic although it is under-damped.
        if (overshoot > 0.005) {
            a.easing = QEasingCurve::OutBack;
            a.overshoot = outBackParameter(overshoot);
        } else {
            a.easing = QEasingCurve::OutCubic;
        }
    } else {
        // A critically damped spring is within 1 % after about 6.64 / ω; more damping is slower.
        a.duration = 6.64 * zeta / omega;
        a.easing = QEasingCurve::OutCubic;
    }
    return a;
}

ResolvedAnimation ResolvedAnimation::easeInOut(double duration)
{
    ResolvedAnimation a;
    a.kind = Kind::EaseInOut;
    a.duration = duration;
    a.easing = QEasingCurve::InOutQuad;
    return a;
}

int ResolvedAnimation::durationMilliseconds() const
{
    if (!std::isfinite(duration) || duration <= 0)
        return 0;
    // Capping at 600 seconds before the conversion keeps the result within int; an infinite or NaN
    // duration has already returned 0.
    return static_cast<int>(std::lround(std::min(duration, 600.0) * 1000));
}

ResolvedMotion ResolvedMotion::resolve(const ThemeDocument::Motion& m, bool reduceMotion)
{
    ResolvedMotion r;
    r.hoverDelay = m.hoverDelay;
    r.reduceMotion = reduceMotion;
    if (reduceMotion) {
        // Reduced motion ignores the document's spring and durations: the three animations share
        // one short ease without overshoot. The hover delay set above is kept, being a wait and
        // not a movement.
        r.expand = r.collapse = r.quick = ResolvedAnimation::easeInOut(reducedDuration);
        r.expandDuration = r.collapseDuration = reducedDuration;
        r.enableMicroAnimations = false;
        return r;
    }
    r.expand = ResolvedAnimation::spring(m.springResponse, m.springDamping);
    r.collapse = ResolvedAnimation::easeInOut(m.collapseDuration);
    // Duration grows in proportion to the response while the overshoot depends on damping alone,
    // so quick has the character of expand in 70 % of its time.
    r.quick = ResolvedAnimation::spring(0.7 * m.springResponse, m.springDamping);
    // Taken from the document, so it can differ from expand.duration, which is the spring's
    // settling time.
    r.expandDuration = m.expandDuration;
    r.collapseDuration = m.collapseDuration;
    r.enableMicroAnimations = m.enableMicroAnimations;
    return r;
}

ThemeTokens ThemeTokens::resolve(const ThemeDocument& d, const AppearancePreferences& p, const AccessibilityOverrides& a)
{
    ThemeTokens t;
    t.themeID = d.id;
    t.themeName = d.name;
    t.appearance = d.appearance;
    t.accentID = p.accent;
    t.colors = ResolvedColors::resolve(d.colors, d.accents[p.accent], a.increaseContrast);
    // The palette uses tileFillOpacity; eventFillOpacity is a separate value that travels with the
    // colours.
    t.palette = ResolvedPalette::resolve(d.palette, d.colors.tileFillOpacity);
    t.typography = ResolvedTypography::resolve(d.typography, p.textSize);
    t.metrics = d.metrics.scaled(p.density);
    t.layout = d.layout;
    // The three values change together: a solid panel with blur or partial opacity left over would
    // still be translucent. The shadow is not affected.
    t.materials.panelMaterial = a.reduceTransparency ? ThemeDocument::PanelMaterial::Solid : d.materials.panelMaterial;
    t.materials.blurRadius = a.reduceTransparency ? 0.0 : d.materials.blurRadius;
    t.materials.opacity = a.reduceTransparency ? 1.0 : d.materials.opacity;
    t.materials.shadow = d.materials.shadow;
    t.materials.shadowColor = d.colors.shadow;
    t.motion = ResolvedMotion::resolve(d.motion, a.reduceMotion);
    t.notch = d.notch;
    t.sounds = d.sounds;
    t.icons = d.icons;
    t.artwork = ResolvedArtwork::resolve(d.artwork, p.showsIllustrations, p.sidebarArtworkOpacity);
    t.showsQuotes = p.showsQuotes;
    return t;
}

} // namespace vantle
