/*
 * Keeps the inspector's fields in step with one stored reminder, its list, its parent and its
 * subtasks. Setting an ID flushes the edits of the previous reminder, resets what belonged to it
 * and starts a load; changes reported by the provider start one too. Loads run one at a time, and
 * after each wait a load checks that it is still current. The results are stored together, then
 * fillFields() copies them into the fields the user is not working on. Services are reached
 * through the Seams, whose gaps the constructor partly fills with defaults.
 */
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"

#include "FeatureUI/Services/EditConflictNotice.h"

#include "CoreModels/ReminderQuery.h"
#include "CoreModels/RemindersOrdering.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ReminderCompletion.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/TaskEstimateStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"
#include "Providers/RemindersProviding.h"

#include <QTimer>

#include <algorithm>

namespace vantle {

namespace {

// The timer used when the seams bring none. Starting it again replaces both the running countdown
// and the callback.
class QtTimer final : public ReminderInspectorModel::Timer
{
public:
    QtTimer() { m_timer.setSingleShot(true); }
    void start(std::chrono::milliseconds duration, std::function<void()> fire) override
    {
        // Removes the callback of an earlier start; otherwise both the old and the new one would
        // run at the next timeout.
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
        m_timer.start(duration);
    }
    void cancel() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

ReminderInspectorModel::Seams ReminderInspectorModel::installedSeams()
{
    ReminderInspectorModel::Seams seams;
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    // Without services the seams stay empty. The constructor supplies some defaults but no
    // reminders provider, and reload() then does nothing.
    if (!services)
        return seams;
    // The callbacks may be called after the container is destroyed, so they hold it weakly and
    // test it first.
    QPointer<AppServices> container(services);
    seams.reminders = services->reminders();
    seams.perform = [container](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
        // A vanished container gives an empty outcome, the same type of answer as an action that
        // did not succeed.
        if (!container)
            co_return std::nullopt;
        QCoro::Task<std::optional<ActionOutcome>> performing = container->perform(std::move(action));
        co_return co_await std::move(performing);
    };
    std::shared_ptr<AppDatabase> database = services->database();
    // The captured shared pointer keeps the database open as long as the callback exists. A
    // missing database or a failed read gives the default minutes, so a load does not break off
    // over an estimate.
    seams.readEstimate = [database](const ReminderID& id) {
        try {
            return database ? TaskEstimateStore(*database).minutes(id) : TaskEstimateStore::kDefaultMinutes;
        } catch (...) {
            return TaskEstimateStore::kDefaultMinutes;
        }
    };
    seams.writeEstimate = [database](int minutes, const ReminderID& id) {
        if (database)
            TaskEstimateStore(*database).setMinutes(minutes, id);
    };
    seams.setCompleted = [container](const ReminderID& id, bool completed, bool playsSound) {
        return container && ReminderCompletion::start(*container, id, completed, playsSound);
    };
    // Read at each call, so a changed preference applies to the next completion.
    seams.playsCompletionSound = [] { return readDefault(UserDefaults::standard(), PreferenceKey::remindersPlaysCompletionSound); };
    return seams;
}

NavigationModel* ReminderInspectorModel::installedNavigation()
{
    return NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
}

ReminderInspectorModel::ReminderInspectorModel(QObject* parent)
    : ReminderInspectorModel(installedSeams(), installedNavigation(), parent)
{ }

// The sender gets its own copy of perform and only a weak pointer to the model, so a send under
// way does not depend on the model being there.
ReminderInspectorModel::ReminderInspectorModel(Seams seams, NavigationModel* navigation, QObject* parent)
    : QObject(parent)
    , m_seams(std::move(seams))
    , m_navigation(navigation)
    , m_sends([perform = m_seams.perform, self = QPointer<ReminderInspectorModel>(this)](
                  Send send) { return sendOne(perform, self, std::move(send)); })
{
    // Calling an empty std::function throws, so the gaps are filled before first use: now() is
    // called and the save timers are made just below.
    if (!m_seams.timers)
        m_seams.timers = [] { return std::make_unique<QtTimer>(); };
    if (!m_seams.calendar)
        m_seams.calendar = [] { return CalendarHelper::current(); };
    if (!m_seams.now)
        m_seams.now = [] { return MinuteClock::defaultClock()->now(); };
    if (!m_seams.readEstimate)
        m_seams.readEstimate = [](const ReminderID&) { return TaskEstimateStore::kDefaultMinutes; };
    if (!m_seams.playsCompletionSound)
        m_seams.playsCompletionSound = [] { return false; };
    m_dueDate = now();
    m_startDate = m_dueDate;
    for (auto& timer : m_saveTimers)
        timer = m_seams.timers();
    // Every change the provider reports leads to reload(), which merges bursts. Without a provider
    // there is nothing to follow.
    if (m_seams.reminders)
        m_follower.start([this] { return m_seams.reminders->changes(); }, ChangeFollower::calling([this] { reload(); }));
}

ReminderInspectorModel::~ReminderInspectorModel()
{
    // Leaving the screen saves what was typed; the saves hold their own perform.
    flushAll();
    // Outdates the ticket of a load that is still waiting, so it stops at its next check.
    m_loads.invalidate();
}

CalendarHelper ReminderInspectorModel::calendar() const
{
    return m_seams.calendar();
}

QDateTime ReminderInspectorModel::now() const
{
    return m_seams.now();
}

void ReminderInspectorModel::setReminderID(const QString& id)
{
    if (id == m_id.calendarItemIdentifier)
        return;
    // The edits typed for the previous reminder go to it.
    flushAll();
    m_id = ReminderID { id, std::nullopt };
    // What was sent, refused or kept belongs to the previous reminder and must not be laid over
    // the new one's fields.
    m_lastSent.reset();
    m_refused.reset();
    clearKept();
    // The orphan is the draft of a reminder found deleted, and its notice would make no sense
    // beside another reminder.
    if (m_orphan) {
        m_orphan.reset();
        m_saveNotice.clear();
        emit saveNoticeChanged();
    }
    // Saves still under way for the previous reminder count for it, not for this one.
    m_sending = 0;
    // A load compares this number with the one it started with before it forgets m_lastSent.
    ++m_sendSerial;
    // The outdated load returns without clearing m_loading, so both flags are reset here.
    // Otherwise the reload() below would only queue itself behind a load that never reports back.
    m_loads.invalidate();
    m_loading = false;
    m_loadQueued = false;
    emit reminderIDChanged();
    reload();
}

void ReminderInspectorModel::reload()
{
    if (m_id.calendarItemIdentifier.isEmpty() || !m_seams.reminders)
        return;
    // Requests made during a load shrink to one follow-up: five changes while it runs cause one
    // more load, not five.
    if (m_loading) {
        m_loadQueued = true;
        return;
    }
    m_loading = true;
    QCoro::Task<void> loading = load();
    Q_UNUSED(loading);
}

QCoro::Task<void> ReminderInspectorModel::load()
{
    QPointer<ReminderInspectorModel> self(this);
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    // A copy, because m_id can change during any of the waits below.
    const ReminderID id = m_id;
    // A load begun once every send landed shows them all: later commits
    // build on the store again.
    const bool afterSends = m_sending == 0;
    const quint64 serial = m_sendSerial;
    // Noted before the first read. A save refused later may not be reflected in what this load
    // reads, so it is left for the next one.
    const quint64 refusals = m_refusals;
    std::shared_ptr<RemindersProviding> provider = m_seams.reminders;
    // The pointer is tested first, since m_loads belongs to the model and may be gone with it.
    const auto stale = [&] { return !self || !m_loads.isCurrent(ticket); };

    auto fetching = provider->reminder(id);
    Captured<std::optional<Reminder>> fetched = co_await captured(std::move(fetching));
    if (stale())
        co_return;
    // A failed fetch and a reminder that is not there both become empty here. The state of fetched
    // still tells them apart further down.
    std::optional<Reminder> reminder = fetched ? std::move(*fetched) : std::nullopt;

    auto listing = provider->lists();
    Captured<QList<CalendarSummary>> listed = co_await captured(std::move(listing));
    if (stale())
        co_return;
    QList<CalendarSummary> lists = listed ? std::move(*listed) : QList<CalendarSummary> {};

    std::optional<CalendarSummary> list;
    std::optional<Reminder> parent;
    if (reminder) {
        const auto found
            = std::find_if(lists.cbegin(), lists.cend(), [&](const CalendarSummary& each) { return each.id == reminder->listID; });
        // A list that was not returned leaves m_list empty; the reminder itself is still shown.
        if (found != lists.cend())
            list = *found;
        if (reminder->parentID) {
            auto asking = provider->reminder(*reminder->parentID);
            Captured<std::optional<Reminder>> answered = co_await captured(std::move(asking));
            if (stale())
                co_return;
            // A parent that cannot be read is left out and the load goes on.
            if (answered)
                parent = std::move(*answered);
        }
    }

    std::optional<QSet<QString>> listIDs;
    // Subtasks are looked for in the reminder's own list. With no reminder the query gets no list
    // filter.
    if (reminder)
        listIDs = QSet<QString> { reminder->listID };
    auto querying = provider->reminders(ReminderQuery::all(listIDs));
    Captured<QList<Reminder>> matched = co_await captured(std::move(querying));
    if (stale())
        co_return;
    QList<Reminder> subtasks;
    if (matched) {
        for (Reminder& each : *matched) {
            if (each.parentID && *each.parentID == id)
                subtasks.append(std::move(each));
        }
    }
    // Stable, so subtasks with equal titles keep the order the provider gave.
    std::stable_sort(subtasks.begin(), subtasks.end(),
        [](const Reminder& a, const Reminder& b) { return RemindersOrdering::compareTitles(a.title, b.title) < 0; });
    const int estimate = m_seams.readEstimate(id);

    // The last wait is behind, so these members change in one go and all come from the same load.
    m_reminder = std::move(reminder);
    m_lists = std::move(lists);
    m_list = std::move(list);
    m_parent = std::move(parent);
    m_subtasks = std::move(subtasks);
    // A count of zero at both ends does not prove that nothing was sent in between, hence the
    // serial as well. Had something been sent, the store as read here might lack it, and
    // m_lastSent must stay.
    if (afterSends && serial == m_sendSerial && m_sending == 0)
        m_lastSent.reset();
    // A refused save's text stays in its fields, beside the stored value the
    // notice names: one more Save (or an edit of the field) writes it over
    // the reminder as stored, Cancel shows the stored value.
    if (m_refused && m_refused->serial <= refusals) {
        if (m_reminder && m_refused->id == id) {
            keepRefusedText(*m_refused);
        } else if (!m_reminder && fetched && m_refused->id == id) {
            // Requires a fetch that worked and found nothing; a failed read is no proof of
            // deletion. The refused draft is kept so that its text is not lost.
            m_orphan = m_refused->draft;
            m_saveNotice = deletedMeanwhileNotice(QStringLiteral("reminder"));
            emit saveNoticeChanged();
        }
        m_refused.reset();
    }
    if (m_estimateMinutes != estimate) {
        m_estimateMinutes = estimate;
        emit estimateMinutesChanged();
    }
    // All fields are replaced when they hold another reminder's values or none yet.
    if (m_reminder)
        fillFields(*m_reminder, !m_fieldsFor || !(*m_fieldsFor == id));
    emit reminderChanged();

    // Cleared before the queued reload starts, which would otherwise see a load running and only
    // queue itself again.
    m_loading = false;
    if (m_loadQueued) {
        m_loadQueued = false;
        reload();
    }
}

void ReminderInspectorModel::fillFields(const Reminder& reminder, bool replaceAll)
{
    // The first load of a reminder replaces every field, focused or not: a
    // field still holding another reminder's text must not be kept.
    if (replaceAll) {
        // Dropping the pending edits and kept marks lets the texts below be replaced, and closing
        // the popovers does the same for the dates, whose updates are skipped while one is open.
        dropPending();
        clearKept();
        m_fieldsFor = reminder.id;
        m_showDuePopover = false;
        m_showStartPopover = false;
    }
    const auto setText = [](QString& field, const QString& value, bool focused, bool replace, auto signal, ReminderInspectorModel* self) {
        // A focused field is left alone so that a reload does not overwrite typing. An equal value
        // is skipped too, so no signal goes out without a change.
        if ((focused && !replace) || field == value)
            return;
        field = value;
        emit(self->*signal)();
    };
    // A kept field counts as focused: it holds the text of a refused save, which must survive this
    // reload.
    setText(
        m_titleText, reminder.title, m_titleFocused || kept(TextField::title), replaceAll, &ReminderInspectorModel::titleTextChanged, this);
    setText(m_notesText, reminder.notes.value_or(QString()), m_notesFocused || kept(TextField::notes), replaceAll,
        &ReminderInspectorModel::notesTextChanged, this);
    setText(m_urlText, reminder.url ? reminder.url->toString() : QString(), m_urlFocused || kept(TextField::url), replaceAll,
        &ReminderInspectorModel::urlTextChanged, this);
    const CalendarHelper cal = calendar();
    bool dueMoved = false;
    // While the popover is open the user is choosing a date, and a reload must not move it.
    // Without a due date m_dueDate keeps its last value and only the flags are cleared.
    if (!m_showDuePopover) {
        if (!reminder.due) {
            m_hasDue = false;
            m_dueHasTime = false;
        } else if (const QDateTime* instant = reminder.due->asDateTime()) {
            m_hasDue = true;
            m_dueHasTime = true;
            m_dueDate = *instant;
        } else {
            m_hasDue = true;
            m_dueHasTime = false;
            // A due date without a time still needs a moment for the field; if the calendar yields
            // none, the present one is used.
            m_dueDate = reminder.due->referenceDate(cal).value_or(now());
        }
        dueMoved = true;
    }
    if (!m_showStartPopover) {
        const auto span = reminder.timeSpan(cal);
        // A reminder without a time span shows the default start, so the field always has a date.
        m_startDate = span ? span->start : defaultStartDate();
        dueMoved = true;
    }
    // One signal covers both dates. It goes out whenever either was refreshed, even with equal
    // values, and stays away when both popovers are open.
    if (dueMoved)
        emit dueChanged();
}

} // namespace vantle

#include "moc_ReminderInspectorModel.cpp"
