import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.RemindersPage
import Vantle.Theming

// One chip of the strip: for a list its icon button, the title and the
// count (or the "+n" of a drop target) on a capsule; a tag chip has no icon.
// Drags reorder it within its section.
ListStripReorderChip {
    id: root

    required property RemindersFrameModel frame
    property bool isList: false
    property string title
    property string hue: "gray"
    property string iconKind: "symbol"
    property string iconText
    property int count: 0
    property bool isSelected: false
    property Component iconPicker: null
    property bool active: true
    property var drop: isList ? root.frame.listDropLook(root.chipId, false) : ({ isTarget: false, isInert: false, incoming: 0, arrivals: 0 })
    readonly property color hueColor: Theme.palette.color(root.hue)

    signal clicked()
    signal menuRequested(real x, real y)

    width: face.implicitWidth
    height: Theme.metrics.rowHeight
    opacity: root.drop.isInert ? 0.4 : 1

    Connections {
        target: root.frame
        enabled: root.isList
        function onDropLooksChanged() {
            root.drop = root.frame.listDropLook(root.chipId, false);
        }
    }

    contentItem: Item {
        id: face
        implicitWidth: content.implicitWidth + (root.isList ? Theme.metrics.space(1) : Theme.metrics.space(3)) + Theme.metrics.space(3)
        width: root.width
        height: root.height

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.drop.isTarget ? Theme.colors.accentSoft
                : !root.isSelected ? Theme.colors.surface
                : root.hue === "indigo" ? Theme.colors.accentSoft
                : Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)
            border.width: root.drop.isTarget ? 1.5 : (root.isSelected ? 0 : Theme.metrics.borderWidth)
            border.color: root.drop.isTarget ? Theme.colors.accent : Theme.colors.cardBorder
        }
        Row {
            id: content
            x: root.isList ? Theme.metrics.space(1) : Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(1)

            ListIconButton {
                id: iconButton
                visible: root.isList
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.metrics.rowHeight - 8
                height: Theme.metrics.rowHeight - 8
                side: Theme.metrics.rowHeight - 8
                kind: root.iconKind
                iconText: root.iconText
                hue: root.hue
                size: Theme.metrics.iconSize * 0.9
                Accessible.name: qsTr("Change icon for ") + root.title
                onClicked: root.frame.openIconPicker(root.chipId)
                HoverToolTip {
                    anchors.fill: parent
                    text: qsTr("Change Icon")
                    shown: iconButton.hovered
                }
            }
            PlainHandButton {
                id: select
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.metrics.rowHeight
                Accessible.name: root.title + ", " + root.count + qsTr(" reminders")
                Accessible.selected: root.isSelected
                onClicked: root.clicked()
                contentItem: Row { // qmllint disable deferred-property-id
                    spacing: Theme.metrics.space(2)
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.title
                        textFormat: Text.PlainText
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                    }
                    Rectangle {
                        visible: root.drop.isTarget && root.drop.incoming > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: badge.implicitWidth + 2 * Theme.metrics.space(1)
                        height: badge.implicitHeight + 2
                        radius: height / 2
                        color: Theme.colors.accent
                        Text {
                            id: badge
                            anchors.centerIn: parent
                            text: "+" + root.drop.incoming
                            font: Fonts.weighted(Theme.typography.caption, Font.Bold)
                            color: Theme.colors.accentText
                        }
                    }
                    Text {
                        visible: !(root.drop.isTarget && root.drop.incoming > 0)
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(root.count)
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.isList
            acceptedButtons: Qt.RightButton
            onPressed: mouse => root.menuRequested(mouse.x, mouse.y)
        }
        RemindersListPopovers {
            objectName: "stripPopovers_" + root.chipId
            frame: root.frame
            listID: root.isList ? root.chipId : ""
            title: root.title
            hue: root.hue
            inRail: false
            active: root.active
            iconPicker: root.iconPicker
            iconAnchor: iconButton
        }
    }
}
