import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// A list's icon as a carry sees it: resting, grown while its list is the
// drop target, and unchanged as a target when motion is reduced.
CanvasBackground {
    id: root

    implicitWidth: 360
    implicitHeight: 120

    Row {
        anchors.centerIn: parent
        spacing: 64

        Repeater {
            model: [{ "target": false, "moves": true, "hue": "blue" }, { "target": true, "moves": true, "hue": "orange" },
                { "target": true, "moves": false, "hue": "green" }]
            delegate: ReminderListDropIcon {
                id: icon
                required property var modelData
                isTarget: modelData.target
                moves: modelData.moves
                Symbol {
                    name: "list.bullet"
                    pointSize: 24
                    color: Theme.palette.color(icon.modelData.hue)
                }
            }
        }
    }
}
