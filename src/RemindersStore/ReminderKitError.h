#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

namespace vantle {

// A failure of the reminder extras client: it is not available, the reminder
// or list does not exist, or the store refused.
class ReminderKitError : public VantleError
{
public:
    enum class Kind { unavailable, notFound, failed };

    static ReminderKitError unavailable(QString message) { return { Kind::unavailable, std::move(message) }; }
    static ReminderKitError notFound(QString message) { return { Kind::notFound, std::move(message) }; }
    static ReminderKitError failed(QString message) { return { Kind::failed, std::move(message) }; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString errorDescription() const override { return m_message; }

    friend bool operator==(const ReminderKitError& a, const ReminderKitError& b)
    {
        return a.m_kind == b.m_kind && a.m_message == b.m_message;
    }

private:
    ReminderKitError(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
    { }

    Kind m_kind;
    QString m_message;
};

} // namespace vantle
