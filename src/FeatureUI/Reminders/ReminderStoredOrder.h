#pragma once

#include "CoreModels/RemindersOrdering.h"
#include "CoreModels/RemindersViewSelection.h"

#include <QStringList>

#include <utility>

namespace vantle {

class SettingsStore;

// The sort option and manual order each reminders selection keeps in the
// settings store, under "reminders.sort." and "reminders.manualOrder."
// followed by its storage key. The reminders page and the focus task list
// read them alike.
namespace ReminderStoredOrder {

[[nodiscard]] QString sortKey(const RemindersViewSelection& selection);
[[nodiscard]] QString manualOrderKey(const RemindersViewSelection& selection);

// The stored pair; an absent, unreadable or unknown value gives its default
// (due date, no manual order) without a message.
[[nodiscard]] std::pair<ReminderSortOption, QStringList> storedOrder(
    const RemindersViewSelection& selection, const SettingsStore& settings);

} // namespace ReminderStoredOrder

} // namespace vantle
