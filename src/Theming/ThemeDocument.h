/*
 * Defines the in-memory form of a theme: nested plain records for colors, type, metrics, motion,
 * sounds and so on, with strict JSON decoding, encoding, equality and hashing. A document comes
 * from decode, from themeDocumentFromJson or from the built-in light theme, and is then read
 * directly or through the few lookup helpers. The traits at the end supply the JSON text for the
 * enumerations. A new member has to be added both here and in the key table of its record, because
 * equality follows the members while JSON and hashing follow the tables.
 */
#pragma once

#include "Theming/AccentPaletteID.h"
#include "Theming/PaletteHue.h"
#include "Theming/ThemeColor.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

namespace vantle {

// The forward declaration is enough for the signature of scaled. This is the user's density
// choice, a different type from ThemeDocument::Density, which is part of the document.
enum class DensityPreference;

// One theme document: the whole look of the application for one appearance.
// Every key at every level is required and has no default; the field order of
// each record is its JSON key order, its decoding order and its encoding order.
// Documents are only ever decoded (strictly, stopping at the first failure in
// that order) and never changed afterwards.
struct ThemeDocument {
    // The texts for these enumerations are listed by position in the RawEnumTraits specializations
    // below, so inserting or reordering an enumerator means changing its array in the same way.
    enum class Appearance { Light, Dark };
    // Ordered from thinnest to heaviest. Value initialization with {} gives the first enumerator,
    // so an undecoded weight is Ultralight, not Regular.
    enum class FontWeightToken { Ultralight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };
    enum class Density { Compact, Regular, Comfortable };
    enum class PanelMaterial { Solid, Blur, Glass };
    enum class ShadowStyle { None, Soft, Medium, Strong };
    enum class SymbolRenderingModeToken { Monochrome, Hierarchical, Palette };
    enum class CheckboxStyleToken { Circle, Square, Rounded };

    // The colors are stored as ThemeColor, parsed from hex text during decoding, so a malformed
    // color stops the load instead of showing up when it is used.
    struct Colors {
        ThemeColor canvasTop, canvasBottom, canvasGlow, background, surface, surfaceElevated, surfaceMuted, cardBorder, shadow, textPrimary,
            textSecondary, textTertiary, separator, success, warning, danger, nowIndicator, sidebarTop, sidebarBottom, sidebarText,
            sidebarTextSecondary, sidebarSelection;
        // Decoding checks that this is finite but sets no bounds, so 1.5 would be kept as it is.
        // The initial 0 is just a defined value until the key is read.
        double eventFillOpacity = 0;
        double tileFillOpacity = 0;
        ThemeColor notchFill, notchGlow;
        // Compares member by member, with doubles compared exactly. NaN would make a record
        // unequal to itself, but decoding rejects it.
        bool operator==(const Colors&) const = default;
    };

    struct AccentPalette {
        ThemeColor accent, accentText, accentSoft;
        bool operator==(const AccentPalette&) const = default;
    };

    struct Accents {
        AccentPalette indigo, blue, violet, teal, rose, orange;
        // Gives the palette for an id as a copy; a value outside the enumerators gives indigo.
        [[nodiscard]] AccentPalette operator[](AccentPaletteID id) const;
        bool operator==(const Accents&) const = default;
    };

    struct Palette {
        ThemeColor purple, indigo, blue, teal, green, yellow, orange, red, pink, gray;
        // Same scheme as Accents, with gray as the answer for a value outside the enumerators.
        [[nodiscard]] ThemeColor operator[](PaletteHue hue) const;
        bool operator==(const Palette&) const = default;
    };

    struct Typography {
        // One number per text style. The relation to baseSize is not applied in this type; the
        // values are kept as written.
        struct Scale {
            double display = 0, largeTitle = 0, title = 0, headline = 0, body = 0, callout = 0, caption = 0, mono = 0;
            bool operator==(const Scale&) const = default;
        };
        struct Weights {
            // The {} initializers keep these from holding indeterminate values before decoding
            // fills them.
            FontWeightToken display {}, title {}, headline {}, body {};
            bool operator==(const Weights&) const = default;
        };
        // Three separate families; all of them must be present as strings, so no family falls back
        // to another during decoding.
        QString fontFamily, bodyFontFamily, handwritingFontFamily;
        double baseSize = 0;
        Scale scale;
        Weights weights;
        double lineSpacing = 0;
        bool operator==(const Typography&) const = default;
    };

    struct Metrics {
        struct CornerRadius {
            double small = 0, medium = 0, large = 0, xlarge = 0;
            bool operator==(const CornerRadius&) const = default;
        };
        // The document's own setting. scaled leaves it alone even when the user's preference
        // differs, so it does not tell which factor was applied.
        Density density {};
        // Indexed by step through space(). Length and order are not checked on decoding, and an
        // empty list is allowed.
        QList<double> spacing;
        // Not touched by scaled, as are iconSize and borderWidth: a compact theme has tighter rows
        // but the same corners and icons.
        CornerRadius cornerRadius;
        double rowHeight = 0;
        double iconSize = 0;
        double borderWidth = 0;

        // The spacing of a step, clamped into the list (0 when it is empty).
        [[nodiscard]] double space(int step) const;
        // Spacing and row height times 0.85, 1.0 or 1.15; everything else unchanged.
        [[nodiscard]] Metrics scaled(DensityPreference density) const;
        bool operator==(const Metrics&) const = default;
    };

    struct Layout {
        double sidebarWidth = 0, topBarHeight = 0, detailColumnWidth = 0, listColumnWidth = 0, sideColumnWidth = 0,
               sidebarCollapsedWidth = 0, windowInset = 0, sidebarCornerRadius = 0;
        bool operator==(const Layout&) const = default;
    };

    struct Materials {
        PanelMaterial panelMaterial {};
        double blurRadius = 0;
        double opacity = 0;
        ShadowStyle shadow {};
        bool operator==(const Materials&) const = default;
    };

    struct Motion {
        // Stored as read; the code here attaches no unit and does not refuse negative values.
        double expandDuration = 0, collapseDuration = 0, springResponse = 0, springDamping = 0, hoverDelay = 0;
        bool enableMicroAnimations = false;
        bool operator==(const Motion&) const = default;
    };

    struct Notch {
        struct ExpandedHeight {
            double today = 0, calendar = 0, reminders = 0, notes = 0, focus = 0;
            bool operator==(const ExpandedHeight&) const = default;
        };
        double expandedWidth = 0;
        // A record of its own, so its errors read like notch.expandedHeight.focus.
        ExpandedHeight expandedHeight;
        double collapsedCornerRadius = 0, expandedCornerRadius = 0, virtualNotchWidth = 0, virtualNotchHeight = 0;
        bool operator==(const Notch&) const = default;
    };

    struct Sounds {
        double volume = 0;
        // delete_ carries an underscore because delete is a keyword; in JSON the key is "delete".
        QString complete, create, delete_, undo, error, voiceStart, voiceStop, expand, collapse;
        bool operator==(const Sounds&) const = default;
    };

    struct Icons {
        // Uses the same weight enumeration as Typography, so both accept the same nine texts.
        FontWeightToken symbolWeight {};
        SymbolRenderingModeToken symbolRenderingMode {};
        CheckboxStyleToken checkboxStyle {};
        bool operator==(const Icons&) const = default;
    };

    struct Artwork {
        QString sidebar, hero, scenery, brandMark;
        bool operator==(const Artwork&) const = default;
    };

    QString id;
    QString name;
    // Read as a signed 64-bit integer: 2 and 2.0 both give 2, while 2.5 is an error. Decoding does
    // not compare it with a supported version.
    qint64 version = 0;
    // Describes the document itself. Decoding takes it as written and does not check it against
    // the appearance a caller wanted.
    Appearance appearance {};
    Colors colors;
    Accents accents;
    Palette palette;
    Typography typography;
    Metrics metrics;
    Layout layout;
    Materials materials;
    Motion motion;
    Notch notch;
    Sounds sounds;
    Icons icons;
    Artwork artwork;

    // Parses `bytes` and decodes them; throws ThemeDecodingError (text that is
    // not JSON counts as corrupted data at the top level).
    [[nodiscard]] static ThemeDocument decode(const QByteArray& bytes);

    // The built-in light document, loaded once per process from the theme
    // resources; the process stops if it cannot be loaded.
    [[nodiscard]] static const ThemeDocument& builtInLight();

    // Covers nested records through their own defaulted operators, including a full comparison of
    // strings and the spacing list.
    bool operator==(const ThemeDocument&) const = default;
};

// Strict decoding of one parsed value; throws ThemeDecodingError naming the key path.
[[nodiscard]] ThemeDocument themeDocumentFromJson(const nlohmann::ordered_json& value);
// Writes keys in member order, for which the ordered json type is needed. A non-finite double is
// written as 0.0.
[[nodiscard]] nlohmann::ordered_json toJson(const ThemeDocument& document);

// One overload per top-level section plus one for the whole document, so a section can serve as a
// hash key by itself. They agree with operator==: equal values give equal hashes for the same
// seed.
[[nodiscard]] size_t qHash(const ThemeDocument::Colors& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::AccentPalette& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Accents& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Palette& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Typography& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Metrics& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Layout& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Materials& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Motion& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Notch& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Sounds& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Icons& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument::Artwork& v, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ThemeDocument& v, size_t seed = 0) noexcept;

// Position links text and enumerator: index 0 is Light, "light". This text is what documents
// contain, so renaming an entry makes existing documents fail to decode.
template<> struct RawEnumTraits<ThemeDocument::Appearance> {
    static constexpr std::array<const char*, 2> raw { "light", "dark" };
};
// The array size is written out: a tenth text would not compile, but with eight the last slot
// would silently be a null pointer. Keep the count equal to the number of enumerators.
template<> struct RawEnumTraits<ThemeDocument::FontWeightToken> {
    static constexpr std::array<const char*, 9> raw { "ultralight", "thin", "light", "regular", "medium", "semibold", "bold", "heavy",
        "black" };
};
template<> struct RawEnumTraits<ThemeDocument::Density> {
    static constexpr std::array<const char*, 3> raw { "compact", "regular", "comfortable" };
};
template<> struct RawEnumTraits<ThemeDocument::PanelMaterial> {
    static constexpr std::array<const char*, 3> raw { "solid", "blur", "glass" };
};
// "medium" also occurs among the font weights; the enumeration type picks the table, so the two do
// not mix.
template<> struct RawEnumTraits<ThemeDocument::ShadowStyle> {
    static constexpr std::array<const char*, 4> raw { "none", "soft", "medium", "strong" };
};
template<> struct RawEnumTraits<ThemeDocument::SymbolRenderingModeToken> {
    static constexpr std::array<const char*, 3> raw { "monochrome", "hierarchical", "palette" };
};
template<> struct RawEnumTraits<ThemeDocument::CheckboxStyleToken> {
    static constexpr std::array<const char*, 3> raw { "circle", "square", "rounded" };
};

} // namespace vantle
