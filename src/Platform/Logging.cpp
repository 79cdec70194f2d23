/*
 * Defines two logging categories; "Platform" becomes the full name "com.vantle.app.Platform".
 */
#include "Platform/Logging.h"

namespace vantle {
VANTLE_DEFINE_LOG(lcPlatform, "Platform")
VANTLE_DEFINE_LOG(lcPreferences, "Preferences")
} // namespace vantle
