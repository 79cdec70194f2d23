// The cgroup reader over arbitrary /proc/<pid>/cgroup text.
#include "Platform/DesktopApps/DesktopEntry.h"
#include "Platform/Mpris/CgroupDesktopID.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Whatever the text, an answer is a valid desktop file id.
    if (const auto id = vantle::desktopIDFromCgroup(bytes); id && !vantle::DesktopEntry::isValidID(*id))
        std::abort();
    return 0;
}
