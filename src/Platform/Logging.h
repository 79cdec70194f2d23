#pragma once

#include <QLoggingCategory>

// Every component logs under its own category "com.vantle.app.<Category>".
// Declare in a header with VANTLE_DECLARE_LOG(name) and define once in a
// source file with VANTLE_DEFINE_LOG(name, "Category").
#define VANTLE_DECLARE_LOG(name) Q_DECLARE_LOGGING_CATEGORY(name)
#define VANTLE_DEFINE_LOG(name, category) Q_LOGGING_CATEGORY(name, "com.vantle.app." category)

namespace vantle {
VANTLE_DECLARE_LOG(lcPlatform)
VANTLE_DECLARE_LOG(lcPreferences)
} // namespace vantle
