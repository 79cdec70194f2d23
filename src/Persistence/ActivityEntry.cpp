/*
 * Converts a log entry between its struct and one row of activity_log, and hashes it. fromRow
 * looks columns up by name, while columnValues returns plain values that only their position
 * identifies. ActivityLogStore reads through the first and inserts through the second.
 */
#include "Persistence/ActivityEntry.h"

#include "CoreModels/Hashing.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabaseRow.h"

#include <sqlite3.h>

namespace vantle {

ActivityEntry ActivityEntry::fromRow(const DatabaseRow& row)
{
    const auto origin = fromRawValue<Origin>(row.text(QStringLiteral("origin")));
    const auto kind = fromRawValue<ItemKind>(row.text(QStringLiteral("item_kind")));
    // Both optionals are checked before either is dereferenced, so a row with one bad value throws
    // and no half-filled entry gets out.
    if (!origin || !kind)
        throw DatabaseError(SQLITE_ERROR, QStringLiteral("activity_log row has an unknown origin or item kind"));
    ActivityEntry entry;
    entry.origin = *origin;
    entry.id = row.integer(QStringLiteral("id"));
    entry.groupID = row.optionalText(QStringLiteral("group_id"));
    entry.timestamp = row.date(QStringLiteral("timestamp"));
    entry.actionType = row.text(QStringLiteral("action_type"));
    entry.item = ItemRef { *kind, row.text(QStringLiteral("item_id")) };
    entry.beforeJSON = row.optionalText(QStringLiteral("before_json"));
    entry.afterJSON = row.optionalText(QStringLiteral("after_json"));
    entry.isUndoable = row.boolean(QStringLiteral("is_undoable"));
    entry.undoneAt = row.optionalDate(QStringLiteral("undone_at"));
    entry.undoError = row.optionalText(QStringLiteral("undo_error"));
    entry.summary = row.optionalText(QStringLiteral("summary"));
    return entry;
}

QList<SqlValue> ActivityEntry::columnValues() const
{
    // The order has to match the column list of the INSERT in ActivityLogStore::append. The absent
    // id of a new entry has to be bound as NULL for SQLite to assign one.
    return { id, groupID, timestamp, rawValue(origin), actionType, rawValue(item.kind), item.id, beforeJSON, afterJSON, isUndoable,
        undoneAt, undoError, summary };
}

size_t qHash(const ActivityEntry& value, size_t seed)
{
    // Takes in the members that the defaulted operator== compares, so equal entries hash alike.
    return HashBuilder(seed)
        .addAll(value.id, value.groupID, value.timestamp, value.origin, value.actionType, value.item, value.beforeJSON, value.afterJSON,
            value.isUndoable, value.undoneAt, value.undoError, value.summary)
        .value();
}

} // namespace vantle
