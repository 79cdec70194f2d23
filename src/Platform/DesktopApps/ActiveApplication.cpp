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
        info.isThisProcess = isOwnWindow(active);
        return info;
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

} // namespace vantle
