#include "FeatureUI/Calendar/CalendarPageModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <numeric>

namespace vantle {

namespace {

AppServices& installedServices()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    // Checked in every build: a page over no services is no page at all.
    if (!services)
        qFatal("CalendarPageModel: the service container is installed before QML loads");
    return *services;
}

NavigationModel& installedNavigation()
{
    NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    if (!navigation)
        qFatal("CalendarPageModel: the navigation model is installed before QML loads");
    return *navigation;
}

// Spaces and tabs only: a line break is text.
QString trimmedBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QCoro::Task<void> searchIndex(
    QPointer<CalendarPageModel> page, std::shared_ptr<SearchIndexStore> store, QString text, std::function<void(QList<SearchHit>)> deliver)
{
    QList<SearchHit> hits;
    if (store) {
        try {
            std::optional<QSet<ItemKind>> kinds(QSet<ItemKind> { ItemKind::event });
            auto search = store->searchByDate(text, std::move(kinds));
            hits = co_await std::move(search);
        } catch (...) {
            hits.clear();
        }
    }
    if (page)
        deliver(std::move(hits));
}

QCoro::Task<bool> performThrough(AppServices* services, Action action)
{
    auto pending = services->perform(std::move(action));
    const std::optional<ActionOutcome> outcome = co_await std::move(pending);
    co_return outcome.has_value();
}

} // namespace

EventPerform CalendarPageModel::performer() const
{
    AppServices* services = &m_services;
    return [services](Action action) { return performThrough(services, std::move(action)); };
}

CalendarPageModel::CalendarPageModel(QObject* parent)
    : CalendarPageModel(installedServices(), installedNavigation(), UserDefaults::standard(), MinuteClock::defaultClock(),
        CalendarHelper::current(), parent)
{
    m_model->setZoneSource([] { return QTimeZone::systemTimeZone(); });
}

CalendarPageModel::CalendarPageModel(AppServices& services, NavigationModel& navigation, UserDefaults& defaults,
    std::shared_ptr<Clock> clock, CalendarHelper baseCalendar, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(navigation)
    , m_defaults(defaults)
    , m_clock(std::move(clock))
    , m_model(std::make_unique<CalendarModel>(services.calendar(), services.settings(), std::move(baseCalendar), defaults))
    , m_searchRows(std::make_unique<KeyedListModel>(QStringList { "title", "snippet", "dateText", "accessibleName" }))
    , m_agendaRows(std::make_unique<KeyedListModel>(
          QStringList { "day", "dayTitle", "firstOfDay", "title", "timeText", "colorHex", "isAllDay", "isSelected", "location" }))
    , m_visibilityRows(
          std::make_unique<KeyedListModel>(QStringList { "kind", "calendarID", "title", "colorHex", "shown", "problem", "accessibleName" }))
{
    m_model->setVisibleReads(services.visibleReads());
    // The page's reload triggers: the focused date, the view mode and both week preferences.
    connect(&m_navigation, &NavigationModel::focusedDateChanged, this, [this] {
        emit rangeTitleChanged();
        reloadAroundFocus();
    });
    m_shownViewMode = viewModeIndex();
    connect(m_model.get(), &CalendarModel::viewModeChanged, this, [this] {
        emit viewModeIndexChanged();
        // The title names the view on screen: it changes with the switch, below.
        rebuildAgendaRows();
        reloadAroundFocus();
        followShownViewMode();
    });
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == PreferenceKey::calendarWeekStart.name || key == PreferenceKey::calendarWeekDayCount.name) {
            emit rangeTitleChanged();
            reloadAroundFocus();
        }
    });
    // Closing a sheet ends an event selection; a reminder or note selection stays.
    connect(&m_navigation, &NavigationModel::sheetChanged, this, [this] {
        if (!m_navigation.sheet() && m_navigation.selection() && m_navigation.selection()->asEvent())
            m_navigation.setSelection(std::nullopt);
    });
    connect(&m_navigation, &NavigationModel::selectionChanged, this, &CalendarPageModel::rebuildAgendaRows);
    connect(m_model.get(), &CalendarModel::eventsChanged, this, &CalendarPageModel::rebuildAgendaRows);
    connect(m_model.get(), &CalendarModel::calendarsChanged, this, &CalendarPageModel::rebuildAgendaRows);
    connect(m_model.get(), &CalendarModel::calendarsBySourceChanged, this, &CalendarPageModel::rebuildVisibilityRows);
    connect(m_model.get(), &CalendarModel::hiddenCalendarIDsChanged, this, &CalendarPageModel::rebuildVisibilityRows);
    connect(m_model.get(), &CalendarModel::hasLoadedChanged, this, &CalendarPageModel::showsAccessCardChanged);
    connect(m_model.get(), &CalendarModel::accessChanged, this, &CalendarPageModel::showsAccessCardChanged);
    // After the agenda rows: a view that comes on screen finds its rows built.
    connect(m_model.get(), &CalendarModel::eventsChanged, this, &CalendarPageModel::followShownViewMode);
    connect(m_model.get(), &CalendarModel::loadedRangeChanged, this, &CalendarPageModel::followShownViewMode);
}

CalendarPageModel::~CalendarPageModel() = default;

void CalendarPageModel::appear()
{
    m_model->start(m_navigation.focusedDate());
}

void CalendarPageModel::reloadAroundFocus()
{
    // Not before the page appears: a page made and never shown (the view's
    // own, when it is handed another) reads nothing while the date moves.
    if (!m_model->isStarted())
        return;
    m_model->reload(m_navigation.focusedDate());
}

bool CalendarPageModel::showsAccessCard() const
{
    return m_model->hasLoaded() && m_model->access() != ProviderAuthorization::fullAccess;
}

int CalendarPageModel::viewModeIndex() const
{
    return static_cast<int>(m_model->viewMode());
}

void CalendarPageModel::followShownViewMode()
{
    // The view switches once the events of its own range are in, so its
    // first frame shows its dates whole; until then the old view stays.
    const int wanted = viewModeIndex();
    if (wanted == m_shownViewMode || !m_model->holdsEventsAround(m_navigation.focusedDate()))
        return;
    const bool leftAgenda = m_shownViewMode == static_cast<int>(CalendarModel::ViewMode::agenda);
    m_shownViewMode = wanted;
    emit rangeTitleChanged();
    emit shownViewModeIndexChanged();
    // The agenda kept its rows while it stayed on screen; gone, it needs none.
    if (leftAgenda)
        rebuildAgendaRows();
}

void CalendarPageModel::setViewModeIndex(int index)
{
    if (index < 0 || index > 2)
        return;
    m_model->setViewMode(static_cast<CalendarModel::ViewMode>(index));
}

void CalendarPageModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    const bool searching = !trimmedBlanks(text).isEmpty();
    if (searching != m_isSearching) {
        m_isSearching = searching;
        emit isSearchingChanged();
    }
    runSearch(text);
}

void CalendarPageModel::runSearch(QString text)
{
    // The text goes to the index as typed; the store finds its terms.
    searchIndex(QPointer<CalendarPageModel>(this), m_services.searchIndex(), text, [this, text](QList<SearchHit> hits) {
        // Hits of a text no longer in the field are dropped.
        if (text == m_searchText)
            setHits(std::move(hits));
    });
}

QList<KeyedListModel::Row> CalendarPageModel::searchRows(QList<SearchHit>& hits, const CalendarHelper& calendar)
{
    // Events read by date, as the calendar lays them out; undated hits last,
    // each group in the index's order.
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        if (!a.dateStart || !b.dateStart)
            return a.dateStart.has_value() && !b.dateStart.has_value();
        return *a.dateStart < *b.dateStart;
    });
    QList<KeyedListModel::Row> rows;
    rows.reserve(hits.size());
    for (const SearchHit& hit : hits) {
        // An all-day event starts at a midnight and ends at the next one or at
        // the last second before it (the store reads its end as 23:59:59): it
        // has a date, no time.
        const auto isMidnight = [&calendar](const QDateTime& t) { return calendar.startOfDay(t) == t; };
        const bool allDay = hit.dateStart && hit.dateEnd && *hit.dateEnd > *hit.dateStart && isMidnight(*hit.dateStart)
            && (isMidnight(*hit.dateEnd) || isMidnight(hit.dateEnd->addSecs(1)));
        const QString date = !hit.dateStart ? QString()
            : allDay                        ? DateText::format(*hit.dateStart, DateText::Skeleton::yearMonthDay, calendar)
                                            : DateText::format(*hit.dateStart, DateText::Skeleton::yearMonthDayHourMinute, calendar);
        // The index gives the title as the snippet of an event without notes: it is said once.
        const QString snippet = hit.snippet == hit.title ? QString() : hit.snippet;
        rows.append({ hit.item.id,
            { { "title", hit.title }, { "snippet", snippet }, { "dateText", date },
                { "accessibleName", snippet.isEmpty() ? hit.title : hit.title + QStringLiteral(", ") + snippet } } });
    }
    return rows;
}

void CalendarPageModel::setHits(QList<SearchHit> hits)
{
    QList<KeyedListModel::Row> rows = searchRows(hits, m_model->calendar());
    m_searchHits = std::move(hits);
    m_searchRows->setRows(std::move(rows));
    const int upcoming = firstUpcoming(m_searchHits, m_clock->now());
    if (upcoming != m_firstUpcomingHit) {
        m_firstUpcomingHit = upcoming;
        emit firstUpcomingHitChanged();
    }
    emit searchHitsDelivered();
}

int CalendarPageModel::firstUpcoming(const QList<SearchHit>& hits, const QDateTime& now)
{
    // Hits are in date order: the first that has not ended yet. With none
    // upcoming, the last dated one (the most recent).
    int lastDated = -1;
    for (int row = 0; row < hits.size(); ++row) {
        const SearchHit& hit = hits[row];
        if (!hit.dateStart)
            continue;
        if (hit.dateEnd.value_or(*hit.dateStart) >= now)
            return row;
        lastDated = row;
    }
    return lastDated >= 0 ? lastDated : (hits.isEmpty() ? -1 : 0);
}

void CalendarPageModel::selectSearchHit(int row)
{
    if (row < 0 || row >= m_searchHits.size())
        return;
    const SearchHit hit = m_searchHits[row];
    selectSearchHit(hit);
}

void CalendarPageModel::selectSearchHit(const SearchHit& hit)
{
    const auto id = EventID::fromStorageKey(hit.item.id);
    if (!id)
        return;
    if (hit.dateStart)
        m_navigation.setFocusedDate(*hit.dateStart);
    m_navigation.showEventDetails(*id);
    setSearchText(QString());
}

void CalendarPageModel::setShowVisibility(bool shown)
{
    if (shown == m_showVisibility)
        return;
    m_showVisibility = shown;
    emit showVisibilityChanged();
}

void CalendarPageModel::toggleVisibility()
{
    setShowVisibility(!m_showVisibility);
}

void CalendarPageModel::toggleSearchField()
{
    m_showSearchField = !m_showSearchField;
    emit showSearchFieldChanged();
    if (!m_showSearchField)
        setSearchText(QString());
}

void CalendarPageModel::toggleCalendar(const QString& calendarID)
{
    m_model->setVisible(!m_model->isVisible(calendarID), calendarID);
}

void CalendarPageModel::addEvent()
{
    m_navigation.setSheet(SheetRequest::newEvent());
}

void CalendarPageModel::showEventDetails(const QString& storageKey)
{
    if (const auto id = EventID::fromStorageKey(storageKey))
        m_navigation.showEventDetails(*id);
}

void CalendarPageModel::editEvent(const QString& storageKey)
{
    if (const auto id = EventID::fromStorageKey(storageKey))
        m_navigation.setSheet(SheetRequest::editEvent(*id));
}

void CalendarPageModel::step(int count)
{
    const CalendarHelper calendar = m_model->calendar();
    const QDateTime from = m_navigation.focusedDate();
    std::optional<QDateTime> moved;
    switch (m_model->viewMode()) {
    case CalendarModel::ViewMode::week:
        moved = calendar.addingDays(qint64(count) * 7, from);
        break;
    case CalendarModel::ViewMode::month:
        moved = calendar.addingMonths(count, from);
        break;
    case CalendarModel::ViewMode::agenda:
        moved = calendar.addingDays(count, from);
        break;
    }
    if (moved)
        m_navigation.setFocusedDate(*moved);
}

void CalendarPageModel::goToToday()
{
    m_navigation.setFocusedDate(m_clock->now());
}

bool CalendarPageModel::handleKey(int key, const QString& text)
{
    if (m_isSearching)
        return false;
    if (key == Qt::Key_Left) {
        step(-1);
        return true;
    }
    if (key == Qt::Key_Right) {
        step(1);
        return true;
    }
    if (text == QLatin1String("t")) {
        goToToday();
        return true;
    }
    static const QStringList digits { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") };
    const qsizetype digit = digits.indexOf(text);
    if (digit >= 0) {
        setViewModeIndex(static_cast<int>(digit));
        return true;
    }
    return false;
}

QString CalendarPageModel::rangeTitle() const
{
    // The title of the view on screen, which a switch changes once the new
    // view has its events: no new title over the old view.
    const QDateTime focused = m_navigation.focusedDate();
    const CalendarHelper calendar = m_model->calendar();
    const auto shown = static_cast<CalendarModel::ViewMode>(m_shownViewMode);
    if (shown == CalendarModel::ViewMode::month)
        return DateText::format(focused, DateText::Skeleton::monthYear, calendar);
    const CalendarModel::Range range = m_model->visibleRange(focused, shown);
    const auto lastDay = calendar.addingDays(-1, range.end);
    // A range across New Year names each end's own year.
    if (lastDay && calendar.localDay(*lastDay).year() != calendar.localDay(range.start).year())
        return DateText::format(range.start, DateText::Skeleton::yearMonthDay, calendar) + QStringLiteral(" \u2013 ")
            + DateText::format(*lastDay, DateText::Skeleton::yearMonthDay, calendar);
    const QString first = DateText::format(range.start, DateText::Skeleton::monthDay, calendar);
    const QString last = lastDay ? DateText::format(*lastDay, DateText::Skeleton::monthDay, calendar) : QString();
    return first + QStringLiteral(" \u2013 ") + last + QStringLiteral(", ")
        + DateText::format(range.start, DateText::Skeleton::year, calendar);
}

void CalendarPageModel::grantAccess()
{
    const QPointer<CalendarPageModel> self(this);
    [](QPointer<CalendarPageModel> page) -> QCoro::Task<void> {
        auto request = page->m_model->requestAccess();
        co_await std::move(request);
        if (!page)
            co_return;
        auto reload = page->m_model->reload(page->m_navigation.focusedDate());
        co_await std::move(reload);
    }(self);
}

void CalendarPageModel::openPermissionSettings()
{
    m_navigation.setPendingSettingsSection(QStringLiteral("permissions"));
    m_navigation.setSection(SidebarSection::settings);
}

void CalendarPageModel::restart()
{
    m_services.permissions().relaunchApp();
}

bool CalendarPageModel::isSelected(const EventID& id) const
{
    const auto& selection = m_navigation.selection();
    return selection && selection->asEvent() && *selection->asEvent() == id;
}

QList<CalendarPageModel::DayGroup> CalendarPageModel::groupedByDay(const QList<CalendarEvent>& events, const CalendarHelper& calendar)
{
    // Each event's local day, found once. Events mostly come in start order,
    // so the last day's bounds answer most of them without converting their
    // start to local time, and a day's end is the next day's start.
    // Starts are compared as numbers that order as the times do (an invalid
    // time first), each read once.
    const auto key = &CalendarLayout::orderKey;
    QList<qint64> startKeys;
    startKeys.reserve(events.size());
    QList<QDate> dayOf;
    dayOf.reserve(events.size());
    QHash<QDate, QDateTime> startOf;
    QDate lastDay;
    QDateTime lastStart;
    QDateTime lastEnd;
    qint64 lastStartKey = 0;
    qint64 lastEndKey = 0;
    for (const CalendarEvent& event : events) {
        const qint64 startKey = key(event.start);
        startKeys.append(startKey);
        if (!lastDay.isValid() || startKey < lastStartKey || startKey >= lastEndKey) {
            // Most often the event falls on the next day: its end tells
            // without converting the start to local time.
            std::optional<QDateTime> end;
            QDate day;
            if (lastDay.isValid() && startKey >= lastEndKey) {
                end = calendar.startOfDay(lastDay.addDays(2));
                if (end && event.start < *end)
                    day = lastDay.addDays(1);
            }
            if (!day.isValid()) {
                day = calendar.localDay(event.start);
                end = calendar.startOfDay(day.addDays(1));
            }
            const std::optional<QDateTime> start
                = lastDay.isValid() && day == lastDay.addDays(1) ? std::optional<QDateTime>(lastEnd) : calendar.startOfDay(day);
            startOf.insert(day, start.value_or(QDateTime()));
            lastDay = start && end ? day : QDate();
            lastStart = start.value_or(QDateTime());
            lastEnd = end.value_or(QDateTime());
            lastStartKey = key(lastStart);
            lastEndKey = key(lastEnd);
            dayOf.append(day);
            continue;
        }
        dayOf.append(lastDay);
    }
    // Days ascending; within a day the events keep their order until sorted below.
    QList<qsizetype> order(events.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    const auto byDay = [&dayOf](qsizetype a, qsizetype b) { return dayOf[a] < dayOf[b]; };
    if (!std::is_sorted(order.cbegin(), order.cend(), byDay))
        std::stable_sort(order.begin(), order.end(), byDay);
    // Within a day: all-day first, then by start, else as given.
    const auto allDayFirstThenStart = [&events, &startKeys](qsizetype a, qsizetype b) {
        if (events[a].isAllDay != events[b].isAllDay)
            return events[a].isAllDay;
        return startKeys[a] < startKeys[b];
    };
    QList<DayGroup> groups;
    groups.reserve(startOf.size());
    for (qsizetype first = 0; first < order.size();) {
        const QDate day = dayOf[order[first]];
        qsizetype last = first;
        while (last < order.size() && dayOf[order[last]] == day)
            ++last;
        QList<qsizetype> members(order.cbegin() + first, order.cbegin() + last);
        if (!std::is_sorted(members.cbegin(), members.cend(), allDayFirstThenStart))
            std::stable_sort(members.begin(), members.end(), allDayFirstThenStart);
        groups.append({ startOf.value(day), std::move(members) });
        first = last;
    }
    return groups;
}

void CalendarPageModel::rebuildAgendaRows()
{
    // Only the agenda shows these rows: the grids' modes leave them empty
    // rather than format every event's times again on each change. An
    // agenda still on screen while a grid loads keeps the rows it shows, so
    // the switch draws no empty agenda on its way.
    if (m_model->viewMode() != CalendarModel::ViewMode::agenda) {
        if (m_shownViewMode != static_cast<int>(CalendarModel::ViewMode::agenda))
            m_agendaRows->setRows({});
        return;
    }
    const CalendarHelper calendar = m_model->calendar();
    QList<KeyedListModel::Row> rows;
    const QList<CalendarEvent>& events = m_model->events();
    for (const auto& [day, members] : groupedByDay(events, calendar)) {
        const QString dayTitle = DateText::format(day, DateText::Skeleton::weekdayMonthDay, calendar);
        const QString dayKey = day.toString(Qt::ISODate);
        bool first = true;
        for (const qsizetype index : members) {
            const CalendarEvent& event = events[index];
            rows.append({ event.id.storageKey(),
                { { "day", dayKey }, { "dayTitle", dayTitle }, { "firstOfDay", std::exchange(first, false) }, { "title", event.title },
                    { "timeText", EventTiming::range(event, calendar) },
                    { "colorHex", m_model->colorHex(event.calendarID).value_or(QString()) }, { "isAllDay", event.isAllDay },
                    { "isSelected", isSelected(event.id) }, { "location", event.location.value_or(QString()) } } });
        }
    }
    m_agendaRows->setRows(std::move(rows));
}

QString CalendarPageModel::agendaDayTitle(int row) const
{
    if (row < 0 || row >= m_agendaRows->count())
        return {};
    return m_agendaRows->rows()[row].values.value(QStringLiteral("dayTitle")).toString();
}

QString CalendarPageModel::unreadableText(const QStringList& files)
{
    if (files.isEmpty())
        return {};
    if (files.size() == 1)
        return QStringLiteral("Could not read ") + files.first();
    return QStringLiteral("Could not read %1 files, among them %2").arg(files.size()).arg(files.first());
}

bool CalendarPageModel::hasCalendars() const
{
    return !m_model->calendars().isEmpty();
}

void CalendarPageModel::rebuildVisibilityRows()
{
    QList<KeyedListModel::Row> rows;
    for (const CalendarModel::SourceGroup& group : m_model->calendarsBySource()) {
        rows.append({ QStringLiteral("source:") + group.source.id,
            { { "kind", QStringLiteral("source") }, { "calendarID", QString() }, { "title", group.source.title }, { "colorHex", QString() },
                { "shown", true }, { "problem", QString() }, { "accessibleName", group.source.title } } });
        for (const CalendarSummary& summary : group.calendars) {
            const bool shown = m_model->isVisible(summary.id);
            const QString problem = unreadableText(summary.unreadableFiles);
            QString accessible = summary.title + (shown ? QStringLiteral(", shown") : QStringLiteral(", hidden"));
            if (!problem.isEmpty())
                accessible += QStringLiteral(", ") + problem;
            rows.append({ QStringLiteral("calendar:") + summary.id,
                { { "kind", QStringLiteral("calendar") }, { "calendarID", summary.id }, { "title", summary.title },
                    { "colorHex", summary.colorHex }, { "shown", shown }, { "problem", problem }, { "accessibleName", accessible } } });
        }
    }
    m_visibilityRows->setRows(std::move(rows));
    emit visibilityRowsChanged();
}

} // namespace vantle

#include "moc_CalendarPageModel.cpp"
