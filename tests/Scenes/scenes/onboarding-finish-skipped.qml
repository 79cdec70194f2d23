import QtQuick
import Vantle.App

// The finish page after skipping everything: minus rows with skipped, Not set yet.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
