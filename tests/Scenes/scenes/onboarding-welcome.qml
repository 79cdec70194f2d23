import QtQuick
import Vantle.App

// The welcome step in the tour's card: the hero with its rings and orbiting app icons, the title and the capsule.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
