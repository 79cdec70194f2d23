import QtQuick
import Vantle.App

// The notch step with no notch window (a native Wayland session): the card says why, without a button or checks.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
