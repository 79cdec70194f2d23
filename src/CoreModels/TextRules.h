#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The text rules every value type relies on, in one place.
namespace TextRules {

// White space and newlines removed from both ends (spaces, tabs, line and
// paragraph separators, CR, LF, NEL, no-break space).
[[nodiscard]] QString trimmed(const QString& text);

// Full Unicode lower-casing (locale-independent), so "İ" and "ß" keep every
// character they map to.
[[nodiscard]] QString lowercased(const QString& text);

// The characters that end a line: line feed, vertical tab, form feed,
// carriage return, next line, line and paragraph separators.
[[nodiscard]] bool isLineBreak(QChar c);
// The first line that holds any character, cut at isLineBreak characters;
// none when every line is empty.
[[nodiscard]] std::optional<QString> firstNonEmptyLine(const QString& text);
// Whether `part` occurs in `text` with case ignored (both lower-cased in
// full and brought to NFC, so "É" typed decomposed still finds "é"). An empty
// part occurs in every text.
[[nodiscard]] bool containsIgnoringCase(const QString& text, const QString& part);

// Unicode normalisation form C; stored texts are brought to it where they enter.
[[nodiscard]] QString nfc(const QString& text);

// The text cut at every line feed, keeping empty pieces (n line feeds give
// n + 1 lines). A carriage return directly followed by a line feed is one
// character that is not a line feed: it cuts nothing and stays in its line.
[[nodiscard]] QStringList splitLines(const QString& text);

} // namespace TextRules

} // namespace vantle
