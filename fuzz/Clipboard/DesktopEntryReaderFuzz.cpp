// The desktop-entry reader and Exec splitter over arbitrary file bytes.
#include "Platform/DesktopApps/DesktopEntry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto entry = vantle::DesktopEntry::parse(bytes, QStringLiteral("fuzz"))) {
        (void)entry->nameFor(QStringLiteral("de_DE.UTF-8@euro"));
        (void)vantle::DesktopEntry::execArguments(entry->exec);
        // The list splitter drops empty items: none may come back.
        for (const QString& category : entry->categories) {
            if (category.isEmpty())
                __builtin_trap();
        }
    }
    (void)vantle::DesktopEntry::isValidID(QString::fromUtf8(bytes));
    return 0;
}
