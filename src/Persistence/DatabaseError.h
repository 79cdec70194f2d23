#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

namespace vantle {

// A failure of the application database: SQLite's result code and message,
// or a file-system step of opening it (folder, permissions).
class DatabaseError : public VantleError
{
public:
    DatabaseError(int code, QString message);

    // SQLite's extended result code (SQLITE_ERROR for our own checks).
    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] QString errorDescription() const override { return m_message; }
    // Whether the statement broke a CHECK, UNIQUE, NOT NULL or other constraint.
    [[nodiscard]] bool isConstraintViolation() const;

private:
    int m_code;
    QString m_message;
};

} // namespace vantle
