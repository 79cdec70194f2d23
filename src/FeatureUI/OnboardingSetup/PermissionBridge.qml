pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.OnboardingSetup

// Vantle's tile linked to the source's by a lane: dots travel it while the
// answer is awaited (faster while the request is open), and once answered
// the track fills or a badge says no. Read as one element.
HoverTilt {
    id: root

    property var texts: ({})
    property bool isRequesting: false
    readonly property bool isGranted: root.texts.isGranted === true
    readonly property bool isWaiting: root.texts.isSettled !== true
    readonly property color tint: Theme.palette.color(root.texts.hue ?? "")

    maxAngle: 5
    cornerRadius: Theme.metrics.cornerRadiusXLarge
    spotlight: true
    Accessible.role: Accessible.StaticText
    Accessible.name: root.texts.bridgeLabel ?? ""

    OnboardingGlassPanel {
        Item {
            implicitWidth: column.implicitWidth + 2 * Theme.metrics.space(6)
            implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(7)

            Column {
                id: column
                anchors.centerIn: parent
                spacing: Theme.metrics.space(5)

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Node {
                        title: "Vantle"
                        BrandTile {
                            anchors.centerIn: parent
                            side: 104
                        }
                    }
                    Item {
                        id: lane
                        objectName: "bridgeLane"
                        width: 150
                        height: 116
                        TimelineDriver {
                            id: ticks
                            kind: TimelineDriver.Burst
                            period: 1
                            activeFraction: 1
                            frameRate: 60
                            running: root.isWaiting && !Theme.motion.reduceMotion && !AmbientMotion.rests && root.visible
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 4
                            radius: 2
                            opacity: root.isGranted ? 0 : 1
                            color: Qt.alpha(Theme.colors.textTertiary, 0.18)
                            Behavior on opacity { NumberAnimation { duration: 300 } }
                        }
                        Rectangle {
                            objectName: "grantedTrack"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 6
                            radius: 3
                            opacity: root.isGranted ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 300 } }
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Theme.colors.accent }
                                GradientStop { position: 1; color: Theme.colors.success }
                            }
                        }
                        Repeater {
                            model: root.isWaiting ? 4 : 0
                            delegate: Rectangle {
                                id: dot
                                required property int index
                                readonly property var at: SetupLook.laneDot(dot.index, ticks.time, root.isRequesting, Theme.motion.reduceMotion)
                                objectName: "laneDot" + dot.index
                                width: 8
                                height: 8
                                radius: 4
                                x: lane.width / 2 - 4 + dot.at.offset
                                y: lane.height / 2 - 4
                                opacity: dot.at.opacity
                                color: dot.index % 2 === 0 ? root.tint : Theme.colors.accent
                            }
                        }
                        Rectangle {
                            objectName: "bridgeBadge"
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            visible: scale > 0.21
                            scale: root.isWaiting ? 0.2 : 1
                            opacity: root.isWaiting ? 0 : 1
                            color: root.isGranted ? Theme.colors.success : Theme.colors.danger
                            Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.OutBack } }
                            Behavior on opacity { NumberAnimation { duration: 250 } }
                            Symbol {
                                anchors.centerIn: parent
                                name: root.texts.badgeSymbol || "checkmark"
                                pointSize: 15
                                color: "white"
                            }
                        }
                    }
                    Node {
                        title: root.texts.appName ?? ""
                        Item {
                            anchors.centerIn: parent
                            width: 112
                            height: 112
                            ShadowRect {
                                anchors.fill: parent
                                anchors.margins: 8
                                offsetY: 6
                                radius: 24
                                blur: root.isGranted ? 22 : 10
                                color: Qt.alpha(root.tint, root.isGranted ? 0.5 : 0.2)
                            }
                            InstalledAppIcon {
                                anchors.fill: parent
                                bundleID: root.texts.bundleID ?? ""
                                fallbackSymbol: root.texts.fallbackSymbol ?? ""
                                hue: root.texts.hue ?? ""
                                side: 112
                            }
                        }
                    }
                }

                TagChip {
                    objectName: "bridgeChip"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.texts.chipText ?? ""
                    symbol: root.texts.chipSymbol ?? ""
                    hue: root.texts.chipHue ?? ""
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Read and written on this computer only.")
                    font: Theme.typography.caption
                    color: Theme.colors.textTertiary
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusXLarge
                color: "transparent"
                border.width: 2
                border.color: root.isGranted ? Qt.alpha(Theme.colors.success, 0.55) : "transparent"
            }
        }
    }

    component Node: Column {
        id: node
        property string title
        default property alias icon: iconBox.data
        spacing: Theme.metrics.space(2)
        Item {
            id: iconBox
            width: 116
            height: 116
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: node.title
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
            color: Theme.colors.textSecondary
        }
    }
}
