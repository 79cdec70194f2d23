import QtQuick
import Vantle.Theming

// One large key cap of the onboarding's hotkey step: a glyph over a small
// word on a raised face. Held (pressed in, glowing, accent face) beats
// listening (accent-soft face, while a recording runs) beats idle.
Item {
    id: root

    property string symbol
    property string name
    property bool isHeld: false
    property bool isListening: false
    property bool isWide: false

    readonly property string look: root.isHeld ? "held" : (root.isListening ? "listening" : "idle")
    readonly property color face: root.isHeld ? Theme.colors.accent : (root.isListening ? Theme.colors.accentSoft : Theme.colors.surfaceElevated)
    readonly property color ink: root.isHeld ? Theme.colors.accentText : Theme.colors.textPrimary

    implicitWidth: root.isWide ? 86 : 58
    implicitHeight: 58
    Accessible.ignored: true

    Item {
        id: cap
        width: root.width
        height: root.height
        y: root.isHeld ? 3 : 0
        scale: root.isHeld ? 1.04 : 1.0

        Behavior on y {
            SpringAnimation {
                spring: 4
                damping: 0.6
            }
        }
        Behavior on scale {
            SpringAnimation {
                spring: 4
                damping: 0.6
            }
        }

        // The glow of a held cap.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            radius: 18
            color: "transparent"
            border.width: 6
            border.color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, root.isHeld ? 0.25 : 0)
        }
        // The depth under the face.
        Rectangle {
            width: parent.width
            height: parent.height
            y: root.isHeld ? 1 : 4
            radius: 12
            color: Qt.rgba(Theme.colors.textTertiary.r, Theme.colors.textTertiary.g, Theme.colors.textTertiary.b, 0.35)
        }
        Rectangle {
            objectName: "keycapFace"
            anchors.fill: parent
            radius: 12
            color: root.face
            border.width: 1
            border.color: root.isHeld ? Theme.colors.accent : Theme.colors.cardBorder
            Behavior on color {
                ColorAnimation {
                    duration: 200
                    easing.type: Easing.OutQuad
                }
            }
        }
        // The gloss: white at the top edge, clear by the middle.
        Rectangle {
            anchors.fill: parent
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, root.isHeld ? 0.25 : 0.4) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: 2
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.symbol
                textFormat: Text.PlainText
                // A word fits the cap at a smaller size than a glyph.
                font.pixelSize: root.symbol.length > 3 ? 15 : 20
                font.weight: Font.Medium
                color: root.ink
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.name
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.weight: Font.Medium
                color: root.ink
                opacity: 0.7
            }
        }
    }
}
