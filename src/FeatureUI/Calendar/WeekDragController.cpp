/*
 * Carries one event drag from first movement to the saved result. While the pointer moves,
 * update() replaces the stored operation; finishDrag() turns it into new dates, marks it landed
 * and passes it to the rescheduling rules. A landed drag stays in place until eventsChanged()
 * reports new data, a delayed check finds it still there, or the span choice is cancelled. While a
 * span choice is pending no delayed check is started; it starts once the choice is made or
 * dismissed.
 */
#include "FeatureUI/Calendar/WeekDragController.h"

#include "CoreModels/Overloaded.h"
#include "FeatureUI/Calendar/WeekDragGeometry.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/UserDefaults.h"

#include <QPointer>
#include <QTimer>

namespace vantle {

WeekDragController::WeekDragController(Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
{ }

void WeekDragController::play(DragPianoSound::Cue cue)
{
    if (m_inputs.cue)
        m_inputs.cue(cue);
}

void WeekDragController::store(std::optional<DragOperation> drag, Animation animation)
{
    // All three are set before the signal, so a listener reads a drag and the animation that
    // belongs to it.
    m_drag = std::move(drag);
    m_animation = animation;
    ++m_changes;
    emit dragChanged();
}

void WeekDragController::update(const DragOperation& operation)
{
    // Repeated pointer events with the same result stop here, so they neither replay a cue nor
    // restart an animation.
    if (m_drag == operation)
        return;
    const std::optional<ItemSelection> selected = ItemSelection::event(operation.eventID);
    if (m_inputs.navigation && !(m_inputs.navigation->selection() == selected))
        m_inputs.navigation->setSelection(selected);

    if (operation.kind == DragOperation::Kind::move) {
        // A landed drag counts as finished, so moving the same event again right after a drop
        // sounds as a fresh pick-up.
        if (!m_drag || !(m_drag->eventID == operation.eventID) || m_drag->kind == DragOperation::Kind::resize || m_drag->isLanded) {
            play(DragPianoSound::Cue::pickUp);
        } else {
            // Entering or leaving a conversion sounds like a day change, as does a new column
            // within one.
            const bool conversionSwitch = m_drag->conversion.has_value() != operation.conversion.has_value();
            const bool columnChange
                = m_drag->conversion && operation.conversion && m_drag->conversion->column() != operation.conversion->column();
            if (m_drag->dayOffset != operation.dayOffset || conversionSwitch || columnChange)
                play(DragPianoSound::Cue::moveDay);
        }
    }
    const bool glides = !m_drag || m_drag->movesBlock(operation);
    store(operation, glides ? Animation::quick : Animation::none);
}

void WeekDragController::finishDrag(const CalendarEvent& event)
{
    if (!m_drag || !(m_drag->eventID == event.id) || m_drag->isLanded)
        return;
    // A copy, because store() below replaces m_drag while these values are still needed.
    const DragOperation operation = *m_drag;
    if (operation.kind == DragOperation::Kind::move)
        play(DragPianoSound::Cue::drop);

    const CalendarHelper calendar = m_inputs.calendar ? m_inputs.calendar() : CalendarHelper::current();
    QDateTime start = operation.currentStart;
    QDateTime end = operation.currentEnd;
    std::optional<bool> isAllDay;
    if (!operation.conversion) {
        // The start moves by calendar days and a timed event's end follows at the same elapsed
        // length, so 90 minutes stay 90 minutes.
        if (operation.dayOffset != 0) {
            if (const std::optional<QDateTime> moved = calendar.addingDays(operation.dayOffset, operation.currentStart)) {
                start = *moved;
                // An all-day event keeps whole days: its end moves by the same
                // calendar days, or across a 23-hour day it would reach into a second day.
                if (event.isAllDay)
                    end = calendar.addingDays(operation.dayOffset, operation.currentEnd)
                              .value_or(start.addMSecs(operation.currentStart.msecsTo(operation.currentEnd)));
                else
                    end = start.addMSecs(operation.currentStart.msecsTo(operation.currentEnd));
            }
        }
        // Dropped where it began: the drag is cleared and nothing is saved.
        if (start == event.start && end == event.end) {
            store(std::nullopt, Animation::quick);
            return;
        }
    } else {
        const QList<QDateTime> days = m_inputs.days ? m_inputs.days() : QList<QDateTime> {};
        std::visit(Overloaded {
                       [&](const DragOperation::Conversion::Timed& timed) {
                           start = timed.start;
                           end = timed.end;
                           isAllDay = false;
                       },
                       [&](const DragOperation::Conversion::AllDay& allDay) {
                           if (allDay.column < 0 || allDay.column >= days.size())
                               return;
                           start = calendar.startOfDay(days[allDay.column]);
                           // The end is the day's last second rather than the next midnight, which
                           // would already belong to the following day.
                           end = CalendarLayout::nextDay(start, calendar).addSecs(-1);
                           isAllDay = true;
                       },
                   },
            operation.conversion->target);
    }

    DragOperation landed = operation;
    landed.isLanded = true;
    // Landed before saving, so an eventsChanged() that arrives during the save already finds a
    // drop to release.
    store(landed, Animation::none);

    std::optional<PendingReschedule> pending = m_inputs.defaults
        ? EventRescheduling::save(event, start, end, isAllDay, operation.isDuplicate, m_inputs.perform, *m_inputs.defaults, m_reschedules)
        : std::nullopt;
    const bool was = m_pending.has_value();
    // Set directly rather than through setPending(), which starts the delayed release only when a
    // pending choice goes away; a save without a question needs it too.
    m_pending = std::move(pending);
    if (was != m_pending.has_value())
        emit pendingRescheduleChanged();
    if (!m_pending)
        releaseDropIfUnsaved(landed);
}

void WeekDragController::releaseDrop()
{
    if (!m_drag)
        return;
    store(std::nullopt, Animation::expand);
}

void WeekDragController::releaseDropIfUnsaved(const DragOperation& operation)
{
    DragOperation expected = operation;
    expected.isLanded = true;
    // The after hook may run the check once this controller is gone; the guarded pointer then
    // turns it into a no-op.
    QPointer<WeekDragController> self(this);
    // Only the drop this release was started for: a newer drop of the same
    // event (or a drag under way) is left alone.
    std::function<void()> check = [self, expected] {
        if (self && self->m_drag && *self->m_drag == expected)
            self->releaseDrop();
    };
    if (m_inputs.after)
        m_inputs.after(kReleaseMilliseconds, std::move(check));
    else
        QTimer::singleShot(kReleaseMilliseconds, Qt::PreciseTimer, this, std::move(check));
}

void WeekDragController::cancel()
{
    // A landed drop is no longer the pointer's to cancel; its release paths clear it.
    if (!m_drag || m_drag->isLanded)
        return;
    store(std::nullopt, Animation::quick);
}

void WeekDragController::setPending(std::optional<PendingReschedule> pending)
{
    const bool was = m_pending.has_value();
    m_pending = std::move(pending);
    if (was == m_pending.has_value())
        return;
    emit pendingRescheduleChanged();
    if (!m_pending && m_drag && m_drag->isLanded)
        releaseDropIfUnsaved(*m_drag);
}

void WeekDragController::chooseSpan(std::optional<EventSpan> span)
{
    if (!m_pending)
        return;
    // Copied first, since the next line empties m_pending. That also starts the delayed check,
    // which does nothing if the drop has been released by then.
    const PendingReschedule pending = *m_pending;
    setPending(std::nullopt);
    if (span)
        EventRescheduling::choose(pending, *span, m_inputs.perform, m_reschedules);
    else
        releaseDrop();
}

void WeekDragController::dismissSpanDialog()
{
    // The drop is not released at once but by the delayed check. After chooseSpan() nothing is
    // pending and this has no effect.
    setPending(std::nullopt);
}

void WeekDragController::eventsChanged()
{
    if (m_drag && m_drag->isLanded)
        releaseDrop();
}

void WeekDragController::setHovered(const EventID& id, bool hovered)
{
    if (hovered) {
        if (m_hovered == id)
            return;
        m_hovered = id;
    } else {
        // When the pointer enters B before A reports leaving, A's late report must not clear B.
        if (!(m_hovered == id))
            return;
        m_hovered.reset();
    }
    emit hoveredChanged();
}

} // namespace vantle

#include "moc_WeekDragController.cpp"
