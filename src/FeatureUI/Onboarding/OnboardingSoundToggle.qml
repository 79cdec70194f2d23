pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Onboarding

// The top bar's capsule that switches the tour's music and effects: a
// bouncing three-bar meter and "Sound on", or a crossed-out speaker and
// "Sound off"; read out as "Music and sounds", On or Off.
PlainHandButton {
    id: root

    property OnboardingModel model: null
    readonly property bool on: root.model !== null && root.model.playsSound
    property bool isHovered: false
    readonly property color ink: root.isHovered ? Theme.colors.textPrimary : Theme.colors.textSecondary

    objectName: "soundToggle"
    implicitHeight: 28
    leftPadding: Theme.metrics.space(3)
    rightPadding: Theme.metrics.space(3)
    // The state is the control's value; its name stays the same either way.
    Accessible.name: qsTr("Music and sounds")
    Accessible.description: root.on ? qsTr("On") : qsTr("Off")
    onClicked: if (root.model !== null) root.model.playsSound = !root.model.playsSound

    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    HoverHandler {
        onHoveredChanged: root.isHovered = hovered
    }
    HoverToolTip {
        text: qsTr("Music and sounds for this tour")
        shown: root.isHovered
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.colors.surfaceMuted
        opacity: root.isHovered ? 1 : 0.6
        Behavior on opacity {
            NumberAnimation { duration: Motion.duration(Motion.easeOut(0.16)); easing: Motion.easing(Motion.easeOut(0.16)) }
        }
    }

    contentItem: Row {
        spacing: Theme.metrics.space(2)

        OnboardingLevelBars {
            objectName: "soundLevelBars"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.on
        }

        Symbol {
            objectName: "soundOffSymbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.on
            name: "speaker.slash.fill"
            pointSize: 11
            color: root.ink
        }

        Text {
            objectName: "soundToggleText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.on ? qsTr("Sound on") : qsTr("Sound off")
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.caption, Font.Medium)
            color: root.ink
        }
    }
}
