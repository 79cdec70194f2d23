#pragma once

#include "CoreModels/ReminderID.h"

#include <QList>
#include <QSet>

#include <optional>

namespace vantle {

// The reminders page's multiple selection: ids without repeats in the order
// they were added, and the fixed end of a shift-click range. The empty value
// has neither.
struct ReminderMultiSelection {
    QList<ReminderID> ids;
    std::optional<ReminderID> anchor;

    [[nodiscard]] bool isEmpty() const { return ids.isEmpty(); }
    [[nodiscard]] bool contains(const ReminderID& id) const { return ids.contains(id); }

    // A click with Ctrl: starting from the seed alone when nothing is
    // selected, the id leaves when present and joins otherwise; it becomes
    // the anchor.
    void toggle(const ReminderID& id, const std::optional<ReminderID>& seed);
    // A click with Shift: the rows from the anchor to the id in `order`
    // (both ends, either direction) join in row order; without Ctrl
    // (`keepingOthers` false) they replace what was selected. When the id or
    // the anchor is not shown, the id alone joins and becomes the anchor.
    void extend(const ReminderID& id, const QList<ReminderID>& order, bool keepingOthers, const std::optional<ReminderID>& seed);
    // Keeps the ids that are still shown, in order; the anchor goes when it is not.
    void retain(const QSet<QString>& shownIdentifiers);
    void clear() { *this = {}; }

    friend bool operator==(const ReminderMultiSelection&, const ReminderMultiSelection&) = default;
};

} // namespace vantle
