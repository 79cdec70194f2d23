import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Theming

// The card face at rest on both surfaces: on a theme card (the dealt card's
// front) and on the notch's black, a focus run's texts and three buttons.
CanvasBackground {
    implicitWidth: 800
    implicitHeight: 280

    Row {
        anchors.centerIn: parent
        spacing: 40

        Rectangle {
            width: 340
            height: 200
            radius: 30
            color: Theme.colors.surfaceElevated
            border.color: Theme.colors.cardBorder
            border.width: Theme.metrics.borderWidth
            FocusCelebrationCardFace {
                anchors.fill: parent
                title: "Focus complete"
                subtitle: "25 minutes focused. Nice work."
                actions: [{ action: 0, title: "5-min break", symbol: "cup.and.saucer.fill" },
                    { action: 1, title: "Again", symbol: "arrow.clockwise" },
                    { action: 2, title: "Done", symbol: "checkmark" }]
                ringProgress: 1
                contentReveal: 1
            }
        }
        Rectangle {
            width: 340
            height: 200
            radius: 30
            color: "black"
            FocusCelebrationCardFace {
                anchors.fill: parent
                surface: "notch"
                title: "Focus complete"
                subtitle: "1 minute focused. Nice work."
                actions: [{ action: 0, title: "5-min break", symbol: "cup.and.saucer.fill" },
                    { action: 1, title: "Again", symbol: "arrow.clockwise" },
                    { action: 2, title: "Done", symbol: "checkmark" }]
                ringProgress: 0.7
                contentReveal: 1
            }
        }
    }
}
