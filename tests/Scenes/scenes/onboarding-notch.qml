import QtQuick
import Vantle.App

// The notch step on first entry: both checks open, the pulsing dot on the first, "Open it for me" and the demo notch closed.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
