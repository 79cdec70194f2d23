#pragma once

#include "ProviderMocks/RecordingMock.h"
#include "Providers/CalendarProviding.h"
#include "Providers/CalendarWriting.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <memory>

namespace vantle {

// An in-memory calendar provider over a dictionary of calendars and one of
// events keyed by their storage key, for tests of the layers above. It serves
// exactly the events stored (recurrence rules are never expanded), records
// the name of every call as its first step (failed calls included), and
// signals its streams once after every successful write.
//
// Calls run one at a time under one lock and never suspend, so each is
// atomic; a write stores its state before it signals. authorizationStatus is
// reported but never enforced. "Now" comes from the clock given.
class MockCalendarProvider final : public RecordingMock, public CalendarProviding, public CalendarWriting
{
public:
    // The default calendar is `defaultCalendarID`, else the first calendar
    // given, else none; it is never checked against the calendars stored.
    MockCalendarProvider(ProviderAuthorization authorizationStatus, const QList<CalendarSummary>& calendars,
        const QList<CalendarEvent>& events, std::optional<QString> defaultCalendarID, std::shared_ptr<Clock> clock = Clock::system());
    MockCalendarProvider(const MockCalendarProvider&) = delete;
    MockCalendarProvider& operator=(const MockCalendarProvider&) = delete;

    // One calendar "Personal" with "Team Standup" in an hour and "Dentist
    // Appointment" in 26 hours, from the clock's now.
    [[nodiscard]] static std::unique_ptr<MockCalendarProvider> sample(std::shared_ptr<Clock> clock = Clock::system());

    void setAuthorizationStatus(ProviderAuthorization status);
    // Stores an event as a store would read it, with the parts no draft
    // carries (attendees, organizer); replaces one of the same identity.
    void storeEvent(const CalendarEvent& event);

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    // Grants full access whatever the state was; never signals.
    QCoro::Task<bool> requestAccess() override;
    // Sorted by title in plain code-point order.
    QCoro::Task<QList<CalendarSummary>> calendars() override;
    QCoro::Task<std::optional<QString>> defaultCalendarID() override;
    // Stored events with start < end-of-interval and end > start-of-interval, by start.
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) override;
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override;
    ChangeStream changes() override;

    QCoro::Task<CalendarEvent> createEvent(EventDraft draft) override;
    QCoro::Task<CalendarEvent> updateEvent(EventID id, EventDraft draft, EventSpan span) override;
    QCoro::Task<void> deleteEvent(EventID id, EventSpan span) override;
    // Brings back the occurrence exactly as its deleteEvent(thisEvent) found it.
    QCoro::Task<CalendarEvent> restoreOccurrence(EventID id) override;
    QCoro::Task<CalendarSummary> createCalendar(QString title) override;

private:
    // The stored event's calendar must be stored and writable.
    void requireWritableCalendarOf(const CalendarEvent& event) const;

    ProviderAuthorization m_authorizationStatus;
    QHash<QString, CalendarSummary> m_calendarsByID;
    // Ordered, so events that start together come back in the same order on
    // every read, as a real store's do (a hash's order changes per process).
    QMap<QString, CalendarEvent> m_eventsByKey;
    // Occurrences of a series deleted one at a time, by storage key: what
    // restoreOccurrence brings back while the series lasts.
    QHash<QString, CalendarEvent> m_excludedByKey;
    std::optional<QString> m_defaultCalendarID;
};

} // namespace vantle
