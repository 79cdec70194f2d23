/*
 * Formats a decoding failure as its kind, the place in the document and a detail text.
 */
#include "Theming/ThemeDecodingError.h"

namespace vantle {

ThemeDecodingError::ThemeDecodingError(Kind kind, QStringList codingPath, QString debugDescription)
    : m_kind(kind)
    , m_codingPath(std::move(codingPath))
    , m_debugDescription(std::move(debugDescription))
{ }

QString ThemeDecodingError::pathText() const
{
    QString text;
    for (const QString& part : m_codingPath) {
        // Index parts attach without a dot: "colors", "[2]", "name" give "colors[2].name".
        if (!text.isEmpty() && !part.startsWith(QLatin1Char('[')))
            text += QLatin1Char('.');
        text += part;
    }
    return text;
}

QString ThemeDecodingError::errorDescription() const
{
    // Indexed by the kind's number, so the order must match the Kind enumerators.
    static const char* const names[] = { "keyNotFound", "valueNotFound", "typeMismatch", "dataCorrupted" };
    const QString path = pathText();
    return QStringLiteral("%1 at %2: %3")
        .arg(QLatin1String(names[static_cast<int>(m_kind)]), path.isEmpty() ? QStringLiteral("top level") : path, m_debugDescription);
}

} // namespace vantle
