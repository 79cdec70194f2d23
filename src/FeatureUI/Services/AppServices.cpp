/*
 * Builds the container and turns what the user asks for into executor calls, then turns the
 * results into toasts, celebrations and usage events. Executor writes and undos run in detached
 * tasks that hold the executor by shared pointer, so a write can go on after the container is
 * gone. Failures come back as captured values: a logged success offers Undo, an undo conflict is
 * parked until it is confirmed, and other errors become toasts. The focus timer reports back
 * through handlers that adoptFocus installs, and shutdown stops the search index before the event
 * loop ends.
 */
#include "FeatureUI/Services/AppServices.h"

#include "Actions/ActionError.h"
#include "Actions/ActionExecutor.h"
#include "Actions/UnrecordedChangeError.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Focus/FocusCelebrationCenter.h"
#include "FeatureUI/Focus/FocusFinishHandler.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Services/AppServicesOwned_p.h"
#include "FeatureUI/Services/CalendarAppLauncher.h"
#include "FeatureUI/Services/CelebrationCenter.h"
#include "FeatureUI/Services/DetachedTask_p.h"
#include "FeatureUI/Services/ReminderCompletionSound.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "SearchIndexing/VisibleReads.h"
#include "Theming/ThemeEngine.h"

#include <QGuiApplication>
#include <QUuid>

namespace vantle {

namespace {

const QString kCouldNotSave = QStringLiteral("Couldn't save: ");
const QString kCouldNotUndo = QStringLiteral("Couldn't undo: ");
const QString kUndone = QStringLiteral("Undone");

// The payload type alone is not enough: the same action with `completed` false reopens a reminder,
// and that must not set off a celebration.
bool isCompletion(const Action& action)
{
    const auto* completed = std::get_if<Action::SetReminderCompleted>(&action.payload);
    return completed && completed->completed;
}

// What one action of a group came to: an outcome, or an error, or a change
// that was made but not logged (which counts as made).
struct StepResult {
    std::optional<ActionOutcome> outcome;
    // Set for an unrecorded change too, so an error here does not by itself mean the action
    // failed; ask succeeded().
    std::exception_ptr error;
    bool unrecorded = false;
    [[nodiscard]] bool succeeded() const { return outcome.has_value() || unrecorded; }
};

// `error` must not be null, since rethrowing a null exception_ptr is undefined; performGroup tests
// for that before it calls. Rethrowing is the way to get at the type of a stored exception. The
// result is a copy, so it stays valid after the handler ends.
std::optional<UnrecordedChangeError> unrecordedChange(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const UnrecordedChangeError& unrecorded) {
        return unrecorded;
    } catch (...) {
        return std::nullopt;
    }
}

// Empty both for an error of another type and for an ActionError that carries no conflict, so
// undoFailed can treat the two alike. As above, `error` must not be null.
std::optional<UndoConflict> conflictOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ActionError& actionError) {
        return actionError.undoConflict();
    } catch (...) {
        return std::nullopt;
    }
}

// An undo of the executor's, run as a write is (see perform): to its end even
// when the container goes first, holding the executor until then. The caller
// checks that the container is still there before it reports.
template<class T, class Call> QCoro::Task<Captured<T>> detachedUndo(std::shared_ptr<ActionExecutor> executor, Call call)
{
    // The closure owns both the executor and a copy of `call`, because `call` gets the executor by
    // reference and that reference has to hold until the undo ends.
    auto undoing = detail::Detached<Captured<T>>::start([executor = std::move(executor), call]() -> QCoro::Task<Captured<T>> {
        QCoro::Task<T> task = call(*executor);
        // Capturing turns a throw into a value. The callers can then look at their QPointer first
        // and touch the container for the error text afterwards.
        Captured<T> outcome = co_await captured(std::move(task));
        co_return outcome;
    });
    Captured<T> outcome = co_await std::move(undoing);
    co_return outcome;
}

} // namespace

// `database` must not be null: the settings, search index and link stores are built from it here.
// They read m_database, not the moved-from parameter, which works because m_database is declared
// before them and members are initialised in declaration order.
AppServices::AppServices(std::shared_ptr<CalendarProviding> calendar, std::shared_ptr<RemindersProviding> reminders,
    std::shared_ptr<NotesProviding> notes, std::shared_ptr<ContactsProviding> contacts, std::shared_ptr<ActionExecutor> executor,
    std::shared_ptr<AppDatabase> database, std::shared_ptr<ActivityLogStore> activityLog, PermissionCenter& permissions, ThemeEngine& theme,
    std::shared_ptr<SearchIndexStore> searchIndex, QObject* parent)
    : QObject(parent)
    , m_calendar(std::move(calendar))
    , m_reminders(std::move(reminders))
    , m_notes(std::move(notes))
    , m_contacts(std::move(contacts))
    , m_executor(std::move(executor))
    , m_database(std::move(database))
    , m_settings(std::make_shared<SettingsStore>(m_database->writer()))
    , m_activityLog(std::move(activityLog))
    , m_permissions(permissions)
    , m_searchIndex(searchIndex ? std::move(searchIndex) : std::make_shared<SearchIndexStore>(*m_database))
    , m_visibleReads(std::make_shared<VisibleReads>())
    , m_links(std::make_shared<LinkStore>(*m_database))
    , m_toasts(std::make_unique<ToastCenter>())
    , m_celebrations(std::make_unique<CelebrationCenter>())
    , m_focusCelebration(std::make_unique<FocusCelebrationCenter>())
    , m_whatsNew(std::make_unique<WhatsNewCenter>())
    , m_feedback(std::make_unique<FeedbackModel>(FeedbackClient::live()))
    , m_theme(theme)
{
    // Capturing plain `this` is enough here, as the container owns the celebration center that
    // holds the callback.
    m_focusCelebration->startRun = [this](int minutes) { startRun(minutes); };
}

// m_owned is declared last and so is the first member to be destroyed. Left to the default order,
// the clipboard history would go after the objects its source belongs to, which is why it is
// released by hand.
AppServices::~AppServices()
{
    // A search pass under way holds its indexer and store past the
    // container; it ends at its next step instead of writing on.
    if (m_owned && m_owned->searchIndexCoordinator)
        m_owned->searchIndexCoordinator->requestStop();
    // The history reads a clipboard source the owned objects hold.
    m_clipboard.reset();
}

ReleaseNotesModel& AppServices::releaseNotes()
{
    if (!m_releaseNotes) {
        ReleaseNotesClient client = m_releaseNotesClient ? *m_releaseNotesClient : ReleaseNotesClient::live();
        m_releaseNotes = std::make_unique<ReleaseNotesModel>(std::move(client));
    }
    return *m_releaseNotes;
}

// Has an effect only before the first releaseNotes() call: the model takes its own copy of the
// client when it is made and is not rebuilt afterwards.
void AppServices::setReleaseNotesClient(ReleaseNotesClient client)
{
    m_releaseNotesClient = std::move(client);
}

QCoro::Task<void> AppServices::shutdown()
{
    // Without owned objects there is no background work to end, so this completes at once.
    if (!m_owned)
        co_return;
    // Indexing that has not started yet never will.
    m_owned->shutDown = true;
    // A local reference keeps the coordinator alive across the await, even if the container is
    // destroyed meanwhile. Nothing of the container is used after it.
    const std::shared_ptr<SearchIndexCoordinator> coordinator = m_owned->searchIndexCoordinator;
    if (!coordinator)
        co_return;
    QCoro::Task<void> stopping = coordinator->stop();
    co_await std::move(stopping);
}

void AppServices::adoptFocus(std::unique_ptr<FocusSession> session)
{
    // Must come before the assignment below, which destroys the old session that this timer is
    // reached through.
    if (m_focus)
        disconnect(m_focus->timer(), nullptr, this, nullptr);
    m_focus = std::move(session);
    if (!m_focus)
        return;
    FocusTimer* timer = m_focus->timer();
    connect(timer, &FocusTimer::stateChanged, this, &AppServices::focusTimerActiveChanged);
    QPointer<AppServices> self(this);
    FocusFinishHandler handler;
    handler.isFocusModeInForeground = [self] { return self && self->isFocusModeInForeground(); };
    // False tells the finish handler that nothing was shown: the container is gone, the stored
    // style is not a known one, or no overlay can draw it.
    handler.celebrate = [self](int minutes, const QString& style) {
        const std::optional<FocusCelebrationStyle> known = FocusCelebrationStyle::fromRawValue(style);
        if (!self || !known || !self->m_celebrationOverlay)
            return false;
        self->m_focusCelebration->celebrate(minutes, *known);
        return true;
    };
    // A run that is not celebrated still ends a break a card started.
    handler.endedWithoutCelebration = [self](int minutes) {
        // Goes through the same center with the style `off`, so the center hears of the end of the
        // run although there is nothing to draw.
        if (self)
            self->m_focusCelebration->celebrate(minutes, FocusCelebrationStyle::off);
    };
    handler.playCompletionSound = [self] {
        if (self)
            ReminderCompletionSound::play(self->m_theme.tokens());
    };
    // The handler counts in seconds and the toast in milliseconds; chrono converts on the call, so
    // 5 becomes 5000 ms.
    handler.showToast = [self](const QString& text, int seconds) {
        if (self)
            self->showMessage(text, std::chrono::seconds(seconds));
    };
    // Duration and user defaults are read when the run ends, not now, so a length or style changed
    // in between counts. The raw timer pointer is held by the timer's own callback.
    timer->onFinish = [handler = std::move(handler), timer] { handler(timer->duration(), UserDefaults::standard()); };
    // The adopted timer may already be running, and a state it reached before the connection above
    // sent no signal to this container.
    emit focusTimerActiveChanged();
}

bool AppServices::isFocusTimerActive() const
{
    return m_focus && m_focus->timer()->isActive();
}

void AppServices::startRun(int minutes)
{
    if (!m_focus)
        return;
    // The length is set before the start, so that the new run has it from its beginning. Without a
    // session the request is dropped silently.
    m_focus->timer()->setMinutes(minutes);
    m_focus->timer()->start();
}

void AppServices::setFocusPageWindow(QWindow* window)
{
    if (window == m_focusPageWindow)
        return;
    m_focusPageWindow = window;
    emit focusPageWindowChanged();
}

bool AppServices::isFocusModeInForeground() const
{
    // The pointer is weak: a destroyed window reads as null here and counts as not in the
    // foreground.
    QWindow* window = m_focusPageWindow;
    if (!window || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return false;
    return QGuiApplication::focusWindow() == window && window->isVisible() && !(window->windowStates() & Qt::WindowMinimized)
        && window->isExposed();
}

void AppServices::adoptClipboard(std::unique_ptr<ClipboardHistory> history)
{
    m_clipboard = std::move(history);
}

void AppServices::setCalendarApp(std::shared_ptr<const CalendarAppLauncher> launcher)
{
    m_calendarApp = std::move(launcher);
}

std::shared_ptr<const DesktopAppCatalog> AppServices::desktopApps() const
{
    return m_owned ? m_owned->appCatalog : nullptr;
}

void AppServices::showMessage(QString message, std::chrono::milliseconds duration)
{
    m_toasts->show(Toast(std::move(message), std::nullopt, false), duration);
}

AllDayReminderOrder& AppServices::allDayReminderOrder()
{
    // Made on first use with the container as its QObject parent, which deletes it; the member is
    // a plain pointer for that reason. The clock is passed as a function, so the time is read when
    // it is needed and not fixed at creation.
    if (!m_allDayReminderOrder)
        m_allDayReminderOrder = new AllDayReminderOrder(
            m_settings, [] { return MinuteClock::defaultClock()->now(); }, this);
    return *m_allDayReminderOrder;
}

void AppServices::setPendingUndoConflict(std::optional<UndoConflict> conflict)
{
    // Compared before the move, which leaves `conflict` unspecified. Parking an equal conflict
    // again, or clearing when none is parked, emits nothing.
    const bool changed = m_pendingUndoConflict != conflict;
    m_pendingUndoConflict = std::move(conflict);
    if (changed)
        emit pendingUndoConflictChanged();
}

void AppServices::setRebuildSearchIndex(RebuildSearchIndex rebuild)
{
    m_rebuildSearchIndex = std::move(rebuild);
    // Emitted even when the same hook is set again, since two std::function objects cannot be
    // compared.
    emit rebuildSearchIndexChanged();
}

void AppServices::startSearchIndexRebuild()
{
    if (m_searchIndexRebuilding || !m_rebuildSearchIndex)
        return;
    // Set before the hook is called at the end of this method, so a second request made while the
    // hook starts is turned away by the check above.
    m_searchIndexRebuilding = true;
    emit searchIndexRebuildingChanged();
    // The lambda captures nothing and takes its state as parameters, which a coroutine keeps in
    // its own frame. A capture would live in the temporary closure and dangle after the first
    // suspension. The weak pointer covers a container destroyed during the rebuild.
    [](QPointer<AppServices> self, QCoro::Task<void> rebuilding) -> QCoro::Task<void> {
        co_await std::move(rebuilding);
        if (!self)
            co_return;
        self->m_searchIndexRebuilding = false;
        emit self->searchIndexRebuildingChanged();
    }(this, m_rebuildSearchIndex());
}

void AppServices::setTrackUsage(TrackUsage track)
{
    m_trackUsage = std::move(track);
    emit trackUsageChanged();
}

// Needs a non-null error. The generic sentence stands in for exceptions whose own text is not
// written for users.
QString AppServices::describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const VantleError& vantleError) {
        return vantleError.errorDescription();
    } catch (...) {
        return QStringLiteral("The operation couldn't be completed.");
    }
}

QString AppServices::makeGroupID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void AppServices::emitUsage(const UsageEvent& event)
{
    if (m_trackUsage)
        m_trackUsage(event);
}

void AppServices::showError(QString message)
{
    showToast(std::move(message), std::nullopt, true);
}

void AppServices::showToast(QString message, std::optional<ToastUndo> undo, bool isError)
{
    m_toasts->show(Toast(std::move(message), std::move(undo), isError), kToastDuration);
}

QCoro::Task<void> AppServices::openInNotes(NotesObjectID noteID)
{
    try {
        auto showing = detail::Detached<bool>::start([executor = m_executor, noteID]() -> QCoro::Task<bool> {
            QCoro::Task<void> call = executor->showInNotes(noteID);
            co_await std::move(call);
            co_return true;
        });
        co_await std::move(showing);
    } catch (...) {
        showToast(QStringLiteral("Couldn't open in Notes: ") + describe(std::current_exception()), std::nullopt, true);
    }
}

// The empty detail leaves the toast with the outcome's summary alone.
QCoro::Task<std::optional<ActionOutcome>> AppServices::perform(Action action)
{
    QCoro::Task<std::optional<ActionOutcome>> performing = perform(std::move(action), QString());
    std::optional<ActionOutcome> outcome = co_await std::move(performing);
    co_return outcome;
}

// Ends in one of three ways: an outcome with a toast and perhaps Undo, a change made but not
// logged, which is returned as an outcome with an error toast, or a failure, which returns
// nothing. With the container gone, the toast, usage event and celebration are left out.
QCoro::Task<std::optional<ActionOutcome>> AppServices::perform(Action action, QString toastDetail)
{
    const QString type = action.typeName();
    // The write runs on even when the container goes first (at quit, or a
    // caller that let go); only the report back needs the container.
    const QPointer<AppServices> self(this);
    // The closure takes copies of the executor pointer and the action and does not touch `this`.
    // The action is copied, not moved, because isCompletion reads it again after the await.
    auto performing
        = detail::Detached<Captured<ActionOutcome>>::start([executor = m_executor, action]() -> QCoro::Task<Captured<ActionOutcome>> {
              QCoro::Task<ActionOutcome> call = executor->perform(action, ActivityEntry::Origin::ui, std::nullopt);
              Captured<ActionOutcome> result = co_await captured(std::move(call));
              co_return result;
          });
    const Captured<ActionOutcome> performed = co_await std::move(performing);
    std::optional<ActionOutcome> outcome = performed.value;
    const std::exception_ptr error = performed.error;
    if (!self)
        co_return outcome;

    if (outcome) {
        emitUsage(UsageEvent::actionPerformed(type, true));
        // Undo needs both an undoable outcome and a log ID, since the executor finds what to undo
        // by its log entry.
        std::optional<ToastUndo> undo;
        if (outcome->isUndoable && outcome->logID)
            undo = ToastUndo::entry(*outcome->logID);
        showToast(outcome->summary + toastDetail, std::move(undo));
        if (isCompletion(action))
            m_celebrations->celebrate();
        co_return outcome;
    }

    // Made but not logged: the change stands, so it is no failure to save,
    // but nothing can undo it from here.
    if (const auto unrecorded = unrecordedChange(error)) {
        emitUsage(UsageEvent::actionPerformed(type, true));
        showToast(unrecorded->errorDescription(), std::nullopt, true);
        if (isCompletion(action))
            m_celebrations->celebrate();
        // Returning an outcome, not nullopt, lets the caller go on as after a success, for the
        // change is in place.
        co_return ActionOutcome { std::nullopt, unrecorded->item(), unrecorded->summary(), false, false };
    }

    emitUsage(UsageEvent::actionPerformed(type, false));
    showToast(kCouldNotSave + describe(error), std::nullopt, true);
    co_return std::nullopt;
}

QCoro::Task<int> AppServices::performGroup(QList<Action> actions, QString summary)
{
    // No actions means no group ID, no toast and no usage event.
    if (actions.isEmpty())
        co_return 0;
    const QString groupID = makeGroupID();

    // The actions run strictly in order, and a failure does not stop those after it, because the
    // error is captured per step. The list of results therefore has one step for each action, at
    // the same index, which the loop below relies on.
    auto running
        = detail::Detached<QList<StepResult>>::start([executor = m_executor, actions, groupID]() -> QCoro::Task<QList<StepResult>> {
              QList<StepResult> steps;
              for (const Action& action : actions) {
                  QCoro::Task<ActionOutcome> call = executor->perform(action, ActivityEntry::Origin::ui, groupID);
                  Captured<ActionOutcome> done = co_await captured(std::move(call));
                  StepResult step { std::move(done.value), done.error, false };
                  // The null test has to come first: a step that succeeded has no error to
                  // rethrow.
                  step.unrecorded = step.error && unrecordedChange(step.error).has_value();
                  steps << std::move(step);
              }
              co_return steps;
          });
    const QList<StepResult> results = co_await std::move(running);

    int succeeded = 0;
    std::exception_ptr firstFailure;
    bool celebrates = false;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const StepResult& step = results[i];
        emitUsage(UsageEvent::actionPerformed(actions[i].typeName(), step.succeeded()));
        if (step.succeeded()) {
            ++succeeded;
            celebrates = celebrates || isCompletion(actions[i]);
        } else if (!firstFailure) {
            // Keeps just the first error, which is the one whose text is shown if the whole group
            // fails.
            firstFailure = step.error;
        }
    }

    // A partly failed group still gets its summary and Undo. With 5 actions and 2 failures the
    // toast reads the summary followed by "· 2 couldn't be changed", and 3 is returned. An error
    // toast is shown when no action went through.
    if (succeeded > 0 || !firstFailure) {
        const qsizetype failed = actions.size() - succeeded;
        const QString message = failed == 0 ? summary : summary + QStringLiteral(" \u00B7 %1 couldn't be changed").arg(failed);
        // One handle for the whole group: its actions were logged under the same group ID, so a
        // single Undo covers them.
        showToast(message, ToastUndo::group(groupID));
        if (celebrates)
            m_celebrations->celebrate();
    } else {
        showToast(kCouldNotSave + describe(firstFailure), std::nullopt, true);
    }
    co_return succeeded;
}

// Asks the executor what the undo of this entry did, so call it after that undo has completed. The
// text starts with its own separator and can be appended to a message as it is.
QString AppServices::restoredAsNewText(qint64 entryID) const
{
    if (!m_executor->restoredAsNewItem(entryID))
        return {};
    return m_executor->restoredForAGoneItem(entryID) ? QStringLiteral(" \u00B7 restored as a new item, as the original was gone")
                                                     : QStringLiteral(" \u00B7 restored as a new item, as another has its identity now");
}

void AppServices::undone(const QString& restoredAsNew)
{
    showToast(kUndone + restoredAsNew);
    emitUsage(UsageEvent::actionUndone());
}

void AppServices::undoFailed(const std::exception_ptr& error)
{
    // A conflict is no failure yet: it is parked without a toast or usage event until
    // confirmPendingUndo forces it or it is cleared.
    if (auto conflict = conflictOf(error)) {
        setPendingUndoConflict(std::move(conflict));
        return;
    }
    showToast(kCouldNotUndo + describe(error), std::nullopt, true);
}

QCoro::Task<void> AppServices::undo(qint64 entryID)
{
    const QPointer<AppServices> self(this);
    // False asks for an unforced undo, so a conflict comes back as an error for undoFailed to
    // park.
    auto call = detachedUndo<void>(m_executor, [entryID](ActionExecutor& executor) { return executor.undo(entryID, false); });
    const Captured<void> undoing = co_await std::move(call);
    if (!self)
        co_return;
    if (const std::exception_ptr error = undoing.error)
        undoFailed(error);
    else
        undone(restoredAsNewText(entryID));
}

QCoro::Task<void> AppServices::undoGroup(QString groupID)
{
    const QPointer<AppServices> self(this);
    auto call = detachedUndo<int>(m_executor, [groupID](ActionExecutor& executor) { return executor.undo(groupID, false); });
    const Captured<int> undoing = co_await std::move(call);
    if (!self)
        co_return;
    // A group with nothing left to undo (Undo All pressed again) says nothing.
    if (const std::exception_ptr error = undoing.error)
        undoFailed(error);
    else if (*undoing > 0)
        undone();
}

// Entry and group handles go to the overloads that report for themselves. A local handle runs its
// own callback without the executor, so its result is reported here.
QCoro::Task<void> AppServices::undo(ToastUndo handle)
{
    // Nothing of the container is touched after the awaits below.
    if (auto* entry = std::get_if<ToastUndo::Entry>(&handle.value)) {
        QCoro::Task<void> call = undo(entry->id);
        co_await std::move(call);
    } else if (auto* group = std::get_if<ToastUndo::Group>(&handle.value)) {
        QCoro::Task<void> call = undoGroup(group->id);
        co_await std::move(call);
    } else {
        auto& local = std::get<ToastUndo::Local>(handle.value);
        if (local.undo)
            local.undo();
        undone();
    }
}

QCoro::Task<void> AppServices::undoLast()
{
    const QPointer<AppServices> self(this);
    auto call = detachedUndo<std::optional<ActivityEntry>>(m_executor, [](ActionExecutor& executor) { return executor.undoLast(false); });
    const Captured<std::optional<ActivityEntry>> undoing = co_await std::move(call);
    if (!self)
        co_return;
    // Two levels of emptiness are told apart: no captured value means the undo failed, while a
    // value holding no entry means there was nothing to undo, which passes without a toast.
    if (!undoing) {
        undoFailed(undoing.error);
        co_return;
    }
    const std::optional<ActivityEntry>& entry = *undoing;
    if (!entry)
        co_return;
    // Falls back to the action's type name when the entry has no summary, so the toast names what
    // was undone in either case.
    QString message = QStringLiteral("Undid: ") + entry->summary.value_or(entry->actionType);
    if (entry->id)
        message += restoredAsNewText(*entry->id);
    showToast(message);
    emitUsage(UsageEvent::actionUndone());
}

QCoro::Task<void> AppServices::confirmPendingUndo()
{
    if (!m_pendingUndoConflict)
        co_return;
    // Copied out first, because the next call clears the conflict it is read from. Clearing before
    // the await also means that a second confirmation finds nothing parked and returns.
    const qint64 entryID = m_pendingUndoConflict->entryID;
    setPendingUndoConflict(std::nullopt);
    const QPointer<AppServices> self(this);
    auto call = detachedUndo<void>(m_executor, [entryID](ActionExecutor& executor) { return executor.undo(entryID, true); });
    const Captured<void> undoing = co_await std::move(call);
    if (!self)
        co_return;
    // Goes straight to a toast and not through undoFailed, so a forced undo that fails cannot park
    // a conflict and ask the user again.
    if (const std::exception_ptr error = undoing.error)
        showToast(kCouldNotUndo + describe(error), std::nullopt, true);
    else
        undone(restoredAsNewText(entryID));
}

} // namespace vantle

#include "moc_AppServices.cpp"
