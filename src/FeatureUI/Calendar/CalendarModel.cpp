/*
 * Loads the calendars and events for a range of dates and publishes them to the page through
 * change signals. A date becomes a range in visibleRange, and reloadRange fetches that range from
 * the provider in several asynchronous steps before it publishes the result in one go. Visibility
 * changes, provider changes and zone changes all end in reloadRange, where a ticket lets only the
 * newest call publish. The last range is what was asked for, while the loaded range is what the
 * held events belong to; the two differ while a load is running.
 */
#include "FeatureUI/Calendar/CalendarModel.h"

#include "CoreModels/EnumTraits.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Persistence/SettingsStore.h"
#include "Platform/UserDefaults.h"
#include "Providers/CalendarProviding.h"
#include "SearchIndexing/VisibleReads.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vantle {

namespace {

const QString kHiddenCalendarIDsKey = QStringLiteral("calendar.hiddenCalendarIDs");
constexpr qint64 kDaySeconds = 86'400;
// Used only when the calendar cannot resolve the month: 30 times kDaySeconds. The agenda's
// fallback below is likewise kAgendaDays times kDaySeconds.
constexpr qint64 kMonthFallbackSeconds = 2'592'000;
constexpr qint64 kAgendaFallbackSeconds = 1'209'600;
constexpr int kAgendaDays = 14;
// How often the zone is read again: a moved computer shows its new days within a minute.
constexpr int kZoneCheckMs = 60'000;

// The stored hidden set; nothing for an absent, unreadable or non-array value.
QSet<QString> readHidden(const SettingsStore* settings)
{
    QSet<QString> hidden;
    if (!settings)
        return hidden;
    try {
        const std::optional<QString> text = settings->jsonText(kHiddenCalendarIDsKey);
        if (!text)
            return hidden;
        const nlohmann::json value = nlohmann::json::parse(text->toStdString());
        if (!value.is_array())
            return {};
        for (const auto& element : value) {
            // One element that is not a string voids the whole list: ["a", 5] gives an empty set,
            // not one holding "a".
            if (!element.is_string())
                return {};
            hidden.insert(QString::fromStdString(element.get<std::string>()));
        }
    } catch (...) {
        return {};
    }
    return hidden;
}

// By start, then end, stable; the keys are read once per event, not once per comparison.
QList<CalendarEvent> sortedByStartThenEnd(QList<CalendarEvent> events)
{
    struct Key {
        qint64 start;
        qint64 end;
        qsizetype index;
    };
    QList<Key> keys;
    keys.reserve(events.size());
    for (qsizetype i = 0; i < events.size(); ++i)
        keys.append({ events[i].start.toMSecsSinceEpoch(), events[i].end.toMSecsSinceEpoch(), i });
    const auto byStartThenEnd = [](const Key& a, const Key& b) {
        if (a.start != b.start)
            return a.start < b.start;
        return a.end < b.end;
    };
    // The provider mostly answers in this order already: a month's events are
    // then kept as they are, not moved one by one into a second list.
    if (std::is_sorted(keys.cbegin(), keys.cend(), byStartThenEnd))
        return events;
    std::stable_sort(keys.begin(), keys.end(), byStartThenEnd);
    QList<CalendarEvent> sorted;
    sorted.reserve(events.size());
    for (const Key& key : keys)
        sorted.append(std::move(events[key.index]));
    return sorted;
}

} // namespace

CalendarModel::CalendarModel(std::shared_ptr<CalendarProviding> calendarProvider, std::shared_ptr<SettingsStore> settings,
    CalendarHelper baseCalendar, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_baseCalendar(std::move(baseCalendar))
    , m_defaults(defaults)
    , m_calendarProvider(std::move(calendarProvider))
    , m_settings(std::move(settings))
{
    m_hiddenCalendarIDs = readHidden(m_settings.get());
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        // weekDayCountChanged is emitted from here alone, so setWeekDayCount relies on the
        // defaults reporting its write.
        if (key == PreferenceKey::calendarWeekDayCount.name)
            emit weekDayCountChanged();
    });
    connect(&m_zoneTimer, &QTimer::timeout, this, &CalendarModel::checkZone);
}

CalendarModel::~CalendarModel() = default;

template<class T, class Signal> void CalendarModel::assign(T& member, T value, Signal changed)
{
    // Compared before the move, as value is spent afterwards. The member is stored before the
    // signal goes out, so a slot that reads it back gets the new value.
    const bool differs = !(member == value);
    member = std::move(value);
    if (differs)
        emit(this->*changed)();
}

QString CalendarModel::title(ViewMode mode)
{
    switch (mode) {
    case ViewMode::week:
        return QStringLiteral("Week");
    case ViewMode::month:
        return QStringLiteral("Month");
    case ViewMode::agenda:
        return QStringLiteral("Agenda");
    }
    return {};
}

QString CalendarModel::rawValue(ViewMode mode)
{
    switch (mode) {
    case ViewMode::week:
        return QStringLiteral("week");
    case ViewMode::month:
        return QStringLiteral("month");
    case ViewMode::agenda:
        return QStringLiteral("agenda");
    }
    return {};
}

std::optional<CalendarModel::ViewMode> CalendarModel::viewModeFromRaw(const QString& raw)
{
    // Searching through rawValue keeps both directions in step. The match is case-sensitive, and a
    // new mode must be added to this list to be found.
    for (const ViewMode mode : { ViewMode::week, ViewMode::month, ViewMode::agenda }) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

QString CalendarModel::accessText() const
{
    return vantle::rawValue(m_access);
}

void CalendarModel::setViewMode(ViewMode mode)
{
    // Only the mode changes here. The events stay those of the loaded range until someone calls
    // reload, which then resolves its date in the new mode.
    assign(m_viewMode, mode, &CalendarModel::viewModeChanged);
}

CalendarHelper CalendarModel::calendar() const
{
    return CalendarLayout::calendar(m_baseCalendar, readDefault(m_defaults, PreferenceKey::calendarWeekStart));
}

int CalendarModel::weekDayCount() const
{
    return readDefault(m_defaults, PreferenceKey::calendarWeekDayCount) == 5 ? 5 : 7;
}

std::optional<QString> CalendarModel::colorHex(const QString& calendarID) const
{
    for (const CalendarSummary& summary : m_calendars) {
        if (summary.id == calendarID)
            return summary.colorHex;
    }
    return std::nullopt;
}

bool CalendarModel::isVisible(const QString& calendarID) const
{
    return !m_hiddenCalendarIDs.contains(calendarID);
}

void CalendarModel::saveHidden()
{
    if (!m_settings)
        return;
    QStringList sorted(m_hiddenCalendarIDs.begin(), m_hiddenCalendarIDs.end());
    // A hash set has no fixed order; sorting makes the same set give the same stored text.
    sorted.sort();
    nlohmann::json array = nlohmann::json::array();
    for (const QString& id : sorted)
        array.push_back(id.toStdString());
    try {
        m_settings->setJsonText(QString::fromStdString(array.dump()), kHiddenCalendarIDsKey);
    } catch (...) {
        // The change holds in memory until the next write succeeds.
    }
}

void CalendarModel::setVisible(bool visible, const QString& calendarID)
{
    if (visible)
        m_hiddenCalendarIDs.remove(calendarID);
    else
        m_hiddenCalendarIDs.insert(calendarID);
    emit hiddenCalendarIDsChanged();
    saveHidden();
    // Hidden calendars are left out when events are fetched, not when they are shown, so a change
    // of visibility needs a new fetch. The returned task is not awaited: a QCoro task starts
    // running at once and goes on without its handle.
    if (m_lastRange)
        reloadRange(*m_lastRange);
}

void CalendarModel::setWeekDayCount(int count)
{
    const int normalised = count == 5 ? 5 : 7;
    if (normalised == weekDayCount())
        return;
    writeDefault(m_defaults, PreferenceKey::calendarWeekDayCount, qint64(normalised));
    if (m_lastRange)
        reloadRange(*m_lastRange);
}

QList<CalendarSummary> CalendarModel::writableCalendars() const
{
    QList<CalendarSummary> result;
    for (const CalendarSummary& summary : m_calendars) {
        if (summary.allowsContentModifications)
            result.append(summary);
    }
    return result;
}

void CalendarModel::start(const QDateTime& date)
{
    if (m_follower.isStarted())
        return;
    // Until the reload below has set a last range, a change signal finds none and reloadLastRange
    // returns without loading.
    m_follower.start([this] { return m_calendarProvider->changes(); }, [this] { return reloadLastRange(); });
    reload(date);
}

QCoro::Task<void> CalendarModel::reloadLastRange()
{
    if (!m_lastRange)
        co_return;
    QCoro::Task<void> pending = reloadRange(*m_lastRange);
    co_await std::move(pending);
}

QCoro::Task<void> CalendarModel::reload(QDateTime date)
{
    // Kept as the date itself, not the range, so that checkZone can resolve the days anew.
    m_lastDate = date;
    QCoro::Task<void> pending = reloadRange(visibleRange(date));
    co_await std::move(pending);
}

CalendarModel::Range CalendarModel::visibleRange(const QDateTime& date, ViewMode mode) const
{
    const CalendarHelper c = calendar();
    switch (mode) {
    case ViewMode::week: {
        const QList<QDateTime> days = CalendarLayout::weekDays(date, weekDayCount(), c);
        if (days.isEmpty())
            return { date, date.addSecs(kDaySeconds) };
        // The range ends at the midnight after the last day: when that day is Friday 7 March, the
        // end is the start of Saturday 8 March. Stepping by calendar day matters because a clock
        // change can make a day 23 or 25 hours long.
        const auto end = c.addingDays(1, c.startOfDay(days.last()));
        if (!end)
            return { date, date.addSecs(kDaySeconds) };
        return { c.startOfDay(days.first()), *end };
    }
    case ViewMode::month: {
        const auto month = c.monthInterval(date);
        if (!month)
            return { date, date.addSecs(kMonthFallbackSeconds) };
        // Every day the grid shows, the neighbouring months' days too: a
        // cell of 31 December in January's grid lists all of its events.
        const QList<QList<CalendarLayout::MonthCell>> grid = CalendarLayout::monthGrid(date, c);
        if (grid.isEmpty() || grid.last().isEmpty())
            return { month->start, month->end };
        const auto end = c.addingDays(1, grid.last().last().date);
        // Taking the earlier start and the later end guarantees that the range covers at least the
        // whole month, even if the grid should begin later or end sooner.
        return { std::min(grid.first().first().date, month->start), end ? std::max(*end, month->end) : month->end };
    }
    case ViewMode::agenda: {
        // The agenda starts at midnight rather than at the given time, so a date of 15:00 still
        // brings in that day's morning events. Start and end fall back separately when the
        // calendar cannot resolve them.
        const QDateTime start = c.startOfDay(date);
        const auto end = start.isValid() ? c.addingDays(kAgendaDays, start) : std::nullopt;
        return { start.isValid() ? start : date, end ? *end : date.addSecs(kAgendaFallbackSeconds) };
    }
    }
    return { date, date.addSecs(kDaySeconds) };
}

void CalendarModel::setZoneSource(std::function<QTimeZone()> zone)
{
    m_zoneSource = std::move(zone);
    // The first check comes one interval after this call; setting a source does not read the zone
    // at once. An empty function stops the timer and leaves the current zone in place.
    if (m_zoneSource)
        m_zoneTimer.start(kZoneCheckMs);
    else
        m_zoneTimer.stop();
}

void CalendarModel::checkZone()
{
    if (!m_zoneSource)
        return;
    QTimeZone zone = m_zoneSource();
    if (!zone.isValid() || zone == m_baseCalendar.timeZone())
        return;
    // Only the zone is replaced; locale and first weekday carry over. The old range would be wrong
    // here: midnight at UTC+1 is 23:00 UTC, but at UTC+9 it is 15:00 UTC, so the range is resolved
    // from the date again.
    m_baseCalendar = CalendarHelper(std::move(zone), m_baseCalendar.locale(), m_baseCalendar.firstWeekday());
    if (m_lastDate)
        reload(*m_lastDate);
}

QCoro::Task<void> CalendarModel::requestAccess()
{
    try {
        auto request = m_calendarProvider->requestAccess();
        (void)co_await std::move(request);
    } catch (...) { }
}

QCoro::Task<void> CalendarModel::reloadRange(Range range)
{
    // The model may be destroyed while this coroutine is suspended. The guarded pointer turns null
    // then, and current tests it before touching m_generation, which is a member of the model.
    QPointer<CalendarModel> self(this);
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    if (!(m_lastRange && *m_lastRange == range)) {
        // Set before the first suspension, so a change signal that arrives during the load reloads
        // this range and not the previous one.
        m_lastRange = range;
        emit lastRangeChanged();
    }
    const auto current = [&] { return self && m_generation.isCurrent(ticket); };
    // Until its events are in: the range on screen is read ahead of indexing.
    VisibleReads::Hold reading = m_visibleReads ? m_visibleReads->hold() : VisibleReads::Hold();

    auto status = m_calendarProvider->authorizationStatus();
    const ProviderAuthorization access = co_await std::move(status);
    // Checked after each await: another reload may have begun or the model may be gone, and in
    // both cases no member may be touched. When ranges A and B are requested in quick succession,
    // A stops here even if its answer arrives last.
    if (!current())
        co_return;
    auto listing = m_calendarProvider->calendars();
    const QList<CalendarSummary> calendars = co_await std::move(listing);
    if (!current())
        co_return;

    QList<CalendarEvent> events;
    // Without full access the events stay empty and are still published, which clears those loaded
    // under an earlier grant.
    if (access == ProviderAuthorization::fullAccess) {
        QSet<QString> visible;
        for (const CalendarSummary& summary : calendars) {
            if (!m_hiddenCalendarIDs.contains(summary.id))
                visible.insert(summary.id);
        }
        try {
            // The set names the calendars to read. With every calendar hidden it is passed as an
            // empty set, not as a missing one.
            auto fetch = m_calendarProvider->events(range.start, range.end, std::optional<QSet<QString>>(std::move(visible)));
            events = co_await std::move(fetch);
        } catch (...) {
            // A failed fetch counts as an empty range: the old events are replaced, and the load
            // still completes.
            events.clear();
        }
        // Releases the hold as soon as the read is over, before sorting and publishing. On an
        // early return above, the local's destructor releases it.
        reading = VisibleReads::Hold();
        if (!current())
            co_return;
        events = sortedByStartThenEnd(std::move(events));
    }

    // Nothing is awaited from here on, so no other reload can resume between these assignments
    // unless a slot runs an event loop. Access and calendars go first, so slots on eventsChanged
    // already find the calendars the events belong to.
    assign(m_access, access, &CalendarModel::accessChanged);
    assign(m_calendars, calendars, &CalendarModel::calendarsChanged);
    m_calendarsBySource = grouped(calendars);
    emit calendarsBySourceChanged();
    // Set with the events, not before: what the calendars' change rebuilds still shows the old period.
    const bool rangeChanged = !(m_loadedRange && *m_loadedRange == range);
    // Stored before eventsChanged, so a slot that calls holdsEventsAround judges the new events by
    // their own range. The range's signal follows once both are in place.
    m_loadedRange = range;
    assign(m_events, std::move(events), &CalendarModel::eventsChanged);
    if (rangeChanged)
        emit loadedRangeChanged();
    // Comes last, so that the first observer finds every other field filled. It is never reset,
    // and later reloads leave it true.
    assign(m_hasLoaded, true, &CalendarModel::hasLoadedChanged);
}

bool CalendarModel::holdsEventsAround(const QDateTime& date) const
{
    if (!m_loadedRange)
        return true;
    const Range wanted = visibleRange(date);
    // Containment is enough, equality is not needed: a loaded month from 30 December to 3 February
    // holds the week of 6 to 13 January, so a switch to that week can be shown without waiting.
    return m_loadedRange->start <= wanted.start && wanted.end <= m_loadedRange->end;
}

QList<CalendarModel::SourceGroup> CalendarModel::grouped(const QList<CalendarSummary>& calendars)
{
    QList<SourceGroup> groups;
    // Maps an account to its position in groups. A position stays valid when append reallocates
    // the list, where a pointer or reference to a group would not.
    QHash<QString, qsizetype> indexBySource;
    for (const CalendarSummary& summary : calendars) {
        auto found = indexBySource.find(summary.source.id);
        if (found == indexBySource.end()) {
            found = indexBySource.insert(summary.source.id, groups.size());
            groups.append({ summary.source, {} });
        }
        groups[*found].calendars.append(summary);
    }
    // QString's operator< compares UTF-16 code units: upper case before lower case.
    std::stable_sort(
        groups.begin(), groups.end(), [](const SourceGroup& a, const SourceGroup& b) { return a.source.title < b.source.title; });
    return groups;
}

} // namespace vantle

#include "moc_CalendarModel.cpp"
