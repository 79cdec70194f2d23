#include "Actions/UnrecordedChangeError.h"

namespace vantle {

UnrecordedChangeError::UnrecordedChangeError(ItemRef item, QString summary, QString cause)
    : m_item(std::move(item))
    , m_summary(std::move(summary))
    , m_cause(std::move(cause))
{ }

QString UnrecordedChangeError::errorDescription() const
{
    return QStringLiteral("%1, but it could not be recorded, so it cannot be undone from the activity log.").arg(m_summary);
}

QString UnrecordedChangeError::detailedDescription() const
{
    return QStringLiteral("%1 (%2)").arg(errorDescription(), m_cause);
}

} // namespace vantle
