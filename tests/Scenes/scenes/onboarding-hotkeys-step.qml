import QtQuick
import Vantle.App

// The hotkey step: the header, two bullets and the recorder pane at 480 points.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
