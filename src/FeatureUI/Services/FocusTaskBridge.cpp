/*
 * Carries the focus task card's requests to the executor, the toast center and the preferences.
 * The container is held weakly, so creating and showing toasts first check that it still exists.
 * Failures to create come back in the result instead of being thrown to the card.
 */
#include "FeatureUI/Services/FocusTaskBridge.h"

#include "Actions/Action.h"
#include "Actions/ActionExecutor.h"
#include "Actions/UnrecordedChangeError.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/DetachedTask_p.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

namespace vantle {

FocusTaskBridge::FocusTaskBridge(AppServices& services, UserDefaults& defaults)
    : m_services(&services)
    , m_defaults(defaults)
{ }

QCoro::Task<FocusTaskCreation> FocusTaskBridge::create(ReminderDraft draft)
{
    if (!m_services)
        co_return FocusTaskCreation { false, std::nullopt, QStringLiteral("The application is shutting down.") };
    // The executor is held by the work itself, so a create runs to its end
    // even when the container goes first.
    std::shared_ptr<ActionExecutor> executor = m_services->sharedExecutor();
    FocusTaskCreation result;
    try {
        // The lambda owns the executor and the action, and the detached coroutine keeps the lambda
        // until the work ends, so the action passed to perform() outlives any caller that goes
        // away.
        auto performing = detail::Detached<ActionOutcome>::start([executor, action = Action::createReminder(std::move(draft))]() {
            return executor->perform(action, ActivityEntry::Origin::ui, std::nullopt);
        });
        // The container may be gone after this wait, so nothing below touches m_services.
        const ActionOutcome outcome = co_await std::move(performing);
        result.added = true;
        // Undo is offered only when the outcome allows it and there is a log entry to undo from.
        if (outcome.isUndoable && outcome.logID)
            result.undoEntry = outcome.logID;
    } catch (const UnrecordedChangeError&) {
        // The task exists; only its log entry is missing, so it cannot be undone.
        result.added = true;
    } catch (...) {
        result.failure = AppServices::describe(std::current_exception());
    }
    co_return result;
}

void FocusTaskBridge::showToast(const QString& message, std::optional<qint64> undoEntry, bool isError)
{
    if (!m_services)
        return;
    std::optional<ToastUndo> undo;
    if (undoEntry)
        undo = ToastUndo::entry(*undoEntry);
    m_services->toasts().show(Toast(message, std::move(undo), isError), AppServices::kToastDuration);
}

QString FocusTaskBridge::defaultListID() const
{
    return readDefault(m_defaults, PreferenceKey::remindersDefaultListID);
}

} // namespace vantle
