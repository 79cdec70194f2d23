/*
 * Turns the loaded events into rows for a list of day cells and a list of event chips, and turns
 * clicks and drags into navigation and saves. attach() ties the inputs' signals to rebuild(),
 * which makes both lists anew. A drag runs through pickUp(), dragTarget(), drop() and move();
 * move() shows the event at its new time through m_landing while the save is under way, until the
 * model's events change or a timed check ends it. Days are stored as dates, and cell numbers are
 * looked up in the current grid.
 */
#include "FeatureUI/Calendar/MonthViewModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/CalendarPageInputs.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Calendar/EventBlockLook.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/Transaction.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace vantle {

size_t qHash(const ChipKey& key, size_t seed)
{
    // An event over three days has chips with day index 0, 1 and 2, so the id alone would not tell
    // them apart.
    return qHashMulti(seed, key.eventID, key.dayIndex);
}

MonthViewModel::MonthViewModel(QObject* parent)
    : MonthViewModel(Inputs {}, parent)
{ }

MonthViewModel::MonthViewModel(Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
    , m_cells(std::make_unique<KeyedListModel>(
          QStringList { "row", "column", "dayNumber", "inMonth", "isToday", "overflowText", "accessibleName", "chipCount" }))
    , m_chips(std::make_unique<KeyedListModel>(QStringList { "cell", "slot", "look", "colorHex", "storageKey" }))
{
    attach();
}

MonthViewModel::~MonthViewModel() = default;

void MonthViewModel::setPage(CalendarPageModel* page)
{
    if (m_page == page)
        return;
    m_page = page;
    // The inputs must be replaced before attach(), which connects to whatever m_inputs holds then.
    takePageInputs(m_inputs, page);
    attach();
    emit pageChanged();
}

void MonthViewModel::attach()
{
    // Runs again with each new page: connections left in place would keep the old page's signals
    // rebuilding this month.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_minute.reset();
    // Nothing is connected unless all three are there. The rebuild still runs, so rows of an
    // earlier page don't stay; without navigation the grid, cells and chips end up empty.
    if (!m_inputs.model || !m_inputs.navigation || !m_inputs.defaults) {
        rebuild();
        return;
    }
    if (!m_inputs.clock)
        m_inputs.clock = MinuteClock::defaultClock();
    m_connections << connect(m_inputs.model, &CalendarModel::eventsChanged, this, [this] {
        // Any change of the loaded events ends the landing: the saved dates
        // are in, or the save came to nothing.
        if (m_landing)
            releaseLanding();
        rebuild();
    });
    m_connections << connect(m_inputs.model, &CalendarModel::calendarsChanged, this, &MonthViewModel::rebuild);
    // New events rebuilt already; a new range whose events are the old ones
    // still moves a held period on.
    m_connections << connect(m_inputs.model, &CalendarModel::loadedRangeChanged, this, [this] {
        if (m_shownDate != m_inputs.navigation->focusedDate())
            rebuild();
    });
    // A date whose events are not in yet keeps the old month until they are
    // (loadedRangeChanged): nothing would change now.
    m_connections << connect(m_inputs.navigation, &NavigationModel::focusedDateChanged, this, [this] {
        // An invalid shown date means that no month has been shown yet, so there is no old one to
        // keep.
        if (!m_shownDate.isValid() || m_inputs.model->holdsEventsAround(m_inputs.navigation->focusedDate()))
            rebuild();
    });
    m_connections << connect(m_inputs.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == PreferenceKey::calendarWeekStart.name || key == PreferenceKey::calendarUsesCalendarColors.name)
            rebuild();
    });
    // Today's disc follows a change of day.
    m_minute = std::make_unique<MinuteClock>(m_inputs.clock);
    m_connections << connect(m_minute.get(), &MinuteClock::nowChanged, this, [this] {
        // rebuild() sets m_today, so the ticks of a day compare equal and only the first one after
        // local midnight rebuilds.
        if (calendar().localDay(now()) != m_today)
            rebuild();
    });
    rebuild();
    DragPianoSound::prepare();
}

CalendarHelper MonthViewModel::calendar() const
{
    return m_inputs.model ? m_inputs.model->calendar() : CalendarHelper::current();
}

QDateTime MonthViewModel::now() const
{
    return (m_inputs.clock ? m_inputs.clock : MinuteClock::defaultClock())->now();
}

int MonthViewModel::dropTargetCell() const
{
    // Looked up by date each time, since the same day can sit in another cell once the grid
    // changes. A day outside the grid gives -1, like no target at all.
    if (!m_dropTargetDate)
        return -1;
    int index = 0;
    for (const auto& week : m_grid) {
        for (const CalendarLayout::MonthCell& cell : week) {
            if (cell.date == *m_dropTargetDate)
                return index;
            ++index;
        }
    }
    return -1;
}

void MonthViewModel::setSoundVolume(double volume)
{
    if (m_volume == volume)
        return;
    m_volume = volume;
    emit soundVolumeChanged();
}

void MonthViewModel::setLandingAnimation(const QVariant& animation)
{
    m_landingAnimation = animation;
    emit landingAnimationChanged();
}

// An event is on the day when it starts before the day's end and ends after its start, so one that
// ends at midnight isn't listed on the day that begins then. The event being landed is judged,
// returned and sorted by its new times.
QList<CalendarEvent> MonthViewModel::events(const QDateTime& day) const
{
    QList<CalendarEvent> result;
    if (!m_inputs.model)
        return result;
    const CalendarHelper cal = calendar();
    const QDateTime dayStart = cal.startOfDay(day);
    // The end comes from the calendar because a day can have 23 or 25 hours; 86400 seconds is only
    // the fallback.
    const QDateTime dayEnd = cal.addingDays(1, dayStart).value_or(dayStart.addSecs(86400));
    // Every cell of the grid asks: only the events on its day are copied, a
    // month of them holding tens of thousands.
    for (const CalendarEvent& stored : m_inputs.model->events()) {
        // Id and both original times must match. Once the model holds the new times the stored
        // event no longer matches and is taken as it is.
        const bool landing = m_landing && stored.id == m_landing->eventID && stored.start == m_landing->originalStart
            && stored.end == m_landing->originalEnd;
        const QDateTime& start = landing ? m_landing->start : stored.start;
        const QDateTime& end = landing ? m_landing->end : stored.end;
        if (!(start < dayEnd && end > dayStart))
            continue;
        CalendarEvent& event = result.emplace_back(stored);
        if (landing) {
            event.start = m_landing->start;
            event.end = m_landing->end;
        }
    }
    // Being stable, the sort leaves events with equal keys in the model's order; cellEvents() has
    // to arrive at the same order.
    std::stable_sort(result.begin(), result.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        if (a.isAllDay != b.isAllDay)
            return a.isAllDay;
        return a.start < b.start;
    });
    return result;
}

CalendarEvent MonthViewModel::shownEvent(qsizetype index) const
{
    // Needs a model and an index that cellEvents() gave for the same event list. The landing times
    // go into the copy, never into the model.
    CalendarEvent event = m_inputs.model->events().at(index);
    if (m_landing && event.id == m_landing->eventID && event.start == m_landing->originalStart && event.end == m_landing->originalEnd) {
        event.start = m_landing->start;
        event.end = m_landing->end;
    }
    return event;
}

std::vector<std::vector<qsizetype>> MonthViewModel::cellEvents(
    const QList<CalendarLayout::MonthCell>& cells, const CalendarHelper& cal) const
{
    // Holds indices into the model's events, one list per cell. In the result only the first
    // kMaxChips of a list are in order; the rest serve for the overflow count.
    std::vector<std::vector<qsizetype>> byCell(size_t(cells.size()));
    if (!m_inputs.model || cells.isEmpty())
        return byCell;
    // As numbers; an invalid time before every valid one, as QDateTime orders them.
    const auto number
        = [](const QDateTime& time) { return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(); };
    std::vector<qint64> starts;
    std::vector<qint64> ends;
    for (const CalendarLayout::MonthCell& cell : cells) {
        const QDateTime dayStart = cal.startOfDay(cell.date);
        starts.push_back(number(dayStart));
        ends.push_back(number(cal.addingDays(1, dayStart).value_or(dayStart.addSecs(86400))));
    }
    const QList<CalendarEvent>& all = m_inputs.model->events();
    std::vector<qint64> eventStarts(size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        const CalendarEvent& stored = all[i];
        const bool landing = m_landing && stored.id == m_landing->eventID && stored.start == m_landing->originalStart
            && stored.end == m_landing->originalEnd;
        const qint64 start = number(landing ? m_landing->start : stored.start);
        const qint64 end = number(landing ? m_landing->end : stored.end);
        // Kept for the sort below, so that a landing event takes its place by the new start.
        eventStarts[size_t(i)] = start;
        // The cells are days in order: from the first that ends after the
        // start, while they begin before the end.
        for (auto k = size_t(std::upper_bound(ends.begin(), ends.end(), start) - ends.begin()); k < starts.size() && starts[k] < end; ++k) {
            // With cells for the 1st to the 3rd, an event from the 2nd at 22:00 to the 3rd at
            // 02:00 skips the first cell, which ends before the event starts, and enters the other
            // two. If it ended on the 3rd at 00:00, the loop would stop before the third cell,
            // which doesn't begin before that end.
            if (start < ends[k] && end > starts[k])
                byCell[k].push_back(i);
        }
    }
    // All-day first, then by start, else in the model's order: only the
    // shown ones need their places.
    for (std::vector<qsizetype>& day : byCell) {
        // partial_sort() isn't stable, so the index is the last criterion; it gives the same order
        // as the stable sort in events().
        const auto before = [&](qsizetype a, qsizetype b) {
            if (all[a].isAllDay != all[b].isAllDay)
                return all[a].isAllDay;
            if (eventStarts[size_t(a)] != eventStarts[size_t(b)])
                return eventStarts[size_t(a)] < eventStarts[size_t(b)];
            return a < b;
        };
        // The smaller of limit and size, as a day may hold fewer events than kMaxChips and the
        // iterator must not pass the end.
        const auto shown = day.begin() + std::min<std::ptrdiff_t>(kMaxChips, std::ptrdiff_t(day.size()));
        std::partial_sort(day.begin(), shown, day.end(), before);
    }
    return byCell;
}

int MonthViewModel::dayIndex(const CalendarEvent& event, const QDateTime& day) const
{
    const CalendarHelper cal = calendar();
    // An event that starts on the 5th at 18:00 has index 2 on the 7th. Both sides are taken back
    // to the start of their day, so the hour plays no part; a count that fails gives 0.
    return static_cast<int>(cal.daysBetween(cal.startOfDay(event.start), cal.startOfDay(day)).value_or(0));
}

QDateTime MonthViewModel::shownDate()
{
    // The period moves on once its events are in; until then the old one stays.
    const QDateTime wanted = m_inputs.navigation->focusedDate();
    // Without a model there are no events to wait for, so the wanted date is taken at once. The
    // choice is stored, and later calls return the old date until the model holds the events
    // around the new one.
    if (!m_shownDate.isValid() || !m_inputs.model || m_inputs.model->holdsEventsAround(wanted))
        m_shownDate = wanted;
    return m_shownDate;
}

// Works on local values first and replaces the members, then the rows, and emits last, so that
// whoever reacts to a signal reads the new month throughout.
void MonthViewModel::rebuild()
{
    const CalendarHelper cal = calendar();
    const QDateTime current = now();
    m_today = cal.localDay(current);
    QList<QList<CalendarLayout::MonthCell>> grid;
    QStringList names;
    if (m_inputs.navigation) {
        const QDateTime anchor = shownDate();
        grid = CalendarLayout::monthGrid(anchor, cal);
        for (const QDateTime& day : CalendarLayout::weekDays(anchor, 7, cal))
            names.append(DateText::format(day, u"EEE", cal));
    }
    const bool usesColors = m_inputs.defaults ? readDefault(*m_inputs.defaults, PreferenceKey::calendarUsesCalendarColors) : true;

    // The events of each cell, as events(day) orders them, in one pass over
    // the month: a month of them holds tens of thousands, and a cell shows
    // three and a count. Only the shown ones are copied.
    QList<CalendarLayout::MonthCell> cells;
    for (const auto& week : std::as_const(grid))
        cells.append(week);
    // List k belongs to cell k of the flattened grid; `index` below counts the cells in that same
    // order.
    const std::vector<std::vector<qsizetype>> byCell = cellEvents(cells, cal);

    QList<KeyedListModel::Row> cellRows;
    QList<KeyedListModel::Row> chipRows;
    QHash<QString, Chip> chipEvents;
    // Pairs with end() after the loops: looks of chips that aren't asked for in between are
    // dropped.
    m_looks.begin(cal);
    int index = 0;
    for (int row = 0; row < grid.size(); ++row) {
        for (int column = 0; column < grid[row].size(); ++column, ++index) {
            const CalendarLayout::MonthCell& cell = grid[row][column];
            const std::vector<qsizetype>& dayEvents = byCell[size_t(index)];
            // With a limit of three, a day of five events shows three chips and "+2 more"; a day
            // of three has an empty overflow text.
            const int shown = static_cast<int>(std::min<size_t>(dayEvents.size(), kMaxChips));
            const int overflow = static_cast<int>(dayEvents.size()) - shown;
            cellRows.append({ cell.date.toString(Qt::ISODate),
                {
                    { QStringLiteral("row"), row },
                    { QStringLiteral("column"), column },
                    { QStringLiteral("dayNumber"), cal.localDay(cell.date).day() },
                    { QStringLiteral("inMonth"), cell.isInCurrentMonth },
                    { QStringLiteral("isToday"), cal.isSameDay(cell.date, current) },
                    { QStringLiteral("overflowText"), overflow > 0 ? tr("+%1 more").arg(overflow) : QString() },
                    { QStringLiteral("accessibleName"), DateText::format(cell.date, u"EEEEMMMd", cal) },
                    { QStringLiteral("chipCount"), shown },
                } });
            for (int slot = 0; slot < shown; ++slot) {
                const CalendarEvent event = shownEvent(dayEvents[size_t(slot)]);
                // Taken from the event with its landing times: a one-day event has index 0 on its
                // old day and on the new one, so its key stays the same through a move.
                const ChipKey key { event.id, dayIndex(event, cell.date) };
                const std::optional<QString> hex = m_inputs.model->colorHex(event.calendarID);
                const QString text = key.text();
                // Two entries with the same id and day index would share a key; the first one gets
                // the chip.
                if (chipEvents.contains(text))
                    continue;
                chipEvents.insert(text, Chip { event, cell.date });
                chipRows.append({ text,
                    {
                        { QStringLiteral("cell"), index },
                        { QStringLiteral("slot"), slot },
                        { QStringLiteral("look"), m_looks.look(text, event, hex, EventBlockLook::Style::compact, usesColors, cal) },
                        { QStringLiteral("colorHex"), hex.value_or(QString()) },
                        { QStringLiteral("storageKey"), event.id.storageKey() },
                    } });
            }
        }
    }
    m_looks.end();
    {
        // The clicks and pickUpChip() look an event up by the key the chip list uses, so the
        // events are filed again under the keys that assign() pairs with their own texts.
        QHash<QString, Chip> byKey;
        byKey.reserve(chipEvents.size());
        for (const auto& [own, key] : m_chipKeys.assign(chipRows, m_chips->rows(), grid != m_grid).asKeyValueRange())
            byKey.insert(key, chipEvents.value(own));
        chipEvents = std::move(byKey);
    }
    // Has to be worked out before the moves below, which overwrite the old grid and names.
    const bool gridDiffers = grid != m_grid || names != m_weekdayNames;
    m_grid = std::move(grid);
    m_weekdayNames = std::move(names);
    // In place before the lists get their rows, so a chip that appears already has its event.
    m_chipEvents = std::move(chipEvents);
    m_cells->setRows(std::move(cellRows));
    m_chips->setRows(std::move(chipRows));
    if (gridDiffers) {
        emit gridChanged();
        // The target's date is unchanged, but its cell number depends on the grid.
        emit dropTargetChanged();
        // Another month: an open day list that left the grid goes, one
        // that stays may sit in another cell.
        if (m_expandedDay) {
            if (expandedCell() < 0)
                m_expandedDay.reset();
            emit expandedCellChanged();
        }
    }
}

// Cells count row by row, seven to a row: cell 16 is row 2, column 2. Numbers outside the grid
// give no date, which is the bounds check the methods taking a cell rely on.
std::optional<QDateTime> MonthViewModel::cellDate(int cell) const
{
    if (cell < 0)
        return std::nullopt;
    const int row = cell / 7;
    const int column = cell % 7;
    if (row >= m_grid.size() || column >= m_grid[row].size())
        return std::nullopt;
    return m_grid[row][column].date;
}

void MonthViewModel::openNewEvent(const QDateTime& day)
{
    if (!m_inputs.navigation || !m_inputs.defaults)
        return;
    const CalendarHelper cal = calendar();
    const QDateTime dayStart = cal.startOfDay(day);
    // The next full hour, held at 23 so that the start stays on the chosen day: 14:20 gives 15:00,
    // and 23:10 gives 23:00.
    const int hour = std::min(cal.toLocal(now()).time().hour() + 1, 23);
    // A time the clock skips moves forward by the gap; a repeated one takes its first instance.
    QDateTime start = QDateTime(cal.localDay(dayStart), QTime(hour, 0), cal.timeZone()).toUTC();
    // Also covers an hour that ends up on another day after the conversion; the draft then begins
    // with the day itself.
    if (!start.isValid() || !cal.isSameDay(start, dayStart))
        start = dayStart;
    EventDraft draft;
    draft.start = start;
    // The duration is in seconds, hence the factor 1000; half an hour is 1800 and adds 1800000
    // milliseconds.
    draft.end = start.addMSecs(static_cast<qint64>(DraftDefaults::eventDuration(*m_inputs.defaults) * 1000.0));
    draft = DraftDefaults::applying(std::move(draft), *m_inputs.defaults);
    m_inputs.navigation->setFocusedDate(dayStart);
    m_inputs.navigation->setSheet(SheetRequest::newEvent(std::move(draft)));
}

void MonthViewModel::playCue(DragPianoSound::Cue cue)
{
    // A cue function among the inputs takes the place of the piano sound, and neither volume nor
    // defaults are read then.
    if (m_inputs.cue) {
        m_inputs.cue(cue);
        return;
    }
    if (m_inputs.defaults)
        DragPianoSound::play(cue, m_volume, *m_inputs.defaults);
}

QString MonthViewModel::pickUp(const CalendarEvent& event, const QDateTime& day)
{
    const QDateTime current = now();
    // Picking up on the same day again within kPickUpQuietMilliseconds makes no second sound, but
    // the time is renewed below, so a quick series stays quiet as a whole.
    const bool quiet
        = m_noteDay && *m_noteDay == day && m_pickUpTime.isValid() && m_pickUpTime.msecsTo(current) <= kPickUpQuietMilliseconds;
    if (!quiet)
        playCue(DragPianoSound::Cue::pickUp);
    // dragTarget() compares with this day, so entering the origin day first plays nothing, and
    // drop() plays its cue only while it is set.
    m_noteDay = day;
    m_pickUpTime = current;
    return MonthDragPayload { event.id, day }.encoded();
}

void MonthViewModel::setDropTarget(std::optional<QDateTime> day)
{
    if (m_dropTargetDate == day)
        return;
    m_dropTargetDate = std::move(day);
    emit dropTargetChanged();
}

void MonthViewModel::dragTarget(const QDateTime& day, bool entered)
{
    if (!entered) {
        // The next cell can report its entry before this one reports the leave. Only a leave of
        // the current target clears it, or the newer highlight would be lost.
        if (m_dropTargetDate == day)
            setDropTarget(std::nullopt);
        return;
    }
    setDropTarget(day);
    // The day moves along with the drag, so each change of day sounds once. For a drag that wasn't
    // picked up here it is empty, and nothing plays.
    if (m_noteDay && *m_noteDay != day) {
        m_noteDay = day;
        playCue(DragPianoSound::Cue::moveDay);
    }
}

bool MonthViewModel::drop(const QDateTime& day, const QStringList& strings)
{
    // Comes before the checks, so the highlight also goes when the drop is refused.
    setDropTarget(std::nullopt);
    if (strings.isEmpty())
        return false;
    const std::optional<MonthDragPayload> payload = MonthDragPayload::decoded(strings.first());
    if (!payload)
        return false;
    // Sounds for any payload that reads, even when move() then finds no event or no change of day.
    if (m_noteDay) {
        m_noteDay.reset();
        playCue(DragPianoSound::Cue::drop);
    }
    return move(*payload, day);
}

bool MonthViewModel::move(const MonthDragPayload& payload, const QDateTime& day)
{
    if (!m_inputs.model)
        return false;
    const QList<CalendarEvent>& all = m_inputs.model->events();
    // The payload carries just the id, so the times are those the model holds now and not those at
    // pick-up.
    const auto found = std::find_if(all.begin(), all.end(), [&](const CalendarEvent& event) { return event.id == payload.eventID; });
    if (found == all.end())
        return false;
    const CalendarEvent event = *found;
    const CalendarHelper cal = calendar();
    // Measured from the day that was grabbed, not from the event's start: an event from the 5th to
    // the 7th, taken on the 6th and dropped on the 8th, moves by two days and starts on the 7th.
    const std::optional<qint64> days = cal.daysBetween(cal.startOfDay(payload.fromDay), cal.startOfDay(day));
    if (!days || *days == 0)
        return false;

    QDateTime start = event.start;
    QDateTime end = event.end;
    if (const std::optional<QDateTime> moved = cal.addingDays(*days, event.start)) {
        start = *moved;
        // An all-day event keeps its days: its end moves by the same calendar
        // days, or a one-day event would reach into the next day across a
        // 23-hour day. A timed event keeps its length in seconds.
        if (event.isAllDay)
            end = cal.addingDays(*days, event.end).value_or(start.addSecs(event.start.secsTo(event.end)));
        else
            end = start.addMSecs(event.start.msecsTo(event.end));
    }

    // Set before saving, so the chip moves at once. The original times go along because the stored
    // event is recognised by them.
    setLanding(MonthLanding { event.id, event.start, event.end, start, end });
    std::optional<PendingReschedule> pending = m_inputs.defaults
        ? EventRescheduling::save(event, start, end, std::nullopt, false, m_inputs.perform, *m_inputs.defaults, m_reschedules)
        : std::nullopt;
    const bool wasPending = m_pending.has_value();
    m_pending = std::move(pending);
    if (wasPending != m_pending.has_value())
        emit pendingRescheduleChanged();
    // While the span is still to be chosen the landing stays without a time limit; setPending()
    // starts the check when the question closes.
    if (!m_pending && m_landing)
        releaseLandingIfUnsaved(*m_landing);
    return true;
}

void MonthViewModel::setLanding(std::optional<MonthLanding> landing)
{
    // Landing and rebuild change together inside one function, so an animation covers the row
    // changes that follow from it. The value is captured by copy and doesn't depend on the
    // argument's lifetime.
    const auto apply = [this, value = std::move(landing)] {
        m_landing = value;
        rebuild();
    };
    if (m_landingAnimation.isValid())
        Transaction::instance()->animate(m_landingAnimation, apply);
    else
        apply();
}

void MonthViewModel::releaseLanding()
{
    setLanding(std::nullopt);
}

void MonthViewModel::releaseLandingIfUnsaved(const MonthLanding& landing)
{
    // m_inputs.after may run the check when this object is gone, which the QPointer detects. A
    // landing set by a later drag differs from the captured one and is left alone.
    QPointer<MonthViewModel> self(this);
    std::function<void()> check = [self, landing] {
        if (self && self->m_landing == landing)
            self->releaseLanding();
    };
    if (m_inputs.after)
        m_inputs.after(kLandingCheckMilliseconds, std::move(check));
    else
        QTimer::singleShot(kLandingCheckMilliseconds, Qt::PreciseTimer, this, std::move(check));
}

void MonthViewModel::setPending(std::optional<PendingReschedule> pending)
{
    const bool was = m_pending.has_value();
    m_pending = std::move(pending);
    if (was == m_pending.has_value())
        return;
    emit pendingRescheduleChanged();
    // Closing the question starts the check whatever the answer was, so a landing that no change
    // of events follows is undone after kLandingCheckMilliseconds.
    if (!m_pending && m_landing)
        releaseLandingIfUnsaved(*m_landing);
}

void MonthViewModel::chooseSpan(int choice)
{
    if (!m_pending)
        return;
    // Copied because the next line clears the member, while the update below still needs the
    // drafts.
    const PendingReschedule pending = *m_pending;
    setPending(std::nullopt);
    // 0 stands for this event and 1 for the future ones as well; any other number saves nothing
    // and puts the event back immediately.
    if (choice == 0)
        EventRescheduling::choose(pending, EventSpan::thisEvent, m_inputs.perform, m_reschedules);
    else if (choice == 1)
        EventRescheduling::choose(pending, EventSpan::futureEvents, m_inputs.perform, m_reschedules);
    else
        releaseLanding();
}

void MonthViewModel::dismissSpanDialog()
{
    // Saves nothing; the event goes back when the check started by setPending() runs out. After
    // chooseSpan() nothing is pending any more, and the call has no effect.
    setPending(std::nullopt);
}

void MonthViewModel::clickCell(int cell)
{
    const std::optional<QDateTime> day = cellDate(cell);
    if (!day || !m_inputs.navigation)
        return;
    m_inputs.navigation->setFocusedDate(*day);
    m_inputs.navigation->setSelection(std::nullopt);
}

void MonthViewModel::doubleClickCell(int cell)
{
    if (const std::optional<QDateTime> day = cellDate(cell))
        openNewEvent(*day);
}

void MonthViewModel::clickChip(const QString& chip)
{
    // A copy: selecting rebuilds the chips, which frees the entry.
    const auto found = m_chipEvents.constFind(chip);
    if (found == m_chipEvents.constEnd() || !m_inputs.navigation)
        return;
    const EventID id = found->event.id;
    m_inputs.navigation->showEventDetails(id);
}

void MonthViewModel::doubleClickChip(const QString& chip)
{
    const auto found = m_chipEvents.constFind(chip);
    if (found == m_chipEvents.constEnd() || !m_inputs.navigation)
        return;
    // Copied before the call for the same reason as in clickChip().
    const EventID id = found->event.id;
    m_inputs.navigation->setSheet(SheetRequest::editEvent(id));
}

QString MonthViewModel::pickUpChip(const QString& chip)
{
    const auto found = m_chipEvents.constFind(chip);
    if (found == m_chipEvents.constEnd())
        return {};
    const Chip picked = *found;
    return pickUp(picked.event, picked.day);
}

int MonthViewModel::expandedCell() const
{
    if (!m_expandedDay)
        return -1;
    int index = 0;
    for (const QList<CalendarLayout::MonthCell>& week : m_grid) {
        for (const CalendarLayout::MonthCell& cell : week) {
            if (cell.date == *m_expandedDay)
                return index;
            ++index;
        }
    }
    // rebuild() takes this as the sign that the open day has left the grid and closes its list.
    return -1;
}

void MonthViewModel::openDayList(int cell)
{
    const std::optional<QDateTime> day = cellDate(cell);
    if (!day || day == m_expandedDay)
        return;
    m_expandedDay = day;
    emit expandedCellChanged();
}

void MonthViewModel::closeDayList(int cell)
{
    // A close that names another cell is ignored, so a late one for the previous list can't shut
    // the list opened since.
    if (!m_expandedDay || cellDate(cell) != m_expandedDay)
        return;
    m_expandedDay.reset();
    emit expandedCellChanged();
}

QVariantList MonthViewModel::dayList(int cell) const
{
    const std::optional<QDateTime> day = cellDate(cell);
    if (!day || !m_inputs.model)
        return {};
    const CalendarHelper cal = calendar();
    const bool usesColors = m_inputs.defaults ? readDefault(*m_inputs.defaults, PreferenceKey::calendarUsesCalendarColors) : true;
    QVariantList rows;
    // Takes every event of the day, not just the first kMaxChips. The looks are made directly,
    // since m_looks keeps only what a rebuild asks for.
    for (const CalendarEvent& event : events(*day)) {
        const EventBlockLook look
            = EventBlockLook::of(event, m_inputs.model->colorHex(event.calendarID), EventBlockLook::Style::compact, usesColors, cal);
        rows.append(QVariantMap { { QStringLiteral("storageKey"), event.id.storageKey() }, { QStringLiteral("look"), look.toVariantMap() },
            { QStringLiteral("accessibleName"), look.accessibleName } });
    }
    return rows;
}

QString MonthViewModel::dayListTitle(int cell) const
{
    const std::optional<QDateTime> day = cellDate(cell);
    return day ? DateText::format(*day, u"EEEEMMMd", calendar()) : QString();
}

void MonthViewModel::clickListedEvent(const QString& storageKey)
{
    // List rows carry a storage key instead of a chip key, because events beyond the shown chips
    // have no entry in m_chipEvents. A key that doesn't read does nothing.
    if (const std::optional<EventID> id = EventID::fromStorageKey(storageKey); id && m_inputs.navigation)
        m_inputs.navigation->showEventDetails(*id);
}

void MonthViewModel::doubleClickListedEvent(const QString& storageKey)
{
    if (const std::optional<EventID> id = EventID::fromStorageKey(storageKey); id && m_inputs.navigation)
        m_inputs.navigation->setSheet(SheetRequest::editEvent(*id));
}

QVariantMap MonthViewModel::chipLook(const QString& chip) const
{
    const int row = m_chips->indexOf(chip);
    if (row < 0)
        return {};
    return m_chips->rows()[row].values.value(QStringLiteral("look")).toMap();
}

void MonthViewModel::dragTargetCell(int cell, bool entered)
{
    if (const std::optional<QDateTime> day = cellDate(cell))
        dragTarget(*day, entered);
}

bool MonthViewModel::dropOnCell(int cell, const QStringList& strings)
{
    const std::optional<QDateTime> day = cellDate(cell);
    if (!day) {
        // drop() would clear the highlight itself but isn't reached without a day.
        setDropTarget(std::nullopt);
        return false;
    }
    return drop(*day, strings);
}

void MonthViewModel::cancelDrag()
{
    setDropTarget(std::nullopt);
}

int MonthViewModel::cellAt(double x, double y, double cellWidth, double cellHeight, double gap) const
{
    // Negative coordinates are refused before the casts, which cut toward zero and would put -5
    // into column 0.
    if (x < 0 || y < 0 || cellWidth <= 0 || cellHeight <= 0)
        return -1;
    // A cell and the gap after it form one step: with width 100 and gap 10, x 215 gives column 1,
    // and x 105, inside the first gap, still gives column 0.
    const int column = static_cast<int>(x / (cellWidth + gap));
    const int row = static_cast<int>(y / (cellHeight + gap));
    if (column >= 7 || row >= m_grid.size())
        return -1;
    return row * 7 + column;
}

} // namespace vantle

#include "moc_MonthViewModel.cpp"
