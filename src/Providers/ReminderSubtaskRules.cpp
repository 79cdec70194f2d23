/*
 * Rejects a pairing of parent and child that would break one-level nesting by throwing at the
 * first failed check, and returns silently otherwise.
 */
#include "Providers/ReminderSubtaskRules.h"

#include "CoreModels/ProviderError.h"

namespace vantle::ReminderSubtaskRules {

void validate(
    const std::optional<Reminder>& parent, const ReminderID& parentID, const std::optional<ReminderID>& childID, bool childHasSubtasks)
{
    if (childID && childID->calendarItemIdentifier == parentID.calendarItemIdentifier)
        throw ProviderError::invalidDraft(QStringLiteral("A reminder can't be its own subtask"));
    // Must come before the isSubtask() check, which dereferences the optional.
    if (!parent)
        throw ProviderError::invalidDraft(QStringLiteral("The parent reminder no longer exists"));
    if (parent->isSubtask())
        throw ProviderError::invalidDraft(QStringLiteral("Subtasks can't have subtasks"));
    // Its own subtasks would otherwise end up two levels deep.
    if (childHasSubtasks)
        throw ProviderError::invalidDraft(QStringLiteral("A reminder with subtasks can't become a subtask"));
}

} // namespace vantle::ReminderSubtaskRules
