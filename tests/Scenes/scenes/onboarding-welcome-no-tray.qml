import QtQuick
import Vantle.App

// The welcome step on a desktop that shows no tray icons: the capsule names the notch only.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
