/*
 * Builds a table as a flat list of protobuf objects that refer to one another by position in that
 * list. The root map points to the row order, the column order and a dictionary of columns; each
 * column leads to a dictionary of rows, and each row there to a note with the cell's text.
 * Dictionary keys are small reference objects that name an entry in a shared UUID list. Callers
 * repair identifiers first, then encode, then serialize and compress.
 */
#include "NotesKitBridge/NoteTableEncoder.h"

#include "NotesKitBridge/NoteBodyEncoder.h"
#include "NotesStoreReader/NoteStoreSchema.h"

#include "MergableDataProto.pb.h"

#include <QSet>
#include <QUuid>

namespace vantle {

namespace {

// These numbers are positions in the key and type lists that encode() fills, so the constants and
// the order of the additions there must change together.
constexpr int rowsKey = 0;
constexpr int columnsKey = 1;
constexpr int cellColumnsKey = 2;
constexpr int uuidIndexKey = 3;
constexpr int tableType = 0;
constexpr int uuidType = 1;

// Keeps length and order, so positions still match the table's rows or columns. The first use of a
// UUID wins: for A, none, A the result is A and two fresh ones. Comparison is on the parsed value,
// so spellings that differ in case count as repeats, and kept identifiers come out in upper case
// without braces.
NoteTable::IDList identifiedAxis(const NoteTable::IDList& ids)
{
    QSet<QUuid> seen;
    NoteTable::IDList out;
    out.reserve(ids.size());
    for (const auto& id : ids) {
        const QUuid uuid = id ? QUuid::fromString(*id) : QUuid();
        if (!uuid.isNull() && !seen.contains(uuid)) {
            seen.insert(uuid);
            out.append(uuid.toString(QUuid::WithoutBraces).toUpper());
            continue;
        }
        QUuid fresh = QUuid::createUuid();
        seen.insert(fresh);
        out.append(fresh.toString(QUuid::WithoutBraces).toUpper());
    }
    return out;
}

// Gives the sixteen bytes in RFC 4122 order. An absent or malformed identifier becomes the null
// UUID, so several of them would no longer be distinct.
std::string uuidBytes(const std::optional<QString>& id)
{
    const QByteArray bytes = QUuid::fromString(id.value_or(QString())).toRfc4122();
    return bytes.toStdString();
}

class GraphWriter
{
public:
    explicit GraphWriter(MergeableDataObjectData& data)
        : m_data(data)
    { }

    int add() { return addEntry().second; }
    std::pair<MergeableDataObjectEntry*, int> addEntry()
    {
        const int index = m_data.mergeable_data_object_entry_size();
        return { m_data.add_mergeable_data_object_entry(), index };
    }

    // An object that stands for UUID item `item`.
    int uuidReference(int item)
    {
        auto [entry, index] = addEntry();
        auto* map = entry->mutable_custom_map();
        map->set_type(uuidType);
        auto* mapEntry = map->add_map_entry();
        mapEntry->set_key(uuidIndexKey);
        mapEntry->mutable_value()->set_unsigned_integer_value(static_cast<quint64>(item));
        return index;
    }

    MergeableDataObjectEntry& entry(int index) { return *m_data.mutable_mergeable_data_object_entry(index); }

private:
    MergeableDataObjectData& m_data;
};

void fillAxis(OrderedSet& set, const NoteTable::IDList& ids)
{
    auto* array = set.mutable_ordering()->mutable_array();
    // Asking for the mutable field makes the contents message present though it stays empty.
    array->mutable_contents();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        auto* attachment = array->add_attachment();
        attachment->set_index(static_cast<int>(i));
        attachment->set_uuid(uuidBytes(ids[i]));
    }
}

} // namespace

NoteTable NoteTableEncoder::identified(const NoteTable& table)
{
    return NoteTable(table.rows(), identifiedAxis(table.rowIDs()), identifiedAxis(table.columnIDs()));
}

MergableDataProto NoteTableEncoder::encode(const NoteTable& table)
{
    MergableDataProto proto;
    auto* object = proto.mutable_mergable_data_object();
    object->set_version(1);
    MergeableDataObjectData& data = *object->mutable_mergeable_data_object_data();
    for (const std::string_view key : { NoteStoreSchema::tableRowsKey, NoteStoreSchema::tableColumnsKey,
             NoteStoreSchema::tableCellColumnsKey, NoteStoreSchema::uuidIndexKey })
        data.add_mergeable_data_object_key_item(std::string(key));
    data.add_mergeable_data_object_type_item(std::string(NoteStoreSchema::tableObjectType));
    data.add_mergeable_data_object_type_item(std::string(NoteStoreSchema::uuidObjectType));

    // UUID items: the rows first, then the columns.
    for (const auto& id : table.rowIDs())
        data.add_mergeable_data_object_uuid_item(uuidBytes(id));
    // Columns follow the rows in one list, so column c is item rowCount + c. This needs as many
    // row identifiers as rows, or the column references below would point at the wrong items.
    for (const auto& id : table.columnIDs())
        data.add_mergeable_data_object_uuid_item(uuidBytes(id));
    const int rowCount = static_cast<int>(table.rowCount());
    const int columnCount = static_cast<int>(table.columnCount());

    GraphWriter graph(data);
    // The root is added first and so is object 0; rows, columns and cellColumns become 1, 2 and 3.
    // With two rows and one column, the row references are 4 and 5, the column reference 6, its
    // dictionary 7 and its cells 8 and 9.
    const int root = graph.add();
    const int rows = graph.add();
    const int columns = graph.add();
    const int cellColumns = graph.add();
    fillAxis(*graph.entry(rows).mutable_ordered_set(), table.rowIDs());
    fillAxis(*graph.entry(columns).mutable_ordered_set(), table.columnIDs());
    {
        auto* map = graph.entry(root).mutable_custom_map();
        map->set_type(tableType);
        for (const auto& [key, index] :
            { std::pair { rowsKey, rows }, std::pair { columnsKey, columns }, std::pair { cellColumnsKey, cellColumns } }) {
            auto* entry = map->add_map_entry();
            entry->set_key(key);
            entry->mutable_value()->set_object_index(index);
        }
    }
    QList<int> rowReferences;
    for (int r = 0; r < rowCount; ++r)
        rowReferences.append(graph.uuidReference(r));
    // Makes this object a dictionary even when there are no columns and the loop adds no element.
    graph.entry(cellColumns).mutable_dictionary();
    for (int c = 0; c < columnCount; ++c) {
        const int columnReference = graph.uuidReference(rowCount + c);
        const int cells = graph.add();
        graph.entry(cells).mutable_dictionary();
        for (int r = 0; r < rowCount; ++r) {
            const int cell = graph.add();
            Note* note = graph.entry(cell).mutable_note();
            const QString text = table.cell(r, c);
            // The text is stored as UTF-8, but the run length below counts UTF-16 units: a single
            // é takes two bytes and has length 1. An empty cell gets no run.
            note->set_note_text(text.toStdString());
            if (!text.isEmpty())
                note->add_attribute_run()->set_length(static_cast<int>(text.size()));
            auto* element = graph.entry(cells).mutable_dictionary()->add_element();
            element->mutable_key()->set_object_index(rowReferences[r]);
            element->mutable_value()->set_object_index(cell);
        }
        auto* element = graph.entry(cellColumns).mutable_dictionary()->add_element();
        element->mutable_key()->set_object_index(columnReference);
        element->mutable_value()->set_object_index(cells);
    }
    return proto;
}

QByteArray NoteTableEncoder::storedData(const NoteTable& table)
{
    std::string bytes;
    encode(table).SerializeToString(&bytes);
    return NoteBodyEncoder::gzip(QByteArray::fromStdString(bytes));
}

} // namespace vantle
