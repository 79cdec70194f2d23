#pragma once

#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderID.h"

#include <optional>

namespace vantle {

// Reminders nest one level deep: a subtask cannot have subtasks. Both the live
// and the mock reminders providers run this check whenever a reminder is
// created with a parent or given one. It only decides; the caller supplies
// what it just read.
namespace ReminderSubtaskRules {

// `parent`: the reminder `parentID` names as just read, or nullopt when none
// was found; `childID`: the reminder to become the subtask (nullopt while it is
// being created); `childHasSubtasks`: whether it has subtasks now. Throws
// ProviderError::invalidDraft with the first rule broken, in this order:
// the child is the parent itself, the parent is missing, the parent is a
// subtask, the child has subtasks. Identifiers compare by calendar item
// identifier alone.
void validate(
    const std::optional<Reminder>& parent, const ReminderID& parentID, const std::optional<ReminderID>& childID, bool childHasSubtasks);

} // namespace ReminderSubtaskRules

} // namespace vantle
