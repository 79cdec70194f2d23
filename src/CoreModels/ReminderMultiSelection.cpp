/*
 * Changes the selection for single clicks, range clicks and changes in the shown rows, keeping ids
 * unique and the anchor in step.
 */
#include "CoreModels/ReminderMultiSelection.h"

#include <algorithm>

namespace vantle {

void ReminderMultiSelection::toggle(const ReminderID& id, const std::optional<ReminderID>& seed)
{
    if (ids.isEmpty() && seed)
        ids = { *seed };
    // Runs after seeding, so with nothing selected and seed A, a click on B gives A and B, while a
    // click on A itself leaves nothing selected.
    const qsizetype at = ids.indexOf(id);
    if (at >= 0)
        ids.removeAt(at);
    else
        ids.append(id);
    anchor = id;
}

void ReminderMultiSelection::extend(
    const ReminderID& id, const QList<ReminderID>& order, bool keepingOthers, const std::optional<ReminderID>& seed)
{
    if (ids.isEmpty() && seed)
        ids = { *seed };
    if (!anchor)
        anchor = seed;
    const qsizetype to = order.indexOf(id);
    const qsizetype from = anchor ? order.indexOf(*anchor) : -1;
    if (!keepingOthers)
        ids.clear();
    if (to < 0 || from < 0) {
        if (!ids.contains(id))
            ids.append(id);
        anchor = id;
        return;
    }
    // The set mirrors `ids` to make the repeat check cheap. The anchor is not moved: with rows A B
    // C D and anchor C, extending to A selects A B C, and extending next to D without Ctrl selects
    // C D.
    QSet<ReminderID> present(ids.cbegin(), ids.cend());
    for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i) {
        if (!present.contains(order[i])) {
            present.insert(order[i]);
            ids.append(order[i]);
        }
    }
}

void ReminderMultiSelection::retain(const QSet<QString>& shownIdentifiers)
{
    ids.removeIf([&](const ReminderID& id) { return !shownIdentifiers.contains(id.calendarItemIdentifier); });
    if (anchor && !shownIdentifiers.contains(anchor->calendarItemIdentifier))
        anchor.reset();
}

} // namespace vantle
