/*
 * Sends each change of the shown reminder to the store and takes in the result. A change is made
 * on the draft `baseDraft` returns; `startSend` records it and pushes it onto the save chain,
 * `sendOne` performs it, and `sent` counts it off, notes a refusal and asks for the reload.
 * Creating and deleting call `perform` directly, outside the chain, and completion goes through
 * its own seam. The coroutines hold copies and guarded pointers, since the model may be gone when
 * they resume.
 */
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"

#include "FeatureUI/Services/EditConflictNotice.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/SheetRequest.h"

namespace vantle {

std::optional<ReminderDraft> ReminderInspectorModel::baseDraft() const
{
    if (!m_reminder)
        return std::nullopt;
    // While a sent draft is remembered, the next change starts from it: flagging and then choosing
    // priority 3 before a reload gives a second draft with both. Started from `m_reminder`, it
    // would carry the old flag. The id check keeps another reminder's draft out.
    if (m_lastSent && m_lastSent->first == m_reminder->id)
        return m_lastSent->second;
    return ReminderDraft::from(*m_reminder);
}

void ReminderInspectorModel::commit(const std::function<void(ReminderDraft&)>& change)
{
    std::optional<ReminderDraft> draft = baseDraft();
    if (!draft)
        return;
    ReminderDraft before = *draft;
    change(*draft);
    if (*draft == before)
        return;
    startSend(m_reminder->id, std::move(before), std::move(*draft), true);
}

void ReminderInspectorModel::performCommit(const ReminderID& id, ReminderDraft base, ReminderDraft draft)
{
    // The reload is asked for only if the saved reminder is still the shown one; text saved for a
    // reminder already left needs none.
    startSend(id, std::move(base), std::move(draft), id == m_id);
}

void ReminderInspectorModel::startSend(const ReminderID& id, ReminderDraft base, ReminderDraft draft, bool reloadAfter)
{
    if (!m_seams.perform)
        return;
    const bool counted = id == m_id;
    if (counted) {
        // Copied here because the push below moves `draft` away.
        m_lastSent = std::make_pair(id, draft);
        ++m_sendSerial;
        ++m_sending;
    }
    m_sends.push(Send { id, std::move(base), std::move(draft), reloadAfter, counted });
}

// Static and given everything by value: the coroutine's frame owns the arguments, so the save
// finishes even if the model is destroyed during the wait. Only the report to `self` is then
// skipped.
QCoro::Task<void> ReminderInspectorModel::sendOne(Perform perform, QPointer<ReminderInspectorModel> self, Send send)
{
    QCoro::Task<std::optional<ActionOutcome>> performing = perform(Action::updateReminder(send.id, send.draft, send.base));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    if (self)
        self->sent(send.id, send.counted, outcome.has_value(), send.base, send.draft, send.reloadAfter);
}

void ReminderInspectorModel::sent(
    const ReminderID& id, bool counted, bool landed, const ReminderDraft& base, const ReminderDraft& draft, bool reloadAfter)
{
    // The count and the refusal belong to the shown reminder, so a result for another one changes
    // nothing here.
    if (!(id == m_id))
        return;
    if (counted && m_sending > 0)
        --m_sending;
    // The toast said why; the inspector goes back to the reminder as stored.
    if (!landed)
        m_refused = Refused { id, base, draft, ++m_refusals };
    // A refusal reloads even when the caller asked for none, as the kept text is settled against
    // the stored reminder.
    if (reloadAfter || !landed)
        reload();
}

void ReminderInspectorModel::saveAsNew()
{
    if (!m_orphan || !m_seams.perform)
        return;
    QPointer<ReminderInspectorModel> self(this);
    QPointer<NavigationModel> navigation = m_navigation;
    Perform perform = m_seams.perform;
    const ReminderID id = m_id;
    // What the fields hold now: the refused save carried the text typed up
    // to it, not what was typed after.
    ReminderDraft draft = withFieldTexts(std::move(*m_orphan));
    // A moved-from optional still has a value, so the reset is what withdraws the offer; a second
    // press then stops at the first check.
    m_orphan.reset();
    m_saveNotice.clear();
    emit saveNoticeChanged();
    // The lambda captures nothing: captures would die with the closure when this method returns,
    // while parameters live in the coroutine's frame.
    auto creating = [](Perform perform, ReminderDraft draft, ReminderID id, QPointer<ReminderInspectorModel> self,
                        QPointer<NavigationModel> navigation) -> QCoro::Task<void> {
        QCoro::Task<std::optional<ActionOutcome>> performing = perform(Action::createReminder(draft));
        const std::optional<ActionOutcome> outcome = co_await std::move(performing);
        if (!self || !(self->m_id == id))
            co_return;
        if (!outcome) {
            // The toast said why; the offer stays for another try.
            self->m_orphan = std::move(draft);
            self->m_saveNotice = deletedMeanwhileNotice(QStringLiteral("reminder"));
            emit self->saveNoticeChanged();
            co_return;
        }
        if (navigation)
            navigation->setSelection(std::nullopt);
    };
    QCoro::Task<void> running = creating(std::move(perform), std::move(draft), id, std::move(self), std::move(navigation));
    Q_UNUSED(running);
}

// Header actions.

void ReminderInspectorModel::toggleFlagged()
{
    std::optional<ReminderDraft> draft = baseDraft();
    if (!draft)
        return;
    ReminderDraft base = *draft;
    // Flipped on the draft, not on the stored flag, so two quick presses go on and off again. A
    // flip is never a no-op, hence no comparison as in `commit`.
    draft->isFlagged = !draft->isFlagged;
    startSend(m_reminder->id, std::move(base), std::move(*draft), true);
}

void ReminderInspectorModel::toggleCompleted()
{
    if (!m_reminder || !m_seams.setCompleted)
        return;
    const bool completed = !m_reminder->isCompleted;
    // The sound setting is asked only when completing; reopening passes false.
    m_seams.setCompleted(m_reminder->id, completed, completed && m_seams.playsCompletionSound());
}

void ReminderInspectorModel::toggleSubtaskCompleted(const QString& subtaskID)
{
    if (!m_seams.setCompleted)
        return;
    for (const Reminder& each : std::as_const(m_subtasks)) {
        if (each.id.calendarItemIdentifier == subtaskID) {
            m_seams.setCompleted(each.id, !each.isCompleted, false);
            return;
        }
    }
}

void ReminderInspectorModel::confirmDelete()
{
    if (!m_reminder || !m_seams.perform)
        return;
    // What was typed goes with the reminder: a flush after the delete could only fail.
    dropPending();
    QPointer<NavigationModel> navigation = m_navigation;
    Perform perform = m_seams.perform;
    const ReminderID id = m_reminder->id;
    auto deleting = [](Perform perform, ReminderID id, QPointer<NavigationModel> navigation) -> QCoro::Task<void> {
        QCoro::Task<std::optional<ActionOutcome>> performing = perform(Action::deleteReminder(id));
        const std::optional<ActionOutcome> outcome = co_await std::move(performing);
        Q_UNUSED(outcome);
        if (navigation)
            navigation->setSelection(std::nullopt);
    };
    QCoro::Task<void> running = deleting(std::move(perform), id, std::move(navigation));
    Q_UNUSED(running);
}

void ReminderInspectorModel::edit()
{
    if (!m_reminder || !m_navigation)
        return;
    // The editor opens on what the store will hold: pending text saved first.
    flushAll();
    m_navigation->setSheet(SheetRequest::editReminder(m_reminder->id));
}

void ReminderInspectorModel::addSubtask()
{
    if (!m_reminder || !m_navigation)
        return;
    // Only the list and the parent are set; the other fields keep the draft's defaults.
    ReminderDraft draft;
    draft.listID = m_reminder->listID;
    draft.parentID = m_reminder->id;
    m_navigation->setSheet(SheetRequest::newReminder(std::move(draft)));
}

void ReminderInspectorModel::close()
{
    flushAll();
    if (m_navigation)
        m_navigation->setSelection(std::nullopt);
}

} // namespace vantle
