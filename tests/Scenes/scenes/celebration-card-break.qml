import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Theming

// The card face when a break a card started has ended: two buttons, the
// first primary; beside it the face half revealed, as it animates in.
CanvasBackground {
    implicitWidth: 800
    implicitHeight: 280

    Row {
        anchors.centerIn: parent
        spacing: 40

        Repeater {
            model: [1, 0.4]

            Rectangle {
                required property real modelData
                width: 340
                height: 200
                radius: 30
                color: Theme.colors.surfaceElevated
                border.color: Theme.colors.cardBorder
                border.width: Theme.metrics.borderWidth
                FocusCelebrationCardFace {
                    anchors.fill: parent
                    title: "Break's over"
                    subtitle: "Ready for another round?"
                    actions: [{ action: 1, title: "Focus again", symbol: "arrow.clockwise" }, { action: 2, title: "Done", symbol: "checkmark" }]
                    ringProgress: parent.modelData === 1 ? 1 : 0.25
                    contentReveal: parent.modelData
                }
            }
        }
    }
}
