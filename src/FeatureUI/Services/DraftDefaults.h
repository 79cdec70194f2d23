#pragma once

#include "CoreModels/EventDraft.h"
#include "CoreModels/ReminderDraft.h"

namespace vantle {

class UserDefaults;

// Completes new event and reminder drafts from the user's preferences:
// default calendar and alert for events, default list for reminders, and the
// default length of a new event. Never sets start or end.
namespace DraftDefaults {

// Seconds: the stored minutes (at least 5, at most 366 days), else 60 minutes.
[[nodiscard]] double eventDuration(const UserDefaults& defaults);
[[nodiscard]] EventDraft applying(EventDraft draft, const UserDefaults& defaults);
[[nodiscard]] ReminderDraft applying(ReminderDraft draft, const UserDefaults& defaults);

} // namespace DraftDefaults

} // namespace vantle
