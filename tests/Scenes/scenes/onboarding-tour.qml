import QtQuick
import Vantle.App

// The tour step: the header over eight feature cards, key caps from the menus' own shortcuts.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
