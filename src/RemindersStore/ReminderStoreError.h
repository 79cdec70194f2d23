#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

namespace vantle {

// A failure reading the reminders databases: a folder or file that cannot be
// opened, a schema that drifted, or SQLite's own failure, each with its text.
class ReminderStoreError : public VantleError
{
public:
    enum class Kind { cannotOpen, schemaMismatch, sqlite };

    ReminderStoreError(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
    { }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString errorDescription() const override { return m_message; }

    friend bool operator==(const ReminderStoreError& a, const ReminderStoreError& b)
    {
        return a.m_kind == b.m_kind && a.m_message == b.m_message;
    }

private:
    Kind m_kind;
    QString m_message;
};

} // namespace vantle
