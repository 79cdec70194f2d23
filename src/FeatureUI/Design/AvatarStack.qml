pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The people of an event as overlapping initials circles, the first on
// top, then a "+N" capsule for the names that did not fit. A negative
// `maxVisible` shows no circle. Reads as one element counting all names.
Item {
    id: root

    property var names: []
    property int maxVisible: 3

    readonly property int visibleCount: Math.max(0, Math.min(root.maxVisible, root.names.length))
    readonly property int overflow: root.names.length - root.visibleCount
    readonly property real diameter: Theme.metrics.rowHeight * 0.75

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: root.names.length === 1 ? qsTr("1 attendee") : qsTr("%1 attendees").arg(root.names.length)

    Row {
        id: row
        spacing: Theme.metrics.space(1)

        Row {
            objectName: "avatarCircles"
            anchors.verticalCenter: parent.verticalCenter
            spacing: -0.3 * root.diameter
            visible: root.visibleCount > 0

            Repeater {
                model: root.visibleCount
                delegate: Item {
                    id: avatar

                    required property int index
                    readonly property string name: String(root.names[index])

                    objectName: "avatar" + index
                    width: root.diameter
                    height: root.diameter
                    z: root.visibleCount - index

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.palette.color(Avatars.hueName(avatar.name))
                    }
                    Text {
                        objectName: "avatarInitials"
                        anchors.centerIn: parent
                        text: Avatars.initials(avatar.name)
                        textFormat: Text.PlainText
                        font: Fonts.sized(Theme.typography.caption, root.diameter * 0.38, Font.DemiBold)
                        color: "white"
                        Accessible.ignored: true
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.colors.surfaceElevated
                    }
                }
            }
        }

        Rectangle {
            objectName: "avatarOverflow"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.overflow > 0
            width: overflowText.implicitWidth + 2 * (Theme.metrics.space(1) + 2)
            height: root.diameter
            radius: height / 2
            color: Theme.colors.surfaceMuted

            Text {
                id: overflowText
                objectName: "avatarOverflowText"
                anchors.centerIn: parent
                text: qsTr("+%1").arg(root.overflow)
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                color: Theme.colors.textSecondary
                Accessible.ignored: true
            }
        }
    }
}
