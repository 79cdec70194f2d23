#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/CalendarSummary.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventID.h"
#include "CoreModels/EventSpan.h"
#include "CoreModels/ProviderError.h"
#include "Providers/DraftRebase.h"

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
    // As updateEvent, for an edit made over what the caller read: `draft` is
    // the edit laid over that read, `rebase` lays it again over the
    // occurrence as the store holds it when it writes. A provider without a
    // read of its own at that moment writes `draft`.
    virtual QCoro::Task<CalendarEvent> updateEventOver(EventID id, EventDraft draft, DraftRebase<EventDraft> rebase, EventSpan span);
    // Deletes the occurrence, or it and every later occurrence.
    virtual QCoro::Task<void> deleteEvent(EventID id, EventSpan span) = 0;
    // Takes back a deleteEvent(thisEvent) of an occurrence of a series: the
    // series yields it again, as it was before any change made only to it.
    // Returns it; notFound when the series or its exclusion is gone.
    virtual QCoro::Task<CalendarEvent> restoreOccurrence(EventID id) = 0;
    // Takes back an updateEvent(thisEvent) of an occurrence that had no
    // change of its own before: its override goes, and the series yields it
    // as the rule makes it. Returns it; notFound when the event is gone.
    virtual QCoro::Task<CalendarEvent> revertOccurrence(EventID id);
    // Takes back an updateEvent(futureEvents) that split a series into
    // `first` (which it ended before the edited occurrence) and `second` (the
    // series it started there): the first repeats again as it did, the
    // second goes. Returns the first's occurrence where the split was made;
    // notFound when the provider kept nothing of the split.
    virtual QCoro::Task<CalendarEvent> rejoinSeries(EventID first, EventID second);
    // Takes back a deleteEvent under the event's own identifier, with all
    // its stored data. notFound when the provider kept nothing of it (the
    // caller then makes it anew), conflict when its identifier is in use.
    virtual QCoro::Task<CalendarEvent> restoreDeletedEvent(EventID id);
    // Creates an event calendar.
    virtual QCoro::Task<CalendarSummary> createCalendar(QString title) = 0;

protected:
    CalendarWriting() = default;
    CalendarWriting(const CalendarWriting&) = default;
    CalendarWriting& operator=(const CalendarWriting&) = default;
};

inline QCoro::Task<CalendarEvent> CalendarWriting::updateEventOver(EventID id, EventDraft draft, DraftRebase<EventDraft>, EventSpan span)
{
    return updateEvent(std::move(id), std::move(draft), span);
}

// A provider that keeps nothing of its changes cannot take one back.
inline QCoro::Task<CalendarEvent> CalendarWriting::revertOccurrence(EventID)
{
    throw ProviderError::notFound();
}

inline QCoro::Task<CalendarEvent> CalendarWriting::rejoinSeries(EventID, EventID)
{
    throw ProviderError::notFound();
}

inline QCoro::Task<CalendarEvent> CalendarWriting::restoreDeletedEvent(EventID)
{
    throw ProviderError::notFound();
}

} // namespace vantle
