#include "FeatureUI/RemindersPage/RemindersPageModel.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/VantleError.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/Reminders/ReminderLabels.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ReminderCompletion.h"
#include "FeatureUI/Services/ReminderCompletionSound.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "FeatureUI/Services/Toast.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/TaskEstimateStore.h"
#include "Platform/Clock.h"
#include "Platform/ContextSleep.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeColor.h"
#include "Theming/ThemeEngine.h"

#include <QQuickItem>

namespace vantle {
namespace {

AppServices* pageServices()
{
    return ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
}

QString readableTint(const std::optional<CalendarSummary>& list)
{
    if (!list)
        return {};
    try {
        return ThemeColor::fromHex(list->colorHex).hexString();
    } catch (...) {
        return {};
    }
}

ReminderID idOf(const QString& id)
{
    return { id, std::nullopt };
}

// The calendar's view of the page: every answer and every change is the page's.
class PageCalendarHost final : public RemindersCalendarHost
{
public:
    explicit PageCalendarHost(RemindersPageModel& page)
        : m_page(page)
    {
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
    RemindersPageModel& m_page;
};

constexpr std::chrono::milliseconds kPageToast { 5000 };
// SQLite's generic error code, for a database that is not there.
constexpr int kDatabaseMissing = 1;

// Estimates in the app's database and toasts in its centre, looked up at each use.
RemindersPageModel::Seams servicesSeams()
{
    return {
        [](const QList<ReminderID>& ids) {
            AppServices* services = pageServices();
            if (!services || !services->database())
                throw DatabaseError(kDatabaseMissing, QStringLiteral("The database is not open"));
            return TaskEstimateStore(*services->database()).storedMinutes(ids);
        },
        [](int minutes, const ReminderID& id) {
            AppServices* services = pageServices();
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
    co_await ContextSleep(page.data(), std::chrono::milliseconds(0));
    if (!page)
        co_return QList<Reminder>();
    if (fetch)
        co_return co_await fetch();
    // The model as the store reports it now: an edit right after another one
    // builds on its result.
    QPointer<RemindersModel> shown = shownModel();
    if (shown)
        co_await shown->reload();
    co_return page&& shown ? shown->reminders() : QList<Reminder>();
}

} // namespace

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
            const bool playsSound = completed && readDefault(UserDefaults::standard(), PreferenceKey::remindersPlaysCompletionSound);
            return ReminderCompletion::start(*services, reminder.id, completed, playsSound);
        },
        parent)
{ }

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
    connect(this, &RemindersPageModel::selectedReminderChanged, this, &RemindersPageModel::selectedRowChanged);
    connect(m_rows.get(), &KeyedListModel::rowsSet, this, &RemindersPageModel::selectedRowChanged);
    connect(m_rows.get(), &QAbstractItemModel::modelReset, this, &RemindersPageModel::selectedRowChanged);
    const QPointer<RemindersPageModel> self(this);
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
                return preferredRemindersCalendar(UserDefaults::standard(), shown ? shown->calendar() : CalendarHelper::current());
            },
            [this](const QString& listID) -> std::optional<QString> {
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
    m_bulkMenus->setApply([this](const ReminderBulkEdit& edit) { applyBulkEdit(edit, selectedReminders()); });
    m_bulkMenus->setSetEstimate([this](int minutes) { setEstimate(minutes, selectedReminders()); });
    m_bulkMenus->setClear([this] { setMultiSelection({}); });
    m_bulkMenus->setListTitle([this](const QString& listID) -> std::optional<QString> {
        return hasList(listID) ? std::optional(listTitle(listID)) : std::nullopt;
    });
    m_moveToList = [this](const QString& listID, const QList<Reminder>& reminders) {
        return applyBulkEdit(ReminderBulkEdit::list(listID), reminders);
    };
    m_reorder->setFrames(m_rowFrames);
    m_reorder->setCommit([this](const ReminderReorderDrag& drag) { commitReorder(drag); });
    connect(m_reorder, &ReminderRowReorder::gestureChanged, this, &RemindersPageModel::followGesture);
    connect(m_reorder, &ReminderRowReorder::gestureEnded, this, [this] {
        if (m_tearOff)
            m_tearOff->releaseOverLists();
    });
    connect(m_reorder, &ReminderRowReorder::gestureCanceled, this, [this] {
        if (m_tearOff)
            m_tearOff->cancel();
    });
    m_calendarHost = std::make_unique<PageCalendarHost>(*this);
    followNavigation();
    setFrame(frame);
}

void RemindersPageModel::setSeams(Seams seams)
{
    m_seams = std::move(seams);
    m_durations.reset();
}

void RemindersPageModel::setDefaults(UserDefaults* defaults)
{
    m_defaults = defaults;
}

UserDefaults& RemindersPageModel::defaults() const
{
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

QList<Reminder> RemindersPageModel::calendarReminders() const
{
    QList<Reminder> shown;
    if (RemindersModel* held = model()) {
        // Each reminder by its own priority, a subtask whatever its parent's.
        for (const ReminderEntry& entry : held->calendarEntries()) {
            if (passesPriority(entry.reminder))
                shown.append(entry.reminder);
        }
    }
    return shown;
}

QList<CalendarSummary> RemindersPageModel::lists() const
{
    RemindersModel* held = model();
    return held ? held->lists() : QList<CalendarSummary>();
}

CalendarHelper RemindersPageModel::calendar() const
{
    RemindersModel* held = model();
    return preferredRemindersCalendar(UserDefaults::standard(), held ? held->calendar() : CalendarHelper::current());
}

void RemindersPageModel::setAnchor(const QDateTime& anchor)
{
    if (anchor == m_calendarAnchor)
        return;
    m_calendarAnchor = anchor;
    emit calendarInputsChanged();
}

bool RemindersPageModel::isOverdue(const Reminder& reminder) const
{
    RemindersModel* held = model();
    return held && held->isOverdue(reminder);
}

int RemindersPageModel::durationMinutes(const ReminderID& id) const
{
    if (!m_durations) {
        QList<ReminderID> ids;
        for (const Reminder& reminder : calendarReminders())
            ids.append(reminder.id);
        try {
            m_durations = m_seams.readEstimates ? m_seams.readEstimates(ids) : QHash<QString, int>();
        } catch (...) {
            // Unreadable estimates count as the default; nothing is reported.
            m_durations = QHash<QString, int>();
        }
    }
    return m_durations->value(id.calendarItemIdentifier, TaskEstimateStore::kDefaultMinutes);
}

AllDayReminderOrder* RemindersPageModel::allDayOrder() const
{
    if (m_allDayOrder)
        return m_allDayOrder;
    AppServices* services = pageServices();
    return services ? &services->allDayReminderOrder() : nullptr;
}

void RemindersPageModel::edit(const ReminderID& id)
{
    if (m_navigation)
        m_navigation->setSheet(SheetRequest::editReminder(id));
}

void RemindersPageModel::create(const std::optional<ReminderDue>& start, const ReminderDue& due)
{
    if (m_frame)
        m_frame->openNewReminder(start, due);
}

void RemindersPageModel::toggleCompleted(const Reminder& reminder)
{
    m_complete(reminder, !reminder.isCompleted);
}

void RemindersPageModel::reschedule(const ReminderID& id, const ReminderDraft& draft)
{
    QCoro::Task<std::optional<ActionOutcome>> rescheduling = m_perform(Action::updateReminder(id, draft));
    Q_UNUSED(rescheduling);
}

void RemindersPageModel::openContextMenu(const ReminderID& id, QObject* chip, double x, double y)
{
    emit chipMenuRequested(id.calendarItemIdentifier, chip, x, y);
}

QVariantList RemindersPageModel::chipMenuItems(const QString& id) const
{
    RemindersModel* held = model();
    const std::optional<Reminder> reminder = held ? held->reminder(idOf(id)) : std::nullopt;
    if (!reminder)
        return {};
    const auto item = [](const QString& action, const QString& text, bool destructive = false) {
        return QVariantMap { { "action", action }, { "text", text }, { "destructive", destructive } };
    };
    return { item(QStringLiteral("edit"), QStringLiteral("Edit")),
        item(QStringLiteral("flag"), reminder->isFlagged ? QStringLiteral("Unflag") : QStringLiteral("Flag")),
        item(QStringLiteral("delete"), QStringLiteral("Delete"), true) };
}

void RemindersPageModel::runChipMenuItem(const QString& id, const QString& action)
{
    RemindersModel* held = model();
    const std::optional<Reminder> reminder = held ? held->reminder(idOf(id)) : std::nullopt;
    if (!reminder)
        return;
    if (action == QLatin1String("edit")) {
        edit(reminder->id);
    } else if (action == QLatin1String("flag")) {
        ReminderDraft draft = ReminderDraft::from(*reminder);
        draft.isFlagged = !draft.isFlagged;
        QCoro::Task<std::optional<ActionOutcome>> flagging
            = m_perform(Action::updateReminder(reminder->id, std::move(draft), ReminderDraft::from(*reminder)));
        Q_UNUSED(flagging);
    } else if (action == QLatin1String("delete")) {
        m_pendingDelete = *reminder;
        emit pendingDeleteChanged();
    }
}

bool RemindersPageModel::handleCalendarSpace()
{
    const std::optional<ReminderID> id = singleSelectionID();
    if (!id)
        return false;
    for (const Reminder& reminder : calendarReminders()) {
        if (reminder.id == *id) {
            m_complete(reminder, !reminder.isCompleted);
            return true;
        }
    }
    return false;
}

bool RemindersPageModel::handleCalendarReturn()
{
    const std::optional<ReminderID> id = singleSelectionID();
    if (!id || !m_navigation)
        return false;
    for (const Reminder& reminder : calendarReminders()) {
        if (reminder.id == *id) {
            m_navigation->setSheet(SheetRequest::editReminder(reminder.id));
            return true;
        }
    }
    return false;
}

RemindersPageModel::~RemindersPageModel() = default;

void RemindersPageModel::followNavigation()
{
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
    });
}

RemindersModel* RemindersPageModel::model() const
{
    return m_frame ? m_frame->model() : nullptr;
}

void RemindersPageModel::setFrame(RemindersFrameModel* frame)
{
    if (frame == m_frame)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_frameConnections))
        disconnect(connection);
    m_frameConnections.clear();
    m_frame = frame;
    m_tearOff.reset();
    if (m_frame) {
        m_tearOff = std::make_unique<ReminderTearOff>(*m_frame, *m_rowFrames, *m_reorder,
            ReminderTearOff::Host {
                [this](const ReminderID& lead) {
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
            rebuild();
            dropSelectionNotShown();
        });
        m_frameConnections << connect(shown, &RemindersModel::listsChanged, this, &RemindersPageModel::rebuild);
        m_frameConnections << connect(m_frame, &RemindersFrameModel::priorityFilterChanged, this, &RemindersPageModel::rebuild);
        m_frameConnections << connect(shown, &RemindersModel::selectionChanged, this, [this] {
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
            if (m_frame->viewMode() == QLatin1String("calendar") && singleSelectionID())
                setSingleSelection(std::nullopt);
        });
    }
    followFlight();
    emit frameChanged();
    rebuild();
}

void RemindersPageModel::followFlight()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_flightConnections))
        disconnect(connection);
    m_flightConnections.clear();
    ReminderListFlight* flight = m_frame ? m_frame->listFlight() : nullptr;
    const auto accept = [this, flight] { m_reorder->setAccepting(!flight || !flight->isCarrying()); };
    if (flight) {
        m_flightConnections << connect(flight, &ReminderListFlight::ghostsChanged, this, &RemindersPageModel::refreshGhosts);
        m_flightConnections << connect(flight, &ReminderListFlight::phaseChanged, this, accept);
        m_flightConnections << connect(flight, &ReminderListFlight::cargoChanged, this, accept);
    }
    accept();
    refreshGhosts();
}

void RemindersPageModel::refreshGhosts()
{
    const ReminderListFlight* flight = m_frame ? m_frame->listFlight() : nullptr;
    const QList<KeyedListModel::Row>& rows = m_rows->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const bool ghost = flight && flight->isGhost(rows[i].key);
        if (rows[i].values.value(QStringLiteral("ghost")).toBool() != ghost)
            m_rows->setValue(i, QStringLiteral("ghost"), ghost);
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
        for (Reminder& candidate : shown->parentCandidates(std::nullopt)) {
            if (!m_multiMembers.contains(candidate.id))
                candidates.append(std::move(candidate));
        }
    }
    return candidates;
}

bool RemindersPageModel::applyBulkEdit(const ReminderBulkEdit& edit, const QList<Reminder>& reminders)
{
    RemindersModel* shown = model();
    if (!shown)
        return false;
    const CalendarHelper calendar = preferredRemindersCalendar(UserDefaults::standard(), shown->calendar());
    if (!edit.changesAny(reminders, shown->reminders(), calendar)) {
        if (m_seams.showToast)
            m_seams.showToast(Toast(QStringLiteral("Nothing to change")), kPageToast);
        return false;
    }
    // The runner performs one group at a time, each from the reminders as they are at its turn.
    QList<ReminderID> ids;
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
    if (!selected.isEmpty()) {
        m_bulkMenus->setListGroups(writableListGroups());
        m_bulkMenus->setParentCandidates(bulkParentCandidates());
    }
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
        if (std::optional<Reminder> reminder = shown->reminder(idOf(id)))
            reminders.append(std::move(*reminder));
    }
    setEstimate(minutes, reminders);
}

void RemindersPageModel::setEstimate(int minutes, const QList<Reminder>& reminders)
{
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
        try {
            m_seams.writeEstimate(minutes, id);
            ++written;
            if (stored)
                previous.append({ id, stored->value(id.calendarItemIdentifier, TaskEstimateStore::kDefaultMinutes) });
        } catch (const VantleError& error) {
            failure = error.errorDescription();
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    if (written == 0) {
        m_seams.showToast(Toast(QStringLiteral("Couldn't save: ") + failure, std::nullopt, true), kPageToast);
        return;
    }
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

bool RemindersPageModel::passesPriority(const Reminder& reminder) const
{
    const QString filter = m_frame ? m_frame->priorityFilter() : QStringLiteral("all");
    if (filter == QLatin1String("high"))
        return reminder.priority == ReminderPriority::high;
    if (filter == QLatin1String("medium"))
        return reminder.priority == ReminderPriority::medium;
    if (filter == QLatin1String("low"))
        return reminder.priority == ReminderPriority::low;
    return true;
}

QString RemindersPageModel::priorityMark(ReminderPriority priority)
{
    switch (priority) {
    case ReminderPriority::none:
        return {};
    case ReminderPriority::low:
        return QStringLiteral("!");
    case ReminderPriority::medium:
        return QStringLiteral("!!");
    case ReminderPriority::high:
        return QStringLiteral("!!!");
    }
    return {};
}

QVariantMap RemindersPageModel::rowValues(const RowInputs& in, const QString& dueText)
{
    static const QStringList names { "reminderID", "title", "depth", "listTitle", "tint", "glyphSymbol", "glyphHue", "subtitle",
        "isOverdue", "isCompleted", "isFlagged", "priority", "priorityMark", "isSelected", "isPicked", "hasDisclosure", "isCollapsed",
        "childCount", "collapsedCount", "subtaskProgress", "hasSubtasks", "tags", "ghost" };
    const Reminder& reminder = in.reminder;
    QStringList parts;
    if (in.showsListName && in.list)
        parts << in.list->title;
    if (!dueText.isEmpty())
        parts << dueText;
    const CategoryGlyph::Glyph fallback
        = in.list ? CategoryGlyph::listGlyph(in.list->title) : CategoryGlyph::Glyph { QStringLiteral("list.bullet"), PaletteHue::Indigo };
    const CategoryGlyph::Glyph glyph = CategoryGlyph::glyph(reminder.title, fallback);
    const QVariant progress = in.progress
        ? QVariant(QVariantMap { { QStringLiteral("completed"), in.progress->first }, { QStringLiteral("total"), in.progress->second } })
        : QVariant();
    const QVariant values[] = { reminder.id.calendarItemIdentifier, reminder.title, in.depth, in.list ? in.list->title : QString(),
        readableTint(in.list), glyph.symbol, rawValue(glyph.hue), parts.join(QStringLiteral(" \u2022 ")), in.overdue, reminder.isCompleted,
        reminder.isFlagged, int(reminder.priority), priorityMark(reminder.priority), in.selected, in.picked, in.children > 0, in.collapsed,
        in.children, in.children > 0 && in.collapsed ? in.children : 0, progress, in.depth == 0 && in.progress.has_value(), reminder.tags,
        in.ghost };
    QVariantMap map;
    for (qsizetype i = 0; i < names.size(); ++i)
        map.insert(names[i], values[i]);
    return map;
}

void RemindersPageModel::rebuild()
{
    RemindersModel* shown = model();
    QList<ReminderEntry> entries;
    QHash<QString, int> counts;
    if (shown) {
        for (const ReminderEntry& entry : shown->displayedEntries()) {
            if (passesPriority(entry.reminder))
                entries.append(entry);
        }
        // Counted whether or not the parent is collapsed: a collapsed parent
        // keeps its disclosure and shows what it hides.
        // With nothing collapsed the displayed tree is the uncollapsed one: no second sort.
        const QList<ReminderEntry> uncollapsed
            = shown->collapsedParentKeys().isEmpty() ? shown->displayedEntries() : shown->displayedEntriesIgnoringCollapse();
        for (const ReminderEntry& entry : uncollapsed) {
            if (entry.depth > 0 && entry.reminder.parentID && passesPriority(entry.reminder))
                ++counts[entry.reminder.parentID->calendarItemIdentifier];
        }
    }
    const bool idsDiffer = [&] {
        if (entries.size() != m_entries.size())
            return true;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (!(entries[i].reminder.id == m_entries[i].reminder.id))
                return true;
        }
        return false;
    }();
    m_entries = std::move(entries);
    m_childCounts = std::move(counts);
    m_entryIndex.clear();
    m_entryIndex.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_entryIndex.insert(m_entries[i].reminder.id.calendarItemIdentifier, i);

    m_reorder->setEntries(m_entries);
    m_durations.reset();
    emit calendarInputsChanged();

    QList<KeyedListModel::Row> rows;
    rows.reserve(m_entries.size());
    const ReminderListFlight* flight = m_frame ? m_frame->listFlight() : nullptr;
    if (shown) {
        QHash<QString, CalendarSummary> lists;
        for (const CalendarSummary& list : shown->lists()) {
            if (!lists.contains(list.id))
                lists.insert(list.id, list);
        }
        const bool showsListName = shown->selection().listID() == nullptr;
        const QDateTime now = shown->now();
        const CalendarHelper& calendar = shown->calendar();
        const LocalDate today = LocalDate::from(now, calendar);
        // Subtask progress for every parent in one pass over the loaded reminders.
        QHash<QString, std::pair<int, int>> progress;
        for (const Reminder& reminder : shown->reminders()) {
            if (reminder.parentID && reminder.parentID->calendarItemIdentifier != reminder.id.calendarItemIdentifier) {
                auto& [completed, total] = progress[reminder.parentID->calendarItemIdentifier];
                ++total;
                completed += reminder.isCompleted ? 1 : 0;
            }
        }
        QHash<QString, CachedRow> cache;
        cache.reserve(m_entries.size());
        for (const ReminderEntry& entry : std::as_const(m_entries)) {
            const Reminder& reminder = entry.reminder;
            const QString& key = reminder.id.calendarItemIdentifier;
            const auto found = lists.constFind(reminder.listID);
            const auto subtasks = progress.constFind(key);
            RowInputs inputs { reminder, entry.depth, found != lists.constEnd() ? std::optional(found.value()) : std::nullopt,
                showsListName, today, shown->isOverdue(reminder), isSelected(key), m_multiMembers.contains(reminder.id),
                entry.depth == 0 ? m_childCounts.value(key) : 0, shown->isCollapsed(reminder.id),
                subtasks != progress.constEnd() ? std::optional(subtasks.value()) : std::nullopt, flight && flight->isGhost(key) };
            // A row built from the same inputs before (in this list or an
            // earlier filter's) keeps its values: formatting and glyph lookups
            // run only for rows that changed.
            const auto earlier = m_rowCache.constFind(key);
            QVariantMap values = earlier != m_rowCache.constEnd() && earlier->inputs == inputs
                ? earlier->values
                : rowValues(inputs, EventTiming::due(reminder, calendar, now).value_or(QString()));
            rows.append({ key, values });
            cache.insert(key, { std::move(inputs), std::move(values) });
        }
        // Rows of other filters stay cached while their reminders are loaded.
        for (auto it = m_rowCache.cbegin(); it != m_rowCache.cend(); ++it) {
            if (!cache.contains(it.key()) && cache.size() < 2 * shown->reminders().size())
                cache.insert(it.key(), it.value());
        }
        m_rowCache = std::move(cache);
    }
    // Rows whose values are unchanged keep their maps: the list compares
    // them cheaply and tells views only of the rows that changed.
    const QList<KeyedListModel::Row>& before = m_rows->rows();
    QHash<QString, qsizetype> earlier;
    earlier.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        earlier.insert(before[i].key, i);
    for (KeyedListModel::Row& row : rows) {
        const auto at = earlier.constFind(row.key);
        if (at != earlier.constEnd() && before[at.value()].values == row.values)
            row.values = before[at.value()].values;
    }
    // Another list or smart view is not an edit of the rows shown: its rows
    // replace them in one go, so no row of the last one stays drawn and the
    // view starts at the top.
    const QString selection = shown ? shown->selectionKind() + QLatin1Char('\n') + shown->selectionValue() : QString();
    const bool startsOver = m_rowsSelection != selection;
    m_rowsSelection = selection;
    if (startsOver)
        m_rows->resetRows(std::move(rows));
    else
        m_rows->setRows(std::move(rows));
    if (startsOver)
        emit rowsStartedOver();

    if (idsDiffer) {
        // Rows that left the list leave the multiple selection.
        QSet<QString> shownIDs;
        shownIDs.reserve(m_entries.size());
        for (const ReminderEntry& entry : std::as_const(m_entries))
            shownIDs.insert(entry.reminder.id.calendarItemIdentifier);
        ReminderMultiSelection kept = m_multi;
        kept.retain(shownIDs);
        setMultiSelection(std::move(kept));
    }
    const QString selected = selectedReminderID();
    if (selected != m_lastSelectedShown) {
        m_lastSelectedShown = selected;
        emit selectedReminderChanged();
    }
    refreshBulk();
    refreshEmptyState();
}

RemindersPageModel::EmptyState RemindersPageModel::emptyStateFor(const RemindersViewSelection& selection, const QString& priorityFilter)
{
    EmptyState state;
    bool offersButton = true;
    if (selection.listID()) {
        state = { QStringLiteral("This list is empty"), QStringLiteral("Add a reminder to get it started."), QStringLiteral("list.bullet"),
            QStringLiteral("teal"), {} };
    } else if (const QString* tag = selection.tagName()) {
        state = { QStringLiteral("Nothing tagged #") + *tag, QStringLiteral("Reminders with this tag will gather here."),
            QStringLiteral("number"), QStringLiteral("pink"), {} };
    } else {
        switch (*selection.smartView()) {
        case ReminderSmartView::today:
            state = { QStringLiteral("Nothing due today"), QStringLiteral("Your day is wide open. Enjoy it, or plan something fun."),
                QStringLiteral("sun.max.fill"), QStringLiteral("red"), {} };
            break;
        case ReminderSmartView::thisWeek:
            state = { QStringLiteral("A breezy week"), QStringLiteral("Nothing is due this week yet."), QStringLiteral("calendar"),
                QStringLiteral("blue"), {} };
            break;
        case ReminderSmartView::overdue:
            state = { QStringLiteral("All caught up"), QStringLiteral("Nothing is past its due date."), QStringLiteral("checkmark"),
                QStringLiteral("pink"), {} };
            offersButton = false;
            break;
        case ReminderSmartView::flagged:
            state
                = { QStringLiteral("No flags flying"), QStringLiteral("Flag the reminders that matter most and they'll wait for you here."),
                      QStringLiteral("flag.fill"), QStringLiteral("orange"), {} };
            break;
        case ReminderSmartView::completed:
            state = { QStringLiteral("Nothing completed yet"), QStringLiteral("Tick something off and it will show up here."),
                QStringLiteral("checkmark"), QStringLiteral("purple"), {} };
            offersButton = false;
            break;
        case ReminderSmartView::all:
        case ReminderSmartView::noDate:
            state = { QStringLiteral("All clear!"), QStringLiteral("No reminders here. Time for a little break."),
                QStringLiteral("checkmark"), QStringLiteral("green"), {} };
            break;
        }
    }
    static const QHash<QString, QString> words { { QStringLiteral("high"), QStringLiteral("High") },
        { QStringLiteral("medium"), QStringLiteral("Medium") }, { QStringLiteral("low"), QStringLiteral("Low") } };
    if (const auto word = words.constFind(priorityFilter); word != words.constEnd()) {
        state.title = QStringLiteral("No ") + word->toLower() + QStringLiteral(" priority reminders");
        state.message = QStringLiteral("Try another priority, or pick All to see everything here.");
        offersButton = false;
    }
    if (offersButton)
        state.addTitle = QStringLiteral("New Reminder");
    return state;
}

void RemindersPageModel::refreshEmptyState()
{
    RemindersModel* shown = model();
    const bool shows = shown && shown->hasLoaded() && m_entries.isEmpty();
    EmptyState state = shown ? emptyStateFor(shown->selection(), m_frame->priorityFilter()) : EmptyState {};
    if (shows == m_showsEmptyState && state == m_emptyState)
        return;
    m_showsEmptyState = shows;
    m_emptyState = std::move(state);
    emit emptyStateChanged();
}

QVariantMap RemindersPageModel::emptyStateValue() const
{
    return { { QStringLiteral("title"), m_emptyState.title }, { QStringLiteral("message"), m_emptyState.message },
        { QStringLiteral("badgeSymbol"), m_emptyState.badgeSymbol }, { QStringLiteral("hue"), m_emptyState.hue },
        { QStringLiteral("addTitle"), m_emptyState.addTitle } };
}

void RemindersPageModel::addFromEmptyState()
{
    if (m_frame && !m_emptyState.addTitle.isEmpty())
        m_frame->newReminder();
}

bool RemindersPageModel::isSelected(const QString& id) const
{
    if (m_multiMembers.contains(idOf(id)))
        return true;
    const std::optional<ReminderID> single = singleSelectionID();
    return single && single->calendarItemIdentifier == id;
}

void RemindersPageModel::refreshSelectionMarks()
{
    // Only rows whose mark flips are told: a click costs two rows, not thousands.
    const QList<KeyedListModel::Row>& rows = m_rows->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const QString& key = rows[i].key;
        const bool selected = isSelected(key);
        if (rows[i].values.value(QStringLiteral("isSelected")).toBool() != selected)
            m_rows->setValue(i, QStringLiteral("isSelected"), selected);
        const bool picked = m_multiMembers.contains(idOf(key));
        if (rows[i].values.value(QStringLiteral("isPicked")).toBool() != picked)
            m_rows->setValue(i, QStringLiteral("isPicked"), picked);
    }
    const QString selected = selectedReminderID();
    if (selected != m_lastSelectedShown) {
        m_lastSelectedShown = selected;
        emit selectedReminderChanged();
    }
}

QStringList RemindersPageModel::multiSelectionIDs() const
{
    QStringList ids;
    for (const ReminderID& id : m_multi.ids)
        ids << id.calendarItemIdentifier;
    return ids;
}

void RemindersPageModel::dropSelectionNotShown()
{
    RemindersModel* shown = model();
    // The model republishes its rows after it announces the new selection:
    // the check waits for rows of the loaded model.
    if (!m_checkSelectionAfterSwitch || !shown || !shown->hasLoaded())
        return;
    m_checkSelectionAfterSwitch = false;
    const std::optional<ReminderID> id = singleSelectionID();
    if (id && !shownReminder(id->calendarItemIdentifier))
        setSingleSelection(std::nullopt);
}

void RemindersPageModel::setMultiSelection(ReminderMultiSelection selection)
{
    if (selection == m_multi)
        return;
    const bool countDiffers = selection.ids != m_multi.ids;
    m_multi = std::move(selection);
    m_multiMembers = QSet<ReminderID>(m_multi.ids.cbegin(), m_multi.ids.cend());
    refreshSelectionMarks();
    if (countDiffers)
        refreshBulk();
    if (countDiffers) {
        emit multiSelectionChanged();
        emit clearableChanged();
    }
}

std::optional<ReminderID> RemindersPageModel::singleSelectionID() const
{
    if (!m_navigation)
        return std::nullopt;
    const std::optional<ItemSelection>& selection = m_navigation->selection();
    if (!selection)
        return std::nullopt;
    if (const ReminderID* id = selection->asReminder())
        return *id;
    return std::nullopt;
}

void RemindersPageModel::setSingleSelection(const std::optional<ReminderID>& id)
{
    if (!m_navigation)
        return;
    if (id)
        m_navigation->setSelection(ItemSelection::reminder(*id));
    else if (m_navigation->selection())
        m_navigation->setSelection(std::nullopt);
}

bool RemindersPageModel::hasSomethingToClear() const
{
    return !m_multi.isEmpty() || (m_navigation && m_navigation->selection().has_value());
}

const Reminder* RemindersPageModel::shownReminder(const QString& id) const
{
    const auto at = m_entryIndex.constFind(id);
    return at == m_entryIndex.constEnd() ? nullptr : &m_entries[at.value()].reminder;
}

std::optional<Reminder> RemindersPageModel::selectedReminder() const
{
    const std::optional<ReminderID> id = singleSelectionID();
    if (!id)
        return std::nullopt;
    const Reminder* shown = shownReminder(id->calendarItemIdentifier);
    return shown ? std::optional(*shown) : std::nullopt;
}

QString RemindersPageModel::selectedReminderID() const
{
    const std::optional<Reminder> reminder = selectedReminder();
    return reminder ? reminder->id.calendarItemIdentifier : QString();
}

QList<ReminderID> RemindersPageModel::rowOrder() const
{
    QList<ReminderID> order;
    order.reserve(m_entries.size());
    for (const ReminderEntry& entry : m_entries)
        order.append(entry.reminder.id);
    return order;
}

std::optional<ReminderID> RemindersPageModel::selectionSeed(const QList<ReminderID>& order) const
{
    const std::optional<ReminderID> single = singleSelectionID();
    return single && order.contains(*single) ? single : std::nullopt;
}

void RemindersPageModel::endMultiSelectTip()
{
    // The user found multiple selection: the tip is not offered again.
    if (m_tip)
        m_tip->invalidate();
}

void RemindersPageModel::handleRowClick(const QString& id, int modifiers)
{
    const ReminderID clicked = idOf(id);
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool command = (modifiers & Qt::ControlModifier) != 0;
    if (!shift && !command) {
        setMultiSelection({ {}, clicked });
        toggleSelection(clicked);
        return;
    }
    endMultiSelectTip();
    if (shift) {
        const QList<ReminderID> order = rowOrder();
        ReminderMultiSelection extended = m_multi;
        extended.extend(clicked, order, command, selectionSeed(order));
        setSingleSelection(std::nullopt);
        setMultiSelection(std::move(extended));
        return;
    }
    pick(id);
}

int RemindersPageModel::selectedRow() const
{
    const QString selected = selectedReminderID();
    return selected.isEmpty() ? -1 : m_rows->indexOf(selected);
}

void RemindersPageModel::selectRow(int row)
{
    const QString id = rowID(row);
    if (id.isEmpty() || id == selectedReminderID())
        return;
    if (!m_multi.isEmpty())
        setMultiSelection({});
    setSingleSelection(idOf(id));
}

QString RemindersPageModel::rowID(int row) const
{
    return row >= 0 && row < m_rows->count() ? m_rows->rows().at(row).key : QString();
}

void RemindersPageModel::pick(const QString& id)
{
    endMultiSelectTip();
    const QList<ReminderID> order = rowOrder();
    ReminderMultiSelection toggled = m_multi;
    toggled.toggle(idOf(id), selectionSeed(order));
    setSingleSelection(std::nullopt);
    setMultiSelection(std::move(toggled));
}

void RemindersPageModel::toggleSelection(const ReminderID& id)
{
    if (!m_navigation)
        return;
    if (m_frame && !m_frame->hasRoomForDetail()) {
        m_navigation->setSheet(SheetRequest::editReminder(id));
        return;
    }
    const std::optional<ReminderID> single = singleSelectionID();
    setSingleSelection(single && *single == id ? std::nullopt : std::optional(id));
}

bool RemindersPageModel::handleEscape()
{
    if (!m_multi.isEmpty()) {
        setMultiSelection({});
        return true;
    }
    if (m_navigation && m_navigation->selection()) {
        m_navigation->setSelection(std::nullopt);
        return true;
    }
    return false;
}

bool RemindersPageModel::handleSpace(bool autoRepeat)
{
    const std::optional<Reminder> reminder = selectedReminder();
    if (!reminder)
        return false;
    // A held Space completes once: its repeats are taken and ignored.
    if (!autoRepeat)
        m_complete(*reminder, !reminder->isCompleted);
    return true;
}

bool RemindersPageModel::handleReturn()
{
    const std::optional<Reminder> reminder = selectedReminder();
    if (!reminder || !m_navigation)
        return false;
    m_navigation->setSheet(SheetRequest::editReminder(reminder->id));
    return true;
}

void RemindersPageModel::toggleCompleted(const QString& id)
{
    if (const Reminder* reminder = shownReminder(id))
        m_complete(*reminder, !reminder->isCompleted);
}

void RemindersPageModel::toggleFlagged(const QString& id)
{
    const Reminder* reminder = shownReminder(id);
    if (!reminder)
        return;
    ReminderDraft draft = ReminderDraft::from(*reminder);
    draft.isFlagged = !draft.isFlagged;
    QCoro::Task<std::optional<ActionOutcome>> flagging
        = m_perform(Action::updateReminder(reminder->id, std::move(draft), ReminderDraft::from(*reminder)));
    Q_UNUSED(flagging);
}

void RemindersPageModel::editReminder(const QString& id)
{
    if (m_navigation)
        m_navigation->setSheet(SheetRequest::editReminder(idOf(id)));
}

void RemindersPageModel::toggleCollapsed(const QString& id)
{
    if (RemindersModel* shown = model())
        shown->toggleCollapsed(id);
}

QVariantList RemindersPageModel::rowMenuItems(const QString& id) const
{
    const Reminder* reminder = shownReminder(id);
    RemindersModel* shown = model();
    if (!reminder || !shown)
        return {};
    const auto item = [](const QString& action, const QString& text, bool destructive = false) {
        return QVariantMap { { "action", action }, { "text", text }, { "destructive", destructive } };
    };
    QVariantList items { item(QStringLiteral("edit"), QStringLiteral("Edit")),
        item(QStringLiteral("pick"), m_multiMembers.contains(reminder->id) ? QStringLiteral("Deselect") : QStringLiteral("Select")),
        item(QStringLiteral("flag"), reminder->isFlagged ? QStringLiteral("Unflag") : QStringLiteral("Flag")) };
    const qsizetype at = m_entryIndex.value(id, -1);
    // By the model's subtasks, not the filtered ones: a parent whose
    // subtasks the priority filter hides still offers the item.
    if (at >= 0 && m_entries[at].depth == 0 && shown->subtaskProgress(reminder->id)) {
        items << item(QStringLiteral("collapse"),
            shown->isCollapsed(reminder->id) ? QStringLiteral("Expand Subtasks") : QStringLiteral("Collapse Subtasks"));
    }
    items << item(QStringLiteral("delete"), QStringLiteral("Delete"), true);
    return items;
}

void RemindersPageModel::runRowMenuItem(const QString& id, const QString& action)
{
    if (action == QLatin1String("edit"))
        editReminder(id);
    else if (action == QLatin1String("pick"))
        pick(id);
    else if (action == QLatin1String("flag"))
        toggleFlagged(id);
    else if (action == QLatin1String("collapse"))
        toggleCollapsed(id);
    else if (action == QLatin1String("delete"))
        requestDelete(id);
}

void RemindersPageModel::requestDelete(const QString& id)
{
    const Reminder* reminder = shownReminder(id);
    if (!reminder)
        return;
    m_pendingDelete = *reminder;
    emit pendingDeleteChanged();
}

void RemindersPageModel::confirmDelete()
{
    const std::optional<Reminder> pending = std::exchange(m_pendingDelete, std::nullopt);
    // Cleared before the deletion ends, so a failure cannot reopen the dialog.
    if (pending)
        emit pendingDeleteChanged();
    if (pending) {
        QCoro::Task<std::optional<ActionOutcome>> deleting = m_perform(Action::deleteReminder(pending->id));
        Q_UNUSED(deleting);
    }
}

void RemindersPageModel::cancelDelete()
{
    if (!m_pendingDelete)
        return;
    m_pendingDelete.reset();
    emit pendingDeleteChanged();
}

QString RemindersPageModel::deleteTitle() const
{
    return QStringLiteral("Delete %1?").arg(m_pendingDelete ? m_pendingDelete->title : QStringLiteral("reminder"));
}

} // namespace vantle

#include "moc_RemindersPageModel.cpp"
