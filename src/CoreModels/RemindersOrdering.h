#pragma once

#include "CoreModels/Reminder.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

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
// The reminders named in the order come first, in its order; the rest follow as they came.
[[nodiscard]] QList<Reminder> applyManualOrder(const QList<Reminder>& reminders, const QStringList& order);
// Each reminder without a parent in the list at depth 0, followed (unless
// collapsed) by its children in the list at depth 1; one level deep.
[[nodiscard]] QList<Entry> nested(const QList<Reminder>& reminders, const QSet<QString>& collapsedParentKeys);

} // namespace RemindersOrdering

using ReminderEntry = RemindersOrdering::Entry;

} // namespace vantle
