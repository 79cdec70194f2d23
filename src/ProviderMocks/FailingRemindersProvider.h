/*
 * Combines the reading and writing sides of a reminders provider in one wrapper that holds a
 * failure table next to it. The inner provider is kept by shared ownership under two interface
 * types, so both sides act on the same reminders and lists.
 */
#pragma once

#include "ProviderMocks/CallFailures.h"
#include "Providers/RemindersProviding.h"
#include "Providers/RemindersWriting.h"

#include <memory>

namespace vantle {

// Wraps a reminders provider so the calls named in `failures` throw their
// error instead of reaching it; every other call passes through unchanged.
class FailingRemindersProvider final : public RemindersProviding, public RemindersWriting
{
public:
    // Accepts a shared_ptr to a type that converts to both interfaces. m_reading must stay
    // declared before m_writing: fields are initialised in that order, and the move into m_writing
    // empties inner.
    template<class Provider>
    FailingRemindersProvider(std::shared_ptr<Provider> inner, std::shared_ptr<CallFailures> failures)
        : m_reading(inner)
        , m_writing(std::move(inner))
        , m_failures(std::move(failures))
    { }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAccess() override;
    QCoro::Task<QList<CalendarSummary>> lists() override;
    QCoro::Task<std::optional<QString>> defaultListID() override;
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override;
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override;
    ChangeStream changes() override;

    QCoro::Task<Reminder> createReminder(ReminderDraft draft) override;
    QCoro::Task<Reminder> updateReminder(ReminderID id, ReminderDraft draft) override;
    QCoro::Task<Reminder> setCompleted(ReminderID id, bool completed) override;
    QCoro::Task<void> deleteReminder(ReminderID id) override;
    QCoro::Task<CalendarSummary> createList(QString title, std::optional<QString> colorHex, std::optional<QString> sourceID) override;
    QCoro::Task<CalendarSummary> renameList(QString listID, QString title) override;
    QCoro::Task<void> deleteList(QString listID) override;

private:
    std::shared_ptr<RemindersProviding> m_reading;
    std::shared_ptr<RemindersWriting> m_writing;
    // Held by pointer, so changes made to the table through another holder are seen by later calls
    // here.
    std::shared_ptr<CallFailures> m_failures;
};

} // namespace vantle
