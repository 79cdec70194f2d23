/*
 * Works through bulk edits in turn and makes each one a single group of actions. run() queues an
 * edit with its selection; the handler given to m_edits passes it to runOne(), which fetches the
 * reminders, builds the actions and the toast text from them and hands both to performGroup. The
 * number performed travels back through finished(). The hooks live in the runner, so after each
 * wait runOne() checks that the runner still exists before it reads one.
 */
#include "FeatureUI/ReminderBulkBar/ReminderBulkRunner.h"

#include "FeatureUI/Services/AppServices.h"

#include <QHash>
#include <QPointer>

namespace vantle {

ReminderBulkRunner::ReminderBulkRunner(Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
    , m_edits([self = QPointer<ReminderBulkRunner>(this)](Pending pending) -> QCoro::Task<void> {
        // A runner gone meanwhile runs nothing more of its queue.
        if (!self)
            co_return;
        QCoro::Task<int> running = self->runOne(std::move(pending));
        const int performed = co_await std::move(running);
        // A failed fetch arrives here as 0 too, just like an edit with nothing to change.
        if (self)
            emit self->finished(performed);
    })
{ }

void ReminderBulkRunner::run(ReminderBulkEdit edit, QList<ReminderID> selection)
{
    m_edits.push({ std::move(edit), std::move(selection) });
}

QCoro::Task<int> ReminderBulkRunner::runOne(Pending pending)
{
    QPointer<ReminderBulkRunner> self(this);
    QList<Reminder> all;
    try {
        QCoro::Task<QList<Reminder>> fetching = m_hooks.fetch();
        all = co_await std::move(fetching);
    } catch (...) {
        if (self && m_hooks.showMessage)
            m_hooks.showMessage(QStringLiteral("Couldn't change the reminders: ") + AppServices::describe(std::current_exception()));
        co_return 0;
    }
    if (!self)
        co_return 0;

    // The map points into `all`, so that list must stay unmodified while the map or parentTitle is
    // in use. Where two reminders share an identifier, the later one wins.
    QHash<QString, const Reminder*> byID;
    for (const Reminder& reminder : all)
        byID.insert(reminder.id.calendarItemIdentifier, &reminder);
    QList<Reminder> selected;
    // Keeps the selection's order and drops identifiers the store no longer reports.
    for (const ReminderID& id : pending.selection) {
        if (const Reminder* found = byID.value(id.calendarItemIdentifier))
            selected.append(*found);
    }

    const CalendarHelper calendar = m_hooks.calendar ? m_hooks.calendar() : CalendarHelper::current();
    QList<Action> actions = pending.edit.actions(selected, all, calendar);
    if (actions.isEmpty()) {
        if (m_hooks.showMessage)
            m_hooks.showMessage(QStringLiteral("Nothing to change"));
        co_return 0;
    }
    // Depends on the number of actions, not of selected reminders.
    std::optional<QString> singleTitle;
    if (actions.size() == 1) {
        const Action::Payload& only = actions.first().payload;
        ReminderID named;
        if (const auto* update = std::get_if<Action::UpdateReminder>(&only))
            named = update->id;
        else if (const auto* completion = std::get_if<Action::SetReminderCompleted>(&only))
            named = completion->id;
        if (const Reminder* found = byID.value(named.calendarItemIdentifier))
            singleTitle = found->title;
    }
    const auto parentTitle = [&byID](const ReminderID& id) -> std::optional<QString> {
        const Reminder* found = byID.value(id.calendarItemIdentifier);
        return found ? std::optional(found->title) : std::nullopt;
    };
    // Built before the actions are moved into performGroup, since it needs their count.
    const QString summary = pending.edit.summary(int(actions.size()), singleTitle, m_hooks.listTitle, parentTitle);
    const bool completes = std::holds_alternative<ReminderBulkEdit::Completed>(pending.edit.value)
        && std::get<ReminderBulkEdit::Completed>(pending.edit.value).value;

    QCoro::Task<int> performing = m_hooks.performGroup(std::move(actions), summary);
    const int performed = co_await std::move(performing);
    if (!self)
        co_return performed;
    // Marking reminders as not completed leaves `completes` false, so that stays silent.
    if (completes && performed > 0 && m_hooks.completionSound)
        m_hooks.completionSound();
    co_return performed;
}

} // namespace vantle

#include "moc_ReminderBulkRunner.cpp"
