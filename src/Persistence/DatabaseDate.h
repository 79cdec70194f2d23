#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// The one date form of every DATETIME column: "yyyy-MM-dd HH:mm:ss.SSS" in
// UTC, so comparing two texts compares the instants (range filters and
// orderings in SQL rely on that).
namespace DatabaseDate {

[[nodiscard]] QString toText(const QDateTime& date);
// Also accepts the form without milliseconds; nullopt for anything else.
[[nodiscard]] std::optional<QDateTime> fromText(const QString& text);

} // namespace DatabaseDate
} // namespace vantle
