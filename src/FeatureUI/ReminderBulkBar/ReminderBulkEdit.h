#pragma once

#include "Actions/Action.h"
#include "CoreModels/Alarm.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderID.h"
#include "CoreModels/ReminderPriority.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace vantle {

class CalendarHelper;

// One change the bulk bar applies to every multi-selected reminder. It turns
// into one action per reminder it really changes (never another kind than an
// update or a completion) and names the undo group's toast. A plain value:
// it reads no store and performs nothing.
struct ReminderBulkEdit {
    // A due day without a time; none removes the due date (and the start).
    struct Due {
        std::optional<LocalDate> day;
        friend bool operator==(const Due&, const Due&) = default;
    };
    struct List {
        QString listID;
        friend bool operator==(const List&, const List&) = default;
    };
    // Makes every reminder a subtask of this one.
    struct Parent {
        ReminderID id;
        friend bool operator==(const Parent&, const Parent&) = default;
    };
    struct Flagged {
        bool value = false;
        friend bool operator==(const Flagged&, const Flagged&) = default;
    };
    struct Completed {
        bool value = false;
        friend bool operator==(const Completed&, const Completed&) = default;
    };
    struct Priority {
        ReminderPriority value = ReminderPriority::none;
        friend bool operator==(const Priority&, const Priority&) = default;
    };
    // Added to the reminders that have a due and lack an equal alert.
    struct AddAlert {
        Alarm alarm;
        friend bool operator==(const AddAlert&, const AddAlert&) = default;
    };
    struct RemoveAlerts {
        friend bool operator==(const RemoveAlerts&, const RemoveAlerts&) = default;
    };

    std::variant<Due, List, Parent, Flagged, Completed, Priority, AddAlert, RemoveAlerts> value;

    [[nodiscard]] static ReminderBulkEdit due(std::optional<LocalDate> day) { return { Due { day } }; }
    [[nodiscard]] static ReminderBulkEdit list(QString listID) { return { List { std::move(listID) } }; }
    [[nodiscard]] static ReminderBulkEdit parent(ReminderID id) { return { Parent { std::move(id) } }; }
    [[nodiscard]] static ReminderBulkEdit flagged(bool on) { return { Flagged { on } }; }
    [[nodiscard]] static ReminderBulkEdit completed(bool on) { return { Completed { on } }; }
    [[nodiscard]] static ReminderBulkEdit priority(ReminderPriority priority) { return { Priority { priority } }; }
    [[nodiscard]] static ReminderBulkEdit addAlert(Alarm alarm) { return { AddAlert { std::move(alarm) } }; }
    [[nodiscard]] static ReminderBulkEdit removeAlerts() { return { RemoveAlerts {} }; }

    using ListTitle = std::function<std::optional<QString>(const QString& listID)>;
    using ParentTitle = std::function<std::optional<QString>(const ReminderID& id)>;

    // The actions over `selected` (in list order; one at most per reminder,
    // in that order). `all` is every loaded reminder: it only tells which
    // ones have subtasks. Days are counted in `calendar`, the user's.
    [[nodiscard]] QList<Action> actions(const QList<Reminder>& selected, const QList<Reminder>& all, const CalendarHelper& calendar) const;
    // Whether `actions` would hold any, found without making them all: it
    // stops at the first reminder the edit changes.
    [[nodiscard]] bool changesAny(const QList<Reminder>& selected, const QList<Reminder>& all, const CalendarHelper& calendar) const;
    // The toast's text; `count` is the number of actions, `singleTitle` the
    // title of the one reminder when there is one action. A due day is
    // written in the system's calendar and the user's locale.
    [[nodiscard]] QString summary(
        int count, const std::optional<QString>& singleTitle, const ListTitle& listTitle, const ParentTitle& parentTitle) const;

    friend bool operator==(const ReminderBulkEdit&, const ReminderBulkEdit&) = default;
};

} // namespace vantle
