import QtQuick
import Vantle.Design
import Vantle.OnboardingIntro

// The demo notch opened by a click: the panel on Calendar, the menu bar
// faded, and the swipe hint below it.
Item {
    implicitWidth: 560
    implicitHeight: 420

    CanvasBackground {
        anchors.fill: parent
    }
    NotchDemo {
        id: demo
        anchors.centerIn: parent
        width: 470
        height: 350
        Component.onCompleted: demo.controller.clicked()
    }
}
