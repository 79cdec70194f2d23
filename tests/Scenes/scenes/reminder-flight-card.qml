import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders
import Vantle.Scenes.Reminders

// Carried reminders in their compact pills, held under the pointer: one
// (orange ring), two (no list colour: a tertiary ring; a back card and the
// badge "2"), ten with a title too long for the pill (three cards, "10"),
// and two over a target list (accent border, the lower shadow, smaller).
CanvasBackground {
    id: root

    implicitWidth: 520
    implicitHeight: 340

    Repeater {
        model: RemindersScene.flights
        delegate: ReminderListFlightCard {
            required property var modelData
            anchors.fill: parent
            flight: modelData
        }
    }
}
