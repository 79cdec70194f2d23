#pragma once

#include "Actions/Action.h"
#include "CoreModels/CalendarEvent.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/EventID.h"
#include "CoreModels/EventSpan.h"
#include "FeatureUI/Services/SaveChain.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <memory>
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
// outcome is the handler's to report. True when the change was made.
using EventPerform = std::function<QCoro::Task<bool>(Action)>;

// The grid's updates of moved events, saved one after another. A move made
// before the grid showed an earlier move of the same event (the grid still
// shows what that one started from) starts from what the earlier one wrote:
// its new times go over the earlier move's result, and it is sent once that
// has landed, so the second of two quick drags is no conflict with the first.
// The waiting saves outlive the grid. Main thread only.
class RescheduleQueue
{
public:
    RescheduleQueue();
    // `shown` is the event as the grid showed it, `draft` the same with the new times.
    void update(EventID id, EventDraft draft, EventSpan span, EventDraft shown, EventPerform perform);

private:
    struct Move {
        EventID id;
        EventDraft draft;
        EventSpan span;
        EventDraft shown;
        EventPerform perform;
    };
    struct Landed;
    static QCoro::Task<void> moveOne(std::shared_ptr<std::optional<Landed>> landed, Move move);
    SaveChain<Move> m_moves;
};

// Saving a moved or resized event from the calendar grids. Main thread only.
namespace EventRescheduling {

// The event's draft with the new times; a given `isAllDay` replaces the
// flag (true also clears the time zone). A duplicate is created (without
// recurrence, completed from the defaults); a repeating event is returned
// pending; anything else is updated for this event. An update writes only
// the new times over the event as it is stored now. Performing runs on its own.
std::optional<PendingReschedule> save(const CalendarEvent& event, const QDateTime& start, const QDateTime& end,
    std::optional<bool> isAllDay, bool isDuplicate, const EventPerform& perform, const UserDefaults& defaults, RescheduleQueue& queue);

// The span dialog's choice: performs the pending update for that span.
void choose(const PendingReschedule& pending, EventSpan span, const EventPerform& perform, RescheduleQueue& queue);

} // namespace EventRescheduling

} // namespace vantle
