/*
 * Builds load errors through one factory per kind and renders them as text. Each factory fills
 * only the payload its kind uses, a string or a list of violations, and errorDescription() reads
 * that same one back.
 */
#include "Theming/ThemeLoaderError.h"

#include <QStringList>

namespace vantle {

ThemeLoaderError::ThemeLoaderError(Kind kind, QString text, QList<SchemaValidationError> violations)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_violations(std::move(violations))
{ }

ThemeLoaderError ThemeLoaderError::resourceMissing(QString resource)
{
    return { Kind::ResourceMissing, std::move(resource), {} };
}

ThemeLoaderError ThemeLoaderError::schemaViolation(QList<SchemaValidationError> errors)
{
    return { Kind::SchemaViolation, {}, std::move(errors) };
}

ThemeLoaderError ThemeLoaderError::decodeFailed(QString text)
{
    return { Kind::DecodeFailed, std::move(text), {} };
}

QString ThemeLoaderError::errorDescription() const
{
    switch (m_kind) {
    case Kind::ResourceMissing:
        return QStringLiteral("resourceMissing(%1)").arg(m_text);
    case Kind::DecodeFailed:
        return QStringLiteral("decodeFailed(%1)").arg(m_text);
    // Leaves the switch for the list code below. Violations described as a and b give
    // schemaViolation([a, b]), and an empty list gives schemaViolation([]).
    case Kind::SchemaViolation:
        break;
    }
    QStringList parts;
    for (const SchemaValidationError& e : m_violations)
        parts << e.description();
    return QStringLiteral("schemaViolation([%1])").arg(parts.join(QStringLiteral(", ")));
}

} // namespace vantle
