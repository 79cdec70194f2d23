pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Clipboard

// The application a clip came from, with its icon when it is installed.
Row {
    id: root

    required property var clip

    spacing: Theme.metrics.space(1)

    Image {
        id: icon
        width: 14
        height: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: status === Image.Ready
        source: Clipboard.appIconSource(root.clip.sourceBundleID)
        sourceSize.width: 28
        sourceSize.height: 28
        Accessible.ignored: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - (icon.visible ? icon.width + root.spacing : 0))
        // Worked out again at every minute.
        text: Clipboard.sourceLine(root.clip.sourceAppName, root.clip.copiedAt, root.clip.editedAt, Clipboard.now)
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: Theme.typography.caption
        color: Theme.colors.textTertiary
    }
}
