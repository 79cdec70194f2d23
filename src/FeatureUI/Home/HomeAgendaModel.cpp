/*
 * Loads the home page's agenda for the shown period and fills the row models from it. show()
 * stores the period and, on its first call, starts the two change followers and the day timer; a
 * new period, a provider change and a new day all lead to reload(). That coroutine asks for
 * access, fetches what the access allows, and hands it to HomeAgenda::build. Loads can overlap, so
 * each carries a ticket that is tested before it publishes, and the model itself may be gone after
 * a wait.
 */
#include "FeatureUI/Home/HomeAgendaModel.h"

#include "CoreModels/EnumTraits.h"
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/Design/ChangeFollowing.h"
#include "FeatureUI/Home/HomePeriod.h"
#include "FeatureUI/Home/HomeRowText.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Providers/CalendarProviding.h"
#include "Providers/RemindersProviding.h"

#include <algorithm>
#include <utility>

namespace vantle {

namespace {

// publishRows adds colorHex, day, firstOfDay and eventKey to what HomeRowText::values gives, so
// the names in both places must match.
QStringList eventRoles()
{
    return { QStringLiteral("title"), QStringLiteral("calendarID"), QStringLiteral("isAllDay"), QStringLiteral("startLine"),
        QStringLiteral("endLine"), QStringLiteral("summary"), QStringLiteral("location"), QStringLiteral("joinLink"),
        QStringLiteral("joinService"), QStringLiteral("attendeeNames"), QStringLiteral("accessibleLabel"), QStringLiteral("end"),
        QStringLiteral("colorHex"), QStringLiteral("day"), QStringLiteral("firstOfDay"), QStringLiteral("eventKey") };
}

} // namespace

HomeAgendaModel::HomeAgendaModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<RemindersProviding> remindersProvider,
    std::shared_ptr<Clock> now, JoinRule::SchemeHandled handled, QObject* parent)
    : QObject(parent)
    , m_calendarProvider(std::move(calendarProvider))
    , m_remindersProvider(std::move(remindersProvider))
    , m_now(std::move(now))
    , m_handled(std::move(handled))
    , m_eventRows(std::make_unique<KeyedListModel>(eventRoles()))
    , m_reminders(std::make_unique<KeyedListModel>(HomeRowText::reminderRoles()))
    , m_overdue(std::make_unique<KeyedListModel>(HomeRowText::reminderRoles()))
{
    // Single shot and started again after each check, because the wait is worked out anew from the
    // current time and calendar.
    m_dayTimer.setSingleShot(true);
    connect(&m_dayTimer, &QTimer::timeout, this, [this] {
        checkDay();
        scheduleDayCheck();
    });
}

HomeAgendaModel::~HomeAgendaModel() = default;

template<class T, class Signal> void HomeAgendaModel::assign(T& member, T value, Signal changed)
{
    // Compared before the move, and emitted after the store, so a slot that reads the property
    // finds the new value. An equal value emits nothing.
    const bool differs = !(member == value);
    member = std::move(value);
    if (differs)
        emit(this->*changed)();
}

QVariantMap HomeAgendaModel::calendarColorHexMap() const
{
    QVariantMap map;
    for (auto it = m_calendarColorHex.cbegin(); it != m_calendarColorHex.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QString HomeAgendaModel::calendarAccessText() const
{
    return rawValue(m_calendarAccess);
}

QString HomeAgendaModel::remindersAccessText() const
{
    return rawValue(m_remindersAccess);
}

void HomeAgendaModel::show(HomeRange range, const QDateTime& date, const CalendarHelper& calendar)
{
    // Stored before the followers start, since reload() returns at once while there is no period.
    m_period = Period { range, date, calendar };
    if (!m_calendarFollower.isStarted()) {
        m_calendarFollower.start([this] { return m_calendarProvider->changes(); }, [this] { return reload(); });
        m_remindersFollower.start([this] { return m_remindersProvider->changes(); }, [this] { return reload(); });
        scheduleDayCheck();
    }
    // A QCoro task starts at once and runs on when the returned task is dropped, so show() does
    // not wait for the load.
    reload();
}

QCoro::Task<void> HomeAgendaModel::reload()
{
    if (!m_period)
        co_return;
    QPointer<HomeAgendaModel> self(this);
    // Taken before the first wait and tested after the last one, so a slow load that a newer one
    // has overtaken leaves without publishing.
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    // A copy, because show() can replace m_period during a wait; the interval, the queries and the
    // rows of one load must belong to the same period.
    const Period period = *m_period;
    const HomePeriod::Interval interval = HomePeriod::interval(period.range, period.date, period.calendar);
    // Held here, so the calls in flight keep their providers when the model goes.
    const std::shared_ptr<CalendarProviding> calendarProvider = m_calendarProvider;
    const std::shared_ptr<RemindersProviding> remindersProvider = m_remindersProvider;

    auto calendarStatus = calendarProvider->authorizationStatus();
    const ProviderAuthorization calendarAccess = co_await std::move(calendarStatus);
    if (!self)
        co_return;
    auto remindersStatus = remindersProvider->authorizationStatus();
    const ProviderAuthorization remindersAccess = co_await std::move(remindersStatus);
    if (!self)
        co_return;

    QHash<QString, QString> colours;
    QList<CalendarEvent> events;
    // Without full access nothing is fetched, and the empty lists replace what an earlier load had
    // published.
    if (calendarAccess == ProviderAuthorization::fullAccess) {
        auto listing = calendarProvider->calendars();
        const QList<CalendarSummary> calendars = co_await std::move(listing);
        if (!self)
            co_return;
        for (const CalendarSummary& summary : calendars) {
            // The first calendar with an id wins; insert alone would let a later duplicate replace
            // its colour.
            if (!colours.contains(summary.id))
                colours.insert(summary.id, summary.colorHex);
        }
        // A failed read leaves the period without events; the colours still count.
        auto fetch = calendarProvider->events(interval.start, interval.end, std::nullopt);
        Captured<QList<CalendarEvent>> fetched = co_await captured(std::move(fetch));
        if (!self)
            co_return;
        if (fetched)
            events = std::move(*fetched);
    }

    QList<Reminder> reminders;
    if (remindersAccess == ProviderAuthorization::fullAccess) {
        // Every open reminder due before the later of the period's end and
        // now: the overdue ones of any period come with it.
        const QDateTime dueTo = std::max(interval.end, m_now->now());
        // For a period that ended last week this reaches up to now, for one that ends next Sunday
        // up to Sunday. It can bring more than is drawn: build drops an open reminder due today
        // when the period is past.
        const ReminderQuery openQuery = ReminderQuery::incomplete(std::nullopt, dueTo, std::nullopt);
        auto openFetch = remindersProvider->reminders(openQuery);
        Captured<QList<Reminder>> open = co_await captured(std::move(openFetch));
        if (!self)
            co_return;
        const ReminderQuery completedQuery
            = ReminderQuery::completed(HomePeriod::completedFrom(interval, period.calendar), std::nullopt, std::nullopt);
        // The completed query runs also when the open one failed; each failure contributes nothing.
        auto completedFetch = remindersProvider->reminders(completedQuery);
        // build keeps only those whose due or completion lies in the interval, so the result may
        // hold more than the page shows.
        Captured<QList<Reminder>> completed = co_await captured(std::move(completedFetch));
        if (!self)
            co_return;
        if (open)
            reminders = std::move(*open);
        // The two lists can be joined because build separates them again by isCompleted.
        if (completed)
            reminders.append(std::move(*completed));
    }

    // Every path to this line has tested self since its last co_await, so members can be used from
    // here on.
    if (!m_generation.isCurrent(ticket))
        co_return;
    // One stretch on the main thread: views never see one load's access with another's agenda.
    const QDateTime now = m_now->now();
    assign(m_calendarAccess, calendarAccess, &HomeAgendaModel::calendarAccessChanged);
    assign(m_remindersAccess, remindersAccess, &HomeAgendaModel::remindersAccessChanged);
    assign(m_calendarColorHex, std::move(colours), &HomeAgendaModel::calendarColorHexChanged);
    assign(m_agenda, HomeAgenda::build(events, reminders, interval, now, period.calendar), &HomeAgendaModel::agendaChanged);
    // Reads m_agenda and m_calendarColorHex, so it must follow their assignment.
    publishRows(period.calendar, now);
    // Uses the same now as build, not a new reading: if midnight passes in between, checkDay still
    // sees a change of day.
    m_publishedDay = period.calendar.localDay(now);
    // Last, so that whoever waits for hasLoaded finds the agenda and the rows in place.
    assign(m_hasLoaded, true, &HomeAgendaModel::hasLoadedChanged);
}

void HomeAgendaModel::publishRows(const CalendarHelper& calendar, const QDateTime& now)
{
    QList<KeyedListModel::Row> rows;
    for (const HomeAgenda::EventDay& section : std::as_const(m_agenda.eventDays)) {
        const QString dayKey = QString::number(section.day.toMSecsSinceEpoch());
        bool first = true;
        for (const CalendarEvent& event : section.events) {
            const HomeRowText::EventRow row = HomeRowText::event(event, section.day, calendar, m_handled);
            QVariantMap values = HomeRowText::values(row);
            const auto colour = m_calendarColorHex.constFind(event.calendarID);
            // An event whose calendar has no known colour still gets the entry, with an invalid
            // QVariant as its value.
            values.insert(QStringLiteral("colorHex"), colour != m_calendarColorHex.cend() ? QVariant(*colour) : QVariant());
            values.insert(QStringLiteral("day"), section.day);
            // exchange returns the old value and leaves false behind: three events of one day get
            // true, false, false.
            values.insert(QStringLiteral("firstOfDay"), std::exchange(first, false));
            values.insert(QStringLiteral("eventKey"), row.key);
            // The day is part of the row key, so the same event key under two days gives two
            // distinct rows; eventKey carries it without the day.
            rows.append({ dayKey + QLatin1Char('/') + row.key, std::move(values) });
        }
    }
    m_eventRows->setRows(std::move(rows));
    m_reminders->setRows(HomeRowText::reminderRows(m_agenda.reminders, false, calendar, now));
    m_overdue->setRows(HomeRowText::reminderRows(m_agenda.overdue, true, calendar, now));
}

void HomeAgendaModel::checkDay()
{
    // Until a first load has published there is no day to compare with, and that load will use the
    // current day anyway.
    if (!m_period || !m_publishedDay)
        return;
    const QDate today = m_period->calendar.localDay(m_now->now());
    if (today == *m_publishedDay)
        return;
    // Once per change of day: a slow load does not start a second one.
    m_publishedDay = today;
    // The period stays as show() set it, but the bound for overdue moves: an open reminder due
    // yesterday at 18:00 leaves the period's list for the overdue one.
    reload();
}

// Called by the first show() and then after each timeout, which keeps one timer going for as long
// as the model lives.
void HomeAgendaModel::scheduleDayCheck()
{
    if (!m_period)
        return;
    m_dayTimer.start(dayCheckWait(m_now->now(), m_period->calendar));
}

} // namespace vantle

#include "moc_HomeAgendaModel.cpp"
