#pragma once

#include "Platform/Logging.h"

namespace vantle {
VANTLE_DECLARE_LOG(lcDesign)
// Unknown symbol names: the scenes fail on a warning of this category.
VANTLE_DECLARE_LOG(lcSymbols)
} // namespace vantle
