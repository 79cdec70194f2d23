pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Permissions
import Vantle.Theming

// The picture of this computer: the three kinds of data Vantle works on at
// the left (Calendar and Reminders stand for the calendar files, Notes for
// the notes library), Vantle's panel at the right, and between each and its
// row a read lane and a write lane with packets travelling on them. Every
// frame comes from the clock alone; under Reduce Motion it stands still.
// Takes the full width it is given and is 278 points high.
Item {
    id: root

    readonly property var apps: [
        { "name": "Calendar", "hue": "red", "symbol": "calendar", "packetSymbol": "calendar", "previewLines": [92, 56] },
        { "name": "Notes", "hue": "yellow", "symbol": "note.text", "packetSymbol": "note.text", "previewLines": [70, 96] },
        { "name": "Reminders", "hue": "blue", "symbol": "checklist", "packetSymbol": "checklist", "previewLines": [100, 64] }
    ]
    readonly property bool animated: !Theme.motion.reduceMotion && !AmbientMotion.rests
    readonly property real panelWidth: Math.min(230, Math.max(176, 0.32 * root.width))
    readonly property real panelX: root.width - 20 - root.panelWidth
    readonly property alias lanes: lanes

    function nodeY(i: int): real {
        return 80 + 62 * (i + 0.5);
    }
    function withAlpha(c: color, a: real): color {
        return Qt.rgba(c.r, c.g, c.b, c.a * a);
    }

    objectName: "localDataFlowDiagram"
    implicitHeight: 278
    height: 278
    Accessible.role: Accessible.Graphic
    Accessible.name: "Diagram: Vantle reads from Calendar, Notes and Reminders on this computer, and saves new items and edits back to them. Your data never leaves this computer, except that a link you copy is fetched from its website for its preview."

    // The dashed area of this computer.
    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusMedium
        color: root.withAlpha(Theme.colors.surfaceMuted, 0.5)
    }
    DashedRoundedRect {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusMedium
        strokeColor: root.withAlpha(Theme.colors.textTertiary, 0.55)
        strokeWidth: 1
        dash: [5, 4]
    }

    Item {
        objectName: "dataFlowHeader"
        // The diagram is read as one element, by its own name.
        Accessible.ignored: true
        x: Theme.metrics.space(4)
        y: Theme.metrics.space(3)
        width: root.width - 2 * Theme.metrics.space(4)
        height: Math.max(headerLabel.implicitHeight, staysChip.implicitHeight)

        Row {
            id: headerLabel
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
            spacing: Theme.metrics.space(1)
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "laptopcomputer"
                pointSize: headerText.font.pixelSize
                color: Theme.colors.textSecondary
            }
            Text {
                id: headerText
                anchors.verticalCenter: parent.verticalCenter
                text: "This computer"
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                color: Theme.colors.textSecondary
            }
        }
        TagChip {
            id: staysChip
            objectName: "dataStaysChip"
            Accessible.ignored: true
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, parent.width - headerLabel.implicitWidth - Theme.metrics.space(2)))
            text: "Your data stays here"
            symbol: "icloud.slash"
            hue: "green"
        }
    }

    DataFlowLanes {
        id: lanes
        objectName: "dataFlowLanes"
        width: root.width
        height: root.height
        animated: root.animated
        accent: Theme.colors.accent
        readColors: root.apps.map(app => Theme.palette.color(app.hue))
    }
    // Frames only while something moves; the time itself is the clock's.
    FrameAnimation {
        running: root.animated && root.visible
        onTriggered: lanes.advance()
    }

    Repeater {
        model: root.apps
        delegate: Column {
            id: node
            required property var modelData
            required property int index
            readonly property real pulse: Number(lanes.writePulses[node.index])
            objectName: "dataFlowNode_" + index
            x: 64 - width / 2
            // The icon's centre, not the column's, sits on the node centre.
            y: root.nodeY(node.index) - 20
            spacing: 2
            Accessible.ignored: true

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 40
                scale: 1 + 0.06 * node.pulse

                ShadowRect {
                    anchors.centerIn: parent
                    width: 33.6
                    height: 33.6
                    radius: 33.6 * 0.3
                    blur: 10
                    color: root.withAlpha(Theme.palette.color(node.modelData.hue), 0.55)
                    opacity: node.pulse
                    visible: node.pulse > 0
                }
                IconTile {
                    anchors.centerIn: parent
                    symbol: node.modelData.symbol
                    hue: node.modelData.hue
                    size: 33.6
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: node.modelData.name
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
        }
    }

    // Vantle's panel: one row per app below an empty band.
    Item {
        id: panel
        objectName: "dataFlowPanel"
        x: root.panelX
        y: 46
        width: root.panelWidth
        height: 220

        ShadowRect {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            blur: 16
            color: root.withAlpha(Theme.colors.accent, 0.22)
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusMedium
            color: Theme.colors.surfaceElevated
            border.width: 1.5
            border.color: root.withAlpha(Theme.colors.accent, 0.4)
        }
        Column {
            x: 10
            y: 34
            width: panel.width - 20
            Repeater {
                model: root.apps
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property real pulse: Number(lanes.readPulses[row.index])
                    readonly property color hueColor: Theme.palette.color(row.modelData.hue)
                    objectName: "dataFlowPanelRow_" + index
                    width: parent.width
                    height: 62

                    Item {
                        x: 0
                        y: (row.height - 42) / 2
                        width: row.width
                        height: 42

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.metrics.cornerRadiusSmall
                            color: root.withAlpha(Theme.colors.surfaceMuted, 0.7)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.metrics.cornerRadiusSmall
                            color: root.withAlpha(row.hueColor, 0.2 * row.pulse)
                            border.width: 1
                            border.color: root.withAlpha(row.hueColor, 0.65 * row.pulse)
                        }
                        Row {
                            id: rowContent
                            x: 8
                            width: parent.width - 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            IconTile {
                                id: rowTile
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: row.modelData.packetSymbol
                                hue: row.modelData.hue
                                size: 24
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 5
                                readonly property real room: Math.max(0, rowContent.width - rowTile.width - rowContent.spacing)
                                Rectangle {
                                    width: Math.min(row.modelData.previewLines[0], parent.room)
                                    height: 6
                                    radius: 3
                                    color: root.withAlpha(Theme.colors.textSecondary, 0.35)
                                }
                                Rectangle {
                                    width: Math.min(row.modelData.previewLines[1], parent.room)
                                    height: 5
                                    radius: 2.5
                                    color: root.withAlpha(Theme.colors.textTertiary, 0.25)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "dataFlowCaption"
        Accessible.ignored: true
        x: 64 - implicitWidth / 2
        y: 63 - implicitHeight / 2
        text: "Your files"
        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
        color: Theme.colors.textTertiary
    }
}
