import QtQuick
import Vantle.App

// The calendars step once allowed: the green callout, the filled track and the checkmark badge.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
