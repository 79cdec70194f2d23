#include "ProviderMocks/FailingCalendarProvider.h"

namespace vantle {

QCoro::Task<ProviderAuthorization> FailingCalendarProvider::authorizationStatus()
{
    m_failures->check(QStringLiteral("authorizationStatus"));
    auto result = co_await m_reading->authorizationStatus();
    co_return result;
}

QCoro::Task<bool> FailingCalendarProvider::requestAccess()
{
    m_failures->check(QStringLiteral("requestAccess()"));
    auto result = co_await m_reading->requestAccess();
    co_return result;
}

QCoro::Task<QList<CalendarSummary>> FailingCalendarProvider::calendars()
{
    m_failures->check(QStringLiteral("calendars()"));
    auto result = co_await m_reading->calendars();
    co_return result;
}

QCoro::Task<std::optional<QString>> FailingCalendarProvider::defaultCalendarID()
{
    m_failures->check(QStringLiteral("defaultCalendarID()"));
    auto result = co_await m_reading->defaultCalendarID();
    co_return result;
}

QCoro::Task<QList<CalendarEvent>> FailingCalendarProvider::events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs)
{
    m_failures->check(QStringLiteral("events(in:calendarIDs:)"));
    auto result = co_await m_reading->events(std::move(start), std::move(end), std::move(calendarIDs));
    co_return result;
}

QCoro::Task<std::optional<CalendarEvent>> FailingCalendarProvider::event(EventID id)
{
    m_failures->check(QStringLiteral("event(_:)"));
    auto result = co_await m_reading->event(std::move(id));
    co_return result;
}

ChangeStream FailingCalendarProvider::changes()
{
    return m_reading->changes();
}

QCoro::Task<CalendarEvent> FailingCalendarProvider::createEvent(EventDraft draft)
{
    m_failures->check(QStringLiteral("createEvent(_:)"));
    auto result = co_await m_writing->createEvent(std::move(draft));
    co_return result;
}

QCoro::Task<CalendarEvent> FailingCalendarProvider::updateEvent(EventID id, EventDraft draft, EventSpan span)
{
    m_failures->check(QStringLiteral("updateEvent(_:with:span:)"));
    auto result = co_await m_writing->updateEvent(std::move(id), std::move(draft), span);
    co_return result;
}

QCoro::Task<void> FailingCalendarProvider::deleteEvent(EventID id, EventSpan span)
{
    m_failures->check(QStringLiteral("deleteEvent(_:span:)"));
    co_await m_writing->deleteEvent(std::move(id), span);
}

QCoro::Task<CalendarEvent> FailingCalendarProvider::restoreOccurrence(EventID id)
{
    m_failures->check(QStringLiteral("restoreOccurrence(_:)"));
    auto result = co_await m_writing->restoreOccurrence(std::move(id));
    co_return result;
}

QCoro::Task<CalendarSummary> FailingCalendarProvider::createCalendar(QString title)
{
    m_failures->check(QStringLiteral("createCalendar(named:)"));
    auto result = co_await m_writing->createCalendar(std::move(title));
    co_return result;
}

} // namespace vantle
