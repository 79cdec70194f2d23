import QtQuick
import Vantle.App

// The finish page with everything connected, a hotkey set and Rose in the run's mode: the badge, three tiles.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
