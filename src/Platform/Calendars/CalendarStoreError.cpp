/*
 * Keeps the description in two forms, the QString for users and a std::string, so that what() can
 * return a pointer that stays valid as long as the error does.
 */
#include "Platform/Calendars/CalendarStoreError.h"

namespace vantle {

CalendarStoreError::CalendarStoreError(Kind kind, QString description)
    : m_kind(kind)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{ }

CalendarStoreError CalendarStoreError::notFound()
{
    return CalendarStoreError(Kind::notFound, QStringLiteral("The item no longer exists."));
}

CalendarStoreError CalendarStoreError::readOnly()
{
    return CalendarStoreError(Kind::readOnly, QStringLiteral("That calendar or list is read-only."));
}

} // namespace vantle
