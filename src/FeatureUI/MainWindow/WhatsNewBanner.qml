pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Services
import Vantle.Theming

// The quiet notice of an update, between the top bar and the page: shown only
// while the What's New center holds a quietly announced version; both buttons
// call the center's callbacks as they are at the moment of the click.
Item {
    id: root

    readonly property string version: Services.whatsNewQuietVersion
    readonly property bool shown: version !== ""
    // 1 in place, 0 slid up out of the column and transparent. A banner
    // made once its window is up (the window makes it for the first version
    // to announce) slides in as one made earlier does; one made with its
    // window shows at once.
    property real presence: shown && !(Window.window && Window.window.visible) ? 1 : 0
    Component.onCompleted: presence = Qt.binding(() => root.shown ? 1 : 0)

    objectName: "whatsNewBanner"
    visible: shown || presence > 0
    clip: true
    implicitHeight: (strip.item ? (strip.item as Item).implicitHeight : 0) * presence

    Behavior on presence  {
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    // Made only while there is a version to announce, which most starts
    // have not: the first frame neither makes nor compiles the strip (nor
    // the buttons it uses).
    Loader {
        id: strip
        width: root.width
        active: root.shown || root.presence > 0
        source: "WhatsNewStrip.qml"
    }
    Binding {
        target: strip.item
        property: "version"
        value: root.version
        when: strip.item !== null
    }
    Binding {
        target: strip.item
        property: "presence"
        value: root.presence
        when: strip.item !== null
    }
}
