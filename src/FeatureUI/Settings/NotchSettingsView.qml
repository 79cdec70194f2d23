pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The Notch section: whether the panel is used and how it opens and closes,
// its hotkey, its tabs, its size and quote, and where it may show. Every
// control writes straight into the notch settings store; rows that matter
// only while the panel is on stay and are disabled while it is off. The
// page owns its hotkey recorder and ends a recording when it goes.
SettingsColumn {
    id: root

    property var store: SettingsEnvironment.notchSettings
    readonly property bool panelOn: root.store !== null && root.store.isEnabled
    readonly property alias recorder: recorder
    readonly property var tabs: [
        { "value": "calendar", "title": "Calendar" },
        { "value": "reminders", "title": "Reminders" },
        { "value": "notes", "title": "Notes" },
        { "value": "clipboard", "title": "Clipboard" },
        { "value": "focus", "title": "Focus" }
    ]

    objectName: "notchSettingsView"

    HotkeyRecorderModel {
        id: recorder
    }
    Component.onDestruction: recorder.stopRecording()

    SettingsCard {
        title: "Panel"

        SettingsRow {
            objectName: "notchEnabledRow"
            label: "Enable notch panel"
            // Only a desktop that shows tray icons has a tray to run from.
            description: SettingsEnvironment.trayAvailable ? "When off, Vantle still runs from the tray."
                                                           : "When off, Vantle keeps running; open it again from your launcher."
            SettingsSwitch {
                objectName: "notchEnabledSwitch"
                value: root.store !== null && root.store.isEnabled
                onWrite: on => root.store.isEnabled = on
            }
        }
        SettingsRow {
            label: "Open on hover"
            description: "When off, only a click or the hotkey expands the panel."
            enabled: root.panelOn
            SettingsSwitch {
                objectName: "opensOnHoverSwitch"
                value: root.store !== null && root.store.opensOnHover
                onWrite: on => root.store.opensOnHover = on
            }
        }
        SettingsStackedRow {
            objectName: "hoverDelayRow"
            label: "Hover delay"
            description: (root.store !== null ? Math.trunc(root.store.hoverDelayMilliseconds) : 150) + " ms before the notch opens."
            enabled: root.panelOn && root.store.opensOnHover
            Slider {
                objectName: "hoverDelaySlider"
                from: 0
                to: 1000
                stepSize: 50
                snapMode: Slider.SnapAlways
                value: root.store !== null ? root.store.hoverDelayMilliseconds : 150
                onMoved: root.store.hoverDelayMilliseconds = value
            }
        }
        SettingsRow {
            label: "Collapse when pointer leaves"
            description: "When off, Esc, an outside click or the hotkey closes it instead."
            enabled: root.panelOn
            SettingsSwitch {
                value: root.store !== null && root.store.collapsesOnMouseExit
                onWrite: on => root.store.collapsesOnMouseExit = on
            }
        }
    }

    SettingsCard {
        title: "Hotkey"
        footer: "Unassigned by default. Click Record Shortcut, then press a key combination; Esc cancels. Combinations already used by a menu command or the desktop are refused."

        Repeater {
            model: recorder.hotkeys
            delegate: Column {
                id: entry
                required property var modelData
                width: parent ? parent.width : implicitWidth
                spacing: Theme.metrics.space(1)

                Item {
                    width: parent.width
                    implicitHeight: Math.max(entryTitle.implicitHeight, control.implicitHeight)
                    Text {
                        id: entryTitle
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - control.width - Theme.metrics.space(3)
                        text: entry.modelData.title
                        textFormat: Text.PlainText
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                        elide: Text.ElideRight
                    }
                    HotkeyRecorderControl {
                        id: control
                        objectName: "hotkeyRecorder"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        model: recorder
                        name: entry.modelData.name
                        title: entry.modelData.title
                    }
                }
                HotkeyRecorderError {
                    objectName: "hotkeyRecorderError"
                    width: parent.width
                    model: recorder
                    name: entry.modelData.name
                }
                Text {
                    objectName: "hotkeyUnsupported"
                    width: parent.width
                    visible: recorder.unsupported
                    text: "This desktop gives Vantle no global shortcuts. Bind vantle --toggle-notch in your desktop's keyboard settings."
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }
    }

    SettingsCard {
        title: "Tabs"
        footer: "Visible tabs are shown in the tab bar and mapped to a Ctrl shortcut."
        enabled: root.panelOn

        Repeater {
            model: root.tabs
            delegate: SettingsRow {
                id: tabRow
                required property var modelData
                readonly property var visibleTabs: root.store !== null ? root.store.visibleTabs : []
                readonly property bool shown: tabRow.visibleTabs.indexOf(tabRow.modelData.value) >= 0
                label: tabRow.modelData.title
                SettingsSwitch {
                    objectName: "tabSwitch_" + tabRow.modelData.value
                    value: tabRow.shown
                    // The last visible tab cannot be switched off.
                    enabled: !(tabRow.visibleTabs.length === 1 && tabRow.shown)
                    onWrite: on => root.store.setVisible(tabRow.modelData.value, on)
                }
            }
        }
    }

    SettingsCard {
        title: "Appearance"
        enabled: root.panelOn

        SettingsRow {
            label: "Panel size"
            PillSegmentedControl {
                objectName: "panelSizeControl"
                accessibilityLabel: "Panel size"
                options: [
                    { "value": "compact", "title": "Compact" },
                    { "value": "standard", "title": "Standard" },
                    { "value": "large", "title": "Large" }
                ]
                selection: root.store !== null ? root.store.panelSize : "standard"
                onActivated: value => root.store.panelSize = value
            }
        }
        SettingsRow {
            label: "Show footer quote"
            description: "The Calendar tab's daily quote."
            SettingsSwitch {
                value: root.store !== null && root.store.showsQuote
                onWrite: on => root.store.showsQuote = on
            }
        }
    }

    SettingsCard {
        title: "Visibility"

        SettingsRow {
            label: "Show in full-screen apps"
            enabled: root.panelOn
            SettingsSwitch {
                value: root.store !== null && root.store.showInFullScreen
                onWrite: on => root.store.showInFullScreen = on
            }
        }
        SettingsRow {
            label: "Virtual notch on external displays"
            description: "Draws a notch shape on displays without one."
            enabled: root.panelOn
            SettingsSwitch {
                value: root.store !== null && root.store.virtualNotchOnExternalDisplays
                onWrite: on => root.store.virtualNotchOnExternalDisplays = on
            }
        }
        SettingsRow {
            label: "Virtual notch on built-in displays"
            enabled: root.panelOn
            SettingsSwitch {
                value: root.store !== null && root.store.virtualNotchOnNonNotchedMac
                onWrite: on => root.store.virtualNotchOnNonNotchedMac = on
            }
        }
        SettingsRow {
            label: "Hide from screen sharing and recordings"
            description: "Has no effect on X11."
            SettingsSwitch {
                value: root.store !== null && root.store.hidesFromScreenCapture
                onWrite: on => root.store.hidesFromScreenCapture = on
            }
        }
    }
}
