/*
 * Runs three pointer gestures on the reminders calendar: dragging a card, resizing a grid block
 * and moving a grid block. Their state lives in the controller as a flight, a resize or a move,
 * and card and block updates copy it, change the copy and write it back. A saved drop first sets a
 * landing, so the reminder stands at its new dates at once, then asks the host to reschedule it; a
 * timer later removes that landing if it is still there. Released copies stay for a short settle
 * animation before a scheduled step clears them. card() and block() describe the copies to QML.
 */
#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"

#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Reminders/ReminderRescheduling.h"
#include "FeatureUI/RemindersCalendar/FloatingCopyLook.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLook.h"
#include "FeatureUI/RemindersCalendar/ReminderGrid.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

// Any name other than the three tested gives a line. The flag matters only to lines and blocks.
ReminderChipStyle styleNamed(const QString& name, bool flag)
{
    if (name == QLatin1String("lane"))
        return ReminderChipStyle::laneChip();
    if (name == QLatin1String("card"))
        return ReminderChipStyle::card();
    if (name == QLatin1String("block"))
        return ReminderChipStyle::block(flag);
    return ReminderChipStyle::line(flag);
}

// Day frames are half-open: a point on the right or bottom edge belongs to the next day.
bool containsHalfOpen(const QRectF& frame, const QPointF& point)
{
    // With columns from 0 to 100 and from 100 to 200, x = 100 falls in the second alone.
    // QRectF::contains would accept it in both.
    return point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() && point.y() < frame.bottom();
}

// Absolute alarms follow a due moved by `delta` ms; relative ones stay.
void shiftAbsoluteAlarms(QList<Alarm>& alarms, qint64 delta)
{
    if (delta == 0)
        return;
    // A due moved from 14:00 to 16:30 gives a delta of 9,000,000 ms, so an absolute alarm at 13:45
    // moves to 16:15.
    for (Alarm& alarm : alarms)
        if (auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
            absolute->date = absolute->date.addMSecs(delta);
}

} // namespace

ReminderDayDrag::ReminderDayDrag(QObject* parent)
    : QObject(parent)
    , m_cue([](DragPianoSound::Cue cue, double volume) { DragPianoSound::play(cue, volume, UserDefaults::standard()); })
{ }

void ReminderDayDrag::setController(RemindersCalendarController* controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    // One controller signal serves both copies, so each is announced even when only the other has
    // moved. The three signals below make QML read both maps again for the new controller.
    if (controller) {
        connect(controller, &RemindersCalendarController::dragChanged, this, &ReminderDayDrag::cardChanged);
        connect(controller, &RemindersCalendarController::dragChanged, this, &ReminderDayDrag::blockChanged);
    }
    emit controllerChanged();
    emit cardChanged();
    emit blockChanged();
}

// These must match the grid as it is drawn: pointer heights become times through the hour height
// taken from rowHeight, and space1 is both the gap between all-day chips and the width a block
// leaves free in its column.
void ReminderDayDrag::setMetrics(double rowHeight, double space1, bool microAnimations)
{
    m_rowHeight = rowHeight;
    m_space1 = space1;
    m_micro = microAnimations;
    emit metricsChanged();
}

QPointF ReminderDayDrag::clamped(const QPointF& point, const QSizeF& size, const QSizeF& bounds)
{
    // Bounds without an area, as before the view has been laid out, leave the point as it is.
    if (!(bounds.width() > 0) || !(bounds.height() > 0))
        return point;
    const auto axis = [](double value, double length, double limit) {
        // The point is the centre of the copy. A card 120 wide in bounds 800 wide keeps its centre
        // between 60 and 740; one 900 wide is counted as 800, which pins its centre at 400 and
        // keeps the lower limit from passing the upper.
        const double half = std::min(limit, length) / 2;
        return std::min(std::max(value, half), limit - half);
    };
    return { axis(point.x(), size.width(), bounds.width()), axis(point.y(), size.height(), bounds.height()) };
}

// Each pair holds the day twice: as the local date that keys the frame maps and as the date that
// rescheduling takes. In the month range the list covers the whole grid, one entry a cell;
// otherwise it covers the controller's week days.
QList<ReminderDayDrag::DayPair> ReminderDayDrag::visibleDays() const
{
    QList<DayPair> pairs;
    if (!m_controller)
        return pairs;
    const CalendarHelper calendar = m_controller->calendar();
    if (m_controller->range() == RemindersCalendarRange::month) {
        for (const auto& row : CalendarLayout::monthGrid(m_controller->anchor(), calendar))
            for (const auto& cell : row)
                pairs.append({ LocalDate::from(cell.date, calendar), cell.date });
    } else {
        for (const QDateTime& date : m_controller->weekDays())
            pairs.append({ LocalDate::from(date, calendar), date });
    }
    return pairs;
}

void ReminderDayDrag::play(DragPianoSound::Cue cue)
{
    // An empty cue function means silence.
    if (m_cue)
        m_cue(cue, m_volume);
}

void ReminderDayDrag::write(std::optional<ReminderFlight> flight, const QString& animation)
{
    // The animation is set before the flight, so a card() read set off by the controller's change
    // signal already finds the animation that belongs to the new state. Callers must have checked
    // the controller.
    m_animation = animation;
    m_controller->setFlight(std::move(flight));
    emit cardChanged();
}

void ReminderDayDrag::beginDrag(const QString& id, const QString& style, bool flag, const QRectF& frame, const QPointF& point)
{
    // A released card keeps its flight until its removal step runs, so a new drag can't start
    // before then.
    if (!m_controller || m_controller->flight() || !m_controller->host())
        return;
    const std::optional<Reminder> found = m_controller->reminder(id);
    if (!found)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    // The removal step of an earlier drag remembers its own generation. Raising the number here
    // makes that step leave the new flight alone.
    tracker->generation += 1;
    tracker->lastPointer = point;
    tracker->lastTime = tracker->timeline()->now();
    tracker->clearSlots();
    // Read once at pick-up and used for each grid slot under the pointer. The lower limit gives a
    // reminder with a very short or zero duration a usable slot.
    tracker->flightMinutes = std::max(m_controller->host()->durationMinutes(found->id), kShortestMinutes);
    tracker->springTask.reset();

    // The drag starts from where the card stands, so a second drop made while the first is still
    // pending builds on the first drop's dates and not on the stored ones.
    Reminder shown = *found;
    shown.due = RemindersByDay::homeDue(*found, m_controller->landings());
    shown.start = RemindersByDay::homeStart(*found, m_controller->landings());
    ReminderFlight flight;
    flight.reminder = shown;
    flight.style = styleNamed(style, flag);
    flight.size = frame.size();
    flight.homeFrame = frame;
    flight.grabOffset = QSizeF(point.x() - frame.left(), point.y() - frame.top());
    flight.position = frame.center();
    flight.reorder = allDayReorder(shown);
    // The card's own day counts as announced already, so the day cue stays silent until the
    // pointer reaches another day.
    tracker->noteDay = RemindersByDay::dueDay(shown.due, m_controller->calendar());
    play(DragPianoSound::Cue::pickUp);
    // Haptics have no Linux counterpart; the lift keeps its spring.
    if (m_micro)
        flight.scale = kLiftScale;
    write(std::move(flight), m_micro ? QStringLiteral("spring") : QStringLiteral("none"));
}

void ReminderDayDrag::updateDrag(const QPointF& point)
{
    if (!m_controller || !m_controller->flight() || m_controller->flight()->isReleased)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    ReminderFlight flight = *m_controller->flight();
    const qint64 now = tracker->timeline()->now();
    // Seconds since the last pointer event, never less than 1/120. Two events in the same
    // millisecond would otherwise divide by zero in the tilt below.
    const double dt = std::max(double(now - tracker->lastTime) / 1000.0, 1.0 / 120.0);
    const double dx = point.x() - tracker->lastPointer.x();
    tracker->lastPointer = point;
    tracker->lastTime = now;

    // A card at x = 200, 100 wide and grabbed at 230, has an offset of 30. With the pointer at 330
    // its centre is 330 - 30 + 50 = 350, so the grabbed spot stays under the pointer.
    const QPointF centre(
        point.x() - flight.grabOffset.width() + flight.size.width() / 2, point.y() - flight.grabOffset.height() + flight.size.height() / 2);
    // Only the drawn position is kept inside the bounds. The hit tests below use the pointer
    // itself, which can reach a target the clamped card can't.
    flight.position = clamped(centre, flight.size, tracker->bounds());

    const QList<DayPair> days = visibleDays();
    std::optional<DayPair> day;
    const QMap<LocalDate, QRectF> dayFrames = tracker->dayFrames();
    for (const DayPair& pair : days) {
        const auto frame = dayFrames.constFind(pair.day);
        if (frame != dayFrames.cend() && containsHalfOpen(*frame, point)) {
            day = pair;
            break;
        }
    }
    // A grid column wins over a day frame, and it is looked for only when the controller uses the
    // hour grid. Over a column the target is a time slot, elsewhere a whole day or nothing.
    const std::optional<DayPair> column = m_controller->usesHourGrid() ? gridColumnAt(point, days) : std::nullopt;
    QString animation = QStringLiteral("none");
    // The target before this event, compared again after the hover step. A change of target
    // springs, while plain pointer travel is written without animation so that the card doesn't
    // lag behind.
    const auto before = std::tuple(flight.hoverDay, flight.hoverDue, flight.hoverStart);
    if (column)
        gridHover(*column, point, flight);
    else
        dayHover(day, flight);
    if (m_micro && before != std::tuple(flight.hoverDay, flight.hoverDue, flight.hoverStart))
        animation = QStringLiteral("spring");

    std::optional<int> chevron;
    const QMap<int, QRectF> chevrons = tracker->chevronFrames();
    for (auto it = chevrons.cbegin(); it != chevrons.cend(); ++it)
        if (it->contains(point))
            chevron = it.key();
    if (chevron != flight.hoverChevron) {
        // The copy shrinks onto the arrow and grows back with a spring.
        if (m_micro)
            animation = QStringLiteral("spring");
        // The spring starts only when the arrow changes, so moving about on the same arrow doesn't
        // start the wait again. Leaving the arrow drops the pending task.
        flight.hoverChevron = chevron;
        if (chevron)
            m_controller->startSpring(*chevron);
        else
            tracker->springTask.reset();
    }

    if (flight.reorder) {
        // The siblings open a gap only while the card stays over its own day; elsewhere it closes.
        const std::optional<LocalDate> here = day ? std::optional(day->day) : std::nullopt;
        // Being over an arrow counts as away from home even where the arrow overlaps the card's
        // own day.
        const bool home = here == RemindersByDay::dueDay(flight.reminder.due, m_controller->calendar()) && !chevron;
        // The distance is taken from the unclamped centre to where the card was picked up. Zero
        // puts the target back to the start and closes the gap.
        flight.reorder->move(home ? centre.y() - flight.homeFrame.center().y() : 0);
    }

    if (m_micro) {
        // The tilt follows horizontal speed within its limit, and each event covers 60 percent of
        // the remaining way: with a target of 5 degrees it goes from 0 to 3, then to 4.2. This
        // smooths out jumps in the measured speed.
        const double target = std::clamp(dx / dt * kTiltPerSpeed, -kMaxTilt, kMaxTilt);
        flight.tilt += (target - flight.tilt) * 0.6;
    }
    write(std::move(flight), animation);
}

std::optional<ReminderReorderDrag> ReminderDayDrag::allDayReorder(const Reminder& reminder) const
{
    // Reordering exists only in the week range and for reminders due on a day without a time; the
    // others get no reorder and can only change their date.
    if (m_controller->range() != RemindersCalendarRange::week || !reminder.due || !reminder.due->asDate())
        return std::nullopt;
    const std::optional<LocalDate> day = RemindersByDay::dueDay(reminder.due, m_controller->calendar());
    if (!day)
        return std::nullopt;
    // The lane holds the date-only reminders; the week list every reminder of the day, as it shows them.
    const bool lane = m_controller->showsTimeSlots();
    QList<ReminderEntry> entries;
    // Finished and open reminders are ordered apart, so only those in the same state as the
    // dragged one become its siblings.
    for (const Reminder& each : m_controller->byDay().value(*day))
        if (each.isCompleted == reminder.isCompleted && (!lane || (each.due && each.due->asDate())))
            entries.append({ each, 0 });
    const ReminderDragTracker* tracker = m_controller->tracker();
    // The frames must come from the same view as the entries, the lane or the list, because the
    // gap offsets are measured from them.
    const QHash<QString, QRectF> frames = (lane ? tracker->cardFrames() : tracker->listCardFrames()).value(*day);
    // Both the lane's chips and the list's cards stand one spacing step apart.
    return ReminderReorderDrag::begin(reminder.id, entries, frames, m_space1);
}

// Stores a new place within the reminder's own day and leaves its dates alone. Without an order
// store or a due day there is nothing to write to, and the move is dropped.
void ReminderDayDrag::storeOrder(const Reminder& reminder, const ReminderReorderDrag& moved)
{
    AllDayReminderOrder* order = m_controller->host()->allDayOrder();
    const std::optional<LocalDate> day = RemindersByDay::dueDay(reminder.due, m_controller->calendar());
    if (!order || !day)
        return;
    // The lane passes the sibling ids as they are. The list needs whole reminders, so the ids are
    // looked up among those the day shows now, in sibling order, and an id that has left the day
    // is skipped.
    if (m_controller->showsTimeSlots()) {
        order->move(reminder.id, moved.targetSlot(), moved.siblings, *day);
        return;
    }
    const QList<Reminder> shown = m_controller->byDay().value(*day);
    QList<Reminder> listed;
    for (const ReminderID& id : moved.siblings) {
        const auto found = std::find_if(shown.cbegin(), shown.cend(), [&](const Reminder& each) { return each.id == id; });
        if (found != shown.cend())
            listed.append(*found);
    }
    order->moveListed(reminder.id, moved.targetSlot(), listed, *day);
}

void ReminderDayDrag::gridHover(const DayPair& pair, const QPointF& point, ReminderFlight& flight)
{
    ReminderDragTracker* tracker = m_controller->tracker();
    const CalendarHelper calendar = m_controller->calendar();
    const QDateTime dayStart = calendar.startOfDay(pair.date);
    const QRectF column = tracker->gridDayFrames().value(pair.day);
    const double hour = ReminderGrid::hourHeight(m_rowHeight);
    // The pointer's distance from the top of the column gives a time on that day, which is then
    // snapped. The column's top is read at each event, so scrolling the grid under a card changes
    // the time once the next event comes.
    const QDateTime start = ReminderGrid::snapped(ReminderGrid::time(point.y() - column.top(), dayStart, hour, calendar), calendar);
    // The slot may settle its own start and due, so both are taken from it below and not worked
    // out from the snapped time.
    const ReminderGrid::Span slot = ReminderGrid::slot(start, tracker->flightMinutes, calendar);
    // The cue needs a day that is new to the hover and also differs from the last one announced.
    // Moving up and down within a column is therefore silent.
    if ((!flight.hoverDay || *flight.hoverDay != pair.day) && (!tracker->noteDay || *tracker->noteDay != pair.day)) {
        tracker->noteDay = pair.day;
        play(DragPianoSound::Cue::moveDay);
    }
    flight.hoverDay = pair.day;
    flight.hoverDue = ReminderDue::dateTime(slot.due);
    flight.hoverStart = ReminderDue::dateTime(slot.start);
}

void ReminderDayDrag::dayHover(const std::optional<DayPair>& pair, ReminderFlight& flight)
{
    const std::optional<LocalDate> day = pair ? std::optional(pair->day) : std::nullopt;
    // A start left by the grid hover forces the update, so the same day's lane turns the target into a day target.
    if (day == flight.hoverDay && !flight.hoverStart)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    // The announced day is kept when the pointer leaves the days, so going out and back to the
    // same day doesn't sound twice.
    if (day && (!tracker->noteDay || *tracker->noteDay != *day)) {
        tracker->noteDay = day;
        play(DragPianoSound::Cue::moveDay);
    }
    // Each draft starts from the reminder as it was picked up, not from the last target, so
    // crossing several days doesn't add up their shifts.
    const std::optional<ReminderDraft> draft
        = pair ? ReminderRescheduling::draft(flight.reminder, pair->date, m_controller->calendar()) : std::nullopt;
    flight.hoverDay = day;
    flight.hoverDue = draft ? draft->due : std::nullopt;
    // Only the grid's slots carry a start: a day target is a move by whole
    // days, lit, previewed and saved as one, whatever start the draft moves along.
    flight.hoverStart = std::nullopt;
}

void ReminderDayDrag::releaseDrag()
{
    finish(true);
}

void ReminderDayDrag::cancelDrag()
{
    finish(false);
}

void ReminderDayDrag::finish(bool saves)
{
    // A released flight is left alone, so a cancel that follows a release, or a second release,
    // has no effect.
    if (!m_controller || !m_controller->flight() || m_controller->flight()->isReleased)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    ReminderFlight flight = *m_controller->flight();
    const CalendarHelper calendar = m_controller->calendar();
    noteDragEnd();
    // Kept for the removal step, which compares it with the tracker's generation when it runs.
    const int generation = tracker->generation;
    const QList<DayPair> days = visibleDays();

    std::optional<ReminderDraft> draft;
    // Both pointers lead into this local flight, so its hoverStart and hoverDue must stay
    // unchanged until the grid rectangle has been worked out. A time slot needs both; a day target
    // never has a start.
    const QDateTime* timedStart = flight.hoverStart ? flight.hoverStart->asDateTime() : nullptr;
    const QDateTime* timedDue = flight.hoverDue ? flight.hoverDue->asDateTime() : nullptr;
    if (!saves) {
        // Released over nothing.
    } else if (timedStart && timedDue) {
        draft = ReminderDraft::from(flight.reminder);
        draft->start = ReminderDue::dateTime(*timedStart);
        draft->due = ReminderDue::dateTime(*timedDue);
        // Absolute alarms keep their distance to the due. Without an old due there is no distance
        // to keep, so the delta is zero and they stay where they are.
        const std::optional<QDateTime> reference = flight.reminder.due ? flight.reminder.due->referenceDate(calendar) : std::nullopt;
        shiftAbsoluteAlarms(draft->alarms, reference ? reference->msecsTo(*timedDue) : 0);
    } else if (flight.hoverDay) {
        // The day is looked up among those visible now. If the period was stepped after the last
        // hover, the old target may be off screen; then no draft is made and nothing is
        // rescheduled.
        const auto pair = std::find_if(days.cbegin(), days.cend(), [&](const DayPair& each) { return each.day == *flight.hoverDay; });
        if (pair != days.cend())
            draft = ReminderRescheduling::draft(flight.reminder, pair->date, calendar);
    }
    std::optional<ReminderReorderDrag> moved;
    // Putting the card back in its own slot is no move, so it writes no order.
    if (saves && flight.reorder && flight.reorder->targetSlot() != flight.reorder->origin)
        moved = flight.reorder;
    const std::optional<LocalDate> home = RemindersByDay::dueDay(flight.reminder.due, calendar);
    const bool homeOnScreen = home && std::any_of(days.cbegin(), days.cend(), [&](const DayPair& each) { return each.day == *home; });

    std::optional<QRectF> gridRect;
    if (saves && timedStart && timedDue && flight.hoverDay) {
        const QMap<LocalDate, QRectF> columns = tracker->gridDayFrames();
        if (const auto column = columns.constFind(*flight.hoverDay); column != columns.cend()) {
            const double hour = ReminderGrid::hourHeight(m_rowHeight);
            const QDateTime dayStart = calendar.startOfDay(*timedStart);
            const auto [top, bottom] = CalendarLayout::extent(*timedStart, *timedDue, dayStart, hour, calendar);
            // A very short reminder still gets the smallest block height, as its block is drawn.
            gridRect
                = QRectF(column->left(), column->top() + top, column->width(), std::max(bottom - top, ReminderGrid::minBlockHeight(hour)));
        }
    }
    // The landing slot is read before the release marks it gone.
    std::optional<QRectF> landingFrame = gridRect;
    // Where the copy flies, in order: the grid slot, the new place among its siblings, its old
    // frame if that day is visible, or the slot recorded for the target day. If none applies, it
    // shrinks and fades where it is.
    if (!landingFrame && !draft && moved)
        landingFrame = flight.homeFrame.translated(0, moved->gapOffset());
    if (!landingFrame && !draft && homeOnScreen)
        landingFrame = flight.homeFrame;
    if (!landingFrame && draft && flight.hoverDay) {
        const QMap<LocalDate, QRectF> slotMap = tracker->slotFrames();
        if (const auto slot = slotMap.constFind(*flight.hoverDay); slot != slotMap.cend())
            landingFrame = *slot;
    }

    flight.isReleased = true;
    flight.hoverChevron = std::nullopt;
    flight.reorder = std::nullopt;
    // land() reads the draft's due without a test, so a draft without one must not reach it.
    const bool saved = draft && draft->due;
    if (saved)
        land(flight.reminder.id, *draft);
    // The new order is stored before the offsets go, so the chips stand in it at once.
    if (moved && !draft)
        storeOrder(flight.reminder, *moved);
    // This can also happen to a saved drop whose target day has no recorded slot: the reminder is
    // saved all the same, and only the copy's flight is left out.
    if (!landingFrame) {
        flight.scale = 0.6;
        flight.opacity = 0;
    } else {
        flight.position = landingFrame->center();
        flight.scale = 1;
        if (gridRect) {
            const double hour = ReminderGrid::hourHeight(m_rowHeight);
            // The copy turns into the block it is about to become. It uses the short form below
            // 0.6 of an hour's height: with hours 50 high, a block lower than 30.
            flight.style = ReminderChipStyle::block(hour * 0.6 > gridRect->height());
            // The block leaves one spacing step free in its column, half on each side, because the
            // copy is centred on the column.
            flight.size = QSizeF(std::max(gridRect->width() - m_space1, 0.0), gridRect->height());
        }
    }
    flight.tilt = 0;
    // The flight is written as released after the landing is set, so the reminder already stands
    // at its target when the copy starts to settle.
    write(std::move(flight), m_micro ? QStringLiteral("spring") : QStringLiteral("easeOut"));
    scheduleRemoval(generation, saved);
}

// Shared by card drags and block moves, saved or cancelled. It drops a pending spring, so the
// calendar can't step to another period after the pointer has let go.
void ReminderDayDrag::noteDragEnd()
{
    ReminderDragTracker* tracker = m_controller->tracker();
    tracker->springTask.reset();
    tracker->stampDragEnd();
    play(DragPianoSound::Cue::drop);
}

// Needs a draft with a due. The landing goes in before the host is asked, so the calendar shows
// the new dates while the save is still under way.
void ReminderDayDrag::land(const ReminderID& id, const ReminderDraft& draft)
{
    const DueLanding landing { draft.start, *draft.due };
    m_controller->setLanding(id, landing);
    m_controller->host()->reschedule(id, draft);
    revertLandingIfUnsaved(id, landing);
}

void ReminderDayDrag::scheduleRemoval(int generation, bool saved)
{
    const std::shared_ptr<FocusTimeline>& timeline = m_controller->tracker()->timeline();
    const qint64 start = timeline->now() + (m_micro ? kRemovalMs : kQuickRemovalMs);
    // The step runs later, when this object may be gone, so it holds a weak pointer and tests it
    // first.
    const QPointer<ReminderDayDrag> self(this);
    // True only while the same drag's flight is still there. Each step asks again, because a new
    // drag or another controller can come in between two steps.
    const auto current = [self, generation] {
        return self && self->m_controller && self->m_controller->flight() && self->m_controller->tracker()->generation == generation;
    };
    const auto clear = [self, current] {
        if (current())
            self->write(std::nullopt, QStringLiteral("none"));
    };
    // The pulse marks a successful save, so an unsaved drop, or one with small animations turned
    // off, goes straight to the removal.
    if (!saved || !m_micro) {
        m_removal = timeline->schedule(start, clear);
        return;
    }
    // The settle pulse: up to 1.08, back to 1, then gone. Each step asks the
    // tracker for its timeline: a step the timeline holds must not own it.
    m_removal = timeline->schedule(start, [self, current, clear, start] {
        if (!current())
            return;
        ReminderFlight flight = *self->m_controller->flight();
        flight.scale = 1.08;
        self->write(flight, QStringLiteral("spring"));
        // Both later steps count from the same start: back to 1 after 110 ms and gone after 250
        // ms, which leaves 140 ms for the shrink to be seen.
        self->m_removal = self->m_controller->tracker()->timeline()->schedule(start + 110, [self, current, clear, start] {
            if (!current())
                return;
            ReminderFlight settled = *self->m_controller->flight();
            settled.scale = 1;
            self->write(settled, QStringLiteral("spring"));
            self->m_removal = self->m_controller->tracker()->timeline()->schedule(start + 250, clear);
        });
    });
}

void ReminderDayDrag::revertLandingIfUnsaved(const ReminderID& id, const DueLanding& landing)
{
    const std::shared_ptr<FocusTimeline>& timeline = m_controller->tracker()->timeline();
    // The timer changes the controller, not this object, so the controller is what it must find
    // alive.
    const QPointer<RemindersCalendarController> controller(m_controller);
    // Only the landing this drop wrote goes: a newer drop of the same reminder keeps its own.
    m_landingTimers.push_back(timeline->schedule(timeline->now() + kLandingTimeoutMs, [controller, id, landing] {
        if (!controller)
            return;
        const auto found = controller->landings().constFind(id);
        if (found != controller->landings().cend() && *found == landing)
            controller->removeLanding(id);
    }));
}

namespace {

// The reminder as the grid draws it on `day` (pending landings applied), else anywhere in the days.
std::optional<Reminder> shownReminder(const RemindersByDay::Days& days, const QString& id, std::optional<LocalDate> day)
{
    const auto find = [&](const QList<Reminder>& list) -> std::optional<Reminder> {
        for (const Reminder& reminder : list)
            if (reminder.id.calendarItemIdentifier == id)
                return reminder;
        return std::nullopt;
    };
    // With a day given, no other day is searched: a block that has left its column counts as not
    // found.
    if (day)
        return find(days.value(*day));
    for (const QList<Reminder>& list : days)
        if (std::optional<Reminder> found = find(list))
            return found;
    return std::nullopt;
}

} // namespace

// Called for each pointer position, with no begin step before it. Each call builds the whole
// operation again from the block's shown span, so the result depends on the latest position alone
// and not on the path to it.
void ReminderDayDrag::resizeBlock(const QString& id, const QString& dayKey, bool topEdge, const QPointF& point)
{
    if (!m_controller)
        return;
    const QDate date = QDate::fromString(dayKey, Qt::ISODate);
    const LocalDate day { date.year(), date.month(), date.day() };
    const CalendarHelper calendar = m_controller->calendar();
    const std::optional<Reminder> reminder = shownReminder(m_controller->byDay(), id, day);
    const std::optional<ReminderGrid::Span> span = reminder ? ReminderGrid::span(*reminder, calendar) : std::nullopt;
    const QMap<LocalDate, QRectF> columns = m_controller->tracker()->gridDayFrames();
    const auto column = columns.constFind(day);
    const std::optional<QDateTime> dayStart = calendar.startOfDay(date);
    // An unreadable day key ends here too, because it matches no column.
    if (!span || column == columns.cend() || !dayStart)
        return;
    const QDateTime snapped = ReminderGrid::snapped(
        ReminderGrid::time(point.y() - column->top(), *dayStart, ReminderGrid::hourHeight(m_rowHeight), calendar), calendar);
    // In seconds, as addSecs takes them.
    constexpr qint64 shortest = qint64(ReminderGrid::kShortestSlotMinutes) * 60;
    GridResizeOperation resize { reminder->id, topEdge ? GridEdge::start : GridEdge::due, span->start, span->due, span->start, span->due,
        false };
    // The dragged edge stops one shortest slot before the other edge and at the limits of the day.
    // If the shortest slot were 15 minutes, a block from 9:00 to 10:00 would hold its top edge at
    // 9:45 and its bottom edge at 9:15. The day's limit is applied last, so it wins where the two
    // conflict.
    if (topEdge)
        resize.currentStart = std::max(*dayStart, std::min(snapped, span->due.addSecs(-shortest)));
    else
        resize.currentDue = std::min(ReminderGrid::lastMinute(*dayStart, calendar), std::max(snapped, span->start.addSecs(shortest)));
    m_controller->setGridResize(resize);
}

void ReminderDayDrag::finishResize(const QString& id)
{
    if (!m_controller || !m_controller->gridResize())
        return;
    const GridResizeOperation resize = *m_controller->gridResize();
    // A release from another block, or a second one after the landing, changes nothing.
    if (resize.reminderID.calendarItemIdentifier != id || resize.isLanded)
        return;
    m_controller->tracker()->stampDragEnd();
    const std::optional<Reminder> reminder = shownReminder(m_controller->byDay(), id, std::nullopt);
    // Edges back at their old times, or a reminder that has gone meanwhile, only end the resize.
    // Nothing is rescheduled and no landing is set.
    if (!reminder || (resize.currentStart == resize.originalStart && resize.currentDue == resize.originalDue) || !m_controller->host()) {
        m_controller->setGridResize(std::nullopt);
        return;
    }
    ReminderDraft draft = ReminderDraft::from(*reminder);
    draft.start = ReminderDue::dateTime(resize.currentStart);
    draft.due = ReminderDue::dateTime(resize.currentDue);
    // Absolute alarms follow the due; moving the start alone leaves them.
    const CalendarHelper calendar = m_controller->calendar();
    const std::optional<QDateTime> old = reminder->due ? reminder->due->referenceDate(calendar) : std::nullopt;
    shiftAbsoluteAlarms(draft.alarms, old ? old->msecsTo(resize.currentDue) : 0);
    const DueLanding landing { draft.start, *draft.due };
    // The landing must be there before the resize is marked as landed: from then on the chip looks
    // stop reading the resize's times and take the landing's.
    m_controller->setLanding(reminder->id, landing);
    GridResizeOperation landed = resize;
    landed.isLanded = true;
    m_controller->setGridResize(landed);
    m_controller->host()->reschedule(reminder->id, draft);
    revertLandingIfUnsaved(reminder->id, landing);
}

void ReminderDayDrag::cancelResize()
{
    // Once landed, the change has gone to the host and can no longer be cancelled here.
    if (!m_controller || !m_controller->gridResize() || m_controller->gridResize()->isLanded)
        return;
    m_controller->tracker()->stampDragEnd();
    m_controller->setGridResize(std::nullopt);
}

void ReminderDayDrag::writeMove(std::optional<GridMoveOperation> move, const QString& animation)
{
    // Set before the move for the same reason as in write(): a block() read during the change must
    // find the matching animation.
    m_blockAnimation = animation;
    m_controller->setGridMove(std::move(move));
    emit blockChanged();
}

void ReminderDayDrag::beginGridMove(const QString& id, const QString& dayKey, bool isShort, const QRectF& frame, const QPointF& point)
{
    // Only one gesture runs at a time. A landed move that hasn't been cleared yet also keeps a new
    // one from starting.
    if (!m_controller || m_controller->gridMove() || m_controller->flight() || m_controller->isResizing() || !m_controller->host())
        return;
    const QDate date = QDate::fromString(dayKey, Qt::ISODate);
    const CalendarHelper calendar = m_controller->calendar();
    // The reminder as its block shows it: a pending landing's dates applied.
    const std::optional<Reminder> shown = shownReminder(m_controller->byDay(), id, LocalDate { date.year(), date.month(), date.day() });
    const std::optional<ReminderGrid::Span> span = shown ? ReminderGrid::span(*shown, calendar) : std::nullopt;
    // A reminder without a span on the grid has no block to move.
    if (!span)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    tracker->lastPointer = point;
    tracker->lastTime = tracker->timeline()->now();
    tracker->springTask.reset();
    m_settle.reset();

    GridMoveOperation move;
    move.reminder = *shown;
    // The span's times replace the reminder's own start and due, so the copy's text and the draft
    // made at the end begin from the times the block was drawn at, whatever the reminder stores.
    move.reminder.start = ReminderDue::dateTime(span->start);
    move.reminder.due = ReminderDue::dateTime(span->due);
    move.style = ReminderChipStyle::block(isShort);
    move.size = frame.size();
    move.grabOffset = QSizeF(point.x() - frame.left(), point.y() - frame.top());
    move.homeFrame = frame;
    move.position = frame.center();
    // The change of time is measured from this point, while the grab offset only places the copy.
    move.startPointer = point;
    move.currentStart = move.originalStart = span->start;
    move.currentDue = move.originalDue = span->due;
    play(DragPianoSound::Cue::pickUp);
    // The block's own day counts as announced only if an earlier drag announced it.
    writeMove(std::move(move), QStringLiteral("none"));
}

void ReminderDayDrag::updateGridMove(const QPointF& point)
{
    if (!m_controller || !m_controller->gridMove() || m_controller->gridMove()->isLanded)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    GridMoveOperation move = *m_controller->gridMove();
    tracker->lastPointer = point;
    tracker->lastTime = tracker->timeline()->now();
    move.position = clamped(QPointF(point.x() - move.grabOffset.width() + move.size.width() * 0.5,
                                point.y() - move.grabOffset.height() + move.size.height() * 0.5),
        move.size, tracker->bounds());

    // Only the vertical movement changes the time, on the wall clock of the
    // block's own day; the length never changes.
    const CalendarHelper calendar = m_controller->calendar();
    const double hour = ReminderGrid::hourHeight(m_rowHeight);
    const QDateTime homeStart = calendar.startOfDay(move.originalStart);
    // The old start's height plus the pointer's travel gives the new start. With hours 60 high, a
    // block from 9:00 dragged down by 90 has a raw start of 10:30. Using the travel and not the
    // pointer's own height keeps the block from jumping to the spot where it was grabbed.
    const QDateTime raw = ReminderGrid::time(
        ReminderGrid::y(move.originalStart, homeStart, hour, calendar) + point.y() - move.startPointer.y(), homeStart, hour, calendar);
    move.currentStart = ReminderGrid::snapped(raw, calendar);
    // The length is carried over in milliseconds from the original span, so repeated snapping
    // can't stretch or shrink the block.
    move.currentDue = move.currentStart.addMSecs(move.originalStart.msecsTo(move.originalDue));

    std::optional<int> chevron;
    const QMap<int, QRectF> chevrons = tracker->chevronFrames();
    for (auto it = chevrons.cbegin(); it != chevrons.cend() && !chevron; ++it)
        if (it->contains(point))
            chevron = it.key();
    std::optional<LocalDate> lane;
    std::optional<LocalDate> hover;
    const QString animation = m_micro && chevron != move.hoverChevron ? QStringLiteral("spring") : QStringLiteral("none");
    // Over an arrow neither a lane day nor a column is set, so no day is the target while the
    // calendar waits to step.
    if (chevron) {
        if (move.hoverChevron != chevron) {
            move.hoverChevron = chevron;
            m_controller->startSpring(*chevron);
        }
    } else {
        if (move.hoverChevron) {
            move.hoverChevron.reset();
            tracker->springTask.reset();
        }
        // The lane is tried first, and a column counts only when no lane day is hit. At most one
        // of the two is therefore set.
        lane = laneDayUnderGrid(point);
        if (!lane)
            if (const std::optional<DayPair> column = gridColumnAt(point, visibleDays()))
                hover = column->day;
    }
    // The cue sounds when the target changes to a day not announced last. Going from a day's
    // column up to the same day's lane changes the target but stays silent.
    if (std::pair(lane, hover) != std::pair(move.laneDay, move.hoverDay)) {
        const std::optional<LocalDate> target = lane ? lane : hover;
        if (target && tracker->noteDay != target) {
            tracker->noteDay = target;
            play(DragPianoSound::Cue::moveDay);
        }
    }
    move.laneDay = lane;
    move.hoverDay = hover;
    writeMove(std::move(move), animation);
}

std::optional<ReminderDayDrag::DayPair> ReminderDayDrag::gridColumnAt(const QPointF& point, const QList<DayPair>& days) const
{
    // The grid's visible part counts, not the column's own height; all edges inclusive.
    const ReminderDragTracker* tracker = m_controller->tracker();
    const QRectF viewport = tracker->gridViewportFrame();
    if (point.y() < viewport.top() || point.y() > viewport.bottom())
        return std::nullopt;
    const QMap<LocalDate, QRectF> columns = tracker->gridDayFrames();
    // Neighbouring columns share an edge, and the first match wins. With columns from 0 to 100 and
    // from 100 to 200, x = 100 belongs to the earlier day.
    for (const DayPair& pair : days) {
        const auto frame = columns.constFind(pair.day);
        if (frame != columns.cend() && point.x() >= frame->left() && point.x() <= frame->right())
            return pair;
    }
    return std::nullopt;
}

std::optional<LocalDate> ReminderDayDrag::laneDayUnderGrid(const QPointF& point) const
{
    if (!m_controller)
        return std::nullopt;
    const ReminderDragTracker* tracker = m_controller->tracker();
    // Any height above the grid's visible part counts as the lane, even outside the lane's own
    // frame; only the horizontal position then picks the day. This makes the thin lane easier to
    // hit with a tall block.
    if (!(point.y() < tracker->gridViewportFrame().top()))
        return std::nullopt;
    const CalendarHelper calendar = m_controller->calendar();
    const QMap<LocalDate, QRectF> lane = tracker->dayFrames();
    for (const QDateTime& date : m_controller->weekDays()) {
        const LocalDate day = LocalDate::from(date, calendar);
        const auto frame = lane.constFind(day);
        if (frame != lane.cend() && point.x() >= frame->left() && point.x() <= frame->right())
            return day;
    }
    return std::nullopt;
}

std::optional<QRectF> ReminderDayDrag::gridBlockFrame(const QDateTime& start, const QDateTime& due, const LocalDate& day) const
{
    const QMap<LocalDate, QRectF> columns = m_controller->tracker()->gridDayFrames();
    const auto column = columns.constFind(day);
    if (column == columns.cend())
        return std::nullopt;
    const double hour = ReminderGrid::hourHeight(m_rowHeight);
    const CalendarHelper calendar = m_controller->calendar();
    // The time of day comes from start and the column from day, so the caller must pass the day on
    // which start falls.
    const auto [top, bottom] = CalendarLayout::extent(start, due, calendar.startOfDay(start), hour, calendar);
    // A column at x = 100, 90 wide, with a spacing of 6 gives a block at 103 that is 84 wide. The
    // height never drops below the smallest block's.
    return QRectF(column->left() + m_space1 / 2, column->top() + top, std::max(column->width() - m_space1, 0.0),
        std::max(bottom - top, ReminderGrid::minBlockHeight(hour)));
}

void ReminderDayDrag::finishGridMove()
{
    endGridMove(true);
}

void ReminderDayDrag::cancelGridMove()
{
    endGridMove(false);
}

void ReminderDayDrag::endGridMove(bool saves)
{
    if (!m_controller || !m_controller->gridMove() || m_controller->gridMove()->isLanded)
        return;
    // The operation is kept as it stood at release, because the controller's copy is marked as
    // landed below and may change further while the drop is saved.
    const GridMoveOperation op = *m_controller->gridMove();
    noteDragEnd();
    GridMoveOperation landed = op;
    // Marked before anything is saved, so later updates and a second release find a landed move
    // and return.
    landed.isLanded = true;
    landed.hoverChevron.reset();
    writeMove(landed, QStringLiteral("none"));

    const CalendarHelper calendar = m_controller->calendar();
    const QList<QDateTime> weekDays = m_controller->weekDays();
    const auto dateOf = [&](const LocalDate& day) -> std::optional<QDateTime> {
        for (const QDateTime& date : weekDays)
            if (LocalDate::from(date, calendar) == day)
                return date;
        return std::nullopt;
    };
    // A lane day that is no longer in the week shown gives no date, and the drop then goes on to
    // the grid check below.
    const std::optional<QDateTime> laneDate = saves && op.laneDay ? dateOf(*op.laneDay) : std::nullopt;
    if (laneDate) {
        // Into the lane: date-only on that day, no start. Absolute alarms
        // move by the whole days from the old due's day, as a day drop moves them.
        ReminderDraft draft = ReminderDraft::from(op.reminder);
        draft.start.reset();
        draft.due = ReminderDue::date(*op.laneDay);
        const std::optional<qint64> days = calendar.daysBetween(calendar.startOfDay(op.originalDue), calendar.startOfDay(*laneDate));
        // Whole days are added on the calendar, not as milliseconds, so a 9:00 alarm stays at 9:00
        // across a clock change. If the calendar can't give a date, the alarm keeps its old one.
        if (days && *days != 0)
            for (Alarm& alarm : draft.alarms)
                if (auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
                    absolute->date = calendar.addingDays(*days, absolute->date).value_or(absolute->date);
        land(op.reminder.id, draft);
        // The lane has no block frame to fly to, so the copy shrinks and fades while the chip
        // appears there.
        settleGridMove(std::nullopt);
        return;
    }
    const std::optional<ReminderGrid::Span> landing = saves ? m_controller->gridMoveLanding(op) : std::nullopt;
    // A cancel, a drop without a target and a drop back on the same times all go home without a
    // save.
    if (!landing || (landing->start == op.originalStart && landing->due == op.originalDue)) {
        springGridMoveHome(op);
        return;
    }
    ReminderDraft draft = ReminderDraft::from(op.reminder);
    draft.start = ReminderDue::dateTime(landing->start);
    draft.due = ReminderDue::dateTime(landing->due);
    shiftAbsoluteAlarms(draft.alarms, op.originalDue.msecsTo(landing->due));
    land(op.reminder.id, draft);
    // This reads hoverDay without a test and so relies on a grid landing existing only while a
    // column is hovered.
    settleGridMove(gridBlockFrame(landing->start, landing->due, *op.hoverDay));
}

// Starts the last stretch of a move: towards the given frame, or shrinking to 0.85 and fading out
// where there is none. The move stays on the controller until the timer clears it, so the
// animation has something to draw.
void ReminderDayDrag::settleGridMove(std::optional<QRectF> frame)
{
    // The move may have been cleared while the drop was being saved; then there is no copy left to
    // settle.
    if (!m_controller->gridMove())
        return;
    GridMoveOperation move = *m_controller->gridMove();
    const ReminderID id = move.reminder.id;
    if (frame) {
        move.position = frame->center();
        move.size = frame->size();
    } else {
        move.scale = 0.85;
        move.opacity = 0;
    }
    writeMove(std::move(move), m_micro ? QStringLiteral("spring") : QStringLiteral("easeOut"));
    const std::shared_ptr<FocusTimeline>& timeline = m_controller->tracker()->timeline();
    const QPointer<ReminderDayDrag> self(this);
    // Only a landed move of the same reminder goes: a newer move survives.
    m_settle = timeline->schedule(timeline->now() + (m_micro ? kSettleMs : kQuickSettleMs), [self, id] {
        if (!self || !self->m_controller)
            return;
        const std::optional<GridMoveOperation>& current = self->m_controller->gridMove();
        if (current && current->reminder.id == id && current->isLanded)
            self->writeMove(std::nullopt, QStringLiteral("none"));
    });
}

void ReminderDayDrag::springGridMoveHome(const GridMoveOperation& move)
{
    const CalendarHelper calendar = m_controller->calendar();
    const QList<QDateTime> weekDays = m_controller->weekDays();
    // The home frame was measured in the week where the move began. After a step to another week
    // the same place would be a different day, so the copy fades out instead.
    const bool homeShown = std::any_of(
        weekDays.cbegin(), weekDays.cend(), [&](const QDateTime& date) { return calendar.isSameDay(date, move.originalStart); });
    settleGridMove(homeShown ? std::optional(move.homeFrame) : std::nullopt);
}

namespace {

// These texts go back through QML to ReminderChipLooks, which tells a day from an instant by its
// length of ten characters. Instants are written in UTC with milliseconds, so the reader gets the
// same moment whatever the local zone.
QString dueText(const std::optional<ReminderDue>& due)
{
    if (!due)
        return {};
    if (const QDateTime* instant = due->asDateTime())
        return instant->toUTC().toString(Qt::ISODateWithMs);
    const LocalDate& day = *due->asDate();
    return QDate(static_cast<int>(day.year), static_cast<int>(day.month), static_cast<int>(day.day)).toString(Qt::ISODate);
}

// A floating copy for QML: where it stands, its look's inputs and how it is drawn.
QVariantMap copyMap(const Reminder& reminder, const ReminderChipStyle& style, QPointF position, QSizeF size, const FloatingCopyLook& look,
    bool released, const std::optional<ReminderDue>& start, const std::optional<ReminderDue>& due, const QString& animation,
    qint64 settleMs)
{
    // The x and y values are the centre of the copy, not its top left corner. A map for no copy
    // holds only "present", so a reader must test that key before the rest.
    return {
        { QStringLiteral("present"), true },
        { QStringLiteral("reminderID"), reminder.id.calendarItemIdentifier },
        { QStringLiteral("style"), chipStyleName(style) },
        { QStringLiteral("flag"), style.flag },
        { QStringLiteral("x"), position.x() },
        { QStringLiteral("y"), position.y() },
        { QStringLiteral("width"), size.width() },
        { QStringLiteral("height"), size.height() },
        { QStringLiteral("tilt"), look.tilt },
        { QStringLiteral("scale"), look.scale },
        { QStringLiteral("opacity"), look.opacity },
        { QStringLiteral("shadowOpacity"), look.shadowOpacity },
        { QStringLiteral("shadowRadius"), look.shadowRadius },
        { QStringLiteral("shadowOffsetY"), look.shadowOffsetY },
        { QStringLiteral("selected"), look.selected },
        { QStringLiteral("released"), released },
        { QStringLiteral("start"), dueText(start) },
        { QStringLiteral("due"), dueText(due) },
        { QStringLiteral("animation"), animation },
        { QStringLiteral("settleMs"), settleMs },
    };
}

} // namespace

QVariantMap ReminderDayDrag::card() const
{
    if (!m_controller || !m_controller->flight())
        return { { QStringLiteral("present"), false } };
    const ReminderFlight& flight = *m_controller->flight();
    // The card's texts follow the target's due (and start over a time slot).
    const std::optional<ReminderDue> due = flight.hoverDue ? flight.hoverDue : flight.reminder.due;
    // The start follows the due's source. Over a day target the hover start is empty, so the card
    // shows no start rather than pairing its old one with the new due.
    const std::optional<ReminderDue> start = flight.hoverDue ? flight.hoverStart : flight.reminder.start;
    return copyMap(flight.reminder, flight.style, flight.position, flight.size, FloatingCopyLook::of(flight), flight.isReleased, start, due,
        m_animation, m_micro ? kRemovalMs : kQuickRemovalMs);
}

QVariantMap ReminderDayDrag::block() const
{
    if (!m_controller || !m_controller->gridMove())
        return { { QStringLiteral("present"), false } };
    const GridMoveOperation& move = *m_controller->gridMove();
    std::optional<ReminderDue> start = move.reminder.start;
    std::optional<ReminderDue> due = move.reminder.due;
    // Without a landing the text keeps the times the block was picked up at.
    if (const std::optional<ReminderGrid::Span> landing = m_controller->gridMoveLanding(move)) {
        start = ReminderDue::dateTime(landing->start);
        due = ReminderDue::dateTime(landing->due);
    }
    return copyMap(move.reminder, move.style, move.position, move.size, FloatingCopyLook::of(move), move.isLanded, start, due,
        m_blockAnimation, m_micro ? kSettleMs : kQuickSettleMs);
}

} // namespace vantle

#include "moc_ReminderDayDrag.cpp"
