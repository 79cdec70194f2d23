import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Settings
import Vantle.OnboardingSetup

// One appearance mode as a card: a 126 × 84 miniature of the window in that
// mode (light and dark halves for System) above the name. Hover lifts it;
// the selected card wears the accent border and a check.
PlainHandButton {
    id: root

    property string mode: "system"
    property string name
    property bool isSelected: false
    readonly property bool isHovered: root.hovered
    readonly property var look: SetupLook.modeCard(root.isSelected, root.isHovered)
    readonly property var hoverSpring: Motion.spring(0.3, 0.7)
    readonly property var selectSpring: Motion.spring(0.35, 0.6)

    objectName: "modeChoice_" + root.mode
    hoverEnabled: true
    Accessible.name: qsTr("%1 appearance").arg(root.name)
    Accessible.checkable: true
    Accessible.checked: root.isSelected

    contentItem: Column {
        spacing: Theme.metrics.space(2)
        scale: root.look.scale
        Behavior on scale { NumberAnimation { duration: Motion.duration(root.hoverSpring); easing: Motion.easing(root.hoverSpring) } }

        Item {
            width: 126
            height: 84
            ShadowRect {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusMedium
                offsetY: 4
                blur: root.look.shadowRadius
                color: Qt.alpha(root.look.shadowRole === "accent" ? Theme.colors.accent : "black", root.look.shadowOpacity)
                Behavior on blur { NumberAnimation { duration: Motion.duration(root.hoverSpring) } }
            }
            Item {
                anchors.fill: parent
                layer.enabled: true
                layer.effect: MaskEffect {
                    maskSource: Rectangle {
                        width: 126
                        height: 84
                        radius: Theme.metrics.cornerRadiusMedium
                    }
                }
                Row {
                    anchors.fill: parent
                    AppearanceMiniWindow {
                        width: root.mode === "system" ? 63 : 126
                        height: 84
                        appearance: root.mode === "dark" ? "dark" : "light"
                    }
                    AppearanceMiniWindow {
                        visible: root.mode === "system"
                        width: 63
                        height: 84
                        appearance: "dark"
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusMedium
                color: "transparent"
                border.width: root.look.borderWidth
                border.color: root.look.borderRole === "accent" ? Theme.colors.accent : Theme.colors.separator
                Behavior on border.width { NumberAnimation { duration: Motion.duration(root.selectSpring) } }
                // A pick's own animation carries the new accent and mode.
                Behavior on border.color {
                    enabled: Transaction.active
                    ColorAnimation { duration: Transaction.duration; easing: Transaction.easing }
                }
            }
            Item {
                objectName: "modeCheck"
                x: parent.width - width / 2 - 2
                y: -height / 2 + 2
                width: 22
                height: 22
                scale: root.look.showsCheck ? 1 : 0.00001
                opacity: root.look.showsCheck ? 1 : 0
                Behavior on scale { NumberAnimation { duration: Motion.duration(root.selectSpring); easing: Motion.easing(root.selectSpring) } }
                Behavior on opacity { NumberAnimation { duration: Motion.duration(root.selectSpring) } }
                Rectangle {
                    anchors.centerIn: parent
                    width: 19
                    height: 19
                    radius: 9.5
                    color: Theme.colors.accent
                }
                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark"
                    pointSize: 10
                    color: Theme.colors.accentText
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.name
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.callout, root.look.nameSemibold ? Font.DemiBold : Font.Normal)
            color: Theme.colors.textPrimary
        }
    }
}
