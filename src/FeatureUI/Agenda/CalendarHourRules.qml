pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming

// A timeline's hours: a hairline at the top of each of the 24 (none under
// the last), the hours before `workStartHour` and from `workEndHour` on
// tinted. Takes no input.
Item {
    id: root

    property real hourHeight: 0
    property int workStartHour: 0
    property int workEndHour: 24

    height: 24 * root.hourHeight
    enabled: false
    Accessible.ignored: true

    Repeater {
        model: 24
        delegate: Item {
            id: hourRow
            required property int index
            y: hourRow.index * root.hourHeight
            width: root.width
            height: root.hourHeight
            Rectangle {
                anchors.fill: parent
                visible: hourRow.index < root.workStartHour || hourRow.index >= root.workEndHour
                color: Qt.rgba(Theme.colors.surfaceMuted.r, Theme.colors.surfaceMuted.g, Theme.colors.surfaceMuted.b, 0.5 * Theme.colors.surfaceMuted.a)
            }
            Rectangle {
                width: parent.width
                height: Theme.metrics.borderWidth
                color: Theme.colors.separator
            }
        }
    }
}
