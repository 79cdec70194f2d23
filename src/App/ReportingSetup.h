#pragma once

#include "Platform/Reporting/ReportingConfig.h"

#include <QStringList>

#include <optional>

namespace vantle {

class UserDefaults;

// Prepares crash reporting at launch and tells whether the reporting
// service is configured: the crash handler goes in whatever the answer (it
// writes only while crash reports are allowed); the service is used only
// when the packager's "reporting.json" names an endpoint.
class ReportingSetup
{
public:
    // The configuration when reporting is on; nothing (and one log line)
    // when the file is missing or unusable.
    static std::optional<ReportingConfig> configure(
        const UserDefaults& defaults, const QStringList& folders = ReportingConfig::packagerFolders());
};

} // namespace vantle
