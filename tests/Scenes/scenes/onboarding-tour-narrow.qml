import QtQuick
import Vantle.App

// The tour step in a narrow card: the grid falls to fewer columns and the
// page scrolls.
Item {
    implicitWidth: 560
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
