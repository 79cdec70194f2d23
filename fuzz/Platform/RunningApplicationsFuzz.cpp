#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/RunningApplications.h"
#include "Platform/X11Desktop/X11Desktop.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as the window properties another client sets: the first
// byte picks the format, the rest is the value. Decoding a client list, a
// window type list and a WM_CLASS must never crash or read past the value,
// and the windows they make must each give at most one application.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vantle;
    if (size == 0)
        return 0;
    const int format = data[0] % 3 == 0 ? 8 : (data[0] % 3 == 1 ? 16 : 32);
    const QByteArrayView value(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QList<quint32> items = X11Desktop::decodeItems32(format, value);
    if (format == 32 && items.size() != value.size() / 4)
        std::abort();
    const QString windowClass = X11Desktop::decodeWindowClass(format, value);
    if (format != 8 && !windowClass.isEmpty())
        std::abort();

    QList<ClientWindow> windows;
    for (const quint32 item : items)
        windows << ClientWindow { windowClass, (item & 1) != 0, (item & 2) != 0 };
    windows << ClientWindow { windowClass, true, false };
    static const DesktopAppCatalog catalog(QStringList {});
    const QList<RunningApplication> apps = RunningApplications::fromWindows(windows, catalog, QStringLiteral("en_US"));
    if (apps.size() > 1 || (apps.size() == 1 && apps.first().id != windowClass))
        std::abort();
    return 0;
}
