/*
 * Guards reminders calls with a lookup in the shared failure table before passing them to a
 * wrapped provider. The check is the first step of each coroutine, so when it throws, no inner
 * call is made and nothing is written; the error is held in the task until it is awaited. Queries
 * use m_reading and edits use m_writing, both set from one inner provider. Errors raised by the
 * inner provider itself travel the same way to the caller.
 */
#include "ProviderMocks/FailingRemindersProvider.h"

namespace vantle {

QCoro::Task<ProviderAuthorization> FailingRemindersProvider::authorizationStatus()
{
    // The contacts wrapper uses this same key and the same one for requestAccess(), so a table
    // given to both wrappers does not tell their calls apart.
    m_failures->check(QStringLiteral("authorizationStatus"));
    auto result = co_await m_reading->authorizationStatus();
    co_return result;
}

QCoro::Task<bool> FailingRemindersProvider::requestAccess()
{
    m_failures->check(QStringLiteral("requestAccess()"));
    auto result = co_await m_reading->requestAccess();
    co_return result;
}

QCoro::Task<QList<CalendarSummary>> FailingRemindersProvider::lists()
{
    m_failures->check(QStringLiteral("lists()"));
    auto result = co_await m_reading->lists();
    co_return result;
}

QCoro::Task<std::optional<QString>> FailingRemindersProvider::defaultListID()
{
    m_failures->check(QStringLiteral("defaultListID()"));
    auto result = co_await m_reading->defaultListID();
    co_return result;
}

QCoro::Task<QList<Reminder>> FailingRemindersProvider::reminders(ReminderQuery query)
{
    // The query is not part of the key, so a failure is set for the method as a whole, not for one
    // kind of query.
    m_failures->check(QStringLiteral("reminders(matching:)"));
    auto result = co_await m_reading->reminders(std::move(query));
    co_return result;
}

QCoro::Task<std::optional<Reminder>> FailingRemindersProvider::reminder(ReminderID id)
{
    m_failures->check(QStringLiteral("reminder(_:)"));
    // An empty optional from the inner provider is an ordinary result and is passed on, not turned
    // into an error.
    auto result = co_await m_reading->reminder(std::move(id));
    co_return result;
}

// A plain function without a check: the stream is the inner provider's own, so its signals do not
// pass through this wrapper.
ChangeStream FailingRemindersProvider::changes()
{
    return m_reading->changes();
}

QCoro::Task<Reminder> FailingRemindersProvider::createReminder(ReminderDraft draft)
{
    m_failures->check(QStringLiteral("createReminder(_:)"));
    auto result = co_await m_writing->createReminder(std::move(draft));
    co_return result;
}

QCoro::Task<Reminder> FailingRemindersProvider::updateReminder(ReminderID id, ReminderDraft draft)
{
    m_failures->check(QStringLiteral("updateReminder(_:with:)"));
    auto result = co_await m_writing->updateReminder(std::move(id), std::move(draft));
    co_return result;
}

QCoro::Task<Reminder> FailingRemindersProvider::setCompleted(ReminderID id, bool completed)
{
    m_failures->check(QStringLiteral("setCompleted(_:_:)"));
    auto result = co_await m_writing->setCompleted(std::move(id), completed);
    co_return result;
}

QCoro::Task<void> FailingRemindersProvider::deleteReminder(ReminderID id)
{
    m_failures->check(QStringLiteral("deleteReminder(_:)"));
    // Awaiting matters even with no result to return: it makes this task finish after the inner
    // one and carries the inner error out.
    co_await m_writing->deleteReminder(std::move(id));
}

QCoro::Task<CalendarSummary> FailingRemindersProvider::createList(
    QString title, std::optional<QString> colorHex, std::optional<QString> sourceID)
{
    m_failures->check(QStringLiteral("createList(named:colorHex:sourceID:)"));
    auto result = co_await m_writing->createList(std::move(title), std::move(colorHex), std::move(sourceID));
    co_return result;
}

QCoro::Task<CalendarSummary> FailingRemindersProvider::renameList(QString listID, QString title)
{
    m_failures->check(QStringLiteral("renameList(_:to:)"));
    auto result = co_await m_writing->renameList(std::move(listID), std::move(title));
    co_return result;
}

QCoro::Task<void> FailingRemindersProvider::deleteList(QString listID)
{
    m_failures->check(QStringLiteral("deleteList(_:)"));
    co_await m_writing->deleteList(std::move(listID));
}

} // namespace vantle
