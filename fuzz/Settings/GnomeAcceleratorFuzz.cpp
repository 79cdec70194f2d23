// One GSettings accelerator, as a keybinding schema may hold anything.
#include "Platform/GlobalShortcuts/DesktopShortcutTables.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<vantle::GlobalShortcut> shortcut = vantle::DesktopShortcutTables::parseGnomeAccelerator(text);
    // Whatever it reads is a shortcut the registry could hold.
    if (shortcut && !shortcut->isValid())
        __builtin_trap();
    return 0;
}
