/*
 * Defines the lcActivity log under the name "Activity".
 */
#include "FeatureUI/Activity/ActivityLogging.h"

namespace vantle {
VANTLE_DEFINE_LOG(lcActivity, "Activity")
} // namespace vantle
