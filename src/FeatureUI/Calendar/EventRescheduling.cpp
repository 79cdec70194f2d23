/*
 * Turns a moved or resized event into a save. save() builds the draft and picks one of three ways:
 * a duplicate is created at once, a repeating event is handed back until choose() brings the span,
 * and anything else goes to the queue. The queue's moveOne() remembers the last landed move, so
 * that a following one can build on it.
 */
#include "FeatureUI/Calendar/EventRescheduling.h"

#include "FeatureUI/Services/DraftDefaults.h"

namespace vantle {

namespace {

// Started and left to run: the grid does not look at the outcome.
void launch(const EventPerform& perform, Action action)
{
    if (!perform)
        return;
    QCoro::Task<bool> running = perform(std::move(action));
    Q_UNUSED(running);
}

} // namespace

// The last move that landed: what the grid showed when it was made and what it wrote.
struct RescheduleQueue::Landed {
    EventID id;
    EventDraft shown;
    EventDraft written;
};

RescheduleQueue::RescheduleQueue()
    : m_moves([landed = std::make_shared<std::optional<Landed>>()](Move move) { return moveOne(landed, std::move(move)); })
{ }

void RescheduleQueue::update(EventID id, EventDraft draft, EventSpan span, EventDraft shown, EventPerform perform)
{
    if (!perform)
        return;
    m_moves.push(Move { std::move(id), std::move(draft), span, std::move(shown), std::move(perform) });
}

// Both parameters are taken by value: they live in the coroutine's frame and stay valid across the
// co_await, even after the queue object is gone.
QCoro::Task<void> RescheduleQueue::moveOne(std::shared_ptr<std::optional<Landed>> landed, Move move)
{
    EventDraft base = std::move(move.shown);
    EventDraft draft = std::move(move.draft);
    const EventDraft shown = base;
    if (*landed && (*landed)->id == move.id && (*landed)->shown == shown) {
        // The grid had not shown the earlier move yet: this one moves what it wrote.
        base = (*landed)->written;
        // Shown 9:00, first dragged to 10:00, then to 11:00 before the grid caught up: the base
        // becomes the written 10:00 draft, and only the time fields come from the 11:00 one.
        EventDraft moved = base;
        moved.start = draft.start;
        moved.end = draft.end;
        moved.isAllDay = draft.isAllDay;
        moved.timeZoneIdentifier = draft.timeZoneIdentifier;
        draft = std::move(moved);
    }
    QCoro::Task<bool> performing = move.perform(Action::updateEvent(move.id, draft, move.span, base));
    const bool made = co_await std::move(performing);
    // Stored with what the grid showed, not with the base, so a third quick move still matches. A
    // failed save clears the memory, and the next move starts from what the grid shows.
    if (made)
        *landed = Landed { std::move(move.id), shown, std::move(draft) };
    else
        landed->reset();
}

std::optional<PendingReschedule> EventRescheduling::save(const CalendarEvent& event, const QDateTime& start, const QDateTime& end,
    std::optional<bool> isAllDay, bool isDuplicate, const EventPerform& perform, const UserDefaults& defaults, RescheduleQueue& queue)
{
    const EventDraft shown = EventDraft::from(event);
    EventDraft draft = shown;
    draft.start = start;
    draft.end = end;
    if (isAllDay) {
        draft.isAllDay = *isAllDay;
        if (*isAllDay)
            draft.timeZoneIdentifier.reset();
    }
    if (isDuplicate) {
        draft.recurrence.reset();
        launch(perform, Action::createEvent(DraftDefaults::applying(std::move(draft), defaults)));
        return std::nullopt;
    }
    if (event.isRecurring())
        return PendingReschedule { event.id, std::move(draft), shown };
    queue.update(event.id, std::move(draft), EventSpan::thisEvent, shown, perform);
    return std::nullopt;
}

void EventRescheduling::choose(const PendingReschedule& pending, EventSpan span, const EventPerform& perform, RescheduleQueue& queue)
{
    queue.update(pending.eventID, pending.draft, span, pending.base, perform);
}

} // namespace vantle
