#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"

#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Reminders/ReminderRescheduling.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLook.h"
#include "FeatureUI/RemindersCalendar/ReminderGrid.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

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
    return point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() && point.y() < frame.bottom();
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
    if (controller)
        connect(controller, &RemindersCalendarController::dragChanged, this, &ReminderDayDrag::cardChanged);
    emit controllerChanged();
    emit cardChanged();
}

void ReminderDayDrag::setMetrics(double rowHeight, double space1, bool microAnimations)
{
    m_rowHeight = rowHeight;
    m_space1 = space1;
    m_micro = microAnimations;
    emit metricsChanged();
}

QPointF ReminderDayDrag::clamped(const QPointF& point, const QSizeF& size, const QSizeF& bounds)
{
    if (!(bounds.width() > 0) || !(bounds.height() > 0))
        return point;
    const auto axis = [](double value, double length, double limit) {
        const double half = std::min(limit, length) / 2;
        return std::min(std::max(value, half), limit - half);
    };
    return { axis(point.x(), size.width(), bounds.width()), axis(point.y(), size.height(), bounds.height()) };
}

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
    if (m_cue)
        m_cue(cue, m_volume);
}

void ReminderDayDrag::write(std::optional<ReminderFlight> flight, const QString& animation)
{
    m_animation = animation;
    m_controller->setFlight(std::move(flight));
    emit cardChanged();
}

void ReminderDayDrag::beginDrag(const QString& id, const QString& style, bool flag, const QRectF& frame, const QPointF& point)
{
    if (!m_controller || m_controller->flight() || !m_controller->host())
        return;
    const std::optional<Reminder> found = m_controller->reminder(id);
    if (!found)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    tracker->generation += 1;
    tracker->lastPointer = point;
    tracker->lastTime = tracker->timeline()->now();
    tracker->clearSlots();
    tracker->flightMinutes = std::max(m_controller->host()->durationMinutes(found->id), kShortestMinutes);
    tracker->springTask.reset();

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
    const double dt = std::max(double(now - tracker->lastTime) / 1000.0, 1.0 / 120.0);
    const double dx = point.x() - tracker->lastPointer.x();
    tracker->lastPointer = point;
    tracker->lastTime = now;

    const QPointF centre(
        point.x() - flight.grabOffset.width() + flight.size.width() / 2, point.y() - flight.grabOffset.height() + flight.size.height() / 2);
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
    std::optional<DayPair> column;
    if (m_controller->usesHourGrid()) {
        const QRectF viewport = tracker->gridViewportFrame();
        const QMap<LocalDate, QRectF> columns = tracker->gridDayFrames();
        if (point.y() >= viewport.top() && point.y() <= viewport.bottom()) {
            for (const DayPair& pair : days) {
                const auto frame = columns.constFind(pair.day);
                if (frame != columns.cend() && point.x() >= frame->left() && point.x() <= frame->right()) {
                    column = pair;
                    break;
                }
            }
        }
    }
    QString animation = QStringLiteral("none");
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
        flight.hoverChevron = chevron;
        if (chevron)
            m_controller->startSpring(*chevron);
        else
            tracker->springTask.reset();
    }

    if (flight.reorder) {
        // The siblings open a gap only while the card stays over its own day; elsewhere it closes.
        const std::optional<LocalDate> here = day ? std::optional(day->day) : std::nullopt;
        const bool home = here == RemindersByDay::dueDay(flight.reminder.due, m_controller->calendar()) && !chevron;
        flight.reorder->move(home ? centre.y() - flight.homeFrame.center().y() : 0);
    }

    if (m_micro) {
        const double target = std::clamp(dx / dt * kTiltPerSpeed, -kMaxTilt, kMaxTilt);
        flight.tilt += (target - flight.tilt) * 0.6;
    }
    write(std::move(flight), animation);
}

std::optional<ReminderReorderDrag> ReminderDayDrag::allDayReorder(const Reminder& reminder) const
{
    if (m_controller->range() != RemindersCalendarRange::week || !reminder.due || !reminder.due->asDate())
        return std::nullopt;
    const std::optional<LocalDate> day = RemindersByDay::dueDay(reminder.due, m_controller->calendar());
    if (!day)
        return std::nullopt;
    // The lane holds the date-only reminders; the week list every reminder of the day, as it shows them.
    const bool lane = m_controller->showsTimeSlots();
    QList<ReminderEntry> entries;
    for (const Reminder& each : m_controller->byDay().value(*day))
        if (each.isCompleted == reminder.isCompleted && (!lane || (each.due && each.due->asDate())))
            entries.append({ each, 0 });
    const ReminderDragTracker* tracker = m_controller->tracker();
    const QHash<QString, QRectF> frames = (lane ? tracker->cardFrames() : tracker->listCardFrames()).value(*day);
    // Both the lane's chips and the list's cards stand one spacing step apart.
    return ReminderReorderDrag::begin(reminder.id, entries, frames, m_space1);
}

void ReminderDayDrag::storeOrder(const Reminder& reminder, const ReminderReorderDrag& moved)
{
    AllDayReminderOrder* order = m_controller->host()->allDayOrder();
    const std::optional<LocalDate> day = RemindersByDay::dueDay(reminder.due, m_controller->calendar());
    if (!order || !day)
        return;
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
    const QDateTime start = ReminderGrid::snapped(ReminderGrid::time(point.y() - column.top(), dayStart, hour), calendar);
    const ReminderGrid::Span slot = ReminderGrid::slot(start, tracker->flightMinutes, calendar);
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
    if (day && (!tracker->noteDay || *tracker->noteDay != *day)) {
        tracker->noteDay = day;
        play(DragPianoSound::Cue::moveDay);
    }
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
    if (!m_controller || !m_controller->flight() || m_controller->flight()->isReleased)
        return;
    ReminderDragTracker* tracker = m_controller->tracker();
    ReminderFlight flight = *m_controller->flight();
    const CalendarHelper calendar = m_controller->calendar();
    tracker->springTask.reset();
    tracker->stampDragEnd();
    play(DragPianoSound::Cue::drop);
    const int generation = tracker->generation;
    const QList<DayPair> days = visibleDays();

    std::optional<ReminderDraft> draft;
    const QDateTime* timedStart = flight.hoverStart ? flight.hoverStart->asDateTime() : nullptr;
    const QDateTime* timedDue = flight.hoverDue ? flight.hoverDue->asDateTime() : nullptr;
    if (!saves) {
        // Released over nothing.
    } else if (timedStart && timedDue) {
        draft = ReminderDraft::from(flight.reminder);
        draft->start = ReminderDue::dateTime(*timedStart);
        draft->due = ReminderDue::dateTime(*timedDue);
        const std::optional<QDateTime> reference = flight.reminder.due ? flight.reminder.due->referenceDate(calendar) : std::nullopt;
        const qint64 delta = reference ? reference->msecsTo(*timedDue) : 0;
        if (delta != 0)
            for (Alarm& alarm : draft->alarms)
                if (auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
                    absolute->date = absolute->date.addMSecs(delta);
    } else if (flight.hoverDay) {
        const auto pair = std::find_if(days.cbegin(), days.cend(), [&](const DayPair& each) { return each.day == *flight.hoverDay; });
        if (pair != days.cend())
            draft = ReminderRescheduling::draft(flight.reminder, pair->date, calendar);
    }
    std::optional<ReminderReorderDrag> moved;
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
            const double top = ReminderGrid::y(*timedStart, dayStart, hour);
            const double bottom = ReminderGrid::y(*timedDue, dayStart, hour);
            gridRect
                = QRectF(column->left(), column->top() + top, column->width(), std::max(bottom - top, ReminderGrid::minBlockHeight(hour)));
        }
    }
    // The landing slot is read before the release marks it gone.
    std::optional<QRectF> landingFrame = gridRect;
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
    const bool saved = draft && draft->due;
    if (saved) {
        const DueLanding landing { draft->start, *draft->due };
        m_controller->setLanding(flight.reminder.id, landing);
        m_controller->host()->reschedule(flight.reminder.id, *draft);
        revertLandingIfUnsaved(flight.reminder.id, landing);
    }
    // The new order is stored before the offsets go, so the chips stand in it at once.
    if (moved && !draft)
        storeOrder(flight.reminder, *moved);
    if (!landingFrame) {
        flight.scale = 0.6;
        flight.opacity = 0;
    } else {
        flight.position = landingFrame->center();
        flight.scale = 1;
        if (gridRect) {
            const double hour = ReminderGrid::hourHeight(m_rowHeight);
            flight.style = ReminderChipStyle::block(hour * 0.6 > gridRect->height());
            flight.size = QSizeF(std::max(gridRect->width() - m_space1, 0.0), gridRect->height());
        }
    }
    flight.tilt = 0;
    write(std::move(flight), m_micro ? QStringLiteral("spring") : QStringLiteral("easeOut"));
    scheduleRemoval(generation, saved);
}

void ReminderDayDrag::scheduleRemoval(int generation, bool saved)
{
    const std::shared_ptr<FocusTimeline>& timeline = m_controller->tracker()->timeline();
    const qint64 start = timeline->now() + (m_micro ? kRemovalMs : kQuickRemovalMs);
    const QPointer<ReminderDayDrag> self(this);
    const auto current = [self, generation] {
        return self && self->m_controller && self->m_controller->flight() && self->m_controller->tracker()->generation == generation;
    };
    const auto clear = [self, current] {
        if (current())
            self->write(std::nullopt, QStringLiteral("none"));
    };
    if (!saved || !m_micro) {
        m_removal = timeline->schedule(start, clear);
        return;
    }
    // The settle pulse: up to 1.08, back to 1, then gone.
    m_removal = timeline->schedule(start, [self, current, clear, timeline, start] {
        if (!current())
            return;
        ReminderFlight flight = *self->m_controller->flight();
        flight.scale = 1.08;
        self->write(flight, QStringLiteral("spring"));
        self->m_removal = timeline->schedule(start + 110, [self, current, clear, timeline, start] {
            if (!current())
                return;
            ReminderFlight settled = *self->m_controller->flight();
            settled.scale = 1;
            self->write(settled, QStringLiteral("spring"));
            self->m_removal = timeline->schedule(start + 250, clear);
        });
    });
}

void ReminderDayDrag::revertLandingIfUnsaved(const ReminderID& id, const DueLanding& landing)
{
    const std::shared_ptr<FocusTimeline>& timeline = m_controller->tracker()->timeline();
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
    if (day)
        return find(days.value(*day));
    for (const QList<Reminder>& list : days)
        if (std::optional<Reminder> found = find(list))
            return found;
    return std::nullopt;
}

} // namespace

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
    if (!span || column == columns.cend() || !dayStart)
        return;
    const QDateTime snapped
        = ReminderGrid::snapped(ReminderGrid::time(point.y() - column->top(), *dayStart, ReminderGrid::hourHeight(m_rowHeight)), calendar);
    constexpr qint64 shortest = qint64(ReminderGrid::kShortestSlotMinutes) * 60;
    GridResizeOperation resize { reminder->id, topEdge ? GridEdge::start : GridEdge::due, span->start, span->due, span->start, span->due,
        false };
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
    if (resize.reminderID.calendarItemIdentifier != id || resize.isLanded)
        return;
    m_controller->tracker()->stampDragEnd();
    const std::optional<Reminder> reminder = shownReminder(m_controller->byDay(), id, std::nullopt);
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
    const qint64 delta = old ? old->msecsTo(resize.currentDue) : 0;
    if (delta != 0)
        for (Alarm& alarm : draft.alarms)
            if (auto* absolute = std::get_if<Alarm::Absolute>(&alarm.value))
                absolute->date = absolute->date.addMSecs(delta);
    const DueLanding landing { draft.start, *draft.due };
    m_controller->setLanding(reminder->id, landing);
    GridResizeOperation landed = resize;
    landed.isLanded = true;
    m_controller->setGridResize(landed);
    m_controller->host()->reschedule(reminder->id, draft);
    revertLandingIfUnsaved(reminder->id, landing);
}

void ReminderDayDrag::cancelResize()
{
    if (!m_controller || !m_controller->gridResize() || m_controller->gridResize()->isLanded)
        return;
    m_controller->tracker()->stampDragEnd();
    m_controller->setGridResize(std::nullopt);
}

QVariantMap ReminderDayDrag::card() const
{
    if (!m_controller || !m_controller->flight())
        return { { QStringLiteral("present"), false } };
    const ReminderFlight& flight = *m_controller->flight();
    return {
        { QStringLiteral("present"), true },
        { QStringLiteral("reminderID"), flight.reminder.id.calendarItemIdentifier },
        { QStringLiteral("style"), chipStyleName(flight.style) },
        { QStringLiteral("x"), flight.position.x() },
        { QStringLiteral("y"), flight.position.y() },
        { QStringLiteral("width"), flight.size.width() },
        { QStringLiteral("height"), flight.size.height() },
        { QStringLiteral("tilt"), flight.tilt },
        { QStringLiteral("scale"), flight.scale },
        { QStringLiteral("opacity"), flight.opacity },
        { QStringLiteral("released"), flight.isReleased },
        { QStringLiteral("overChevron"), flight.hoverChevron.has_value() },
        { QStringLiteral("animation"), m_animation },
    };
}

} // namespace vantle
