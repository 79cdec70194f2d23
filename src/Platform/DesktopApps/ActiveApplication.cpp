/*
 * Finds which application has the active window or owns the clipboard, by reading a window class
 * over X11 and looking it up in the desktop app catalog. system() picks the X11 implementation on
 * the xcb platform and a fixed one elsewhere. Both X11 queries pass their class through resolve(),
 * and give an empty info when there is no catalog or X11Desktop is unavailable.
 */
#include "Platform/DesktopApps/ActiveApplication.h"

#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/X11Desktop/X11Desktop.h"

#include <QGuiApplication>
#include <QLocale>
#include <QWindow>

#include <algorithm>

namespace vantle {
namespace {

class X11ActiveApplication final : public ActiveApplication
{
public:
    explicit X11ActiveApplication(std::shared_ptr<const DesktopAppCatalog> catalog)
        : m_catalog(std::move(catalog))
    { }
    [[nodiscard]] ActiveApplicationInfo current() override
    {
        if (!m_catalog || !m_reader.isOpen())
            return {};
        X11Desktop& desktop = X11Desktop::instance();
        const quint32 active = desktop.activeWindow();
        ActiveApplicationInfo info = resolve(desktop.windowClass(active), *m_catalog);
        // Set after resolve(), which builds a new info each time; the flag is therefore right even
        // for an own window without a class.
        info.isThisProcess = isOwnWindow(active);
        return info;
    }
    [[nodiscard]] ActiveApplicationInfo clipboardOwner() override
    {
        if (!m_catalog || !m_reader.isOpen())
            return {};
        return resolve(X11ActiveWindowClass::clipboardOwner(), *m_catalog);
    }

private:
    // Only windows that have a native window are compared: asking the others
    // for their id would create one.
    static bool isOwnWindow(quint32 window)
    {
        if (window == 0)
            return false;
        const QWindowList windows = QGuiApplication::allWindows();
        return std::any_of(windows.cbegin(), windows.cend(), [window](QWindow* own) { return own->handle() && own->winId() == window; });
    }

    std::shared_ptr<const DesktopAppCatalog> m_catalog;
    X11ActiveWindowClass m_reader;
};

} // namespace

std::unique_ptr<ActiveApplication> ActiveApplication::system(std::shared_ptr<const DesktopAppCatalog> catalog)
{
    // Needs a running QGuiApplication: before one exists the platform name is empty and the fixed
    // implementation is chosen.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11ActiveApplication>(std::move(catalog));
    return std::make_unique<FixedActiveApplication>();
}

ActiveApplicationInfo ActiveApplication::resolve(const QString& windowClass, const DesktopAppCatalog& catalog, const QString& locale)
{
    if (windowClass.isEmpty())
        return {};
    if (const std::optional<DesktopEntry> entry = catalog.entryForWindowClass(windowClass))
        return { entry->nameFor(locale.isEmpty() ? QLocale::system().name() : locale), entry->id };
    // Without a desktop entry the class serves as both name and id, so an unknown program can
    // still be told apart.
    return { windowClass, windowClass };
}

bool X11ActiveWindowClass::isOpen() const
{
    return X11Desktop::instance().isAvailable();
}

QString X11ActiveWindowClass::current()
{
    X11Desktop& desktop = X11Desktop::instance();
    return desktop.windowClass(desktop.activeWindow());
}

QString X11ActiveWindowClass::clipboardOwner()
{
    X11Desktop& desktop = X11Desktop::instance();
    const quint32 owner = desktop.selectionOwner("CLIPBOARD");
    if (owner == 0)
        return {};
    if (QString windowClass = desktop.windowClass(owner); !windowClass.isEmpty())
        return windowClass;
    // Toolkits own selections with a hidden window that has no class: the
    // program's managed windows are the ones made over the same connection,
    // or by the process the owner names.
    const std::optional<quint32> process = desktop.windowProcess(owner);
    for (const quint32 window : desktop.clientList()) {
        // Either link is enough: the same client or the same process. The !process test matters
        // because two empty optionals compare equal, so an owner of unknown process would
        // otherwise match every window whose process is unknown too.
        if (!desktop.sameClient(window, owner) && (!process || desktop.windowProcess(window) != process))
            continue;
        // A matching window without a class does not end the search; the next one may have it.
        if (QString windowClass = desktop.windowClass(window); !windowClass.isEmpty())
            return windowClass;
    }
    return {};
}

} // namespace vantle
