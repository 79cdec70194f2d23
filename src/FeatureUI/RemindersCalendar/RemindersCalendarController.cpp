/*
 * Keeps the reminders calendar's settings and shown period in step with its host, the user
 * defaults and the clock. The setters here write to the defaults or the host and publish nothing
 * themselves; the change comes back as a signal, and the handlers connected in `attach` tell the
 * views. Host changes pass through `hostValuesChanged`, which regroups the days only for changed
 * reminders or inputs. Period changes pass through `notePeriod`, which compares a text stamp of
 * the period before it signals. A drag resting on a period arrow turns pages through `flip`, which
 * schedules itself again after each turn.
 */
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <cmath>

namespace vantle {

// With empty inputs the clock and timeline take their defaults, and the host can arrive later
// through the `host` property.
RemindersCalendarController::RemindersCalendarController(QObject* parent)
    : RemindersCalendarController(Inputs {}, parent)
{ }

RemindersCalendarController::RemindersCalendarController(Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
{
    // The clock must be filled in before the minute clock is built from it, and `now()` reads it
    // without a null check.
    if (!m_inputs.clock)
        m_inputs.clock = MinuteClock::defaultClock();
    if (!m_inputs.timeline)
        m_inputs.timeline = FocusTimeline::system();
    m_tracker = std::make_unique<ReminderDragTracker>(m_inputs.timeline);
    // Past midnight the today tile and the current period follow the clock.
    m_minute = std::make_unique<MinuteClock>(m_inputs.clock);
    // Connected before `minuteChanged`, so at midnight the new day is published before listeners
    // of the minute signal run.
    connect(m_minute.get(), &MinuteClock::nowChanged, this, &RemindersCalendarController::notePeriod);
    connect(m_minute.get(), &MinuteClock::nowChanged, this, &RemindersCalendarController::minuteChanged);
    const auto gridMoved = [this] {
        // Raised before the signal, so that a binding woken by `gridChanged` reads the new number.
        m_gridRevision += 1;
        emit gridChanged();
        noteLandingMoved();
    };
    connect(this, &RemindersCalendarController::daysChanged, this, gridMoved);
    connect(this, &RemindersCalendarController::dragChanged, this, gridMoved);
    // Set directly, not through `setHost`: with no host given, `setHost(nullptr)` would return
    // early and `attach` would not publish the first state.
    m_host = m_inputs.host;
    attach();
}

// Defined here because the header only forward-declares `MinuteClock`, and the `unique_ptr` needs
// the complete type to delete it.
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
    // The defaults and the all-day order are objects of their own, so disconnecting the host alone
    // would leave the old ones calling in.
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
            // The defaults already hold the new value when they signal, so the old range can only
            // come from `m_lastRange`. It is updated before `settingsChanged` goes out, and the
            // views learn the range before `onRangeChanged` may move the anchor.
            const RemindersCalendarRange previous = m_lastRange;
            m_lastRange = range();
            emit settingsChanged();
            if (previous != m_lastRange)
                onRangeChanged(previous);
            // Needed even when the anchor stayed put: the range name is part of the stamp, so
            // going from week to month still counts as a new period.
            notePeriod();
        });
        if (AllDayReminderOrder* order = m_host->allDayOrder())
            m_connections << connect(order, &AllDayReminderOrder::orderByDayChanged, this, &RemindersCalendarController::regroup);
        m_reminders = m_host->reminders();
        // Seeds the comparison, so the first settings change is measured against this host's range
        // and not the previous host's.
        m_lastRange = range();
    }
    m_hostInputs = hostInputs();
    regroup();
    emit settingsChanged();
    // Stored and told without comparing, unlike in `notePeriod`: a new host publishes its period
    // even when the stamp is the same.
    m_periodStamp = periodStamp();
    emit periodChanged();
}

void RemindersCalendarController::hostValuesChanged()
{
    const QList<Reminder> reminders = m_host->reminders();
    const bool changed = reminders != m_reminders;
    m_reminders = reminders;
    // Runs once the new reminders are stored and before the regroup below, because grouping
    // prefers a pending landing's dates to the reminder's own.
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
    // The calendar is reduced to three values that can be compared. If the days come to depend on
    // another host value, it must join `HostInputs`, or a change of it alone will not regroup
    // them.
    return { m_host->lists(), m_host->selectedID(), calendar.timeZone().id(), calendar.locale().name(), calendar.firstWeekday() };
}

// The period's values in one text: the grids make every cell again when
// they are told the period changed, so only a real change tells them.
QString RemindersCalendarController::periodStamp() const
{
    // `todayKey` makes midnight count: with the anchor still on March 4, the key goes from
    // 2026-03-04 to 2026-03-05 and the stamp differs. `value(0)` gives empty text when the week
    // has no days.
    return QStringList { rangeName(), anchor().toString(Qt::ISODateWithMs), todayKey(), periodTitle(),
        weekdayTitles().join(QLatin1Char(',')), weekDayList().value(0).toString() }
        .join(QLatin1Char('|'));
}

void RemindersCalendarController::notePeriod()
{
    QString stamp = periodStamp();
    if (stamp == m_periodStamp)
        return;
    // Stored before the signal, so a listener that leads back here finds the stamp equal and the
    // call ends.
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
            // The model was released above, so erasing the slot does not delete it at once;
            // `deleteLater` does that from the event loop. `erase` returns the next entry, which
            // is why only the other branch steps forward. The limit is inclusive: 100 days from
            // the anchor stays, 101 goes.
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
    // Writes only a real change, and does nothing without a host. `settingsChanged` follows from
    // the defaults' own signal.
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
    // With today March 4, switching from March shows the week of March 4; switching from April
    // shows the week holding April 1.
    if (calendar.isSameMonth(anchor, current)) {
        m_host->setAnchor(current);
        return;
    }
    if (const auto month = calendar.monthInterval(anchor))
        m_host->setAnchor(month->start);
}

int RemindersCalendarController::litChevron() const
{
    // `isDragging` also guards the dereference, and it is false for a released card, so a card
    // flying home lights no arrow even if its `hoverChevron` is still set.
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
    // The year is the last day's: a week from December 29, 2025 to January 4, 2026 ends in 2026.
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
        // The `QVariant` wrapper keeps each week a nested list; appending the bare `QVariantList`
        // would pour its cells into one flat list.
        weeks.append(QVariant(cells));
    }
    return weeks;
}

QStringList RemindersCalendarController::weekdayTitles() const
{
    const CalendarHelper calendar = this->calendar();
    QStringList titles;
    // Taken from the same days as `weekDayList`, so titles and columns share one order, whichever
    // weekday comes first.
    for (const QDateTime& day : weekDays())
        titles.append(DateText::format(day, QStringView(u"EEE"), calendar));
    return titles;
}

QDate RemindersCalendarController::today() const
{
    // Prefers the minute clock's time, which moves together with the signal that triggers
    // `notePeriod`; the input clock steps in while that time is invalid.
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
    // Negative steps go back: -2 in the week range moves 14 days. `7LL` makes the product 64-bit,
    // so a large step count cannot overflow an `int`.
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
    // The tracker keeps the handle, so storing a new one replaces the pending turn. The first turn
    // comes 800 ms after the card settles on the arrow, not at once.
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
    // The animation must be set before this call and cleared after it, because views read it while
    // `periodChanged` is being delivered. That relies on the host signalling its new anchor within
    // `setAnchor`.
    shiftPeriod(direction);
    m_turnAnimation.clear();
    // The old page's targets are gone; the next pointer step finds the new page's.
    if (m_flight) {
        // Edited as a copy and handed to the setter, which is what tells the views. `hoverChevron`
        // is left alone on purpose: clearing it would make the next `litChevron` check fail and
        // stop the page turning.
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
    // Keeps the turns coming while the arrow stays lit; the check at the top of `flip` ends the
    // chain.
    scheduleFlip(direction);
}

void RemindersCalendarController::showToday()
{
    if (m_host)
        m_host->setAnchor(now());
}

} // namespace vantle

#include "moc_RemindersCalendarController.cpp"
