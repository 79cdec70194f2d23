/*
 * Forwards each operation to the calendar store and turns the store's errors into
 * ReminderKitError. Store tasks run through guarded(), except the subtask listing, which catches
 * for itself because a missing reminder is an ordinary answer there. Setting a parent and moving a
 * reminder look one up first, so a missing one is reported under its own identifier before
 * anything is written.
 */
#include "RemindersStore/ReminderKitClient.h"

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/CapturedTask.h"
#include "RemindersStore/ReminderKitError.h"

namespace vantle {

namespace {

// The given message replaces the store's text for notFound alone; every other kind becomes failed
// and keeps the store's description.
ReminderKitError mapped(const CalendarStoreError& error, const QString& notFoundMessage)
{
    if (error.kind() == CalendarStoreError::Kind::notFound)
        return ReminderKitError::notFound(notFoundMessage);
    return ReminderKitError::failed(error.errorDescription());
}

// Not a coroutine itself: it passes the task on, with the message moved into the mapping function
// so that it doesn't depend on the caller's string while the task is suspended.
template<class T> QCoro::Task<T> guarded(QCoro::Task<T> task, QString notFoundMessage)
{
    return rethrownMapped<CalendarStoreError>(
        std::move(task), [message = std::move(notFoundMessage)](const CalendarStoreError& error) { return mapped(error, message); });
}

QString reminderNotFound(const QString& identifier)
{
    return QStringLiteral("Reminder %1 not found").arg(identifier);
}

} // namespace

// Every awaited task is named first (docs/STYLE.md, "GCC 12 and coroutines").

ReminderKitClient::ReminderKitClient(CalendarStore& store)
    : m_store(&store)
{ }

ReminderKitClient::~ReminderKitClient() = default;

std::shared_ptr<ReminderKitClient> ReminderKitClient::open(CalendarStore& store)
{
    return std::make_shared<ReminderKitClient>(store);
}

QCoro::Task<QHash<QString, ReminderExtras>> ReminderKitClient::extras(QStringList identifiers)
{
    QHash<QString, ReminderExtras> result;
    if (identifiers.isEmpty())
        co_return result;
    QCoro::Task<QHash<QString, StoreReminderExtras>> reading = guarded(m_store->extras(std::move(identifiers)), QString());
    const QHash<QString, StoreReminderExtras> found = co_await std::move(reading);
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        result.insert(it.key(), ReminderExtras { it->isFlagged, it->tags, it->parentId });
    co_return result;
}

QCoro::Task<QStringList> ReminderKitClient::subtaskIdentifiers(QString identifier)
{
    QStringList result;
    try {
        QCoro::Task<QStringList> listing = m_store->subtaskIdentifiers(identifier);
        // Assigned only when the listing succeeds, so after a swallowed notFound the result is
        // still the empty list.
        result = co_await std::move(listing);
    } catch (const CalendarStoreError& error) {
        // A reminder that does not exist has no subtasks.
        if (error.kind() != CalendarStoreError::Kind::notFound)
            throw ReminderKitError::failed(error.errorDescription());
    }
    co_return result;
}

QCoro::Task<void> ReminderKitClient::setTags(QStringList tags, QString identifier)
{
    // The identifier isn't moved, because both arguments use it and C++ leaves the order of their
    // evaluation open.
    QCoro::Task<void> writing = guarded(m_store->setTags(identifier, std::move(tags)), reminderNotFound(identifier));
    co_await std::move(writing);
}

QCoro::Task<void> ReminderKitClient::setParent(std::optional<QString> parentIdentifier, QString identifier)
{
    if (parentIdentifier) {
        // A parent that does not exist is named in the failure, and nothing changes.
        QCoro::Task<std::optional<StoreReminder>> reading = guarded(m_store->reminder(*parentIdentifier), QString());
        const std::optional<StoreReminder> parent = co_await std::move(reading);
        if (!parent)
            throw ReminderKitError::notFound(reminderNotFound(*parentIdentifier));
        // A reminder under itself would be its own subtask, and moving it
        // would then carry it along twice.
        if (*parentIdentifier == identifier || parent->identifier == identifier)
            throw ReminderKitError::failed(QStringLiteral("A reminder cannot be its own parent"));
    }
    // A given parent was found above, so notFound is reported here as the reminder itself missing.
    // With no parent the checks are skipped and the empty optional goes to the store.
    QCoro::Task<void> writing = guarded(m_store->setParent(identifier, std::move(parentIdentifier)), reminderNotFound(identifier));
    co_await std::move(writing);
}

QCoro::Task<void> ReminderKitClient::move(QString identifier, QString listIdentifier)
{
    QCoro::Task<std::optional<StoreReminder>> reading = guarded(m_store->reminder(identifier), QString());
    const std::optional<StoreReminder> found = co_await std::move(reading);
    if (!found)
        throw ReminderKitError::notFound(reminderNotFound(identifier));
    // The reminder was found just before, so notFound from the move is put down to the list: for
    // "L1" the text is "List L1 not found".
    QCoro::Task<void> moving
        = guarded(m_store->moveReminder(identifier, listIdentifier), QStringLiteral("List %1 not found").arg(listIdentifier));
    co_await std::move(moving);
}

} // namespace vantle
