/*
 * Lays timed reminders out on the hour grid and keeps the drag state the grids read: the card in
 * flight, the block being moved or resized, the hovered block and the landings. A setter ignores
 * an equal value and otherwise sends the narrowest update it can, from a full regroup down to
 * moving the landing outline alone. Block frames come from a per-day packing that is cached until
 * the next regroup. A landing holds a dropped reminder at its new dates until the stored reminder
 * carries them or the landing is withdrawn.
 */
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"

#include "FeatureUI/RemindersCalendar/RemindersCalendarController_p.h"

#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Design/Transaction.h"
#include "FeatureUI/RemindersCalendar/ReminderGrid.h"

#include <cmath>

namespace vantle {

// The hour grid.

QStringList RemindersCalendarController::gridHourLabels() const
{
    QStringList labels;
    const CalendarHelper calendar = this->calendar();
    for (int hour = 0; hour < 24; ++hour)
        labels << ReminderGrid::hourLabel(hour, calendar);
    return labels;
}

double RemindersCalendarController::nowHours() const
{
    const QDateTime now = m_minute->now();
    const CalendarHelper calendar = this->calendar();
    // An hour height of 1 makes the position a number of hours, which a view can scale by its own
    // hour height: half past six comes out as 6.5 on a day without a clock change.
    return ReminderGrid::y(now, calendar.startOfDay(now), 1, calendar);
}

int RemindersCalendarController::gridInitialHour() const
{
    const QList<QDateTime> days = weekDays();
    const CalendarHelper calendar = this->calendar();
    QList<QList<Reminder>> ofDays;
    // One list per day, empty ones included, so that the lists and the week days match by index.
    for (const QDateTime& day : days)
        ofDays << ReminderGrid::timedReminders(m_days.value(fromQDate(calendar.toLocal(day).date())));
    return ReminderGrid::initialHour(workdayStartHour(), days, ofDays, calendar);
}

QVariantMap RemindersCalendarController::gridBlock(
    const QString& key, const QString& id, double columnWidth, double rowHeight, double space1, int revision) const
{
    // The revision is there for the calling binding alone, which is evaluated again when it
    // changes. An empty map means no block: the key is not a date, the reminder is not among the
    // day's timed ones, or it has no span.
    static_cast<void>(revision);
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const CalendarHelper calendar = this->calendar();
    const std::optional<QDateTime> dayStart = calendar.startOfDay(day);
    if (!dayStart)
        return {};
    const QDateTime dayEnd = calendar.addingDays(1, *dayStart).value_or(*dayStart);
    const GridDay& grid = gridDay(day, *dayStart, dayEnd);
    const QList<Reminder>& timed = grid.timed;
    const auto reminder = std::find_if(timed.cbegin(), timed.cend(), [&](const Reminder& r) { return r.id.calendarItemIdentifier == id; });
    if (reminder == timed.cend())
        return {};
    std::optional<ReminderGrid::Span> shown = ReminderGrid::span(*reminder, calendar);
    if (!shown)
        return {};
    // The live times count only until the resize lands. After that the block is drawn from the
    // grouped reminder again.
    const bool resized = m_gridResize && m_gridResize->reminderID == reminder->id && !m_gridResize->isLanded;
    if (resized)
        shown = ReminderGrid::Span { m_gridResize->currentStart, m_gridResize->currentDue };
    // The packing is of the day's own times: a resize moves only its block.
    const CalendarLayout::ColumnPosition position = grid.packing.value(id, CalendarLayout::ColumnPosition {});
    const ReminderGrid::BlockFrame frame
        = ReminderGrid::blockFrame(*shown, *dayStart, dayEnd, ReminderGrid::hourHeight(rowHeight), columnWidth, position, space1, calendar);
    const std::optional<ReminderID> selected = m_host ? m_host->selectedID() : std::nullopt;
    return {
        { QStringLiteral("x"), frame.x },
        { QStringLiteral("y"), frame.y },
        { QStringLiteral("width"), frame.width },
        { QStringLiteral("height"), frame.height },
        { QStringLiteral("isShort"), frame.isShort },
        { QStringLiteral("z"), resized ? 2 : (selected == reminder->id ? 1 : 0) },
        { QStringLiteral("moved"), m_gridMove && m_gridMove->reminder.id == reminder->id },
        { QStringLiteral("resized"), resized },
        { QStringLiteral("handles"), resized || m_hoveredGridID == reminder->id },
    };
}

const RemindersCalendarController::GridDay& RemindersCalendarController::gridDay(
    const QDate& day, const QDateTime& dayStart, const QDateTime& dayEnd) const
{
    // The day's bounds are part of the key: a changed time zone packs again.
    GridDay& grid = m_gridDays[day.toJulianDay()];
    // A new entry has no valid start and so is filled on first use. The returned reference points
    // into the cache that a regroup empties, so callers must not keep it past their own call.
    if (grid.dayStart != dayStart || grid.dayEnd != dayEnd || !grid.dayStart.isValid()) {
        grid.dayStart = dayStart;
        grid.dayEnd = dayEnd;
        grid.timed = ReminderGrid::timedReminders(m_days.value(fromQDate(day)));
        grid.packing = ReminderGrid::packing(grid.timed, dayStart, dayEnd, calendar());
    }
    return grid;
}

QVariantMap RemindersCalendarController::gridLandingSlot(
    const QString& key, double columnWidth, double rowHeight, double space1, int revision) const
{
    static_cast<void>(revision);
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const LocalDate local = fromQDate(day);
    std::optional<ReminderGrid::Span> span;
    QString id;
    // A flight has a slot on the hours only when both its start and its due are instants. A card
    // over the day as a whole has no start and gets no outline here.
    if (m_flight && !m_flight->isReleased && m_flight->hoverDay == local && m_flight->hoverDue && m_flight->hoverStart
        && m_flight->hoverDue->asDateTime() && m_flight->hoverStart->asDateTime()) {
        span = ReminderGrid::Span { *m_flight->hoverStart->asDateTime(), *m_flight->hoverDue->asDateTime() };
        id = m_flight->reminder.id.calendarItemIdentifier;
    } else if (m_gridMove && !m_gridMove->isLanded && m_gridMove->hoverDay == local) {
        // This can still be empty, when the move has no valid times or its day is not in the shown
        // week, and the check below then returns no slot.
        span = gridMoveLanding(*m_gridMove);
        id = m_gridMove->reminder.id.calendarItemIdentifier;
    }
    const CalendarHelper calendar = this->calendar();
    const std::optional<QDateTime> dayStart = calendar.startOfDay(day);
    if (!span || !dayStart)
        return {};
    const double hour = ReminderGrid::hourHeight(rowHeight);
    const auto [top, bottom] = CalendarLayout::extent(span->start, span->due, *dayStart, hour, calendar);
    return {
        { QStringLiteral("reminderID"), id },
        { QStringLiteral("x"), space1 / 2 },
        { QStringLiteral("y"), top },
        { QStringLiteral("width"), std::max(columnWidth - space1, 0.0) },
        { QStringLiteral("height"), std::max(ReminderGrid::minBlockHeight(hour), bottom - top) },
    };
}

void RemindersCalendarController::createAtGridY(const QString& key, double y, double rowHeight)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const CalendarHelper calendar = this->calendar();
    const std::optional<QDateTime> dayStart = calendar.startOfDay(day);
    // The same guards as for creating on a day, so the end of a drag never makes a new reminder.
    if (!m_host || !dayStart || m_flight || m_gridMove || m_tracker->justDropped())
        return;
    const ReminderGrid::Span slot = ReminderGrid::doubleClickSlot(y, *dayStart, ReminderGrid::hourHeight(rowHeight), calendar);
    m_host->create(ReminderDue::dateTime(slot.start), ReminderDue::dateTime(slot.due));
}

void RemindersCalendarController::hoverGridBlock(const QString& id, bool hovered)
{
    const ReminderID block { id, std::nullopt };
    if (hovered)
        setHoveredGridID(block);
    else if (m_hoveredGridID == block)
        setHoveredGridID(std::nullopt);
}

// Drag state.

void RemindersCalendarController::setFlight(std::optional<ReminderFlight> flight)
{
    // Works in three steps: compare the old flight with the new, store the new one, then update
    // and signal by what differed.
    if (m_flight == flight)
        return;
    // Only what the grouping reads regroups: the card's position changes
    // every pointer move. The grouping places a held card only over a day
    // (no start) and the month cells keep the held reminder in view; the
    // days' rows also read the card's due for the preview marks, so any
    // other change of those writes the rows again, telling only where they
    // changed. Over the hour grid a step thus moves the landing outline alone.
    const auto grouping = [](const std::optional<ReminderFlight>& f) {
        return f ? std::optional(std::tuple(f->reminder, f->isReleased, f->hoverDue, f->hoverStart)) : std::nullopt;
    };
    // Going from the 3rd to the 4th changes this value and regroups. Going from 10:00 to 10:15
    // over the hours leaves it empty both times, so the day map stays as it is.
    const auto placed = [](const std::optional<ReminderFlight>& f) {
        return f && !f->isReleased && !f->hoverStart && f->hoverDue ? std::optional(std::pair(f->reminder, *f->hoverDue)) : std::nullopt;
    };
    const auto pinned = [](const std::optional<ReminderFlight>& f) { return f ? std::optional(f->reminder.id) : std::nullopt; };
    // True when a card is picked up, let go of or exchanged for another, since the month cells pin
    // the held reminder by its id.
    const bool pins = pinned(m_flight) != pinned(flight);
    const bool regroups = pins || placed(m_flight) != placed(flight);
    // A regroup already publishes the rows, so the lighter pass is needed only without one.
    const bool republishes = !regroups && grouping(m_flight) != grouping(flight);
    // What the drop targets read (isDropTarget), and the landing outline.
    const auto target = [](const std::optional<ReminderFlight>& f) {
        return f && !f->isReleased ? std::optional(std::tuple(f->hoverDay, bool(f->hoverDue), bool(f->hoverStart))) : std::nullopt;
    };
    const auto landing = [](const std::optional<ReminderFlight>& f) {
        return f && !f->isReleased ? std::optional(std::tuple(f->reminder.id, f->hoverDay, f->hoverDue, f->hoverStart)) : std::nullopt;
    };
    const bool targets = target(m_flight) != target(flight);
    const bool lands = landing(m_flight) != landing(flight);
    const auto gap = [](const std::optional<ReminderFlight>& f) {
        // Compares the slot the row would take, not the pointer's position, so movement within one
        // slot sends nothing.
        return f && f->reorder ? std::optional(std::pair(f->reorder->id.calendarItemIdentifier, f->reorder->targetSlot())) : std::nullopt;
    };
    const bool reorders = gap(m_flight) != gap(flight);
    const bool flags = isDragging() != (flight && !flight->isReleased) || bool(m_flight) != bool(flight)
        || (m_flight ? m_flight->hoverChevron : std::nullopt) != (flight ? flight->hoverChevron : std::nullopt);
    // All comparisons above read the old flight and must come before this line. The regroup below
    // reads the new one and must come after it, and the moved-from parameter is not to be read
    // again.
    m_flight = std::move(flight);
    if (regroups)
        regroup();
    else if (republishes)
        republishDays();
    // The landing signal goes out by itself only when nothing wider was told. A step from 10:00 to
    // 10:15 within one column ends there: no regroup, no new target, just the outline.
    if (flags || regroups || targets)
        emit dragChanged();
    else if (lands)
        noteLandingMoved();
    // Kept on its own revision, so rows making room for the gap do not redraw the grids.
    if (reorders) {
        m_reorderRevision += 1;
        emit reorderChanged();
    }
}

double RemindersCalendarController::reorderOffset(const QString& id, const QString& day, int revision) const
{
    static_cast<void>(revision);
    if (!m_flight || !m_flight->reorder)
        return 0;
    const std::optional<LocalDate> home = RemindersByDay::dueDay(m_flight->reminder.due, calendar());
    // Offsets apply only on the reminder's own due day. The preview of the same reminder on
    // another day must not shift with them.
    if (!home || *home != fromQDate(QDate::fromString(day, Qt::ISODate)))
        return 0;
    const ReminderReorderDrag& reorder = *m_flight->reorder;
    const ReminderID row { id, std::nullopt };
    // The held row is moved to the gap, and the other rows make way by their own offsets.
    return row == reorder.id ? reorder.gapOffset() : reorder.offset(row);
}

void RemindersCalendarController::setGridMove(std::optional<GridMoveOperation> move)
{
    // No regroup follows from here: the block keeps its place in the day map while it is moved,
    // and only a landing gives it new dates there.
    if (m_gridMove == move)
        return;
    // The blocks, the drop targets and the arrows read which block moves and
    // where the lane or an arrow holds it; a step down a column moves only
    // the landing outline.
    const auto drawn = [](const std::optional<GridMoveOperation>& m) {
        return m ? std::optional(std::tuple(m->reminder.id, m->isLanded, m->laneDay, m->hoverChevron)) : std::nullopt;
    };
    const auto landing = [](const std::optional<GridMoveOperation>& m) {
        return m ? std::optional(std::tuple(m->hoverDay, m->currentStart, m->currentDue)) : std::nullopt;
    };
    const bool tells = drawn(m_gridMove) != drawn(move);
    const bool lands = landing(m_gridMove) != landing(move);
    m_gridMove = std::move(move);
    // A step that changes both the lane or arrow and the times sends the drag signal alone.
    if (tells)
        emit dragChanged();
    else if (lands)
        noteLandingMoved();
}

std::optional<ReminderGrid::Span> RemindersCalendarController::gridMoveLanding(const GridMoveOperation& move) const
{
    // A move over no day, or without two valid times, has nowhere to land.
    if (!move.hoverDay || !move.currentStart.isValid() || !move.currentDue.isValid())
        return std::nullopt;
    const CalendarHelper calendar = this->calendar();
    // The hovered day is matched against the shown week to get its column's date. A day outside
    // the week ends the loop without a landing.
    for (const QDateTime& date : weekDays())
        if (LocalDate::from(date, calendar) == *move.hoverDay)
            return ReminderGrid::moveLanding(
                { move.currentStart, move.currentDue }, calendar.startOfDay(move.originalStart), calendar.startOfDay(date), calendar);
    return std::nullopt;
}

void RemindersCalendarController::setGridResize(std::optional<GridResizeOperation> resize)
{
    if (m_gridResize == resize)
        return;
    m_gridResize = std::move(resize);
    // The packing rests on the stored times, so a resize needs no regroup; the blocks only read
    // their frames again.
    emit dragChanged();
}

void RemindersCalendarController::setHoveredGridID(std::optional<ReminderID> id)
{
    if (m_hoveredGridID == id)
        return;
    m_hoveredGridID = std::move(id);
    emit dragChanged();
}

void RemindersCalendarController::setLanding(const ReminderID& id, const DueLanding& landing)
{
    const auto found = m_landings.constFind(id);
    // An equal landing is already in the day map, and a second regroup would change nothing.
    if (found != m_landings.cend() && *found == landing)
        return;
    m_landings.insert(id, landing);
    // Grouped at once and without a spring, unlike a landing that leaves.
    regroup();
}

void RemindersCalendarController::removeLanding(const ReminderID& id)
{
    // Without a landing to withdraw, a move or resize still under way is left alone.
    if (!m_landings.remove(id))
        return;
    // A withdrawn landing ends the move or resize that made it: the block returns to its stored times.
    bool drag = false;
    if (m_gridMove && m_gridMove->reminder.id == id) {
        m_gridMove.reset();
        drag = true;
    }
    if (m_gridResize && m_gridResize->reminderID == id) {
        m_gridResize.reset();
        drag = true;
    }
    // The drag state is cleared first, so that views answering the regroup no longer see the block
    // as moved or resized.
    regroupLeaving(Motion::spring(kWithdrawResponse, kWithdrawDamping));
    if (drag)
        emit dragChanged();
}

void RemindersCalendarController::releaseArrivedLandings()
{
    // Relies on the reminders being the current ones, so it belongs after they are replaced.
    if (m_landings.isEmpty())
        return;
    QSet<ReminderID> arrived;
    for (const Reminder& reminder : std::as_const(m_reminders)) {
        const auto landing = m_landings.constFind(reminder.id);
        // Both dates must match. With a landing from 10:00 to 11:00, a reminder still stored as
        // 09:00 to 10:00 keeps its landing; letting it go early would throw the block back to the
        // old time.
        if (landing != m_landings.cend() && reminder.due == landing->due && reminder.start == landing->start)
            arrived.insert(reminder.id);
    }
    if (arrived.isEmpty())
        return;
    for (const ReminderID& id : std::as_const(arrived))
        m_landings.remove(id);
    bool drag = false;
    // A move or resize ends only with its own reminder's arrival. One held on another reminder
    // goes on.
    if (m_gridMove && arrived.contains(m_gridMove->reminder.id)) {
        m_gridMove.reset();
        drag = true;
    }
    if (m_gridResize && arrived.contains(m_gridResize->reminderID)) {
        m_gridResize.reset();
        drag = true;
    }
    regroupLeaving(Motion::spring(kReleaseResponse, kReleaseDamping));
    if (drag)
        emit dragChanged();
}

// A landing leaving moves its reminder to the dates the host gives it: with
// micro animations the views' Behaviors spring there, else it jumps.
void RemindersCalendarController::regroupLeaving(const QVariantMap& spring)
{
    // The regroup runs inside the transaction, so the row changes it publishes fall under the
    // spring.
    if (m_microAnimations)
        Transaction::instance()->animate(spring, [this] { regroup(); });
    else
        regroup();
}

} // namespace vantle
