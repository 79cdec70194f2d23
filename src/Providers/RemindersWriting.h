#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderID.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantle {

// Changes to reminder lists and reminders; held by the action executor
// alone. Every method may fail with ProviderError.
class RemindersWriting
{
public:
    virtual ~RemindersWriting() = default;

    // Creates the reminder with every field of the draft (flag, tags and
    // parent included); returns it as stored, with its new identifier.
    virtual QCoro::Task<Reminder> createReminder(ReminderDraft draft) = 0;
    // Applies every field of the draft, moving the reminder to the draft's
    // list; returns it as stored. `notFound` when it no longer exists.
    virtual QCoro::Task<Reminder> updateReminder(ReminderID id, ReminderDraft draft) = 0;
    // Marks the reminder completed or not; returns it as stored.
    virtual QCoro::Task<Reminder> setCompleted(ReminderID id, bool completed) = 0;
    virtual QCoro::Task<void> deleteReminder(ReminderID id) = 0;
    // Creates a reminder list; `colorHex` and `sourceID` are optional.
    virtual QCoro::Task<CalendarSummary> createList(QString title, std::optional<QString> colorHex, std::optional<QString> sourceID) = 0;
    // `notFound` when no reminder list has that identifier.
    virtual QCoro::Task<CalendarSummary> renameList(QString listID, QString title) = 0;
    // `notFound` when no reminder list has that identifier.
    virtual QCoro::Task<void> deleteList(QString listID) = 0;

protected:
    RemindersWriting() = default;
    RemindersWriting(const RemindersWriting&) = default;
    RemindersWriting& operator=(const RemindersWriting&) = default;
};

} // namespace vantle
