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
        Accessible.name: root.isRecording ? qsTr("Recording a shortcut") : qsTr("Modifier keys")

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
                    isHeld: (root.held & modelData.flag) !== 0
                    isListening: root.isRecording
                }
            }
            HotkeyKeycap {
                objectName: "keycap_key"
                symbol: "+"
                name: "key"
                isWide: true
                isListening: root.isRecording
            }
        }
        Text {
            objectName: "keycapHint"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.isRecording ? qsTr("Hold modifiers, then press a key. Esc cancels.") : qsTr("Click Record Shortcut to set one.")
            font: Theme.typography.caption
            color: root.isRecording ? Theme.colors.accent : Theme.colors.textTertiary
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
