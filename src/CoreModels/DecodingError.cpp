/*
 * Builds the two texts of a decoding failure: a general sentence chosen by the kind, and a
 * detailed one that adds the path.
 */
#include "CoreModels/DecodingError.h"

namespace vantle {

DecodingError::DecodingError(Kind kind, QString debugDescription, QStringList codingPath)
    : m_kind(kind)
    , m_debugDescription(std::move(debugDescription))
    , m_codingPath(std::move(codingPath))
{ }

void DecodingError::prependPath(const QString& component)
{
    // Containers report from the inside out: prepending "0" and then "alarms" gives the path
    // alarms.0.
    m_codingPath.prepend(component);
}

QString DecodingError::errorDescription() const
{
    switch (m_kind) {
    case Kind::keyNotFound:
    case Kind::valueNotFound:
        return QStringLiteral("The data couldn't be read because it is missing.");
    case Kind::typeMismatch:
    case Kind::dataCorrupted:
        break;
    }
    return QStringLiteral("The data couldn't be read because it isn't in the correct format.");
}

QString DecodingError::detailedDescription() const
{
    if (m_codingPath.isEmpty())
        return m_debugDescription;
    // Both values are filled in by one call, so a "%2" inside the description stays as it is.
    return QStringLiteral("%1 (at %2)").arg(m_debugDescription, m_codingPath.join(QLatin1Char('.')));
}

} // namespace vantle
