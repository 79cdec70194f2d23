// A kglobalshortcutsrc file of any content.
#include "Platform/GlobalShortcuts/DesktopShortcutTables.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    // Malformed entries may be dropped, but each shortcut the parser returns must be valid; the
    // trap ends the run so that libFuzzer keeps the input.
    for (const vantle::GlobalShortcut& shortcut : vantle::DesktopShortcutTables::parseKdeGlobalShortcuts(file)) {
        if (!shortcut.isValid())
            __builtin_trap();
    }
    return 0;
}
