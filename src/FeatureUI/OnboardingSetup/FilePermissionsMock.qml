pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.OnboardingSetup

// A miniature of the notes library's permissions window, 470 × 280: the
// sections at the left, the file's owner, group and others with their
// switches. Until access is granted a pointer glides up to the owner's
// switch and presses it, again and again; once granted the window wears a
// green frame. Read as one element.
Item {
    id: root

    property bool isGranted: false
    readonly property bool animates: !root.isGranted && !Theme.motion.reduceMotion && !AmbientMotion.rests
    readonly property var sections: ["Basic", "Permissions", "Open With"]
    readonly property var cycle: SetupLook.mockCycle(pointerTicks.time)
    readonly property bool ownerOn: root.animates ? switchTicks.switchOn : true
    readonly property real corner: 14

    implicitWidth: 470
    implicitHeight: 280
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Illustration: in the file's permissions, let your user read and change it.")

    TimelineDriver {
        id: pointerTicks
        kind: TimelineDriver.Burst
        period: 4.2
        activeFraction: 0.45
        frameRate: 60
        running: root.animates && root.visible
    }
    TimelineDriver {
        id: switchTicks
        readonly property var cycle: SetupLook.mockCycle(switchTicks.time)
        readonly property bool switchOn: switchTicks.cycle.switchOn
        kind: TimelineDriver.CycleMarks
        period: 4.2
        marks: [0.42, 0.95]
        running: root.animates && root.visible
    }

    ShadowRect {
        anchors.fill: parent
        radius: root.corner
        blur: 22
        offsetY: 12
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: root.corner
        color: Theme.colors.surfaceElevated
        layer.enabled: true
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: body.width
                height: body.height
                radius: root.corner
            }
        }

        Rectangle {
            id: sidebar
            y: 0
            width: 156
            height: parent.height
            color: Qt.alpha(Theme.colors.surfaceMuted, 0.6)
            Column {
                x: 8
                y: 26 + 8
                width: parent.width - 16
                spacing: 3
                Repeater {
                    model: root.sections
                    delegate: Rectangle {
                        id: section
                        required property string modelData
                        readonly property bool selected: section.modelData === "Permissions"
                        width: parent.width
                        height: 22
                        radius: 6
                        color: section.selected ? Theme.colors.accent : "transparent"
                        Row {
                            x: 7
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 13
                                height: 13
                                radius: 4
                                color: section.selected ? Qt.rgba(1, 1, 1, 0.9) : Qt.alpha(Theme.colors.textTertiary, 0.35)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: section.modelData
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                font.weight: section.selected ? Font.DemiBold : Font.Normal
                                color: section.selected ? "white" : Theme.colors.textSecondary
                            }
                        }
                    }
                }
            }
        }

        Column {
            id: pane
            x: sidebar.width + 14
            y: 26 + 14
            width: parent.width - sidebar.width - 28
            spacing: 10

            Row {
                spacing: 6
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.left"
                    pointSize: 10
                    color: Theme.colors.textTertiary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "NoteStore.sqlite"
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.bold: true
                    color: Theme.colors.textPrimary
                }
            }
            Text {
                width: parent.width
                // Two lines tall, so the owner's switch sits where the
                // pointer comes to rest.
                height: Math.max(implicitHeight, 25)
                text: qsTr("Who may read and change this file.")
                wrapMode: Text.Wrap
                font.pixelSize: 9
                color: Theme.colors.textSecondary
            }
            Rectangle {
                width: parent.width
                height: rows.height
                radius: 8
                color: Qt.alpha(Theme.colors.surfaceMuted, 0.7)
                clip: true
                Column {
                    id: rows
                    width: parent.width
                    PersonRow {
                        symbol: "person.2.fill"
                        name: "Group"
                        isOn: true
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.colors.separator }
                    PersonRow {
                        objectName: "ownerRow"
                        symbol: "person.fill"
                        name: "You (owner)"
                        isOwner: true
                        isOn: root.ownerOn
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.colors.separator }
                    PersonRow {
                        symbol: "globe"
                        name: "Others"
                        isOn: false
                    }
                }
            }
        }

        Row {
            x: 10
            y: 8
            spacing: 6
            Repeater {
                model: 3
                delegate: Rectangle {
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.colors.textTertiary
                }
            }
        }

        Item {
            id: pointer
            objectName: "mockPointer"
            visible: root.animates
            x: root.cycle.x
            y: root.cycle.y
            Rectangle {
                visible: root.cycle.pressed
                x: -15
                y: -15
                width: 30
                height: 30
                radius: 15
                color: Qt.alpha(Theme.colors.accent, 0.3)
            }
            // A white rim under the black arrow, so it reads on dark panes.
            Symbol {
                x: -width / 2 + 6
                y: -height / 2 + 9
                scale: root.cycle.pressed ? 0.88 : 1
                name: "cursorarrow"
                pointSize: 23
                color: "white"
                transform: Scale { origin.x: 11.5; xScale: -1 }
            }
            Symbol {
                x: -width / 2 + 6
                y: -height / 2 + 9
                scale: root.cycle.pressed ? 0.88 : 1
                name: "cursorarrow"
                pointSize: 20
                color: "black"
                // The table's arrow points up and right; a pointer's tip is
                // at its top left.
                transform: Scale { origin.x: 10; xScale: -1 }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.corner
        color: "transparent"
        border.width: root.isGranted ? 2 : 1
        border.color: root.isGranted ? Qt.alpha(Theme.colors.success, 0.6) : Theme.colors.cardBorder
    }

    component PersonRow: Rectangle {
        id: row
        property string symbol
        property string name
        property bool isOwner: false
        property bool isOn: false
        width: parent.width
        height: 34
        color: row.isOwner ? Qt.alpha(Theme.colors.accentSoft, 0.6) : "transparent"
        Row {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            IconTile {
                anchors.verticalCenter: parent.verticalCenter
                symbol: row.symbol
                hue: row.isOwner ? "" : "gray"
                size: 20
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: row.isOwner ? Font.DemiBold : Font.Normal
                color: Theme.colors.textPrimary
            }
        }
        MiniSwitch {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            isOn: row.isOn
        }
    }
}
