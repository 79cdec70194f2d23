/*
 * Checks that a NoteTable stays rectangular, with at least one cell and with its IDs in step with
 * its rows and columns, through construction, decoding and editing. Edits run on small fixtures,
 * and expectInvariant() is called afterwards to check the shape. Positions outside the table are
 * part of what is pinned: depending on the operation they are clamped or ignored. The last test
 * covers NoteAttachment, which can hold such a table, with its display text, view sizes and JSON
 * errors.
 */
#include "CoreModels/NoteTable.h"
#include "CoreModels/NoteAttachment.h"
#include "CoreModelsTestSupport.h"

using namespace vantle;
using namespace vantle::test;
using Kind = DecodingError::Kind;

namespace {

// The first cell of each row, to follow rows as they move.
QStringList firstColumn(const NoteTable& table)
{
    // Taking the first cell of a row needs a row that is not empty, which holds because a table
    // has at least one column.
    QStringList cells;
    for (const auto& row : table.rows())
        cells.append(row.first());
    return cells;
}

// Three rows of one column. Cells are upper case and row IDs lower case, so a test can see that an
// ID moved along with its own row.
NoteTable abc()
{
    return NoteTable({ { QStringLiteral("A") }, { QStringLiteral("B") }, { QStringLiteral("C") } },
        NoteTable::IDList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }, std::nullopt);
}

// The ASSERT macros need a function that returns void, and they leave only this helper: after a
// failure here the calling test carries on with its next check.
void expectInvariant(const NoteTable& table)
{
    ASSERT_GE(table.rowCount(), 1);
    ASSERT_GE(table.columnCount(), 1);
    EXPECT_EQ(table.rowIDs().size(), table.rowCount());
    for (const auto& row : table.rows())
        EXPECT_EQ(row.size(), table.columnCount());
}

} // namespace

TEST(NoteTable, ConstructorNormalises)
{
    // The longest row sets the width, so the rows of one and two cells are padded to three. There
    // are four IDs for three rows, and the extra "r4" is dropped.
    const NoteTable table({ { QStringLiteral("1") }, { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") },
                              { QStringLiteral("1"), QStringLiteral("2") } },
        NoteTable::IDList { QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4") }, std::nullopt);
    expectInvariant(table);
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.rows()[0], (QStringList { QStringLiteral("1"), QString(), QString() }));
    EXPECT_EQ(table.rowIDs(), (NoteTable::IDList { QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3") }));
    // Passing no column IDs gives a list with one empty ID per column, not an empty list.
    EXPECT_EQ(table.columnIDs(), (NoteTable::IDList { std::nullopt, std::nullopt, std::nullopt }));

    // A table cannot have zero rows: empty input becomes a single empty cell, the same as a
    // default-made table.
    const NoteTable empty({}, std::nullopt, std::nullopt);
    EXPECT_EQ(empty, NoteTable());
    EXPECT_EQ(empty.rows(), (QList<QStringList> { { QString() } }));
    // Decoding applies the same rules as the constructor, so an empty "rows" array is valid. In
    // the longer example below, "z" is dropped because the widest row has two cells.
    EXPECT_EQ(decodeJson<NoteTable>(json(R"({"rows":[]})")), empty);
    EXPECT_EQ(encodeJson(empty), json(R"({"rows":[[""]],"rowIDs":[null],"columnIDs":[null]})"));
    EXPECT_EQ(decodeJson<NoteTable>(json(R"({"rows":[["a"],["b","c"]],"rowIDs":null,"columnIDs":["x","y","z"]})")),
        NoteTable({ { QStringLiteral("a") }, { QStringLiteral("b"), QStringLiteral("c") } }, std::nullopt,
            NoteTable::IDList { QStringLiteral("x"), QStringLiteral("y") }));
    // Only "rows" is required. Cells must be strings, and an ID must be a string or null.
    expectDecodingFails<NoteTable>(json(R"({"rowIDs":[]})"), Kind::keyNotFound);
    expectDecodingFails<NoteTable>(json(R"({"rows":[[1]]})"), Kind::typeMismatch);
    expectDecodingFails<NoteTable>(json(R"({"rows":[["a"]],"rowIDs":[3]})"), Kind::typeMismatch);
}

TEST(NoteTable, RowAndColumnOperations)
{
    struct Case {
        const char* name;
        std::function<void(NoteTable&)> edit;
        QStringList rows;
        NoteTable::IDList rowIDs;
    };
    // A null pointer in the list stands for a row without an ID, as a newly inserted row has.
    const auto ids = [](std::initializer_list<const char*> names) {
        NoteTable::IDList list;
        for (const char* name : names)
            list.append(name ? std::optional<QString>(QString::fromLatin1(name)) : std::nullopt);
        return list;
    };
    // The target of a move is the row's index after the move: 0 to 2 turns A, B, C into B, C, A. A
    // target past the end is clamped to the last place, and insertion is clamped at both ends. A
    // source or a removal outside the table does nothing, including the index equal to the row
    // count.
    const Case cases[] = {
        { "move 0 to 2", [](NoteTable& t) { t.moveRow(0, 2); }, { "B", "C", "A" }, ids({ "b", "c", "a" }) },
        { "move 2 to 0", [](NoteTable& t) { t.moveRow(2, 0); }, { "C", "A", "B" }, ids({ "c", "a", "b" }) },
        { "move 1 to 99", [](NoteTable& t) { t.moveRow(1, 99); }, { "A", "C", "B" }, ids({ "a", "c", "b" }) },
        { "move from 3 does nothing", [](NoteTable& t) { t.moveRow(3, 0); }, { "A", "B", "C" }, ids({ "a", "b", "c" }) },
        { "move from -1 does nothing", [](NoteTable& t) { t.moveRow(-1, 0); }, { "A", "B", "C" }, ids({ "a", "b", "c" }) },
        { "insert at 99 appends", [](NoteTable& t) { t.insertRow(99); }, { "A", "B", "C", "" }, ids({ "a", "b", "c", nullptr }) },
        { "insert at -5 prepends", [](NoteTable& t) { t.insertRow(-5); }, { "", "A", "B", "C" }, ids({ nullptr, "a", "b", "c" }) },
        { "remove -1 does nothing", [](NoteTable& t) { t.removeRow(-1); }, { "A", "B", "C" }, ids({ "a", "b", "c" }) },
        { "remove rowCount does nothing", [](NoteTable& t) { t.removeRow(3); }, { "A", "B", "C" }, ids({ "a", "b", "c" }) },
        { "remove 1", [](NoteTable& t) { t.removeRow(1); }, { "A", "C" }, ids({ "a", "c" }) },
    };
    for (const auto& c : cases) {
        // Each case starts from a new table, since the edits change it in place.
        NoteTable table = abc();
        c.edit(table);
        expectInvariant(table);
        EXPECT_EQ(firstColumn(table), c.rows) << c.name;
        EXPECT_EQ(table.rowIDs(), c.rowIDs) << c.name;
    }

    // Removing the last row or column must still leave one empty cell, so the table never loses
    // its shape.
    NoteTable single;
    single.removeRow(0);
    single.removeColumn(0);
    EXPECT_EQ(single, NoteTable());

    // The edits from here on build on one another, so each expected value depends on the steps
    // before it.
    NoteTable columns({ { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") },
                          { QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f") } },
        std::nullopt, NoteTable::IDList { QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z") });
    // Moving column 0 to 2 shifts every row in the same way, d e f to e f d, and the IDs x y z to
    // y z x.
    columns.moveColumn(0, 2);
    EXPECT_EQ(columns.rows()[1], (QStringList { QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("d") }));
    EXPECT_EQ(columns.columnIDs(), (NoteTable::IDList { QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("x") }));
    // The new column is empty and has no ID: b c a becomes b, "", c, a, and the IDs become y,
    // none, z, x.
    columns.insertColumn(1);
    EXPECT_EQ(columns.rows()[0], (QStringList { QStringLiteral("b"), QString(), QStringLiteral("c"), QStringLiteral("a") }));
    EXPECT_EQ(columns.columnIDs()[1], std::nullopt);
    // Takes away b and its ID y, which leaves the new column first with the IDs none, z, x.
    columns.removeColumn(0);
    expectInvariant(columns);
    EXPECT_EQ(columns.columnCount(), 3);
    columns.setCell(1, 2, QStringLiteral("new"));
    EXPECT_EQ(columns.cell(1, 2), QStringLiteral("new"));
    // Writing a cell leaves the column IDs untouched.
    EXPECT_EQ(columns.columnIDs(), (NoteTable::IDList { std::nullopt, QStringLiteral("z"), QStringLiteral("x") }));
    // Positions outside the table read as empty and write nothing.
    const NoteTable before = columns;
    // The table has two rows, so row 5 does not exist. The write must not make the table grow to
    // reach it.
    columns.setCell(5, 0, QStringLiteral("lost"));
    EXPECT_EQ(columns, before);
    EXPECT_EQ(columns.cell(-1, 0), QString());
}

TEST(NoteAttachment, DisplayTextAndJson)
{
    NoteAttachment table { NoteAttachment::Kind::table, QStringLiteral("com.apple.notes.table"), std::nullopt, std::nullopt, std::nullopt,
        NoteTable(
            { { QStringLiteral("a"), QStringLiteral("b") }, { QStringLiteral("c"), QStringLiteral("d") } }, std::nullopt, std::nullopt),
        std::nullopt, std::nullopt };
    EXPECT_EQ(table.displayText(), QStringLiteral("a\tb\nc\td"));
    // Without its cells the attachment has no content to show and falls back to its kind in
    // brackets.
    table.table.reset();
    EXPECT_EQ(table.displayText(), QStringLiteral("[table]"));
    NoteAttachment tag = table;
    tag.kind = NoteAttachment::Kind::hashtag;
    // The alternative text is set but empty, and it is used as it stands: no bracketed placeholder
    // takes its place.
    tag.altText = QString();
    EXPECT_EQ(tag.displayText(), QString());

    EXPECT_EQ(fromRawValue<NoteAttachment::ViewSize>(0), NoteAttachment::ViewSize::large);
    EXPECT_EQ(fromRawValue<NoteAttachment::ViewSize>(3), std::nullopt);
    // The listing runs from small to large even though large has the raw value 0, so list
    // positions must not be used as raw values.
    const auto sizes = allCases<NoteAttachment::ViewSize>();
    EXPECT_EQ(QList<NoteAttachment::ViewSize>(sizes.begin(), sizes.end()),
        (QList<NoteAttachment::ViewSize> {
            NoteAttachment::ViewSize::small, NoteAttachment::ViewSize::medium, NoteAttachment::ViewSize::large }));

    expectDecodingFails<NoteAttachment::Pending>(json(R"({"table":{},"file":{"_0":"file:///x"}})"), Kind::typeMismatch, oneKey);
    EXPECT_EQ(decodeJson<NoteAttachment::Pending>(json(R"({"table":{}})")), NoteAttachment::Pending::table());
    // A pending file needs its URL under "_0", whereas a pending table is complete with an empty
    // object.
    expectDecodingFails<NoteAttachment::Pending>(json(R"({"file":{}})"), Kind::keyNotFound);
    // Kinds are matched by exact case: "table" is valid and "Table" is not.
    expectDecodingFails<NoteAttachment>(json(R"({"kind":"Table","typeUTI":"x"})"), Kind::dataCorrupted);
    expectDecodingFails<NoteAttachment>(json(R"({"kind":"table","typeUTI":"x","viewSize":3})"), Kind::dataCorrupted);
    // Two pending files are equal only if their URLs are, so comparing the case alone would not
    // do.
    EXPECT_NE(
        NoteAttachment::Pending::file(QUrl(QStringLiteral("file:///a"))), NoteAttachment::Pending::file(QUrl(QStringLiteral("file:///b"))));
}
