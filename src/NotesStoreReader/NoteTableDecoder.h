#pragma once

#include "CoreModels/NoteTable.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

class MergableDataProto;

namespace vantle {

// Finds the table in a table attachment's mergeable data (an object graph
// whose root object is typed "com.apple.notes.ICTable") and reads its rows,
// columns, cell texts and row and column UUIDs. A reference that names nothing
// drops only the piece that holds it; the result is nothing only when there is
// no root or no rows or columns.
class NoteTableDecoder
{
public:
    [[nodiscard]] static std::optional<NoteTable> decode(const MergableDataProto& data);

    // A 16-byte UUID as 36 upper-case characters grouped 8-4-4-4-12; any other
    // length gives nothing.
    [[nodiscard]] static std::optional<QString> uuidString(QByteArrayView bytes);
};

} // namespace vantle
