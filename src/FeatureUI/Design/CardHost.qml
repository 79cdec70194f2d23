pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A modal card in the middle of the window over a dimmed backdrop: at
// most maxCardWidth × maxCardHeight, and never nearer the window's edges than
// the spacing step 8. Shown while `content` is set. Clicks beside the card
// never reach the window and never close it; Escape only emits
// escapePressed(). The card is not modal: the menu bar and its commands
// (Quit among them) stay usable over it.
SheetHost {
    id: root

    property Component content: null
    property real maxCardWidth: 0
    property real maxCardHeight: 0
    readonly property Item card: root.sheet

    signal escapePressed()

    dismissOnEscape: false
    modal: false
    scrollsOverflow: false
    dimColor: Qt.rgba(0, 0, 0, 0.4)
    margin: Theme.metrics.space(8)
    cardPadding: 0
    cardRadius: Theme.metrics.cornerRadiusXLarge
    shadowBlur: Theme.materials.shadowRadius
    shadowOffsetY: Theme.materials.shadowYOffset
    fadeDuration: Theme.motion.reduceMotion ? Motion.duration(Theme.motion.quick) : 160

    // The backdrop's clicks and wheel turns end here, over the host's own
    // rectangle (the window's content): the card is not modal, so what lies
    // outside the host, the menu bar, keeps taking them.
    PopupInputShield {
        visible: root.presented
    }

    onDismissRequested: root.escapePressed()
    onContentChanged: root.sync()
    Component.onCompleted: root.sync()

    function sync() {
        if (!root.content)
            root.dismiss();
        else if (root.content.status === Component.Error)
            root.unavailable(root.content.errorString());
        else
            root.present(frame, {});
    }

    Component {
        id: frame
        Item {
            objectName: "popupCard"
            implicitWidth: root.maxCardWidth
            implicitHeight: root.maxCardHeight
            width: parent ? parent.width : implicitWidth
            height: parent ? parent.height : implicitHeight
            Loader {
                anchors.fill: parent
                sourceComponent: root.content
            }
        }
    }
}
