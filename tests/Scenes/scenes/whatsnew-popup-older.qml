import QtQuick
import Vantle.Design
import Vantle.ReleaseNotes

// What's New with the older releases shown: each under its own header, the
// chevron turned up.
CanvasBackground {
    id: root
    implicitWidth: 640
    implicitHeight: 620

    WhatsNewPopupView {
        anchors.fill: parent
        releases: WhatsNew.presenter ? WhatsNew.presenter.candidates : []
        isOlderExpanded: true
    }
}
