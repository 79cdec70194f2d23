import QtQuick
import Vantle.App

// A step change held halfway, welcome moving out to the left and the notch
// step coming in from the right: both pages at part opacity, scaled a
// little and blurred.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        id: host
        anchors.fill: parent
        // After the host has taken the presenter's model.
        Component.onCompleted: Qt.callLater(() => host.model.goNext())
    }

    Connections {
        target: host.model
        // After the view's own handler has started the move.
        function onStepChanged() { Qt.callLater(() => host.holdMove(0.45)); }
    }
}
