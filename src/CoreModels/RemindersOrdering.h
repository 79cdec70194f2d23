#pragma once

#include "CoreModels/Reminder.h"
#include "CoreModels/RemindersViewSelection.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace vantle {

class CalendarHelper;

// The sort of a reminders view; stored as its raw value ("dueDate",
// "priority", "list", "manual").
enum class ReminderSortOption { dueDate, priority, list, manual };

// The orderings the reminders screen and the focus task list share. Every
// sort is stable: reminders that compare equal keep their incoming order.
namespace RemindersOrdering {

// One displayed row of the reminders tree. In a list of entries the
// subtasks shown under a top-level reminder follow it directly; a subtask
// whose parent is not listed stands at depth 0.
struct Entry {
    Reminder reminder;
    int depth = 0; // 0 = top level

    friend bool operator==(const Entry&, const Entry&) = default;
};

[[nodiscard]] size_t qHash(const Entry& value, size_t seed = 0);

[[nodiscard]] QString rawValue(ReminderSortOption option);
[[nodiscard]] std::optional<ReminderSortOption> sortOptionFromRawValue(const QString& raw);

// Titles as people order them: letter case does not count (secondary
// strength), accents do, and
// numbers inside the text compare by value ("Task 2" before "Task 10").
[[nodiscard]] int compareTitles(const QString& a, const QString& b);

// dueDate: by the due's reference moment (none: the distant future), equal
// moments by title; priority: highest first, then title; list: by list id in
// plain string order, then title; manual: applyManualOrder.
[[nodiscard]] QList<Reminder> sorted(
    QList<Reminder> reminders, ReminderSortOption option, const QStringList& manualOrder, const CalendarHelper& calendar);
// The same with the due keys given (a caller that keeps them between sorts:
// working a due's moment out in its zone is the costly part of a sort).
[[nodiscard]] QList<Reminder> sorted(QList<Reminder> reminders, ReminderSortOption option, const QStringList& manualOrder,
    const std::function<qint64(const Reminder&)>& due);
// The key the dueDate order sorts by: the due's reference moment in
// milliseconds, the largest value without one.
[[nodiscard]] qint64 dueSortKey(const Reminder& reminder, const CalendarHelper& calendar);
// The reminders named in the order come first, in its order (a repeated id
// counts at its first place); the rest follow as they came.
[[nodiscard]] QList<Reminder> applyManualOrder(const QList<Reminder>& reminders, const QStringList& order);
// Open reminders first, then completed ones, each in incoming order.
[[nodiscard]] QList<Reminder> completedLast(const QList<Reminder>& reminders);
// Each reminder without a parent in the list at depth 0, followed (unless
// collapsed) by its children in the list at depth 1; one level deep, so a
// child of a listed child is not shown. A reminder that names itself as its
// parent stands at the top level.
[[nodiscard]] QList<Entry> nested(const QList<Reminder>& reminders, const QSet<QString>& collapsedParentKeys);

// Plain text order by Unicode code point (QString's own < compares UTF-16
// units, which puts characters beyond U+FFFF before U+E000..U+FFFF).
[[nodiscard]] bool codePointLess(const QString& a, const QString& b);

// Not completed, with a due that has passed: a timed due earlier than `now`,
// a date-only due on a day before today. A due at `now` is not overdue.
[[nodiscard]] bool isOverdue(const Reminder& reminder, const QDateTime& now, const CalendarHelper& calendar);

// The reminders of one smart view, in incoming order. `showCompleted` lets
// completed reminders into every view but Overdue and Completed;
// `showOlderCompleted` lets Completed show those done more than 90 calendar
// days before `now`.
[[nodiscard]] QList<Reminder> filter(const QList<Reminder>& reminders, ReminderSmartView view, const QDateTime& now,
    const CalendarHelper& calendar, bool showOlderCompleted, bool showCompleted);
// Every smart view's badge in one pass, indexed by the view: filter() with
// the older completed ones shown and the other completed ones hidden, so
// the badges count open reminders, the Completed badge every completed one.
[[nodiscard]] std::array<int, 7> badgeCounts(const QList<Reminder>& reminders, const QDateTime& now, const CalendarHelper& calendar);
// The reminders of a selection: a smart view by filter() above; a list by its
// exact id, a tag by any of a reminder's tags in any letter case; both under
// `showCompleted`.
[[nodiscard]] QList<Reminder> filter(const QList<Reminder>& reminders, const RemindersViewSelection& selection, const QDateTime& now,
    const CalendarHelper& calendar, bool showOlderCompleted, bool showCompleted);

} // namespace RemindersOrdering

using ReminderEntry = RemindersOrdering::Entry;

} // namespace vantle
