#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QString>

namespace vantle {

// An sRGB colour with straight (not premultiplied) alpha. Components are kept
// as given, also outside 0…1; only the hex text and the view colour clamp.
// A component that is not finite is read as 0 (NaN, −inf) or 1 (+inf)
// wherever it would be formatted or converted, so no NaN ever leaves the type.
struct ThemeColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // "#RRGGBB" or "#RRGGBBAA", hex digits of either case; throws ThemeColorError.
    [[nodiscard]] static ThemeColor fromHex(const QString& hex);

    // Upper-case "#RRGGBB" when alpha ≥ 1, else "#RRGGBBAA".
    [[nodiscard]] QString hexString() const;
    [[nodiscard]] QColor toQColor() const;
    // A copy with another alpha; a non-finite alpha is made finite as above.
    [[nodiscard]] ThemeColor withAlpha(double newAlpha) const;

    // sRGB relative luminance, alpha ignored.
    [[nodiscard]] double relativeLuminance() const;
    // (lighter + 0.05) / (darker + 0.05), from 1 to 21; symmetric, alphas ignored.
    [[nodiscard]] double contrastRatio(const ThemeColor& other) const;
    // Darkened (bright background) or lightened (dark background) in steps of
    // 2 % until the ratio against `background` reaches `minRatio`; pure black or
    // white when no step does. Keeps this colour's alpha.
    [[nodiscard]] ThemeColor boostedForContrast(const ThemeColor& background, double minRatio) const;
    // This colour laid over `background`; the result is opaque.
    [[nodiscard]] ThemeColor composited(const ThemeColor& background) const;

    bool operator==(const ThemeColor&) const = default;
};

[[nodiscard]] inline size_t qHash(const ThemeColor& c, size_t seed = 0) noexcept
{
    return qHashMulti(seed, c.red, c.green, c.blue, c.alpha);
}

} // namespace vantle
