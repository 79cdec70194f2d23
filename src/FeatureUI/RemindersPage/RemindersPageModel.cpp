/*
 * Ties the shown frame, its reminders model and the navigation to what the page offers on top of
 * them: marked rows, a multiple selection, bulk edits, drags and estimates. setFrame is the hub,
 * dropping the old frame's connections, hooking up the new model's signals and then rebuilding.
 * Changes go out through replaceable functions, which the default setup resolves against the app's
 * services at each use. Bulk edits travel from the menus or a drag onto a list through
 * applyBulkEdit to the runner, which reads the reminders afresh before acting. Since the frame,
 * the model or the services can be absent at any time, the methods look them up anew and do
 * nothing when they are missing.
 */
#include "FeatureUI/RemindersPage/RemindersPageModel.h"

#include "FeatureUI/RemindersPage/RemindersPageModel_p.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/VantleError.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/Reminders/ReminderLabels.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ReminderCompletion.h"
#include "FeatureUI/Services/ReminderCompletionSound.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/Toast.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/TaskEstimateStore.h"
#include "Platform/Clock.h"
#include "Platform/ContextSleep.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"

#include <QQuickItem>

namespace vantle {
namespace detail {

// Null both when the singleton does not exist and when it holds no services yet, so callers test
// the result each time instead of keeping it.
AppServices* pageServices()
{
    return ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
}

// Row keys and ids from the views carry just the calendar item identifier, so the second part of
// the id stays empty.
ReminderID idOf(const QString& id)
{
    return { id, std::nullopt };
}

} // namespace detail

namespace {

// The calendar's view of the page: every answer and every change is the page's.
class PageCalendarHost final : public RemindersCalendarHost
{
public:
    explicit PageCalendarHost(RemindersPageModel& page)
        : m_page(page)
    {
        // Relays the page's signal as the host's own, so whoever listens to the host needs no
        // knowledge of the page.
        connect(&page, &RemindersPageModel::calendarInputsChanged, this, &RemindersCalendarHost::changed);
    }

    QList<Reminder> reminders() const override { return m_page.reminders(); }
    QList<CalendarSummary> lists() const override { return m_page.lists(); }
    CalendarHelper calendar() const override { return m_page.calendar(); }
    std::optional<ReminderID> selectedID() const override { return m_page.selectedID(); }
    QDateTime anchor() const override { return m_page.anchor(); }
    void setAnchor(const QDateTime& anchor) override { m_page.setAnchor(anchor); }
    bool isOverdue(const Reminder& reminder) const override { return m_page.isOverdue(reminder); }
    int durationMinutes(const ReminderID& id) const override { return m_page.durationMinutes(id); }
    AllDayReminderOrder* allDayOrder() const override { return m_page.allDayOrder(); }
    UserDefaults& defaults() const override { return m_page.defaults(); }
    void edit(const ReminderID& id) override { m_page.edit(id); }
    void create(const std::optional<ReminderDue>& start, const ReminderDue& due) override { m_page.create(start, due); }
    void toggleCompleted(const Reminder& reminder) override { m_page.toggleCompleted(reminder); }
    void reschedule(const ReminderID& id, const ReminderDraft& draft) override { m_page.reschedule(id, draft); }
    void openContextMenu(const ReminderID& id, QObject* chip, double x, double y) override { m_page.openContextMenu(id, chip, x, y); }

private:
    // A plain reference is enough because the page itself holds the host in `m_calendarHost`, so
    // the host does not outlive it.
    RemindersPageModel& m_page;
};

constexpr std::chrono::milliseconds kPageToast { 5000 };
// SQLite's generic error code, for a database that is not there.
constexpr int kDatabaseMissing = 1;

// Estimates in the app's database and toasts in its centre, looked up at each use.
RemindersPageModel::Seams servicesSeams()
{
    // The order of these entries is the order of the fields in Seams. The null entry is the fetch
    // function: without one, readAtNextTurn reloads the shown model and takes its reminders.
    return {
        [](const QList<ReminderID>& ids) {
            AppServices* services = pageServices();
            // Throwing tells "could not read" from "nothing stored". setEstimate catches it and
            // goes on without previous values, where an empty result would make its Undo write the
            // default to each reminder.
            if (!services || !services->database())
                throw DatabaseError(kDatabaseMissing, QStringLiteral("The database is not open"));
            return TaskEstimateStore(*services->database()).storedMinutes(ids);
        },
        [](int minutes, const ReminderID& id) {
            AppServices* services = pageServices();
            // The throw is what setEstimate counts as a failed write; returning quietly would make
            // it report an estimate that was not stored.
            if (!services || !services->database())
                throw DatabaseError(kDatabaseMissing, QStringLiteral("The database is not open"));
            TaskEstimateStore(*services->database()).setMinutes(minutes, id);
        },
        [](Toast toast, std::chrono::milliseconds duration) {
            if (AppServices* services = pageServices())
                services->toasts().show(std::move(toast), duration);
        },
        [](QList<Action> actions, QString summary) -> QCoro::Task<int> {
            AppServices* services = pageServices();
            // Zero is the count of a group in which nothing was performed.
            if (!services)
                co_return 0;
            co_return co_await services->performGroup(std::move(actions), std::move(summary));
        },
        nullptr,
        [] {
            if (AppServices* services = pageServices())
                ReminderCompletionSound::play(services->theme().tokens());
        },
    };
}

// What a bulk edit starts from. The click that asked returns first: the
// read, the actions and the group begin on the event loop's next turn. The
// arguments live in the coroutine's frame, so a page closed meanwhile is seen.
QCoro::Task<QList<Reminder>> readAtNextTurn(
    QPointer<RemindersPageModel> page, std::function<QCoro::Task<QList<Reminder>>()> fetch, std::function<RemindersModel*()> shownModel)
{
    // A sleep of zero still suspends, so the caller's click handler finishes before anything below
    // runs.
    co_await ContextSleep(page.data(), std::chrono::milliseconds(0));
    // This test must come before `fetch` and `shownModel` are called: the latter captures the raw
    // page pointer, which dangles once the page is destroyed, while the QPointer turns null.
    if (!page)
        co_return QList<Reminder>();
    if (fetch)
        co_return co_await fetch();
    // The model as the store reports it now: an edit right after another one
    // builds on its result.
    QPointer<RemindersModel> shown = shownModel();
    // The model is held by a QPointer across the await because the frame can be replaced or closed
    // while the reload is under way.
    if (shown)
        co_await shown->reload();
    // Both are tested again after the suspension. An empty list stands for "page or model gone" as
    // well as for "no reminders", so the caller has nothing to act on in either case.
    co_return page&& shown ? shown->reminders() : QList<Reminder>();
}

} // namespace

// Passing a null navigation here sets `m_navigationFromFrame`, which makes setFrame adopt the
// navigation of whichever frame it is given. An action without services yields no outcome, and a
// completion without them reports false.
RemindersPageModel::RemindersPageModel(QObject* parent)
    : RemindersPageModel(
        nullptr, nullptr,
        [](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
            AppServices* services = pageServices();
            if (!services)
                co_return std::nullopt;
            co_return co_await services->perform(std::move(action));
        },
        [](const Reminder& reminder, bool completed) {
            AppServices* services = pageServices();
            if (!services)
                return false;
            // The short circuit keeps the sound to completing: reopening a reminder does not even
            // read the preference.
            const bool playsSound = completed && readDefault(UserDefaults::standard(), PreferenceKey::remindersPlaysCompletionSound);
            return ReminderCompletion::start(*services, reminder.id, completed, playsSound);
        },
        parent)
{ }

// Builds the parts that need no frame first and calls setFrame last, because setFrame hands
// `m_rowFrames` and `m_reorder` to the tear-off and rebuilds the rows at once.
RemindersPageModel::RemindersPageModel(
    RemindersFrameModel* frame, NavigationModel* navigation, Perform perform, Complete complete, QObject* parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_navigationFromFrame(navigation == nullptr)
    , m_perform(std::move(perform))
    , m_complete(std::move(complete))
    , m_rows(std::make_unique<KeyedListModel>(QStringList { "reminderID", "title", "depth", "listTitle", "tint", "glyphSymbol", "glyphHue",
          "subtitle", "isOverdue", "isCompleted", "isFlagged", "priority", "priorityMark", "isSelected", "isPicked", "hasDisclosure",
          "isCollapsed", "childCount", "collapsedCount", "subtaskProgress", "hasSubtasks", "tags", "ghost" }))
    , m_tip(MultiSelectTips::shared().remindersMultiSelect())
    , m_seams(servicesSeams())
    , m_rowFrames(new ReminderRowFrames(this))
    , m_reorder(new ReminderRowReorder(FocusTimeline::system(), this))
    , m_bulkMenus(new ReminderBulkMenus(this))
    , m_calendarAnchor(MinuteClock::defaultClock()->now())
{
    // The selected row can change in three ways: another reminder is selected, the rows are set
    // anew, or the row model is reset. All three end in one signal, so bindings on the selected
    // row need to follow just that.
    connect(this, &RemindersPageModel::selectedReminderChanged, this, &RemindersPageModel::selectedRowChanged);
    connect(m_rows.get(), &KeyedListModel::rowsSet, this, &RemindersPageModel::selectedRowChanged);
    connect(m_rows.get(), &QAbstractItemModel::modelReset, this, &RemindersPageModel::selectedRowChanged);
    const QPointer<RemindersPageModel> self(this);
    // The runner's functions read `m_seams` and `model()` when they are called, not now, so a
    // later setSeams or setFrame takes effect without building a new runner.
    m_bulkRunner = new ReminderBulkRunner(
        {
            [this](QList<Action> actions, QString summary) -> QCoro::Task<int> {
                if (!m_seams.performGroup)
                    co_return 0;
                co_return co_await m_seams.performGroup(std::move(actions), std::move(summary));
            },
            [this, self] { return readAtNextTurn(self, m_seams.fetchReminders, [this] { return model(); }); },
            [this] {
                RemindersModel* shown = model();
                // Without a shown model the current calendar stands in as the base, so a calendar
                // is there even if the frame went away before the group's turn.
                return preferredRemindersCalendar(UserDefaults::standard(), shown ? shown->calendar() : CalendarHelper::current());
            },
            [this](const QString& listID) -> std::optional<QString> {
                // Asks hasList first because listTitle gives an empty string for an unknown list,
                // which could not be told from a list with an empty title.
                return hasList(listID) ? std::optional(listTitle(listID)) : std::nullopt;
            },
            [this](QString message) {
                if (m_seams.showToast)
                    m_seams.showToast(Toast(std::move(message)), kPageToast);
            },
            [this] {
                if (m_seams.playCompletionSound && readDefault(UserDefaults::standard(), PreferenceKey::remindersPlaysCompletionSound))
                    m_seams.playCompletionSound();
            },
        },
        this);
    // The selection is read when a menu entry is chosen, not when the menu is set up, so the edit
    // applies to what is selected at that moment.
    m_bulkMenus->setApply([this](const ReminderBulkEdit& edit) { applyBulkEdit(edit, selectedReminders()); });
    m_bulkMenus->setSetEstimate([this](int minutes) { setEstimate(minutes, selectedReminders()); });
    m_bulkMenus->setClear([this] { setMultiSelection({}); });
    m_bulkMenus->setListTitle([this](const QString& listID) -> std::optional<QString> {
        return hasList(listID) ? std::optional(listTitle(listID)) : std::nullopt;
    });
    // The result travels back to the tear-off: true when the move was handed to the runner, false
    // when there is no model or the reminders would not change.
    m_moveToList = [this](const QString& listID, const QList<Reminder>& reminders) {
        return applyBulkEdit(ReminderBulkEdit::list(listID), reminders);
    };
    m_reorder->setFrames(m_rowFrames);
    m_reorder->setCommit([this](const ReminderReorderDrag& drag) { commitReorder(drag); });
    connect(m_reorder, &ReminderRowReorder::gestureChanged, this, &RemindersPageModel::followGesture);
    // The reorder object lives as long as the page, but a tear-off exists just while a frame is
    // set, hence the test here and in the cancel handler.
    connect(m_reorder, &ReminderRowReorder::gestureEnded, this, [this] {
        if (m_tearOff)
            m_tearOff->releaseOverLists();
    });
    connect(m_reorder, &ReminderRowReorder::gestureCanceled, this, [this] {
        if (m_tearOff)
            m_tearOff->cancel();
    });
    m_calendarHost = std::make_unique<PageCalendarHost>(*this);
    // Connects to a navigation given to the constructor. When it was null this does nothing, and
    // setFrame calls it again after taking the frame's navigation.
    followNavigation();
    setFrame(frame);
}

void RemindersPageModel::setSeams(Seams seams)
{
    m_seams = std::move(seams);
    // Durations held from the former functions would not match what the new ones read, so they are
    // dropped along with them.
    m_durations.reset();
}

void RemindersPageModel::setDefaults(UserDefaults* defaults)
{
    m_defaults = defaults;
}

UserDefaults& RemindersPageModel::defaults() const
{
    // Passing null to setDefaults goes back to the standard defaults. The pointer is not owned, so
    // the object behind it has to stay alive while it is set.
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

RemindersPageModel::~RemindersPageModel() = default;

void RemindersPageModel::followNavigation()
{
    // Called again when the navigation changes, so the old connection goes first; otherwise one
    // selection change would be handled twice. Disconnecting a connection that was never made does
    // no harm.
    disconnect(m_navigationConnection);
    if (!m_navigation)
        return;
    m_navigationConnection = connect(m_navigation, &NavigationModel::selectionChanged, this, [this] {
        // A reminder chosen as the single selection closes any sheet.
        if (singleSelectionID())
            m_navigation->setSheet(std::nullopt);
        refreshSelectionMarks();
        emit clearableChanged();
        emit calendarInputsChanged();
        // Restored once the window shows, which may come after the page.
        if (m_navigation->isSelectionRestored()) {
            // The flag goes up before the call, so that a restored selection is checked in the
            // same way as one left over from a list switch.
            m_checkSelectionAfterSwitch = true;
            dropSelectionNotShown();
        }
    });
}

RemindersModel* RemindersPageModel::model() const
{
    return m_frame ? m_frame->model() : nullptr;
}

void RemindersPageModel::setFrame(RemindersFrameModel* frame)
{
    // Setting the same frame again must stop here, or a drag in progress would lose its tear-off.
    if (frame == m_frame)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_frameConnections))
        disconnect(connection);
    m_frameConnections.clear();
    m_frame = frame;
    // The old tear-off was built with a reference to the old frame, so it goes before a new one is
    // made, and it goes too when the frame becomes null.
    m_tearOff.reset();
    if (m_frame) {
        m_tearOff = std::make_unique<ReminderTearOff>(*m_frame, *m_rowFrames, *m_reorder,
            ReminderTearOff::Host {
                [this](const ReminderID& lead) {
                    // Dragging a picked row carries the whole selection in display order; dragging
                    // any other row carries that row alone. With rows A, B, C and A and C picked,
                    // dragging C carries A and C, while dragging B carries B and leaves the
                    // selection as it is.
                    if (!m_multiMembers.contains(lead))
                        return QList<ReminderID> { lead };
                    QList<ReminderID> ids;
                    for (const Reminder& reminder : selectedReminders())
                        ids.append(reminder.id);
                    return ids;
                },
                [this](const QString& listID, const QList<Reminder>& reminders) { return m_moveToList && m_moveToList(listID, reminders); },
            });
    }
    // Made by QML: the page's navigation is the frame's.
    if (m_frame && m_navigationFromFrame) {
        m_navigation = &m_frame->navigation();
        followNavigation();
    }
    if (m_frame) {
        RemindersModel* shown = m_frame->model();
        // The model republishes its rows at every input change and minute
        // tick: overdue marks and "Today" follow the clock.
        m_frameConnections << connect(shown->rows(), &KeyedListModel::rowsSet, this, [this] {
            // The rebuild comes first, so that the selection is checked against the new rows and
            // not the ones they replace.
            rebuild();
            dropSelectionNotShown();
        });
        m_frameConnections << connect(shown, &RemindersModel::listsChanged, this, &RemindersPageModel::rebuild);
        m_frameConnections << connect(m_frame, &RemindersFrameModel::priorityFilterChanged, this, &RemindersPageModel::rebuild);
        m_frameConnections << connect(shown, &RemindersModel::selectionChanged, this, [this] {
            // Picks belong to the list that was shown, so they are cleared before the rows of the
            // new one are built. The flag is raised before the rebuild as well, to be in place
            // when the new rows are checked.
            setMultiSelection({});
            m_checkSelectionAfterSwitch = true;
            rebuild();
        });
        m_frameConnections << connect(m_frame, &RemindersFrameModel::geometryChanged, this, &RemindersPageModel::clearableChanged);
        m_frameConnections << connect(m_frame, &RemindersFrameModel::listFlightChanged, this, &RemindersPageModel::followFlight);
        m_frameConnections << connect(shown, &RemindersModel::hasLoadedChanged, this, [this] {
            refreshEmptyState();
            dropSelectionNotShown();
        });
        // No reminder stays selected on the calendar; either way the
        // multiple selection starts over.
        m_frameConnections << connect(m_frame, &RemindersFrameModel::viewModeChanged, this, [this] {
            setMultiSelection({});
            // The mode has already changed when this runs, so the test catches entering the
            // calendar. Leaving it clears the picks but keeps a single selection.
            if (m_frame->viewMode() == QLatin1String("calendar") && singleSelectionID())
                setSingleSelection(std::nullopt);
        });
        // The list the last run showed is not restored, only its selection:
        // the first rows are checked as after a switch, so the inspector
        // never opens on a reminder the shown list does not hold.
        if (m_navigation && m_navigation->isSelectionRestored())
            m_checkSelectionAfterSwitch = true;
    }
    // Runs for a null frame too: it then drops the old flight's connections, lets rows be dragged
    // again and clears the ghost marks.
    followFlight();
    emit frameChanged();
    rebuild();
    dropSelectionNotShown();
}

void RemindersPageModel::followFlight()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_flightConnections))
        disconnect(connection);
    m_flightConnections.clear();
    ReminderListFlight* flight = m_frame ? m_frame->listFlight() : nullptr;
    // Row drags are refused while a flight carries reminders and accepted when there is no flight.
    // The lambda keeps the flight it was made for, which holds because its connections are dropped
    // whenever another flight is followed.
    const auto accept = [this, flight] { m_reorder->setAccepting(!flight || !flight->isCarrying()); };
    if (flight) {
        m_flightConnections << connect(flight, &ReminderListFlight::ghostsChanged, this, &RemindersPageModel::refreshGhosts);
        m_flightConnections << connect(flight, &ReminderListFlight::phaseChanged, this, accept);
        m_flightConnections << connect(flight, &ReminderListFlight::cargoChanged, this, accept);
    }
    // The signals report later changes only, so a flight that is already carrying when it is first
    // followed has to be read once here.
    accept();
    refreshGhosts();
}

// Changes the ghost flag in place instead of rebuilding the rows, and writes just the rows whose
// flag differs, so views get no needless updates during a flight.
void RemindersPageModel::refreshGhosts()
{
    const ReminderListFlight* flight = m_frame ? m_frame->listFlight() : nullptr;
    const QList<KeyedListModel::Row>& rows = m_rows->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const bool ghost = flight && flight->isGhost(rows[i].key);
        if (rows[i].values.value(QStringLiteral("ghost")).toBool() != ghost)
            m_rows->setValue(i, QStringLiteral("ghost"), ghost);
        // The cached entry has to follow the row, in its inputs and its values alike. With one of
        // them left behind, the cache would describe a row other than the one on show.
        if (const auto cached = m_rowCache.find(rows[i].key); cached != m_rowCache.end() && cached->inputs.ghost != ghost) {
            cached->inputs.ghost = ghost;
            cached->values.insert(QStringLiteral("ghost"), ghost);
        }
    }
}

void RemindersPageModel::commitReorder(const ReminderReorderDrag& drag)
{
    // The drawn gap wins unless the pointer went back more than 6 points.
    if (RemindersModel* shown = model())
        shown->moveReminder(drag.id, drag.targetSlot(), drag.siblings);
}

// Maps a scene point into the coordinates of the drop targets' root item. If that item starts at x
// 200 unscaled, scene x 250 becomes 50. Without a frame or root the point comes back unchanged.
QPointF RemindersPageModel::inColumns(QPointF scene) const
{
    const QQuickItem* columns = m_frame ? m_frame->dropTargets().root() : nullptr;
    return columns ? columns->mapFromScene(scene) : scene;
}

void RemindersPageModel::followGesture(const QString& key, QPointF scene, QPointF translation, QPointF velocity)
{
    RemindersModel* shown = model();
    if (!m_tearOff || !shown)
        return;
    // The row as the model holds it: a row that is gone carries nothing.
    if (const std::optional<Reminder> reminder = shown->reminder(idOf(key)))
        m_tearOff->carryToList(*reminder, inColumns(scene), translation, velocity);
}

// Walks the entries rather than the selection, so the result is in display order and leaves out
// picked reminders that are not among the entries.
QList<Reminder> RemindersPageModel::selectedReminders() const
{
    QList<Reminder> selected;
    if (m_multi.isEmpty())
        return selected;
    for (const ReminderEntry& entry : m_entries) {
        if (m_multiMembers.contains(entry.reminder.id))
            selected.append(entry.reminder);
    }
    return selected;
}

bool RemindersPageModel::hasList(const QString& listID) const
{
    RemindersModel* shown = model();
    return shown && shown->list(listID).has_value();
}

// Copies the model's groups with the read-only lists left out. An account with a writable list A
// and a read-only list B keeps A; an account with B alone disappears, so no menu shows an empty
// heading.
QList<ReminderListGroup> RemindersPageModel::writableListGroups() const
{
    QList<ReminderListGroup> groups;
    if (RemindersModel* shown = model()) {
        for (const ReminderListGroup& group : shown->listGroups()) {
            ReminderListGroup kept { group.accountTitle, {} };
            for (const CalendarSummary& list : group.lists) {
                if (list.allowsContentModifications)
                    kept.lists.append(list);
            }
            if (!kept.lists.isEmpty())
                groups.append(std::move(kept));
        }
    }
    return groups;
}

QList<Reminder> RemindersPageModel::bulkParentCandidates() const
{
    QList<Reminder> candidates;
    if (RemindersModel* shown = model()) {
        // The candidates come back by value and the loop keeps that temporary list alive, so
        // moving elements out of it does not touch the model's own reminders.
        for (Reminder& candidate : shown->parentCandidates(std::nullopt)) {
            // Picked reminders are left out because the edit applies to all of them, and one would
            // otherwise be offered as its own parent.
            if (!m_multiMembers.contains(candidate.id))
                candidates.append(std::move(candidate));
        }
    }
    return candidates;
}

// True means the edit was handed to the runner, not that it has succeeded; the result of the group
// comes later.
bool RemindersPageModel::applyBulkEdit(const ReminderBulkEdit& edit, const QList<Reminder>& reminders)
{
    RemindersModel* shown = model();
    if (!shown)
        return false;
    const CalendarHelper calendar = preferredRemindersCalendar(UserDefaults::standard(), shown->calendar());
    // Tested against the model's present reminders to answer at once. The runner works from a
    // fresh read of its own, so this is an early exit and not the final word on what changes.
    if (!edit.changesAny(reminders, shown->reminders(), calendar)) {
        if (m_seams.showToast)
            m_seams.showToast(Toast(QStringLiteral("Nothing to change")), kPageToast);
        return false;
    }
    // The runner performs one group at a time, each from the reminders as they are at its turn.
    QList<ReminderID> ids;
    // Ids are passed instead of the reminders, because these copies may be out of date by the time
    // an earlier group has finished.
    ids.reserve(reminders.size());
    for (const Reminder& reminder : reminders)
        ids.append(reminder.id);
    m_bulkRunner->run(edit, std::move(ids));
    return true;
}

void RemindersPageModel::refreshBulk()
{
    const QList<Reminder> selected = selectedReminders();
    m_bulkMenus->setCount(int(selected.size()));
    // The lists and parent candidates are costlier to gather and serve the menus of a selection,
    // so they are skipped when nothing is picked.
    if (!selected.isEmpty()) {
        m_bulkMenus->setListGroups(writableListGroups());
        m_bulkMenus->setParentCandidates(bulkParentCandidates());
    }
    // Signals just the step between no selection and some selection: going from 0 to 2 picks
    // notifies, going from 2 to 3 does not. The field is set before the signal, so listeners read
    // the new state.
    if (m_hasBulkSelection != !selected.isEmpty()) {
        m_hasBulkSelection = !selected.isEmpty();
        emit bulkSelectionChanged();
    }
}

QString RemindersPageModel::listTitle(const QString& listID) const
{
    if (RemindersModel* shown = model()) {
        for (const CalendarSummary& list : shown->lists()) {
            if (list.id == listID)
                return list.title;
        }
    }
    return {};
}

// One reminder is named by its title in single quotes, and several are counted, as in "Set 3
// reminders to" followed by the duration.
QString RemindersPageModel::estimateMessage(int minutes, const QList<Reminder>& reminders)
{
    const QString subject = reminders.size() == 1 ? QStringLiteral("'") + reminders.first().title + QStringLiteral("'")
                                                  : QString::number(reminders.size()) + QStringLiteral(" reminders");
    return QStringLiteral("Set ") + subject + QStringLiteral(" to ") + ReminderLabels::durationTitle(minutes);
}

void RemindersPageModel::setEstimate(int minutes, const QStringList& ids)
{
    RemindersModel* shown = model();
    if (!shown)
        return;
    QList<Reminder> reminders;
    for (const QString& id : ids) {
        // Ids the model no longer holds are skipped. If none is left, the overload below gets an
        // empty list and returns without a toast.
        if (std::optional<Reminder> reminder = shown->reminder(idOf(id)))
            reminders.append(std::move(*reminder));
    }
    setEstimate(minutes, reminders);
}

// Reads the earlier estimates, writes the new one reminder by reminder, then shows either an error
// or a toast whose Undo writes the earlier values back.
void RemindersPageModel::setEstimate(int minutes, const QList<Reminder>& reminders)
{
    // Both writing and the toast are required, since the toast carries the Undo. Reading is
    // optional and is tested separately below.
    if (reminders.isEmpty() || minutes <= 0 || !m_seams.writeEstimate || !m_seams.showToast)
        return;
    QList<ReminderID> ids;
    ids.reserve(reminders.size());
    for (const Reminder& reminder : reminders)
        ids.append(reminder.id);
    // One read for all; a reminder without a stored estimate had the default.
    // When the read fails nothing is known, so the Undo restores nothing.
    std::optional<QHash<QString, int>> stored;
    try {
        if (m_seams.readEstimates)
            stored = m_seams.readEstimates(ids);
    } catch (...) {
        stored.reset();
    }
    QList<std::pair<ReminderID, int>> previous;
    QString failure;
    int written = 0;
    for (const ReminderID& id : std::as_const(ids)) {
        // Each write has its own try block, so one failure does not stop the rest.
        try {
            m_seams.writeEstimate(minutes, id);
            ++written;
            // Recorded after the write has succeeded, so the Undo leaves failed reminders alone.
            // If the second of three writes throws, `previous` holds the first and the third.
            if (stored)
                previous.append({ id, stored->value(id.calendarItemIdentifier, TaskEstimateStore::kDefaultMinutes) });
        } catch (const VantleError& error) {
            failure = error.errorDescription();
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    // Reached when all the writes failed; `failure` then holds the message of the last one.
    if (written == 0) {
        m_seams.showToast(Toast(QStringLiteral("Couldn't save: ") + failure, std::nullopt, true), kPageToast);
        return;
    }
    // The Undo gets copies of the write function and the earlier values instead of `this`, so it
    // still works when the toast outlives the page.
    const auto write = m_seams.writeEstimate;
    m_seams.showToast(Toast(estimateMessage(minutes, reminders), ToastUndo::local([write, previous] {
        for (const auto& [id, before] : previous) {
            try {
                write(before, id);
            } catch (...) {
                // An estimate that cannot be restored keeps the new value.
            }
        }
    })),
        kPageToast);
}

} // namespace vantle

#include "moc_RemindersPageModel.cpp"
