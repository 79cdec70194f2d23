#include "Platform/GlobalShortcuts/GlobalShortcutBackend.h"

#include "Platform/GlobalShortcuts/X11GlobalShortcutBackend.h"

#include <QGuiApplication>

namespace vantle {

std::unique_ptr<GlobalShortcutBackend> GlobalShortcutBackend::forSession()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto x11 = std::make_unique<X11GlobalShortcutBackend>();
        if (x11->isAvailable())
            return x11;
    }
    return std::make_unique<NullGlobalShortcutBackend>();
}

} // namespace vantle

#include "moc_GlobalShortcutBackend.cpp"
