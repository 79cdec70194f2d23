pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Services

// The one transient message, laid over a window's content and anchored to its
// bottom edge: the message, Undo when the change can be undone, and a close
// button, on an elevated capsule. It takes no space while no toast is shown.
// A new toast (a new id) enters from the bottom edge with a fade, even when
// its text is the same; the last one leaves the same way.
Item {
    id: root

    // The widest a message runs before it wraps (at most two lines).
    property real maximumMessageWidth: 460

    // What is drawn: the current toast, kept while it leaves.
    property string shownID: ""
    property string message: ""
    property bool canUndo: false
    property bool isError: false
    // 1 on screen, 0 below the bottom edge and transparent.
    property real presence: 0

    readonly property bool animates: Theme.motion.enableMicroAnimations
    readonly property real bottomGap: Theme.metrics.space(5)

    // The capsule, while one is shown or leaving.
    property Item capsule: null

    objectName: "toastView"
    visible: presence > 0
    implicitWidth: capsule ? capsule.width : 0
    implicitHeight: visible && capsule ? capsule.height + bottomGap : 0

    function sync() {
        if (Services.hasToast) {
            root.message = Services.toastMessage;
            root.canUndo = Services.toastCanUndo;
            root.isError = Services.toastIsError;
            if (Services.toastID !== root.shownID) {
                root.shownID = Services.toastID;
                root.move(0, 1);
            }
        } else if (root.shownID.length > 0) {
            root.shownID = "";
            root.move(root.presence, 0);
        }
    }

    function move(from: real, to: real) {
        transition.stop();
        if (!root.animates) {
            root.presence = to;
            return;
        }
        transition.from = from;
        transition.to = to;
        transition.start();
    }

    Component.onCompleted: sync()

    Connections {
        target: Services
        function onToastChanged() {
            root.sync();
        }
    }

    NumberAnimation {
        id: transition
        target: root
        property: "presence"
        duration: Motion.duration(Theme.motion.expand)
        easing: Motion.easing(Theme.motion.expand)
    }

    // Made while a toast is shown or leaving, which most of a run is not:
    // the first frame does without it.
    Repeater {
        // Kept from one toast to the next, so a new one only enters again.
        model: root.shownID !== "" || root.presence > 0 ? 1 : 0
        onItemAdded: (index, item) => root.capsule = item
        onItemRemoved: root.capsule = null

        delegate: Item {
            id: capsule
            objectName: "toastCapsule"

            readonly property real horizontalPadding: Theme.metrics.space(4)
            readonly property real verticalPadding: Theme.metrics.space(2) + 2
            readonly property real contentWidth: messageText.width + (undoButton.visible ? row.spacing + undoButton.implicitWidth : 0)
                + row.spacing + closeButton.implicitWidth

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height - root.bottomGap - height + (1 - root.presence) * (height + root.bottomGap)
            width: contentWidth + 2 * horizontalPadding
            height: Math.max(messageText.height, closeButton.implicitHeight, undoButton.visible ? undoButton.implicitHeight : 0)
                + 2 * verticalPadding
            opacity: root.presence

            // A notification: the desktop's screen reader speaks one as it
            // shows (an alert it reads only as a window of its own).
            Accessible.role: Accessible.Notification
            Accessible.name: root.message

            ShadowRect {
                anchors.fill: parent
                shape: ShadowRect.Capsule
                color: Theme.materials.shadowColor
                blur: Theme.materials.shadowRadius
                offsetY: Theme.materials.shadowYOffset
            }
            Rectangle {
                objectName: "toastBackground"
                anchors.fill: parent
                radius: height / 2
                color: Theme.colors.surfaceElevated
                border.width: Theme.metrics.borderWidth
                border.color: root.isError ? Qt.rgba(Theme.colors.danger.r, Theme.colors.danger.g, Theme.colors.danger.b, 0.4)
                                           : Theme.colors.cardBorder
            }

            Row {
                id: row
                x: capsule.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(3)

                Text {
                    id: messageText
                    objectName: "toastMessage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.maximumMessageWidth)
                    text: root.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: Theme.typography.callout
                    color: root.isError ? Theme.colors.danger : Theme.colors.textPrimary
                    Accessible.ignored: true
                }
                PlainHandButton {
                    id: undoButton
                    objectName: "toastUndo"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.canUndo
                    Accessible.name: "Undo"
                    contentItem: Text {
                        text: "Undo"
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                        color: Theme.colors.accent
                    }
                    onClicked: Services.undoToast()
                }
                CircleIconButton {
                    id: closeButton
                    objectName: "toastDismiss"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "xmark"
                    diameter: Theme.metrics.rowHeight * 0.6
                    Accessible.name: "Dismiss"
                    onClicked: Services.dismissToast()
                }
            }
        }
    }
}
