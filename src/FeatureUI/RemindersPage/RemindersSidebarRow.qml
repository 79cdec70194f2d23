pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.Theming

// One row of the lists column: the icon (for a list, a button that opens its
// icon picker, never selecting the row), then the title, the "+n" badge of a
// drop target and the count. Behind it the drop target's outline or the
// selection fill; inert while carried reminders cannot land in it.
Item {
    id: root

    property string title
    property string iconKind: "symbol"
    property string iconText
    property string hue: "indigo"
    property int count: 0
    property bool isSelected: false
    property var drop: ({ isTarget: false, isInert: false, incoming: 0, arrivals: 0 })
    property bool isList: false
    property string accessibleName

    readonly property real iconSide: Theme.metrics.rowHeight - 8
    readonly property color hueColor: Theme.palette.color(root.hue)
    readonly property alias iconItem: iconHolder

    signal clicked()
    signal iconClicked()

    implicitHeight: Theme.metrics.rowHeight
    opacity: root.drop.isInert ? 0.4 : 1

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusSmall
        color: root.drop.isTarget ? Theme.colors.accentSoft
            : !root.isSelected ? "transparent"
            : root.hue === "indigo" ? Theme.colors.accentSoft
            : Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)
        border.width: root.drop.isTarget ? 1.5 : 0
        border.color: Theme.colors.accent
    }

    Item {
        id: iconHolder
        x: Theme.metrics.space(1)
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSide
        height: root.iconSide

        ReminderListDropIcon {
            anchors.fill: parent
            isTarget: root.drop.isTarget
            arrivals: root.drop.arrivals
            moves: !Theme.motion.reduceMotion

            ListIconButton {
                visible: root.isList
                objectName: "rowIconButton"
                width: root.iconSide
                height: root.iconSide
                side: root.iconSide
                kind: root.iconKind
                iconText: root.iconText
                hue: root.hue
                size: Theme.metrics.iconSize * 0.9
                Accessible.name: qsTr("Change icon for ") + root.title
                onClicked: root.iconClicked()

                HoverToolTip {
                    anchors.fill: parent
                    text: qsTr("Change Icon")
                    shown: parent.hovered
                }
            }
            ListIconView {
                visible: !root.isList
                anchors.centerIn: parent
                kind: root.iconKind
                text: root.iconText
                hue: root.hue
                size: Theme.metrics.iconSize * 0.9
                Accessible.ignored: true
            }
        }
    }

    PlainHandButton {
        id: button
        objectName: "rowButton"
        anchors.left: iconHolder.right
        anchors.leftMargin: Theme.metrics.space(1)
        anchors.right: parent.right
        anchors.rightMargin: Theme.metrics.space(2)
        height: parent.height
        Accessible.name: root.accessibleName
        Accessible.selectable: true
        Accessible.selected: root.isSelected
        onClicked: root.clicked()

        contentItem: Item { // qmllint disable deferred-property-id
            Text {
                id: titleText
                anchors.left: parent.left
                anchors.right: trailing.left
                anchors.rightMargin: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.typography.body
                color: Theme.colors.textPrimary
            }
            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(2)

                Rectangle {
                    objectName: "incomingBadge"
                    readonly property bool shown: root.drop.isTarget && root.drop.incoming > 0
                    anchors.verticalCenter: parent.verticalCenter
                    visible: opacity > 0
                    opacity: shown ? 1 : 0
                    scale: shown ? 1 : 0.4
                    width: badgeText.implicitWidth + 2 * Theme.metrics.space(1)
                    height: badgeText.implicitHeight + 2
                    radius: height / 2
                    color: Theme.colors.accent
                    Behavior on opacity { NumberAnimation { duration: 160 } }
                    Behavior on scale { NumberAnimation { duration: 160 } }
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: "+" + root.drop.incoming
                        font: Fonts.weighted(Theme.typography.caption, Font.Bold)
                        color: Theme.colors.accentText
                    }
                }
                Text {
                    objectName: "rowCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(root.count)
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }
    }
}
