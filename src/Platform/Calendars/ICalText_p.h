#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vantle::ical {

// CATEGORIES holds a comma-separated list in which a comma inside one value
// is escaped. libical splits such a line wrongly once an escaped comma occurs
// and writes one line per value, which other clients read badly. So the text
// is mended on both sides of libical: before parsing, each CATEGORIES line
// becomes one line per value with escaped commas held as a marker libical
// leaves alone; after serialising, the values of a component are joined
// into one line again, escaped as the format requires.
//
// In the parsed tree every CATEGORIES property therefore holds one value.
[[nodiscard]] QByteArray splitCategoryLines(const QByteArray& bytes);
[[nodiscard]] QByteArray joinCategoryLines(const QByteArray& bytes);

// libical holds fewer BYSETPOS values than the format allows (±366) and
// drops a rule that lists more. Before parsing, each RRULE's positions that
// can pick nothing (beyond the largest set its frequency makes) are left
// out, and a BYSETPOS that picks every instant of the set goes: the rule
// gives the same instants. Only what libical reads changes; a file line
// that reads the same in the tree is kept as it stood.
[[nodiscard]] QByteArray withReadableSetPositions(const QByteArray& bytes);

// One content line of a file: unfolded (continuation lines joined, their
// leading blank dropped) and as it stood, line ends included.
struct ContentLine {
    QByteArray text;
    QByteArray raw;
};
[[nodiscard]] QList<ContentLine> contentLines(const QByteArray& bytes);

// A tag as stored in one CATEGORIES property of the tree, and back.
[[nodiscard]] QByteArray categoryValue(const QString& tag);
[[nodiscard]] QString categoryTag(const char* value);

} // namespace vantle::ical
