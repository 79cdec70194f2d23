#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderID.h"
#include "Providers/DraftRebase.h"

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
    // As updateReminder, for an edit made over what the caller read; see
    // CalendarWriting::updateEventOver.
    virtual QCoro::Task<Reminder> updateReminderOver(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase);
    // Marks the reminder completed or not; returns it as stored.
    virtual QCoro::Task<Reminder> setCompleted(ReminderID id, bool completed) = 0;
    virtual QCoro::Task<void> deleteReminder(ReminderID id) = 0;
    // Creates a reminder list; `colorHex` and `sourceID` are optional.
    virtual QCoro::Task<CalendarSummary> createList(QString title, std::optional<QString> colorHex, std::optional<QString> sourceID) = 0;
    // `notFound` when no reminder list has that identifier.
    virtual QCoro::Task<CalendarSummary> renameList(QString listID, QString title) = 0;
    // `notFound` when no reminder list has that identifier.
    virtual QCoro::Task<void> deleteList(QString listID) = 0;
    // Take back deleteReminder and deleteList under the item's own
    // identifier, with all its stored data (a list with its reminders).
    // notFound when the provider kept nothing of it (the caller then makes
    // it anew), conflict when the identifier is in use by now.
    virtual QCoro::Task<Reminder> restoreDeletedReminder(ReminderID id);
    virtual QCoro::Task<CalendarSummary> restoreDeletedList(QString listID);

protected:
    RemindersWriting() = default;
    RemindersWriting(const RemindersWriting&) = default;
    RemindersWriting& operator=(const RemindersWriting&) = default;
};

inline QCoro::Task<Reminder> RemindersWriting::updateReminderOver(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft>)
{
    return updateReminder(std::move(id), std::move(draft));
}

// A provider that keeps nothing of what it deleted cannot bring it back.
inline QCoro::Task<Reminder> RemindersWriting::restoreDeletedReminder(ReminderID)
{
    throw ProviderError::notFound();
}

inline QCoro::Task<CalendarSummary> RemindersWriting::restoreDeletedList(QString)
{
    throw ProviderError::notFound();
}

} // namespace vantle
