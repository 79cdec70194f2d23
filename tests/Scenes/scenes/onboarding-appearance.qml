import QtQuick
import Vantle.App

// The look step: three mode cards and six accent orbs on the glass panel.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
