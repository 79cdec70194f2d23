/*
 * Loads the reminders due today from the provider and publishes them twice, as a plain list and as
 * keyed rows for the views. After start, a reload is triggered by the provider's changes, by a
 * minute tick on a new day and by a request for access. Reloads can overlap, so each takes a
 * ticket and checks it after every wait; one that has been overtaken stops without publishing.
 * Filtering and ordering happen in dueToday, which depends on its arguments alone.
 */
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"

#include "FeatureUI/Reminders/ReminderStoredOrder.h"

#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "Persistence/SettingsStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Providers/RemindersProviding.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace vantle {
namespace {

// rowOf fills these same names, so a role added or renamed here has to change there too.
const QStringList kTaskRoles { QStringLiteral("title"), QStringLiteral("listID"), QStringLiteral("isCompleted"), QStringLiteral("priority"),
    QStringLiteral("isSubtask"), QStringLiteral("hasTime"), QStringLiteral("due") };

struct DayInterval {
    QDateTime start;
    QDateTime end;
};

// The local day around `now` as a half-open interval: 15:30 on 10 March gives 10 March's start up
// to, but not including, 11 March's. None when the calendar cannot produce valid bounds.
std::optional<DayInterval> dayOf(const QDateTime& now, const CalendarHelper& calendar)
{
    const QDateTime start = calendar.startOfDay(now);
    const std::optional<QDateTime> end = calendar.addingDays(1, start);
    if (!start.isValid() || !end || !end->isValid())
        return std::nullopt;
    // The end goes through startOfDay again, so it is a true start of day by the calendar's own
    // rule.
    return DayInterval { start, calendar.startOfDay(*end) };
}

KeyedListModel::Row rowOf(const Reminder& reminder, const CalendarHelper& calendar)
{
    // A due date without a clock time also yields a moment here; hasTime is what tells the two
    // apart. Without a due date the role holds an invalid QDateTime.
    const std::optional<QDateTime> due = reminder.due ? reminder.due->referenceDate(calendar) : std::nullopt;
    return { reminder.id.calendarItemIdentifier,
        { { QStringLiteral("title"), reminder.title }, { QStringLiteral("listID"), reminder.listID },
            { QStringLiteral("isCompleted"), reminder.isCompleted }, { QStringLiteral("priority"), int(reminder.priority) },
            { QStringLiteral("isSubtask"), reminder.parentID.has_value() },
            { QStringLiteral("hasTime"), reminder.due && reminder.due->hasTime() },
            { QStringLiteral("due"), due.value_or(QDateTime()) } } };
}

QList<Reminder> awaitedOrEmpty(const QList<Reminder>* list)
{
    return list ? *list : QList<Reminder>();
}

} // namespace

const QString FocusTasksModel::kSortKey = QStringLiteral("reminders.sort.smart.today");
const QString FocusTasksModel::kManualOrderKey = QStringLiteral("reminders.manualOrder.smart.today");

FocusTasksModel::FocusTasksModel(std::shared_ptr<RemindersProviding> provider, std::shared_ptr<SettingsStore> settings,
    CalendarHelper calendar, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_settings(std::move(settings))
    , m_calendar(std::move(calendar))
    , m_clock(clock ? std::move(clock) : Clock::system())
    , m_rows(std::make_unique<KeyedListModel>(kTaskRoles))
{ }

FocusTasksModel::~FocusTasksModel()
{
    // Outdates the tickets of reloads still waiting. They may resume after the object is gone,
    // which is why reload tests its guard before it touches m_generation.
    m_generation.invalidate();
}

int FocusTasksModel::completedCount() const
{
    return int(std::count_if(m_tasks.cbegin(), m_tasks.cend(), [](const Reminder& r) { return r.isCompleted; }));
}

void FocusTasksModel::start()
{
    // A second call must not start another follower or clock. Until the first call nothing is
    // loaded, as the constructor asks the provider for nothing.
    if (m_started)
        return;
    m_started = true;
    m_follower.start([this] { return m_provider->changes(); }, [this] { return reload(); });
    auto loading = reload(); // detached; frees itself when done
    Q_UNUSED(loading);
    // Midnight, a changed clock and a resume all show up as a minute tick on a new day.
    m_minutes = std::make_unique<MinuteClock>(m_clock);
    connect(m_minutes.get(), &MinuteClock::nowChanged, this, &FocusTasksModel::reloadIfNewDay);
}

void FocusTasksModel::reloadIfNewDay()
{
    // The loaded day is invalid until a reload has finished, so ticks before that start nothing.
    // The test is for a different day, not a later one, so a clock set back also reloads.
    if (!m_loadedDay.isValid() || m_calendar.localDay(m_clock->now()) == m_loadedDay)
        return;
    auto loading = reload(); // detached; frees itself when done
    Q_UNUSED(loading);
}

QCoro::Task<void> FocusTasksModel::reload()
{
    QPointer<FocusTasksModel> guard(this);
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    // The local copy keeps the provider alive across the waits, even when the model is destroyed
    // meanwhile.
    std::shared_ptr<RemindersProviding> provider = m_provider;
    auto asking = provider->authorizationStatus();
    const ProviderAuthorization access = co_await std::move(asking);
    // Repeated after each wait, because the model may have been destroyed or a newer reload begun.
    // The order matters: m_generation is a member and can be read only once the guard holds.
    if (!guard || !m_generation.isCurrent(ticket))
        co_return;
    if (access != ProviderAuthorization::fullAccess) {
        if (access != m_access) {
            m_access = access;
            emit accessChanged();
        }
        // Without full access the list is emptied and still counts as loaded, so views can tell a
        // refusal from a load in progress. The day is recorded as well, which lets a new day ask
        // again.
        setTasks({});
        m_loadedDay = m_calendar.localDay(m_clock->now());
        if (!m_hasLoaded) {
            m_hasLoaded = true;
            emit hasLoadedChanged();
        }
        co_return;
    }
    // One reading serves the queries, the filter and the recorded day. If midnight passes during
    // the waits, the old day is recorded and the next minute tick reloads.
    const QDateTime now = m_clock->now();
    const std::optional<DayInterval> day = dayOf(now, m_calendar);
    const QDateTime start = day ? day->start : now;
    const QDateTime end = day ? day->end : now;

    const ReminderQuery openQuery = ReminderQuery::incomplete(std::nullopt, end, std::nullopt);
    auto openTask = provider->reminders(openQuery);
    // A failed query is captured rather than thrown and later counts as an empty list, so open
    // tasks still appear when the completed ones cannot be read.
    const Captured<QList<Reminder>> open = co_await captured(std::move(openTask));
    if (!guard || !m_generation.isCurrent(ticket))
        co_return;
    const ReminderQuery doneQuery = ReminderQuery::completed(start, std::nullopt, std::nullopt);
    auto doneTask = provider->reminders(doneQuery);
    const Captured<QList<Reminder>> done = co_await captured(std::move(doneTask));
    if (!guard || !m_generation.isCurrent(ticket))
        co_return;
    auto listsTask = provider->lists();
    const QList<CalendarSummary> lists = co_await std::move(listsTask);
    // An older reload that ends after a newer one began publishes nothing.
    if (!guard || !m_generation.isCurrent(ticket))
        co_return;

    // Open tasks go first: dueToday keeps the first entry for an identifier, so a task completed
    // between the two queries shows as open in this pass.
    QList<Reminder> all = awaitedOrEmpty(open ? &*open : nullptr);
    all.append(awaitedOrEmpty(done ? &*done : nullptr));
    if (m_access != ProviderAuthorization::fullAccess) {
        m_access = ProviderAuthorization::fullAccess;
        emit accessChanged();
    }
    QHash<QString, QString> colors;
    for (const CalendarSummary& list : lists) {
        // When two lists share an id, the first one's colour stays.
        if (!colors.contains(list.id))
            colors.insert(list.id, list.colorHex);
    }
    // Colours are published before the tasks, so whoever reacts to tasksChanged already finds the
    // colours of the new rows.
    if (colors != m_listColorHex) {
        m_listColorHex = std::move(colors);
        emit listColorHexChanged();
    }
    // Read after the waits, so the newest stored sort order applies.
    const auto [option, manual] = storedOrder(*m_settings);
    setTasks(dueToday(all, now, m_calendar, option, manual));
    m_loadedDay = m_calendar.localDay(now);
    if (!m_hasLoaded) {
        m_hasLoaded = true;
        emit hasLoadedChanged();
    }
}

QCoro::Task<void> FocusTasksModel::requestAccess()
{
    QPointer<FocusTasksModel> guard(this);
    std::shared_ptr<RemindersProviding> provider = m_provider;
    auto asking = provider->requestAccess();
    const Captured<bool> granted = co_await captured(std::move(asking));
    // The answer is not used: reload asks for the status itself, so a grant, a refusal and a
    // failed request take the same path.
    Q_UNUSED(granted);
    if (!guard)
        co_return;
    auto loading = reload();
    co_await std::move(loading);
}

void FocusTasksModel::askForAccess()
{
    auto asking = requestAccess(); // detached; frees itself when done
    Q_UNUSED(asking);
}

std::optional<Reminder> FocusTasksModel::task(const QString& key) const
{
    // Searches today's published tasks, so a reminder due on another day is not found even if it
    // exists.
    for (const Reminder& reminder : m_tasks) {
        if (reminder.id.calendarItemIdentifier == key)
            return reminder;
    }
    return std::nullopt;
}

void FocusTasksModel::setTasks(QList<Reminder> tasks)
{
    // An unchanged list stops here, so a reload that finds nothing new sends no signal.
    if (tasks == m_tasks)
        return;
    m_tasks = std::move(tasks);
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_tasks.size());
    for (const Reminder& reminder : std::as_const(m_tasks))
        rows.append(rowOf(reminder, m_calendar));
    // The rows are replaced before the signal, so listeners find the list and the row model in
    // step.
    m_rows->setRows(std::move(rows));
    emit tasksChanged();
}

QList<Reminder> FocusTasksModel::dueToday(const QList<Reminder>& reminders, const QDateTime& now, const CalendarHelper& calendar,
    ReminderSortOption order, const QStringList& manualOrder)
{
    const std::optional<DayInterval> day = dayOf(now, calendar);
    if (!day)
        return {};
    QSet<QString> taken;
    QList<Reminder> open;
    QList<Reminder> completed;
    for (const Reminder& reminder : reminders) {
        if (taken.contains(reminder.id.calendarItemIdentifier))
            continue;
        // Recorded before the due and day checks, so a first entry that is dropped still shuts out
        // later ones with its identifier.
        taken.insert(reminder.id.calendarItemIdentifier);
        if (!reminder.due)
            continue;
        const std::optional<QDateTime> moment = reminder.due->referenceDate(calendar);
        // A task due at today's first moment is in, one due at tomorrow's first moment is out, and
        // overdue tasks from earlier days are left out.
        if (!moment || *moment < day->start || *moment >= day->end)
            continue;
        // A completed task must also have been completed today: due today but ticked off
        // yesterday, or without a completion date, it is dropped.
        if (!reminder.isCompleted)
            open.append(reminder);
        else if (reminder.completionDate && *reminder.completionDate >= day->start)
            completed.append(reminder);
    }
    // The chosen order is applied to a list already sorted by due date; when due date is the
    // choice, one pass is enough.
    open = RemindersOrdering::sorted(std::move(open), ReminderSortOption::dueDate, {}, calendar);
    if (order != ReminderSortOption::dueDate)
        open = RemindersOrdering::sorted(std::move(open), order, manualOrder, calendar);
    QList<Reminder> result;
    // Nesting arranges the entries, but just the reminders are kept, in the sequence it gives.
    for (const RemindersOrdering::Entry& entry : RemindersOrdering::nested(open, {}))
        result.append(entry.reminder);
    // Latest completion first, with equal times keeping their order. Dereferencing the dates is
    // valid because the loop above admits no completed task without one.
    std::stable_sort(
        completed.begin(), completed.end(), [](const Reminder& a, const Reminder& b) { return *a.completionDate > *b.completionDate; });
    result.append(completed);
    return result;
}

std::pair<ReminderSortOption, QStringList> FocusTasksModel::storedOrder(const SettingsStore& settings)
{
    // Reads the order stored for the Reminders smart view of today, so this list is sorted by the
    // same choice.
    return ReminderStoredOrder::storedOrder(RemindersViewSelection::smart(ReminderSmartView::today), settings);
}

} // namespace vantle

#include "moc_FocusTasksModel.cpp"
