#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace vantle {

// One positional argument of a statement or one column value of a row. An
// absent optional becomes NULL; dates are stored in the database's date text.
class SqlValue
{
public:
    using Storage = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    SqlValue() = default;
    SqlValue(std::nullptr_t) { }
    SqlValue(int value)
        : m_value(qint64(value))
    { }
    SqlValue(qint64 value)
        : m_value(value)
    { }
    SqlValue(bool value)
        : m_value(qint64(value ? 1 : 0))
    { }
    SqlValue(double value)
        : m_value(value)
    { }
    SqlValue(const QString& value)
        : m_value(value)
    { }
    SqlValue(const char* utf8)
        : m_value(QString::fromUtf8(utf8))
    { }
    SqlValue(const QByteArray& blob)
        : m_value(blob)
    { }
    SqlValue(const QDateTime& date);
    template<class T> SqlValue(const std::optional<T>& value)
    {
        if (value)
            *this = SqlValue(*value);
    }

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    [[nodiscard]] const Storage& storage() const { return m_value; }

    friend bool operator==(const SqlValue&, const SqlValue&) = default;

private:
    Storage m_value;
};

// "?, ?, ?": one positional placeholder per value of an IN list.
[[nodiscard]] QString sqlPlaceholders(qsizetype count);

} // namespace vantle
