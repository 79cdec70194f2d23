#pragma once

#include "Providers/CalendarProviding.h"
#include "Providers/CalendarWriting.h"

namespace vantle {

class EventStoreActor;

// The calendar provider the application uses: a thin adapter over the event
// store actor. It checks event drafts before any write and otherwise passes
// every call and result through; nothing is cached, filtered or sorted here.
class LiveCalendarProvider final : public CalendarProviding, public CalendarWriting
{
public:
    explicit LiveCalendarProvider(EventStoreActor& store);

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAccess() override;
    QCoro::Task<QList<CalendarSummary>> calendars() override;
    QCoro::Task<std::optional<QString>> defaultCalendarID() override;
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) override;
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override;
    ChangeStream changes() override;
    QCoro::Task<std::optional<QByteArray>> contentStamp() override;

    QCoro::Task<CalendarEvent> createEvent(EventDraft draft) override;
    QCoro::Task<CalendarEvent> updateEvent(EventID id, EventDraft draft, EventSpan span) override;
    QCoro::Task<CalendarEvent> updateEventOver(EventID id, EventDraft draft, DraftRebase<EventDraft> rebase, EventSpan span) override;
    QCoro::Task<void> deleteEvent(EventID id, EventSpan span) override;
    QCoro::Task<CalendarEvent> restoreOccurrence(EventID id) override;
    QCoro::Task<CalendarEvent> revertOccurrence(EventID id) override;
    QCoro::Task<CalendarEvent> rejoinSeries(EventID first, EventID second) override;
    QCoro::Task<CalendarEvent> restoreDeletedEvent(EventID id) override;
    QCoro::Task<CalendarSummary> createCalendar(QString title) override;

    // Throws ProviderError::invalidDraft for an empty title or, for a timed
    // event, an end before the start.
    static void validate(const EventDraft& draft);

private:
    EventStoreActor& m_store;
};

} // namespace vantle
