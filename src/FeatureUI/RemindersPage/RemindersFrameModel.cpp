/*
 * Holds the state behind the reminders page and turns view calls into changes of the model, the
 * stored defaults and the navigation. Layout, pane width and popover state sit in members, and
 * most setters return early on an unchanged value, so a signal means something moved. View mode
 * and completed visibility are read back from the defaults after each write, so local and outside
 * changes take one path. List creation, renaming and deletion run as coroutines: perform the
 * action, check that the page still lives, then reload the model. Rail visibility is derived, so
 * code that changes its inputs samples it first and compares afterwards.
 */
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/DateText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/UserDefaults.h"

#include <QQmlEngine>

#include <array>
#include <cmath>

namespace vantle {
namespace {

// Page widths are compared against these: 959 is narrow and 960 is not, while 1119 has no room for
// the detail pane and 1120 has. Between the two the lists column can be expanded but the pane
// stays hidden.
constexpr double kNarrowBelow = 960;
constexpr double kDetailFrom = 1120;
// The width detailWidth() leaves to the main column before the pane may grow, unless the pane's
// own minimum needs it.
constexpr double kMainColumnMinimum = 420;

AppServices& installedServices()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    Q_ASSERT_X(services, "Vantle.RemindersPage", "the service container is installed before QML loads");
    return *services;
}

NavigationModel& installedNavigation()
{
    NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    Q_ASSERT_X(navigation, "Vantle.RemindersPage", "the navigation model is installed before QML loads");
    return *navigation;
}

// Builds the model for the default constructor. The time zone goes in as a function, so it is read
// at each call and not fixed when the page is built.
std::unique_ptr<RemindersModel> installedModel(AppServices& services)
{
    UserDefaults& defaults = UserDefaults::standard();
    RemindersModel::Seams seams { MinuteClock::defaultClock(), true, [] { return QTimeZone::systemTimeZone(); } };
    return std::make_unique<RemindersModel>(
        services.reminders(), services.settings(), defaults, preferredRemindersCalendar(defaults), std::move(seams));
}

} // namespace

// Delegates to the injecting constructor. The perform function looks the services up at each
// action and keeps no reference to them. Only this constructor sets a relaunch function; with the
// other one restart() does nothing until setRelaunch() is called.
RemindersFrameModel::RemindersFrameModel(QObject* parent)
    : RemindersFrameModel(
        installedModel(installedServices()), installedNavigation(), UserDefaults::standard(),
        [](Action action) { return installedServices().perform(std::move(action)); }, parent)
{
    m_relaunch = [] { installedServices().permissions().relaunchApp(); };
}

RemindersFrameModel::RemindersFrameModel(
    std::unique_ptr<RemindersModel> model, NavigationModel& navigation, UserDefaults& defaults, Perform perform, QObject* parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_navigation(navigation)
    , m_navigationAlive(&navigation)
    , m_defaults(defaults)
    , m_perform(std::move(perform))
{
    // The same rule as in setListsLayout(): any stored text but "row" means the sidebar.
    m_listsLayout = readDefault(m_defaults, PreferenceKey::remindersListsLayout) == QLatin1String("row") ? QStringLiteral("row")
                                                                                                         : QStringLiteral("sidebar");
    m_listsExpanded = readDefault(m_defaults, PreferenceKey::remindersListsExpanded);
    const double stored = readDefault(m_defaults, PreferenceKey::remindersDetailWidth);
    // A stored NaN or infinity would spoil the width arithmetic. It becomes 0, which detailWidth()
    // reads as "no choice stored".
    m_detailWidthPref = std::isfinite(stored) ? stored : 0;
    m_viewMode = RemindersViewModes::fromStored(readDefault(m_defaults, PreferenceKey::remindersViewMode));
    // The calendar starts on This Week, the view deletePendingList() also falls back to in
    // calendar mode. This runs before the connections below, so the starting selection emits
    // nothing from this object.
    if (m_viewMode == RemindersViewMode::calendar)
        m_model->setSelection(RemindersViewSelection::smart(ReminderSmartView::thisWeek));
    // The model keeps its own copy of this setting, and followDefault() only reacts to changes, so
    // the copy needs its first value here.
    m_model->setShowCompleted(showCompleted());
    connect(&m_defaults, &UserDefaults::changed, this, &RemindersFrameModel::followDefault);
    // The model republishes its rows at each minute tick: the date line
    // follows midnight with them.
    connect(m_model->rows(), &KeyedListModel::rowsSet, this, &RemindersFrameModel::dateLineChanged);
    connect(m_model.get(), &RemindersModel::selectionChanged, this, &RemindersFrameModel::dateLineChanged);
    // The checked sort row belongs to the current selection, so a new selection can move the check
    // mark just as a new option does.
    for (auto signal : { &RemindersModel::selectionChanged, &RemindersModel::sortOptionChanged })
        connect(m_model.get(), signal, this, &RemindersFrameModel::sortItemsChanged);

    // The filter texts carry counts and the header carries a list's title, so counts and lists
    // refresh them as well as the selection.
    for (auto signal : { &RemindersModel::selectionChanged, &RemindersModel::countsChanged, &RemindersModel::listsChanged })
        connect(m_model.get(), signal, this, &RemindersFrameModel::filtersChanged);
    // The confirmation message counts the loaded reminders of the pending list, so it has to be
    // read again when they change.
    connect(m_model.get(), &RemindersModel::remindersChanged, this, &RemindersFrameModel::pendingListDeleteChanged);
    // The incoming number in listDropLook() depends on which list each carried reminder is loaded
    // in.
    connect(m_model.get(), &RemindersModel::remindersChanged, this, &RemindersFrameModel::dropLooksChanged);
    connect(&m_navigation, &NavigationModel::selectionChanged, this, &RemindersFrameModel::showsDetailPaneChanged);
    // Lets the navigation ask for a draft that fits the current selection. The hook is registered
    // under this object and captures it, so the destructor has to clear it with the same key.
    m_navigation.setNewReminderPrefill(this, [this] { return newReminderPrefill(); });
    m_targets = std::make_unique<ReminderListDropTargets>();
    // The unique_ptr is the owner. Explicit C++ ownership keeps the QML engine from deleting the
    // object once it has reached QML; the flight below gets the same.
    QQmlEngine::setObjectOwnership(m_targets.get(), QQmlEngine::CppOwnership);
    m_ownFlight = std::make_unique<ReminderListFlight>();
    QQmlEngine::setObjectOwnership(m_ownFlight.get(), QQmlEngine::CppOwnership);
    // Goes through the setter so that the flight's signals are connected. m_flight itself is only
    // a watching pointer.
    setListFlight(m_ownFlight.get());
}

// Clears the shared flag first. Suspended tasks hold their own shared_ptr to it, so they can still
// read false after this object's memory is gone.
RemindersFrameModel::~RemindersFrameModel()
{
    *m_alive = false;
    // Members are destroyed before the QObject base drops its connections, so the flight is cut
    // off while this object is still whole.
    if (m_flight)
        disconnect(m_flight, nullptr, this, nullptr);
    if (m_navigationAlive)
        m_navigation.clearNewReminderPrefill(this);
}

// The row layout has no rail. In the sidebar layout the rail stands in for the column when it is
// collapsed or the page is narrow, so a narrow page shows the rail even while m_listsExpanded
// stays true.
bool RemindersFrameModel::isRailVisible() const
{
    return m_listsLayout == QLatin1String("sidebar") && (!m_listsExpanded || m_isPageNarrow);
}

// Call it after a change with the value isRailVisible() had before it. Drop looks and popovers are
// announced too, because listDropLook() and the "shown" queries answer according to which of rail
// and column is visible.
void RemindersFrameModel::setRailVisibleFrom(bool before)
{
    if (before != isRailVisible()) {
        emit railVisibleChanged();
        emit dropLooksChanged();
        emit popoversChanged();
    }
}

// Drops all three popover states under one signal, and stays silent when none was open. A pending
// list deletion is not touched.
void RemindersFrameModel::closePopovers()
{
    if (!m_showsNewList && m_renamingListID.isEmpty() && m_iconPickerListID.isEmpty())
        return;
    m_showsNewList = false;
    m_renamingListID.clear();
    m_iconPickerListID.clear();
    emit popoversChanged();
}

void RemindersFrameModel::setListsLayout(const QString& layout)
{
    const QString chosen = layout == QLatin1String("row") ? QStringLiteral("row") : QStringLiteral("sidebar");
    closePopovers();
    // Stored even when the layout is already the chosen one; only the signals below depend on a
    // real change.
    writeDefault(m_defaults, PreferenceKey::remindersListsLayout, chosen);
    if (chosen == m_listsLayout)
        return;
    const bool rail = isRailVisible();
    m_listsLayout = chosen;
    emit layoutAnimationRequested();
    emit listsLayoutChanged();
    setRailVisibleFrom(rail);
}

void RemindersFrameModel::toggleListsColumn()
{
    // A narrow page shows the rail whatever the choice, so the toggle is ignored and the stored
    // choice survives until the page is wide again.
    if (m_isPageNarrow)
        return;
    const bool rail = isRailVisible();
    m_listsExpanded = !m_listsExpanded;
    writeDefault(m_defaults, PreferenceKey::remindersListsExpanded, m_listsExpanded);
    emit layoutAnimationRequested();
    emit listsColumnExpandedChanged();
    emit toggleChanged();
    setRailVisibleFrom(rail);
}

// Both derived states are sampled before the flags change and compared after, so their signals
// fire only on a crossing. Going from 1200 to 1000 with a reminder selected hides the pane and
// leaves the rail alone; going on to 900 makes the page narrow and brings up the rail if the
// column was expanded.
void RemindersFrameModel::setPageWidth(double width)
{
    if (width == m_pageWidth)
        return;
    m_pageWidth = width;
    const bool rail = isRailVisible();
    const bool detailBefore = showsDetailPane();
    m_hasRoomForDetail = width >= kDetailFrom;
    const bool narrow = width < kNarrowBelow;
    if (narrow != m_isPageNarrow) {
        m_isPageNarrow = narrow;
        emit layoutAnimationRequested();
        emit toggleChanged();
    }
    emit geometryChanged();
    if (detailBefore != showsDetailPane())
        emit showsDetailPaneChanged();
    setRailVisibleFrom(rail);
}

// Like the minimum and the spacing below, this is an input of detailWidth(). A change can alter
// the shown width but never the stored preference, so a pane squeezed by a small window gets its
// width back later.
void RemindersFrameModel::setMainAndDetailWidth(double width)
{
    if (width == m_mainAndDetailWidth)
        return;
    m_mainAndDetailWidth = width;
    emit detailWidthChanged();
}

void RemindersFrameModel::setMinimumDetailWidth(double width)
{
    if (width == m_minimumDetailWidth)
        return;
    m_minimumDetailWidth = width;
    emit detailWidthChanged();
}

void RemindersFrameModel::setSpacing(double spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit detailWidthChanged();
}

// Needs both the room and a navigation selection that is a reminder; another kind of selection
// leaves the pane hidden.
bool RemindersFrameModel::showsDetailPane() const
{
    return m_hasRoomForDetail && m_navigation.selection() && m_navigation.selection()->asReminder();
}

double RemindersFrameModel::detailWidth(
    std::optional<double> dragWidth, double preference, double minimum, double mainAndDetail, double spacing)
{
    // A running drag wins over the stored width, and a stored width of 0 or less falls back to the
    // minimum.
    const double requested = dragWidth ? *dragWidth : (preference > 0 ? preference : minimum);
    // With a minimum of 320 and spacing of 16, a total of 1000 allows 1000 - 16 - 420 = 564, so a
    // request of 700 gives 564. A total of 700 would allow only 264, so the minimum of 320 wins
    // and the main column gets less than 420.
    const double allowed = std::max(mainAndDetail - spacing - kMainColumnMinimum, minimum);
    return std::min(allowed, std::max(requested, minimum));
}

double RemindersFrameModel::detailWidth() const
{
    return detailWidth(m_detailDragWidth, m_detailWidthPref, m_minimumDetailWidth, m_mainAndDetailWidth, m_spacing);
}

// The translation counts from the start of the drag, not from the last move, so the starting width
// is kept at the first call. From 400, a translation of -50 requests 450. The request may leave
// the allowed range; detailWidth() clamps it when read.
void RemindersFrameModel::dragDetail(double translation)
{
    if (!m_detailDragStartWidth)
        m_detailDragStartWidth = detailWidth();
    m_detailDragWidth = *m_detailDragStartWidth - translation;
    emit detailWidthChanged();
}

void RemindersFrameModel::endDetailDrag()
{
    if (!m_detailDragStartWidth)
        return;
    // Must be read before the drag is reset, since detailWidth() takes the drag width from there.
    // The clamped width is what gets stored, not the raw request.
    m_detailWidthPref = std::round(detailWidth());
    writeDefault(m_defaults, PreferenceKey::remindersDetailWidth, m_detailWidthPref);
    m_detailDragWidth.reset();
    m_detailDragStartWidth.reset();
    emit detailWidthChanged();
}

void RemindersFrameModel::cancelDetailDrag()
{
    if (!m_detailDragStartWidth && !m_detailDragWidth)
        return;
    m_detailDragWidth.reset();
    m_detailDragStartWidth.reset();
    emit detailWidthChanged();
}

QString RemindersFrameModel::toggleHelp() const
{
    // Checked first because toggleListsColumn() does nothing on a narrow page, so neither
    // expanding nor collapsing can be offered.
    if (m_isPageNarrow)
        return tr("Widen the window to expand Lists");
    return m_listsExpanded ? tr("Collapse Lists (Ctrl+Shift+L)") : tr("Expand Lists (Ctrl+Shift+L)");
}

QString RemindersFrameModel::toggleAccessibleName() const
{
    return m_listsExpanded && !m_isPageNarrow ? tr("Collapse lists") : tr("Expand lists");
}

QVariantList RemindersFrameModel::filterItems() const
{
    QVariantList items;
    // Null while a list or a tag is selected, and then no item is checked.
    const ReminderSmartView* selected = m_model->selection().smartView();
    for (ReminderSmartView view : ReminderSmartViews::allCases) {
        const QString title = ReminderSmartViews::title(view);
        items.append(QVariantMap { { "raw", ReminderSmartViews::rawValue(view) }, { "title", title },
            { "text", title + QStringLiteral(" (") + QString::number(m_model->count(view)) + QLatin1Char(')') },
            { "symbol", ReminderSmartViews::symbolName(view) }, { "checked", selected && *selected == view } });
    }
    return items;
}

QString RemindersFrameModel::activeSmartViewLabel() const
{
    if (const ReminderSmartView* view = m_model->selection().smartView())
        return tr("Filters: ") + ReminderSmartViews::title(*view);
    return tr("Filters");
}

namespace {

// In calendar mode Today and This Week hand the calendar every loaded
// reminder (it picks the days it shows): the header names that, not a day
// or a week the calendar may not be showing.
bool showsEveryReminder(RemindersViewMode mode, const ReminderSmartView* view)
{
    return mode == RemindersViewMode::calendar && view && (*view == ReminderSmartView::today || *view == ReminderSmartView::thisWeek);
}

} // namespace

// A selection is taken to be a smart view, a list or a tag. Once the first two are ruled out the
// tag name is dereferenced unchecked, so a new kind of selection needs its own branch before the
// last line. A tag "work" reads "#work".
QString RemindersFrameModel::selectionTitle() const
{
    const RemindersViewSelection& selection = m_model->selection();
    if (showsEveryReminder(m_viewMode, selection.smartView()))
        return ReminderSmartViews::title(ReminderSmartView::all);
    if (const ReminderSmartView* view = selection.smartView())
        return ReminderSmartViews::title(*view);
    if (const QString* id = selection.listID()) {
        const std::optional<CalendarSummary> list = m_model->list(*id);
        return list ? list->title : tr("Reminders");
    }
    return QStringLiteral("#") + *selection.tagName();
}

QString RemindersFrameModel::dateLine() const
{
    const ReminderSmartView* view = m_model->selection().smartView();
    // Today in calendar mode gets no date either, because its title then reads as the All view.
    if (!view || *view != ReminderSmartView::today || showsEveryReminder(m_viewMode, view))
        return {};
    return DateText::format(m_model->now(), u"EEEdMMMy", m_model->calendar());
}

bool RemindersFrameModel::isCompletedView() const
{
    const ReminderSmartView* view = m_model->selection().smartView();
    return view && *view == ReminderSmartView::completed;
}

QString RemindersFrameModel::viewMode() const
{
    return rawValue(m_viewMode);
}

// The text is parsed before it is stored, so an unknown mode is never written back. If the write
// was already announced, the direct followDefault() call finds the mode unchanged and returns, so
// viewModeChanged fires once.
void RemindersFrameModel::setViewMode(const QString& mode)
{
    const RemindersViewMode chosen = RemindersViewModes::fromStored(mode);
    writeDefault(m_defaults, PreferenceKey::remindersViewMode, rawValue(chosen));
    // Also when the defaults did not announce it (an unchanged file).
    followDefault(PreferenceKey::remindersViewMode.name);
}

QVariantList RemindersFrameModel::viewModeOptions()
{
    QVariantList options;
    for (RemindersViewMode mode : allCases<RemindersViewMode>())
        options.append(QVariantMap { { "value", rawValue(mode) }, { "symbol", RemindersViewModes::symbolName(mode) },
            { "title", RemindersViewModes::title(mode) }, { "label", RemindersViewModes::accessibilityLabel(mode) } });
    return options;
}

QVariantList RemindersFrameModel::priorityOptions()
{
    return { QVariantMap { { "value", "all" }, { "title", tr("All") } }, QVariantMap { { "value", "high" }, { "title", tr("High") } },
        QVariantMap { { "value", "medium" }, { "title", tr("Medium") } }, QVariantMap { { "value", "low" }, { "title", tr("Low") } } };
}

bool RemindersFrameModel::showCompleted() const
{
    return readDefault(m_defaults, PreferenceKey::remindersShowCompleted);
}

void RemindersFrameModel::setShowCompleted(bool show)
{
    writeDefault(m_defaults, PreferenceKey::remindersShowCompleted, show);
    followDefault(PreferenceKey::remindersShowCompleted.name);
}

// The shared path for changes made here and elsewhere. It reads the stored value again and
// compares it with the one in use, which makes repeated calls for one change harmless. Other keys
// are ignored, so a layout or pane width changed elsewhere is not picked up while the page lives.
void RemindersFrameModel::followDefault(const QString& key)
{
    if (key == PreferenceKey::remindersViewMode.name) {
        const RemindersViewMode mode = RemindersViewModes::fromStored(readDefault(m_defaults, PreferenceKey::remindersViewMode));
        if (mode == m_viewMode)
            return;
        m_viewMode = mode;
        emit viewModeChanged();
        // The header's title and date line follow the mode.
        emit filtersChanged();
        emit dateLineChanged();
    } else if (key == PreferenceKey::remindersShowCompleted.name) {
        const bool show = showCompleted();
        if (show == m_model->showCompleted())
            return;
        m_model->setShowCompleted(show);
        emit showCompletedChanged();
    }
}

QVariantList RemindersFrameModel::sortItems() const
{
    // Indexed by the numeric value of the sort option, so the order here must match the enum's.
    // The entries are only marked for translation; tr() translates them at each call, after the
    // static array was built.
    static const std::array titles { QT_TR_NOOP("Due Date"), QT_TR_NOOP("Priority"), QT_TR_NOOP("List"), QT_TR_NOOP("Manual") };
    QVariantList items;
    for (ReminderSortOption option :
        { ReminderSortOption::dueDate, ReminderSortOption::priority, ReminderSortOption::list, ReminderSortOption::manual }) {
        items.append(QVariantMap { { "raw", RemindersOrdering::rawValue(option) }, { "title", tr(titles[std::size_t(option)]) },
            { "checked", option == m_model->sortOption() } });
    }
    return items;
}

void RemindersFrameModel::chooseSort(const QString& raw)
{
    // An unknown raw value is ignored and leaves the sort option as it was.
    if (const std::optional<ReminderSortOption> option = RemindersOrdering::sortOptionFromRawValue(raw))
        m_model->setSortOption(*option);
}

void RemindersFrameModel::openPermissionSettings()
{
    // Set before the section switches, so the target is already in place when the settings section
    // is selected.
    m_navigation.setPendingSettingsSection(QStringLiteral("permissions"));
    m_navigation.setSection(SidebarSection::settings);
}

void RemindersFrameModel::restart()
{
    if (m_relaunch)
        m_relaunch();
}

void RemindersFrameModel::chooseSmartView(const QString& raw)
{
    m_model->selectSmart(raw);
}

// Unlike chooseSmartView(), which leaves the priority filter alone, this clears it first, so the
// All view is not shown narrowed by an earlier filter.
void RemindersFrameModel::selectAllRow()
{
    setPriorityFilter(QStringLiteral("all"));
    m_model->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
}

QVariantList RemindersFrameModel::listSortItems() const
{
    QVariantList items;
    for (ReminderListSort sort : ReminderListSorts::allCases)
        items.append(QVariantMap { { "raw", ReminderListSorts::rawValue(sort) }, { "title", ReminderListSorts::title(sort) } });
    return items;
}

// Takes the text as it is; the values the view offers come from priorityOptions().
void RemindersFrameModel::setPriorityFilter(const QString& filter)
{
    if (filter == m_priorityFilter)
        return;
    m_priorityFilter = filter;
    emit priorityFilterChanged();
}

ReminderDraft RemindersFrameModel::emptyDraft() const
{
    return ReminderDraft {};
}

// Only a list, a tag or the Flagged view says something about a new reminder. Every other smart
// view gives no draft at all, which tells the caller there is nothing to prefill. With neither
// list nor tag selected, the selection must be a smart view, so it is dereferenced directly.
std::optional<ReminderDraft> RemindersFrameModel::newReminderPrefill() const
{
    const RemindersViewSelection& selection = m_model->selection();
    ReminderDraft draft = emptyDraft();
    if (const QString* id = selection.listID()) {
        draft.listID = *id;
    } else if (const QString* tag = selection.tagName()) {
        draft.tags = { *tag };
    } else if (*selection.smartView() == ReminderSmartView::flagged) {
        draft.isFlagged = true;
    } else {
        return std::nullopt;
    }
    return DraftDefaults::applying(std::move(draft), m_defaults);
}

void RemindersFrameModel::newReminder()
{
    m_navigation.setSheet(SheetRequest::newReminder(newReminderPrefill()));
}

void RemindersFrameModel::openNewReminder(std::optional<ReminderDue> start, ReminderDue due)
{
    // Unlike newReminder(), this needs a draft in every case to carry the dates, so an empty one
    // with the defaults applied stands in. The dates are set last and replace whatever the draft
    // held.
    ReminderDraft draft = newReminderPrefill().value_or(DraftDefaults::applying(emptyDraft(), m_defaults));
    draft.start = std::move(start);
    draft.due = std::move(due);
    m_navigation.setSheet(SheetRequest::newReminder(std::move(draft)));
}

void RemindersFrameModel::setShowsNewList(bool shows)
{
    if (shows == m_showsNewList)
        return;
    m_showsNewList = shows;
    emit popoversChanged();
}

// Rail and column both ask for the same list, and inRail says which one is asking, so only the
// visible one opens the popover. An empty ID is refused because an empty m_renamingListID means
// that nothing is being renamed.
bool RemindersFrameModel::renameShown(const QString& listID, bool inRail) const
{
    return !listID.isEmpty() && m_renamingListID == listID && isRailVisible() == inRail;
}

bool RemindersFrameModel::iconPickerShown(const QString& listID, bool inRail) const
{
    return !listID.isEmpty() && m_iconPickerListID == listID && isRailVisible() == inRail;
}

// One ID is kept, so starting on another list replaces the rename in progress. Unknown and
// read-only lists are refused here as well, since the list may have changed after its menu was
// built.
void RemindersFrameModel::startRename(const QString& listID)
{
    const std::optional<CalendarSummary> list = m_model->list(listID);
    if (!list || !list->allowsContentModifications || m_renamingListID == listID)
        return;
    m_renamingListID = listID;
    emit popoversChanged();
}

void RemindersFrameModel::endRename(const QString& listID)
{
    // Only the list being renamed can end it. If B has replaced A, a late close from A's popover
    // leaves B open.
    if (m_renamingListID != listID)
        return;
    m_renamingListID.clear();
    emit popoversChanged();
}

// No check for a modifiable list here: the menu offers the icon for read-only lists too.
void RemindersFrameModel::openIconPicker(const QString& listID)
{
    if (m_iconPickerListID == listID)
        return;
    m_iconPickerListID = listID;
    emit popoversChanged();
}

void RemindersFrameModel::closeIconPicker(const QString& listID)
{
    if (m_iconPickerListID != listID)
        return;
    m_iconPickerListID.clear();
    emit popoversChanged();
}

void RemindersFrameModel::pickIcon(const QString& listID, const QString& kind, const QString& text)
{
    m_model->setIconFromView(listID, kind, text);
    closeIconPicker(listID);
}

QVariantList RemindersFrameModel::listMenuItems(const QString& listID) const
{
    const std::optional<CalendarSummary> list = m_model->list(listID);
    // A list that is not loaded counts as read-only, so Rename and Delete show disabled.
    const bool modifiable = list && list->allowsContentModifications;
    const auto item = [](const QString& title, const QString& action, bool enabled, bool destructive = false) {
        return QVariantMap { { "title", title }, { "action", action }, { "enabled", enabled }, { "destructive", destructive } };
    };
    QVariantList items { item(tr("Rename\u2026"), QStringLiteral("rename"), modifiable),
        item(tr("Change Icon\u2026"), QStringLiteral("icon"), true) };
    // Offered only when the list has an entry among the chosen icons, as there is nothing to undo
    // otherwise.
    if (m_model->listIcons().contains(listID))
        items.append(item(tr("Use Automatic Icon"), QStringLiteral("automaticIcon"), true));
    items.append(item(QString(), QString(), false));
    items.append(item(tr("Delete List\u2026"), QStringLiteral("delete"), modifiable, true));
    return items;
}

// The action strings must match those in listMenuItems(). Anything else, such as the divider's
// empty action, does nothing. Delete only asks for confirmation; deletePendingList() does the
// work.
void RemindersFrameModel::runListMenuItem(const QString& listID, const QString& action)
{
    if (action == QLatin1String("rename"))
        startRename(listID);
    else if (action == QLatin1String("icon"))
        openIconPicker(listID);
    else if (action == QLatin1String("automaticIcon"))
        m_model->setIcon(std::nullopt, listID);
    else if (action == QLatin1String("delete"))
        requestListDelete(listID);
}

// The name is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<void> RemindersFrameModel::createList(QString name)
{
    // A copy of the pointer in the coroutine's frame: after an await this object may be gone, and
    // then even m_alive must not be read.
    std::shared_ptr<bool> alive = m_alive;
    setShowsNewList(false);
    auto performing = m_perform(Action::createReminderList(std::move(name)));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    // Without an outcome there is no new list to select, so the model is neither reloaded nor
    // moved to another selection.
    if (!*alive || !outcome)
        co_return;
    // The reload comes before the selection, so the new list can be found by its ID;
    // selectionTitle() shows a generic name for a list that is not loaded.
    QCoro::Task<void> loading = m_model->reload();
    co_await std::move(loading);
    if (!*alive)
        co_return;
    m_model->setSelection(RemindersViewSelection::list(outcome->item.id));
}

QCoro::Task<void> RemindersFrameModel::renameList(QString listID, QString name)
{
    std::shared_ptr<bool> alive = m_alive;
    endRename(listID);
    const std::optional<CalendarSummary> list = m_model->list(listID);
    // An unchanged title needs no action, but the popover has already closed. A list that is not
    // loaded has no title to compare, so its rename is still sent.
    if (list && list->title == name)
        co_return;
    auto performing = m_perform(Action::renameReminderList(listID, std::move(name)));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    Q_UNUSED(outcome);
    if (!*alive)
        co_return;
    // Reloads whether or not there was an outcome, so the page shows the name as the store now has
    // it.
    QCoro::Task<void> loading = m_model->reload();
    co_await std::move(loading);
}

// A QCoro task starts at the call and runs on when its Task object is dropped, so the view has
// nothing to wait for.
void RemindersFrameModel::createListFromView(const QString& name)
{
    QCoro::Task<void> creating = createList(name);
    Q_UNUSED(creating);
}

void RemindersFrameModel::renameListFromView(const QString& listID, const QString& name)
{
    QCoro::Task<void> renaming = renameList(listID, name);
    Q_UNUSED(renaming);
}

void RemindersFrameModel::requestListDelete(const QString& listID)
{
    const std::optional<CalendarSummary> list = m_model->list(listID);
    if (!list || !list->allowsContentModifications)
        return;
    // A copy of the list, so the dialog keeps its title and ID even if a reload drops the list
    // meanwhile.
    m_pendingListDelete = list;
    emit pendingListDeleteChanged();
}

void RemindersFrameModel::cancelListDelete()
{
    if (!m_pendingListDelete)
        return;
    m_pendingListDelete.reset();
    emit pendingListDeleteChanged();
}

QString RemindersFrameModel::listDeleteTitle() const
{
    return QStringLiteral("Delete \u201c") + (m_pendingListDelete ? m_pendingListDelete->title : tr("list")) + QStringLiteral("\u201d?");
}

QString RemindersFrameModel::listDeleteMessage() const
{
    if (!m_pendingListDelete)
        return {};
    const QString& id = m_pendingListDelete->id;
    // Counts only the reminders the model has loaded.
    const qsizetype count = std::count_if(
        m_model->reminders().begin(), m_model->reminders().end(), [&](const Reminder& reminder) { return reminder.listID == id; });
    if (count == 0) {
        // Unconfirmed reminders may hide some: never promise an empty list then.
        return m_model->remindersUnconfirmed() ? tr("Its reminders will be deleted too.") : tr("The list is empty.");
    }
    // One reminder gives "Its 1 reminder will be deleted too.", three give "Its 3 reminders will
    // be deleted too."
    return tr("Its %1 reminder%2 will be deleted too.").arg(count).arg(count == 1 ? QString() : QStringLiteral("s"));
}

void RemindersFrameModel::deletePendingList()
{
    if (!m_pendingListDelete)
        return;
    // Copied out before the reset, because the ID is still needed below. Clearing the pending list
    // first also makes a second call return at once.
    const CalendarSummary list = *m_pendingListDelete;
    m_pendingListDelete.reset();
    emit pendingListDeleteChanged();
    // Moves the page off the list before the deletion starts, so it does not stay on a list that
    // is about to vanish. Other selections are kept.
    if (const QString* selected = m_model->selection().listID(); selected && *selected == list.id) {
        const bool calendar = m_viewMode == RemindersViewMode::calendar;
        m_model->setSelection(RemindersViewSelection::smart(calendar ? ReminderSmartView::thisWeek : ReminderSmartView::today));
    }
    // The lambda captures nothing on purpose: captures live in the lambda object, which is gone
    // after this statement, while parameters are copied into the coroutine's frame and last across
    // the awaits. The page is used again only after the flag was checked.
    [](RemindersFrameModel* self, std::shared_ptr<bool> alive, QString id) -> QCoro::Task<void> {
        auto performing = self->m_perform(Action::deleteReminderList(id));
        const std::optional<ActionOutcome> outcome = co_await std::move(performing);
        Q_UNUSED(outcome);
        if (!*alive)
            co_return;
        QCoro::Task<void> loading = self->m_model->reload();
        co_await std::move(loading);
    }(this, m_alive, list.id);
}

// The flight is not owned and may be null. The old one is disconnected first, so it can no longer
// refresh the drop looks. Both signals fire afterwards because each list's look is read from the
// new flight.
void RemindersFrameModel::setListFlight(ReminderListFlight* flight)
{
    if (flight == m_flight)
        return;
    if (m_flight)
        disconnect(m_flight, nullptr, this, nullptr);
    m_flight = flight;
    if (m_flight) {
        for (auto signal : { &ReminderListFlight::cargoChanged, &ReminderListFlight::phaseChanged, &ReminderListFlight::targetChanged,
                 &ReminderListFlight::arrivalsChanged })
            connect(m_flight, signal, this, &RemindersFrameModel::dropLooksChanged);
    }
    emit listFlightChanged();
    emit dropLooksChanged();
}

QVariantMap RemindersFrameModel::listDropLook(const QString& listID, bool inRail) const
{
    const int arrivals = m_flight ? m_flight->arrivalsFor(listID) : 0;
    QVariantMap look { { "isTarget", false }, { "isInert", false }, { "incoming", 0 }, { "arrivals", arrivals } };
    // Arrivals are reported in every case, but the carrying looks apply only while there is cargo
    // that is not on its way back, and only to the visible one of rail and column.
    if (!m_flight || inRail != isRailVisible() || !m_flight->cargo() || m_flight->phase() == ReminderListFlight::Phase::returning)
        return look;
    const ReminderListFlight::Cargo& cargo = *m_flight->cargo();
    look["isInert"] = !cargo.accepting.contains(listID);
    if (m_flight->target() && *m_flight->target() == listID) {
        look["isTarget"] = true;
        int incoming = 0;
        for (const ReminderID& id : cargo.ids) {
            const std::optional<Reminder> loaded = m_model->reminder(id);
            // Reminders already in the target list do not count: three carried with one from this
            // list give 2. One that is not loaded has no known list and counts as incoming.
            if (!loaded || loaded->listID != listID)
                ++incoming;
        }
        look["incoming"] = incoming;
    }
    return look;
}

} // namespace vantle

#include "moc_RemindersFrameModel.cpp"
