import QtQuick
import Vantle.App

// The look step with Dark and Rose picked.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
