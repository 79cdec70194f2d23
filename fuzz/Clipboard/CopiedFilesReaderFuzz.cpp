// The uri-list and copied-files readers over arbitrary clipboard bytes: every
// path they return is absolute.
#include "Platform/Clipboard/ClipboardSnapshot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool copiedForm : { false, true }) {
        for (const QString& path : vantle::ClipboardFormats::localPaths(bytes, copiedForm)) {
            if (!path.startsWith(QLatin1Char('/')))
                __builtin_trap();
        }
    }
    return 0;
}
