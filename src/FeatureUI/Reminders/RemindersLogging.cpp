/*
 * Defines the lcReminderOrder log category that its header declares.
 */
#include "FeatureUI/Reminders/RemindersLogging.h"

namespace vantle {
VANTLE_DEFINE_LOG(lcReminderOrder, "ReminderOrder")
} // namespace vantle
