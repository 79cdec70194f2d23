#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary text as a version: parsing never crashes or overflows, a parsed
// version has no negative number, and its description parses back to it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto version = vantle::SemanticVersion::parse(text);
    if (!version)
        return 0;
    if (version->major < 0 || version->minor < 0 || version->patch < 0)
        std::abort();
    if (vantle::SemanticVersion::parse(version->description()) != version)
        std::abort();
    return 0;
}
