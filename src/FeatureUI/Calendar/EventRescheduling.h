#pragma once

#include "Actions/Action.h"
#include "CoreModels/CalendarEvent.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventID.h"
#include "CoreModels/EventSpan.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <optional>

namespace vantle {

class UserDefaults;

// A moved occurrence of a repeating event waiting for the choice of span.
struct PendingReschedule {
    EventID eventID;
    EventDraft draft; // the event with its new times
    EventDraft base; // the event as the grid showed it: only the times are written over the stored one
    friend bool operator==(const PendingReschedule&, const PendingReschedule&) = default;
};

// Hands an action to the executor (through the service container); its
// outcome is the handler's to report.
using EventPerform = std::function<QCoro::Task<void>(Action)>;

// Saving a moved or resized event from the calendar grids. Main thread only.
namespace EventRescheduling {

// The event's draft with the new times; a given `isAllDay` replaces the
// flag (true also clears the time zone). A duplicate is created (without
// recurrence, completed from the defaults); a repeating event is returned
// pending; anything else is updated for this event. An update writes only
// the new times over the event as it is stored now. Performing runs on its own.
std::optional<PendingReschedule> save(const CalendarEvent& event, const QDateTime& start, const QDateTime& end,
    std::optional<bool> isAllDay, bool isDuplicate, const EventPerform& perform, const UserDefaults& defaults);

// The span dialog's choice: performs the pending update for that span.
void choose(const PendingReschedule& pending, EventSpan span, const EventPerform& perform);

} // namespace EventRescheduling

} // namespace vantle
