#include "Platform/Reporting/RemoteConfigClient.h"
#include "Platform/Reporting/ReportingConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as the remote configuration service's answer and as the
// packager's reporting configuration: parsing must never crash, and an
// accepted endpoint is always one we may talk to.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)vantle::RemoteConfigClient::parseValues(text);
    const auto config = vantle::ReportingConfig::parse(text);
    if (config && !vantle::ReportingConfig::isAllowedUrl(config->endpoint))
        std::abort();
    return 0;
}
