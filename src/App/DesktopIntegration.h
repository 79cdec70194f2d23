#pragma once

#include <QObject>

#include <memory>

namespace vantle {

class AppDelegate;
class GlobalShortcutRegistry;
class HotkeyRouter;
class NotchStatusItem;
class NotchWindowCoordinator;
class UserDefaults;

// What ties the running application to the desktop once the notch exists:
// the global-shortcut registry, the toggle-notch router and the tray item.
// Without a notch coordinator there is neither router nor tray item.
class DesktopIntegration : public QObject
{
    Q_OBJECT

public:
    DesktopIntegration(AppDelegate& delegate, NotchWindowCoordinator* notch, UserDefaults& defaults, QObject* parent = nullptr);
    ~DesktopIntegration() override;

    [[nodiscard]] GlobalShortcutRegistry& shortcuts() const { return *m_shortcuts; }
    [[nodiscard]] HotkeyRouter* hotkeys() const { return m_router.get(); }
    [[nodiscard]] NotchStatusItem* statusItem() const { return m_statusItem.get(); }

private:
    std::unique_ptr<GlobalShortcutRegistry> m_shortcuts;
    std::unique_ptr<HotkeyRouter> m_router;
    std::unique_ptr<NotchStatusItem> m_statusItem;
};

} // namespace vantle
