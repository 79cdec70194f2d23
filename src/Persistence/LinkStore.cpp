/*
 * Stores undirected links as directed rows and matches both directions in SQL. Reads and writes
 * run as lambdas on the database pool; fetch() and rows() are static and take the connection, so
 * they work inside either kind. Each write awaits its pool task and then emits the shared change
 * signal.
 */
#include "Persistence/LinkStore.h"

#include "CoreModels/EnumTraits.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ChangeSignal.h"
#include "Persistence/DatabasePool.h"

namespace vantle {

namespace {

// The two groups are one pair in both orders, so the eight placeholders must be bound as a, b, b,
// a.
const QString kBetween = QStringLiteral("SELECT * FROM links WHERE\n"
                                        "    (source_kind = ? AND source_id = ? AND target_kind = ? AND target_id = ?) OR\n"
                                        "    (source_kind = ? AND source_id = ? AND target_kind = ? AND target_id = ?)\n"
                                        "LIMIT 1");

// A ref binds as its kind's raw text, then its identifier.
QList<SqlValue> bindRefs(std::initializer_list<const ItemRef*> refs)
{
    // Each ref adds two values, so { &a, &b, &b, &a } gives the eight that kBetween needs.
    QList<SqlValue> arguments;
    for (const ItemRef* ref : refs)
        arguments << rawValue(ref->kind) << ref->id;
    return arguments;
}

} // namespace

LinkStore::LinkStore(const AppDatabase& database)
    : m_writer(database.writer())
    , m_signal(database.linkChanges())
{ }

ChangeSubscription LinkStore::changes()
{
    return m_signal->subscribe();
}

// The link comes back as stored: its source may be `b`.
std::optional<ItemLink> LinkStore::fetch(DatabaseConnection& db, const ItemRef& a, const ItemRef& b)
{
    const QList<ItemLink> found = rows(db, kBetween, bindRefs({ &a, &b, &b, &a }));
    return found.isEmpty() ? std::nullopt : std::optional<ItemLink>(found.first());
}

QList<ItemLink> LinkStore::rows(DatabaseConnection& db, const QString& sql, const QList<SqlValue>& arguments)
{
    QList<ItemLink> links;
    for (const DatabaseRow& row : db.query(sql, arguments)) {
        const auto sourceKind = fromRawValue<ItemKind>(row.text(QStringLiteral("source_kind")));
        const auto targetKind = fromRawValue<ItemKind>(row.text(QStringLiteral("target_kind")));
        // A kind text that names no ItemKind drops the row from the result, while a NULL in a
        // column read here throws.
        if (!sourceKind || !targetKind)
            continue;
        links.append(ItemLink { row.integer(QStringLiteral("id")), ItemRef { *sourceKind, row.text(QStringLiteral("source_id")) },
            ItemRef { *targetKind, row.text(QStringLiteral("target_id")) }, row.date(QStringLiteral("created_at")) });
    }
    return links;
}

QCoro::Task<ItemLink> LinkStore::link(ItemRef a, ItemRef b, QDateTime at)
{
    // Local shared pointers keep the pool and signal alive across the suspension, so the resumed
    // code needs no member of the store.
    const auto pool = m_writer;
    const auto signal = m_signal;
    // The lookup and the insert share one write transaction, so concurrent
    // calls for the same pair (in either order) leave one row.
    auto pending0 = pool->asyncWrite([a, b, at](DatabaseConnection& db) {
        // An existing link is returned with its own direction and time; `at` is then unused.
        if (auto existing = fetch(db, a, b))
            return *existing;
        QList<SqlValue> arguments = bindRefs({ &a, &b });
        arguments << at;
        db.execute(QStringLiteral("INSERT INTO links (source_kind, source_id, target_kind, target_id, created_at) VALUES (?, ?, ?, ?, ?)"),
            arguments);
        // The id must be read on this connection before another insert changes it.
        return ItemLink { db.lastInsertRowId(), a, b, at };
    });
    const ItemLink result = co_await std::move(pending0);
    // Emitted after the write has finished, so a subscriber that reads at once finds the row. A
    // write that throws skips it, but finding an existing link does not.
    signal->emitChange();
    co_return result;
}

// Shared by the deletes. The signal follows each successful statement, even one that matched no
// row.
QCoro::Task<void> LinkStore::write(QString sql, QList<SqlValue> arguments)
{
    const auto pool = m_writer;
    const auto signal = m_signal;
    auto pending1 = pool->asyncWrite([sql, arguments](DatabaseConnection& db) { db.execute(sql, arguments); });
    co_await std::move(pending1);
    signal->emitChange();
}

QCoro::Task<void> LinkStore::unlink(ItemRef a, ItemRef b)
{
    const QString sql = QStringLiteral("DELETE FROM links WHERE\n"
                                       "    (source_kind = ? AND source_id = ? AND target_kind = ? AND target_id = ?) OR\n"
                                       "    (source_kind = ? AND source_id = ? AND target_kind = ? AND target_id = ?)");
    // For a row stored as a to b, unlink(b, a) still finds it: its second group binds a, then b.
    const QList<SqlValue> arguments = bindRefs({ &a, &b, &b, &a });
    auto pending2 = write(sql, arguments);
    co_await std::move(pending2);
}

QCoro::Task<void> LinkStore::removeAll(ItemRef involving)
{
    const QString sql
        = QStringLiteral("DELETE FROM links WHERE (source_kind = ? AND source_id = ?) OR (target_kind = ? AND target_id = ?)");
    // The ref is bound twice, once as source and once as target.
    const QList<SqlValue> arguments = bindRefs({ &involving, &involving });
    auto pending3 = write(sql, arguments);
    co_await std::move(pending3);
}

QCoro::Task<QList<ItemLink>> LinkStore::links(ItemRef ref)
{
    const auto pool = m_writer;
    // The lambda copies `ref`, since it may run after this call has suspended. Rows with equal
    // times are ordered by id, the higher first.
    auto pending4 = pool->asyncRead([ref](DatabaseConnection& db) {
        return rows(db,
            QStringLiteral("SELECT * FROM links WHERE (source_kind = ? AND source_id = ?) OR (target_kind = ? AND target_id = ?)\n"
                           "ORDER BY created_at DESC, id DESC"),
            bindRefs({ &ref, &ref }));
    });
    co_return co_await std::move(pending4);
}

QCoro::Task<std::optional<ItemLink>> LinkStore::linkBetween(ItemRef a, ItemRef b)
{
    const auto pool = m_writer;
    // Uses the same lookup as link(), but in a read, so it creates nothing.
    auto pending5 = pool->asyncRead([a, b](DatabaseConnection& db) { return fetch(db, a, b); });
    co_return co_await std::move(pending5);
}

QCoro::Task<QList<ItemLink>> LinkStore::all()
{
    const auto pool = m_writer;
    auto pending6 = pool->asyncRead(
        [](DatabaseConnection& db) { return rows(db, QStringLiteral("SELECT * FROM links ORDER BY created_at DESC, id DESC"), {}); });
    co_return co_await std::move(pending6);
}

} // namespace vantle
