#pragma once

#include "App/StatusMenuModel.h"
#include "FeatureUI/Services/QuickAddKind.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QMenu;

namespace vantle {

class GeneralSettingsStore;
class MainWindowOpener;
class NotchWindowCoordinator;
class WhatsNewCenter;

// The tray item: present exactly while "general.showMenuBarIcon" is on; a
// left click opens the main window, the context menu comes from
// StatusMenuModel, and the icon carries a dot while a quiet What's New notice
// is pending. Tray hosts speaking StatusNotifierItem fetch the menu early, so
// it is rebuilt on every change of its inputs and again before it shows.
// Main thread only; lives for the whole run.
class NotchStatusItem : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDotSize = 6;
    // The icon sizes the badged icon is drawn for.
    static inline const QList<int> kIconSizes { 16, 22, 24, 32, 48, 64 };

    // How the item reaches the notch panel.
    struct Notch {
        std::function<bool()> isEnabled;
        // Begin quick-add of a kind and expand the panel on it.
        std::function<void(QuickAddKind)> quickAdd;
    };
    [[nodiscard]] static Notch notchOf(NotchWindowCoordinator& coordinator);

    NotchStatusItem(
        GeneralSettingsStore& generalSettings, Notch notch, MainWindowOpener& opener, WhatsNewCenter& whatsNew, QObject* parent = nullptr);
    ~NotchStatusItem() override;

    // Ends the application; the application's one way out by default.
    void setQuitAction(std::function<void()> quit) { m_quit = std::move(quit); }

    [[nodiscard]] bool hasItem() const { return m_item != nullptr; }
    [[nodiscard]] QSystemTrayIcon* trayIcon() const { return m_item.get(); }
    [[nodiscard]] QMenu* menu() const { return m_menu.get(); }
    [[nodiscard]] bool hasBadge() const { return m_badged; }

    // Rebuilds the menu (the notch was switched on or off).
    void refreshMenu();
    // What the tray host reported.
    void handleActivation(QSystemTrayIcon::ActivationReason reason);
    void perform(StatusMenuAction action);

    // The plain icon: the desktop theme's symbolic icon (hosts recolour it),
    // else the built-in one.
    [[nodiscard]] static QIcon plainIcon();
    // `base` with a dot of `color` at the top right corner of every size.
    [[nodiscard]] static QIcon badged(const QIcon& base, const QColor& color);

private:
    void applyVisibility();
    void updateBadge();

    GeneralSettingsStore& m_generalSettings;
    Notch m_notch;
    MainWindowOpener& m_opener;
    WhatsNewCenter& m_whatsNew;
    std::function<void()> m_quit;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_item;
    bool m_badged = false;
};

} // namespace vantle
