import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.App

// The tour's card over the dimmed main window, at its largest size, on the
// welcome step.
CanvasBackground {
    id: root

    implicitWidth: 1240
    implicitHeight: 860

    PageHeader {
        x: 32
        y: 32
        width: root.width - 64
        symbol: "house"
        title: "Home"
        subtitle: "Wednesday, December 16"
    }

    OnboardingPopup {
        content: host
    }

    Component {
        id: host
        OnboardingHost {}
    }
}
