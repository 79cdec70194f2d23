import QtQuick
import Vantle.App

// The notes library step after coming back without access: the restart callout.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
