/*
 * Reads the index entries of one kind straight from the database into a map by item id, and leaves
 * the fixture's statement count as it was.
 */
#include "SearchIndexing/IndexingTestSupport.h"

#include "CoreModels/EnumTraits.h"
#include "Persistence/DatabaseConnection.h"

namespace vantle::test {

QMap<QString, IndexFixture::Row> IndexFixture::rows(ItemKind kind) const
{
    // The old value is put back whole, so statements an indexer issues during this read would be
    // lost from the count; call it between passes.
    const int before = *statements;
    auto result = database->writer()->read([kind](DatabaseConnection& db) {
        QMap<QString, Row> rows;
        const auto found = db.query(QStringLiteral("SELECT item_id, title, body, container, date_start, date_end, updated_at "
                                                   "FROM search_index WHERE item_kind = ?"),
            { rawValue(kind) });
        for (const DatabaseRow& row : found) {
            rows.insert(row.text(QStringLiteral("item_id")),
                Row { row.text(QStringLiteral("title")), row.text(QStringLiteral("body")), row.optionalText(QStringLiteral("container")),
                    row.optionalText(QStringLiteral("date_start")), row.optionalText(QStringLiteral("date_end")),
                    row.text(QStringLiteral("updated_at")) });
        }
        return rows;
    });
    *statements = before; // reading back is not the indexer's doing
    return result;
}

} // namespace vantle::test
