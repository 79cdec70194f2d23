/*
 * Defines the two log categories, giving symbols a separately filterable name.
 */
#include "FeatureUI/Design/DesignLogging.h"

namespace vantle {
VANTLE_DEFINE_LOG(lcDesign, "Design")
VANTLE_DEFINE_LOG(lcSymbols, "Design.Symbols")
} // namespace vantle
