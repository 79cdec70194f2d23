#pragma once

#include "CoreModels/NoteTable.h"

#include <QByteArray>

class MergableDataProto;

namespace vantle {

// Writes a table as the mergeable data the table decoder reads: one ordered
// set of rows and one of columns (each position's UUID is the row's or
// column's own), and per column a dictionary from row to a cell object
// holding the cell text. decode(encode(t)) == t for every table whose
// identifiers are all present and distinct, which `identified` guarantees.
class NoteTableEncoder
{
public:
    // `table` with every absent, malformed or repeated row and column
    // identifier replaced by a fresh UUID; the others are kept in place.
    [[nodiscard]] static NoteTable identified(const NoteTable& table);

    // Identifiers are taken as they are; call `identified` first.
    [[nodiscard]] static MergableDataProto encode(const NoteTable& table);

    // encode() serialized and gzipped, as the attachment row stores it.
    [[nodiscard]] static QByteArray storedData(const NoteTable& table);
};

} // namespace vantle
