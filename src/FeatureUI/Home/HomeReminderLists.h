#pragma once

#include "CoreModels/Reminder.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace vantle {

class CalendarHelper;

// The two lists of the home page's reminders card, worked out afresh at
// every minute from the agenda: the period's reminders that are not past
// due, and the past-due ones while the overdue switch is on.
namespace HomeReminderLists {

// Puts runs of date-only reminders of one day in the user's order
// (AllDayReminderOrder::arranged).
using Arrange = std::function<QList<Reminder>(const QList<Reminder>&)>;

struct Lists {
    QList<Reminder> due;
    QList<Reminder> overdue;
    friend bool operator==(const Lists&, const Lists&) = default;
};

// Open, with a due whose reference date exists and lies before the start
// of the day that holds `now`: a reminder due at any time today never is.
[[nodiscard]] bool isPastDue(const Reminder& reminder, const QDateTime& now, const CalendarHelper& calendar);

// The period's reminders without the past-due ones; with the switch on, the
// agenda's overdue list and then those taken out. Each list arranged.
[[nodiscard]] Lists build(const QList<Reminder>& reminders, const QList<Reminder>& overdue, bool showsOverdue, const QDateTime& now,
    const CalendarHelper& calendar, const Arrange& arrange);

// The reminders a row drags among: those of its own section list with the
// same due (date-only) and the same completion state, in list order; empty
// when the reminder is not in the list or cannot be dragged.
[[nodiscard]] QList<Reminder> dragSiblings(const QList<Reminder>& section, const ReminderID& dragged);

// "Nothing overdue or due today." with the switch on, "Nothing due today." off.
[[nodiscard]] QString emptyMessage(bool showsOverdue, const QString& periodPhrase);
// "Overdue · 3".
[[nodiscard]] QString sectionHeader(const QString& title, qsizetype count);

} // namespace HomeReminderLists

} // namespace vantle
