#pragma once

#include "CoreModels/ItemRef.h"
#include "Persistence/ChangeSubscription.h"
#include "Persistence/ItemLink.h"
#include "Persistence/SqlValue.h"

#include <QDateTime>
#include <QList>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class AppDatabase;
class ChangeSignal;
class DatabaseConnection;
class DatabasePool;

// Undirected links between events, reminders and notes: at most one link
// joins two refs in either order, and every lookup matches both directions.
// Every link store on one database shares that database's change signal, so
// each subscriber hears of every committed link write.
class LinkStore
{
public:
    explicit LinkStore(const AppDatabase& database);

    // The existing link between a and b (either direction) or a new one from
    // a to b made at `at`. A reminder-list end is refused by the table.
    QCoro::Task<ItemLink> link(ItemRef a, ItemRef b, QDateTime at);
    QCoro::Task<void> unlink(ItemRef a, ItemRef b);
    QCoro::Task<void> removeAll(ItemRef involving);
    // Newest first.
    QCoro::Task<QList<ItemLink>> links(ItemRef ref);
    QCoro::Task<std::optional<ItemLink>> linkBetween(ItemRef a, ItemRef b);
    QCoro::Task<QList<ItemLink>> all();

    [[nodiscard]] ChangeSubscription changes();

private:
    static std::optional<ItemLink> fetch(DatabaseConnection& db, const ItemRef& a, const ItemRef& b);
    static QList<ItemLink> rows(DatabaseConnection& db, const QString& sql, const QList<SqlValue>& arguments);
    QCoro::Task<void> write(QString sql, QList<SqlValue> arguments);

    std::shared_ptr<DatabasePool> m_writer;
    std::shared_ptr<ChangeSignal> m_signal;
};

} // namespace vantle
