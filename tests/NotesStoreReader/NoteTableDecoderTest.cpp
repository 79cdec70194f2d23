#include "NotesStoreReader/NoteTableDecoder.h"

#include "MessageBuilders.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

const QList<QStringList> twoByThree { { "1", "2", "3" }, { "4", "5", "6" } };

NoteTable::IDList ids(const std::function<QByteArray(int)>& uuid, int count)
{
    NoteTable::IDList out;
    for (int i = 0; i < count; ++i)
        out << TableBuilder::identifier(uuid(i));
    return out;
}

MergeableDataObjectData& graph(MergableDataProto& proto)
{
    return *proto.mutable_mergable_data_object()->mutable_mergeable_data_object_data();
}

MergeableDataObjectMap& root(MergableDataProto& proto)
{
    return *graph(proto).mutable_mergeable_data_object_entry(0)->mutable_custom_map();
}

// The root's map entry with key item `key` (1 rows, 2 columns, 3 cellColumns, 4 direction).
MapEntry& rootEntry(MergableDataProto& proto, int key)
{
    for (MapEntry& entry : *root(proto).mutable_map_entry()) {
        if (entry.key() == key)
            return entry;
    }
    throw std::logic_error("no such root entry");
}

} // namespace

TEST(NoteTableDecoder, ReadsRowsColumnsAndIdentifiers)
{
    QList<QStringList> cells = twoByThree;
    cells[1][2] = QStringLiteral("x") + QChar(0xFFFC) + QStringLiteral("y\nz");
    const auto table = NoteTableDecoder::decode(TableBuilder(cells).build());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), (QList<QStringList> { { "1", "2", "3" }, { "4", "5", "xy\nz" } }));
    EXPECT_EQ(table->rowIDs(), ids(TableBuilder::rowUUID, 2));
    EXPECT_EQ(table->columnIDs(), ids(TableBuilder::columnUUID, 3));
    EXPECT_EQ(table->rowIDs()[0]->size(), 36);
}

TEST(NoteTableDecoder, RightToLeftReversesColumnsOnly)
{
    const auto table = NoteTableDecoder::decode(TableBuilder(twoByThree, true).build());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), (QList<QStringList> { { "3", "2", "1" }, { "6", "5", "4" } }));
    NoteTable::IDList reversed = ids(TableBuilder::columnUUID, 3);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(table->columnIDs(), reversed);
    EXPECT_EQ(table->rowIDs(), ids(TableBuilder::rowUUID, 2));

    // The marker as any map entry's string value of the direction object counts too.
    MergableDataProto proto = TableBuilder(twoByThree).build();
    auto* direction = graph(proto).mutable_mergeable_data_object_entry(rootEntry(proto, 4).value().object_index());
    direction->mutable_custom_map()->add_map_entry()->mutable_value()->set_string_value("CRTableColumnDirectionRightToLeft");
    EXPECT_EQ(NoteTableDecoder::decode(proto)->rows()[0], (QStringList { "3", "2", "1" }));

    // A later direction entry pointing nowhere makes the table left-to-right again.
    proto = TableBuilder(twoByThree, true).build();
    MapEntry* again = root(proto).add_map_entry();
    again->set_key(4);
    again->mutable_value()->set_object_index(100000);
    EXPECT_EQ(NoteTableDecoder::decode(proto)->rows()[0], (QStringList { "1", "2", "3" }));
}

TEST(NoteTableDecoder, NoTable)
{
    EXPECT_EQ(NoteTableDecoder::decode(MergableDataProto {}), std::nullopt);

    const std::function<void(MergableDataProto&)> breakages[] = {
        [](MergableDataProto& p) { graph(p).set_mergeable_data_object_type_item(1, "com.apple.notes.Other"); },
        [](MergableDataProto& p) { root(p).set_type(-1); }, [](MergableDataProto& p) { root(p).set_type(99); },
        [](MergableDataProto& p) { rootEntry(p, 1).set_key(0); }, // no crRows entry
        [](MergableDataProto& p) { rootEntry(p, 2).mutable_value()->set_object_index(100000); }, // columns out of range
        [](MergableDataProto& p) { rootEntry(p, 1).mutable_value()->set_object_index(0); }, // rows object without ordered set
        [](MergableDataProto& p) { graph(p).clear_mergeable_data_object_uuid_item(); }, // no attachment UUID is known
    };
    for (const auto& breakage : breakages) {
        MergableDataProto proto = TableBuilder(twoByThree).build();
        breakage(proto);
        EXPECT_EQ(NoteTableDecoder::decode(proto), std::nullopt);
    }
}

TEST(NoteTableDecoder, BrokenReferencesDropOnlyTheirPiece)
{
    // A key index out of range is skipped; the rest still counts.
    MergableDataProto proto = TableBuilder(twoByThree).build();
    MapEntry* bogus = root(proto).add_map_entry();
    bogus->set_key(1000);
    bogus->mutable_value()->set_object_index(0);
    EXPECT_EQ(NoteTableDecoder::decode(proto)->rows(), twoByThree);

    // Without cells: the right shape, every cell empty.
    proto = TableBuilder(twoByThree).build();
    rootEntry(proto, 3).mutable_value()->set_object_index(-1);
    auto table = NoteTableDecoder::decode(proto);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), (QList<QStringList> { { "", "", "" }, { "", "", "" } }));
    EXPECT_EQ(table->columnIDs().size(), 3);

    // A UUID item of 15 bytes: the row exists without an identifier, its cells placed.
    proto = TableBuilder(twoByThree).build();
    for (std::string& uuid : *graph(proto).mutable_mergeable_data_object_uuid_item()) {
        if (QByteArray::fromStdString(uuid) == TableBuilder::rowUUID(1))
            uuid.resize(15);
    }
    table = NoteTableDecoder::decode(proto);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowIDs()[1], std::nullopt);
    EXPECT_EQ(table->rows(), twoByThree);

    // A cell pointing at an object out of range stays empty.
    proto = TableBuilder(twoByThree).build();
    for (MergeableDataObjectEntry& object : *graph(proto).mutable_mergeable_data_object_entry()) {
        if (object.has_dictionary() && object.dictionary().element_size() == 2) { // a column's row dictionary
            object.mutable_dictionary()->mutable_element(0)->mutable_value()->set_object_index(-7);
            break;
        }
    }
    EXPECT_EQ(NoteTableDecoder::decode(proto)->rows()[0][0], QString());
}

TEST(NoteTableDecoder, DuplicateUUIDs)
{
    // Two positions with the same UUID: two rows, but the cells go to the later one.
    MergableDataProto proto = TableBuilder(twoByThree).build();
    auto* rowsObject = graph(proto).mutable_mergeable_data_object_entry(rootEntry(proto, 1).value().object_index());
    auto* attachments = rowsObject->mutable_ordered_set()->mutable_ordering()->mutable_array();
    attachments->mutable_attachment(1)->set_uuid(attachments->attachment(0).uuid());
    auto table = NoteTableDecoder::decode(proto);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->rows()[0], (QStringList { "", "", "" }));
    EXPECT_EQ(table->rows()[1], (QStringList { "1", "2", "3" }));
    // The earlier row keeps the identifier made from its position's UUID.
    EXPECT_EQ(table->rowIDs()[0], TableBuilder::identifier(QByteArray::fromStdString(attachments->attachment(0).uuid())));

    // Two equal UUID items: an attachment resolves to the first of them.
    proto = TableBuilder(twoByThree).build();
    graph(proto).add_mergeable_data_object_uuid_item(TableBuilder::rowUUID(0).toStdString());
    table = NoteTableDecoder::decode(proto);
    EXPECT_EQ(table->rows(), twoByThree);
}

TEST(NoteTableDecoder, UuidStrings)
{
    EXPECT_EQ(NoteTableDecoder::uuidString(QByteArray::fromHex("00112233445566778899aabbccddeeff")),
        QStringLiteral("00112233-4455-6677-8899-AABBCCDDEEFF"));
    EXPECT_EQ(NoteTableDecoder::uuidString(QByteArray(15, 'a')), std::nullopt);
    EXPECT_EQ(NoteTableDecoder::uuidString(QByteArray()), std::nullopt);
}

TEST(NoteTableDecoder, HugeUuidIndexNamesNothing)
{
    MergableDataProto proto = TableBuilder(twoByThree).build();
    // Every UUID reference past the signed range: no position leads anywhere,
    // so the contents mapping drops out and no cell can be placed.
    for (MergeableDataObjectEntry& object : *graph(proto).mutable_mergeable_data_object_entry()) {
        if (object.custom_map().type() == 0 && object.custom_map().map_entry_size() == 1)
            object.mutable_custom_map()->mutable_map_entry(0)->mutable_value()->set_unsigned_integer_value(~std::uint64_t(0));
    }
    const auto table = NoteTableDecoder::decode(proto);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), (QList<QStringList> { { "", "", "" }, { "", "", "" } }));
}
