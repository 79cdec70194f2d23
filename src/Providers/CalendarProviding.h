#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/EventID.h"
#include "CoreModels/ProviderAuthorization.h"
#include "Providers/ChangeStream.h"

#include <QCoroTask>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace vantle {

// Read access to the user's event calendars. Models, views and the indexers
// hold only this; the executor alone also holds CalendarWriting.
//
// The contract every provider interface shares: one implementation object is
// called at the same time from many coroutines and threads, so every method
// is safe to call at any moment. Methods documented as failing throw
// ProviderError (carrying the user-facing text) to the awaiting caller; the
// others never throw. Absence is no failure: an item that no longer exists
// reads as nullopt.
class CalendarProviding
{
public:
    virtual ~CalendarProviding() = default;

    // The current permission for calendar events; never asks the user.
    virtual QCoro::Task<ProviderAuthorization> authorizationStatus() = 0;
    // Asks for full access; true when granted. Fails with `underlying` when
    // the request itself cannot be carried out.
    virtual QCoro::Task<bool> requestAccess() = 0;
    // Every event calendar, in the store's order.
    virtual QCoro::Task<QList<CalendarSummary>> calendars() = 0;
    // The calendar for new events; nullopt when the store names none.
    virtual QCoro::Task<std::optional<QString>> defaultCalendarID() = 0;
    // Every occurrence overlapping [start, end), repeating events expanded;
    // with `calendarIDs`, only from those calendars (an empty set gives none).
    // May fail.
    virtual QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) = 0;
    // The occurrence the identifier names; nullopt when it no longer exists. May fail.
    virtual QCoro::Task<std::optional<CalendarEvent>> event(EventID id) = 0;
    // A new, independent stream that signals every later change of events,
    // calendars or access. Returns at once.
    virtual ChangeStream changes() = 0;
    // A digest of everything the calendars and events are read from, taken
    // without reading any event: while it is the same, so is every answer.
    // None when the provider cannot tell (the default) or cannot tell now.
    // May fail.
    virtual QCoro::Task<std::optional<QByteArray>> contentStamp() { co_return std::nullopt; }

protected:
    CalendarProviding() = default;
    CalendarProviding(const CalendarProviding&) = default;
    CalendarProviding& operator=(const CalendarProviding&) = default;
};

} // namespace vantle
