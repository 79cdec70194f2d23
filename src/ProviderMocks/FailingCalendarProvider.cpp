#include "ProviderMocks/FailingCalendarProvider.h"

namespace vantle {

QCoro::Task<ProviderAuthorization> FailingCalendarProvider::authorizationStatus()
{
    m_failures->check(QStringLiteral("authorizationStatus"));
    co_return co_await m_reading->authorizationStatus();
}

QCoro::Task<bool> FailingCalendarProvider::requestAccess()
{
    m_failures->check(QStringLiteral("requestAccess()"));
    co_return co_await m_reading->requestAccess();
}

QCoro::Task<QList<CalendarSummary>> FailingCalendarProvider::calendars()
{
    m_failures->check(QStringLiteral("calendars()"));
    co_return co_await m_reading->calendars();
}

QCoro::Task<std::optional<QString>> FailingCalendarProvider::defaultCalendarID()
{
    m_failures->check(QStringLiteral("defaultCalendarID()"));
    co_return co_await m_reading->defaultCalendarID();
}

QCoro::Task<QList<CalendarEvent>> FailingCalendarProvider::events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs)
{
    m_failures->check(QStringLiteral("events(in:calendarIDs:)"));
    co_return co_await m_reading->events(std::move(start), std::move(end), std::move(calendarIDs));
}

QCoro::Task<std::optional<CalendarEvent>> FailingCalendarProvider::event(EventID id)
{
    m_failures->check(QStringLiteral("event(_:)"));
    co_return co_await m_reading->event(std::move(id));
}

ChangeStream FailingCalendarProvider::changes()
{
    return m_reading->changes();
}

QCoro::Task<CalendarEvent> FailingCalendarProvider::createEvent(EventDraft draft)
{
    m_failures->check(QStringLiteral("createEvent(_:)"));
    co_return co_await m_writing->createEvent(std::move(draft));
}

QCoro::Task<CalendarEvent> FailingCalendarProvider::updateEvent(EventID id, EventDraft draft, EventSpan span)
{
    m_failures->check(QStringLiteral("updateEvent(_:with:span:)"));
    co_return co_await m_writing->updateEvent(std::move(id), std::move(draft), span);
}

QCoro::Task<void> FailingCalendarProvider::deleteEvent(EventID id, EventSpan span)
{
    m_failures->check(QStringLiteral("deleteEvent(_:span:)"));
    co_await m_writing->deleteEvent(std::move(id), span);
}

QCoro::Task<CalendarSummary> FailingCalendarProvider::createCalendar(QString title)
{
    m_failures->check(QStringLiteral("createCalendar(named:)"));
    co_return co_await m_writing->createCalendar(std::move(title));
}

} // namespace vantle
