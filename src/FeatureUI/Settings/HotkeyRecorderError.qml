import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The message of the last combination the model refused for one hotkey;
// no room at all while there is none. It fades in and out.
Item {
    id: root

    property HotkeyRecorderModel model
    property string name

    readonly property string message: root.model !== null && root.model.revision >= 0 ? root.model.error(root.name) : ""
    // The last message, kept while the line fades out.
    property string shownMessage: ""

    width: parent ? parent.width : implicitWidth
    implicitWidth: line.implicitWidth
    implicitHeight: root.message.length > 0 ? line.implicitHeight : 0
    visible: opacity > 0
    opacity: root.message.length > 0 ? 1 : 0
    clip: true
    onMessageChanged: if (root.message.length > 0) root.shownMessage = root.message

    Behavior on opacity {
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }
    Behavior on implicitHeight {
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    RowLayout {
        id: line
        width: root.width
        spacing: Theme.metrics.space(1)

        Symbol {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle.fill"
            pointSize: Theme.typography.caption.pixelSize > 0 ? Theme.typography.caption.pixelSize : 11
            color: Theme.colors.danger
        }
        Text {
            objectName: "recorderErrorText"
            Layout.fillWidth: true
            text: root.shownMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.danger
        }
    }
}
