import QtQuick
import Vantle.App

// The calendars step before it is asked: the header, two bullets, the hint and the bridge with its lane.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
