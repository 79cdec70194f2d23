pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The General section: replaying the welcome tour, starting at login, the
// taskbar entry and the tray icon, the sidebar's pages, and software updates. Every switch is
// bound both ways to the store or the update model and springs back when a
// write is refused; without an update feed both update switches are off and
// disabled, since nothing they set would be kept.
SettingsColumn {
    id: root

    property var store: SettingsEnvironment.generalSettings
    property var updates: SettingsEnvironment.updates
    property bool trayAvailable: SettingsEnvironment.trayAvailable
    readonly property bool hasFeed: root.updates !== null && root.updates.hasFeed

    // Selecting Release Notes: the window's settings page follows.
    SettingsPageModel {
        id: sections
    }

    objectName: "generalSettingsView"

    SettingsCard {
        title: "Welcome Tour"

        SettingsRow {
            label: "Replay the welcome tour"
            description: "What Vantle does and how it works, with Permissions, the Hotkey and Appearance set up along the way."
            SecondaryButton {
                objectName: "showWelcomeTourButton"
                text: qsTr("Show Welcome Tour")
                onClicked: SettingsEnvironment.showWelcomeTour()
            }
        }
    }

    SettingsCard {
        title: "Startup"

        SettingsRow {
            objectName: "launchAtLoginRow"
            label: "Launch at login"
            description: root.store !== null && root.store.launchAtLoginError.length > 0
                         ? "Couldn't update: " + root.store.launchAtLoginError : "Opens Vantle automatically when you sign in."
            SettingsSwitch {
                objectName: "launchAtLoginSwitch"
                value: root.store !== null && root.store.launchAtLogin
                onWrite: on => root.store.launchAtLogin = on
            }
        }
    }

    SettingsCard {
        title: "Window & Tray"

        SettingsRow {
            label: "Show in taskbar"
            description: "When off, Vantle never shows a taskbar entry, even while its window is open."
            SettingsSwitch {
                value: root.store !== null && root.store.showDockIcon
                onWrite: on => root.store.showDockIcon = on
            }
        }
        SettingsRow {
            objectName: "trayIconRow"
            label: "Show tray icon"
            description: "Click to open Vantle; right-click for quick actions and Settings." + (root.trayAvailable ? "" : " This desktop shows no tray icons.")
            SettingsSwitch {
                value: root.store !== null && root.store.showMenuBarIcon
                onWrite: on => root.store.showMenuBarIcon = on
            }
        }
    }

    SidebarSettingsCard {}

    SettingsCard {
        title: "Software Update"

        SettingsRow {
            label: "Automatically check for updates"
            description: root.hasFeed ? "Checks once a day for a new version of Vantle." : "This build has no update feed."
            enabled: root.hasFeed
            SettingsSwitch {
                objectName: "automaticChecksSwitch"
                value: root.hasFeed && root.updates.automaticallyChecks
                onWrite: on => root.updates.automaticallyChecks = on
            }
        }
        SettingsRow {
            label: "Automatically download and install"
            description: root.updates !== null && !root.updates.canInstallAutomatically
                         ? "Only an AppImage you can write installs updates itself; other builds tell you a new version exists."
                         : "Installs updates in the background; they take effect the next time Vantle opens."
            enabled: root.hasFeed && root.updates.canInstallAutomatically && root.updates.automaticallyChecks
            SettingsSwitch {
                objectName: "automaticDownloadsSwitch"
                value: root.hasFeed && root.updates.automaticallyDownloads
                onWrite: on => root.updates.automaticallyDownloads = on
            }
        }
        SettingsRow {
            objectName: "checkNowRow"
            label: "Check now"
            description: "Version " + AppVersion.shownText
            Row {
                spacing: Theme.metrics.space(2)
                SecondaryButton {
                    objectName: "releaseNotesButton"
                    text: qsTr("Release Notes")
                    onClicked: sections.select("releaseNotes")
                }
                SecondaryButton {
                    objectName: "checkForUpdatesButton"
                    text: qsTr("Check for Updates…")
                    enabled: root.updates !== null && root.updates.canCheckForUpdates
                    onClicked: root.updates.checkForUpdates()
                }
            }
        }
    }
}
