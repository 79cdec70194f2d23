/*
 * Passes crash collection and report deletion straight to CrashHandler, so local reports can be
 * switched and cleared without any network client.
 */
#include "Platform/Reporting/ReportingClient.h"

#include "Platform/Reporting/CrashHandler.h"

namespace vantle {

NullReportingClient::NullReportingClient(QString crashFolder)
    : m_crashFolder(std::move(crashFolder))
{ }

void NullReportingClient::setCrashCollectionEnabled(bool enabled)
{
    CrashHandler::setEnabled(enabled);
}

void NullReportingClient::deleteUnsentCrashReports()
{
    CrashHandler::deleteUnsent(m_crashFolder);
}

} // namespace vantle
