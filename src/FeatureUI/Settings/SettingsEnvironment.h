#pragma once

#include "FeatureUI/Settings/AppIcon.h"
#include "FeatureUI/Settings/HotkeyValidator.h"
#include "Platform/DesktopApps/RunningApplications.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class AppIconModel;
class GeneralSettingsStore;
class GlobalShortcutRegistry;
class NotchSettingsStore;
class UpdatesModel;
class UserDefaults;

// What the settings pages edit and call, filled by the application before
// its window loads (SettingsEnvironment in Vantle.Settings): the stores, the
// update model, the shortcut registry with the hotkey list, the menu
// commands' keys, the welcome tour. The settings never reach the
// application itself. Main thread only.
class SettingsEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(vantle::NotchSettingsStore* notchSettings READ notchSettings NOTIFY contentsChanged FINAL)
    Q_PROPERTY(vantle::GeneralSettingsStore* generalSettings READ generalSettings NOTIFY contentsChanged FINAL)
    Q_PROPERTY(vantle::UpdatesModel* updates READ updates NOTIFY contentsChanged FINAL)
    Q_PROPERTY(vantle::AppIconModel* appIcon READ appIcon NOTIFY contentsChanged FINAL)
    // Whether the desktop shows tray icons at all.
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY contentsChanged FINAL)
    // "calendar.usesCalendarColors" and "calendar.dragPlaysSound", read from
    // the user defaults at each use and written at once.
    Q_PROPERTY(bool usesCalendarColors READ usesCalendarColors WRITE setUsesCalendarColors NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool dragPlaysSound READ dragPlaysSound WRITE setDragPlaysSound NOTIFY preferencesChanged FINAL)

public:
    struct Contents {
        QPointer<NotchSettingsStore> notchSettings;
        QPointer<GeneralSettingsStore> generalSettings;
        QPointer<UpdatesModel> updates;
        QPointer<AppIconModel> appIcon;
        QPointer<GlobalShortcutRegistry> registry;
        QList<HotkeyListEntry> hotkeys;
        std::function<QList<MenuCommandKeys>()> menuCommands;
        // The desktop's own shortcut tables; the real ones when empty.
        std::function<QList<GlobalShortcut>()> desktopTables;
        std::function<void()> showWelcomeTour;
        // The refusal sound; the theme's "error" sound when empty.
        std::function<void()> beep;
        // Asked when a page reads it: the answer may take a round trip to the
        // desktop's tray host, which must not hold up the start.
        std::function<bool()> trayAvailable;
        // The standard user defaults when none.
        UserDefaults* defaults = nullptr;
        // The Focus page's sample of the switch sound at a volume; none plays when empty.
        std::function<void(double)> previewSwitchSound;
        // The applications with a window open; the X11 client list when empty.
        std::function<QList<RunningApplication>()> runningApplications;
    };

    [[nodiscard]] static SettingsEnvironment* instance();
    static SettingsEnvironment* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    void setContents(Contents contents);
    [[nodiscard]] const Contents& contents() const { return m_contents; }

    [[nodiscard]] NotchSettingsStore* notchSettings() const { return m_contents.notchSettings; }
    [[nodiscard]] GeneralSettingsStore* generalSettings() const { return m_contents.generalSettings; }
    [[nodiscard]] UpdatesModel* updates() const { return m_contents.updates; }
    [[nodiscard]] AppIconModel* appIcon() const { return m_contents.appIcon; }
    [[nodiscard]] bool trayAvailable() const { return !m_contents.trayAvailable || m_contents.trayAvailable(); }
    [[nodiscard]] GlobalShortcutRegistry* registry() const { return m_contents.registry; }
    [[nodiscard]] const QList<HotkeyListEntry>& hotkeys() const { return m_contents.hotkeys; }
    // Over the registry, the menu and the desktop, each read at every check.
    [[nodiscard]] HotkeyConflictSources conflictSources() const;
    [[nodiscard]] std::function<void()> beep() const;
    // The user defaults every page binds to.
    [[nodiscard]] UserDefaults& defaults() const;

    Q_INVOKABLE void showWelcomeTour() const;

    [[nodiscard]] bool usesCalendarColors() const;
    void setUsesCalendarColors(bool on);
    [[nodiscard]] bool dragPlaysSound() const;
    void setDragPlaysSound(bool on);
    // The drag cues at the theme's volume, whatever the switch says.
    Q_INVOKABLE void previewDragSounds() const;

signals:
    void contentsChanged();
    void preferencesChanged();

private:
    explicit SettingsEnvironment(QObject* parent = nullptr);

    Contents m_contents;
    QMetaObject::Connection m_defaultsConnection;
};

} // namespace vantle
