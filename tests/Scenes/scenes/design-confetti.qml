import QtQuick
import Vantle.Design
import Vantle.Theming

// A confetti burst over a card, 0.6 s in (fixed seed): the palette's ten
// hues falling from above the top edge across the whole width.
CanvasBackground {
    id: root
    implicitWidth: 720
    implicitHeight: 460

    GlassCard {
        x: 60
        y: 80
        width: 600
        height: 300
        Text {
            anchors.centerIn: parent
            text: "Reminder completed"
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
        }
    }

    ConfettiLayer {
        id: confetti
        anchors.fill: parent
        seed: 11
    }

    Component.onCompleted: {
        confetti.burstID = "scene";
        confetti.holdAt(0.6);
    }
}
