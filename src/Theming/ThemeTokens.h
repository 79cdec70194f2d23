#pragma once

#include "Theming/AccessibilityOverrides.h"
#include "Theming/AppearancePreferences.h"
#include "Theming/ResolvedArtwork.h"
#include "Theming/ThemeDocument.h"

#include <QEasingCurve>
#include <QFont>
#include <QHash>

namespace vantle {

// The colours views draw with: the document's colours with the chosen accent,
// some boosted for increased contrast.
struct ResolvedColors {
    ThemeColor canvasTop, canvasBottom, canvasGlow, background, surface, surfaceElevated, surfaceMuted, cardBorder, textPrimary,
        textSecondary, textTertiary, separator, success, warning, danger, nowIndicator, sidebarTop, sidebarBottom, sidebarText,
        sidebarTextSecondary, sidebarSelection, accent, accentText, accentSoft, selection, focusRing;
    double eventFillOpacity = 0;
    ThemeColor notchFill, notchGlow;

    [[nodiscard]] static ResolvedColors resolve(
        const ThemeDocument::Colors& colors, const ThemeDocument::AccentPalette& accent, bool increaseContrast);
    bool operator==(const ResolvedColors&) const = default;
};

// The ten hues with a readable foreground for each (white or a dark ink).
struct ResolvedPalette {
    QHash<PaletteHue, ThemeColor> colors;
    QHash<PaletteHue, ThemeColor> foregrounds;
    double fillOpacity = 0;

    static constexpr ThemeColor darkInk { 0.07, 0.07, 0.08, 1.0 };
    static constexpr ThemeColor white { 1, 1, 1, 1 };

    [[nodiscard]] static ResolvedPalette resolve(const ThemeDocument::Palette& palette, double fillOpacity);
    [[nodiscard]] ThemeColor operator[](PaletteHue hue) const; // gray when missing
    [[nodiscard]] ThemeColor fill(PaletteHue hue) const; // the hue at fillOpacity
    [[nodiscard]] ThemeColor foreground(PaletteHue hue) const;
    bool operator==(const ResolvedPalette&) const = default;
};

struct ResolvedTypography {
    QFont display, largeTitle, title, headline, body, bodyEmphasized, callout, caption, mono;
    double baseSize = 0; // points, already times the text-size factor
    double lineSpacing = 0;
    QString handwritingFamily;

    [[nodiscard]] static ResolvedTypography resolve(const ThemeDocument::Typography& typography, TextSizePreference textSize);
    // "system" is the system font, "SF Mono" the system monospaced font, any
    // other name a font family of that name (exact, case-sensitive).
    [[nodiscard]] static QFont font(const QString& family, double size, ThemeDocument::FontWeightToken weight);
    [[nodiscard]] QFont handwriting(double factor) const;
    bool operator==(const ResolvedTypography&) const = default;
};

[[nodiscard]] QFont::Weight qtFontWeight(ThemeDocument::FontWeightToken weight);

struct ResolvedMaterials {
    ThemeDocument::PanelMaterial panelMaterial {};
    double blurRadius = 0;
    double opacity = 1;
    ThemeDocument::ShadowStyle shadow {};
    ThemeColor shadowColor;

    [[nodiscard]] double shadowRadius() const;
    [[nodiscard]] double shadowYOffset() const;
    bool operator==(const ResolvedMaterials&) const = default;
};

// One animation as Qt Quick plays it. A spring keeps its response and damping
// fraction and is approximated by an easing curve over its settling time:
// OutBack with the spring's overshoot when it is under-damped, OutCubic otherwise.
struct ResolvedAnimation {
    enum class Kind { Spring, EaseInOut };
    Kind kind = Kind::EaseInOut;
    double duration = 0; // seconds
    double response = 0;
    double dampingFraction = 1;
    QEasingCurve::Type easing = QEasingCurve::InOutQuad;
    double overshoot = 0; // OutBack's parameter; 0 for other curves

    [[nodiscard]] static ResolvedAnimation spring(double response, double dampingFraction);
    [[nodiscard]] static ResolvedAnimation easeInOut(double duration);
    [[nodiscard]] int durationMilliseconds() const;
    bool operator==(const ResolvedAnimation&) const = default;
};

struct ResolvedMotion {
    static constexpr double reducedDuration = 0.12;

    ResolvedAnimation expand, collapse, quick;
    double expandDuration = 0, collapseDuration = 0, hoverDelay = 0;
    bool enableMicroAnimations = false;
    bool reduceMotion = false;

    [[nodiscard]] static ResolvedMotion resolve(const ThemeDocument::Motion& motion, bool reduceMotion);
    bool operator==(const ResolvedMotion&) const = default;
};

// Everything a view draws with, resolved in one pure pass from a document,
// the user's preferences and the desktop's accessibility flags.
struct ThemeTokens {
    QString themeID;
    QString themeName;
    ThemeDocument::Appearance appearance {};
    AccentPaletteID accentID = AccentPaletteID::Indigo;
    ResolvedColors colors;
    ResolvedPalette palette;
    ResolvedTypography typography;
    ThemeDocument::Metrics metrics;
    ThemeDocument::Layout layout;
    ResolvedMaterials materials;
    ResolvedMotion motion;
    ThemeDocument::Notch notch;
    ThemeDocument::Sounds sounds;
    ThemeDocument::Icons icons;
    ResolvedArtwork artwork;
    bool showsQuotes = true;

    [[nodiscard]] static ThemeTokens resolve(
        const ThemeDocument& document, const AppearancePreferences& preferences, const AccessibilityOverrides& accessibility);
    bool operator==(const ThemeTokens&) const = default;
};

} // namespace vantle
