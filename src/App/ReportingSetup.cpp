/*
 * Installs the crash handler, then looks through the given folders for a usable reporting
 * configuration. The handler comes first because both early outcomes, a missing file and an
 * unusable one, must still leave it installed.
 */
#include "App/ReportingSetup.h"

#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/Reporting/CrashHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef VANTLE_BUILD
// Lets the file compile when the build defines no identifier.
#define VANTLE_BUILD "unknown"
#endif

namespace vantle {

VANTLE_DEFINE_LOG(lcReportingSetup, "ReportingSetup")

std::optional<ReportingConfig> ReportingSetup::configure(const UserDefaults& defaults, const QStringList& folders)
{
    CrashHandler::install(Paths::crashReportsDir(), QCoreApplication::applicationVersion(), QStringLiteral(VANTLE_BUILD),
        readDefault(defaults, PreferenceKey::sendsCrashReports));

    // Looks for the file separately from parsing it, so that an absent file is logged as
    // information and a present but unusable one as a warning. An empty folder list counts as
    // absent.
    const bool present = std::any_of(folders.cbegin(), folders.cend(),
        [](const QString& folder) { return QFileInfo::exists(QDir(folder).filePath(ReportingConfig::kFileName)); });
    if (!present) {
        qCInfo(lcReportingSetup, "%s is missing; crash reports, usage statistics and remote feature switches are off.",
            qUtf8Printable(ReportingConfig::kFileName));
        return std::nullopt;
    }
    std::optional<ReportingConfig> config = ReportingConfig::find(folders);
    if (!config)
        qCWarning(lcReportingSetup,
            "%s names no usable HTTPS endpoint; crash reports, usage statistics and remote feature switches are off.",
            qUtf8Printable(ReportingConfig::kFileName));
    return config;
}

} // namespace vantle
