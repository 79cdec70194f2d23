pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// The body of a clip card: the text, the link with its host and picture,
// the image, or the first three files.
Item {
    id: root

    required property var clip

    readonly property string thumbnailSource: root.clip.hasThumbnail ? "image://clipthumb/" + root.clip.id + "?" + root.clip.thumbnailRevision : ""
    readonly property var paths: root.clip.kind === "file" ? Clipboard.paths(root.clip.id) : []

    Text {
        objectName: "clipPreviewText"
        anchors.fill: parent
        visible: root.clip.kind === "text"
        text: root.clip.shownText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 7
        elide: Text.ElideRight
        font: Theme.typography.callout
        color: Theme.colors.textPrimary
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.clip.kind === "link"
        spacing: linkImage.shown ? Theme.metrics.space(2) : Theme.metrics.space(1)
        Rectangle {
            id: linkImage
            readonly property bool shown: root.clip.kind === "link" && root.thumbnailSource.length > 0 && picture.status !== Image.Error
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: shown
            radius: Theme.metrics.cornerRadiusSmall
            color: Theme.colors.surfaceMuted
            clip: true
            Accessible.ignored: true
            Image {
                id: picture
                anchors.fill: parent
                source: root.clip.kind === "link" ? root.thumbnailSource : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: false
                cache: false
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.metrics.space(1)
            Symbol {
                name: "globe"
                pointSize: 13
                color: Theme.palette.color("blue")
            }
            Text {
                Layout.fillWidth: true
                text: root.clip.kind === "link" ? Clipboard.linkTitle(root.clip.id) : ""
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.typography.headline
                color: Theme.colors.textPrimary
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.fillHeight: !linkImage.shown
            verticalAlignment: Text.AlignTop
            text: root.clip.shownText
            textFormat: Text.PlainText
            wrapMode: linkImage.shown ? Text.NoWrap : Text.WrapAnywhere
            maximumLineCount: linkImage.shown ? 1 : 4
            elide: Text.ElideMiddle
            font: Theme.typography.caption
            color: Theme.colors.accent
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.clip.kind === "image"
        radius: Theme.metrics.cornerRadiusSmall
        color: imageView.status === Image.Ready ? Theme.colors.surfaceMuted : "transparent"
        clip: true
        Image {
            id: imageView
            anchors.fill: parent
            source: root.clip.kind === "image" ? root.thumbnailSource : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: false
            cache: false
        }
        Symbol {
            anchors.centerIn: parent
            visible: imageView.status !== Image.Ready
            name: "photo"
            pointSize: 28
            color: Theme.colors.textTertiary
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: root.clip.kind === "file"
        spacing: Theme.metrics.space(2)
        Repeater {
            model: root.paths.slice(0, 3)
            delegate: RowLayout {
                id: fileRow
                required property string modelData
                Layout.fillWidth: true
                spacing: Theme.metrics.space(2)
                Image {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    source: Clipboard.fileIconSource(fileRow.modelData)
                    sourceSize.width: 56
                    sourceSize.height: 56
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    Layout.fillWidth: true
                    text: Clipboard.fileName(fileRow.modelData)
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideMiddle
                    font: Theme.typography.callout
                    color: Theme.colors.textPrimary
                }
            }
        }
        Text {
            visible: root.paths.length > 3
            text: "+" + (root.paths.length - 3) + " more"
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }
}
