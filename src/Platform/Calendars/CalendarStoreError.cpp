#include "Platform/Calendars/CalendarStoreError.h"

namespace vantle {

CalendarStoreError::CalendarStoreError(Kind kind, QString description)
    : m_kind(kind)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{ }

} // namespace vantle
