/*
 * Keeps SQLite's extended code; its low byte is the primary code, so 2067 & 0xff gives 19,
 * SQLITE_CONSTRAINT.
 */
#include "Persistence/DatabaseError.h"

#include <sqlite3.h>

namespace vantle {

DatabaseError::DatabaseError(int code, QString message)
    : m_code(code)
    , m_message(std::move(message))
{ }

bool DatabaseError::isConstraintViolation() const
{
    return (m_code & 0xff) == SQLITE_CONSTRAINT;
}

} // namespace vantle
