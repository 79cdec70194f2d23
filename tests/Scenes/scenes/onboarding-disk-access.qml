import QtQuick
import Vantle.App

// The notes library step before the folder opens: three open instructions, the hint, the file permissions miniature and the file tile.
Item {
    implicitWidth: 1040
    implicitHeight: 700

    OnboardingHost {
        anchors.fill: parent
    }
}
