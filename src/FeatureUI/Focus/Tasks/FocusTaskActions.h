#pragma once

#include "CoreModels/ReminderDraft.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace vantle {

// What creating a task came to: added (with the activity-log entry that
// undoes it, when it can be undone), or the failure's text for the user.
struct FocusTaskCreation {
    bool added = false;
    std::optional<qint64> undoEntry;
    QString failure;
};

// What the focus page's task card needs of the application beyond the
// focus library: creating a reminder through the action executor, the
// toasts, and the user's default list. The service container provides the
// live one; tests and scenes put fakes in its place. Main thread.
class FocusTaskActions
{
public:
    virtual ~FocusTaskActions() = default;
    // Never throws: a failure comes back described.
    [[nodiscard]] virtual QCoro::Task<FocusTaskCreation> create(ReminderDraft draft) = 0;
    virtual void showToast(const QString& message, std::optional<qint64> undoEntry, bool isError) = 0;
    // "reminders.defaultListID"; empty when none was chosen.
    [[nodiscard]] virtual QString defaultListID() const = 0;
};

} // namespace vantle
