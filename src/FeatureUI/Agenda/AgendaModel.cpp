/*
 * Loads today's events, the events through the end of the notch's week, and the due reminders from
 * two providers, and publishes each result through a change signal. Changes from either provider,
 * an access request and a new day or time zone all lead to the same reload, which reads access
 * first and then only the data that access allows. Reloads may overlap: each takes a ticket, and
 * one that has been overtaken stops at its next check. A single-shot timer drives the day check
 * and is armed again after every run.
 */
#include "FeatureUI/Agenda/AgendaModel.h"

#include "CoreModels/EnumTraits.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "FeatureUI/Design/ChangeFollowing.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "Platform/Clock.h"
#include "Providers/CalendarProviding.h"
#include "Providers/RemindersProviding.h"
#include "SearchIndexing/VisibleReads.h"

#include <QPointer>

#include <algorithm>

namespace vantle {

namespace {

constexpr qint64 kDaySeconds = 86'400;

// Half-open window: `start` belongs to today, `end` is already tomorrow.
struct Today {
    QDateTime start;
    QDateTime end;
};

// The end comes from calendar arithmetic because a day with a clock change lasts 23 or 25 hours.
// The fixed 86,400 seconds serve only when the calendar yields no valid start or next day; the
// window then runs from `t` itself.
Today todayOf(const QDateTime& t, const CalendarHelper& calendar)
{
    const QDateTime start = calendar.startOfDay(t);
    if (!start.isValid())
        return { t, t.addSecs(kDaySeconds) };
    const auto end = calendar.addingDays(1, start);
    if (!end)
        return { t, t.addSecs(kDaySeconds) };
    return { start, *end };
}

QList<CalendarEvent> todaysEvents(const QList<CalendarEvent>& fetched, const Today& today)
{
    QList<CalendarEvent> result;
    for (const CalendarEvent& event : fetched) {
        // Overlap, not containment: an event from 23:00 yesterday to 01:00 today counts, one that
        // ended at exactly 00:00 today does not.
        if (event.end > today.start && event.start < today.end)
            result.append(event);
    }
    // All-day events come first, then by start; equal ones keep the provider's order. `nextEvent`
    // relies on this order.
    std::stable_sort(result.begin(), result.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        if (a.isAllDay != b.isAllDay)
            return a.isAllDay;
        return a.start < b.start;
    });
    return result;
}

} // namespace

AgendaModel::AgendaModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<RemindersProviding> remindersProvider,
    CalendarHelper calendar, std::shared_ptr<Clock> now, QObject* parent)
    : QObject(parent)
    , m_calendarProvider(std::move(calendarProvider))
    , m_remindersProvider(std::move(remindersProvider))
    , m_now(std::move(now))
    , m_calendar(std::move(calendar))
{
    m_dayTimer.setSingleShot(true);
    connect(&m_dayTimer, &QTimer::timeout, this, [this] {
        // The check goes first because it may replace the calendar's zone, and the next wait is
        // computed from that calendar.
        checkDay();
        scheduleDayCheck();
    });
}

AgendaModel::AgendaModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<RemindersProviding> remindersProvider,
    CalendarHelper calendar, QObject* parent)
    : AgendaModel(std::move(calendarProvider), std::move(remindersProvider), std::move(calendar), MinuteClock::defaultClock(), parent)
{ }

AgendaModel::~AgendaModel() = default;

template<class T, class Signal> void AgendaModel::assign(T& member, T value, Signal changed)
{
    // Compared before the move, which empties `value`. The signal comes after the member is set,
    // so a handler reads the new value, and equal data emits nothing.
    const bool differs = !(member == value);
    member = std::move(value);
    if (differs)
        emit(this->*changed)();
}

QString AgendaModel::calendarAccessText() const
{
    return rawValue(m_calendarAccess);
}

QString AgendaModel::remindersAccessText() const
{
    return rawValue(m_remindersAccess);
}

void AgendaModel::start()
{
    // A second call must not attach the followers again.
    if (m_started)
        return;
    m_started = true;
    m_calendarFollower.start([this] { return m_calendarProvider->changes(); }, [this] { return reload(); });
    m_remindersFollower.start([this] { return m_remindersProvider->changes(); }, [this] { return reload(); });
    reload();
    scheduleDayCheck();
}

QCoro::Task<void> AgendaModel::reload()
{
    // The coroutine can outlive the model while suspended, so `current` tests the pointer before
    // it touches `m_generation`. Every await that leads to a publish needs this check after it;
    // values published before a reload was overtaken stay until the newer one replaces them.
    QPointer<AgendaModel> self(this);
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    const auto current = [&] { return self && m_generation.isCurrent(ticket); };
    // Until its reads are in: the notch's day is read ahead of indexing.
    const VisibleReads::Hold reading = m_visibleReads ? m_visibleReads->hold() : VisibleReads::Hold();

    auto calendarStatus = m_calendarProvider->authorizationStatus();
    const ProviderAuthorization calendarAccess = co_await std::move(calendarStatus);
    if (!current())
        co_return;
    assign(m_calendarAccess, calendarAccess, &AgendaModel::calendarAccessChanged);

    auto remindersStatus = m_remindersProvider->authorizationStatus();
    const ProviderAuthorization remindersAccess = co_await std::move(remindersStatus);
    if (!current())
        co_return;
    assign(m_remindersAccess, remindersAccess, &AgendaModel::remindersAccessChanged);

    // Read once, so that the day window, the week and the recorded day all describe the same
    // moment.
    const QDateTime t = m_now->now();
    const Today today = todayOf(t, m_calendar);

    if (m_calendarAccess == ProviderAuthorization::fullAccess) {
        auto listing = m_calendarProvider->calendars();
        const QList<CalendarSummary> calendars = co_await std::move(listing);
        if (!current())
            co_return;
        QHash<QString, QString> colours;
        for (const CalendarSummary& summary : calendars) {
            // When an id occurs twice, the first summary's colour wins.
            if (!colours.contains(summary.id))
                colours.insert(summary.id, summary.colorHex);
        }
        assign(m_calendarColorHex, std::move(colours), &AgendaModel::calendarColorHexChanged);

        const NotchWeek::Interval week = NotchWeek::interval(t, m_calendar);
        // One fetch serves both lists, so it reaches to whichever end is later.
        const QDateTime fetchEnd = std::max(today.end, week.end);
        QList<CalendarEvent> fetched;
        try {
            auto fetch = m_calendarProvider->events(today.start, fetchEnd, std::nullopt);
            fetched = co_await std::move(fetch);
        } catch (...) {
            // A failed fetch counts as an empty one: the lists are cleared and the reload carries
            // on to the reminders.
            fetched.clear();
        }
        if (!current())
            co_return;
        // Must be picked out before `fetched` is moved into the week's list.
        QList<CalendarEvent> todays = todaysEvents(fetched, today);
        assign(m_weekEvents, std::move(fetched), &AgendaModel::weekEventsChanged);
        assign(m_events, std::move(todays), &AgendaModel::eventsChanged);
    } else {
        // Without full access, anything loaded earlier is withdrawn.
        assign(m_events, QList<CalendarEvent>(), &AgendaModel::eventsChanged);
        assign(m_weekEvents, QList<CalendarEvent>(), &AgendaModel::weekEventsChanged);
        assign(m_calendarColorHex, QHash<QString, QString>(), &AgendaModel::calendarColorHexChanged);
    }

    if (m_remindersAccess == ProviderAuthorization::fullAccess) {
        QList<Reminder> fetched;
        try {
            auto fetch = m_remindersProvider->reminders(ReminderQuery::incomplete(std::nullopt, today.end, std::nullopt));
            fetched = co_await std::move(fetch);
        } catch (...) {
            fetched.clear();
        }
        if (!current())
            co_return;
        assign(m_dueReminders, dueReminders(fetched, today.end, m_calendar), &AgendaModel::dueRemindersChanged);
    } else {
        assign(m_dueReminders, QList<Reminder>(), &AgendaModel::dueRemindersChanged);
    }

    // Taken from `t`, not from a fresh reading: a load begun at 23:59 that ends at 00:01 records
    // the old day, so the next day check reloads.
    m_loadedDay = m_calendar.localDay(t);
    // Set last, so the lists are already in place when this turns true.
    assign(m_hasLoaded, true, &AgendaModel::hasLoadedChanged);
}

// The answer and any exception are dropped, since the reload reads the resulting status from the
// provider itself.
QCoro::Task<void> AgendaModel::requestCalendarAccess()
{
    QPointer<AgendaModel> self(this);
    try {
        auto request = m_calendarProvider->requestAccess();
        (void)co_await std::move(request);
    } catch (...) { }
    if (!self)
        co_return;
    auto pending = reload();
    co_await std::move(pending);
}

QCoro::Task<void> AgendaModel::requestRemindersAccess()
{
    QPointer<AgendaModel> self(this);
    try {
        auto request = m_remindersProvider->requestAccess();
        (void)co_await std::move(request);
    } catch (...) { }
    if (!self)
        co_return;
    auto pending = reload();
    co_await std::move(pending);
}

std::optional<CalendarEvent> AgendaModel::nextEvent(const QDateTime& date) const
{
    // The first match is the earliest by start because `m_events` is sorted. An event still
    // running counts: at 10:30 one from 10:00 to 11:00 is returned, and at 11:00 it no longer is.
    for (const CalendarEvent& event : m_events) {
        if (!event.isAllDay && event.end > date)
            return event;
    }
    return std::nullopt;
}

bool AgendaModel::isOverdue(const Reminder& reminder, const QDateTime& date) const
{
    if (!reminder.due)
        return false;
    // A due time passes at its minute, a bare date only when its day is over: due today without a
    // time is not overdue until tomorrow.
    if (const QDateTime* moment = reminder.due->asDateTime())
        return *moment < date;
    const LocalDate* day = reminder.due->asDate();
    return day && *day < LocalDate::from(date, m_calendar);
}

// There is no lower bound, so overdue reminders stay in and sort to the front.
QList<Reminder> AgendaModel::dueReminders(const QList<Reminder>& reminders, const QDateTime& endOfToday, const CalendarHelper& calendar)
{
    struct Due {
        QDateTime moment;
        // Points into `reminders`, which must stay unchanged until the copies are made below.
        const Reminder* reminder;
    };
    QList<Due> due;
    for (const Reminder& reminder : reminders) {
        if (reminder.isCompleted || !reminder.due)
            continue;
        const auto moment = reminder.due->referenceDate(calendar);
        if (moment && *moment < endOfToday)
            due.append({ *moment, &reminder });
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.moment < b.moment; });
    QList<Reminder> result;
    result.reserve(due.size());
    for (const Due& entry : due)
        result.append(*entry.reminder);
    return result;
}

void AgendaModel::checkDay()
{
    // Before a first load has finished there is no day to compare with, and the zone is left as it
    // is too.
    if (!m_loadedDay)
        return;
    bool zoneChanged = false;
    if (m_zoneSource) {
        QTimeZone zone = m_zoneSource();
        if (zone.isValid() && zone != m_calendar.timeZone()) {
            // Only the zone changes; locale and first weekday carry over. An invalid zone is
            // ignored.
            m_calendar = CalendarHelper(std::move(zone), m_calendar.locale(), m_calendar.firstWeekday());
            zoneChanged = true;
        }
    }
    const QDate today = m_calendar.localDay(m_now->now());
    // A new zone moves today's window even when the date reads the same.
    if (today == *m_loadedDay && !zoneChanged)
        return;
    // Once per change of day: a slow reload does not start a second one.
    m_loadedDay = today;
    reload();
}

void AgendaModel::scheduleDayCheck()
{
    // Starting a running timer restarts it, so at most one check is pending.
    m_dayTimer.start(dayCheckWait(m_now->now(), m_calendar));
}

} // namespace vantle

#include "moc_AgendaModel.cpp"
