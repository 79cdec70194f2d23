import QtQuick
import Vantle.App

// The welcome step under reduce motion: rings at their start phases, icons at t = 0, everything shown at once.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
