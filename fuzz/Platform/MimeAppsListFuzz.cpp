// The mimeapps.list reader over arbitrary file text.
#include "Platform/DesktopApps/DesktopEntry.h"
#include "Platform/DesktopApps/MimeAppsList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Whatever the text, every default is a valid desktop file id, given once.
    const QStringList ids = vantle::MimeAppsList::defaults(bytes, QStringLiteral("text/calendar"));
    for (const QString& id : ids) {
        if (!vantle::DesktopEntry::isValidID(id) || ids.count(id) != 1)
            std::abort();
    }
    return 0;
}
