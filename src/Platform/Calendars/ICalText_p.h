#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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

// A rewrite keeps each line of the original file that means exactly what
// the rewritten line means (libical drops default VALUE parameters, refolds
// and re-escapes): `written` with every such line given back in its
// original spelling, and in the original's line ends. `normalized` turns one
// unfolded content line into libical's spelling of it.
[[nodiscard]] QByteArray keepOriginalLines(
    const QByteArray& original, const QByteArray& written, const std::function<QByteArray(const QByteArray&)>& normalized);

// A tag as stored in one CATEGORIES property of the tree, and back.
[[nodiscard]] QByteArray categoryValue(const QString& tag);
[[nodiscard]] QString categoryTag(const char* value);

} // namespace vantle::ical
