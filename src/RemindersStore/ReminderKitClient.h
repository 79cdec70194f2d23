#pragma once

#include "RemindersStore/ReminderExtras.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantle {

class CalendarStore;

// Reads and writes the extras the event store keeps in each reminder's own
// VTODO (flag, tags, parent) and moves a reminder with its subtasks to another
// list. Every operation throws ReminderKitError: `notFound` for a reminder or
// list that does not exist, `failed` for anything the store refuses.
// Virtual so the provider's tests can stand in a client that fails on cue.
class ReminderKitClient
{
public:
    explicit ReminderKitClient(CalendarStore& store);
    virtual ~ReminderKitClient();

    // Opens the client over the store; it opens whenever the store does.
    [[nodiscard]] static std::shared_ptr<ReminderKitClient> open(CalendarStore& store);

    // Only reminders with a flag, a tag or a parent have an entry; unknown
    // identifiers have none.
    virtual QCoro::Task<QHash<QString, ReminderExtras>> extras(QStringList identifiers);
    // The direct subtasks; an unknown identifier has none.
    virtual QCoro::Task<QStringList> subtaskIdentifiers(QString identifier);
    // Replaces every tag; an empty list clears them.
    virtual QCoro::Task<void> setTags(QStringList tags, QString identifier);
    // Sets or (with none) clears the parent.
    virtual QCoro::Task<void> setParent(std::optional<QString> parentIdentifier, QString identifier);
    // Moves the reminder and its subtasks to the list.
    virtual QCoro::Task<void> move(QString identifier, QString listIdentifier);

protected:
    ReminderKitClient() = default;

private:
    CalendarStore* m_store = nullptr;
};

} // namespace vantle
