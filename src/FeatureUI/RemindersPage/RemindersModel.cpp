/*
 * Loads lists and reminders from a provider and combines them with stored preferences into the
 * list, tag and reminder rows that views show. The constructor reads the stored state and builds
 * the rows while no reminders are loaded; start() then follows the provider's changes and runs the
 * first load. reload() gathers everything across its awaits before it touches a member, and
 * refresh() rebuilds the derived parts it is asked for. Setters update memory, emit, and refresh
 * the parts that depend on the change. Orders and icons go to the settings store, collapsed
 * parents to the user defaults.
 */
#include "FeatureUI/RemindersPage/RemindersModel.h"

#include "CoreModels/TextRules.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Reminders/ReminderStoredOrder.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Persistence/SettingsStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Providers/RemindersProviding.h"

#include <algorithm>
#include <vector>

namespace vantle {
namespace {

// The icon a list shows while none is stored: the symbol its name selects.
ListIcon automaticIcon(const QString& title)
{
    // Only the glyph's symbol is used; rows take their hue from the list's own colour instead.
    return ListIcon::symbol(CategoryGlyph::glyph(title, { QStringLiteral("list.bullet"), PaletteHue::Indigo }).symbol);
}

const QString kListOrderKey = QStringLiteral("reminders.listOrder");
const QString kTagOrderKey = QStringLiteral("reminders.tagOrder");
const QString kListIconsKey = QStringLiteral("reminders.listIcons");

// An exception while reading counts as no stored value, so the constructor falls back to an empty
// order instead of failing.
template<class T> std::optional<T> readSetting(const SettingsStore& settings, const QString& key)
{
    try {
        return settings.value<T>(key);
    } catch (...) {
        return std::nullopt;
    }
}

// All or nothing: if the text does not parse or one icon does not decode, the icons read so far
// are dropped too. Missing text, or JSON that is not an object, also gives an empty map.
QHash<QString, ListIcon> readIcons(const SettingsStore& settings)
{
    QHash<QString, ListIcon> icons;
    try {
        const std::optional<QString> text = settings.jsonText(kListIconsKey);
        if (!text)
            return icons;
        const nlohmann::json json = nlohmann::json::parse(text->toStdString());
        if (!json.is_object())
            return icons;
        for (auto it = json.begin(); it != json.end(); ++it)
            icons.insert(QString::fromStdString(it.key()), decodeJson<ListIcon>(it.value()));
    } catch (...) {
        return {};
    }
    return icons;
}

// These ids are the keys the stored tag order is made of, which is why moveTag() lowercases a name
// before looking for it here.
QStringList lowerNames(const QList<ReminderTagSummary>& tags)
{
    QStringList names;
    names.reserve(tags.size());
    for (const ReminderTagSummary& tag : tags)
        names << tag.id();
    return names;
}

// The keys of `old` that `order` lacks, appended in their old order.
QStringList withRemaining(QStringList order, const QStringList& old)
{
    // Keeps stored places for keys that are not on show now, such as a list whose account is
    // absent from this load. With `order` b, a and `old` a, c, b, d the result is b, a, c, d.
    const QSet<QString> present(order.begin(), order.end());
    for (const QString& key : old) {
        if (!present.contains(key))
            order << key;
    }
    return order;
}

} // namespace

RemindersModel::RemindersModel(std::shared_ptr<RemindersProviding> provider, std::shared_ptr<SettingsStore> settings,
    UserDefaults& defaults, CalendarHelper calendar, Seams seams, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_settings(std::move(settings))
    , m_defaults(defaults)
    , m_calendar(std::move(calendar))
    , m_seams(std::move(seams))
    , m_listRows(std::make_unique<KeyedListModel>(QStringList { "listID", "title", "accountTitle", "colorHex", "hue", "iconKind",
          "iconText", "hasStoredIcon", "count", "allowsModifications", "groupIndex", "indexInGroup", "groupCount", "firstInGroup" }))
    , m_tagRows(std::make_unique<KeyedListModel>(QStringList { "name", "tagKey", "count", "index" }))
    , m_rows(std::make_unique<KeyedListModel>(
          QStringList { "reminderID", "title", "depth", "listID", "isCompleted", "isFlagged", "isOverdue", "priority" }))
{
    // now() dereferences the clock without a check, and the refresh at the end of this constructor
    // already calls it, so a clock has to be in place first.
    if (!m_seams.clock)
        m_seams.clock = MinuteClock::defaultClock();
    const DefaultsValue<bool> show = m_defaults.boolValue(PreferenceKey::remindersShowCompleted.name);
    // With nothing stored, completed reminders are shown.
    m_showCompleted = show.value.value_or(true);
    // A list with any element that is not a string reads as none at all.
    const DefaultsValue<nlohmann::json> collapsed = m_defaults.arrayValue(PreferenceKey::remindersCollapsedParentIDs.name);
    if (collapsed.value) {
        QSet<QString> keys;
        bool readable = true;
        for (const nlohmann::json& element : *collapsed.value) {
            if (!element.is_string()) {
                readable = false;
                break;
            }
            keys.insert(QString::fromStdString(element.get<std::string>()));
        }
        if (readable)
            m_collapsed = std::move(keys);
    }
    // Sort option and manual order are stored per selection, so they are read for the initial
    // selection here and again in setSelection(). The settings pointer must not be null.
    const auto [option, manual] = ReminderStoredOrder::storedOrder(m_selection, *m_settings);
    m_sortOption = option;
    m_manualOrder = manual;
    m_listOrder = readSetting<QStringList>(*m_settings, kListOrderKey).value_or(QStringList());
    m_tagOrder = readSetting<QStringList>(*m_settings, kTagOrderKey).value_or(QStringList());
    m_listIcons = readIcons(*m_settings);
    if (m_seams.ticks) {
        m_minutes = std::make_unique<MinuteClock>(m_seams.clock);
        connect(m_minutes.get(), &MinuteClock::nowChanged, this, &RemindersModel::tick);
    }
    // No reminders are loaded yet; this gives the counts and the three row models a defined state
    // before start() is called.
    refresh(kAll);
}

RemindersModel::~RemindersModel()
{
    // Makes the tickets of suspended loads stale, so that one resuming during teardown gives up at
    // its check instead of writing to the model.
    m_loads.invalidate();
}

template<class T> void RemindersModel::writeSetting(const T& value, const QString& key)
{
    try {
        m_settings->set(value, key);
    } catch (...) {
        // A failed write keeps the change in memory; the stored value returns next time.
    }
}

QDateTime RemindersModel::now() const
{
    return m_seams.clock->now();
}

void RemindersModel::start()
{
    // A second call would subscribe again and start another load.
    if (m_started)
        return;
    m_started = true;
    // Subscribed before the first load, so a change made while it reads is not missed.
    m_follower.start([this] { return m_provider->changes(); }, [this] { return reload(); });
    // A QCoro task starts running at once and goes on after its handle is destroyed, so the load
    // needs no one to await it.
    QCoro::Task<void> first = reload();
    Q_UNUSED(first);
}

// Reads the authorization, then the lists, then the reminders. Loads can overlap, since each
// change from the provider starts one; beginning a load makes the earlier ticket stale, so an
// older, slower load cannot overwrite a newer result. Members are assigned only after the last
// await, so an abandoned load leaves nothing half changed.
QCoro::Task<void> RemindersModel::reload()
{
    QPointer<RemindersModel> self(this);
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    // The coroutine's own reference keeps the provider alive across the awaits even if the model
    // is destroyed meanwhile.
    std::shared_ptr<RemindersProviding> provider = m_provider;
    auto asking = provider->authorizationStatus();
    const ProviderAuthorization access = co_await std::move(asking);
    // The model may be gone after an await, so `self` is tested before m_loads, which is a member.
    // The same check follows each await below.
    if (!self || !m_loads.isCurrent(ticket))
        co_return;
    QList<CalendarSummary> lists;
    std::optional<QList<Reminder>> reminders;
    if (access == ProviderAuthorization::fullAccess) {
        auto listing = provider->lists();
        lists = co_await std::move(listing);
        if (!self || !m_loads.isCurrent(ticket))
            co_return;
        auto fetching = provider->reminders(ReminderQuery::all(std::nullopt));
        // An exception from the fetch arrives as an empty result instead of leaving the coroutine,
        // and `reminders` then stays unset.
        Captured<QList<Reminder>> fetched = co_await captured(std::move(fetching));
        if (!self || !m_loads.isCurrent(ticket))
            co_return;
        if (fetched)
            reminders = std::move(*fetched);
    } else {
        // Without full access the result is a confirmed empty list, unlike the unset value of a
        // failed fetch: reminders shown until now are cleared, and so are the lists.
        reminders = QList<Reminder>();
    }

    // A failed fetch keeps the reminders shown, marked unconfirmed, so a
    // list never looks empty for want of a read.
    const bool unconfirmed = !reminders.has_value();
    // The comparisons come before the assignments and moves below, which would make old and new
    // indistinguishable.
    const bool accessDiffers = access != m_access;
    const bool listsDiffer = lists != m_lists;
    const bool fetchedDiffer = reminders && *reminders != m_reminders;
    const bool remindersDiffer = fetchedDiffer || unconfirmed != m_unconfirmed;
    m_access = access;
    if (listsDiffer)
        m_lists = std::move(lists);
    if (fetchedDiffer) {
        m_reminders = std::move(*reminders);
        // Both caches derive from m_reminders. m_parentOrder holds positions in that list, so
        // keeping it past a replacement could point at other reminders or beyond the end.
        m_dueKeys.clear();
        m_parentOrder.reset();
    }
    m_unconfirmed = unconfirmed;
    // All loaded members are in place before the first signal, so a slot that reads another of
    // them sees the new load. The groups, counts and rows follow only with the refresh below.
    if (accessDiffers)
        emit accessChanged();
    if (listsDiffer)
        emit listsChanged();
    if (remindersDiffer)
        emit remindersChanged();
    if (listsDiffer || remindersDiffer)
        refresh(kAll);
    // Set by the first load that runs to its end, even one with a failed fetch or without access,
    // and announced after the rows are built.
    if (!m_hasLoaded) {
        m_hasLoaded = true;
        emit hasLoadedChanged();
    }
}

QCoro::Task<void> RemindersModel::requestAccess()
{
    QPointer<RemindersModel> self(this);
    std::shared_ptr<RemindersProviding> provider = m_provider;
    auto asking = provider->requestAccess();
    const Captured<bool> granted = co_await captured(std::move(asking));
    // The answer is not needed: reload() asks the provider for its authorization status again,
    // also when the request itself threw.
    Q_UNUSED(granted);
    if (!self)
        co_return;
    QCoro::Task<void> loading = reload();
    co_await std::move(loading);
}

void RemindersModel::requestAccessFromView()
{
    QCoro::Task<void> asking = requestAccess();
    Q_UNUSED(asking);
}

void RemindersModel::tick()
{
    // The system's zone may change while the app runs. The due keys are moments worked out in the
    // old zone, so they are dropped together with it; an invalid zone is ignored and the old
    // calendar stays.
    if (m_seams.zone) {
        QTimeZone zone = m_seams.zone();
        if (zone.isValid() && zone != m_calendar.timeZone()) {
            m_calendar = CalendarHelper(std::move(zone), m_calendar.locale(), m_calendar.firstWeekday());
            m_dueKeys.clear();
        }
    }
    // Only smart view counts and rows depend on the time. A reminder due at 09:00 is not overdue
    // at 09:00 itself but is at the 09:01 tick.
    refresh(kCounts | kRows);
}

QString RemindersModel::accessText() const
{
    switch (m_access) {
    case ProviderAuthorization::notDetermined:
        return QStringLiteral("notDetermined");
    case ProviderAuthorization::denied:
        return QStringLiteral("denied");
    case ProviderAuthorization::restricted:
        return QStringLiteral("restricted");
    case ProviderAuthorization::fullAccess:
        return QStringLiteral("fullAccess");
    case ProviderAuthorization::writeOnly:
        return QStringLiteral("writeOnly");
    }
    // Reached only by a value outside the named cases.
    return {};
}

std::optional<CalendarSummary> RemindersModel::list(const QString& id) const
{
    for (const CalendarSummary& list : m_lists) {
        if (list.id == id)
            return list;
    }
    return std::nullopt;
}

// An unknown id gives an empty map. `automaticText` is the icon the title selects and is filled in
// even while a stored icon is shown, so a view can offer it as the alternative.
QVariantMap RemindersModel::listInfo(const QString& id) const
{
    const std::optional<CalendarSummary> found = list(id);
    if (!found)
        return {};
    const ListIcon shown = icon(*found);
    return { { "listID", found->id }, { "title", found->title }, { "colorHex", found->colorHex },
        { "hue", rawValue(CategoryGlyph::nearestHue(found->colorHex)) }, { "allowsModifications", found->allowsContentModifications },
        { "iconKind", shown.isEmoji() ? QStringLiteral("emoji") : QStringLiteral("symbol") }, { "iconText", shown.text },
        { "hasStoredIcon", m_listIcons.contains(id) }, { "automaticText", automaticIcon(found->title).text } };
}

void RemindersModel::setShowCompleted(bool show)
{
    if (show == m_showCompleted)
        return;
    m_showCompleted = show;
    emit showCompletedChanged();
    // The counts do not read this flag, so only the rows are rebuilt.
    refresh(kRows);
}

void RemindersModel::setShowOlderCompleted(bool show)
{
    if (show == m_showOlderCompleted)
        return;
    m_showOlderCompleted = show;
    emit showOlderCompletedChanged();
    refresh(kRows);
}

// The stored sort and manual order are read again even when the selection is the same, so a value
// changed in the store is picked up: selecting the same list then emits sortOptionChanged() alone.
// All three members are set before the first signal, so no slot sees the new selection with the
// old order.
void RemindersModel::setSelection(RemindersViewSelection selection)
{
    const bool differs = !(selection == m_selection);
    m_selection = std::move(selection);
    const auto [option, manual] = ReminderStoredOrder::storedOrder(m_selection, *m_settings);
    const bool optionDiffers = option != m_sortOption;
    const bool manualDiffers = manual != m_manualOrder;
    m_sortOption = option;
    m_manualOrder = manual;
    if (differs)
        emit selectionChanged();
    if (optionDiffers)
        emit sortOptionChanged();
    if (manualDiffers)
        emit manualOrderChanged();
    if (differs || optionDiffers || manualDiffers)
        refresh(kRows);
}

QString RemindersModel::selectionKind() const
{
    if (m_selection.smartView())
        return QStringLiteral("smart");
    return m_selection.listID() ? QStringLiteral("list") : QStringLiteral("tag");
}

QString RemindersModel::selectionValue() const
{
    if (const ReminderSmartView* view = m_selection.smartView())
        return ReminderSmartViews::rawValue(*view);
    if (const QString* id = m_selection.listID())
        return *id;
    // A selection is a smart view, a list or a tag; with the first two ruled out the tag name must
    // be there, as it is dereferenced unchecked.
    return *m_selection.tagName();
}

void RemindersModel::selectSmart(const QString& raw)
{
    // A text that names no smart view leaves the selection as it is.
    if (const std::optional<ReminderSmartView> view = ReminderSmartViews::fromRawValue(raw))
        setSelection(RemindersViewSelection::smart(*view));
}

void RemindersModel::selectList(const QString& id)
{
    setSelection(RemindersViewSelection::list(id));
}

void RemindersModel::selectTag(const QString& name)
{
    setSelection(RemindersViewSelection::tag(name));
}

void RemindersModel::setSortOptionText(const QString& raw)
{
    if (const std::optional<ReminderSortOption> option = RemindersOrdering::sortOptionFromRawValue(raw))
        setSortOption(*option);
}

void RemindersModel::setSortOption(ReminderSortOption option)
{
    const bool differs = option != m_sortOption;
    m_sortOption = option;
    // Written even when the option is unchanged, so choosing the option already shown still stores
    // it for this selection.
    writeSetting(RemindersOrdering::rawValue(option), ReminderStoredOrder::sortKey(m_selection));
    if (differs) {
        emit sortOptionChanged();
        refresh(kRows);
    }
}

void RemindersModel::setManualOrder(QStringList order)
{
    if (order == m_manualOrder)
        return;
    m_manualOrder = std::move(order);
    emit manualOrderChanged();
    refresh(kRows);
}

// `index` is the place among the siblings once the moved reminder is taken out. With siblings A,
// B, C, moving A to 1 leaves B, C, puts A before C and gives B, A, C; moving it to 9 clamps to 2,
// which means after the last sibling. An id that is not among the siblings changes nothing.
void RemindersModel::moveReminder(const ReminderID& id, int index, const QList<ReminderID>& siblings)
{
    const qsizetype at = siblings.indexOf(id);
    if (at < 0)
        return;
    QList<ReminderID> others = siblings;
    others.removeAt(at);
    const qsizetype clamped = std::clamp<qsizetype>(index, 0, others.size());
    QStringList keys;
    // The keys cover the whole displayed list, with collapsed subtasks included, so reordering one
    // group of siblings keeps the places of everything else.
    for (const ReminderEntry& entry : displayedEntriesIgnoringCollapse()) {
        if (entry.reminder.id.calendarItemIdentifier != id.calendarItemIdentifier)
            keys << entry.reminder.id.calendarItemIdentifier;
    }
    bool placed = false;
    if (clamped < others.size() && !keys.isEmpty()) {
        const qsizetype anchor = keys.indexOf(others[clamped].calendarItemIdentifier);
        if (anchor >= 0) {
            keys.insert(anchor, id.calendarItemIdentifier);
            placed = true;
        }
    }
    // Reached for a move to the end, or when the sibling at that place is not displayed. The last
    // sibling is then the anchor; if it is not displayed either, the move is dropped and nothing
    // is written.
    if (!placed) {
        if (others.isEmpty() || keys.isEmpty())
            return;
        const qsizetype anchor = keys.indexOf(others.last().calendarItemIdentifier);
        if (anchor < 0)
            return;
        keys.insert(anchor + 1, id.calendarItemIdentifier);
    }
    // Reminders the filter hides now, such as completed ones, keep their keys from the earlier
    // manual order behind the displayed ones.
    QStringList order = withRemaining(keys, m_manualOrder);
    writeSetting(order, ReminderStoredOrder::manualOrderKey(m_selection));
    // The new order is set before the sort option. The other way round, switching to manual would
    // first build the rows from the old order.
    setManualOrder(std::move(order));
    if (m_sortOption != ReminderSortOption::manual)
        setSortOption(ReminderSortOption::manual);
}

void RemindersModel::storeCollapsed()
{
    // A QSet has no fixed iteration order; sorting makes the same set always store the same list.
    QStringList keys(m_collapsed.begin(), m_collapsed.end());
    keys.sort();
    writeDefault(m_defaults, PreferenceKey::remindersCollapsedParentIDs, keys);
    emit collapsedParentKeysChanged();
    refresh(kRows);
}

void RemindersModel::toggleCollapsed(const QString& id)
{
    // remove() returns false when the id was not in the set, and only then is it inserted.
    if (!m_collapsed.remove(id))
        m_collapsed.insert(id);
    storeCollapsed();
}

void RemindersModel::collapseAllSubtasks()
{
    // Goes through all loaded reminders, not only those on show, so parents outside the current
    // selection are collapsed too. Ids already in the set stay.
    for (const Reminder& reminder : std::as_const(m_reminders)) {
        if (reminder.parentID)
            m_collapsed.insert(reminder.parentID->calendarItemIdentifier);
    }
    storeCollapsed();
}

void RemindersModel::expandAllSubtasks()
{
    m_collapsed.clear();
    storeCollapsed();
}

QList<Reminder> RemindersModel::filteredForSelection() const
{
    return RemindersOrdering::filter(m_reminders, m_selection, now(), m_calendar, m_showOlderCompleted, m_showCompleted);
}

// Sorts first, then moves completed reminders last, then nests subtasks under their parents.
// `collapsed` names the parents whose subtasks are left out; callers that need the full list pass
// an empty set.
QList<ReminderEntry> RemindersModel::entries(const QList<Reminder>& input, const QSet<QString>& collapsed) const
{
    // A due's moment in its zone is worked out once per load and zone, not at every sort.
    if (m_dueKeys.isEmpty() && m_sortOption == ReminderSortOption::dueDate) {
        // Filled for all loaded reminders and not just `input`, so the cache also serves other
        // selections. It is empty again after a load with changed reminders or a change of zone.
        m_dueKeys.reserve(m_reminders.size());
        for (const Reminder& reminder : m_reminders)
            m_dueKeys.insert(reminder.id.calendarItemIdentifier, RemindersOrdering::dueSortKey(reminder, m_calendar));
    }
    const auto due = [this](const Reminder& reminder) {
        const auto found = m_dueKeys.constFind(reminder.id.calendarItemIdentifier);
        // The cache is filled only while sorting by due date, so a key that is missing is worked
        // out on the spot.
        return found != m_dueKeys.constEnd() ? found.value() : RemindersOrdering::dueSortKey(reminder, m_calendar);
    };
    QList<Reminder> ordered = RemindersOrdering::sorted(input, m_sortOption, m_manualOrder, due);
    return RemindersOrdering::nested(RemindersOrdering::completedLast(ordered), collapsed);
}

QList<ReminderEntry> RemindersModel::displayedEntriesIgnoringCollapse() const
{
    return entries(filteredForSelection(), {});
}

QList<ReminderEntry> RemindersModel::calendarEntries() const
{
    const ReminderSmartView* view = m_selection.smartView();
    // For these two views the calendar takes all loaded reminders instead of the filtered ones, so
    // it can also fill days outside today or this week. Completed ones are included only while
    // they are shown.
    if (view && (*view == ReminderSmartView::today || *view == ReminderSmartView::thisWeek)) {
        QList<Reminder> open;
        for (const Reminder& reminder : m_reminders) {
            if (m_showCompleted || !reminder.isCompleted)
                open.append(reminder);
        }
        return entries(open, {});
    }
    return entries(filteredForSelection(), {});
}

QVariantMap RemindersModel::smartCountsMap() const
{
    QVariantMap map;
    for (ReminderSmartView view : ReminderSmartViews::allCases)
        map.insert(ReminderSmartViews::rawValue(view), m_smartCounts.value(view));
    return map;
}

QVariantMap RemindersModel::listCountsMap() const
{
    QVariantMap map;
    // A list without open reminders has no entry here, because rebuildCounts() adds a list at its
    // first open reminder.
    for (auto it = m_listCounts.begin(); it != m_listCounts.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QStringList RemindersModel::listIDsOfAccount(const QString& accountTitle) const
{
    QStringList ids;
    for (const ReminderListGroup& group : m_groups) {
        if (group.accountTitle != accountTitle)
            continue;
        for (const CalendarSummary& list : group.lists)
            ids << list.id;
    }
    return ids;
}

QVariantMap RemindersModel::listIDsByAccount() const
{
    QVariantMap map;
    for (const ReminderListGroup& group : m_groups)
        map.insert(group.accountTitle, listIDsOfAccount(group.accountTitle));
    return map;
}

QStringList RemindersModel::tagKeys() const
{
    return lowerNames(m_tags);
}

void RemindersModel::moveList(const QString& listID, int index)
{
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [&](const ReminderListGroup& group) {
        return std::any_of(group.lists.begin(), group.lists.end(), [&](const CalendarSummary& list) { return list.id == listID; });
    });
    if (found == m_groups.end())
        return;
    // Builds one order across all accounts, in which only the moved list's account changes. With
    // accounts holding a, b, c and d, moving c to 0 gives c, a, b, d. `index` counts within the
    // account, so a list cannot leave it.
    QStringList order;
    for (const ReminderListGroup& group : std::as_const(m_groups)) {
        QStringList ids;
        for (const CalendarSummary& list : group.lists)
            ids << list.id;
        order << (group.accountTitle == found->accountTitle ? move(listID, index, ids) : ids);
    }
    // Ids of lists that are not loaded now stay in the stored order.
    order = withRemaining(order, m_listOrder);
    writeSetting(order, kListOrderKey);
    if (order != m_listOrder) {
        m_listOrder = std::move(order);
        emit listOrderChanged();
        refresh(kLists);
    }
}

void RemindersModel::sortLists(ReminderListSort sort)
{
    // Sorts inside each account; the accounts keep their own order. The sort is stable, so lists
    // that compare equal stay as they were.
    QStringList order;
    for (const ReminderListGroup& group : std::as_const(m_groups)) {
        QList<CalendarSummary> lists = group.lists;
        std::stable_sort(lists.begin(), lists.end(), [&](const CalendarSummary& a, const CalendarSummary& b) {
            const int byName = RemindersOrdering::compareTitles(a.title, b.title);
            switch (sort) {
            case ReminderListSort::nameAscending:
                return byName < 0;
            case ReminderListSort::nameDescending:
                return byName > 0;
            case ReminderListSort::mostReminders:
            case ReminderListSort::fewestReminders: {
                // A list missing from the counts has no open reminders and reads as 0.
                const int left = m_listCounts.value(a.id);
                const int right = m_listCounts.value(b.id);
                // Equal counts fall back to ascending names in both directions. With A at 3, B at
                // 5 and C at 3, most first gives B, A, C and fewest first gives A, C, B.
                if (left != right)
                    return sort == ReminderListSort::mostReminders ? left > right : left < right;
                return byName < 0;
            }
            }
            return false;
        });
        for (const CalendarSummary& list : std::as_const(lists))
            order << list.id;
    }
    order = withRemaining(order, m_listOrder);
    writeSetting(order, kListOrderKey);
    if (order != m_listOrder) {
        m_listOrder = std::move(order);
        emit listOrderChanged();
        refresh(kLists);
    }
}

void RemindersModel::sortListsBy(const QString& raw)
{
    if (const std::optional<ReminderListSort> sort = ReminderListSorts::fromRawValue(raw))
        sortLists(*sort);
}

void RemindersModel::moveTag(const QString& name, int index)
{
    // A name that is not among the current tags moves nothing, but the order shown now is still
    // stored. Keys of tags no open reminder carries at the moment are kept at the end.
    QStringList order = withRemaining(move(TextRules::lowercased(name), index, lowerNames(m_tags)), m_tagOrder);
    writeSetting(order, kTagOrderKey);
    if (order != m_tagOrder) {
        m_tagOrder = std::move(order);
        emit tagOrderChanged();
        refresh(kTags);
    }
}

// The key is removed before `index` is applied, so the index refers to the shortened list: in a,
// b, c, moving a to 1 gives b, a, c. Out-of-range values clamp, -2 to the front and 9 to the end.
// An unknown key returns the list unchanged.
QStringList RemindersModel::move(const QString& key, int index, QStringList keys)
{
    const qsizetype at = keys.indexOf(key);
    if (at < 0)
        return keys;
    keys.removeAt(at);
    keys.insert(std::clamp<qsizetype>(index, 0, keys.size()), key);
    return keys;
}

ListIcon RemindersModel::icon(const CalendarSummary& list) const
{
    const auto stored = m_listIcons.constFind(list.id);
    if (stored != m_listIcons.constEnd())
        return stored.value();
    return automaticIcon(list.title);
}

// No icon means the stored one is removed and the automatic one shows again. The views are updated
// before the write, so they do not depend on its success.
void RemindersModel::setIcon(std::optional<ListIcon> icon, const QString& listID)
{
    if (icon)
        m_listIcons.insert(listID, *icon);
    else
        m_listIcons.remove(listID);
    emit listIconsChanged();
    refresh(kLists);
    // The whole map is written each time. Starting from an object matters once the last icon is
    // removed: a default JSON value would be written as null, not as an empty object.
    nlohmann::json json = nlohmann::json::object();
    for (auto it = m_listIcons.begin(); it != m_listIcons.end(); ++it)
        json[it.key().toStdString()] = encodeJson(it.value());
    try {
        m_settings->setJsonText(QString::fromStdString(json.dump()), kListIconsKey);
    } catch (...) {
        // A failed write keeps the icon for this run.
    }
}

// Empty text or an unknown kind clears the stored icon.
void RemindersModel::setIconFromView(const QString& listID, const QString& kind, const QString& text)
{
    if (kind == QLatin1String("symbol") && !text.isEmpty())
        setIcon(ListIcon::symbol(text), listID);
    else if (kind == QLatin1String("emoji") && !text.isEmpty())
        setIcon(ListIcon::emoji(text), listID);
    else
        setIcon(std::nullopt, listID);
}

std::optional<Reminder> RemindersModel::reminder(const ReminderID& id) const
{
    for (const Reminder& reminder : m_reminders) {
        if (reminder.id == id)
            return reminder;
    }
    return std::nullopt;
}

// Counts direct subtasks among all loaded reminders, whether or not they are on show: three
// subtasks with one completed give 1 of 3. A reminder without subtasks gives no value, so callers
// never divide by a zero total.
std::optional<RemindersModel::Progress> RemindersModel::subtaskProgress(const ReminderID& parent) const
{
    Progress progress;
    for (const Reminder& reminder : m_reminders) {
        if (reminder.parentID && *reminder.parentID == parent) {
            ++progress.total;
            progress.completed += reminder.isCompleted ? 1 : 0;
        }
    }
    if (progress.total == 0)
        return std::nullopt;
    return progress;
}

QList<Reminder> RemindersModel::parentCandidates(const std::optional<ReminderID>& id) const
{
    // A reminder that has subtasks gets no candidates, as becoming a subtask itself would nest a
    // second level.
    if (id && std::any_of(m_reminders.begin(), m_reminders.end(), [&](const Reminder& r) { return r.parentID && *r.parentID == *id; }))
        return {};
    // Title keys are worked out once per change of the reminders: the bar
    // asks again at every change of a selection among thousands.
    if (!m_parentOrder) {
        // Each title key is paired with the reminder's position in m_reminders. Only the keys are
        // compared, so equal titles keep their loaded order, and only the positions are kept
        // afterwards.
        std::vector<std::pair<QByteArray, qsizetype>> keyed;
        for (qsizetype at = 0; at < m_reminders.size(); ++at) {
            const Reminder& reminder = m_reminders.at(at);
            if (!reminder.isSubtask() && !reminder.isCompleted)
                keyed.emplace_back(RemindersOrdering::titleSortKey(reminder.title), at);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<qsizetype> order;
        order.reserve(keyed.size());
        for (const auto& entry : keyed)
            order.push_back(entry.second);
        m_parentOrder = std::move(order);
    }
    QList<Reminder> candidates;
    candidates.reserve(qsizetype(m_parentOrder->size()));
    for (const qsizetype at : *m_parentOrder) {
        const Reminder& reminder = m_reminders.at(at);
        // The reminder itself is left out here and not in the cached order, so one cache serves
        // every id.
        if (!(id && reminder.id == *id))
            candidates.append(reminder);
    }
    return candidates;
}

bool RemindersModel::isOverdue(const Reminder& reminder) const
{
    return RemindersOrdering::isOverdue(reminder, now(), m_calendar);
}

// `parts` is a set of bits, so kCounts | kRows rebuilds two parts. Refreshing the lists recounts
// as well; refreshing the counts alone leaves the list rows, whose open counts change only with
// the reminders.
void RemindersModel::refresh(int parts)
{
    // Counts first: the list rows and the list sorts read them.
    if (parts & (kCounts | kLists))
        rebuildCounts();
    if (parts & kLists)
        rebuildLists();
    if (parts & kTags)
        rebuildTags();
    if (parts & kRows)
        rebuildRows();
}

void RemindersModel::rebuildCounts()
{
    QHash<QString, int> lists;
    for (const Reminder& reminder : std::as_const(m_reminders)) {
        if (!reminder.isCompleted)
            ++lists[reminder.listID];
    }
    QHash<ReminderSmartView, int> smart;
    // The badges are indexed by the view's numeric value, so the enumerators must stay within 0 to
    // 6 and match the order badgeCounts() fills.
    const std::array<int, 7> badges = RemindersOrdering::badgeCounts(m_reminders, now(), m_calendar);
    for (ReminderSmartView view : ReminderSmartViews::allCases)
        smart.insert(view, badges[static_cast<size_t>(view)]);
    // One signal covers both kinds of count, and a minute tick that changes neither stays silent.
    if (lists == m_listCounts && smart == m_smartCounts)
        return;
    m_listCounts = std::move(lists);
    m_smartCounts = std::move(smart);
    emit countsChanged();
}

void RemindersModel::rebuildLists()
{
    // Accounts in plain order by code point; each account's lists in the stored order.
    QList<QString> accounts;
    // Lists are grouped by account title, so two accounts with the same title share a group. The
    // hash has no order of its own, which is why the titles are also collected in a list to sort.
    QHash<QString, QList<CalendarSummary>> byAccount;
    for (const CalendarSummary& list : std::as_const(m_lists)) {
        if (!byAccount.contains(list.source.title))
            accounts << list.source.title;
        byAccount[list.source.title].append(list);
    }
    std::sort(accounts.begin(), accounts.end(), RemindersOrdering::codePointLess);
    QList<ReminderListGroup> groups;
    for (const QString& account : std::as_const(accounts)) {
        groups.append({ account,
            ordered(
                byAccount.value(account), m_listOrder, [](const CalendarSummary& list) { return list.id; },
                [](const CalendarSummary& list) { return list.title; }) });
    }
    if (groups != m_groups) {
        m_groups = std::move(groups);
        emit listGroupsChanged();
    }
    // The rows are rebuilt even when the groups are unchanged, because a stored icon or a count
    // can differ without them.
    QList<KeyedListModel::Row> rows;
    for (qsizetype g = 0; g < m_groups.size(); ++g) {
        const ReminderListGroup& group = m_groups[g];
        for (qsizetype i = 0; i < group.lists.size(); ++i) {
            const CalendarSummary& list = group.lists[i];
            const ListIcon shown = icon(list);
            // The names here must match the roles given to m_listRows in the constructor. Indexes
            // start at 0: a group of three has indexInGroup 0 to 2, groupCount 3 in each row, and
            // firstInGroup set on the first.
            rows.append({ list.id,
                { { "listID", list.id }, { "title", list.title }, { "accountTitle", group.accountTitle }, { "colorHex", list.colorHex },
                    { "hue", rawValue(CategoryGlyph::nearestHue(list.colorHex)) },
                    { "iconKind", shown.isEmoji() ? QStringLiteral("emoji") : QStringLiteral("symbol") }, { "iconText", shown.text },
                    { "hasStoredIcon", m_listIcons.contains(list.id) }, { "count", m_listCounts.value(list.id) },
                    { "allowsModifications", list.allowsContentModifications }, { "groupIndex", int(g) }, { "indexInGroup", int(i) },
                    { "groupCount", int(group.lists.size()) }, { "firstInGroup", i == 0 } } });
        }
    }
    m_listRows->setRows(std::move(rows));
}

void RemindersModel::rebuildTags()
{
    // Tags that differ only in case become one, shown in the spelling met first: open reminders
    // tagged Home, home and HOME give one tag named Home with count 3. A tag found only on
    // completed reminders does not appear.
    QList<ReminderTagSummary> found;
    QHash<QString, qsizetype> byKey;
    for (const Reminder& reminder : std::as_const(m_reminders)) {
        if (reminder.isCompleted)
            continue;
        for (const QString& tag : reminder.tags) {
            const QString key = TextRules::lowercased(tag);
            auto at = byKey.constFind(key);
            if (at == byKey.constEnd()) {
                // The size before the append is the position the new tag gets. Positions stay
                // valid while `found` grows, where pointers to its elements might not.
                at = byKey.insert(key, found.size());
                found.append({ tag, 0 });
            }
            ++found[at.value()].count;
        }
    }
    QList<ReminderTagSummary> tags = ordered(
        std::move(found), m_tagOrder, [](const ReminderTagSummary& tag) { return tag.id(); },
        [](const ReminderTagSummary& tag) { return tag.name; });
    if (tags != m_tags) {
        m_tags = std::move(tags);
        emit tagSummariesChanged();
    }
    QList<KeyedListModel::Row> rows;
    for (qsizetype i = 0; i < m_tags.size(); ++i) {
        const ReminderTagSummary& tag = m_tags[i];
        rows.append({ tag.id(), { { "name", tag.name }, { "tagKey", tag.id() }, { "count", tag.count }, { "index", int(i) } } });
    }
    m_tagRows->setRows(std::move(rows));
}

void RemindersModel::rebuildRows()
{
    QList<ReminderEntry> displayed = entries(filteredForSelection(), m_collapsed);
    // One reading of the clock serves the overdue test of all rows, and `today` comes from that
    // same moment.
    const QDateTime at = now();
    const LocalDate today = LocalDate::from(at, m_calendar);
    QList<KeyedListModel::Row> rows;
    rows.reserve(displayed.size());
    // A row whose values are those it had keeps its value map, so the list's
    // comparison sees the same map and the rebuild allocates only for rows
    // that changed.
    QHash<QString, CachedRow> cache;
    cache.reserve(displayed.size());
    for (const ReminderEntry& entry : std::as_const(displayed)) {
        const Reminder& reminder = entry.reminder;
        // A due with a time is compared with the current moment, a due with only a date with the
        // current day. At 15:00 one due today at 14:00 is overdue, while one due today without a
        // time is not until tomorrow.
        const bool overdue = !reminder.isCompleted && reminder.due
            && (reminder.due->asDateTime() ? *reminder.due->asDateTime() < at : *reminder.due->asDate() < today);
        const QString& key = reminder.id.calendarItemIdentifier;
        // Whatever goes into the value map below must also be a field that sameValues() compares;
        // otherwise a change in it would go on showing the old map.
        CachedRow row { reminder.title, reminder.listID, entry.depth, int(reminder.priority), reminder.isCompleted, reminder.isFlagged,
            overdue, {} };
        const auto earlier = m_rowCache.constFind(key);
        if (earlier != m_rowCache.constEnd() && earlier->sameValues(row)) {
            row.values = earlier->values;
        } else {
            row.values = { { "reminderID", key }, { "title", reminder.title }, { "depth", entry.depth }, { "listID", reminder.listID },
                { "isCompleted", reminder.isCompleted }, { "isFlagged", reminder.isFlagged }, { "isOverdue", overdue },
                { "priority", int(reminder.priority) } };
        }
        rows.append({ key, row.values });
        // The map is implicitly shared, so the cached row and the row handed to the model refer to
        // the same data.
        cache.insert(key, std::move(row));
    }
    // Only displayed rows are carried over, so the cache does not grow with rows that have left
    // the list.
    m_rowCache = std::move(cache);
    // Compared before the move replaces m_displayed; the signal waits until the row model is set,
    // so a listener finds both up to date.
    const bool differs = displayed != m_displayed;
    m_displayed = std::move(displayed);
    m_rows->setRows(std::move(rows));
    if (differs)
        emit displayedChanged();
}

} // namespace vantle

#include "moc_RemindersModel.cpp"
