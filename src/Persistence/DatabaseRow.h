#pragma once

#include "Persistence/SqlValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vantle {

// One result row, read by column name. A missing column, or a value of the
// wrong type where a value is required, throws a DatabaseError.
class DatabaseRow
{
public:
    using ColumnIndex = std::shared_ptr<const QHash<QString, int>>;

    DatabaseRow(ColumnIndex columns, std::vector<SqlValue> values);

    [[nodiscard]] bool isNull(const QString& column) const;
    [[nodiscard]] const SqlValue& value(const QString& column) const;

    [[nodiscard]] qint64 integer(const QString& column) const;
    [[nodiscard]] std::optional<qint64> optionalInteger(const QString& column) const;
    [[nodiscard]] bool boolean(const QString& column) const;
    [[nodiscard]] QString text(const QString& column) const;
    [[nodiscard]] std::optional<QString> optionalText(const QString& column) const;
    [[nodiscard]] std::optional<QByteArray> optionalBlob(const QString& column) const;
    [[nodiscard]] QDateTime date(const QString& column) const;
    [[nodiscard]] std::optional<QDateTime> optionalDate(const QString& column) const;

    // Values by position, for callers that select one column.
    [[nodiscard]] const SqlValue& at(int index) const { return m_values.at(size_t(index)); }
    [[nodiscard]] int size() const { return int(m_values.size()); }

private:
    ColumnIndex m_columns;
    std::vector<SqlValue> m_values;
};

} // namespace vantle
