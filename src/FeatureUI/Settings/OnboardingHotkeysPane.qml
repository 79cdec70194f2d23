pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The onboarding's hotkey step: key caps for the four modifiers and the
// final key, which listen while a shortcut is recorded and press in for
// each modifier held, over a card of the application's hotkeys, each with
// its recorder and message. It owns its recorder and ends a recording when
// it goes; its host gives it a width.
Column {
    id: root

    readonly property alias recorder: recorder
    readonly property bool isRecording: recorder.recording.length > 0
    readonly property int held: recorder.heldModifiers
    // The shortcut stored for the first hotkey (the notch's), which the caps
    // show while nothing is recorded.
    readonly property string shownName: recorder.hotkeys.length > 0 ? recorder.hotkeys[0].name : ""
    readonly property bool hasShortcut: recorder.revision >= 0 && root.shownName !== "" && recorder.hasShortcut(root.shownName)
    readonly property int setModifiers: recorder.revision >= 0 && root.hasShortcut ? recorder.shortcutModifiers(root.shownName) : 0
    readonly property string setKey: recorder.revision >= 0 && root.hasShortcut ? recorder.shortcutKey(root.shownName) : ""
    readonly property string setText: recorder.revision >= 0 && root.hasShortcut ? recorder.shortcutText(root.shownName) : ""
    // The rows' icon and description by hotkey name.
    readonly property var details: ({
            "toggleNotch": { "symbol": "rectangle.topthird.inset.filled", "hue": "indigo", "detail": "Open or close the notch from any app." }
        })
    readonly property var keys: [
        { "symbol": "Ctrl", "name": "control", "flag": Qt.ControlModifier },
        { "symbol": "Alt", "name": "alt", "flag": Qt.AltModifier },
        { "symbol": "Shift", "name": "shift", "flag": Qt.ShiftModifier },
        { "symbol": "Super", "name": "super", "flag": Qt.MetaModifier }
    ]

    objectName: "onboardingHotkeysPane"
    spacing: Theme.metrics.space(5)

    HotkeyRecorderModel {
        id: recorder
    }
    Component.onDestruction: recorder.stopRecording()

    Column {
        objectName: "modifierKeycaps"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.metrics.space(3)
        Accessible.role: Accessible.StaticText
        Accessible.name: root.isRecording ? qsTr("Recording a shortcut") : (root.hasShortcut ? root.setText : qsTr("Modifier keys"))

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.metrics.space(3)
            Repeater {
                model: root.keys
                delegate: HotkeyKeycap {
                    required property var modelData
                    objectName: "keycap_" + modelData.name
                    symbol: modelData.symbol
                    name: modelData.name
                    isHeld: root.isRecording ? (root.held & modelData.flag) !== 0 : (root.setModifiers & modelData.flag) !== 0
                    isListening: root.isRecording
                }
            }
            HotkeyKeycap {
                objectName: "keycap_key"
                symbol: !root.isRecording && root.setKey !== "" ? root.setKey : "+"
                name: "key"
                isHeld: !root.isRecording && root.setKey !== ""
                isWide: true
                isListening: root.isRecording
            }
        }
        Text {
            objectName: "keycapHint"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.isRecording ? qsTr("Hold modifiers, then press a key. Esc cancels.")
                : (root.hasShortcut ? qsTr("Press %1 in any app to open the notch.").arg(root.setText) : qsTr("Click Record Shortcut to set one."))
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: root.isRecording ? Theme.colors.accent : (root.hasShortcut ? Theme.colors.textSecondary : Theme.colors.textTertiary)
        }
    }

    GlassCard {
        width: root.width
        padding: Theme.metrics.space(4)

        Column {
            width: parent.width
            Repeater {
                model: recorder.hotkeys
                delegate: Column {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property var detail: root.details[row.modelData.name] || { "symbol": "keyboard", "hue": "gray", "detail": "" }
                    width: parent.width

                    Rectangle {
                        visible: row.index > 0
                        width: parent.width
                        height: Theme.metrics.borderWidth
                        color: Theme.colors.separator
                    }
                    Column {
                        width: parent.width
                        topPadding: Theme.metrics.space(2)
                        bottomPadding: Theme.metrics.space(2)
                        spacing: Theme.metrics.space(1)

                        Item {
                            width: parent.width
                            implicitHeight: Math.max(32, texts.implicitHeight, control.implicitHeight)
                            IconTile {
                                id: tile
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: row.detail.symbol
                                hue: row.detail.hue
                                size: 32
                            }
                            Column {
                                id: texts
                                anchors.verticalCenter: parent.verticalCenter
                                x: tile.width + Theme.metrics.space(3)
                                width: parent.width - x - control.width - Theme.metrics.space(2)
                                spacing: 1
                                Text {
                                    width: parent.width
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: Theme.typography.bodyEmphasized
                                    color: Theme.colors.textPrimary
                                }
                                Text {
                                    width: parent.width
                                    text: row.detail.detail
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: Theme.typography.caption
                                    color: Theme.colors.textSecondary
                                }
                            }
                            HotkeyRecorderControl {
                                id: control
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                model: recorder
                                name: row.modelData.name
                                title: row.modelData.title
                            }
                        }
                        HotkeyRecorderError {
                            width: parent.width
                            model: recorder
                            name: row.modelData.name
                        }
                    }
                }
            }
        }
    }
}
