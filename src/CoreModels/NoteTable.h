#pragma once

#include "CoreModels/JsonCoding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The contents of a table attachment. Invariant, kept by every operation: at
// least one row and one column; one row identifier per row; every row has one
// cell per column identifier. An absent identifier marks a row or column that
// the notes library does not know yet.
class NoteTable
{
public:
    using IDList = QList<std::optional<QString>>;

    // One row of one empty cell.
    NoteTable();
    // Columns: the longest row, at least 1; short rows padded with empty
    // cells; no rows gives one empty row; identifier lists cut or padded with
    // absent entries to the row and column counts.
    NoteTable(QList<QStringList> rows, std::optional<IDList> rowIDs, std::optional<IDList> columnIDs);

    [[nodiscard]] const QList<QStringList>& rows() const { return m_rows; }
    [[nodiscard]] const IDList& rowIDs() const { return m_rowIDs; }
    [[nodiscard]] const IDList& columnIDs() const { return m_columnIDs; }
    [[nodiscard]] qsizetype rowCount() const { return m_rows.size(); }
    [[nodiscard]] qsizetype columnCount() const { return m_columnIDs.size(); }

    // The cell's text; the empty text for a position outside the table.
    [[nodiscard]] const QString& cell(qsizetype row, qsizetype column) const;
    // Replaces one cell's text; a position outside the table changes nothing.
    void setCell(qsizetype row, qsizetype column, const QString& text);

    // Indexes are clamped into range (inserts) or ignored when out of range
    // (removes, the source of a move); the last row and column are never removed.
    void insertRow(qsizetype at);
    void insertColumn(qsizetype at);
    void removeRow(qsizetype at);
    void removeColumn(qsizetype at);
    // The moved row ends at the target index, clamped to the rows before the move.
    void moveRow(qsizetype from, qsizetype to);
    void moveColumn(qsizetype from, qsizetype to);

    friend bool operator==(const NoteTable&, const NoteTable&) = default;

private:
    QList<QStringList> m_rows;
    IDList m_rowIDs;
    IDList m_columnIDs;
};

[[nodiscard]] size_t qHash(const NoteTable& value, size_t seed = 0);

// All three keys written (identifiers as strings or null); "rowIDs" and
// "columnIDs" may be missing or null. Decoding goes through the constructor.
[[nodiscard]] nlohmann::json toJson(const NoteTable& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteTable& value, const JsonCoding& coding = {});

} // namespace vantle
