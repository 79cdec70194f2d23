#pragma once

#include <QString>

namespace vantle {

// The texts of the undo-conflict sheet that are not the executor's own.
namespace UndoConflictText {

// A field name as a row title: every word with its first letter upper-case
// and the rest lower-case ("title" → "Title", "START" → "Start").
[[nodiscard]] QString fieldTitle(const QString& field);
// A value as shown under "Logged" and "Current": unchanged, or an em dash
// when it is empty.
[[nodiscard]] QString fieldValue(const QString& value);
// The explanation under the header, the entry's summary in front.
[[nodiscard]] QString explanation(const QString& summary);

} // namespace UndoConflictText

} // namespace vantle
