/*
 * Builds the two settings keys of a reminders selection and reads both values back as one pair.
 * Each read has its own try block, so a store that throws on the sort option still gets asked for
 * the manual order, and a failed list never costs the sort option already read.
 */
#include "FeatureUI/Reminders/ReminderStoredOrder.h"

#include "Persistence/SettingsStore.h"

namespace vantle::ReminderStoredOrder {

QString sortKey(const RemindersViewSelection& selection)
{
    return QStringLiteral("reminders.sort.") + selection.storageKey();
}

QString manualOrderKey(const RemindersViewSelection& selection)
{
    return QStringLiteral("reminders.manualOrder.") + selection.storageKey();
}

std::pair<ReminderSortOption, QStringList> storedOrder(const RemindersViewSelection& selection, const SettingsStore& settings)
{
    ReminderSortOption option = ReminderSortOption::dueDate;
    QStringList manual;
    try {
        if (const std::optional<QString> raw = settings.value<QString>(sortKey(selection)))
            option = RemindersOrdering::sortOptionFromRawValue(*raw).value_or(ReminderSortOption::dueDate);
    } catch (...) {
        option = ReminderSortOption::dueDate;
    }
    // A missing list and a throwing read both end as an empty list, so callers can't tell the two
    // apart.
    try {
        if (std::optional<QStringList> ids = settings.value<QStringList>(manualOrderKey(selection)))
            manual = std::move(*ids);
    } catch (...) {
        manual.clear();
    }
    return { option, manual };
}

} // namespace vantle::ReminderStoredOrder
