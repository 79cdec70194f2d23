/*
 * Reduces colour text to one canonical form, so that equal colours compare equal as strings.
 */
#include "Platform/ColorHex.h"

#include <QRegularExpression>

namespace vantle {

std::optional<QString> normalizedColorHex(const QString& text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1Char('#')))
        hex = hex.mid(1);
    static const QRegularExpression pattern(QStringLiteral("^([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$"));
    const auto match = pattern.match(hex);
    if (!match.hasMatch())
        return std::nullopt;
    // Group 1 holds the six colour digits, so " #1a2b3c80" becomes "#1A2B3C".
    return QLatin1Char('#') + match.captured(1).toUpper();
}

} // namespace vantle
