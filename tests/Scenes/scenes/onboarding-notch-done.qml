import QtQuick
import Vantle.App

// The notch step once the real notch was opened and its tabs swiped: the card green, both checks ticked.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
