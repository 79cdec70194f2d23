import QtQuick
import Vantle.App

// The tour step on a desktop that shows no tray icons: the message names the notch and the launcher.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
