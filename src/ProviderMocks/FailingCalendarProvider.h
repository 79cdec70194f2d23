/*
 * Puts one object in front of a calendar provider, implementing both the reading and the writing
 * interface so that it can be used wherever either is expected. The wrapped provider and the
 * failure table are shared rather than copied, so other holders of them work on the same objects.
 */
#pragma once

#include "ProviderMocks/CallFailures.h"
#include "Providers/CalendarProviding.h"
#include "Providers/CalendarWriting.h"

#include <memory>

namespace vantle {

// Wraps a calendar provider so the calls named in `failures` throw their
// error instead of reaching it; every other call passes through unchanged.
class FailingCalendarProvider final : public CalendarProviding, public CalendarWriting
{
public:
    // Provider must convert to both interfaces, and inner must already be a shared_ptr for the
    // type to be deduced. Members are initialised in declaration order, so m_reading copies inner
    // before m_writing moves from it; declared the other way round, m_reading would end up null.
    template<class Provider>
    FailingCalendarProvider(std::shared_ptr<Provider> inner, std::shared_ptr<CallFailures> failures)
        : m_reading(inner)
        , m_writing(std::move(inner))
        , m_failures(std::move(failures))
    { }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAccess() override;
    QCoro::Task<QList<CalendarSummary>> calendars() override;
    QCoro::Task<std::optional<QString>> defaultCalendarID() override;
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) override;
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override;
    ChangeStream changes() override;

    QCoro::Task<CalendarEvent> createEvent(EventDraft draft) override;
    QCoro::Task<CalendarEvent> updateEvent(EventID id, EventDraft draft, EventSpan span) override;
    QCoro::Task<void> deleteEvent(EventID id, EventSpan span) override;
    QCoro::Task<CalendarEvent> restoreOccurrence(EventID id) override;
    QCoro::Task<CalendarSummary> createCalendar(QString title) override;

private:
    std::shared_ptr<CalendarProviding> m_reading;
    std::shared_ptr<CalendarWriting> m_writing;
    std::shared_ptr<CallFailures> m_failures;
};

} // namespace vantle
