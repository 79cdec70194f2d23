/*
 * Declares the lcReminderOrder log category for the code that includes it.
 */
#pragma once

#include "Platform/Logging.h"

namespace vantle {
VANTLE_DECLARE_LOG(lcReminderOrder)
} // namespace vantle
