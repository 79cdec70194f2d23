import QtQuick
import QtQuick.Controls
import Vantle.App
import Vantle.ReleaseNotes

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

    // What's New shows over the window while the presenter has releases.
    // Its card is compiled the first time it is to show: most starts have
    // no release to present, and the first frame does without it.
    readonly property bool whatsNewWanted: WhatsNew.presenter !== null && WhatsNew.presenter.hasCandidates
    property Component whatsNewPopup: null
    onWhatsNewWantedChanged: root.prepareWhatsNew()
    function prepareWhatsNew() {
        if (root.whatsNewWanted && !root.whatsNewPopup)
            root.whatsNewPopup = Qt.createComponent("WhatsNewPopupContent.qml");
    }
    Component.onCompleted: root.prepareWhatsNew()

    MainWindowScene {
        anchors.fill: parent
        // The tour shows over the window while the presenter holds one.
        onboardingContent: OnboardingPresenter.isPresented ? onboardingHost : null
        whatsNewContent: root.whatsNewWanted ? root.whatsNewPopup : null
        onWhatsNewDismissed: {
            if (WhatsNew.presenter)
                WhatsNew.presenter.dismiss();
        }
    }

    Component {
        id: onboardingHost
        OnboardingHost {}
    }
}
