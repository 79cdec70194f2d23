#pragma once

#include <QStringView>

#include <optional>

namespace vantle::quickadd {

// A decimal integer written in ASCII digits only, or nothing when the text is
// empty, holds any other character or does not fit 64 bits. (The patterns'
// \d also admits other scripts' digits; those never count as a number.)
[[nodiscard]] std::optional<qint64> asciiInteger(QStringView text);

// Whether the text holds an ASCII digit: a pattern whose number must read as
// asciiInteger cannot apply to a text without one, and is not run.
[[nodiscard]] bool hasAsciiDigit(QStringView text);

// Whether the text holds `word` (ASCII lower-case letters), ignoring case as
// the patterns do: by simple case folding, under which only ASCII letters,
// U+017F (long s) and U+212A (Kelvin sign) fold to ASCII letters. Much
// cheaper than a general case-insensitive search; it decides whether a
// pattern is run at all.
// With `thenSpace`, only where whitespace follows (a pattern's "word\s+").
[[nodiscard]] bool containsWord(QStringView text, QStringView word, bool thenSpace = false);

// Whether a month word ("jan" ... "december", "sept") could be in the text:
// each begins with one of the twelve three-letter stems.
[[nodiscard]] bool containsMonthWord(QStringView text);
// Likewise for a weekday word, full or short ("sun" ... "saturday", "tues").
[[nodiscard]] bool containsWeekdayWord(QStringView text);

// A count written in ASCII digits or as a word ("a", "an", "one" ... "twelve").
[[nodiscard]] std::optional<qint64> countValue(QStringView text);

// a * b, or nothing on overflow.
[[nodiscard]] std::optional<qint64> checkedProduct(qint64 a, qint64 b);

} // namespace vantle::quickadd
