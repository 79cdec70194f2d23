pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// The onboarding's quiet secondary action: secondary text that turns primary
// with a faint capsule behind it on hover, whatever the enabled state.
T.AbstractButton {
    id: root

    property bool isHovered: false
    // An optional symbol before the text (Back's chevron).
    property string symbol
    readonly property var look: OnboardingLook.textButton(root.isHovered, root.down)
    readonly property var hoverCurve: Motion.easeOut(0.16)
    readonly property color ink: root.look.primaryText ? Theme.colors.textPrimary : Theme.colors.textSecondary

    font: Fonts.weighted(Theme.typography.body, Font.Medium)
    leftPadding: Theme.metrics.space(3)
    rightPadding: Theme.metrics.space(3)
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 36
    hoverEnabled: true
    opacity: root.look.opacity

    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    FocusRing {
        shown: root.visualFocus
        innerRadius: root.height / 2
        control: root
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: root.isHovered = hover.hovered
    }

    background: Rectangle {
        objectName: "textButtonCapsule"
        radius: height / 2
        color: root.look.capsule ? Theme.colors.surfaceMuted : Qt.rgba(Theme.colors.surfaceMuted.r, Theme.colors.surfaceMuted.g, Theme.colors.surfaceMuted.b, 0)
        Behavior on color {
            ColorAnimation { duration: Motion.duration(root.hoverCurve); easing: Motion.easing(root.hoverCurve) }
        }
    }

    contentItem: Row {
        spacing: Theme.metrics.space(1)

        Symbol {
            objectName: "textButtonSymbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol !== ""
            name: root.symbol
            pointSize: root.font.pointSize * 0.85
            color: root.ink
        }

        Text {
            objectName: "textButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: root.ink
            Behavior on color {
                ColorAnimation { duration: Motion.duration(root.hoverCurve); easing: Motion.easing(root.hoverCurve) }
            }
        }
    }
}
