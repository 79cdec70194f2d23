/*
 * Defines the logging category that the notch tab models write their warnings to.
 */
#include "FeatureUI/Notch/Tabs/NotchTabsLogging.h"

namespace vantle {
VANTLE_DEFINE_LOG(lcNotchTabs, "NotchTabs")
} // namespace vantle
