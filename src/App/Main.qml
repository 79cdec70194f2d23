pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
    readonly property Component whatsNewPopup: Qt.createComponent("WhatsNewPopupContent.qml")

    MainWindowScene {
        anchors.fill: parent
        whatsNewContent: WhatsNew.presenter && WhatsNew.presenter.hasCandidates ? root.whatsNewPopup : null
        onWhatsNewDismissed: {
            if (WhatsNew.presenter)
                WhatsNew.presenter.dismiss();
        }
    }
}
