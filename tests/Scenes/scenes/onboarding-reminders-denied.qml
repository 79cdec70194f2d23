import QtQuick
import Vantle.App

// The reminders step after a no: the red callout without a restart, the xmark badge and Not allowed.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
