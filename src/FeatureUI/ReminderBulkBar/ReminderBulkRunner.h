#pragma once

#include "Actions/Action.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkEdit.h"
#include "FeatureUI/Services/SaveChain.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>

namespace vantle {

// Runs the page's bulk edits one undo group at a time. An edit waits for the
// group before it and then computes its actions and toast from the reminders
// the store reports at that moment, so a second quick choice builds on the
// first one's result instead of writing the old values back. Main thread only.
class ReminderBulkRunner : public QObject
{
    Q_OBJECT

public:
    struct Hooks {
        // Runs the actions as one undo group with one toast; how many went through.
        std::function<QCoro::Task<int>(QList<Action>, QString)> performGroup;
        // Every reminder the store holds now.
        std::function<QCoro::Task<QList<Reminder>>()> fetch;
        // The user's calendar, read at the edit's turn.
        std::function<CalendarHelper()> calendar;
        ReminderBulkEdit::ListTitle listTitle;
        // A toast without Undo ("Nothing to change").
        std::function<void(QString)> showMessage;
        // After a completion edit of which at least one action went through;
        // the hook decides whether the sound is wanted.
        std::function<void()> completionSound;
    };

    explicit ReminderBulkRunner(Hooks hooks, QObject* parent = nullptr);

    // Queues `edit` over the reminders `selection` names (in list order).
    void run(ReminderBulkEdit edit, QList<ReminderID> selection);
    [[nodiscard]] bool isRunning() const { return m_edits.isBusy(); }
    [[nodiscard]] qsizetype pendingCount() const { return qsizetype(m_edits.waitingCount()); }

signals:
    // One per edit, in order: how many actions went through (0 for nothing to change).
    void finished(int performed);

private:
    struct Pending {
        ReminderBulkEdit edit;
        QList<ReminderID> selection;
    };
    QCoro::Task<int> runOne(Pending pending);

    Hooks m_hooks;
    SaveChain<Pending> m_edits;
};

} // namespace vantle
