import QtQuick
import Vantle.App
import Vantle.ReleaseNotes

// The assembled main window after an update to a minor release: What's New
// over the dimmed window, as Main.qml shows it while the presenter has
// releases.
MainWindowScene {
    id: root
    readonly property Component popup: Qt.createComponent("qrc:/Vantle/App/WhatsNewPopupContent.qml")

    implicitWidth: 1280
    implicitHeight: 800
    whatsNewContent: WhatsNew.presenter && WhatsNew.presenter.hasCandidates ? root.popup : null
}
