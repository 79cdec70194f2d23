#include "Platform/Reporting/ReportingConfig.h"
#include "Platform/Updates/UpdateFeed.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as an update feed: parsing must never crash, and what it
// accepts must hold a dotted numeric version, a URL we may fetch and a
// 64-byte signature; comparing the version with itself gives equality.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto entry = vantle::UpdateFeedEntry::parse(text);
    if (!entry)
        return 0;
    if (!vantle::UpdateFeedEntry::isValidVersion(entry->version) || entry->signature.size() != 64
        || !vantle::ReportingConfig::isAllowedUrl(entry->url))
        std::abort();
    if (vantle::UpdateFeedEntry::compareVersions(entry->version, entry->version) != 0)
        std::abort();
    (void)vantle::verifyUpdateSignature(text, entry->signature, QByteArray(32, '\0'));
    return 0;
}
