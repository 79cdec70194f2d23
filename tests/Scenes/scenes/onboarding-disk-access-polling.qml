import QtQuick
import Vantle.App

// The notes library step while the poll watches: instruction 1 ticked and the countdown at 5:00.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
