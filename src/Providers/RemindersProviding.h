#pragma once

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/ProviderAuthorization.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderID.h"
#include "CoreModels/ReminderQuery.h"
#include "Providers/ChangeStream.h"

#include <QCoroTask>

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// Read access to reminder lists and reminders; the shared contract is
// CalendarProviding's. Every reminder returned has its flag, tags and parent
// filled in.
class RemindersProviding
{
public:
    virtual ~RemindersProviding() = default;

    // The current permission for reminders; never asks the user.
    virtual QCoro::Task<ProviderAuthorization> authorizationStatus() = 0;
    // Asks for full access; true when granted. May fail.
    virtual QCoro::Task<bool> requestAccess() = 0;
    // Every reminder list, in the store's order.
    virtual QCoro::Task<QList<CalendarSummary>> lists() = 0;
    // The list for new reminders; nullopt when the store names none.
    virtual QCoro::Task<std::optional<QString>> defaultListID() = 0;
    // The same list, asked only to name it (a settings page): a store that
    // keeps its choice of default keeps nothing for this.
    virtual QCoro::Task<std::optional<QString>> shownDefaultListID() { return defaultListID(); }
    // The reminders the query selects. May fail.
    virtual QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) = 0;
    // That reminder; nullopt when it no longer exists. May fail.
    virtual QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) = 0;
    // A new, independent stream that signals every later change. Returns at once.
    virtual ChangeStream changes() = 0;
    // As CalendarProviding::contentStamp, for the lists and reminders with
    // their flag, tags and parent. May fail.
    virtual QCoro::Task<std::optional<QByteArray>> contentStamp() { co_return std::nullopt; }

protected:
    RemindersProviding() = default;
    RemindersProviding(const RemindersProviding&) = default;
    RemindersProviding& operator=(const RemindersProviding&) = default;
};

} // namespace vantle
