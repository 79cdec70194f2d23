import QtQuick
import QtQuick.Controls
import Vantle.App

// The one main window: created hidden and kept when closed, so opening it
// again finds the same navigation state.
ApplicationWindow {
    id: root
    objectName: "main"
    title: "Vantle"
    width: 1440
    height: 900
    visible: false
    // The theme's background: the theme sets the application palette from its
    // tokens and follows every theme switch.
    color: root.palette.window

    menuBar: AppMenuBar {}

    MainWindowScene {
        anchors.fill: parent
        // The tour shows over the window while the presenter holds one.
        onboardingContent: OnboardingPresenter.isPresented ? onboardingHost : null
    }

    Component {
        id: onboardingHost
        OnboardingHost {}
    }
}
