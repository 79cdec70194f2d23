#include "Persistence/SqlValue.h"

#include "Persistence/DatabaseDate.h"

namespace vantle {

SqlValue::SqlValue(const QDateTime& date)
    : m_value(DatabaseDate::toText(date))
{ }

} // namespace vantle
