import QtQuick
import Vantle.App

// The tour in a small main window: the card shrinks with it, the step area
// first, the top bar and the footer keep their heights.
MainWindowScene {
    implicitWidth: 860
    implicitHeight: 600
    onboardingContent: host

    Component {
        id: host
        OnboardingHost {}
    }
}
