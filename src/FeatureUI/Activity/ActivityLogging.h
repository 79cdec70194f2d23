/*
 * Declares the lcActivity log, to which the activity page reports failed reads.
 */
#pragma once

#include "Platform/Logging.h"

namespace vantle {
VANTLE_DECLARE_LOG(lcActivity)
} // namespace vantle
