#pragma once

#include "CoreModels/ItemKind.h"
#include "CoreModels/ItemRef.h"
#include "Persistence/ActivityEntry.h"
#include "Persistence/ChangeSubscription.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class AppDatabase;
class ChangeSignal;
class DatabasePool;

// The only code that reads or writes the activity log. Each operation is one
// transaction; writes emit changes() after they commit. Caches nothing.
class ActivityLogStore
{
public:
    static constexpr int kRetentionDays = 30;

    explicit ActivityLogStore(const AppDatabase& database);

    QCoro::Task<ActivityEntry> append(ActivityEntry entry);
    QCoro::Task<std::optional<ActivityEntry>> entry(qint64 id);
    // Newest first (timestamp, then id).
    QCoro::Task<QList<ActivityEntry>> recent(int limit);
    // Oldest first (by id).
    QCoro::Task<QList<ActivityEntry>> group(QString groupID);
    // The undoable, not undone entry with the highest id.
    QCoro::Task<std::optional<ActivityEntry>> lastUndoable();
    // With an error: records it and leaves undone_at; without: marks undone.
    QCoro::Task<void> markUndone(qint64 id, QDateTime at, std::optional<QString> error);
    // Empty or absent filters do not filter. Newest first, undone included.
    QCoro::Task<QList<ActivityEntry>> entries(std::optional<QList<ActivityEntry::Origin>> origins, std::optional<QList<ItemKind>> kinds,
        std::optional<QDateTime> since, int limit);
    // Deletions that can still be restored, newest first.
    QCoro::Task<QList<ActivityEntry>> deletions(std::optional<QDateTime> since, int limit);
    QCoro::Task<void> clearAll();
    // Deletes entries older than 30 days; emits only when something went.
    QCoro::Task<int> purgeExpired(QDateTime now);
    // Rewrites link ends naming `from` to the identifier of `to` (kinds stay);
    // a change that would repeat an existing link is skipped.
    QCoro::Task<void> repointLinks(ItemRef from, ItemRef to);

    [[nodiscard]] ChangeSubscription changes();

private:
    QCoro::Task<QList<ActivityEntry>> query(QString sql, QList<SqlValue> arguments);

    std::shared_ptr<DatabasePool> m_writer;
    std::shared_ptr<ChangeSignal> m_signal;
    std::shared_ptr<ChangeSignal> m_linkSignal;
};

} // namespace vantle
