#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventID.h"
#include "CoreModels/EventSpan.h"

#include <QCoroTask>
#include <QString>

namespace vantle {

// Changes to the user's event calendars; held by the action executor alone,
// so every change is an undoable action. Every method may fail with
// ProviderError; the shared contract is CalendarProviding's.
class CalendarWriting
{
public:
    virtual ~CalendarWriting() = default;

    // Saves a new event; returns it as stored, with its new identifier.
    virtual QCoro::Task<CalendarEvent> createEvent(EventDraft draft) = 0;
    // Applies every field of the draft to the occurrence, or to it and every
    // later occurrence (per the span); returns the saved occurrence.
    virtual QCoro::Task<CalendarEvent> updateEvent(EventID id, EventDraft draft, EventSpan span) = 0;
    // Deletes the occurrence, or it and every later occurrence.
    virtual QCoro::Task<void> deleteEvent(EventID id, EventSpan span) = 0;
    // Takes back a deleteEvent(thisEvent) of an occurrence of a series: the
    // series yields it again, as it was before any change made only to it.
    // Returns it; notFound when the series or its exclusion is gone.
    virtual QCoro::Task<CalendarEvent> restoreOccurrence(EventID id) = 0;
    // Creates an event calendar.
    virtual QCoro::Task<CalendarSummary> createCalendar(QString title) = 0;

protected:
    CalendarWriting() = default;
    CalendarWriting(const CalendarWriting&) = default;
    CalendarWriting& operator=(const CalendarWriting&) = default;
};

} // namespace vantle
