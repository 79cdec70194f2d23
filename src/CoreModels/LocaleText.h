#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace vantle {

// Locale-aware ordering of texts shown in lists (names, titles, letters):
// the current default locale's collation, case-insensitive, with runs of
// digits compared by their numeric value ("File 2" before "File 10"). Safe
// on any thread: each thread keeps its own collator, made again when the
// default locale changes.
namespace LocaleText {

// Negative, zero or positive as `a` sorts before, with or after `b`.
[[nodiscard]] int compare(const QString& a, const QString& b);
[[nodiscard]] inline bool lessThan(const QString& a, const QString& b)
{
    return compare(a, b) < 0;
}
// The key that orders `text` as compare() does, for sorting many texts:
// made once per text, each comparison of two keys is then cheap.
[[nodiscard]] QCollatorSortKey sortKey(const QString& text);

} // namespace LocaleText

} // namespace vantle
