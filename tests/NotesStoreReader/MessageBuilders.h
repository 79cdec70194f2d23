/*
 * Builds the protobuf messages that the note tests feed to the decoders. The free functions put
 * together a note body: runs are made one by one, then body() joins them with the text.
 * TableBuilder instead produces an object graph in which entries refer to each other by their
 * index in one flat list, so build() appends objects before the ones that point at them and fills
 * in the root at the end.
 */
#pragma once

#include "MergableDataProto.pb.h"
#include "NoteStoreProto.pb.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

namespace vantle::test {

// A run of `length` UTF-16 units; `style` is its paragraph's style_type.
inline AttributeRun run(int length, std::optional<int> style = std::nullopt)
{
    AttributeRun r;
    r.set_length(length);
    // Without a style the paragraph_style submessage stays absent, which is not the same as
    // style_type 0.
    if (style)
        r.mutable_paragraph_style()->set_style_type(*style);
    return r;
}

// A run that carries an attachment at its U+FFFC.
inline AttributeRun attachmentRun(const QString& identifier, const QString& typeUTI = {})
{
    // Length 1 covers the single U+FFFC unit. An empty string leaves its field unset, and if both
    // are empty attachment_info doesn't exist at all, because the mutable accessor is what creates
    // it.
    AttributeRun r = run(1);
    if (!identifier.isEmpty())
        r.mutable_attachment_info()->set_attachment_identifier(identifier.toStdString());
    if (!typeUTI.isEmpty())
        r.mutable_attachment_info()->set_type_uti(typeUTI.toStdString());
    return r;
}

// Run lengths are not checked against the text, so tests can pass runs that are too short, too
// long or negative. The text is stored as UTF-8 while lengths count UTF-16 units: U+1F600 is four
// bytes here but two units of a run.
inline NoteStoreProto body(const QString& text, const QList<AttributeRun>& runs)
{
    NoteStoreProto proto;
    Note* note = proto.mutable_document()->mutable_note();
    note->set_note_text(text.toStdString());
    for (const AttributeRun& r : runs)
        *note->add_attribute_run() = r;
    proto.mutable_document()->set_version(1);
    return proto;
}

inline QByteArray serialized(const google::protobuf::Message& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// Builds a table's mergeable data the way the notes app lays it out: a root
// object typed "com.apple.notes.ICTable" whose "crRows" and "crColumns" are
// ordered sets (positions named by UUIDs of their own, mapped to the rows' and
// columns' UUIDs), and whose "cellColumns" dictionary maps each column to a
// dictionary of row to cell text. Row and column UUIDs are 16 bytes made from
// `seed`, so tests can predict the identifier strings.
class TableBuilder
{
public:
    // Cells are given row by row. The first row sets the number of columns, so every other row
    // needs at least as many cells, or build() indexes past its end.
    TableBuilder(QList<QStringList> cells, bool rightToLeft = false)
        : m_cells(std::move(cells))
        , m_rightToLeft(rightToLeft)
    { }

    // The UUID of row `r` (or column `c`), as the identifier string reads it.
    static QByteArray rowUUID(int r) { return uuid(0x10, r); }
    static QByteArray columnUUID(int c) { return uuid(0x20, c); }
    // Formats 16 bytes as upper-case hex in groups of 8-4-4-4-12. For example, rowUUID(1) gives
    // 10000000-0000-0000-AB00-000000000001.
    static QString identifier(const QByteArray& uuid)
    {
        const QByteArray hex = uuid.toHex().toUpper();
        return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' + hex.mid(20));
    }

    [[nodiscard]] MergableDataProto build() const
    {
        MergableDataProto proto;
        proto.mutable_mergable_data_object()->set_version(1);
        MergeableDataObjectData* data = proto.mutable_mergable_data_object()->mutable_mergeable_data_object_data();
        // The order matters, as map entries name their key by its index in this list: the UUID
        // references use 0, and the root uses 1 to 4 for crRows to crTableColumnDirection.
        // Reordering means changing the set_key values below.
        for (const char* key : { "UUIDIndex", "crRows", "crColumns", "cellColumns", "crTableColumnDirection", "self" })
            data->add_mergeable_data_object_key_item(key);
        // Also addressed by index: set_type(0) marks a UUID reference and set_type(1) the table
        // root.
        for (const char* type : { "com.apple.CRDT.NSUUID", "com.apple.notes.ICTable", "com.apple.CRDT.NSString" })
            data->add_mergeable_data_object_type_item(type);

        const int rows = static_cast<int>(m_cells.size());
        // first() needs a non-empty list. Without rows there are no columns either, and both
        // ordered sets come out empty.
        const int columns = rows ? static_cast<int>(m_cells.first().size()) : 0;
        // Object 0 is the root; it is filled in last, when the indexes are known.
        data->add_mergeable_data_object_entry();

        // Stores the UUID in the UUID list, then appends an entry holding its index there, and
        // returns the index of that entry. The two indexes differ: the first UUID gets 0 in its
        // list, but its entry is 1, since the root already occupies 0.
        const auto uuidReference = [data](const QByteArray& uuid) {
            data->add_mergeable_data_object_uuid_item(uuid.toStdString());
            MergeableDataObjectEntry* ref = data->add_mergeable_data_object_entry();
            ref->mutable_custom_map()->set_type(0);
            MapEntry* entry = ref->mutable_custom_map()->add_map_entry();
            entry->set_key(0);
            entry->mutable_value()->set_unsigned_integer_value(
                static_cast<std::uint64_t>(data->mergeable_data_object_uuid_item_size() - 1));
            return data->mergeable_data_object_entry_size() - 1;
        };
        // Returns the set's entry index together with the references it made, as the cell
        // dictionaries need the member ones. With two rows, the references take entries 1 to 4
        // (position, member, position, member) and the set becomes entry 5.
        const auto orderedSet = [&](int count, const std::function<QByteArray(int)>& member, int positionSeed) {
            QList<std::pair<int, int>> refs; // position reference, member reference
            QList<QByteArray> positionUUIDs;
            for (int i = 0; i < count; ++i) {
                positionUUIDs << uuid(positionSeed, i);
                refs.append({ uuidReference(positionUUIDs.last()), uuidReference(member(i)) });
            }
            MergeableDataObjectEntry* set = data->add_mergeable_data_object_entry();
            OrderedSetOrdering* ordering = set->mutable_ordered_set()->mutable_ordering();
            // Each member is recorded twice: the array gives the order through position UUIDs, and
            // the contents lead from the position's reference to the member's reference.
            for (int i = 0; i < count; ++i) {
                OrderedSetOrderingArrayAttachment* attachment = ordering->mutable_array()->add_attachment();
                attachment->set_index(i);
                attachment->set_uuid(positionUUIDs[i].toStdString());
                DictionaryElement* element = ordering->mutable_contents()->add_element();
                element->mutable_key()->set_object_index(refs[i].first);
                element->mutable_value()->set_object_index(refs[i].second);
            }
            return std::pair { data->mergeable_data_object_entry_size() - 1, refs };
        };
        const auto [rowSet, rowRefs] = orderedSet(rows, rowUUID, 0x30);
        const auto [columnSet, columnRefs] = orderedSet(columns, columnUUID, 0x40);

        QList<int> columnDictionaries;
        // The cells of a column are appended before its dictionary, so their indexes are known
        // when it is filled.
        for (int c = 0; c < columns; ++c) {
            QList<int> cellObjects;
            for (int r = 0; r < rows; ++r) {
                MergeableDataObjectEntry* cell = data->add_mergeable_data_object_entry();
                cell->mutable_note()->set_note_text(m_cells[r][c].toStdString());
                cellObjects << data->mergeable_data_object_entry_size() - 1;
            }
            MergeableDataObjectEntry* dictionary = data->add_mergeable_data_object_entry();
            for (int r = 0; r < rows; ++r) {
                DictionaryElement* element = dictionary->mutable_dictionary()->add_element();
                // The key is the same entry that the row set's contents lead to, so rows are
                // matched by object index and not through a second copy of the UUID.
                element->mutable_key()->set_object_index(rowRefs[r].second);
                element->mutable_value()->set_object_index(cellObjects[r]);
            }
            columnDictionaries << data->mergeable_data_object_entry_size() - 1;
        }
        MergeableDataObjectEntry* cellColumns = data->add_mergeable_data_object_entry();
        for (int c = 0; c < columns; ++c) {
            DictionaryElement* element = cellColumns->mutable_dictionary()->add_element();
            element->mutable_key()->set_object_index(columnRefs[c].second);
            element->mutable_value()->set_object_index(columnDictionaries[c]);
        }
        const int cellColumnsIndex = data->mergeable_data_object_entry_size() - 1;

        MergeableDataObjectEntry* direction = data->add_mergeable_data_object_entry();
        direction->mutable_register_latest()->mutable_contents()->set_string_value(
            m_rightToLeft ? "CRTableColumnDirectionRightToLeft" : "CRTableColumnDirectionLeftToRight");
        const int directionIndex = data->mergeable_data_object_entry_size() - 1;

        MergeableDataObjectMap* root = data->mutable_mergeable_data_object_entry(0)->mutable_custom_map();
        root->set_type(1);
        const std::pair<int, int> entries[] = { { 1, rowSet }, { 2, columnSet }, { 3, cellColumnsIndex }, { 4, directionIndex } };
        for (const auto& [key, object] : entries) {
            MapEntry* entry = root->add_map_entry();
            entry->set_key(key);
            entry->mutable_value()->set_object_index(object);
        }
        return proto;
    }

private:
    // The seed goes in the first byte and the index in the last, so indexes 0 to 255 stay
    // distinct. The seeds 0x10, 0x20, 0x30 and 0x40 keep rows, columns and their positions apart.
    static QByteArray uuid(int seed, int index)
    {
        QByteArray bytes(16, '\0');
        bytes[0] = static_cast<char>(seed);
        bytes[15] = static_cast<char>(index);
        bytes[8] = static_cast<char>(0xAB);
        return bytes;
    }

    QList<QStringList> m_cells;
    bool m_rightToLeft;
};

} // namespace vantle::test
