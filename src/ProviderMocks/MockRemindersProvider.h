#pragma once

#include "CoreModels/CalendarHelper.h"
#include "ProviderMocks/RecordingMock.h"
#include "Providers/RemindersProviding.h"
#include "Providers/RemindersWriting.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace vantle {

// An in-memory reminders provider over a dictionary of lists and one of
// reminders keyed by calendar item identifier, for tests of the layers above.
// It validates writes as the live provider does (subtask rules, empty titles,
// missing or read-only lists), keeps a subtask in its parent's list, records
// the name of every call as its first step (failed calls included), and
// signals its streams once after every successful write.
//
// Calls run one at a time under one lock and never suspend, so each is
// atomic; a write stores its state before it signals. authorizationStatus is
// reported but never enforced. "Now" comes from the clock; days (date-only
// dues) are read in the calendar given.
class MockRemindersProvider final : public RecordingMock, public RemindersProviding, public RemindersWriting
{
public:
    // The default list is `defaultListID`, else the first list given, else
    // none; it is never checked against the lists stored, and never changes.
    MockRemindersProvider(ProviderAuthorization authorizationStatus, const QList<CalendarSummary>& lists, const QList<Reminder>& reminders,
        std::optional<QString> defaultListID, std::shared_ptr<Clock> clock = Clock::system(),
        CalendarHelper calendar = CalendarHelper::current());
    MockRemindersProvider(const MockRemindersProvider&) = delete;
    MockRemindersProvider& operator=(const MockRemindersProvider&) = delete;

    // One list "Tasks" with "Buy groceries" due in four hours and "Send weekly
    // report" due today (date only), from the clock's now.
    [[nodiscard]] static std::unique_ptr<MockRemindersProvider> sample(
        std::shared_ptr<Clock> clock = Clock::system(), CalendarHelper calendar = CalendarHelper::current());

    void setAuthorizationStatus(ProviderAuthorization status);

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    // Grants full access whatever the state was; never signals.
    QCoro::Task<bool> requestAccess() override;
    // Sorted by title in plain code-point order.
    QCoro::Task<QList<CalendarSummary>> lists() override;
    QCoro::Task<std::optional<QString>> defaultListID() override;
    // One flat list sorted by title. A due or completion bound that is
    // present applies, one that is absent is open; a reminder without a due
    // passes an incomplete query only when it has no bound at all, and a
    // completed reminder without a completion date always passes.
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override;
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override;
    ChangeStream changes() override;

    QCoro::Task<Reminder> createReminder(ReminderDraft draft) override;
    // Also moves the reminder's subtasks to its (new) list.
    QCoro::Task<Reminder> updateReminder(ReminderID id, ReminderDraft draft) override;
    // Moves an open repeating reminder on to its next occurrence, as the store does.
    QCoro::Task<Reminder> setCompleted(ReminderID id, bool completed) override;
    // Leaves its subtasks in place, naming a parent that is gone.
    QCoro::Task<void> deleteReminder(ReminderID id) override;
    QCoro::Task<CalendarSummary> createList(QString title, std::optional<QString> colorHex, std::optional<QString> sourceID) override;
    QCoro::Task<CalendarSummary> renameList(QString listID, QString title) override;
    // Removes the list with every reminder in it.
    QCoro::Task<void> deleteList(QString listID) override;

private:
    [[nodiscard]] bool passes(const Reminder& reminder, const ReminderQuery& query) const;
    [[nodiscard]] std::optional<Reminder> storedReminder(const QString& key) const;
    [[nodiscard]] std::optional<Reminder> nextOccurrence(const Reminder& reminder) const;
    // The list for a reminder, which must be stored (else `missingListError`) and writable.
    void requireWritableList(const QString& listID, const QString& missingListError) const;
    [[nodiscard]] CalendarSummary& requireModifiableList(const QString& listID);

    ProviderAuthorization m_authorizationStatus;
    QHash<QString, CalendarSummary> m_listsByID;
    QHash<QString, Reminder> m_remindersByKey;
    // Each repeating reminder's occurrences before the ones completions moved it to.
    QHash<QString, QList<Reminder>> m_advancedFrom;
    std::optional<QString> m_defaultListID;
    CalendarHelper m_calendar;
};

} // namespace vantle
