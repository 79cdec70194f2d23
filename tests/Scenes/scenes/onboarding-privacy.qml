import QtQuick
import Vantle.App

// The privacy step: the header, three bullets, the two switches at their first-run values and the data-flow panel.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
