/*
 * Turns a name into its circle's text and hue in two independent walks: initials() cuts at
 * separators and hands each non-empty piece to firstCharacter(), hue() adds up code points.
 */
#include "FeatureUI/Design/AvatarStack.h"

#include <QTextBoundaryFinder>

#include <array>
#include <cstdint>

namespace vantle {

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'.' || c == u'@';
}

// The first grapheme cluster of a non-empty piece, marks included.
QString firstCharacter(QStringView piece)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece.data(), int(piece.size()));
    const qsizetype end = finder.toNextBoundary();
    return piece.first(end > 0 ? end : piece.size()).toString();
}

} // namespace

AvatarStack::AvatarStack(QObject* parent)
    : QObject(parent)
{ }

QString AvatarStack::initials(const QString& name)
{
    QString result;
    int pieces = 0;
    qsizetype start = 0;
    // Runs one step past the end so that the last piece is closed like the others; "a.b@c" stops
    // after two pieces and gives "AB".
    for (qsizetype i = 0; i <= name.size() && pieces < 2; ++i) {
        if (i < name.size() && !isSeparator(name.at(i)))
            continue;
        // Two separators in a row enclose nothing, which does not count as a piece.
        if (i > start) {
            result += firstCharacter(QStringView(name).sliced(start, i - start));
            ++pieces;
        }
        start = i + 1;
    }
    return result.isEmpty() ? QStringLiteral("?") : result.toUpper();
}

PaletteHue AvatarStack::hue(const QString& name)
{
    static constexpr std::array<PaletteHue, 7> hues { PaletteHue::Indigo, PaletteHue::Teal, PaletteHue::Orange, PaletteHue::Pink,
        PaletteHue::Blue, PaletteHue::Purple, PaletteHue::Green };
    std::uint64_t sum = 0;
    // "Al" sums to 65 + 108 = 173, and 173 % 7 = 5 picks Purple. Letter case changes the sum,
    // letter order does not.
    for (const char32_t scalar : name.toUcs4())
        sum += scalar;
    return hues.at(sum % hues.size());
}

QString AvatarStack::hueName(const QString& name)
{
    return rawValue(hue(name));
}

} // namespace vantle

#include "moc_AvatarStack.cpp"
