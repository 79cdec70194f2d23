/*
 * Runs the statements on the activity log as coroutines over the database's pool. The reads build
 * their SQL and arguments and pass both to query, which turns the rows into entries inside one
 * asyncRead. The writes run a lambda in asyncWrite, wait for it and only then emit a signal, so a
 * listener that reads again finds the new state. Changes to the log go out on the store's own
 * signal, changes to links on the one held by AppDatabase.
 */
#include "Persistence/ActivityLogStore.h"

#include "Persistence/ActivityLogRetention.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ChangeSignal.h"
#include "Persistence/DatabasePool.h"

#include <QStringList>

namespace vantle {

namespace {

// Ends in the LIMIT placeholder, so the limit has to be the last argument bound. The id orders
// entries that share a timestamp.
const QString kNewestFirst = QStringLiteral(" ORDER BY timestamp DESC, id DESC LIMIT ?");

} // namespace

// m_signal is made here, so a second store constructed on the same database has its own, and its
// writes are not heard through this one.
ActivityLogStore::ActivityLogStore(const AppDatabase& database)
    : m_writer(database.writer())
    , m_signal(std::make_shared<ChangeSignal>())
    , m_linkSignal(database.linkChanges())
{ }

ChangeSubscription ActivityLogStore::changes()
{
    return m_signal->subscribe();
}

QCoro::Task<QList<ActivityEntry>> ActivityLogStore::query(QString sql, QList<SqlValue> arguments)
{
    // The local copy keeps the pool alive while the coroutine is suspended, even if the store is
    // destroyed meanwhile.
    const auto pool = m_writer;
    auto pending0 = pool->asyncRead([sql, arguments](DatabaseConnection& db) {
        QList<ActivityEntry> entries;
        for (const DatabaseRow& row : db.query(sql, arguments))
            entries.append(ActivityEntry::fromRow(row));
        return entries;
    });
    co_return co_await std::move(pending0);
}

QCoro::Task<ActivityEntry> ActivityLogStore::append(ActivityEntry entry)
{
    const auto pool = m_writer;
    const auto signal = m_signal;
    auto pending1 = pool->asyncWrite([entry](DatabaseConnection& db) {
        db.execute(
            QStringLiteral("INSERT INTO activity_log (id, group_id, timestamp, origin, action_type, item_kind, item_id, before_json, "
                           "after_json, is_undoable, undone_at, undo_error, summary) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            entry.columnValues());
        ActivityEntry result = entry;
        // Read inside the write transaction on the same connection, before another insert can
        // replace the value.
        result.id = db.lastInsertRowId();
        return result;
    });
    ActivityEntry stored = co_await std::move(pending1);
    // An exception from the co_await skips this, so a failed insert announces nothing. The signal
    // is a local copy because the store may be gone once the coroutine resumes.
    signal->emitChange();
    co_return stored;
}

QCoro::Task<std::optional<ActivityEntry>> ActivityLogStore::entry(qint64 id)
{
    // Statement and arguments are built before the co_await (docs/STYLE.md, "GCC 12 and coroutines").
    const QString sql = QStringLiteral("SELECT * FROM activity_log WHERE id = ?");
    const QList<SqlValue> arguments { id };
    auto pending2 = query(sql, arguments);
    const QList<ActivityEntry> found = co_await std::move(pending2);
    co_return found.isEmpty() ? std::nullopt : std::optional<ActivityEntry>(found.first());
}

QCoro::Task<QList<ActivityEntry>> ActivityLogStore::recent(int limit)
{
    const QString sql = QStringLiteral("SELECT * FROM activity_log") + kNewestFirst;
    const QList<SqlValue> arguments { limit };
    auto pending3 = query(sql, arguments);
    co_return co_await std::move(pending3);
}

QCoro::Task<QList<ActivityEntry>> ActivityLogStore::group(QString groupID)
{
    const QString sql = QStringLiteral("SELECT * FROM activity_log WHERE group_id = ? ORDER BY id ASC");
    const QList<SqlValue> arguments { groupID };
    auto pending4 = query(sql, arguments);
    co_return co_await std::move(pending4);
}

QCoro::Task<std::optional<ActivityEntry>> ActivityLogStore::lastUndoable()
{
    // Ids assigned by SQLite grow with each insert, so a clock set back does not change which
    // entry counts as last. An entry whose undo failed still has a NULL undone_at and is found
    // again.
    const QString sql = QStringLiteral("SELECT * FROM activity_log WHERE is_undoable = 1 AND undone_at IS NULL ORDER BY id DESC LIMIT 1");
    auto pending5 = query(sql, QList<SqlValue>());
    const QList<ActivityEntry> found = co_await std::move(pending5);
    co_return found.isEmpty() ? std::nullopt : std::optional<ActivityEntry>(found.first());
}

QCoro::Task<void> ActivityLogStore::markUndone(qint64 id, QDateTime at, std::optional<QString> error)
{
    const auto pool = m_writer;
    const auto signal = m_signal;
    auto pending6 = pool->asyncWrite([id, at, error](DatabaseConnection& db) {
        // The two outcomes exclude each other: a success also clears the error an earlier failed
        // attempt left behind.
        if (error)
            db.execute(QStringLiteral("UPDATE activity_log SET undo_error = ? WHERE id = ?"), { *error, id });
        else
            db.execute(QStringLiteral("UPDATE activity_log SET undone_at = ?, undo_error = NULL WHERE id = ?"), { at, id });
    });
    co_await std::move(pending6);
    signal->emitChange();
}

QCoro::Task<QList<ActivityEntry>> ActivityLogStore::entries(
    std::optional<QList<ActivityEntry::Origin>> origins, std::optional<QList<ItemKind>> kinds, std::optional<QDateTime> since, int limit)
{
    // Conditions and arguments grow in step, since placeholders are filled by position. Origins ui
    // and ai, kind note, no date and limit 50 give two placeholders for origin and one for
    // item_kind, joined by AND, with the arguments ui, ai, note, 50.
    QStringList conditions;
    QList<SqlValue> arguments;
    if (origins && !origins->isEmpty()) {
        conditions << QStringLiteral("origin IN (%1)").arg(sqlPlaceholders(origins->size()));
        for (ActivityEntry::Origin origin : *origins)
            arguments << rawValue(origin);
    }
    if (kinds && !kinds->isEmpty()) {
        conditions << QStringLiteral("item_kind IN (%1)").arg(sqlPlaceholders(kinds->size()));
        for (ItemKind kind : *kinds)
            arguments << rawValue(kind);
    }
    if (since) {
        conditions << QStringLiteral("timestamp >= ?");
        arguments << *since;
    }
    QString sql = QStringLiteral("SELECT * FROM activity_log");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    arguments << limit;
    auto pending7 = query(sql + kNewestFirst, arguments);
    co_return co_await std::move(pending7);
}

QCoro::Task<QList<ActivityEntry>> ActivityLogStore::deletions(std::optional<QDateTime> since, int limit)
{
    // Matches on the start of the action type, so any type that begins with "delete" counts,
    // whatever follows.
    QString sql = QStringLiteral("SELECT * FROM activity_log WHERE action_type LIKE 'delete%' AND undone_at IS NULL");
    QList<SqlValue> arguments;
    if (since) {
        sql += QStringLiteral(" AND timestamp >= ?");
        arguments << *since;
    }
    arguments << limit;
    auto pending8 = query(sql + kNewestFirst, arguments);
    co_return co_await std::move(pending8);
}

QCoro::Task<void> ActivityLogStore::clearAll()
{
    const auto pool = m_writer;
    const auto signal = m_signal;
    // The table is AUTOINCREMENT, so ids go on from the highest one used and a cleared entry's id
    // is not given out again.
    auto pending9 = pool->asyncWrite([](DatabaseConnection& db) { db.execute(QStringLiteral("DELETE FROM activity_log")); });
    co_await std::move(pending9);
    signal->emitChange();
}

QCoro::Task<int> ActivityLogStore::purgeExpired(QDateTime now)
{
    const auto pool = m_writer;
    const auto signal = m_signal;
    auto pending10 = pool->asyncWrite([now](DatabaseConnection& db) { return ActivityLogRetention::purge(kRetentionDays, now, db); });
    const int purged = co_await std::move(pending10);
    if (purged > 0)
        signal->emitChange();
    co_return purged;
}

QCoro::Task<void> ActivityLogStore::repointLinks(ItemRef from, ItemRef to)
{
    const auto pool = m_writer;
    const auto linkSignal = m_linkSignal;
    auto pending11 = pool->asyncWrite([from, to](DatabaseConnection& db) {
        // Serves both updates, because each takes the new id, the kind and the old id in that
        // order. With A repointed to B, a link from A to C becomes B to C; if B to C exists
        // already, the row keeps A.
        const QList<SqlValue> arguments { to.id, rawValue(from.kind), from.id };
        db.execute(QStringLiteral("UPDATE OR IGNORE links SET source_id = ? WHERE source_kind = ? AND source_id = ?"), arguments);
        // Saved before the second update, because changes() reports the latest statement only.
        int count = db.changes();
        db.execute(QStringLiteral("UPDATE OR IGNORE links SET target_id = ? WHERE target_kind = ? AND target_id = ?"), arguments);
        return count + db.changes();
    });
    const int changed = co_await std::move(pending11);
    // Link views show the identifiers, so they hear of a repointing too.
    if (changed > 0)
        linkSignal->emitChange();
}

} // namespace vantle
