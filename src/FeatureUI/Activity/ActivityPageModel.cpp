/*
 * Turns the activity log into the day sections of a page that shows either recent edits or the
 * trash, and starts undos from it. load() reads entries from the store into m_entries; rebuild()
 * filters them, groups them by day and hands the rows to m_sections. A change of the origin or
 * kind filter needs rebuild() alone, while the mode and the date window also change what is read.
 * The coroutines hold the page by QPointer and check it after waiting, since it can be destroyed
 * meanwhile, and a generation ticket keeps an outdated load from taking effect.
 */
#include "FeatureUI/Activity/ActivityPageModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Activity/ActivityLogging.h"
#include "FeatureUI/Design/ItemKindLook.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/ActivityLogStore.h"
#include "Platform/CapturedTask.h"

#include <algorithm>

namespace vantle {

namespace {

// The singleton must exist and hold its services before a page is built through the default
// constructor; Q_ASSERT_X checks this in debug builds only.
AppServices& installedServices()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    Q_ASSERT_X(services, "ActivityPageModel", "the service container is installed before QML loads");
    return *services;
}

QVariantMap option(const QString& value, const QString& label)
{
    return { { QStringLiteral("value"), value }, { QStringLiteral("label"), label } };
}

} // namespace

ActivityPageModel::ActivityPageModel(QObject* parent)
    : ActivityPageModel(installedServices(), MinuteClock::defaultClock(), CalendarHelper::current(), parent)
{ }

// The names given to m_sections are the roles of one section, and rebuild() fills each section row
// with these same four keys.
ActivityPageModel::ActivityPageModel(AppServices& services, std::shared_ptr<Clock> clock, CalendarHelper calendar, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_clock(std::move(clock))
    , m_calendar(std::move(calendar))
    , m_sections(std::make_unique<KeyedListModel>(QStringList { "title", "showsUndoAll", "groupID", "rows" }))
{ }

ActivityPageModel::~ActivityPageModel() = default;

void ActivityPageModel::appear()
{
    if (m_shown)
        return;
    m_shown = true;
    // One load now, then one per change of the log while shown.
    m_follower.start([this] { return m_services.activityLog()->changes(); }, [this] { return load(QPointer(this)); },
        [this] { return load(QPointer(this)); });
}

void ActivityPageModel::disappear()
{
    // Whatever is still loading lands without effect.
    m_generation.invalidate();
    // Tested only after the invalidation above, because reload() can start a load on a page that
    // is not shown.
    if (!m_shown)
        return;
    m_shown = false;
    m_follower.stop();
}

void ActivityPageModel::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit modeChanged();
    // The entries held are still those of the last load, so this lays them out under the new
    // mode's rules until load() replaces them. A page that is not shown loads at its next
    // appear().
    rebuild();
    if (m_shown)
        load(QPointer(this));
}

QString ActivityPageModel::modeText() const
{
    return m_mode == Mode::trash ? QStringLiteral("trash") : QStringLiteral("recentlyEdited");
}

void ActivityPageModel::setModeText(const QString& text)
{
    setMode(text == u"trash" ? Mode::trash : Mode::recentlyEdited);
}

QString ActivityPageModel::originFilter() const
{
    return m_originFilter ? rawValue(*m_originFilter) : QString();
}

void ActivityPageModel::setOriginFilter(const QString& raw)
{
    // A text that is no raw value, such as the empty value of the "All Origins" option, clears the
    // filter. rebuild() is enough, because m_entries holds the entries as read, before this
    // filter.
    const std::optional<ActivityEntry::Origin> origin = fromRawValue<ActivityEntry::Origin>(raw);
    if (origin == m_originFilter)
        return;
    m_originFilter = origin;
    emit filtersChanged();
    rebuild();
}

QString ActivityPageModel::kindFilter() const
{
    return m_kindFilter ? rawValue(*m_kindFilter) : QString();
}

void ActivityPageModel::setKindFilter(const QString& raw)
{
    const std::optional<ItemKind> kind = fromRawValue<ItemKind>(raw);
    if (kind == m_kindFilter)
        return;
    m_kindFilter = kind;
    emit filtersChanged();
    rebuild();
}

// The window bounds what is read, so it takes a new load and not just a rebuild(). On a hidden
// page or in the trash only the value is stored and announced; the next load of recent edits picks
// it up.
void ActivityPageModel::setDateFilter(DateFilter filter)
{
    if (filter == m_dateFilter)
        return;
    m_dateFilter = filter;
    emit filtersChanged();
    // The trash window is always the last 30 days.
    if (m_shown && m_mode == Mode::recentlyEdited)
        load(QPointer(this));
}

QString ActivityPageModel::dateFilterText() const
{
    switch (m_dateFilter) {
    case DateFilter::today:
        return QStringLiteral("today");
    case DateFilter::sevenDays:
        return QStringLiteral("sevenDays");
    case DateFilter::thirtyDays:
        return QStringLiteral("thirtyDays");
    case DateFilter::all:
        return QStringLiteral("all");
    }
    return {};
}

// Finds the case by trying each one: the filter is set for a moment so that dateFilterText() gives
// its text, then put back. It has to be back before setDateFilter() runs, or that would see no
// change and return without a signal. For "sevenDays" the second round matches. A text that
// matches no case leaves the filter as it is.
void ActivityPageModel::setDateFilterText(const QString& raw)
{
    for (const DateFilter filter : { DateFilter::today, DateFilter::sevenDays, DateFilter::thirtyDays, DateFilter::all }) {
        const DateFilter previous = std::exchange(m_dateFilter, filter);
        const bool matches = dateFilterText() == raw;
        m_dateFilter = previous;
        if (matches) {
            setDateFilter(filter);
            return;
        }
    }
}

QString ActivityPageModel::originLabel() const
{
    return m_originFilter ? label(*m_originFilter) : QStringLiteral("All Origins");
}

QString ActivityPageModel::kindLabel() const
{
    return m_kindFilter ? label(*m_kindFilter) : QStringLiteral("All Types");
}

// The empty value that comes first stands for no filter; the other options follow the order of the
// enum's cases.
QVariantList ActivityPageModel::originOptions()
{
    QVariantList options { option(QString(), QStringLiteral("All Origins")) };
    for (const auto& [origin, raw] : EnumTraits<ActivityEntry::Origin>::cases)
        options.append(option(QString::fromLatin1(raw), label(origin)));
    return options;
}

QVariantList ActivityPageModel::kindOptions()
{
    QVariantList options { option(QString(), QStringLiteral("All Types")) };
    for (const auto& [kind, raw] : EnumTraits<ItemKind>::cases)
        options.append(option(QString::fromLatin1(raw), label(kind)));
    return options;
}

QVariantList ActivityPageModel::dateOptions()
{
    return { option(QStringLiteral("today"), label(DateFilter::today)), option(QStringLiteral("sevenDays"), label(DateFilter::sevenDays)),
        option(QStringLiteral("thirtyDays"), label(DateFilter::thirtyDays)), option(QStringLiteral("all"), label(DateFilter::all)) };
}

QString ActivityPageModel::title() const
{
    return isTrash() ? QStringLiteral("Trash") : QStringLiteral("Recently Edited");
}

QString ActivityPageModel::subtitle() const
{
    return isTrash() ? QStringLiteral("Items Vantle deleted in the last 30 days.")
                     : QStringLiteral("Every action Vantle made, newest first.");
}

QString ActivityPageModel::symbol() const
{
    return isTrash() ? QStringLiteral("trash") : QStringLiteral("clock.arrow.circlepath");
}

QString ActivityPageModel::hue() const
{
    return isTrash() ? QStringLiteral("red") : QStringLiteral("indigo");
}

QString ActivityPageModel::emptySymbol() const
{
    return isTrash() ? QStringLiteral("trash") : QStringLiteral("clock");
}

QString ActivityPageModel::emptyMessage() const
{
    return isTrash() ? QStringLiteral("Nothing in Trash.")
                     : QStringLiteral("No activity yet \u2014 actions you take in Vantle show up here.");
}

QString ActivityPageModel::trashNote()
{
    // The activity log keeps an entry for 30 days (and the copies that
    // restore a deleted event or reminder as long), so a deletion does leave
    // Trash: the note says when, as each row's days left count down to it.
    return QStringLiteral("Restoring undoes the deletion. An item leaves Trash 30 days after it was deleted and can no longer be "
                          "restored here.");
}

QList<ActivityEntry> ActivityPageModel::filter(
    const QList<ActivityEntry>& entries, std::optional<ActivityEntry::Origin> origin, std::optional<ItemKind> kind)
{
    QList<ActivityEntry> kept;
    for (const ActivityEntry& entry : entries) {
        if ((!origin || entry.origin == *origin) && (!kind || entry.item.kind == *kind))
            kept.append(entry);
    }
    return kept;
}

// Groups by calendar day, not by 24-hour spans: entries at 23:00 and 01:00 are two hours apart and
// land in two groups. The search covers all groups made so far, so the input need not be sorted.
// Both sorts put the newest first, and being stable they leave entries with equal timestamps in
// their incoming order.
QList<ActivityPageModel::DayGroup> ActivityPageModel::group(const QList<ActivityEntry>& entries, const CalendarHelper& calendar)
{
    QList<DayGroup> groups;
    for (const ActivityEntry& entry : entries) {
        const LocalDate day = LocalDate::from(entry.timestamp, calendar);
        auto found = std::find_if(groups.begin(), groups.end(), [&](const DayGroup& group) { return group.day == day; });
        if (found == groups.end())
            groups.append({ day, { entry } });
        else
            found->entries.append(entry);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const DayGroup& a, const DayGroup& b) { return a.day > b.day; });
    for (DayGroup& group : groups) {
        std::stable_sort(group.entries.begin(), group.entries.end(),
            [](const ActivityEntry& a, const ActivityEntry& b) { return a.timestamp > b.timestamp; });
    }
    return groups;
}

// The earliest moment a load reads from. Today begins at the start of the day, while the other
// windows count back from the current time: at 15:00, sevenDays begins at 15:00 seven days
// earlier. `all` has no start.
std::optional<QDateTime> ActivityPageModel::since(DateFilter filter, const QDateTime& now, const CalendarHelper& calendar)
{
    switch (filter) {
    case DateFilter::today:
        return calendar.startOfDay(now);
    case DateFilter::sevenDays:
        return calendar.addingDays(-7, now);
    case DateFilter::thirtyDays:
        return calendar.addingDays(-30, now);
    case DateFilter::all:
        return std::nullopt;
    }
    return std::nullopt;
}

// Compares calendar days, so an entry from 23:59 already counts as yesterday one minute later. A
// day whose start the calendar cannot give has an empty title.
QString ActivityPageModel::dayTitle(const LocalDate& day, const QDateTime& now, const CalendarHelper& calendar)
{
    if (day == LocalDate::from(now, calendar))
        return QStringLiteral("Today");
    if (const std::optional<QDateTime> yesterday = calendar.addingDays(-1, now); yesterday && LocalDate::from(*yesterday, calendar) == day)
        return QStringLiteral("Yesterday");
    const std::optional<QDateTime> start = day.startDate(calendar);
    if (!start)
        return {};
    return DateText::format(*start, DateText::Skeleton::weekdayMonthDay, calendar);
}

// An entry without a group never equals `first`, so one such entry among grouped ones makes the
// result none, as does an empty list.
std::optional<QString> ActivityPageModel::commonGroupID(const QList<ActivityEntry>& entries)
{
    if (entries.isEmpty() || !entries.first().groupID)
        return std::nullopt;
    const QString& first = *entries.first().groupID;
    const bool shared = std::all_of(entries.cbegin(), entries.cend(), [&](const ActivityEntry& entry) { return entry.groupID == first; });
    return shared ? std::optional(first) : std::nullopt;
}

// A single entry has its own button, so a section needs at least two entries, all of one group:
// "a", "a" shows the button, while "a", "b" or "a" next to an ungrouped entry does not.
bool ActivityPageModel::showsUndoAll(Mode mode, const QList<ActivityEntry>& entries)
{
    return mode == Mode::recentlyEdited && entries.size() >= 2 && commonGroupID(entries).has_value();
}

// With the 30 days of Trash, a deletion 36 hours old gives 129600 / 86400 = 1 day elapsed and 29
// left. Past 30 days the result stays at 0.
int ActivityPageModel::daysLeft(const QDateTime& timestamp, const QDateTime& now)
{
    // Whole days elapsed, truncated toward zero (an entry stamped ahead of
    // the clock counts negative days and so more than 30 left).
    const qint64 elapsed = timestamp.secsTo(now) / 86400;
    return int(std::max<qint64>(0, kTrashDays - elapsed));
}

// The failure text does not depend on the button: an entry whose undo failed keeps its button as
// long as it is undoable and has no undoneAt. Once undoneAt is set, this sets neither a button
// title nor the not-undoable mark.
ActivityPageModel::RowTexts ActivityPageModel::rowTexts(
    const ActivityEntry& entry, Mode mode, std::optional<int> daysLeft, const CalendarHelper& calendar)
{
    RowTexts texts;
    texts.title = entry.summary.value_or(entry.actionType);
    texts.detail = DateText::shortTime(entry.timestamp, calendar) + QStringLiteral(" \u00B7 ") + label(entry.origin);
    // rebuild() passes a count for the trash alone; 1 reads "1 day left", 0 reads "0 days left".
    if (daysLeft) {
        texts.detail += QStringLiteral(" \u00B7 ") + QString::number(*daysLeft) + QStringLiteral(" day")
            + (*daysLeft == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" left");
    }
    if (entry.undoneAt) {
        texts.undone = (mode == Mode::trash ? QStringLiteral("Restored ") : QStringLiteral("Undone "))
            + DateText::format(*entry.undoneAt, DateText::Skeleton::yearMonthDayHourMinute, calendar);
    }
    if (entry.undoError)
        texts.failure = QStringLiteral("Undo failed: ") + *entry.undoError;
    if (!entry.undoneAt) {
        if (entry.isUndoable)
            texts.buttonTitle = mode == Mode::trash ? QStringLiteral("Restore") : QStringLiteral("Undo");
        else
            texts.notUndoable = true;
    }
    return texts;
}

QString ActivityPageModel::label(ActivityEntry::Origin origin)
{
    switch (origin) {
    case ActivityEntry::Origin::ui:
        return QStringLiteral("You");
    case ActivityEntry::Origin::ai:
        return QStringLiteral("AI");
    case ActivityEntry::Origin::planner:
        return QStringLiteral("Planner");
    }
    return {};
}

QString ActivityPageModel::label(ItemKind kind)
{
    switch (kind) {
    case ItemKind::event:
        return QStringLiteral("Events");
    case ItemKind::reminder:
        return QStringLiteral("Reminders");
    case ItemKind::note:
        return QStringLiteral("Notes");
    case ItemKind::reminderList:
        return QStringLiteral("Reminder Lists");
    }
    return {};
}

QString ActivityPageModel::label(DateFilter filter)
{
    switch (filter) {
    case DateFilter::today:
        return QStringLiteral("Today");
    case DateFilter::sevenDays:
        return QStringLiteral("7 Days");
    case DateFilter::thirtyDays:
        return QStringLiteral("30 Days");
    case DateFilter::all:
        return QStringLiteral("All Time");
    }
    return {};
}

// Lets a caller wait until a load has ended. If a newer load has begun meanwhile, this one ends
// without changing the page.
QCoro::Task<void> ActivityPageModel::reload()
{
    QCoro::Task<void> loading = load(QPointer(this));
    co_await std::move(loading);
}

QCoro::Task<void> ActivityPageModel::load(QPointer<ActivityPageModel> self)
{
    if (!self)
        co_return;
    // Each load takes a new ticket. When the mode changes while a read is under way, the older
    // read finds its ticket out of date below and cannot overwrite the newer entries.
    const ReloadGeneration::Ticket ticket = self->m_generation.begin();
    ++self->m_loadCount;
    const std::shared_ptr<ActivityLogStore> store = self->m_services.activityLog();
    const QDateTime now = self->m_clock->now();
    const bool trash = self->m_mode == Mode::trash;
    const std::optional<QDateTime> start
        = trash ? self->m_calendar.addingDays(-kTrashDays, now) : since(self->m_dateFilter, now, self->m_calendar);
    // A reader set on the page takes the place of the store. The mode and start were taken before
    // the wait, so a later change of either does not alter this read.
    QCoro::Task<QList<ActivityEntry>> reading = self->m_reader ? self->m_reader(self->m_mode, start, kLimit)
        : trash                                                ? store->deletions(start, kLimit)
                                                               : store->entries(std::nullopt, std::nullopt, start, kLimit);
    // captured() turns a failure into a value, so it can be logged and the page updated instead of
    // the exception leaving this coroutine.
    const Captured<QList<ActivityEntry>> loaded = co_await captured(std::move(reading));
    // The page is tested first, since a destroyed one has no generation to ask.
    if (!self || !self->m_generation.isCurrent(ticket))
        co_return;
    if (loaded) {
        self->m_entries = *loaded;
    } else {
        qCWarning(lcActivity).noquote() << "The activity log could not be read:" << AppServices::describe(loaded.error);
        // A failed read empties the page, so entries of an earlier mode or window do not stay on
        // show.
        self->m_entries.clear();
    }
    self->rebuild();
}

// Takes the "key" of a row. An entry without an id has an empty key, which is no number, so the
// call is ignored, as is a second one while that entry's undo is still running. rebuild() comes
// before the undo so that the row shows as undoing at once.
void ActivityPageModel::undo(const QString& entryKey)
{
    bool ok = false;
    const qint64 id = entryKey.toLongLong(&ok);
    if (!ok || m_undoing.contains(id))
        return;
    m_undoing.insert(id);
    rebuild();
    runUndo(QPointer(this), &m_services, id);
}

// The services come as an argument of their own, so the undo itself needs nothing from the page.
// The rebuild() afterwards clears the row's undoing state; it works on the entries held and reads
// nothing new from the log.
QCoro::Task<void> ActivityPageModel::runUndo(QPointer<ActivityPageModel> self, AppServices* services, qint64 entryID)
{
    // The container outlives every page; the undo runs to its end even when
    // the page has gone.
    QCoro::Task<void> undoing = services->undo(entryID);
    co_await std::move(undoing);
    if (!self)
        co_return;
    self->m_undoing.remove(entryID);
    self->rebuild();
}

// Sections without the undo-all button carry an empty group id, for which nothing happens.
void ActivityPageModel::undoGroup(const QString& groupID)
{
    if (groupID.isEmpty())
        return;
    m_services.undoGroup(groupID);
}

void ActivityPageModel::rebuild()
{
    // The origin and kind filters apply to recent edits; the trash shows the entries as loaded.
    const QList<ActivityEntry> shown = m_mode == Mode::trash ? m_entries : filter(m_entries, m_originFilter, m_kindFilter);
    const QDateTime now = m_clock->now();
    QList<KeyedListModel::Row> sectionRows;
    for (const DayGroup& day : group(shown, m_calendar)) {
        QVariantList rows;
        for (const ActivityEntry& entry : day.entries) {
            const std::optional<int> left = m_mode == Mode::trash ? std::optional(daysLeft(entry.timestamp, now)) : std::nullopt;
            const RowTexts texts = rowTexts(entry, m_mode, left, m_calendar);
            const QString key = entry.id ? QString::number(*entry.id) : QString();
            rows.append(QVariantMap {
                { QStringLiteral("key"), key },
                { QStringLiteral("symbol"), ItemKindLook::symbol(entry.item.kind) },
                { QStringLiteral("hue"), rawValue(ItemKindLook::hue(entry.item.kind)) },
                { QStringLiteral("title"), texts.title },
                { QStringLiteral("detail"), texts.detail },
                { QStringLiteral("undoneText"), texts.undone.value_or(QString()) },
                { QStringLiteral("failureText"), texts.failure.value_or(QString()) },
                // An entry without a row id cannot be undone from here.
                { QStringLiteral("buttonTitle"), entry.id ? texts.buttonTitle : QString() },
                { QStringLiteral("notUndoable"), texts.notUndoable },
                { QStringLiteral("undoing"), entry.id && m_undoing.contains(*entry.id) },
            });
        }
        const bool undoAll = showsUndoAll(m_mode, day.entries);
        // The parts are not zero-padded, so March 5 ends in "-3-5". The key depends on the day
        // alone and stays the same when the title moves from "Today" to "Yesterday".
        const QString dayKey = QStringLiteral("%1-%2-%3").arg(day.day.year).arg(day.day.month).arg(day.day.day);
        // undoAll is true only when commonGroupID() has a value, which is why the result can be
        // dereferenced in that branch.
        sectionRows.append({ dayKey,
            { { QStringLiteral("title"), dayTitle(day.day, now, m_calendar) }, { QStringLiteral("showsUndoAll"), undoAll },
                { QStringLiteral("groupID"), undoAll ? *commonGroupID(day.entries) : QString() }, { QStringLiteral("rows"), rows } } });
    }
    // Has to be read before setRows(), because the signal goes out only when the page turns from
    // empty to filled or back.
    const bool wasEmpty = isEmpty();
    m_sections->setRows(std::move(sectionRows));
    if (wasEmpty != isEmpty())
        emit sectionsChanged();
}

} // namespace vantle

#include "moc_ActivityPageModel.cpp"
