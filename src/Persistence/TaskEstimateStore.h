#pragma once

#include "CoreModels/ReminderID.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace vantle {

class AppDatabase;
class DatabasePool;

// Minutes a reminder is expected to take, keyed by its calendar item
// identifier. Synchronous like the settings store; reads use a reader.
class TaskEstimateStore
{
public:
    static constexpr int kDefaultMinutes = 30;

    explicit TaskEstimateStore(const AppDatabase& database);

    [[nodiscard]] int minutes(const ReminderID& reminder) const;
    // The stored estimates of many reminders in one read, by calendar item
    // identifier; reminders without one are absent. Throws DatabaseError.
    [[nodiscard]] QHash<QString, int> storedMinutes(const QList<ReminderID>& reminders) const;
    // Refuses minutes below 1 (throws DatabaseError) without touching the table.
    void setMinutes(int minutes, const ReminderID& reminder);
    void removeEstimate(const ReminderID& reminder);

private:
    std::shared_ptr<DatabasePool> m_writer;
};

} // namespace vantle
