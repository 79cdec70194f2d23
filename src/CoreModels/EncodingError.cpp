/*
 * Keeps the specific reason for a failed write apart from the one general sentence that
 * errorDescription() returns.
 */
#include "CoreModels/EncodingError.h"

namespace vantle {

EncodingError::EncodingError(QString debugDescription)
    : m_debugDescription(std::move(debugDescription))
{ }

QString EncodingError::errorDescription() const
{
    return QStringLiteral("The data couldn't be written because it isn't in the correct format.");
}

} // namespace vantle
