#include "ProviderMocks/FailingRemindersProvider.h"

namespace vantle {

QCoro::Task<ProviderAuthorization> FailingRemindersProvider::authorizationStatus()
{
    m_failures->check(QStringLiteral("authorizationStatus"));
    co_return co_await m_reading->authorizationStatus();
}

QCoro::Task<bool> FailingRemindersProvider::requestAccess()
{
    m_failures->check(QStringLiteral("requestAccess()"));
    co_return co_await m_reading->requestAccess();
}

QCoro::Task<QList<CalendarSummary>> FailingRemindersProvider::lists()
{
    m_failures->check(QStringLiteral("lists()"));
    co_return co_await m_reading->lists();
}

QCoro::Task<std::optional<QString>> FailingRemindersProvider::defaultListID()
{
    m_failures->check(QStringLiteral("defaultListID()"));
    co_return co_await m_reading->defaultListID();
}

QCoro::Task<QList<Reminder>> FailingRemindersProvider::reminders(ReminderQuery query)
{
    m_failures->check(QStringLiteral("reminders(matching:)"));
    co_return co_await m_reading->reminders(std::move(query));
}

QCoro::Task<std::optional<Reminder>> FailingRemindersProvider::reminder(ReminderID id)
{
    m_failures->check(QStringLiteral("reminder(_:)"));
    co_return co_await m_reading->reminder(std::move(id));
}

ChangeStream FailingRemindersProvider::changes()
{
    return m_reading->changes();
}

QCoro::Task<Reminder> FailingRemindersProvider::createReminder(ReminderDraft draft)
{
    m_failures->check(QStringLiteral("createReminder(_:)"));
    co_return co_await m_writing->createReminder(std::move(draft));
}

QCoro::Task<Reminder> FailingRemindersProvider::updateReminder(ReminderID id, ReminderDraft draft)
{
    m_failures->check(QStringLiteral("updateReminder(_:with:)"));
    co_return co_await m_writing->updateReminder(std::move(id), std::move(draft));
}

QCoro::Task<Reminder> FailingRemindersProvider::setCompleted(ReminderID id, bool completed)
{
    m_failures->check(QStringLiteral("setCompleted(_:_:)"));
    co_return co_await m_writing->setCompleted(std::move(id), completed);
}

QCoro::Task<void> FailingRemindersProvider::deleteReminder(ReminderID id)
{
    m_failures->check(QStringLiteral("deleteReminder(_:)"));
    co_await m_writing->deleteReminder(std::move(id));
}

QCoro::Task<CalendarSummary> FailingRemindersProvider::createList(
    QString title, std::optional<QString> colorHex, std::optional<QString> sourceID)
{
    m_failures->check(QStringLiteral("createList(named:colorHex:sourceID:)"));
    co_return co_await m_writing->createList(std::move(title), std::move(colorHex), std::move(sourceID));
}

QCoro::Task<CalendarSummary> FailingRemindersProvider::renameList(QString listID, QString title)
{
    m_failures->check(QStringLiteral("renameList(_:to:)"));
    co_return co_await m_writing->renameList(std::move(listID), std::move(title));
}

QCoro::Task<void> FailingRemindersProvider::deleteList(QString listID)
{
    m_failures->check(QStringLiteral("deleteList(_:)"));
    co_await m_writing->deleteList(std::move(listID));
}

} // namespace vantle
