/*
 * Reads one result row's values as Qt types. Named lookups go through value(), which turns the
 * name into a position with the column index and fetches the value there. The optional readers
 * convert what the variant holds and give nullopt for NULL; the required ones call them and throw
 * on that nullopt.
 */
#include "Persistence/DatabaseRow.h"

#include "Persistence/DatabaseDate.h"
#include "Persistence/DatabaseError.h"

#include <sqlite3.h>

namespace vantle {

namespace {

// Being noreturn, it can end a non-void reader without a return statement.
[[noreturn]] void wrongType(const QString& column, const char* expected)
{
    throw DatabaseError(SQLITE_MISMATCH, QStringLiteral("Column %1 does not hold %2").arg(column, QLatin1String(expected)));
}

} // namespace

// `columns` must not be null: value() dereferences it unchecked.
DatabaseRow::DatabaseRow(ColumnIndex columns, std::vector<SqlValue> values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{ }

// The reference points into this row, so it must not outlive it.
const SqlValue& DatabaseRow::value(const QString& column) const
{
    const auto found = m_columns->constFind(column);
    if (found == m_columns->constEnd())
        throw DatabaseError(SQLITE_ERROR, QStringLiteral("No column named %1 in the row").arg(column));
    // A position beyond the values throws std::out_of_range here, not DatabaseError.
    return m_values.at(size_t(*found));
}

bool DatabaseRow::isNull(const QString& column) const
{
    return value(column).isNull();
}

// A real is cut toward zero (2.9 gives 2, -2.9 gives -2), and text must parse as a whole: "42"
// gives 42, "4x" throws. A blob throws too.
std::optional<qint64> DatabaseRow::optionalInteger(const QString& column) const
{
    const SqlValue::Storage& stored = value(column).storage();
    if (std::holds_alternative<std::monostate>(stored))
        return std::nullopt;
    if (const auto* number = std::get_if<qint64>(&stored))
        return *number;
    if (const auto* real = std::get_if<double>(&stored))
        return qint64(*real);
    if (const auto* text = std::get_if<QString>(&stored)) {
        bool ok = false;
        const qint64 parsed = text->toLongLong(&ok);
        if (ok)
            return parsed;
    }
    wrongType(column, "an integer");
}

qint64 DatabaseRow::integer(const QString& column) const
{
    if (auto number = optionalInteger(column))
        return *number;
    // Reached for NULL alone; other unusable values have already thrown in optionalInteger().
    wrongType(column, "an integer");
}

// The integer conversions apply first, so a real 0.5 becomes 0 and reads as false.
bool DatabaseRow::boolean(const QString& column) const
{
    return integer(column) != 0;
}

std::optional<QString> DatabaseRow::optionalText(const QString& column) const
{
    const SqlValue::Storage& stored = value(column).storage();
    if (std::holds_alternative<std::monostate>(stored))
        return std::nullopt;
    if (const auto* text = std::get_if<QString>(&stored))
        return *text;
    if (const auto* blob = std::get_if<QByteArray>(&stored))
        return QString::fromUtf8(*blob);
    if (const auto* number = std::get_if<qint64>(&stored))
        return QString::number(*number);
    // Double is the one type left, and it prints with six significant digits: 1234567.0 gives
    // "1.23457e+06".
    return QString::number(std::get<double>(stored));
}

QString DatabaseRow::text(const QString& column) const
{
    if (auto text = optionalText(column))
        return *text;
    wrongType(column, "text");
}

std::optional<QByteArray> DatabaseRow::optionalBlob(const QString& column) const
{
    const SqlValue::Storage& stored = value(column).storage();
    if (std::holds_alternative<std::monostate>(stored))
        return std::nullopt;
    if (const auto* blob = std::get_if<QByteArray>(&stored))
        return *blob;
    if (const auto* text = std::get_if<QString>(&stored))
        return text->toUtf8();
    wrongType(column, "bytes");
}

std::optional<QDateTime> DatabaseRow::optionalDate(const QString& column) const
{
    const std::optional<QString> text = optionalText(column);
    if (!text)
        return std::nullopt;
    if (auto date = DatabaseDate::fromText(*text))
        return date;
    // Text that is no date throws, so nullopt from here means NULL and nothing else.
    wrongType(column, "a date");
}

QDateTime DatabaseRow::date(const QString& column) const
{
    if (auto date = optionalDate(column))
        return *date;
    wrongType(column, "a date");
}

} // namespace vantle
