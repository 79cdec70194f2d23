/*
 * Turns the calendar's events, the navigation state, the settings, the clock and the drag under
 * way into rows for the week view: a header, timed blocks and all-day bars, plus the now line and
 * the preview of a conversion. Most changes end in rebuild(), which reuses the days that did not
 * change and then publishes the rows; scrolling and cursor moves only republish blocks from the
 * days already laid out. Pointer calls go the other way: a row key is looked up in m_placed,
 * WeekDragGeometry makes a DragOperation of it, and the controller's dragChanged leads back to
 * rebuild(). m_placed therefore has to match the published rows.
 */
#include "FeatureUI/Calendar/WeekViewModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/CalendarPageInputs.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Calendar/DaySpanRowLayout.h"
#include "FeatureUI/Calendar/EventBlockLook.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/Transaction.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Theming/PaletteHue.h"

#include <algorithm>

namespace vantle {

namespace {

// An event that crosses midnight has one block in each day it touches, so its id alone would not
// be unique among the blocks. Bars are one row for each event and use the id without a column.
QString blockKey(const CalendarEvent& event, int column)
{
    return event.id.storageKey() + u'@' + QString::number(column);
}

} // namespace

WeekViewModel::WeekViewModel(QObject* parent)
    : WeekViewModel(Inputs {}, parent)
{ }

// The role names have to match the keys that rebuild() and blockRow() put into their rows. The
// models are made before attach(), which already fills them.
WeekViewModel::WeekViewModel(Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
    , m_header(std::make_unique<KeyedListModel>(QStringList { "weekday", "dayNumber", "isToday", "accessibleName" }))
    , m_blocks(std::make_unique<KeyedListModel>(QStringList { "column", "dayIndex", "centerX", "blockTop", "blockWidth", "blockHeight",
          "look", "selected", "handles", "stack", "moving", "converting", "resizing", "storageKey" }))
    , m_bars(std::make_unique<KeyedListModel>(QStringList { "row", "firstColumn", "lastColumn", "barX", "barWidth", "look", "birthdayToday",
          "shift", "stack", "moving", "converting", "landed" }))
{
    attach();
}

WeekViewModel::~WeekViewModel() = default;

void WeekViewModel::setPage(CalendarPageModel* page)
{
    if (m_page == page)
        return;
    // The inputs are replaced and attached before pageChanged is emitted, so whoever listens finds
    // the rows of the new page.
    m_page = page;
    takePageInputs(m_inputs, page);
    attach();
    emit pageChanged();
}

// Can run again for each new page. It cuts the connections to the old sources, replaces the
// controller, and with it any drag, hover or open span question, connects the new sources and
// rebuilds.
void WeekViewModel::attach()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_minute.reset();
    if (!m_inputs.clock)
        m_inputs.clock = MinuteClock::defaultClock();

    // The calendar and the days are passed as functions, so the controller reads the values of the
    // moment it asks, not those at the time of attaching.
    WeekDragController::Inputs drag;
    drag.navigation = m_inputs.navigation;
    drag.perform = m_inputs.perform;
    drag.defaults = m_inputs.defaults;
    drag.calendar = [this] { return calendar(); };
    drag.days = [this] { return m_days; };
    drag.after = m_inputs.after;
    drag.cue = m_inputs.cue ? m_inputs.cue : WeekDragController::CuePlayer([this](DragPianoSound::Cue cue) {
        if (m_inputs.defaults)
            DragPianoSound::play(cue, m_volume, *m_inputs.defaults);
    });
    // Assigning destroys the former controller, and Qt drops its connections with it. That is why
    // the three below are not recorded in m_connections.
    m_controller = std::make_unique<WeekDragController>(std::move(drag));
    connect(m_controller.get(), &WeekDragController::dragChanged, this, &WeekViewModel::rebuildAnimated);
    connect(m_controller.get(), &WeekDragController::hoveredChanged, this, &WeekViewModel::rebuild);
    connect(m_controller.get(), &WeekDragController::pendingRescheduleChanged, this, &WeekViewModel::pendingRescheduleChanged);

    // Without all three sources nothing is connected, but the rebuild at the end still runs. With
    // no model or no navigation the week has no days, and the view gets empty rows.
    if (m_inputs.model && m_inputs.navigation && m_inputs.defaults) {
        // The controller hears first, so a landed drop is released before this rebuild reads the
        // drag. In the other order the new events would be drawn with the old drop still in place.
        m_connections << connect(m_inputs.model, &CalendarModel::eventsChanged, this, [this] {
            m_controller->eventsChanged();
            rebuild();
        });
        m_connections << connect(m_inputs.model, &CalendarModel::calendarsChanged, this, &WeekViewModel::rebuild);
        // New events rebuilt already; a new range whose events are the old ones
        // still moves a held period on.
        m_connections << connect(m_inputs.model, &CalendarModel::loadedRangeChanged, this, [this] {
            if (m_shownDate != m_inputs.navigation->focusedDate())
                rebuild();
        });
        m_connections << connect(m_inputs.model, &CalendarModel::weekDayCountChanged, this, &WeekViewModel::rebuild);
        // A date whose events are not in yet keeps the old week until they
        // are (loadedRangeChanged): nothing would change now.
        m_connections << connect(m_inputs.navigation, &NavigationModel::focusedDateChanged, this, [this] {
            if (!m_shownDate.isValid() || m_inputs.model->holdsEventsAround(m_inputs.navigation->focusedDate()))
                rebuild();
        });
        m_connections << connect(m_inputs.navigation, &NavigationModel::selectionChanged, this, &WeekViewModel::rebuild);
        m_connections << connect(m_inputs.defaults, &UserDefaults::changed, this, [this](const QString& key) {
            if (key.startsWith(QLatin1String("calendar.")))
                rebuild();
        });
        // Today's marks and the now line follow the clock, on the minute.
        m_minute = std::make_unique<MinuteClock>(m_inputs.clock);
        // Within a day only the now line moves, which needs no new rows. When the local date
        // changes, today's header mark and the birthday marks change too, and that takes a full
        // rebuild.
        m_connections << connect(m_minute.get(), &MinuteClock::nowChanged, this, [this] {
            if (calendar().localDay(now()) != m_today)
                rebuild();
            else
                updateNow();
        });
        DragPianoSound::prepare();
    }
    rebuild();
}

CalendarHelper WeekViewModel::calendar() const
{
    return m_inputs.model ? m_inputs.model->calendar() : CalendarHelper::current();
}

QDateTime WeekViewModel::now() const
{
    return (m_inputs.clock ? m_inputs.clock : MinuteClock::defaultClock())->now();
}

double WeekViewModel::storedLaneRows() const
{
    return m_inputs.defaults ? readDefault(*m_inputs.defaults, PreferenceKey::calendarWeekAllDayRows) : 0.0;
}

// An equal value returns early, since each real change costs a whole rebuild. The metrics and the
// day width belong to the values rebuild() compares before it reuses a day, so changing them
// discards all laid-out days; the lane width affects bars only, and those are made anew each time.
#define VANTLE_WEEK_SIZE_SETTER(name, member)                                                                                              \
    void WeekViewModel::name(double value)                                                                                                 \
    {                                                                                                                                      \
        if (member == value)                                                                                                               \
            return;                                                                                                                        \
        member = value;                                                                                                                    \
        emit sizesChanged();                                                                                                               \
        rebuild();                                                                                                                         \
    }
VANTLE_WEEK_SIZE_SETTER(setHourHeight, m_metrics.hourHeight)
VANTLE_WEEK_SIZE_SETTER(setDayWidth, m_dayWidth)
VANTLE_WEEK_SIZE_SETTER(setLaneWidth, m_laneWidth)
VANTLE_WEEK_SIZE_SETTER(setSpace1, m_metrics.space1)
VANTLE_WEEK_SIZE_SETTER(setSpace3, m_metrics.space3)
VANTLE_WEEK_SIZE_SETTER(setCapsuleHeight, m_metrics.capsuleHeight)
#undef VANTLE_WEEK_SIZE_SETTER

QList<CalendarEvent> WeekViewModel::timedEvents(const QDateTime& day) const
{
    QList<CalendarEvent> result;
    if (!m_inputs.model)
        return result;
    const CalendarHelper cal = calendar();
    const QDateTime dayStart = cal.startOfDay(day);
    const QDateTime dayEnd = CalendarLayout::nextDay(dayStart, cal);
    for (const CalendarEvent& event : m_inputs.model->events()) {
        // Both comparisons are strict: an event that ends at midnight does not reach into the next
        // day, while one from 22:00 to 02:00 is listed in both. An event without length at 10:00
        // is listed, but one exactly at the day's start is not, in this day or the one before.
        if (!event.isAllDay && event.start < dayEnd && event.end > dayStart)
            result.append(event);
    }
    return result;
}

QList<QList<WeekViewModel::Bar>> WeekViewModel::lanes() const
{
    QList<QList<Bar>> rows;
    if (!m_inputs.model)
        return rows;
    QList<CalendarEvent> kept;
    QList<CalendarLayout::Interval<int>> intervals;
    for (const CalendarEvent& event : m_inputs.model->events()) {
        if (!event.isAllDay)
            continue;
        // The interval's id is the event's index in `kept`, which is how a span finds its event
        // again below.
        intervals.append({ static_cast<int>(kept.size()), event.start, event.end });
        kept.append(event);
    }
    for (const auto& span : CalendarLayout::daySpans(intervals, m_days, calendar())) {
        // A row is added when a span names the next free index, so rows have to be opened in
        // order: 0, then 1, then 2. A span that names a row further on is left out, not written
        // past the end.
        if (span.row == rows.size())
            rows.append(QList<Bar> {});
        if (span.row < rows.size())
            rows[span.row].append(Bar { kept[span.id], span.firstColumn, span.lastColumn });
    }
    return rows;
}

AllDayLaneSizing WeekViewModel::laneSizing() const
{
    // The capsule height is 0 until the view sets it; the lower bound of 1 keeps the row height
    // above zero until then.
    return AllDayLaneSizing { std::max(m_metrics.capsuleHeight, 1.0), m_metrics.space1, m_metrics.space1, 1, 5 };
}

QVariantMap WeekViewModel::barLook(const CalendarEvent& event) const
{
    // With calendar colours turned off, or without a model, there is no hex value. The glyph's hue
    // and the tint are then worked out from that absence, and a tint that comes out invalid is
    // sent as an empty string in place of a colour.
    const bool usesColors = m_inputs.defaults ? readDefault(*m_inputs.defaults, PreferenceKey::calendarUsesCalendarColors) : true;
    const std::optional<QString> hex = usesColors && m_inputs.model ? m_inputs.model->colorHex(event.calendarID) : std::nullopt;
    const CategoryGlyph::Glyph glyph = CategoryGlyph::glyph(event.title, { QStringLiteral("calendar"), CategoryGlyph::nearestHue(hex) });
    const QColor invalid;
    const QColor tint = CategoryGlyph::calendarColor(hex, invalid);
    // Read by its title and days: an all-day event's end is the start of the day after its last.
    const CalendarHelper cal = calendar();
    // An event from Monday to Wednesday ends on Thursday at 00:00; one second earlier is still
    // Wednesday, so the text reads Monday to Wednesday. An event without length keeps its start,
    // as a second less would name the day before.
    const QDateTime lastDay = event.end > event.start ? event.end.addSecs(-1) : event.start;
    const QString days = DateText::interval(event.start, lastDay, DateText::Skeleton::monthDay, cal);
    return {
        { QStringLiteral("title"), event.title },
        { QStringLiteral("accessibleName"),
            event.title + QStringLiteral(", ") + EventTiming::range(event, cal) + QStringLiteral(", ") + days },
        { QStringLiteral("glyphSymbol"), glyph.symbol },
        { QStringLiteral("glyphHue"), rawValue(glyph.hue) },
        { QStringLiteral("tint"), tint.isValid() ? QVariant(tint) : QVariant(QString()) },
    };
}

void WeekViewModel::rebuildAnimated()
{
    const WeekDragController::Animation animation = m_controller->lastAnimation();
    // The last choice is a temporary, so the whole expression yields a copy, and the const
    // reference keeps that copy alive until the function ends. No animation, or a curve the view
    // has not set, leaves it invalid, and the rows then change at once.
    const QVariant& curve = animation == WeekDragController::Animation::quick
        ? m_quick
        : (animation == WeekDragController::Animation::expand ? m_expand : QVariant());
    if (curve.isValid())
        Transaction::instance()->animate(curve, [this] { rebuild(); });
    else
        rebuild();
}

void WeekViewModel::updateNow()
{
    const CalendarHelper cal = calendar();
    const QDateTime current = now();
    // Stays -1 when today is not among the days shown; the hours are then 0 and have no meaning.
    int column = -1;
    for (int index = 0; index < m_days.size(); ++index) {
        if (cal.isSameDay(m_days[index], current))
            column = index;
    }
    // An hour height of 1.0 makes the position come out in hours: 14:30 gives 14.5. The view can
    // scale that itself, so a zoom needs no new value here.
    const double hours = column >= 0 ? CalendarLayout::y(current, cal.startOfDay(m_days[column]), 1.0, cal) : 0.0;
    const QString text = DateText::shortTime(current, cal);
    if (column == m_nowColumn && hours == m_nowHours && text == m_nowText)
        return;
    m_nowColumn = column;
    m_nowHours = hours;
    m_nowText = text;
    emit nowChanged();
}

// Kept apart from working out the values: layOutDay() compares the plain struct first and builds
// this map only when something differs.
QVariantMap WeekViewModel::blockRow(const BlockValues& values)
{
    return {
        { QStringLiteral("column"), values.column },
        { QStringLiteral("dayIndex"), values.dayIndex },
        { QStringLiteral("centerX"), values.centerX },
        { QStringLiteral("blockTop"), values.blockTop },
        { QStringLiteral("blockWidth"), values.blockWidth },
        { QStringLiteral("blockHeight"), values.blockHeight },
        { QStringLiteral("look"), values.look },
        { QStringLiteral("selected"), values.selected },
        { QStringLiteral("handles"), values.handles },
        { QStringLiteral("stack"), values.stack },
        { QStringLiteral("moving"), values.moving },
        { QStringLiteral("converting"), values.converting },
        { QStringLiteral("resizing"), values.resizing },
        { QStringLiteral("storageKey"), values.storageKey },
    };
}

// Lays out one day in full, with rows, placed events and values for all its blocks, whether in
// view or not; publishedBlocks() picks from them later. `previous` holds the blocks made for the
// same column last time, or is null, and lends its rows where the values are equal.
void WeekViewModel::layOutDay(
    DayBlocks& day, int column, const CalendarHelper& cal, bool usesColors, const QHash<QString, MadeBlock>* previous)
{
    const std::optional<DragOperation>& drag = m_controller->drag();
    const std::optional<ItemSelection> selection = m_inputs.navigation ? m_inputs.navigation->selection() : std::nullopt;
    const std::optional<EventID>& hovered = m_controller->hoveredEventID();
    const QDateTime& dayStart = day.dayStart;
    const QDateTime dayEnd = CalendarLayout::nextDay(dayStart, cal);
    QList<CalendarLayout::Interval<EventID>> intervals;
    // Clipped to the day, so that events share columns only for hours they have in common on this
    // day. The times are the event's own, not those of the drag: neighbours keep their columns
    // while a block is moved over them.
    for (const CalendarEvent& event : std::as_const(day.events))
        intervals.append({ event.id, std::max(event.start, dayStart), std::min(event.end, dayEnd) });
    const QHash<EventID, CalendarLayout::ColumnPosition> positions = CalendarLayout::columnsOnWallClock(intervals, cal);
    for (const CalendarEvent& event : std::as_const(day.events)) {
        const QString key = blockKey(event, column);
        // An event listed twice would give two rows one key. The first one wins.
        if (day.made.contains(key))
            continue;
        const bool owned = drag && drag->belongsTo(event.id, event.start, event.end);
        const QDateTime shownStart = owned ? drag->currentStart : event.start;
        const QDateTime shownEnd = owned ? drag->currentEnd : event.end;
        // Only the piece in the pick-up column is shifted, by 2 * 120 = 240 for two days of width
        // 120. The piece of the same event in another day's column keeps its place sideways.
        const double shift = owned && drag->sourceDayStart == dayStart ? drag->dayOffset * m_dayWidth : 0.0;
        const WeekDragGeometry::BlockFrame frame = WeekDragGeometry::blockFrame(shownStart, shownEnd, dayStart, dayEnd,
            positions.value(event.id, CalendarLayout::ColumnPosition { 0, 1 }), m_dayWidth, shift, m_metrics, cal);
        const bool isSelected = selection && *selection == ItemSelection::event(event.id);
        // The model is not checked here: without one timedEvents() returns nothing, and this loop
        // does not run.
        const std::optional<QString> hex = m_inputs.model->colorHex(event.calendarID);
        // dayIndex counts within the day and becomes an index over the week once the day's offset
        // is added. A stack of 2 marks the dragged block, drawn above the selected one at 1, and
        // showsBlock() relies on that 2 to keep the row published.
        BlockValues values {
            .storageKey = event.id.storageKey(),
            .column = column,
            .dayIndex = static_cast<int>(day.rows.size()),
            .centerX = column * m_dayWidth + frame.x,
            .blockTop = frame.y,
            .blockWidth = frame.width,
            .blockHeight = frame.height,
            .look = m_looks.look(key, event, hex, EventBlockLook::Style::timeline, usesColors, cal),
            .selected = isSelected || owned,
            .handles = owned || (hovered && *hovered == event.id),
            .stack = owned ? 2 : (isSelected ? 1 : 0),
            .moving = owned && drag->kind == DragOperation::Kind::move && !drag->conversion,
            .converting = owned && drag->conversion.has_value(),
            .resizing = owned && drag->kind == DragOperation::Kind::resize,
        };
        // The iterator is meaningful only when `previous` is set, so that test has to come first
        // in the condition below.
        const auto last = previous ? previous->constFind(key) : QHash<QString, MadeBlock>::const_iterator();
        QVariantMap row = previous && last != previous->cend() && last->values == values ? last->row : blockRow(values);
        // rows and placed grow together, one entry each, because publishedBlocks() reads both with
        // the same index. The row is copied here before it is moved into `made`.
        day.rows.append({ key, row });
        day.placed.append(Placed { event, dayStart, column, 0 });
        day.made.insert(key, MadeBlock { std::move(values), std::move(row) });
    }
}

QDateTime WeekViewModel::shownDate()
{
    // The period moves on once its events are in; until then the old one stays.
    const QDateTime wanted = m_inputs.navigation->focusedDate();
    // The first call has no old period to hold, so it takes the wanted date even if its events are
    // still missing. Navigation has to be set; rebuild() checks it before calling.
    if (!m_shownDate.isValid() || !m_inputs.model || m_inputs.model->holdsEventsAround(wanted))
        m_shownDate = wanted;
    return m_shownDate;
}

// Works out everything first, then replaces the members, sets the rows and emits the signals at
// the end, so that nobody who listens sees half of a new week.
void WeekViewModel::rebuild()
{
    const CalendarHelper cal = calendar();
    const QDateTime current = now();
    m_today = cal.localDay(current);
    const qsizetype dayCountBefore = m_days.size();
    const QList<QDateTime> daysBefore = m_days;
    m_days.clear();
    if (m_inputs.navigation && m_inputs.model)
        m_days = CalendarLayout::weekDays(shownDate(), m_inputs.model->weekDayCount(), cal);
    if (m_inputs.defaults)
        m_hours = CalendarLayout::workingHours(static_cast<int>(readDefault(*m_inputs.defaults, PreferenceKey::calendarWorkdayStartHour)),
            static_cast<int>(readDefault(*m_inputs.defaults, PreferenceKey::calendarWorkdayEndHour)));

    // The gutter names the 24 wall-clock hours every column shares, also on
    // a day whose clock change skips or repeats one (made again only for
    // another locale: every drag step rebuilds).
    bool hourLabelsChange = false;
    if (m_hourLabels.isEmpty() || cal.locale() != m_hourLabelsLocale) {
        QStringList hourLabels;
        for (int hour = 0; hour < 24; ++hour)
            hourLabels.append(DateText::hourOfDay(hour, cal));
        // Another locale may write the hours the same way. The texts are compared before they are
        // replaced, so the signal is sent only for labels that differ.
        hourLabelsChange = hourLabels != m_hourLabels;
        m_hourLabels = std::move(hourLabels);
        m_hourLabelsLocale = cal.locale();
    }

    QList<KeyedListModel::Row> headerRows;
    for (const QDateTime& day : std::as_const(m_days)) {
        headerRows.append({ day.toString(Qt::ISODate),
            {
                { QStringLiteral("weekday"), DateText::format(day, u"EEE", cal) },
                { QStringLiteral("dayNumber"), cal.localDay(day).day() },
                { QStringLiteral("isToday"), cal.isSameDay(day, current) },
                { QStringLiteral("accessibleName"), DateText::format(day, u"EEEEMMMd", cal) },
            } });
    }

    const bool usesColors = m_inputs.defaults ? readDefault(*m_inputs.defaults, PreferenceKey::calendarUsesCalendarColors) : true;
    const std::optional<DragOperation>& drag = m_controller->drag();
    const std::optional<ItemSelection> selection = m_inputs.navigation ? m_inputs.navigation->selection() : std::nullopt;
    const std::optional<EventID>& hovered = m_controller->hoveredEventID();

    // Holds what a day's layout reads beyond its own events, selection, hover and drag. Any
    // difference discards all laid-out days. A new input to layOutDay() has to be added here or to
    // the comparison of the days below, or old rows would be reused with it.
    const DayShared shared { m_dayWidth, m_metrics, usesColors, cal.timeZone(), cal.locale(),
        m_inputs.model ? m_inputs.model->calendars() : QList<CalendarSummary> {} };
    if (!(shared == m_dayShared)) {
        m_dayBlocks.clear();
        m_dayShared = shared;
    }

    QList<DayBlocks> dayBlocks;
    m_looks.begin(cal);
    for (int column = 0; column < m_days.size(); ++column) {
        DayBlocks day;
        day.dayStart = cal.startOfDay(m_days[column]);
        day.events = timedEvents(day.dayStart);
        for (const CalendarEvent& event : std::as_const(day.events)) {
            // Noted only in a day that holds the event, so selecting something on Tuesday lays out
            // Tuesday and the day that lost the selection, while the others are reused. The hover
            // works the same way.
            if (!day.selected && selection && *selection == ItemSelection::event(event.id))
                day.selected = event.id;
            if (!day.hovered && hovered && *hovered == event.id)
                day.hovered = event.id;
            day.dragged = day.dragged || (drag && drag->belongsTo(event.id, event.start, event.end));
        }
        // Compared by column: after a step to another week the day starts differ, and the columns
        // are laid out again.
        const DayBlocks* last = column < m_dayBlocks.size() ? &m_dayBlocks[column] : nullptr;
        // A dragged day is not reused, because the drag's times are not part of the comparison. A
        // day that was dragged last time is laid out once more as well, or its block would stay
        // where the drag left it.
        if (last && !last->dragged && !day.dragged && last->dayStart == day.dayStart && last->selected == day.selected
            && last->hovered == day.hovered && last->events == day.events) {
            day.rows = last->rows;
            day.placed = last->placed;
            day.made = last->made;
            // A reused day does not ask for looks, so its keys are reported one by one between
            // begin() and end().
            for (const KeyedListModel::Row& row : std::as_const(day.rows))
                m_looks.keep(row.key);
        } else {
            layOutDay(day, column, cal, usesColors, last ? &last->made : nullptr);
        }
        dayBlocks.append(std::move(day));
    }
    m_looks.end();
    // Replaced only after the loop, as `last` points into the old list until then.
    m_dayBlocks = std::move(dayBlocks);
    QList<int> offsets;
    int blockCount = 0;
    // Days with 3, 0 and 2 blocks give the offsets 0, 3 and 3 and a count of 5. Blocks out of view
    // are counted too, so a block's index does not change while the view scrolls.
    for (const DayBlocks& day : std::as_const(m_dayBlocks)) {
        offsets.append(blockCount);
        blockCount += static_cast<int>(day.rows.size());
    }
    const bool indexChange = offsets != m_blockIndexOffsets || blockCount != m_blockCount;
    m_blockIndexOffsets = std::move(offsets);
    m_blockCount = blockCount;
    if (!m_covered || !coversView(*m_covered))
        m_covered = wantedCover();
    // A drag holds on to its block's key: a step during one hands no key on.
    QHash<QString, Placed> placed;
    // Has to run before the block model is given its new rows below, as it compares with the rows
    // the model still holds.
    QList<KeyedListModel::Row> blockRows = publishedBlocks(daysBefore != m_days && !drag, placed);

    const QList<QList<Bar>> rows = lanes();
    const double laneDayWidth = m_laneWidth / std::max<qsizetype>(m_days.size(), 1);
    const DaySpanRowLayout rowLayout { static_cast<int>(m_days.size()), m_metrics.space1 };
    QList<KeyedListModel::Row> barRows;
    for (int row = 0; row < rows.size(); ++row) {
        for (const Bar& bar : rows[row]) {
            const bool owned = drag && drag->belongsTo(bar.event.id, bar.event.start, bar.event.end);
            // Looks for the word in the title, in either case, and marks the bar only if its first
            // column shown is today.
            const bool birthday = bar.event.title.toLower().contains(QLatin1String("birthday")) && bar.firstColumn < m_days.size()
                && cal.isSameDay(m_days[bar.firstColumn], current);
            const QString key = bar.event.id.storageKey();
            if (placed.contains(key))
                continue;
            // Column -1 marks an entry as a bar. moveBlock(), moveBar() and republishBlocks() tell
            // the two kinds apart by that sign.
            placed.insert(key, Placed { bar.event, QDateTime(), -1, bar.firstColumn });
            // place() is given the column after the last one: a bar over columns 2 to 4 is passed
            // as 2 and 5.
            const QRectF frame = rowLayout.place(bar.firstColumn, bar.lastColumn + 1, QRectF(0, 0, m_laneWidth, m_metrics.capsuleHeight));
            barRows.append({ key,
                {
                    { QStringLiteral("row"), row },
                    { QStringLiteral("firstColumn"), bar.firstColumn },
                    { QStringLiteral("lastColumn"), bar.lastColumn },
                    { QStringLiteral("barX"), frame.x() },
                    { QStringLiteral("barWidth"), frame.width() },
                    { QStringLiteral("look"), barLook(bar.event) },
                    { QStringLiteral("birthdayToday"), birthday },
                    { QStringLiteral("shift"), owned ? laneDayWidth * drag->dayOffset : 0.0 },
                    { QStringLiteral("stack"), drag && drag->eventID == bar.event.id ? 1 : 0 },
                    { QStringLiteral("moving"), owned && drag->kind == DragOperation::Kind::move },
                    { QStringLiteral("converting"), owned && drag->conversion.has_value() },
                    { QStringLiteral("landed"), owned && drag->isLanded },
                } });
        }
    }

    // The preview of a conversion, while the data still shows the event as dragged.
    QVariantMap preview;
    // The event is looked up by its id and its times. Once the data shows it at new times it is no
    // longer found, and the preview goes.
    if (drag && drag->conversion && m_inputs.model) {
        const QList<CalendarEvent>& all = m_inputs.model->events();
        const auto found = std::find_if(
            all.begin(), all.end(), [&](const CalendarEvent& event) { return drag->belongsTo(event.id, event.start, event.end); });
        if (found != all.end()) {
            const QRectF& frame = drag->conversion->frame;
            preview = {
                { QStringLiteral("x"), frame.x() },
                { QStringLiteral("y"), frame.y() },
                { QStringLiteral("width"), frame.width() },
                { QStringLiteral("height"), frame.height() },
                { QStringLiteral("landed"), drag->isLanded },
            };
            if (const auto* timed = std::get_if<DragOperation::Conversion::Timed>(&drag->conversion->target)) {
                // The look is made from a copy with the target times, so the preview reads as the
                // event would after the drop while the event itself stays unchanged.
                CalendarEvent copy = *found;
                copy.start = timed->start;
                copy.end = timed->end;
                copy.isAllDay = false;
                preview.insert(QStringLiteral("allDay"), false);
                preview.insert(QStringLiteral("look"),
                    EventBlockLook::of(copy, m_inputs.model->colorHex(copy.calendarID), EventBlockLook::Style::timeline, usesColors, cal)
                        .toVariantMap());
            } else {
                preview.insert(QStringLiteral("allDay"), true);
                preview.insert(QStringLiteral("look"), barLook(*found));
            }
        }
    }

    // In place before the rows are set, because the view can call back by key while the models
    // change.
    m_placed = std::move(placed);
    m_laneRows = static_cast<int>(rows.size());
    const bool previewChange = preview != m_preview;
    m_preview = std::move(preview);
    m_header->setRows(std::move(headerRows));
    m_blocks->setRows(std::move(blockRows));
    m_bars->setRows(std::move(barRows));
    if (dayCountBefore != m_days.size())
        emit dayCountChanged();
    if (indexChange)
        emit blockIndexChanged();
    emit layoutChanged();
    if (hourLabelsChange)
        emit hourLabelsChanged();
    if (previewChange)
        emit previewChanged();
    // Comes last because it looks for today among the new days.
    updateNow();
}

// No value means no limit: while the view's height is negative, that is before it is known, the
// blocks are published without regard to their position.
std::optional<WeekViewModel::Covered> WeekViewModel::wantedCover() const
{
    if (m_viewHeight < 0)
        return std::nullopt;
    // An hour either side: a wheel step or a Page key moves less, so the
    // rows are published again only now and then while the view scrolls.
    const double margin = m_metrics.hourHeight;
    // With an hour height of 48, a view from 400 to 1000 covers 352 to 1048. Scrolling down by 40
    // stays inside and publishes nothing; scrolling by 60 ends at 1060 and does.
    return Covered { m_viewTop - margin, m_viewTop + m_viewHeight + margin };
}

bool WeekViewModel::coversView(const Covered& covered) const
{
    return m_viewHeight >= 0 && covered.top <= m_viewTop && m_viewTop + m_viewHeight <= covered.bottom;
}

// The order matters: a block that is kept, dragged or hovered stays published even with no width
// or far out of view, because losing its row would take the pointer or the keys away from it.
bool WeekViewModel::showsBlock(const BlockValues& values, bool kept) const
{
    // Dragged or with its grips out (hovered).
    if (kept || values.stack == 2 || values.handles)
        return true;
    // Too narrow a column draws nothing, and takes no pointer.
    if (values.blockWidth <= 0)
        return false;
    // Strict on both sides, so a block that only touches the edge of the covered stretch is left
    // out.
    return !m_covered || (values.blockTop < m_covered->bottom && values.blockTop + values.blockHeight > m_covered->top);
}

QList<KeyedListModel::Row> WeekViewModel::publishedBlocks(bool handOn, QHash<QString, Placed>& placed)
{
    QList<KeyedListModel::Row> rows;
    QList<const Placed*> events;
    for (qsizetype column = 0; column < m_dayBlocks.size(); ++column) {
        const DayBlocks& day = m_dayBlocks[column];
        const int offset = m_blockIndexOffsets.value(column);
        for (qsizetype i = 0; i < day.rows.size(); ++i) {
            const KeyedListModel::Row& row = day.rows[i];
            const int index = offset + static_cast<int>(i);
            const auto made = day.made.constFind(row.key);
            // The cursor indexes count over the whole week, like `index`, and not over the rows
            // published so far.
            if (made == day.made.cend() || !showsBlock(made->values, index == m_cursorBlock || index == m_previousCursorBlock))
                continue;
            rows.append(row);
            events.append(&day.placed[i]);
        }
    }
    // May change the keys in `rows`, so m_placed's new content is filled afterwards, from the
    // final keys. rows[i] and events[i] belong together, and the pointers into m_dayBlocks hold
    // because nothing changes that list in between.
    m_blockKeys.assign(rows, m_blocks->rows(), handOn);
    placed.clear();
    placed.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        placed.insert(rows[i].key, *events[i]);
    return rows;
}

void WeekViewModel::republishBlocks()
{
    // Bars keep their places; only the blocks' rows change.
    QHash<QString, Placed> bars;
    for (auto entry = m_placed.cbegin(); entry != m_placed.cend(); ++entry) {
        if (entry->column < 0)
            bars.insert(entry.key(), entry.value());
    }
    QHash<QString, Placed> placed;
    // The same week: each row keeps its own key, and a row that comes into
    // view is made, one that leaves is dropped.
    QList<KeyedListModel::Row> rows = publishedBlocks(false, placed);
    placed.insert(bars);
    m_placed = std::move(placed);
    m_blocks->setRows(std::move(rows));
}

void WeekViewModel::setViewTop(double top)
{
    if (m_viewTop == top)
        return;
    m_viewTop = top;
    emit viewChanged();
    followView();
}

void WeekViewModel::setViewHeight(double height)
{
    if (m_viewHeight == height)
        return;
    m_viewHeight = height;
    emit viewChanged();
    followView();
}

void WeekViewModel::followView()
{
    const std::optional<Covered> wanted = wantedCover();
    // With a covered stretch there is nothing to do while the view is inside it. Without one,
    // there is work only when a stretch is now wanted, which happens when the height first becomes
    // known.
    if (m_covered ? coversView(*m_covered) : !wanted)
        return;
    m_covered = wanted;
    republishBlocks();
}

void WeekViewModel::setCursorBlock(int block)
{
    if (m_cursorBlock == block)
        return;
    // The block the keys leave keeps its row until the keys are on the
    // next one: dropped now, it would take the keys out of the grid.
    m_previousCursorBlock = m_cursorBlock;
    // Only the last block left is held: after 4, 5 and 6 the rows of 5 and 6 are kept, and 4 goes
    // unless it is in view for another reason.
    m_cursorBlock = block;
    emit cursorBlockChanged();
    republishBlocks();
}

void WeekViewModel::setSectionFrames(const QRectF& allDay, const QRectF& gridViewport, const QRectF& gridColumns)
{
    // Only stored. The next drag step reads them, so a scroll in the middle of a drag counts from
    // the next pointer movement on.
    m_frames = SectionFrames { allDay, gridViewport, gridColumns };
}

void WeekViewModel::moveBlock(const QString& block, double translationX, double translationY, double x, double y, bool duplicate)
{
    const auto found = m_placed.constFind(block);
    if (found == m_placed.constEnd() || found->column < 0)
        return;
    // A copy, so that nothing refers into m_placed once update() brings a rebuild that replaces
    // it. The event carries the times from the data, not the dragged ones, so the translation has
    // to be the whole distance since pick-up.
    const Placed item = *found;
    m_controller->update(WeekDragGeometry::moved(item.event, item.dayStart, m_dayWidth, QPointF(translationX, translationY), QPointF(x, y),
        duplicate, m_frames, m_days, calendar(), m_metrics));
}

void WeekViewModel::resizeBlock(const QString& block, bool topEdge, double translationY)
{
    const auto found = m_placed.constFind(block);
    if (found == m_placed.constEnd() || found->column < 0)
        return;
    const Placed item = *found;
    m_controller->update(WeekDragGeometry::resized(item.event, topEdge, item.dayStart, translationY, calendar(), m_metrics.hourHeight));
}

void WeekViewModel::moveBar(const QString& bar, double startX, double startY, double x, double y, bool duplicate)
{
    const auto found = m_placed.constFind(bar);
    if (found == m_placed.constEnd() || found->column >= 0)
        return;
    const Placed item = *found;
    // An all-day event has no length in hours to bring to the timeline, so a drop there uses the
    // default length for events, or one hour (3600 seconds) without settings.
    const double duration = m_inputs.defaults ? DraftDefaults::eventDuration(*m_inputs.defaults) : 3600.0;
    m_controller->update(WeekDragGeometry::barMoved(item.event, item.firstColumn, QPointF(startX, startY), QPointF(x, y), duration,
        duplicate, m_frames, m_days, calendar(), m_metrics));
}

void WeekViewModel::finishDrag(const QString& key)
{
    const auto found = m_placed.constFind(key);
    if (found == m_placed.constEnd())
        return;
    // A copy, because the controller takes a reference and its signals rebuild m_placed while it
    // is still at work. An unknown key does not reach the controller; a dragged block keeps its
    // row even out of view, so its key is still found when the pointer is released.
    const CalendarEvent event = found->event;
    m_controller->finishDrag(event);
}

void WeekViewModel::cancelDrag()
{
    m_controller->cancel();
}

void WeekViewModel::clickEvent(const QString& key)
{
    // A copy: selecting rebuilds the placed blocks, which frees the entry.
    const auto found = m_placed.constFind(key);
    if (found == m_placed.constEnd() || !m_inputs.navigation)
        return;
    const EventID id = found->event.id;
    m_inputs.navigation->showEventDetails(id);
}

void WeekViewModel::doubleClickEvent(const QString& key)
{
    const auto found = m_placed.constFind(key);
    if (found == m_placed.constEnd() || !m_inputs.navigation)
        return;
    const EventID id = found->event.id;
    m_inputs.navigation->setSheet(SheetRequest::editEvent(id));
}

void WeekViewModel::hoverEvent(const QString& key, bool hovered)
{
    const auto found = m_placed.constFind(key);
    if (found == m_placed.constEnd())
        return;
    // Copied for the same reason: the hover signal rebuilds the placed entries while setHovered()
    // is still running.
    const EventID id = found->event.id;
    m_controller->setHovered(id, hovered);
}

// The key is held by value and looked up again when the queued call runs, so a row that has gone
// by then is ignored.
void WeekViewModel::hoverAfterStep(const QString& key)
{
    // Not at once: the view tells it while the rows are being set.
    QMetaObject::invokeMethod(
        this, [this, key] { hoverEvent(key, true); }, Qt::QueuedConnection);
}

void WeekViewModel::clickEmpty()
{
    if (m_inputs.navigation)
        m_inputs.navigation->setSelection(std::nullopt);
}

void WeekViewModel::doubleClickEmpty(int column, double y)
{
    if (!m_inputs.navigation || !m_inputs.defaults || column < 0 || column >= m_days.size())
        return;
    const CalendarHelper cal = calendar();
    const QDateTime dayStart = cal.startOfDay(m_days[column]);
    EventDraft draft;
    draft.start = WeekDragGeometry::snapped(CalendarLayout::time(y, dayStart, m_metrics.hourHeight, cal), cal);
    // The length is in seconds and the time is moved in milliseconds: 3600 becomes 3600000. The
    // end is counted from the snapped start, so the draft keeps its full length.
    draft.end = draft.start.addMSecs(static_cast<qint64>(DraftDefaults::eventDuration(*m_inputs.defaults) * 1000.0));
    draft = DraftDefaults::applying(std::move(draft), *m_inputs.defaults);
    m_inputs.navigation->setSheet(SheetRequest::newEvent(std::move(draft)));
}

void WeekViewModel::chooseSpan(int choice)
{
    // Any number other than 0 and 1 counts as cancelling, so an unexpected choice does not pick a
    // span.
    if (choice == 0)
        m_controller->chooseSpan(EventSpan::thisEvent);
    else if (choice == 1)
        m_controller->chooseSpan(EventSpan::futureEvents);
    else
        m_controller->chooseSpan(std::nullopt);
}

void WeekViewModel::dismissSpanDialog()
{
    m_controller->dismissSpanDialog();
}

double WeekViewModel::bandHeight(bool dragging, double dragHeight, double contentHeight) const
{
    // Without any all-day bars the stored height is passed as 0, so an empty band does not keep
    // the room the user gave it; the setting itself stays as it is.
    const double stored = m_laneRows > 0 ? storedLaneRows() : 0.0;
    return laneSizing().height(dragging ? std::optional<double>(dragHeight) : std::nullopt, stored, contentHeight);
}

void WeekViewModel::finishBandResize(double height)
{
    if (!m_inputs.defaults)
        return;
    // Stored as a number of rows, not as a height, so the setting still fits when the capsule
    // height or the spacing changes.
    writeDefault(*m_inputs.defaults, PreferenceKey::calendarWeekAllDayRows, double(laneSizing().rows(height)));
}

} // namespace vantle

#include "moc_WeekViewModel.cpp"
