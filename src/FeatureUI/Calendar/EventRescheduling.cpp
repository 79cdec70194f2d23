#include "FeatureUI/Calendar/EventRescheduling.h"

#include "FeatureUI/Services/DraftDefaults.h"

namespace vantle {

namespace {

// Started and left to run: the grid does not look at the outcome.
void launch(const EventPerform& perform, Action action)
{
    if (!perform)
        return;
    QCoro::Task<void> running = perform(std::move(action));
    Q_UNUSED(running);
}

} // namespace

std::optional<PendingReschedule> EventRescheduling::save(const CalendarEvent& event, const QDateTime& start, const QDateTime& end,
    std::optional<bool> isAllDay, bool isDuplicate, const EventPerform& perform, const UserDefaults& defaults)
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
    launch(perform, Action::updateEvent(event.id, std::move(draft), EventSpan::thisEvent, shown));
    return std::nullopt;
}

void EventRescheduling::choose(const PendingReschedule& pending, EventSpan span, const EventPerform& perform)
{
    launch(perform, Action::updateEvent(pending.eventID, pending.draft, span, pending.base));
}

} // namespace vantle
