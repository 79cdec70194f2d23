#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Design/Transaction.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLooks.h"
#include "FeatureUI/RemindersCalendar/ReminderGrid.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <QJSEngine>

#include <cmath>
#include <vector>

namespace vantle {

namespace {

QDate toQDate(const LocalDate& day)
{
    return QDate(static_cast<int>(day.year), static_cast<int>(day.month), static_cast<int>(day.day));
}

LocalDate fromQDate(QDate day)
{
    return { day.year(), day.month(), day.day() };
}

QString previewKey(const QString& id)
{
    return QStringLiteral("preview:") + id;
}

} // namespace

RemindersCalendarController::RemindersCalendarController(QObject* parent)
    : RemindersCalendarController(Inputs {}, parent)
{ }

RemindersCalendarController::RemindersCalendarController(Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
{
    if (!m_inputs.clock)
        m_inputs.clock = MinuteClock::defaultClock();
    if (!m_inputs.timeline)
        m_inputs.timeline = FocusTimeline::system();
    m_tracker = std::make_unique<ReminderDragTracker>(m_inputs.timeline);
    // Past midnight the today tile and the current period follow the clock.
    m_minute = std::make_unique<MinuteClock>(m_inputs.clock);
    connect(m_minute.get(), &MinuteClock::nowChanged, this, &RemindersCalendarController::notePeriod);
    connect(m_minute.get(), &MinuteClock::nowChanged, this, &RemindersCalendarController::minuteChanged);
    const auto gridMoved = [this] {
        m_gridRevision += 1;
        emit gridChanged();
        noteLandingMoved();
    };
    connect(this, &RemindersCalendarController::daysChanged, this, gridMoved);
    connect(this, &RemindersCalendarController::dragChanged, this, gridMoved);
    m_host = m_inputs.host;
    attach();
}

RemindersCalendarController::~RemindersCalendarController() = default;

void RemindersCalendarController::setHost(RemindersCalendarHost* host)
{
    if (m_host == host)
        return;
    m_host = host;
    attach();
    emit hostChanged();
}

void RemindersCalendarController::attach()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_reminders.clear();
    if (m_host) {
        m_connections << connect(m_host, &RemindersCalendarHost::changed, this, &RemindersCalendarController::hostValuesChanged);
        m_connections << connect(&m_host->defaults(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key != PreferenceKey::remindersCalendarRange.name && key != PreferenceKey::remindersCalendarLaneCards.name
                && key != PreferenceKey::remindersCalendarTimeSlots.name && key != PreferenceKey::calendarWorkdayStartHour.name)
                return;
            const RemindersCalendarRange previous = m_lastRange;
            m_lastRange = range();
            emit settingsChanged();
            if (previous != m_lastRange)
                onRangeChanged(previous);
            notePeriod();
        });
        if (AllDayReminderOrder* order = m_host->allDayOrder())
            m_connections << connect(order, &AllDayReminderOrder::orderByDayChanged, this, &RemindersCalendarController::regroup);
        m_reminders = m_host->reminders();
        m_lastRange = range();
    }
    m_hostInputs = hostInputs();
    regroup();
    emit settingsChanged();
    m_periodStamp = periodStamp();
    emit periodChanged();
}

void RemindersCalendarController::hostValuesChanged()
{
    const QList<Reminder> reminders = m_host->reminders();
    const bool changed = reminders != m_reminders;
    m_reminders = reminders;
    if (changed)
        releaseArrivedLandings();
    // Selection, lists or calendar may have changed too: republish the days.
    // A change of the anchor alone (a period step) leaves the days as they
    // are: the cells of the new period ask for theirs.
    HostInputs inputs = hostInputs();
    if (changed || inputs != m_hostInputs) {
        m_hostInputs = std::move(inputs);
        regroup();
    }
    notePeriod();
}

RemindersCalendarController::HostInputs RemindersCalendarController::hostInputs() const
{
    if (!m_host)
        return {};
    const CalendarHelper calendar = m_host->calendar();
    return { m_host->lists(), m_host->selectedID(), calendar.timeZone().id(), calendar.locale().name(), calendar.firstWeekday() };
}

// The period's values in one text: the grids make every cell again when
// they are told the period changed, so only a real change tells them.
QString RemindersCalendarController::periodStamp() const
{
    return QStringList { rangeName(), anchor().toString(Qt::ISODateWithMs), todayKey(), periodTitle(),
        weekdayTitles().join(QLatin1Char(',')), weekDayList().value(0).toString() }
        .join(QLatin1Char('|'));
}

void RemindersCalendarController::notePeriod()
{
    QString stamp = periodStamp();
    if (stamp == m_periodStamp)
        return;
    m_periodStamp = std::move(stamp);
    emit periodChanged();
    forgetFarDays();
}

void RemindersCalendarController::forgetFarDays()
{
    // The days of periods left behind: browsing month after month would
    // otherwise keep a model for every day ever shown, and republish them
    // all at each change. What a page turn still draws lies within reach.
    const qint64 centre = anchor().date().toJulianDay();
    for (auto it = m_dayModels.begin(); it != m_dayModels.end();) {
        if (std::abs(it->first - centre) > kKeptDays) {
            // A cell still holding it (torn down this turn) sees it go null.
            if (KeyedListModel* model = it->second.model.release())
                model->deleteLater();
            it = m_dayModels.erase(it);
        } else {
            ++it;
        }
    }
}

// Settings.

RemindersCalendarRange RemindersCalendarController::range() const
{
    if (!m_host)
        return RemindersCalendarRange::month;
    return RemindersCalendarRanges::fromStored(readDefault(m_host->defaults(), PreferenceKey::remindersCalendarRange));
}

void RemindersCalendarController::setRange(RemindersCalendarRange range)
{
    if (m_host && range != this->range())
        m_host->defaults().setString(PreferenceKey::remindersCalendarRange.name, rawValue(range));
}

QString RemindersCalendarController::rangeName() const
{
    return rawValue(range());
}

void RemindersCalendarController::setRangeName(const QString& name)
{
    setRange(RemindersCalendarRanges::fromStored(name));
}

bool RemindersCalendarController::showsTimeSlots() const
{
    return m_host ? readDefault(m_host->defaults(), PreferenceKey::remindersCalendarTimeSlots) : true;
}

void RemindersCalendarController::setShowsTimeSlots(bool shows)
{
    if (m_host && shows != showsTimeSlots())
        m_host->defaults().setBool(PreferenceKey::remindersCalendarTimeSlots.name, shows);
}

double RemindersCalendarController::laneCards() const
{
    return m_host ? readDefault(m_host->defaults(), PreferenceKey::remindersCalendarLaneCards) : 0;
}

void RemindersCalendarController::setLaneCards(double cards)
{
    if (m_host && cards != laneCards())
        m_host->defaults().setDouble(PreferenceKey::remindersCalendarLaneCards.name, cards);
}

int RemindersCalendarController::workdayStartHour() const
{
    return m_host ? static_cast<int>(readDefault(m_host->defaults(), PreferenceKey::calendarWorkdayStartHour)) : 9;
}

void RemindersCalendarController::onRangeChanged(RemindersCalendarRange previous)
{
    Q_UNUSED(previous)
    if (range() != RemindersCalendarRange::week || !m_host)
        return;
    // The current week when the current month is shown, else the week of the shown month's first day.
    const CalendarHelper calendar = this->calendar();
    const QDateTime current = now();
    const QDateTime anchor = m_host->anchor();
    if (calendar.isSameMonth(anchor, current)) {
        m_host->setAnchor(current);
        return;
    }
    if (const auto month = calendar.monthInterval(anchor))
        m_host->setAnchor(month->start);
}

int RemindersCalendarController::litChevron() const
{
    if (isDragging() && m_flight->hoverChevron)
        return *m_flight->hoverChevron;
    if (isGridMoving() && m_gridMove->hoverChevron)
        return *m_gridMove->hoverChevron;
    return 0;
}

// The period.

CalendarHelper RemindersCalendarController::calendar() const
{
    return m_host ? m_host->calendar() : CalendarHelper::current();
}

QDateTime RemindersCalendarController::now() const
{
    return m_inputs.clock->now();
}

QDateTime RemindersCalendarController::anchor() const
{
    return m_host ? m_host->anchor() : now();
}

QList<QDateTime> RemindersCalendarController::weekDays() const
{
    return CalendarLayout::weekDays(anchor(), 7, calendar());
}

QString RemindersCalendarController::periodTitle() const
{
    const CalendarHelper calendar = this->calendar();
    if (range() == RemindersCalendarRange::month)
        return DateText::format(anchor(), DateText::Skeleton::monthYear, calendar);
    const QList<QDateTime> days = weekDays();
    if (days.isEmpty())
        return {};
    return DateText::format(days.first(), DateText::Skeleton::monthDay, calendar) + QStringLiteral(" \u2013 ")
        + DateText::format(days.last(), DateText::Skeleton::monthDay, calendar) + QStringLiteral(", ")
        + DateText::format(days.last(), DateText::Skeleton::year, calendar);
}

QVariantList RemindersCalendarController::weekDayList() const
{
    const CalendarHelper calendar = this->calendar();
    QVariantList result;
    for (const QDateTime& day : weekDays())
        result.append(calendar.localDay(day).toString(Qt::ISODate));
    return result;
}

QVariantList RemindersCalendarController::monthWeekList() const
{
    const CalendarHelper calendar = this->calendar();
    QVariantList weeks;
    for (const QList<CalendarLayout::MonthCell>& week : CalendarLayout::monthGrid(anchor(), calendar)) {
        QVariantList cells;
        for (const CalendarLayout::MonthCell& cell : week)
            cells.append(QVariantMap { { QStringLiteral("date"), calendar.localDay(cell.date).toString(Qt::ISODate) },
                { QStringLiteral("inMonth"), cell.isInCurrentMonth } });
        weeks.append(QVariant(cells));
    }
    return weeks;
}

QStringList RemindersCalendarController::weekdayTitles() const
{
    const CalendarHelper calendar = this->calendar();
    QStringList titles;
    for (const QDateTime& day : weekDays())
        titles.append(DateText::format(day, QStringView(u"EEE"), calendar));
    return titles;
}

QDate RemindersCalendarController::today() const
{
    return calendar().localDay(m_minute->now().isValid() ? m_minute->now() : now());
}

bool RemindersCalendarController::showsCurrentPeriod() const
{
    const CalendarHelper calendar = this->calendar();
    const QDateTime current = now();
    if (range() == RemindersCalendarRange::month)
        return calendar.isSameMonth(anchor(), current);
    return calendar.startOfWeek(anchor()) == calendar.startOfWeek(current);
}

QString RemindersCalendarController::accessibleDay(const QString& key) const
{
    const CalendarHelper calendar = this->calendar();
    const auto start = calendar.startOfDay(QDate::fromString(key, Qt::ISODate));
    return start ? DateText::format(*start, DateText::Skeleton::weekdayMonthDay, calendar) : QString();
}

void RemindersCalendarController::shiftPeriod(int steps)
{
    if (!m_host)
        return;
    const CalendarHelper calendar = this->calendar();
    const auto moved = range() == RemindersCalendarRange::month ? calendar.addingMonths(steps, m_host->anchor())
                                                                : calendar.addingDays(7LL * steps, m_host->anchor());
    if (moved)
        m_host->setAnchor(*moved);
}

void RemindersCalendarController::startSpring(int direction)
{
    m_tracker->springTask.reset();
    scheduleFlip(direction);
}

void RemindersCalendarController::scheduleFlip(int direction)
{
    const std::shared_ptr<FocusTimeline>& timeline = m_tracker->timeline();
    m_tracker->springTask = timeline->schedule(timeline->now() + kFlipIntervalMs, [this, direction] { flip(direction); });
}

void RemindersCalendarController::flip(int direction)
{
    // The arrow may have lost its drag since the wait began (a drop, a cancel).
    if (litChevron() != direction) {
        m_tracker->springTask.reset();
        return;
    }
    // Haptics have no Linux counterpart.
    if (m_microAnimations)
        m_turnAnimation = Motion::curve(QEasingCurve::InOutQuad, kTurnSeconds);
    shiftPeriod(direction);
    m_turnAnimation.clear();
    // The old page's targets are gone; the next pointer step finds the new page's.
    if (m_flight) {
        ReminderFlight flight = *m_flight;
        flight.hoverDay.reset();
        flight.hoverDue.reset();
        flight.hoverStart.reset();
        setFlight(std::move(flight));
    }
    if (m_gridMove) {
        GridMoveOperation move = *m_gridMove;
        move.hoverDay.reset();
        setGridMove(std::move(move));
    }
    scheduleFlip(direction);
}

void RemindersCalendarController::showToday()
{
    if (m_host)
        m_host->setAnchor(now());
}

// The days.

QStringList RemindersCalendarController::dayRoles()
{
    return { QStringLiteral("reminderID"), QStringLiteral("title"), QStringLiteral("isCompleted"), QStringLiteral("hasTime"),
        QStringLiteral("due"), QStringLiteral("isPreview"), QStringLiteral("isLanding"), QStringLiteral("isSelected"),
        QStringLiteral("isOverdue"), QStringLiteral("listID"), QStringLiteral("tint"), QStringLiteral("isFlagged"),
        QStringLiteral("priority") };
}

void RemindersCalendarController::regroup()
{
    const CalendarHelper calendar = this->calendar();
    m_days = RemindersByDay::group(m_reminders, calendar, m_landings, m_flight, m_host ? m_host->allDayOrder() : nullptr);
    // Open ones only, as the No Date smart view counts them: a completed
    // reminder without a due is done, not waiting for a date.
    m_undated = static_cast<int>(
        std::count_if(m_reminders.cbegin(), m_reminders.cend(), [](const Reminder& r) { return !r.due && !r.isCompleted; }));
    publishHeldDays(dayContext());
    m_gridDays.clear();
    m_daysRevision += 1;
    emit daysChanged();
}

void RemindersCalendarController::republishDays()
{
    if (!publishHeldDays(dayContext()))
        return;
    m_daysRevision += 1;
    emit daysChanged();
}

void RemindersCalendarController::noteLandingMoved()
{
    m_landingRevision += 1;
    emit landingChanged();
}

RemindersCalendarController::DayContext RemindersCalendarController::dayContext() const
{
    DayContext context;
    if (!m_host)
        return context;
    for (const CalendarSummary& list : m_host->lists())
        context.tints.insert(list.id, list.colorHex);
    context.selected = m_host->selectedID();
    return context;
}

bool RemindersCalendarController::publishHeldDays(const DayContext& context)
{
    // A day's new rows reach its view at once, and a view may then ask for a
    // day not yet held (a page that turned mid-drag): that inserts into the
    // map and may rehash it, so walk the days held when the pass began.
    std::vector<qint64> held;
    held.reserve(m_dayModels.size());
    for (const auto& [julian, slot] : m_dayModels)
        held.push_back(julian);
    bool changed = false;
    for (const qint64 julian : held)
        changed = publishDay(fromQDate(QDate::fromJulianDay(julian)), m_dayModels.at(julian), context) || changed;
    return changed;
}

bool RemindersCalendarController::publishDay(const LocalDate& day, DaySlot& slot, const DayContext& context) const
{
    const CalendarHelper calendar = this->calendar();
    QList<DayRowSource> source;
    if (const auto found = m_days.constFind(day); found != m_days.cend()) {
        // The preview copy is the flight's reminder on a day other than its own entry; the same id twice on one day is the preview.
        QSet<QString> seen;
        source.reserve(found->size());
        for (const Reminder& reminder : *found) {
            const QString& id = reminder.id.calendarItemIdentifier;
            const bool isPreview = m_flight && !m_flight->isReleased && m_flight->reminder.id == reminder.id && m_flight->hoverDue
                && reminder.due == m_flight->hoverDue
                && (seen.contains(id) || RemindersByDay::dueDay(m_flight->reminder.due, calendar) != day);
            seen.insert(id);
            source.append({ reminder, context.tints.value(reminder.listID, QStringLiteral("#8E8E93")), isPreview,
                !isPreview && m_landings.contains(reminder.id), context.selected && *context.selected == reminder.id,
                m_host && m_host->isOverdue(reminder) });
        }
    }
    const QByteArray zone = calendar.timeZone().id();
    if (slot.model->count() == source.size() && source == slot.source && zone == slot.zone)
        return false;
    const auto dateText = [&calendar](const std::optional<ReminderDue>& date) {
        if (!date)
            return QVariant();
        if (const auto* instant = date->asDateTime())
            return QVariant(calendar.toLocal(*instant).toString(QStringLiteral("yyyy-MM-ddTHH:mm")));
        return QVariant(toQDate(*date->asDate()).toString(Qt::ISODate));
    };
    QList<KeyedListModel::Row> rows;
    rows.reserve(source.size());
    for (const DayRowSource& each : std::as_const(source)) {
        const Reminder& reminder = each.reminder;
        const QString& id = reminder.id.calendarItemIdentifier;
        rows.append({ each.isPreview ? previewKey(id) : id,
            {
                { QStringLiteral("reminderID"), id },
                { QStringLiteral("title"), reminder.title },
                { QStringLiteral("isCompleted"), reminder.isCompleted },
                { QStringLiteral("hasTime"), reminder.due && reminder.due->hasTime() },
                { QStringLiteral("due"), dateText(reminder.due) },
                { QStringLiteral("start"), dateText(reminder.start) },
                { QStringLiteral("isPreview"), each.isPreview },
                { QStringLiteral("isLanding"), each.isLanding },
                { QStringLiteral("isSelected"), each.isSelected },
                { QStringLiteral("isOverdue"), each.isOverdue },
                { QStringLiteral("listID"), reminder.listID },
                { QStringLiteral("tint"), each.tint },
                { QStringLiteral("isFlagged"), reminder.isFlagged },
                { QStringLiteral("priority"), static_cast<int>(reminder.priority) },
            } });
    }
    slot.source = std::move(source);
    slot.zone = zone;
    slot.model->setRows(std::move(rows));
    return true;
}

KeyedListModel* RemindersCalendarController::dayModel(const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    if (!day.isValid())
        return nullptr;
    DaySlot& slot = m_dayModels[day.toJulianDay()];
    if (!slot.model) {
        slot.model = std::make_unique<KeyedListModel>(dayRoles());
        // A parentless object returned to QML is the engine's to collect once
        // no cell holds it; this one stays the controller's, which publishes to it.
        QJSEngine::setObjectOwnership(slot.model.get(), QJSEngine::CppOwnership);
        publishDay(fromQDate(day), slot, dayContext());
    }
    return slot.model.get();
}

int RemindersCalendarController::dayCount(const QString& key) const
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const auto found = m_days.constFind(fromQDate(day));
    return found == m_days.cend() ? 0 : static_cast<int>(found->size());
}

bool RemindersCalendarController::isDropTarget(const QString& key) const
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const LocalDate local = fromQDate(day);
    if (isDragging() && m_flight->hoverDay == local && m_flight->hoverDue && !m_flight->hoverStart)
        return true;
    return isGridMoving() && m_gridMove->laneDay == local;
}

AllDayLaneSizing RemindersCalendarController::laneSizing(double rowHeight, double space1)
{
    return AllDayLaneSizing { 0.8 * rowHeight, space1, space1, 1, 5 };
}

double RemindersCalendarController::laneHeight(double rowHeight, double space1, double contentHeight, double dragHeight) const
{
    return laneSizing(rowHeight, space1)
        .height(dragHeight >= 0 ? std::optional<double>(dragHeight) : std::nullopt, laneCards(), std::max(0.0, contentHeight));
}

void RemindersCalendarController::commitLaneHeight(double rowHeight, double space1, double height)
{
    const AllDayLaneSizing sizing = laneSizing(rowHeight, space1);
    setLaneCards(sizing.rows(sizing.height(height, laneCards(), 0)));
}

int RemindersCalendarController::monthCellCapacity(double height, double rowHeight, double space1)
{
    const double divisor = 0.8 * rowHeight + space1;
    if (!(divisor > 0))
        return 1;
    const double quotient = (height - 0.75 * rowHeight - 3 * space1) / divisor;
    if (!std::isfinite(quotient) || quotient < 1)
        return 1;
    return static_cast<int>(std::min(quotient, 1e6));
}

QList<Reminder> RemindersCalendarController::keepingFlightVisible(const QList<Reminder>& reminders, int count) const
{
    QList<Reminder> result = reminders.mid(0, std::max(0, count));
    QSet<ReminderID> pinnedIDs;
    QList<Reminder> pinned;
    for (const Reminder& reminder : reminders)
        if ((m_flight && m_flight->reminder.id == reminder.id) || m_landings.contains(reminder.id)) {
            pinned.append(reminder);
            pinnedIDs.insert(reminder.id);
        }
    for (const Reminder& each : std::as_const(pinned)) {
        if (std::any_of(result.cbegin(), result.cend(), [&](const Reminder& r) { return r.id == each.id; }))
            continue;
        qsizetype place = result.size() - 1;
        while (place >= 0 && pinnedIDs.contains(result[place].id))
            --place;
        if (place < 0)
            break;
        result[place] = each;
    }
    return result;
}

QStringList RemindersCalendarController::visibleIDs(const QString& key, int count) const
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    const auto found = m_days.constFind(fromQDate(day));
    if (found == m_days.cend())
        return {};
    QStringList ids;
    // The preview copy is keyed apart from its reminder's own chip, as in the day's model.
    const CalendarHelper calendar = this->calendar();
    for (const Reminder& reminder : keepingFlightVisible(*found, count)) {
        const bool isPreview = m_flight && !m_flight->isReleased && m_flight->reminder.id == reminder.id && m_flight->hoverDue
            && reminder.due == m_flight->hoverDue && RemindersByDay::dueDay(m_flight->reminder.due, calendar) != fromQDate(day);
        ids.append(isPreview ? previewKey(reminder.id.calendarItemIdentifier) : reminder.id.calendarItemIdentifier);
    }
    return ids;
}

// The day popover.

void RemindersCalendarController::openDayPopover(const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    if (m_expandedDay == day)
        return;
    m_expandedDay = day;
    emit expandedDayChanged();
}

void RemindersCalendarController::closeDayPopover(const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    if (m_expandedDay != day || !day.isValid())
        return;
    m_expandedDay = {};
    emit expandedDayChanged();
}

// Clicks.

std::optional<Reminder> RemindersCalendarController::reminder(const QString& id) const
{
    for (const Reminder& each : m_reminders)
        if (each.id.calendarItemIdentifier == id)
            return each;
    return std::nullopt;
}

QVariantMap RemindersCalendarController::chipLook(const QString& id, const QString& style, bool flag, int revision) const
{
    static_cast<void>(revision);
    return ReminderChipLooks::lookFor(*this, id, style, flag);
}

void RemindersCalendarController::editUnlessJustDropped(const QString& id)
{
    if (!m_host || m_tracker->justDropped())
        return;
    const auto found = reminder(id);
    if (!found)
        return;
    if (m_expandedDay.isValid()) {
        m_expandedDay = {};
        emit expandedDayChanged();
    }
    m_host->edit(found->id);
}

void RemindersCalendarController::createUnlessJustDropped(const QString& key)
{
    const QDate day = QDate::fromString(key, Qt::ISODate);
    if (!m_host || !day.isValid() || m_flight || m_gridMove || m_tracker->justDropped())
        return;
    m_host->create(std::nullopt, ReminderDue::date(fromQDate(day)));
}

void RemindersCalendarController::toggleCompleted(const QString& id)
{
    if (!m_host)
        return;
    if (const auto found = reminder(id))
        m_host->toggleCompleted(*found);
}

void RemindersCalendarController::openContextMenu(const QString& id, QObject* chip, double x, double y)
{
    if (!m_host)
        return;
    if (const auto found = reminder(id))
        m_host->openContextMenu(found->id, chip, x, y);
}

// Lifecycle.

void RemindersCalendarController::appeared()
{
    DragPianoSound::prepare();
}

void RemindersCalendarController::disappeared()
{
    // A drag in progress is dropped without a write; resize, landings and the popover stay.
    m_tracker->springTask.reset();
    const bool had = m_flight || m_gridMove;
    m_flight.reset();
    m_gridMove.reset();
    if (had) {
        regroup();
        emit dragChanged();
    }
}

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
    return ReminderGrid::y(now, calendar.startOfDay(now), 1, calendar);
}

int RemindersCalendarController::gridInitialHour() const
{
    const QList<QDateTime> days = weekDays();
    const CalendarHelper calendar = this->calendar();
    QList<QList<Reminder>> ofDays;
    for (const QDateTime& day : days)
        ofDays << ReminderGrid::timedReminders(m_days.value(fromQDate(calendar.toLocal(day).date())));
    return ReminderGrid::initialHour(workdayStartHour(), days, ofDays, calendar);
}

QVariantMap RemindersCalendarController::gridBlock(
    const QString& key, const QString& id, double columnWidth, double rowHeight, double space1, int revision) const
{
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
    if (m_flight && !m_flight->isReleased && m_flight->hoverDay == local && m_flight->hoverDue && m_flight->hoverStart
        && m_flight->hoverDue->asDateTime() && m_flight->hoverStart->asDateTime()) {
        span = ReminderGrid::Span { *m_flight->hoverStart->asDateTime(), *m_flight->hoverDue->asDateTime() };
        id = m_flight->reminder.id.calendarItemIdentifier;
    } else if (m_gridMove && !m_gridMove->isLanded && m_gridMove->hoverDay == local) {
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
    const auto placed = [](const std::optional<ReminderFlight>& f) {
        return f && !f->isReleased && !f->hoverStart && f->hoverDue ? std::optional(std::pair(f->reminder, *f->hoverDue)) : std::nullopt;
    };
    const auto pinned = [](const std::optional<ReminderFlight>& f) { return f ? std::optional(f->reminder.id) : std::nullopt; };
    const bool pins = pinned(m_flight) != pinned(flight);
    const bool regroups = pins || placed(m_flight) != placed(flight);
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
        return f && f->reorder ? std::optional(std::pair(f->reorder->id.calendarItemIdentifier, f->reorder->targetSlot())) : std::nullopt;
    };
    const bool reorders = gap(m_flight) != gap(flight);
    const bool flags = isDragging() != (flight && !flight->isReleased) || bool(m_flight) != bool(flight)
        || (m_flight ? m_flight->hoverChevron : std::nullopt) != (flight ? flight->hoverChevron : std::nullopt);
    m_flight = std::move(flight);
    if (regroups)
        regroup();
    else if (republishes)
        republishDays();
    if (flags || regroups || targets)
        emit dragChanged();
    else if (lands)
        noteLandingMoved();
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
    if (!home || *home != fromQDate(QDate::fromString(day, Qt::ISODate)))
        return 0;
    const ReminderReorderDrag& reorder = *m_flight->reorder;
    const ReminderID row { id, std::nullopt };
    return row == reorder.id ? reorder.gapOffset() : reorder.offset(row);
}

void RemindersCalendarController::setGridMove(std::optional<GridMoveOperation> move)
{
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
    if (tells)
        emit dragChanged();
    else if (lands)
        noteLandingMoved();
}

std::optional<ReminderGrid::Span> RemindersCalendarController::gridMoveLanding(const GridMoveOperation& move) const
{
    if (!move.hoverDay || !move.currentStart.isValid() || !move.currentDue.isValid())
        return std::nullopt;
    const CalendarHelper calendar = this->calendar();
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
    if (found != m_landings.cend() && *found == landing)
        return;
    m_landings.insert(id, landing);
    regroup();
}

void RemindersCalendarController::removeLanding(const ReminderID& id)
{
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
    regroupLeaving(Motion::spring(kWithdrawResponse, kWithdrawDamping));
    if (drag)
        emit dragChanged();
}

void RemindersCalendarController::releaseArrivedLandings()
{
    if (m_landings.isEmpty())
        return;
    QSet<ReminderID> arrived;
    for (const Reminder& reminder : std::as_const(m_reminders)) {
        const auto landing = m_landings.constFind(reminder.id);
        if (landing != m_landings.cend() && reminder.due == landing->due && reminder.start == landing->start)
            arrived.insert(reminder.id);
    }
    if (arrived.isEmpty())
        return;
    for (const ReminderID& id : std::as_const(arrived))
        m_landings.remove(id);
    bool drag = false;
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
    if (m_microAnimations)
        Transaction::instance()->animate(spring, [this] { regroup(); });
    else
        regroup();
}

} // namespace vantle

#include "moc_RemindersCalendarController.cpp"
