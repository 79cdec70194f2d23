/*
 * Converts colours between hex text, Qt colours and component values, and does the contrast
 * arithmetic on them. Components pass through one helper that replaces non-finite numbers before
 * they are used in calculations or output. Luminance feeds the contrast ratio, which in turn
 * steers the search for a more readable colour.
 */
#include "Theming/ThemeColor.h"

#include "Theming/ThemeColorError.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

double finite(double c)
{
    if (std::isnan(c))
        return 0;
    if (std::isinf(c))
        return c > 0 ? 1 : 0;
    return c;
}

// Rounds to the nearest step: 0.5 gives 127.5 and so 128, or "80" in hex.
int byteOf(double c)
{
    c = finite(c);
    if (c <= 0)
        return 0;
    return static_cast<int>(std::lround(std::min(c, 1.0) * 255.0));
}

// Undoes the sRGB transfer curve, which is linear near black and a power curve above; luminance
// weights apply to linear light only.
double linearised(double c)
{
    c = finite(c);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int hexDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

ThemeColor ThemeColor::fromHex(const QString& hex)
{
    if (hex.isEmpty() || hex.front() != QLatin1Char('#'))
        throw ThemeColorError(hex);
    const qsizetype digits = hex.size() - 1;
    if (digits != 6 && digits != 8)
        throw ThemeColorError(hex);
    quint32 value = 0;
    for (qsizetype i = 1; i < hex.size(); ++i) {
        const int d = hexDigit(hex.at(i));
        if (d < 0)
            throw ThemeColorError(hex);
        // Eight digits fill the 32 bits exactly, which is why the length is checked first.
        // "#FF8000" builds 0xFF8000, so red comes from bits 16 to 23.
        value = (value << 4) | static_cast<quint32>(d);
    }
    const auto byte = [value](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; };
    if (digits == 8)
        return { byte(24), byte(16), byte(8), byte(0) };
    return { byte(16), byte(8), byte(0), 1.0 };
}

QString ThemeColor::hexString() const
{
    const auto two = [](double c) { return QStringLiteral("%1").arg(byteOf(c), 2, 16, QLatin1Char('0')).toUpper(); };
    QString text = QLatin1Char('#') + two(red) + two(green) + two(blue);
    // Tests the alpha itself, not its rounded byte: 0.999 still writes the suffix "FF".
    if (!(finite(alpha) >= 1))
        text += two(alpha);
    return text;
}

QColor ThemeColor::toQColor() const
{
    const auto unit = [](double c) { return std::clamp(finite(c), 0.0, 1.0); };
    return QColor::fromRgbF(
        static_cast<float>(unit(red)), static_cast<float>(unit(green)), static_cast<float>(unit(blue)), static_cast<float>(unit(alpha)));
}

ThemeColor ThemeColor::withAlpha(double newAlpha) const
{
    return { red, green, blue, finite(newAlpha) };
}

double ThemeColor::relativeLuminance() const
{
    return 0.2126 * linearised(red) + 0.7152 * linearised(green) + 0.0722 * linearised(blue);
}

double ThemeColor::contrastRatio(const ThemeColor& other) const
{
    const double a = relativeLuminance();
    const double b = other.relativeLuminance();
    // The 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ThemeColor ThemeColor::boostedForContrast(const ThemeColor& background, double minRatio) const
{
    if (contrastRatio(background) >= minRatio)
        return *this;
    // Fixed once from the background, so the steps all move in one direction, away from it.
    const bool darken = background.relativeLuminance() > 0.5;
    const double r = finite(red), g = finite(green), b = finite(blue);
    for (int k = 0; k < 50; ++k) {
        // One fused multiply-add, so the last step is exactly 1.0.
        const double t = std::fma(static_cast<double>(k), 0.02, 0.02);
        // Each step starts from the original colour, so changes do not compound: 0.5 becomes 0.49
        // and then 0.48 when darkening.
        const auto mix = [darken, t](double c) { return darken ? c * (1 - t) : c + t * (1 - c); };
        const ThemeColor candidate { mix(r), mix(g), mix(b), alpha };
        if (candidate.contrastRatio(background) >= minRatio)
            return candidate;
    }
    return darken ? ThemeColor { 0, 0, 0, alpha } : ThemeColor { 1, 1, 1, alpha };
}

ThemeColor ThemeColor::composited(const ThemeColor& background) const
{
    const double a = finite(alpha);
    // At alpha 0.25, a 0 over a 1 gives 1 × 0.75 + 0 × 0.25 = 0.75.
    const auto over = [a](double f, double b) { return finite(b) * (1 - a) + finite(f) * a; };
    return { over(red, background.red), over(green, background.green), over(blue, background.blue), 1.0 };
}

} // namespace vantle
