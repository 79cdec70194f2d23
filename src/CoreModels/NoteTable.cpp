/*
 * Implements a rectangular text table whose rows and columns carry optional identifiers. The
 * constructor brings any input into shape, and decoding goes through it too. After that, each edit
 * changes the cells and the matching identifier list together, since the column count is read from
 * the column identifiers and not from the cells.
 */
#include "CoreModels/NoteTable.h"

#include "CoreModels/Hashing.h"

#include <algorithm>

namespace vantle {

namespace {

// Cuts or pads at the end only, so the identifiers that remain keep their index. With a count of
// 2, three identifiers lose the third, and a missing list becomes two absent entries.
NoteTable::IDList fitted(std::optional<NoteTable::IDList> ids, qsizetype count)
{
    NoteTable::IDList result = ids ? std::move(*ids) : NoteTable::IDList();
    if (result.size() > count)
        result.resize(count);
    while (result.size() < count)
        result.append(std::nullopt);
    return result;
}

// `to` is the index after the removal. Moving 0 to 2 in a, b, c, d first leaves b, c, d and then
// gives b, c, a, d.
template<class List> void moveEntry(List& list, qsizetype from, qsizetype to)
{
    auto entry = list.takeAt(from);
    list.insert(to, std::move(entry));
}

} // namespace

NoteTable::NoteTable()
    : NoteTable({}, std::nullopt, std::nullopt)
{ }

NoteTable::NoteTable(QList<QStringList> rows, std::optional<IDList> rowIDs, std::optional<IDList> columnIDs)
    : m_rows(std::move(rows))
{
    // Starting at 1 gives a table without cells its one column. Rows of 1 and 3 cells give 3
    // columns, and the first row gains two empty cells below.
    qsizetype columns = 1;
    for (const auto& row : std::as_const(m_rows))
        columns = std::max(columns, row.size());
    // Must come before the padding and before the row identifiers are fitted, so that the added
    // row gets its cell and its identifier entry.
    if (m_rows.isEmpty())
        m_rows.append(QStringList());
    for (auto& row : m_rows) {
        while (row.size() < columns)
            row.append(QString());
    }
    m_rowIDs = fitted(std::move(rowIDs), m_rows.size());
    m_columnIDs = fitted(std::move(columnIDs), columns);
}

const QString& NoteTable::cell(qsizetype row, qsizetype column) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const QString empty;
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return empty;
    return m_rows[row][column];
}

void NoteTable::setCell(qsizetype row, qsizetype column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    m_rows[row][column] = text;
}

void NoteTable::insertRow(qsizetype at)
{
    // The row count itself is a valid position and appends.
    at = std::clamp<qsizetype>(at, 0, rowCount());
    QStringList row;
    row.resize(columnCount());
    m_rows.insert(at, row);
    m_rowIDs.insert(at, std::nullopt);
}

void NoteTable::insertColumn(qsizetype at)
{
    at = std::clamp<qsizetype>(at, 0, columnCount());
    for (auto& row : m_rows)
        row.insert(at, QString());
    m_columnIDs.insert(at, std::nullopt);
}

void NoteTable::removeRow(qsizetype at)
{
    if (rowCount() <= 1 || at < 0 || at >= rowCount())
        return;
    m_rows.removeAt(at);
    m_rowIDs.removeAt(at);
}

void NoteTable::removeColumn(qsizetype at)
{
    if (columnCount() <= 1 || at < 0 || at >= columnCount())
        return;
    for (auto& row : m_rows)
        row.removeAt(at);
    m_columnIDs.removeAt(at);
}

void NoteTable::moveRow(qsizetype from, qsizetype to)
{
    if (from < 0 || from >= rowCount())
        return;
    // The upper limit is the last index, not the count: the list is one entry shorter when the
    // entry is put back, so the last index then means appending.
    to = std::clamp<qsizetype>(to, 0, rowCount() - 1);
    moveEntry(m_rows, from, to);
    moveEntry(m_rowIDs, from, to);
}

void NoteTable::moveColumn(qsizetype from, qsizetype to)
{
    if (from < 0 || from >= columnCount())
        return;
    to = std::clamp<qsizetype>(to, 0, columnCount() - 1);
    for (auto& row : m_rows)
        moveEntry(row, from, to);
    moveEntry(m_columnIDs, from, to);
}

size_t qHash(const NoteTable& value, size_t seed)
{
    return hashFields(seed, value.rows(), value.rowIDs(), value.columnIDs());
}

nlohmann::json toJson(const NoteTable& value, const JsonCoding& coding)
{
    return JsonObjectWriter(coding).set("rows", value.rows()).set("rowIDs", value.rowIDs()).set("columnIDs", value.columnIDs()).take();
}

void fromJson(const nlohmann::json& json, NoteTable& value, const JsonCoding& coding)
{
    const JsonObjectReader reader(json, coding);
    // The result can differ from the JSON: an empty "rows" array is read as one row with one empty
    // cell.
    value = NoteTable(reader.required<QList<QStringList>>("rows"), reader.optional<NoteTable::IDList>("rowIDs"),
        reader.optional<NoteTable::IDList>("columnIDs"));
}

} // namespace vantle
