import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.Theming

// A square button of the rail: a list's icon (or All's) over the drop
// target's outline or the selection's fill; inert while it cannot receive.
PlainHandButton {
    id: root

    property string iconKind: "symbol"
    property string symbolText
    property string hue: "indigo"
    property bool isSelected: false
    property var drop: ({ isTarget: false, isInert: false, incoming: 0, arrivals: 0 })
    property string help
    readonly property color hueColor: Theme.palette.color(root.hue)

    width: Theme.metrics.rowHeight
    height: Theme.metrics.rowHeight
    opacity: root.drop.isInert ? 0.4 : 1
    hoverEnabled: true
    Accessible.selected: root.isSelected

    background: Rectangle {
        radius: Theme.metrics.cornerRadiusSmall
        color: root.drop.isTarget ? Theme.colors.accentSoft
            : !root.isSelected ? "transparent"
            : root.hue === "indigo" ? Theme.colors.accentSoft
            : Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.palette.fillOpacity)
        border.width: root.drop.isTarget ? 1.5 : 0
        border.color: Theme.colors.accent
    }
    contentItem: Item {
        ReminderListDropIcon {
            anchors.fill: parent
            isTarget: root.drop.isTarget
            arrivals: root.drop.arrivals
            moves: !Theme.motion.reduceMotion
            ListIconView {
                anchors.centerIn: parent
                kind: root.iconKind
                text: root.symbolText
                hue: root.hue
                size: Theme.metrics.iconSize * 0.9
            }
        }
    }

    HoverToolTip {
        anchors.fill: parent
        text: root.help
        shown: root.hovered && root.help !== ""
    }
}
