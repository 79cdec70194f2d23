/*
 * Turns the object graph of a table attachment into a rectangular grid of cell texts with an
 * identifier for each row and column. Objects refer to one another by index into one flat list,
 * and rows and columns are known by their index in a shared list of UUID items. The decode finds
 * the root object, resolves its row and column sets into position maps through Graph, then uses
 * those maps to place the cell texts. Column order is flipped last, because the maps hold
 * unflipped positions.
 */
#include "NotesStoreReader/NoteTableDecoder.h"

#include "NotesStoreReader/NoteStoreSchema.h"

#include "MergableDataProto.pb.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vantle {

namespace {

using Objects = google::protobuf::RepeatedPtrField<MergeableDataObjectEntry>;
using UuidItems = google::protobuf::RepeatedPtrField<std::string>;

constexpr std::string_view tableType = NoteStoreSchema::tableObjectType;
constexpr std::string_view rowsKey = NoteStoreSchema::tableRowsKey;
constexpr std::string_view columnsKey = NoteStoreSchema::tableColumnsKey;
constexpr std::string_view cellColumnsKey = NoteStoreSchema::tableCellColumnsKey;
constexpr std::string_view directionKey = "crTableColumnDirection";
constexpr std::string_view rightToLeft = "CRTableColumnDirectionRightToLeft";

// The rows (or columns) of one ordered set: an identifier per position, and
// for each UUID item that leads to a position, that position.
struct Axis {
    // Index p belongs to position p. A UUID item that is not 16 bytes long leaves its identifier
    // empty but keeps its place.
    NoteTable::IDList identifiers;
    // Several UUID items can share one position, so this can hold more entries than there are
    // identifiers.
    QHash<qint64, qsizetype> positions;
};

// Looks objects up by index. It holds references only, so the message it was built from must
// outlive it, and object() expects an index that isValid() has accepted.
class Graph
{
public:
    explicit Graph(const MergeableDataObjectData& data)
        : m_objects(data.mergeable_data_object_entry())
        , m_uuids(data.mergeable_data_object_uuid_item())
    { }

    [[nodiscard]] bool isValid(qint64 index) const { return index >= 0 && index < m_objects.size(); }
    [[nodiscard]] const MergeableDataObjectEntry& object(qint64 index) const { return m_objects.Get(static_cast<int>(index)); }
    [[nodiscard]] const UuidItems& uuids() const { return m_uuids; }

    // The UUID item an object reference leads to through its first map entry.
    [[nodiscard]] std::optional<qint64> uuidIndex(const ObjectID& id) const
    {
        const qint64 i = id.object_index();
        if (!isValid(i))
            return std::nullopt;
        const auto& entries = object(i).custom_map().map_entry();
        if (entries.empty())
            return std::nullopt;
        const std::uint64_t value = entries.Get(0).value().unsigned_integer_value();
        // A value past the signed range names no UUID item.
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(value);
    }

    // Builds the positions in two passes. The attachments fix the order: if they name UUID items 4
    // and 7, the map becomes 4 to 0 and 7 to 1. The contents then add aliases: an element leading
    // from 7 to 9 also maps 9 to 1 and makes item 9's UUID the identifier at 1. The result can be
    // an axis with no positions, which the caller has to test for.
    [[nodiscard]] std::optional<Axis> axis(qint64 index) const
    {
        if (!isValid(index) || !object(index).has_ordered_set())
            return std::nullopt;
        const OrderedSetOrdering& ordering = object(index).ordered_set().ordering();
        Axis axis;
        for (const OrderedSetOrderingArrayAttachment& attachment : ordering.array().attachment()) {
            const auto found = std::find(m_uuids.begin(), m_uuids.end(), attachment.uuid());
            // An attachment whose UUID is not listed takes no position, so the later ones close up
            // without a gap.
            if (found == m_uuids.end())
                continue;
            axis.positions.insert(found - m_uuids.begin(), axis.identifiers.size());
            axis.identifiers.append(NoteTableDecoder::uuidString(QByteArrayView(attachment.uuid())));
        }
        for (const DictionaryElement& element : ordering.contents().element()) {
            const auto a = uuidIndex(element.key());
            const auto b = uuidIndex(element.value());
            if (!a || !b)
                continue;
            const auto position = axis.positions.constFind(*a);
            // uuidIndex() gives no negative value, so only the upper bound is left to test before
            // the narrowing cast below.
            if (position == axis.positions.cend() || *b >= m_uuids.size())
                continue;
            // Copied out because the insert can rehash the map and invalidate the iterator.
            const qsizetype p = *position;
            axis.positions.insert(*b, p);
            axis.identifiers[p] = NoteTableDecoder::uuidString(QByteArrayView(m_uuids.Get(static_cast<int>(*b))));
        }
        return axis;
    }

private:
    const Objects& m_objects;
    const UuidItems& m_uuids;
};

// The direction is looked for in two places, a register's string and the strings of map entries;
// anything else counts as left to right.
bool isRightToLeftDirection(const MergeableDataObjectEntry& object)
{
    if (object.register_latest().contents().string_value() == rightToLeft)
        return true;
    const auto& entries = object.custom_map().map_entry();
    return std::any_of(entries.begin(), entries.end(), [](const MapEntry& entry) { return entry.value().string_value() == rightToLeft; });
}

// Returns the first object whose custom map type, an index into the type list, names the table
// type. The pointer leads into the message itself.
const MergeableDataObjectEntry* tableRoot(const MergeableDataObjectData& data)
{
    const auto& types = data.mergeable_data_object_type_item();
    for (const MergeableDataObjectEntry& object : data.mergeable_data_object_entry()) {
        if (!object.has_custom_map())
            continue;
        const int type = object.custom_map().type();
        if (type >= 0 && type < types.size() && types.Get(type) == tableType)
            return &object;
    }
    return nullptr;
}

QString cellText(const MergeableDataObjectEntry& object)
{
    QString text = QString::fromStdString(object.note().note_text());
    text.remove(QChar(0xFFFC));
    return text;
}

} // namespace

std::optional<QString> NoteTableDecoder::uuidString(QByteArrayView bytes)
{
    if (bytes.size() != 16)
        return std::nullopt;
    // The offsets count hex digits, two per byte: the bytes 00 11 22 up to FF become
    // 00112233-4455-6677-8899-AABBCCDDEEFF.
    const QByteArray hex = bytes.toByteArray().toHex().toUpper();
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' + hex.mid(20, 12));
}

std::optional<NoteTable> NoteTableDecoder::decode(const MergableDataProto& proto)
{
    const MergeableDataObjectData& data = proto.mergable_data_object().mergeable_data_object_data();
    const MergeableDataObjectEntry* root = tableRoot(data);
    if (!root)
        return std::nullopt;

    const Graph graph(data);
    const auto& keys = data.mergeable_data_object_key_item();
    std::optional<Axis> rows;
    std::optional<Axis> columns;
    const MergeableDataObjectEntry* cellColumns = nullptr;
    bool rtl = false;
    for (const MapEntry& entry : root->custom_map().map_entry()) {
        const int k = entry.key();
        if (k < 0 || k >= keys.size())
            continue;
        const std::string& key = keys.Get(k);
        const qint64 i = entry.value().object_index();
        // If a key occurs twice the later entry decides, even when its reference is invalid and
        // clears the earlier result.
        if (key == rowsKey)
            rows = graph.axis(i);
        else if (key == columnsKey)
            columns = graph.axis(i);
        else if (key == cellColumnsKey)
            cellColumns = graph.isValid(i) ? &graph.object(i) : nullptr;
        else if (key == directionKey)
            rtl = graph.isValid(i) && isRightToLeftDirection(graph.object(i));
    }
    if (!rows || !columns || rows->identifiers.isEmpty() || columns->identifiers.isEmpty())
        return std::nullopt;

    // Starts with every cell empty, so a cell that is absent or cannot be resolved stays blank and
    // each row has the full column count.
    QList<QStringList> grid(rows->identifiers.size(), QStringList(columns->identifiers.size()));
    if (cellColumns) {
        // Cells are stored column first: an element leads from a column to an object whose
        // dictionary leads from rows to cells, while the grid is indexed row first.
        for (const DictionaryElement& column : cellColumns->dictionary().element()) {
            const auto c = graph.uuidIndex(column.key());
            const auto col = c ? columns->positions.constFind(*c) : columns->positions.cend();
            if (col == columns->positions.cend())
                continue;
            const qint64 j = column.value().object_index();
            if (!graph.isValid(j))
                continue;
            for (const DictionaryElement& cell : graph.object(j).dictionary().element()) {
                const auto r = graph.uuidIndex(cell.key());
                const auto row = r ? rows->positions.constFind(*r) : rows->positions.cend();
                if (row == rows->positions.cend())
                    continue;
                const qint64 s = cell.value().object_index();
                if (!graph.isValid(s))
                    continue;
                grid[*row][*col] = cellText(graph.object(s));
            }
        }
    }

    NoteTable::IDList columnIDs = columns->identifiers;
    // Cells and column identifiers are reversed together so that they still match: A, B, C becomes
    // C, B, A in both. Row order is unaffected.
    if (rtl) {
        for (QStringList& row : grid)
            std::reverse(row.begin(), row.end());
        std::reverse(columnIDs.begin(), columnIDs.end());
    }
    return NoteTable(std::move(grid), rows->identifiers, std::move(columnIDs));
}

} // namespace vantle
