import QtQuick
import Vantle.App

// The assembled main window with the tour over it on the finish page.
MainWindowScene {
    implicitWidth: 1280
    implicitHeight: 800
    onboardingContent: host

    Component {
        id: host
        OnboardingHost {}
    }
}
