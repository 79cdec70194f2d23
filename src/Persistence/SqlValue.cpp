/*
 * Turns dates into the database's text and builds placeholder lists; a count of zero gives an
 * empty string.
 */
#include "Persistence/SqlValue.h"

#include "Persistence/DatabaseDate.h"

namespace vantle {

SqlValue::SqlValue(const QDateTime& date)
    : m_value(DatabaseDate::toText(date))
{ }

QString sqlPlaceholders(qsizetype count)
{
    QString marks;
    // Enough for each count: three marks take 7 characters of the 9 reserved.
    marks.reserve(count * 3);
    for (qsizetype i = 0; i < count; ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return marks;
}

} // namespace vantle
